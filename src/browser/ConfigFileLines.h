// The lines of the card file browser's list: each file of a drive's root
// read for the configuration name stored in it.
#pragma once

#include <QString>
#include <string>
#include <vector>

struct TConfigFileLine {
    QString Text; // "[", the name right-aligned in 13, "]   ", the configuration name
    QString Path; // the file the line stands for
};

// The line of a file as the list shows it.
QString ConfigFileLine(const QString& fileName, const QString& configName);

// Reads one file of the drive's root (root ends in its separator; both are
// the file system's bytes). A blank file reads "<Blank Config File>", one
// that cannot be read "<Unreadable File>".
TConfigFileLine ReadConfigFileLine(const std::string& root, const std::string& fileName);

// The lines of all the files, in code-point order of the line text: shorter
// names, with more leading spaces, come first. Reading the files is most of a
// listing, so they are read on all processor cores at once.
std::vector<TConfigFileLine> ReadConfigFileLines(const std::string& root,
                                                 const std::vector<std::string>& fileNames);
