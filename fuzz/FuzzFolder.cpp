/*
 * Makes a uniquely named folder under the system temporary folder. The destructor removes it with
 * all its contents and ignores removal errors.
 */
#include "FuzzFolder.h"

#include <filesystem>
#include <stdexcept>
#include <stdlib.h>

TFuzzFolder::TFuzzFolder()
{
    // mkdtemp fills in the six X characters in place, which is why the pattern is a writable
    // string.
    std::string pattern = (std::filesystem::temp_directory_path() / "nexolar-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a folder from " + pattern);
    Root = pattern;
}

TFuzzFolder::~TFuzzFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(Root, ignored);
}
