#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <utility>
#include <vector>

/// Another of the project's programs, whose output is read line by line. It does not outlive this object.
class ChildProcess {
public:
    /// What of its output is read: the standard output alone, or the standard error too.
    enum class Output { Standard, WithErrors };

    /// The first argument is the program's path.
    explicit ChildProcess(std::vector<std::string> arguments, Output output = Output::Standard) {
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);

        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) std::abort();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        if (output == Output::WithErrors) posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        if (posix_spawn(&_id, argv[0], &actions, nullptr, argv.data(), environ) != 0) _id = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        _output = ends[0];
    }

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    ~ChildProcess() {
        kill();
        close(_output);
    }

    /// Waits for it. Empty when the program has ended.
    std::string readLine() {
        std::string line;
        char next = 0;
        while (!(_ended = read(_output, &next, 1) != 1) && next != '\n') line += next;
        return line;
    }

    /// Everything that it writes until it ends.
    std::string readAll() {
        std::string text;
        for (std::string line = readLine(); !line.empty() || !_ended; line = readLine()) text += line + '\n';
        return text;
    }

    /// Waits for the program to end.
    bool succeeds() { return endStatus() == EXIT_SUCCESS; }

    /// Waits for the program to end, and gives its exit status as a shell does: 128 and the signal for a program that
    /// a signal ended, and -1 for one that never started.
    int endStatus() {
        int status = 0;
        if (_id == 0 || waitpid(std::exchange(_id, 0), &status, 0) <= 0) return -1;
        return WIFSIGNALED(status) ? kSignalled + WTERMSIG(status) : WEXITSTATUS(status);
    }

    /// Without giving it the chance to say goodbye.
    void kill() {
        if (_id != 0) ::kill(_id, SIGKILL);
        succeeds();
    }

private:
    static constexpr int kSignalled = 128;

    pid_t _id = 0;
    bool _ended = false;
    int _output = -1;
};
