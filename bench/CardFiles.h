// Configuration files as a card holds them, for the benchmarks to list and
// open.
#pragma once

#include <string>
#include <vector>

// Writes count valid configuration files (firmware 3.0, so opening one
// shows no notice, each with a name of its own) into the folder and returns
// their paths.
std::vector<std::string> WriteCardFiles(const std::string& folder, int count);
