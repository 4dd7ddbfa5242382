/*
 * Builds and reads the configuration files that the window tests put on card folders. Records go
 * to disk as raw bytes through the TestFiles helpers. Paths pass between std::string and QString
 * through QFile's local file-name encoding, so a path returned by WriteCard or FolderPath reads
 * back the same file in RecordOf.
 */
#include "CardFixtures.h"

#include "TextCodec.h"

#include <QFile>
#include <QWindow>
#include <cstring>

TConfigRecord NamedRecord(const std::string& configName)
{
    TConfigRecord record{};
    WriteText(record.ConfigName, configName);
    std::memcpy(record.FirmwareMajor, " 3", 2);
    std::memcpy(record.FirmwareMinor, " 0", 2);
    return record;
}

QString WriteCard(const TemporaryFolder& folder, const std::string& fileName,
                  const TConfigRecord& record)
{
    const std::string path = folder.File(fileName);
    WriteBytes(path, RecordBytes(record));
    return QFile::decodeName(QByteArray::fromStdString(path));
}

QString FolderPath(const TemporaryFolder& folder)
{
    return QFile::decodeName(QByteArray::fromStdString(folder.Path().string()));
}

TConfigRecord RecordOf(const QString& path)
{
    const Bytes bytes = ReadBytes(QFile::encodeName(path).toStdString());
    TConfigRecord record{};
    // A file shorter than a record leaves the rest of the record zero, and bytes past one record
    // are ignored.
    std::memcpy(record.Bytes(), bytes.data(), std::min(bytes.size(), ConfigRecordSize));
    return record;
}

QString ShownTitle(const QWidget& window)
{
    return window.windowHandle() ? window.windowHandle()->title() : window.windowTitle();
}
