// Where the file benchmarks put their files: below $NEXOLAR_BENCH_FOLDER, or
// the current folder. It must lie on a real disk: on tmpfs an fsync costs
// nothing and the save figure would say nothing about a card.
#pragma once

#include <filesystem>

// The folder to make the benchmarks' temporary folder in; warns on standard
// error when it is on tmpfs.
std::filesystem::path BenchParentFolder();
