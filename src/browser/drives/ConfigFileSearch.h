// The directory search of the card file browser.
#pragma once

#include <string>
#include <vector>

// The names of the configuration files in a drive's root folder: names that
// match "*.cfg" whatever their case, of regular files that are not hidden (or
// system files); no folders, FIFOs, sockets or devices. In the order the
// folder yields them. A folder that cannot be read yields nothing.
std::vector<std::string> FindConfigFiles(const std::string& root);
