// Paths between the window and the file layer: QString in the window, the
// file system's own bytes (std::string) below it.
#pragma once

#include <QFile>
#include <QString>

#include <string>

inline std::string ToFilePath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

inline QString FromFilePath(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromRawData(path.data(), qsizetype(path.size())));
}
