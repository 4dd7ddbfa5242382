// Runs a program as a whole process and measures it from outside.
#pragma once

#include <string>

struct TProgramRun {
    double Seconds = 0;     // wall time from the start to the reaped exit
    long PeakKibibytes = 0; // the process's largest resident set
    bool ExitedCleanly = false;
};

// Starts the program with no arguments, its output thrown away, and waits
// for it. The peak comes from the kernel's accounting of the child, which
// also counts the launching process's size at the exec: the launcher must
// stay far smaller than the programs it measures (it does not load Qt).
TProgramRun RunProgram(const std::string& path);
