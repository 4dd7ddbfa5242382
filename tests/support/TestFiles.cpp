/*
 * Gives tests real files to work on. TemporaryFolder makes a uniquely named directory and deletes
 * it with everything inside when it goes out of scope. The byte helpers write, read and fill whole
 * files and records with a known pattern. OpenHandleCount lets a test compare the counts taken
 * before and after a call, to show that no file or search stayed open.
 */
#include "TestFiles.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <random>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#endif

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder(const fs::path& parent)
{
    // The counter is shared by every folder in the process, so two folders get different names
    // even if the random source repeats a value.
    static std::atomic<unsigned> counter{0};
    std::random_device entropy;
    // create_directory returns false when the name already exists, so a clash just tries the next
    // name. Other failures throw. After 100 clashes the constructor gives up.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto name =
            "nexolar-test-" + std::to_string(entropy()) + "-" + std::to_string(counter++);
        const fs::path candidate = parent / name;
        if (fs::create_directory(candidate)) {
            Root = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TemporaryFolder::~TemporaryFolder()
{
    // Every step uses an error code, so the destructor never throws, even when the folder is
    // already gone.
    std::error_code ignored;
    // Restore write permission on anything a test made read-only, so that
    // the folder can go.
    for (auto it = fs::recursive_directory_iterator(Root, ignored);
         it != fs::recursive_directory_iterator(); it.increment(ignored))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(Root, ignored);
}

std::string TemporaryFolder::File(const std::string& name) const
{
    return (Root / name).string();
}

std::vector<std::string> TemporaryFolder::Names() const
{
    std::vector<std::string> names;
    // Only direct entries are listed, not the contents of subfolders.
    for (const auto& entry : fs::directory_iterator(Root))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void WriteBytes(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // The stream state covers both a file that could not be opened and a write that failed.
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

Bytes ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Bytes PatternBytes(std::size_t size)
{
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<Byte>(i % 251);
    return bytes;
}

TConfigRecord PatternRecord()
{
    TConfigRecord record{};
    const Bytes bytes = PatternBytes(ConfigRecordSize);
    // The whole record, ConfigRecordSize bytes, is filled from the pattern.
    std::memcpy(record.Bytes(), bytes.data(), ConfigRecordSize);
    return record;
}

Bytes RecordBytes(const TConfigRecord& record)
{
    return Bytes(record.Bytes(), record.Bytes() + ConfigRecordSize);
}

#ifdef _WIN32
namespace {

// The rows of the system's handle table (NtQuerySystemInformation class 64,
// SystemExtendedHandleInformation).
struct SystemHandleRow {
    // The field order and sizes must match the system's row layout exactly, because the rows are
    // read straight from the query buffer.
    void* Object;
    ULONG_PTR ProcessId;
    ULONG_PTR Handle;
    ULONG GrantedAccess;
    USHORT CreatorBackTraceIndex;
    USHORT ObjectTypeIndex;
    ULONG HandleAttributes;
    ULONG Reserved;
};
struct SystemHandleTable {
    ULONG_PTR Count;
    ULONG_PTR Reserved;
    // Rows really holds Count entries; the array size of one only marks where they start.
    SystemHandleRow Rows[1];
};

// The first exception a process raises opens handles of the runtime's own
// (two under Wine); raised once here so they are not taken for a test's.
void RaiseFirstException()
{
    // The static's initializer runs once per process, so only the first call raises.
    static const bool raised = [] {
        try {
            throw 0;
        } catch (int) {
        }
        return true;
    }();
    (void)raised;
}

// Counted from the system's handle table rather than with
// GetProcessHandleCount, which Wine answers with 0.
int CountOwnHandlesInSystemTable()
{
    RaiseFirstException();
    using QueryFunction = LONG(WINAPI*)(ULONG, void*, ULONG, ULONG*);
    constexpr ULONG SystemExtendedHandleInformation = 64;
    constexpr LONG StatusInfoLengthMismatch = static_cast<LONG>(0xC0000004);
    const auto query = reinterpret_cast<QueryFunction>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQuerySystemInformation")));
    if (query == nullptr)
        return -1;
    // The buffer starts at 65536 pointer-sized words and doubles each time the system reports it
    // too small, until the whole table fits.
    std::vector<ULONG_PTR> buffer(1 << 16);
    for (;;) {
        const auto size = static_cast<ULONG>(buffer.size() * sizeof(ULONG_PTR));
        ULONG needed = 0;
        const LONG status = query(SystemExtendedHandleInformation, buffer.data(), size, &needed);
        if (status == StatusInfoLengthMismatch) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        // Any other failure status gives -1, the same as a platform that cannot count.
        if (status != 0)
            return -1;
        break;
    }
    const auto* table = reinterpret_cast<const SystemHandleTable*>(buffer.data());
    const ULONG_PTR self = GetCurrentProcessId();
    int count = 0;
    // The table lists handles of every process, so only rows carrying this process's id are
    // counted.
    for (ULONG_PTR i = 0; i < table->Count; ++i)
        count += table->Rows[i].ProcessId == self ? 1 : 0;
    return count;
}

} // namespace
#endif

int OpenHandleCount()
{
#if defined(__linux__)
    std::error_code error;
    int count = 0;
    // Each entry in /proc/self/fd is one open descriptor. The listing includes the one the
    // iteration holds, but that is the same in every call, so comparing two counts is unaffected.
    for (auto it = fs::directory_iterator("/proc/self/fd", error);
         !error && it != fs::directory_iterator(); it.increment(error))
        ++count;
    return error ? -1 : count;
#elif defined(_WIN32)
    return CountOwnHandlesInSystemTable();
#else
    return -1;
#endif
}
