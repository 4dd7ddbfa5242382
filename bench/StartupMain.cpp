// nexolar-startup-benchmarks: the editor's start-up against a bare Qt window
// of six pages, both as whole processes on the offscreen platform, timed
// and sized from outside.
#include "ProgramRun.h"
#include "Ratios.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

// These names are also the keys that the ratios in main look up.
const std::string Editor = "startup/editor";
const std::string BareWindow = "startup/bare-window";
// Each program is launched 25 times, one timed iteration per repetition, so each median covers 25
// launches.
constexpr int Runs = 25;

// Records each launch's wall time through manual timing and adds up the peak resident sizes. The
// first launch that does not exit cleanly stops the benchmark with an error.
void StartProgram(benchmark::State& state, const std::string& path)
{
    double peakSum = 0;
    for (auto _ : state) {
        const TProgramRun run = RunProgram(path);
        if (!run.ExitedCleanly) {
            state.SkipWithError(("did not start and end cleanly: " + path).c_str());
            break;
        }
        state.SetIterationTime(run.Seconds);
        peakSum += static_cast<double>(run.PeakKibibytes);
    }
    // kAvgIterations divides the sum by the iteration count. With one iteration per repetition,
    // the counter is that single launch's peak.
    state.counters["peak_kib"] = benchmark::Counter(peakSum, benchmark::Counter::kAvgIterations);
}

void Register(const std::string& name, const std::string& path)
{
    benchmark::RegisterBenchmark(name.c_str(), [path](auto& state) { StartProgram(state, path); })
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(Runs)
        ->Unit(benchmark::kMillisecond);
}

// The launcher's own peak, printed so it can be compared with the peaks measured for the children.
long OwnPeakKibibytes()
{
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char* argv[])
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // One run of each first, so that neither pays for loading from disk.
    for (const char* path : {NEXOLAR_START_EDITOR, NEXOLAR_START_BARE_WINDOW}) {
        // A failing warm-up run stops main with exit code 1 before any benchmark is registered.
        if (!RunProgram(path).ExitedCleanly) {
            std::fprintf(stderr, "%s did not start and end cleanly\n", path);
            return 1;
        }
    }
    Register(Editor, NEXOLAR_START_EDITOR);
    Register(BareWindow, NEXOLAR_START_BARE_WINDOW);
    // Start-up time must stay within 1.3 times the bare window's. Memory is compared on the
    // peak_kib counter and must stay within 1.2 times.
    const int result =
        RunAndPrintRatios(argc, argv,
                          {
                              {"startup time", Editor, BareWindow, "", 1.3},
                              {"startup memory", Editor, BareWindow, "peak_kib", 1.2},
                          });
    std::fprintf(stderr, "launcher's own peak: %ld KiB\n", OwnPeakKibibytes());
    return result;
}
