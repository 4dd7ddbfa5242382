// Any 2048 bytes as a configuration file: opened in the real main window
// (offscreen) through OpenConfig, drawn, gathered back with GatherConfig and
// compared byte by byte with what the file layout allows (RecordRules.h).
// An input shorter than a record is padded with zeros, a longer one cut.
#include "Application.h"
#include "EditorWindows.h"
#include "MessageBoxes.h"
#include "RecordRules.h"
#include "TestFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

TEditorWindows* Windows = nullptr; // made once, in LLVMFuzzerInitialize
std::string FilePath;

void WriteFile(const TConfigRecord& record)
{
    std::FILE* file = std::fopen(FilePath.c_str(), "wb");
    if (file == nullptr ||
        std::fwrite(record.Bytes(), 1, ConfigRecordSize, file) != ConfigRecordSize ||
        std::fclose(file) != 0) {
        std::fprintf(stderr, "cannot write %s\n", FilePath.c_str());
        std::abort();
    }
}

[[noreturn]] void Fail(const char* what, std::size_t offset, Byte expected, Byte actual)
{
    std::fprintf(stderr, "%s: byte %zu (%s) is 0x%02x, expected 0x%02x\n", what, offset,
                 RuleAt(offset), actual, expected);
    std::abort();
}

void CheckEqual(const char* what, const TConfigRecord& expected, const TConfigRecord& actual)
{
    for (std::size_t offset = 0; offset < ConfigRecordSize; ++offset) {
        if (actual[offset] != expected[offset])
            Fail(what, offset, expected[offset], actual[offset]);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: at exit Qt has already torn down parts of itself that
    // the windows' destructors would use. Both stay reachable, so they are no
    // leak.
    new TApplication(*argc, *argv);
    // Reduced-functionality files raise a notice box: nobody is there to close it.
    SetMessageObserver([](const TShownMessage&) {});
    Windows = new TEditorWindows(std::make_unique<TFolderDrives>(std::vector<TRemovableDrive>{}));
    Windows->Main().show();
    static const TemporaryFolder folder;
    FilePath = folder.File("FUZZ.CFG");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TConfigRecord file{};
    std::memcpy(file.Bytes(), data, std::min(size, ConfigRecordSize));
    WriteFile(file);

    if (!Windows->Main().OpenConfig(QFile::decodeName(QByteArray::fromStdString(FilePath)))) {
        std::fprintf(stderr, "a readable 2048-byte file did not open\n");
        std::abort();
    }
    TConfigRecord loaded{};
    if (file[0] != 0xFF)
        loaded = file;
    CheckEqual("opened record", loaded, ConfigRecord);

    QCoreApplication::processEvents(); // draws the window with the new record
    GatherConfig();
    CheckEqual("gathered record", ExpectedAfterRoundTrip(file), ConfigRecord);
    return 0;
}
