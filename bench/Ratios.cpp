/*
 * Runs the registered Google Benchmark benchmarks with forced repetitions, random interleaving and
 * aggregate-only output. A console reporter writes the table to standard error and collects each
 * benchmark's median. RunAndPrintRatios then divides each measured median by its baseline's
 * median, using either adjusted real time or a named counter, and prints one line per ratio. The
 * exit code is 2 for unrecognised flags. It is 1 when any run reported an error or any ratio lacks
 * a median or has a non-positive baseline.
 */
#include "Ratios.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <iostream>
#include <map>

namespace {

// Keeps the median of every benchmark while the console table is written.
class TMedianReporter : public benchmark::ConsoleReporter {
public:
    // Plain text: the table goes to a file.
    TMedianReporter() : ConsoleReporter(OO_Tabular) {}

    // The base reporter writes the table first. Only the median aggregates are kept, keyed by
    // function name, so a later median for the same name replaces an earlier one.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                Failed = true;
            else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                Medians.insert_or_assign(run.run_name.function_name, run);
        }
    }

    // An empty counter selects the time in the benchmark's own unit. The ratio is meaningful only
    // when both benchmarks share a unit, as the registrations here do.
    std::optional<double> Median(const std::string& benchmark, const std::string& counter) const
    {
        const auto found = Medians.find(benchmark);
        if (found == Medians.end())
            return std::nullopt;
        if (counter.empty())
            return found->second.GetAdjustedRealTime();
        const auto value = found->second.counters.find(counter);
        if (value == found->second.counters.end())
            return std::nullopt;
        return value->second.value;
    }

    // Set by any run with error_occurred, which makes the exit code non-zero even when every ratio
    // prints.
    bool Failed = false;

private:
    std::map<std::string, Run> Medians;
};

std::string TargetText(const std::optional<double>& atMost, double ratio)
{
    if (!atMost)
        return "no target";
    char text[64];
    // %g keeps the target short, so 1.5 prints as 1.5. A ratio exactly equal to the target counts
    // as met.
    std::snprintf(text, sizeof text, "target at most %g: %s", *atMost,
                  ratio <= *atMost ? "met" : "missed");
    return text;
}

} // namespace

int RunAndPrintRatios(int argc, char** argv, const std::vector<TRatio>& ratios)
{
    // Repetitions of the benchmarks in random order, so that measured and
    // baseline alternate; the caller's own flags come after and win.
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::string repetitions = "--benchmark_repetitions=9";
    std::string mediansOnly = "--benchmark_display_aggregates_only=true";
    // The vector points into the local flag strings, which must outlive Initialize and the
    // benchmark run.
    std::vector<char*> args{argv[0], interleave.data(), repetitions.data(), mediansOnly.data()};
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    // The count excludes the terminating null pointer, matching the usual argc and argv shape.
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 2;

    TMedianReporter reporter;
    reporter.SetOutputStream(&std::cerr);
    reporter.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    int result = reporter.Failed ? 1 : 0;
    for (const TRatio& ratio : ratios) {
        const auto measured = reporter.Median(ratio.Measured, ratio.Counter);
        const auto baseline = reporter.Median(ratio.Baseline, ratio.Counter);
        // A missing median or a zero baseline is reported as not measured instead of being
        // divided. For example, medians of 3 ms and 2 ms print 1.50.
        if (!measured || !baseline || *baseline <= 0) {
            std::printf("%s: not measured\n", ratio.Figure.c_str());
            result = 1;
            continue;
        }
        const double value = *measured / *baseline;
        std::printf("%s: %.2f (%s)\n", ratio.Figure.c_str(), value,
                    TargetText(ratio.AtMost, value).c_str());
    }
    std::fflush(stdout);
    return result;
}
