/*
 * Checks that the preferences store keeps its data through reloads, interrupted saves, damaged or
 * unreadable files, planted links and a second process. Each test gets its own temporary folder. A
 * typical path sets values, saves, calls Unload to drop what is in memory, and reads again, which
 * loads the file on first use. The helpers at the top build files in the store's format byte by
 * byte, without the store's own writer, so damaged variants can be made at will. Loading reports
 * trouble through the log, which the tests read as well.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/engine/MotorTest.h"

namespace {

using namespace Motor;
namespace fs = std::filesystem;

// The common CRC-32, worked out bit by bit with the reflected polynomial: the text "123456789"
// gives 0xCBF43926. It is computed here separately, so a mistake in the store's checksum cannot
// hide itself.
std::uint32_t Crc32(const std::string& data) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char ch : data) {
        c ^= ch;
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
}

// Lowest byte first, whatever the machine: 0x01020304 becomes 04 03 02 01.
std::string U32(std::uint32_t v) {
    std::string out;
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
    return out;
}

// A file in the store's format: header, the given entry bytes, and a correct checksum.
std::string Sealed(std::uint32_t count, const std::string& entries, std::uint32_t version = 1) {
    // The header is 12 bytes: four letters, the version and the entry count. The checksum covers
    // the header as well as the entries.
    std::string body = "SKPF" + U32(version) + U32(count) + entries;
    return body + U32(Crc32(body));
}

// A type byte of 1, then the key and the value, each after its length in four bytes. "gold" with
// "100" takes 1 + 4 + 4 + 4 + 3 = 16 bytes.
std::string TextEntry(const std::string& key, const std::string& value) {
    return std::string(1, '\x01') + U32(static_cast<std::uint32_t>(key.size())) + key +
           U32(static_cast<std::uint32_t>(value.size())) + value;
}

std::string ReadFile(const fs::path& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    // The stream is a temporary, so the bytes are flushed and the file closed before the function
    // returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class PlayerPrefsTest : public MotorTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // mkdtemp replaces the six X in the string itself, so the pattern holds the real folder
        // name afterwards.
        std::string pattern = (fs::path(::testing::TempDir()) / "skarvo-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // Neither level exists yet; saving has to create them.
        folder = root / "nested" / "skarvo";
        PlayerPrefs::SetStorageFolder(folder);
    }
    void TearDown() override {
        // The store is global: what it holds in memory must go before the folder does, or the next
        // test would start with it.
        PlayerPrefs::Unload();
        std::error_code ec;
        fs::remove_all(root, ec);
        EngineTest::TearDown();
    }
    fs::path file() const { return folder / PlayerPrefs::kFileName; }
    // The temporary files that saves left behind.
    std::vector<fs::path> temps() const {
        std::vector<fs::path> found;
        std::error_code ec;
        // With an error code, a missing folder gives an empty list instead of an exception. The
        // search at position 0 tests whether the name starts with the prefix.
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            if (it->path().filename().string().rfind(std::string(PlayerPrefs::kFileName) + ".tmp", 0) == 0)
                found.push_back(it->path());
        }
        return found;
    }
    // Lists the damaged files that the store moved out of the way, found by the start of their
    // names.
    std::vector<fs::path> setAside() const {
        std::vector<fs::path> found;
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            if (it->path().filename().string().rfind(std::string(PlayerPrefs::kFileName) + ".damaged-", 0) ==
                0)
                found.push_back(it->path());
        }
        return found;
    }

    fs::path root;
    fs::path folder;
};

TEST_F(PlayerPrefsTest, ValuesSurviveSaveAndReloadWithTheirTypes) {
    EXPECT_EQ(PlayerPrefs::GetString("LastHUDChannelTrait", "World"), "World") << "fresh device";
    PlayerPrefs::SetString("LastHUDChannelTrait", "Alliance");
    PlayerPrefs::SetString("empty", "");
    // The length is given because the value holds a zero byte, at which a plain C string would
    // end.
    PlayerPrefs::SetString("binary", std::string("a\0b\xff", 4));
    PlayerPrefs::SetInt("UserModel_1234", -5);
    PlayerPrefs::SetFloat("volume", 0.1f);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(fs::exists(file())) << "the folder is created on demand";
    EXPECT_TRUE(temps().empty());

    // From here on the values can only come from the file.
    PlayerPrefs::Unload();
    EXPECT_EQ(PlayerPrefs::GetString("LastHUDChannelTrait"), "Alliance");
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    // A saved empty string is a value, not a missing key, so the default is not used.
    EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");
    EXPECT_EQ(PlayerPrefs::GetString("binary"), std::string("a\0b\xff", 4));
    EXPECT_EQ(PlayerPrefs::GetInt("UserModel_1234", 1), -5);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f) << "floats round-trip exactly";
    EXPECT_EQ(PlayerPrefs::GetInt("volume", 9), 9) << "another type reads as the default";
    EXPECT_EQ(PlayerPrefs::GetString("UserModel_1234", "x"), "x");
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(PlayerPrefsTest, DeletesAndUnsavedChanges) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::Save();
    // Deleting a key that does not exist has no effect on the others.
    PlayerPrefs::DeleteKey("missing");
    PlayerPrefs::DeleteKey("a");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    PlayerPrefs::Unload(); // never saved: the deletion is gone
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);

    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    PlayerPrefs::Unload();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

// The parameter is the number of bytes that reach the temporary file before the save stops.
class CrashDuringSaveTest : public PlayerPrefsTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(CrashDuringSaveTest, TheOldContentSurvivesAndTheNextLoadIsConsistent) {
    PlayerPrefs::SetString("gold", "100");
    ASSERT_TRUE(PlayerPrefs::Save());
    std::string saved = ReadFile(file());

    PlayerPrefs::SetString("gold", "200");
    PlayerPrefs::SetInt("added", 1);
    ASSERT_TRUE(PlayerPrefs::SimulateCrashDuringSave(GetParam()));
    EXPECT_EQ(temps().size(), 1u);
    EXPECT_EQ(ReadFile(file()), saved);

    // No Unload is needed here: the simulated crash also drops the changes held in memory, as the
    // end of a process would.
    EXPECT_EQ(PlayerPrefs::GetString("gold"), "100");
    EXPECT_FALSE(PlayerPrefs::HasKey("added"));
    EXPECT_TRUE(log.entries.empty()) << "the leftover temporary file is not read";

    PlayerPrefs::SetString("gold", "300");
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(temps().empty()) << "the save removes what a dead save left";
    PlayerPrefs::Unload();
    EXPECT_EQ(PlayerPrefs::GetString("gold"), "300");
}

// Bytes of the temporary file written before the "crash": none, part of the header, part of an entry, all.
INSTANTIATE_TEST_SUITE_P(Points, CrashDuringSaveTest,
                         ::testing::Values(0u, 6u, 30u, static_cast<std::size_t>(-1)));

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct DamageCase {
    const char* name;
    std::string bytes;
};

class DamagedFileTest : public PlayerPrefsTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFileTest, IsSetAsideAndTheStoreStartsEmpty) {
    // Written before the store is first used, since that use is what loads the file.
    WriteFile(file(), GetParam().bytes);
    EXPECT_EQ(PlayerPrefs::GetString("gold", "none"), "none");
    ASSERT_EQ(log.Messages(LogType::Warning).size(), 1u);
    EXPECT_NE(log.Messages(LogType::Warning)[0].find("damaged"), std::string::npos);
    // What the damaged file held is kept beside it, byte for byte.
    ASSERT_EQ(setAside().size(), 1u);
    EXPECT_EQ(ReadFile(setAside()[0]), GetParam().bytes);

    PlayerPrefs::SetString("gold", "1");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Unload();
    EXPECT_EQ(PlayerPrefs::GetString("gold"), "1");
    // Still the one warning from before: the newly saved file loads without complaint and the one
    // set aside is not looked at again.
    EXPECT_EQ(log.Messages(LogType::Warning).size(), 1u);
}

// The smallest useful file, 32 bytes: 12 of header, 16 of entry and 4 of checksum.
std::string Valid() {
    return Sealed(1, TextEntry("gold", "100"));
}

std::string Flipped() {
    std::string bytes = Valid();
    // Changes one bit of byte 16, the top byte of the key length, which turns 4 into 0x20000004.
    // The checksum is left as it was and no longer matches.
    bytes[bytes.size() / 2] ^= 0x20;
    return bytes;
}

// Cutting off 5 bytes removes the checksum and the last byte of the value. The length 0xFFFFFFF0
// is chosen close to the 32-bit limit: added to the 25 bytes before the value, it would wrap round
// to 9 and pass a careless bounds check. The trailing case has more bytes than its single entry
// accounts for.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileTest,
    ::testing::Values(DamageCase{"empty", ""}, DamageCase{"garbage", "not a preferences file at all"},
                      DamageCase{"truncated", Valid().substr(0, Valid().size() - 5)},
                      DamageCase{"flipped", Flipped()},
                      DamageCase{"version", Sealed(1, TextEntry("gold", "100"), 9)},
                      // checksums that match but structures that lie about their sizes
                      DamageCase{"count", Sealed(0xFFFFFFFFu, TextEntry("gold", "100"))},
                      DamageCase{"keyLength", Sealed(1, std::string(1, '\x01') + U32(0x7FFFFFFFu) + "gold")},
                      DamageCase{"valueLength",
                                 Sealed(1, std::string(1, '\x01') + U32(4) + "gold" + U32(0xFFFFFFF0u))},
                      DamageCase{"type", Sealed(1, std::string(1, '\x09') + U32(4) + "gold" + U32(1))},
                      DamageCase{"trailing", Sealed(1, TextEntry("gold", "100") + "xx")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerPrefsTest, AnOversizedFileIsRefusedWithoutReadingIt) {
    WriteFile(file(), "");
    // One byte over the limit, the smallest size that must be refused.
    fs::resize_file(file(), PlayerPrefs::kMaxFileSize + 1); // sparse: no real disk use
    EXPECT_FALSE(PlayerPrefs::HasKey("gold"));
    ASSERT_EQ(log.Messages(LogType::Warning).size(), 1u);
    EXPECT_NE(log.Messages(LogType::Warning)[0].find("too large"), std::string::npos);
}

TEST_F(PlayerPrefsTest, ASaveThatCannotBeWrittenKeepsTheChanges) {
    fs::create_directories(folder.parent_path());
    // A plain file takes the folder's name, so the folder cannot be created and the save has to
    // fail.
    WriteFile(folder, "a file where the folder should be");
    PlayerPrefs::SetString("gold", "5");
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
    EXPECT_EQ(PlayerPrefs::GetString("gold"), "5");
}

// A file that cannot be read is not damaged: the store keeps it, never saves over it and reads it again
// later; the changes made meanwhile are applied on top once it can be read.
TEST_F(PlayerPrefsTest, AFailedReadKeepsTheFileAndReadsItLater) {
    // Two keys, so that one can be changed while the file is unreadable and the other has to come
    // back from the file.
    PlayerPrefs::SetString("gold", "100");
    PlayerPrefs::SetString("silver", "7");
    ASSERT_TRUE(PlayerPrefs::Save());
    const std::string saved = ReadFile(file());
    PlayerPrefs::Unload();

    // A file that cannot be opened (no read permission; root reads anyway, so only when not root).
    if (geteuid() != 0) {
        fs::permissions(file(), fs::perms::none);
        EXPECT_FALSE(PlayerPrefs::HasKey("gold")) << "not readable: only pending changes show";
        PlayerPrefs::SetString("silver", "8");
        EXPECT_FALSE(PlayerPrefs::Save()) << "the file is not saved over";
        // Once the file is readable, the next access loads it without an Unload in between, and
        // the pending change is laid over what was read.
        fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(ReadFile(file()), saved);
        EXPECT_EQ(PlayerPrefs::GetString("gold"), "100") << "read again now";
        EXPECT_EQ(PlayerPrefs::GetString("silver"), "8") << "the change made meanwhile wins";
        EXPECT_TRUE(PlayerPrefs::Save());
        EXPECT_TRUE(setAside().empty()) << "a read error is not damage";
        // Emptied so that the first warning checked below belongs to the directory case.
        log.entries.clear();
    }

    // The same with a file that is not a regular file, in this process: nothing is lost or replaced.
    PlayerPrefs::Unload();
    fs::remove(file());
    // A directory under the file's name cannot be read as a file, and this works for root too,
    // where permissions would not stop the read.
    fs::create_directory(file());
    EXPECT_FALSE(PlayerPrefs::HasKey("gold"));
    EXPECT_NE(log.Messages(LogType::Warning).at(0).find("could not be read"), std::string::npos);
    PlayerPrefs::SetString("copper", "1");
    EXPECT_FALSE(PlayerPrefs::Save());
    // The directory was neither replaced nor set aside as damaged.
    EXPECT_TRUE(fs::is_directory(file()));
    fs::remove(file());
    WriteFile(file(), saved);
    EXPECT_EQ(PlayerPrefs::GetString("gold"), "100");
    // Set while the directory was in the way and never saved, this value must survive until the
    // file can be read.
    EXPECT_EQ(PlayerPrefs::GetString("copper"), "1");
}

// Links planted where the store writes are never followed: their targets stay as they were.
TEST_F(PlayerPrefsTest, PlantedLinksAreNotFollowed) {
    const fs::path victim = root / "victim";
    WriteFile(victim, "precious");
    fs::create_directories(folder);
    // One link waits at a temporary file's name and one at the store's own file, covering both the
    // writing and the reading side.
    fs::create_symlink(victim, folder / (std::string(PlayerPrefs::kFileName) + ".tmp"));
    fs::create_symlink(victim, file());

    EXPECT_FALSE(PlayerPrefs::HasKey("gold")); // the link is set aside like damaged content
    PlayerPrefs::SetString("gold", "1");
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(ReadFile(victim), "precious");
    // The save puts a regular file where the link was, instead of writing through it.
    EXPECT_FALSE(fs::is_symlink(file()));
    PlayerPrefs::Unload();
    EXPECT_EQ(PlayerPrefs::GetString("gold"), "1");

    // A link at the lock file: the save fails rather than open it.
    fs::remove(folder / (std::string(PlayerPrefs::kFileName) + ".lock"));
    fs::create_symlink(victim, folder / (std::string(PlayerPrefs::kFileName) + ".lock"));
    PlayerPrefs::SetString("gold", "2");
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(ReadFile(victim), "precious");
}

// Two processes saving at once: every save succeeds, the file is never seen damaged, and each keeps the
// keys of the other.
TEST_F(PlayerPrefsTest, TwoProcessesSavingAtOnceLoseNothing) {
    constexpr int kKeys = 40;
    PlayerPrefs::SetString("shared", "0");
    ASSERT_TRUE(PlayerPrefs::Save());
    // Dropped before the fork, so both children begin by reading the file and not from a copy of
    // the parent's memory.
    PlayerPrefs::Unload();
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        children[c] = fork();
        ASSERT_GE(children[c], 0);
        if (children[c] == 0) {
            int failures = 0;
            for (int i = 0; i < kKeys; ++i) {
                // The process number is part of the key, so the children write 40 different keys
                // each. A save that wrote only its own view of the file would lose some of the
                // other's.
                PlayerPrefs::SetInt("p" + std::to_string(c) + "_" + std::to_string(i), i);
                if (!PlayerPrefs::Save()) ++failures;
                PlayerPrefs::Unload(); // read again, as a second client would
                if (PlayerPrefs::GetString("shared") != "0") ++failures;
            }
            // Leaves without running the fixture's TearDown, which would delete the folder the
            // other process is still using. A failure in a child cannot reach the parent's test
            // results, so it travels in the exit code.
            _exit(failures > 0 ? 1 : 0);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        // Both children must have ended before the parent loads the file, or it could miss late
        // keys.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    for (int c = 0; c < 2; ++c) {
        // The default of -1 tells a lost key from the key whose value is 0.
        for (int i = 0; i < kKeys; ++i)
            EXPECT_EQ(PlayerPrefs::GetInt("p" + std::to_string(c) + "_" + std::to_string(i), -1), i) << c;
    }
    EXPECT_TRUE(setAside().empty());
    EXPECT_TRUE(temps().empty());
    // This is the parent's log only; the children had copies of their own.
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(PlayerPrefsTest, TheDefaultFolderFollowsXdgDataHome) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer that getenv returned. Later the pointer is
    // only compared with null.
    std::string previous = saved != nullptr ? saved : "";
    setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(PlayerPrefs::DefaultStorageFolder(), fs::path("/data/home/skarvo"));
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_NE(PlayerPrefs::DefaultStorageFolder(), fs::path("relative/skarvo"))
        << "only absolute paths count";
    // A variable that was not set is removed again, not left behind as an empty one, so later
    // tests see the environment as it was.
    if (saved != nullptr)
        setenv("XDG_DATA_HOME", previous.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

} // namespace
