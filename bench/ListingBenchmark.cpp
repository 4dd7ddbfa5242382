// Listing a card: what the browser does for the drive chosen in its selector
// (the folder searched, every file read for its name, the list filled,
// sorted and drawn) against opening and reading the same files in a plain
// loop.
#include "ConfigRecord.h"
#include "InProcessBenchmarks.h"
#include "PlainFileAccess.h"
#include "Unit2.h"

#include <QCoreApplication>
#include <QEvent>
#include <benchmark/benchmark.h>

namespace {

// Counts the paint events of a widget, to make sure the list was drawn.
class TPaintCounter : public QObject {
public:
    explicit TPaintCounter(QWidget* widget) : Widget(widget) { Widget->installEventFilter(this); }
    ~TPaintCounter() override { Widget->removeEventFilter(this); }
    long long Count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++Count;
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* Widget;
};

void ListInBrowser(benchmark::State& state, TForm2& browser, int fileCount)
{
    TPaintCounter paints(browser.ListBox1->viewport());
    for (auto _ : state) {
        browser.ComboBox1Change();
        // The list is drawn from the event loop, as after a real choice.
        QCoreApplication::processEvents();
    }
    if (browser.ListBox1->count() != fileCount)
        state.SkipWithError("the browser did not list every file");
    else if (paints.Count < state.iterations())
        state.SkipWithError("the list was not drawn at every listing");
}

void ReadPlainly(benchmark::State& state, const std::vector<std::string>& files)
{
    Byte buffer[ConfigRecordSize];
    for (auto _ : state) {
        for (const std::string& path : files) {
            PlainRead(path, buffer);
            benchmark::DoNotOptimize(buffer);
        }
    }
}

} // namespace

void RegisterListingBenchmarks(TForm2& browser, const std::vector<std::string>& cardFiles)
{
    const int count = static_cast<int>(cardFiles.size());
    benchmark::RegisterBenchmark(BenchmarkNames::Listing.c_str(), [&browser, count](auto& state) {
        ListInBrowser(state, browser, count);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(BenchmarkNames::ListingBaseline.c_str(), [cardFiles](auto& state) {
        ReadPlainly(state, cardFiles);
    })->Unit(benchmark::kMillisecond);
}
