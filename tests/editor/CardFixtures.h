// Configuration files on folders that stand in for a card.
#pragma once

#include "ConfigRecord.h"
#include "TestFiles.h"

#include <QString>
#include <QWidget>

// A record of firmware 3.0 (full functionality) named as given.
TConfigRecord NamedRecord(const std::string& configName);

// Writes a record as a file of the folder and returns its path.
QString WriteCard(const TemporaryFolder& folder, const std::string& fileName,
                  const TConfigRecord& record);

QString FolderPath(const TemporaryFolder& folder);

// The record a file now holds.
TConfigRecord RecordOf(const QString& path);

// The title as the window system shows it.
QString ShownTitle(const QWidget& window);
