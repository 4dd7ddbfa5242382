// nexolar-benchmarks: listing, saving and opening, each against its
// baseline, with the editor's real windows on the offscreen platform. Files
// go to a temporary folder below BenchParentFolder().
#include "Application.h"
#include "BenchFolder.h"
#include "CardFiles.h"
#include "EditorWindows.h"
#include "InProcessBenchmarks.h"
#include "Ratios.h"
#include "TestFiles.h"

#include <QTest>
#include <cstdio>
#include <filesystem>

namespace {

// The opening benchmark takes the first two of these files, so this must stay at least 2.
constexpr int CardFileCount = 1000;

// Returns false if the window is not exposed within QTest's default wait. The benchmarks need
// drawn windows, so main stops then.
bool ShowAndWait(QWidget& window)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

} // namespace

int main(int argc, char* argv[])
{
    // Set before TApplication is built, because Qt reads the platform when the application object
    // starts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);

    // The folder lives until main returns, so the card and save files outlast every benchmark run.
    const TemporaryFolder folder(BenchParentFolder());
    const std::string card = folder.File("card");
    std::filesystem::create_directory(card);
    std::filesystem::create_directory(folder.File("save"));
    const std::vector<std::string> cardFiles = WriteCardFiles(card, CardFileCount);
    TEditorWindows windows(
        std::make_unique<TFolderDrives>(std::vector<TRemovableDrive>{{card, card + "/"}}));
    if (!ShowAndWait(windows.Main()) || !ShowAndWait(windows.Browser())) {
        std::fprintf(stderr, "the windows were not shown\n");
        return 1;
    }

    RegisterListingBenchmarks(windows.Browser(), cardFiles);
    RegisterSavingBenchmarks(folder.File("save/SAVE.CFG"));
    // Two files, so that successive opens alternate what the editor shows.
    RegisterOpeningBenchmarks(windows.Main(), {cardFiles[0], cardFiles[1]});

    using namespace BenchmarkNames;
    // All three figures compare time per iteration. Listing must stay within 1.5 times plain
    // reading, saving within 2 times the plain write, and opening has no target.
    return RunAndPrintRatios(argc, argv,
                             {
                                 {"listing", Listing, ListingBaseline, "", 1.5},
                                 {"saving", Saving, SavingBaseline, "", 2.0},
                                 {"opening", Opening, OpeningBaseline, "", std::nullopt},
                             });
}
