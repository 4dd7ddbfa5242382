// Reading and writing configuration files on real temporary files.
#include "ConfigFile.h"

#include "CaughtError.h"
#include "TestFiles.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// Makes a record with every byte set to one value; 0xAA shows any byte a read failed to overwrite
// or clear.
TConfigRecord Filled(Byte value)
{
    TConfigRecord record{};
    std::memset(record.Bytes(), value, ConfigRecordSize);
    return record;
}

// Compares the open-handle count before and after each test, so a file left open fails the test
// that leaked it.
class ConfigFile : public ::testing::Test {
protected:
    void SetUp() override { HandlesBefore = OpenHandleCount(); }
    void TearDown() override
    {
        EXPECT_EQ(OpenHandleCount(), HandlesBefore) << "a file was left open";
    }
    TemporaryFolder Folder;
    int HandlesBefore = 0;
};

} // namespace

// Codes in the table get their own message, and any other code gets "I/O error N". Other(5) gives
// the general form even for a code that is in the table.
TEST(InOutErrorMessages, FollowTheTable)
{
    const std::pair<int, const char*> rows[] = {
        {2, "File not found"},
        {3, "Invalid filename"},
        {4, "Too many open files"},
        {5, "File access denied"},
        {100, "Read beyond end of file"},
        {101, "Disk full"},
        {106, "Invalid numeric input"},
        {32, "I/O error 32"},
        {1234, "I/O error 1234"},
    };
    for (const auto& [code, message] : rows) {
        const EInOutError error(code);
        EXPECT_EQ(error.ErrorCode(), code);
        EXPECT_STREQ(error.what(), message);
    }
    EXPECT_STREQ(EInOutError::Other(5).what(), "I/O error 5");
    EXPECT_EQ(EInOutError::Other(5).ErrorCode(), 5);
}

// A file of at least 2048 bytes fills the record from its start. A shorter file raises code 100
// after keeping the bytes it did have.
TEST_F(ConfigFile, ReadTakesTheFirstRecordOrReportsAShortFile)
{
    struct Case {
        const char* what;
        std::size_t size;
        std::optional<int> code;
    };
    const Case cases[] = {
        {"exact record", 2048, {}}, {"longer file", 4096, {}}, {"one byte short", 2047, 100},
        {"empty", 0, 100},          {"100 bytes", 100, 100},
    };
    for (const auto& c : cases) {
        const auto path = Folder.File("CASE.CFG");
        const Bytes content = PatternBytes(c.size);
        WriteBytes(path, content);
        TConfigRecord buffer = Filled(0xAA);
        const auto raised = CatchInOutError([&] { ReadConfigFile(path, buffer); });
        // Stops at a case whose failure kind is wrong, since its later checks would mislead.
        ASSERT_EQ(raised.has_value(), c.code.has_value()) << c.what;
        if (raised) {
            EXPECT_EQ(raised->code, *c.code) << c.what;
            EXPECT_EQ(raised->message, "Read beyond end of file") << c.what;
        }
        // The bytes that arrived, then zeros.
        Bytes expected = content;
        // resize cuts a 4096-byte file to its first 2048 bytes and pads a 100-byte file with 1948
        // zeros; no 0xAA may survive.
        expected.resize(ConfigRecordSize, 0);
        EXPECT_EQ(RecordBytes(buffer), expected) << c.what;
    }
}

// A full-length file whose first byte is 0xFF loads as an all-zero record.
TEST_F(ConfigFile, LoadAppliesTheBlankRuleOnlyAfterAFullRead)
{
    Bytes blank = PatternBytes(2048);
    blank[0] = 0xFF;
    WriteBytes(Folder.File("BLANK.CFG"), blank);
    TConfigRecord record = Filled(0xAA);
    LoadConfigFile(Folder.File("BLANK.CFG"), record);
    EXPECT_EQ(record, TConfigRecord{});

    // A short file starting with 0xFF fails and keeps its bytes.
    Bytes shortBlank = PatternBytes(500);
    shortBlank[0] = 0xFF;
    WriteBytes(Folder.File("SHORT.CFG"), shortBlank);
    const auto raised = CatchInOutError([&] { LoadConfigFile(Folder.File("SHORT.CFG"), record); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->message, "Read beyond end of file");
    // After a short read of 500 bytes, bytes 0 to 499 are the file's own, with the 0xFF kept, and
    // byte 500 on are zero.
    EXPECT_EQ(record[0], 0xFF);
    EXPECT_EQ(record[499], shortBlank[499]);
    EXPECT_EQ(record[500], 0);

    // 0xFE is not blank.
    Bytes notBlank = PatternBytes(2048);
    notBlank[0] = 0xFE;
    WriteBytes(Folder.File("NOTBLANK.CFG"), notBlank);
    LoadConfigFile(Folder.File("NOTBLANK.CFG"), record);
    EXPECT_EQ(RecordBytes(record), notBlank);
}

TEST_F(ConfigFile, LoadingTheSameFileTwiceGivesTheSameRecord)
{
    const auto path = Folder.File("TWICE.CFG");
    WriteBytes(path, PatternBytes(2048));
    // second starts as all 0x11, so equality shows that loading overwrites every byte.
    TConfigRecord first{}, second = Filled(0x11);
    LoadConfigFile(path, first);
    LoadConfigFile(path, second);
    EXPECT_EQ(first, second);
    EXPECT_EQ(RecordBytes(first), PatternBytes(2048));
}

TEST_F(ConfigFile, MissingFileOrFolderAndNonFilesAreRefused)
{
    // A folder named like a configuration file, used for the not-a-file cases.
    fs::create_directory(Folder.Path() / "SUB.CFG");
    struct Case {
        std::string path;
        int code;
        const char* message;
    };
    const Case cases[] = {
        {Folder.File("MISSING.CFG"), 2, "File not found"},
        {Folder.File("NOFOLDER/MISSING.CFG"), 3, "Invalid filename"},
        {Folder.File("SUB.CFG"), 5, "File access denied"},
    };
    for (const auto& c : cases) {
        TConfigRecord buffer = Filled(0xAA);
        auto raised = CatchInOutError([&] { ReadConfigFile(c.path, buffer); });
        ASSERT_TRUE(raised) << c.path;
        EXPECT_EQ(raised->code, c.code) << c.path;
        EXPECT_EQ(raised->message, c.message) << c.path;
        // The buffer is cleared even when the open fails before any byte is read.
        EXPECT_EQ(buffer, TConfigRecord{}) << "buffer not cleared for " << c.path;
    }
    // Saving creates a missing file but not a missing folder, and never
    // replaces a folder.
    auto raised =
        CatchInOutError([&] { WriteConfigFile(Folder.File("NOFOLDER/NEW.CFG"), PatternRecord()); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->message, "Invalid filename");
    // A save onto the folder fails with code 5 and leaves it a folder; the name list shows NEW.CFG
    // was never made.
    raised = CatchInOutError([&] { WriteConfigFile(Folder.File("SUB.CFG"), PatternRecord()); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->message, "File access denied");
    EXPECT_TRUE(fs::is_directory(Folder.Path() / "SUB.CFG"));
    EXPECT_EQ(Folder.Names(), std::vector<std::string>{"SUB.CFG"});
}

TEST_F(ConfigFile, SaveCreatesOrReplacesWithExactlyTheRecord)
{
    const TConfigRecord record = PatternRecord();

    const auto fresh = Folder.File("NEW.CFG");
    WriteConfigFile(fresh, record);
    EXPECT_EQ(ReadBytes(fresh), RecordBytes(record));

    const auto longer = Folder.File("LONG.CFG");
    WriteBytes(longer, Bytes(4096, 0x77));
    // A longer file is cut to the record's size, and a shorter one below is extended to it.
    WriteConfigFile(longer, record);
    EXPECT_EQ(ReadBytes(longer), RecordBytes(record));

    const auto shorter = Folder.File("SHORT.CFG");
    WriteBytes(shorter, Bytes(10, 0x77));
    WriteConfigFile(shorter, record);
    EXPECT_EQ(ReadBytes(shorter), RecordBytes(record));

    // No temporary file is left beside them.
    EXPECT_EQ(Folder.Names(), (std::vector<std::string>{"LONG.CFG", "NEW.CFG", "SHORT.CFG"}));
}

#ifndef _WIN32

// As root, open would succeed despite mode 0444, so this passing there shows the refusal does not
// depend on the open failing.
TEST_F(ConfigFile, ReadOnlyFileIsRefusedForLoadAndSaveEvenForRoot)
{
    const auto path = Folder.File("LOCKED.CFG");
    const Bytes content = PatternBytes(2048);
    WriteBytes(path, content);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);

    TConfigRecord buffer = Filled(0xAA);
    auto raised = CatchInOutError([&] { ReadConfigFile(path, buffer); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->code, 5);
    EXPECT_EQ(raised->message, "File access denied");
    // A refused read also leaves the buffer cleared.
    EXPECT_EQ(buffer, TConfigRecord{});

    raised = CatchInOutError([&] { WriteConfigFile(path, Filled(0x11)); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->message, "File access denied");
    // The content is unchanged, and no second name appears beside it.
    EXPECT_EQ(ReadBytes(path), content);
    EXPECT_EQ(Folder.Names(), std::vector<std::string>{"LOCKED.CFG"});
}

// A socket cannot even be opened; it is refused as what it is, not
// reported by the open's own error.
TEST_F(ConfigFile, SocketIsRefusedAsNoEditableFile)
{
    const auto path = Folder.File("SOCKET.CFG");
    // Binding a Unix socket to the path creates a socket file in the folder.
    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(server, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path has a fixed size; the path and its terminating zero must fit, hence the strict
    // less-than and the copy of size + 1.
    ASSERT_LT(path.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    ASSERT_EQ(::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    TConfigRecord buffer = Filled(0xAA);
    const auto raised = CatchInOutError([&] { ReadConfigFile(path, buffer); });
    ::close(server);
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->code, 5);
    EXPECT_EQ(raised->message, "File access denied");
    EXPECT_EQ(buffer, TConfigRecord{});
}

// Opening a FIFO for reading blocks until a writer appears, so a plain open would hang this test.
TEST_F(ConfigFile, FifoIsRefusedWithoutBlocking)
{
    const auto path = Folder.File("PIPE.CFG");
    ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
    TConfigRecord buffer{};
    auto raised = CatchInOutError([&] { ReadConfigFile(path, buffer); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->message, "File access denied");
    raised = CatchInOutError([&] { WriteConfigFile(path, PatternRecord()); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->message, "File access denied");
    struct stat st {};
    ASSERT_EQ(::lstat(path.c_str(), &st), 0);
    // The FIFO is still a FIFO; the save did not replace it with a regular file.
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(ConfigFile, SaveKeepsPermissionsAndReplacesTheFileBehindALink)
{
    const auto real = Folder.File("REAL.CFG");
    WriteBytes(real, Bytes(2048, 0x33));
    ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
    const auto link = Folder.File("LINK.CFG");
    // The relative target is resolved from the link's own folder.
    fs::create_symlink("REAL.CFG", link);

    WriteConfigFile(link, PatternRecord());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(real), RecordBytes(PatternRecord()));
    struct stat st {};
    ASSERT_EQ(::stat(real.c_str(), &st), 0);
    // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(Folder.Names(), (std::vector<std::string>{"LINK.CFG", "REAL.CFG"}));
}

TEST_F(ConfigFile, SaveThatRunsOutOfSpaceLeavesTheOldFile)
{
    const auto path = Folder.File("FULL.CFG");
    const Bytes old = PatternBytes(2048);
    WriteBytes(path, old);

    // The child may write only 1000 bytes per file; the write of the record
    // then stops part-way, as on a full card.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Writing past RLIMIT_FSIZE sends SIGXFSZ, which kills the process by default. With the
        // signal ignored, the write fails with EFBIG instead.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            WriteConfigFile(path, Filled(0x22));
        } catch (const EInOutError& error) {
            // _exit skips destructors and the test framework's exit handling in the child. Status
            // 0 means the right error, 2 a wrong one, and 1 none at all.
            _exit(error.ErrorCode() == 101 && std::string(error.what()) == "Disk full" ? 0 : 2);
        }
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no error raised, 2: wrong error";
    // The old 2048 bytes remain, and no other name is left in the folder.
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(Folder.Names(), std::vector<std::string>{"FULL.CFG"});
}

#endif
