// nexolar-benchmarks: listing, saving and opening, each against its
// baseline, with the editor's real windows on the offscreen platform. Files
// go to a folder below $NEXOLAR_BENCH_FOLDER (or the current folder).
#include "Application.h"
#include "BenchFolder.h"
#include "CardFiles.h"
#include "EditorWindows.h"
#include "InProcessBenchmarks.h"
#include "Ratios.h"

#include <QTest>

namespace {

constexpr int CardFileCount = 1000;

bool ShowAndWait(QWidget& window)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);

    const TBenchFolder folder;
    const std::string card = folder.Subfolder("card");
    const std::vector<std::string> cardFiles = WriteCardFiles(card, CardFileCount);
    TEditorWindows windows(
        std::make_unique<TFolderDrives>(std::vector<TRemovableDrive>{{card, card + "/"}}));
    if (!ShowAndWait(windows.Main()) || !ShowAndWait(windows.Browser())) {
        std::fprintf(stderr, "the windows were not shown\n");
        return 1;
    }

    RegisterListingBenchmarks(windows.Browser(), cardFiles);
    RegisterSavingBenchmarks(folder.Subfolder("save") + "/SAVE.CFG");
    RegisterOpeningBenchmarks(windows.Main(), {cardFiles[0], cardFiles[1]});

    using namespace BenchmarkNames;
    return RunAndPrintRatios(argc, argv,
                             {
                                 {"listing", Listing, ListingBaseline, "", 1.5},
                                 {"saving", Saving, SavingBaseline, "", 2.0},
                                 {"opening", Opening, OpeningBaseline, "", std::nullopt},
                             });
}
