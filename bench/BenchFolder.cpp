/*
 * Picks the benchmarks' parent folder from the environment variable, or the working folder if it
 * is unset. A tmpfs folder only draws a warning and is still returned.
 */
#include "BenchFolder.h"

#include <cstdlib>
#include <iostream>
#include <linux/magic.h>
#include <sys/vfs.h>

std::filesystem::path BenchParentFolder()
{
    const char* chosen = std::getenv("NEXOLAR_BENCH_FOLDER");
    // An unset variable and an empty one both fall back to the current folder.
    const std::filesystem::path parent = chosen != nullptr && *chosen != '\0'
                                             ? std::filesystem::path(chosen)
                                             : std::filesystem::current_path();
    struct statfs info {};
    // When statfs itself fails, the folder is treated as a real disk and no warning is printed.
    if (::statfs(parent.c_str(), &info) == 0 && info.f_type == TMPFS_MAGIC)
        std::cerr << "warning: " << parent
                  << " is on tmpfs; the save figure needs a real disk (set NEXOLAR_BENCH_FOLDER)\n";
    return parent;
}
