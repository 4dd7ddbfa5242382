#include "BenchFolder.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <linux/magic.h>
#include <stdexcept>
#include <sys/vfs.h>

namespace fs = std::filesystem;

namespace {

std::string BaseFolder()
{
    const char* base = std::getenv("NEXOLAR_BENCH_FOLDER");
    return base != nullptr && *base != '\0' ? base : fs::current_path().string();
}

} // namespace

TBenchFolder::TBenchFolder()
{
    std::string pattern = BaseFolder() + "/nexolar-bench-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a folder from " + pattern);
    Root = pattern;
    struct statfs info {};
    if (::statfs(Root.c_str(), &info) == 0 && info.f_type == TMPFS_MAGIC)
        std::cerr << "warning: " << Root
                  << " is on tmpfs; the save figure needs a real disk (set NEXOLAR_BENCH_FOLDER)\n";
}

TBenchFolder::~TBenchFolder()
{
    std::error_code ignored;
    fs::remove_all(Root, ignored);
}

std::string TBenchFolder::Subfolder(const std::string& name) const
{
    const std::string path = Root + "/" + name;
    fs::create_directory(path);
    return path;
}
