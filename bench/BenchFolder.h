// The folder the file benchmarks work in: a fresh one below
// $NEXOLAR_BENCH_FOLDER (or the current folder), removed at the end. It must
// lie on a real disk: on tmpfs an fsync costs nothing and the save figure
// would say nothing about a card.
#pragma once

#include <string>

class TBenchFolder {
public:
    TBenchFolder();
    ~TBenchFolder();
    TBenchFolder(const TBenchFolder&) = delete;
    TBenchFolder& operator=(const TBenchFolder&) = delete;

    const std::string& Path() const { return Root; }
    // A new subfolder, e.g. one that stands in for a card.
    std::string Subfolder(const std::string& name) const;

private:
    std::string Root;
};
