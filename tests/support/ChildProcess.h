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
    /// The first argument is the program's path.
    explicit ChildProcess(std::vector<std::string> arguments) {
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);

        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) std::abort();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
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
        for (char next; read(_output, &next, 1) == 1 && next != '\n';) line += next;
        return line;
    }

    /// Waits for the program to end.
    bool succeeds() {
        int status = 0;
        return _id != 0 && waitpid(std::exchange(_id, 0), &status, 0) > 0 && status == EXIT_SUCCESS;
    }

    /// Without giving it the chance to say goodbye.
    void kill() {
        if (_id != 0) ::kill(_id, SIGKILL);
        succeeds();
    }

private:
    pid_t _id = 0;
    int _output = -1;
};
