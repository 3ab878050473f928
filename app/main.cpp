/*
 * Passes the arguments to quillmoorMain and returns its exit status.
 */
#include "app/Launch.h"

int main(int argc, char** argv) {
    return quillmoorMain(argc, argv);
}
