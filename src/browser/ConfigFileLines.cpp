#include "ConfigFileLines.h"

#include "ConfigFile.h"
#include "FilePaths.h"
#include "Latin1Text.h"
#include "TextCodec.h"

#include <algorithm>
#include <exception>
#include <thread>

namespace {

constexpr int FileNameColumn = 13;
// Below this many files a second thread costs more than it saves.
constexpr std::size_t FilesPerThread = 64;

const QString BlankConfigLabel = QStringLiteral("<Blank Config File>");
const QString UnreadableFileLabel = QStringLiteral("<Unreadable File>");

// Reads the files [first, last) of the names into the same places of lines.
void ReadRange(const std::string& root, const std::vector<std::string>& names, std::size_t first,
               std::size_t last, std::vector<TConfigFileLine>& lines)
{
    for (std::size_t i = first; i < last; ++i)
        lines[i] = ReadConfigFileLine(root, names[i]);
}

} // namespace

QString ConfigFileLine(const QString& fileName, const QString& configName)
{
    return QLatin1Char('[') + fileName.rightJustified(FileNameColumn, QLatin1Char(' ')) +
           QStringLiteral("]   ") + configName;
}

TConfigFileLine ReadConfigFileLine(const std::string& root, const std::string& fileName)
{
    const std::string path = root + fileName;
    QString configName;
    try {
        TConfigRecord scratch;
        ReadConfigFile(path, scratch);
        configName = IsBlankConfig(scratch) ? BlankConfigLabel
                                            : FromRecordText(ReadText(scratch.ConfigName));
    } catch (const EInOutError&) {
        // Listed all the same; opening it reports why it cannot be read.
        configName = UnreadableFileLabel;
    }
    return {ConfigFileLine(FromFilePath(fileName), configName), FromFilePath(path)};
}

std::vector<TConfigFileLine> ReadConfigFileLines(const std::string& root,
                                                 const std::vector<std::string>& fileNames)
{
    std::vector<TConfigFileLine> lines(fileNames.size());
    const std::size_t threads =
        std::clamp<std::size_t>(std::min<std::size_t>(std::thread::hardware_concurrency(),
                                                      fileNames.size() / FilesPerThread),
                                1, 16);
    const std::size_t share = (fileNames.size() + threads - 1) / threads;

    // Each helper thread reads a share of its own; this thread reads the
    // first share. A failure other than the files' own is passed back here.
    std::vector<std::thread> helpers;
    std::vector<std::exception_ptr> failures(threads);
    for (std::size_t t = 1; t < threads; ++t)
        helpers.emplace_back([&, t] {
            try {
                ReadRange(root, fileNames, t * share, std::min(fileNames.size(), (t + 1) * share),
                          lines);
            } catch (...) {
                failures[t] = std::current_exception();
            }
        });
    try {
        ReadRange(root, fileNames, 0, std::min(fileNames.size(), share), lines);
    } catch (...) {
        failures[0] = std::current_exception();
    }
    for (std::thread& helper : helpers)
        helper.join();
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);

    std::sort(lines.begin(), lines.end(),
              [](const TConfigFileLine& a, const TConfigFileLine& b) { return a.Text < b.Text; });
    return lines;
}
