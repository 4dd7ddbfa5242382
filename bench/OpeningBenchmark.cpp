// Opening a file in the editor: the read, the record shown in every page and
// both editors refreshed, and the window drawn; against reading the file
// alone, which shows what the window costs.
#include "ConfigFile.h"
#include "InProcessBenchmarks.h"
#include "MessageBoxes.h"
#include "Unit1.h"

#include <QCoreApplication>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

void OpenInEditor(benchmark::State& state, TForm1& editor, const std::vector<QString>& files)
{
    int boxes = 0;
    SetMessageObserver([&boxes](const TShownMessage&) { ++boxes; });
    bool opened = true;
    std::size_t next = 0;
    for (auto _ : state) {
        // Files in turn, so that every open changes what the window shows.
        opened = editor.OpenConfig(files[next]) && opened;
        next = (next + 1) % files.size();
        QCoreApplication::processEvents();
    }
    SetMessageObserver({});
    if (!opened || boxes > 0)
        state.SkipWithError("a file did not open silently");
}

void ReadAlone(benchmark::State& state, const std::vector<std::string>& files)
{
    TConfigRecord record{};
    std::size_t next = 0;
    for (auto _ : state) {
        ReadConfigFile(files[next], record);
        next = (next + 1) % files.size();
        benchmark::DoNotOptimize(record);
    }
}

} // namespace

void RegisterOpeningBenchmarks(TForm1& editor, const std::vector<std::string>& files)
{
    std::vector<QString> shownPaths;
    for (const std::string& path : files)
        shownPaths.push_back(QFile::decodeName(QByteArray::fromStdString(path)));
    benchmark::RegisterBenchmark(BenchmarkNames::Opening.c_str(), [&editor,
                                                                   shownPaths](auto& state) {
        OpenInEditor(state, editor, shownPaths);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(BenchmarkNames::OpeningBaseline.c_str(), [files](auto& state) {
        ReadAlone(state, files);
    })->Unit(benchmark::kMicrosecond);
}
