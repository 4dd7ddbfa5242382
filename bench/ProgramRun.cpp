/*
 * Spawns a program with its standard output and error sent to /dev/null, reaps it with wait4, and
 * fills a TProgramRun from the wall clock and the child's resource usage. If the spawn or the wait
 * fails, the defaults come back, so ExitedCleanly stays false.
 */
#include "ProgramRun.h"

#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

TProgramRun RunProgram(const std::string& path)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // A copy, because argv needs a non-const char pointer.
    std::string program = path;
    char* argv[] = {program.data(), nullptr};

    TProgramRun run;
    // Timing starts before the spawn, so the figure includes process creation and exec.
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int error = ::posix_spawn(&child, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        return run;
    int status = 0;
    struct rusage usage {};
    if (::wait4(child, &status, 0, &usage) != child)
        return run;
    run.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // On Linux, ru_maxrss is reported in kibibytes.
    run.PeakKibibytes = usage.ru_maxrss;
    run.ExitedCleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}
