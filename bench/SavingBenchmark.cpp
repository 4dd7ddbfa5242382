// Saving: the editor's safe replacement of a file (temporary file, write,
// fsync, rename, folder fsync) against writing the same path in place.
#include "ConfigFile.h"
#include "InProcessBenchmarks.h"
#include "PlainFileAccess.h"

#include <benchmark/benchmark.h>

namespace {

TConfigRecord SavedRecord()
{
    TConfigRecord record{};
    for (std::size_t i = 0; i < ConfigRecordSize; ++i)
        record[i] = static_cast<Byte>(i * 7);
    return record;
}

} // namespace

void RegisterSavingBenchmarks(const std::string& path)
{
    benchmark::RegisterBenchmark(BenchmarkNames::Saving.c_str(), [path](auto& state) {
        const TConfigRecord record = SavedRecord();
        for (auto _ : state)
            WriteConfigFile(path, record);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(BenchmarkNames::SavingBaseline.c_str(), [path](auto& state) {
        const TConfigRecord record = SavedRecord();
        for (auto _ : state)
            PlainWrite(path, record.Bytes());
    })->Unit(benchmark::kMicrosecond);
}
