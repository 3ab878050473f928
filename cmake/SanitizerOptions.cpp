// Built into every sanitized program, so that it runs the same when started by hand as under the tests. What the
// environment's ASAN_OPTIONS say is read after this and wins.

// The leak checker of this compiler misreads the thread-local storage of libraries loaded at run time, which the
// graphics driver is, and then crashes as the program ends, for some layouts of the program and not others. It reads
// the rest of memory as before. A program's own options follow.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0:" QUILLMOOR_SANITIZER_OPTIONS;
}
