// The configuration file search on Windows.

#include "ConfigFileSearch.h"

#include <cstring>
#include <string_view>
#include <windows.h>

namespace {

// Any one of these attributes drops an entry: hidden and system files, folders, reparse points and
// devices are never listed.
constexpr DWORD NotAConfigFile = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                 FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT |
                                 FILE_ATTRIBUTE_DEVICE;

// Owns a find handle and closes it when the scope ends, early return included; copies are deleted,
// so it is closed once.
class SearchHandle {
public:
    explicit SearchHandle(HANDLE handle) : Handle(handle) {}
    ~SearchHandle()
    {
        if (Handle != INVALID_HANDLE_VALUE)
            FindClose(Handle);
    }
    SearchHandle(const SearchHandle&) = delete;
    SearchHandle& operator=(const SearchHandle&) = delete;
    HANDLE Get() const { return Handle; }

private:
    HANDLE Handle;
};

// Windows matches the pattern against short 8.3 names too, so "*.cfg" also
// finds "settings.cfgx" (short name "SETTIN~1.CFG"): the long name decides.
bool EndsInCfg(const std::string& name)
{
    constexpr std::string_view extension = ".cfg";
    return name.size() >= extension.size() &&
           _stricmp(name.c_str() + name.size() - extension.size(), extension.data()) == 0;
}

} // namespace

std::vector<std::string> FindConfigFiles(const std::string& root)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA entry{};
    // The root is used as a prefix and must end in its separator: "E:\" gives "E:\*.cfg".
    const SearchHandle search(FindFirstFileA((root + "*.cfg").c_str(), &entry));
    // No match, or a root that cannot be searched, gives an empty list rather than an error.
    if (search.Get() == INVALID_HANDLE_VALUE)
        return names;
    do {
        const std::string name = entry.cFileName;
        if ((entry.dwFileAttributes & NotAConfigFile) == 0 && EndsInCfg(name))
            names.push_back(name);
    } while (FindNextFileA(search.Get(), &entry));
    return names;
}
