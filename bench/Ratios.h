// Every benchmark figure is a ratio: the median of a benchmark over the
// median of its baseline, both measured in the same run, repeated and
// interleaved, so that a drift in the machine's speed hits both alike.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct TRatio {
    std::string Figure;           // the line's name, e.g. "listing"
    std::string Measured;         // benchmark name
    std::string Baseline;         // benchmark name
    std::string Counter;          // a counter of both; empty for the time per iteration
    std::optional<double> AtMost; // the target, if the figure has one
};

// Runs the registered benchmarks (Google Benchmark's table goes to standard
// error) and prints one line per ratio to standard output:
//   name: ratio (target at most N: met|missed)   or   name: ratio (no target)
// Returns the exit code: non-zero when a benchmark failed or a figure could
// not be worked out; a missed target is reported, not failed.
int RunAndPrintRatios(int argc, char** argv, const std::vector<TRatio>& ratios);
