// A temporary folder for a fuzz target's files, made once and removed when
// the fuzzer exits.
#pragma once

#include <string>

class TFuzzFolder {
public:
    TFuzzFolder();
    ~TFuzzFolder();
    TFuzzFolder(const TFuzzFolder&) = delete;
    TFuzzFolder& operator=(const TFuzzFolder&) = delete;

    const std::string& Path() const { return Root; }

private:
    std::string Root;
};
