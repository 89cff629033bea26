#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/MotorTest.h"

namespace {

using namespace Motor;
namespace fs = std::filesystem;

std::uint32_t Crc32(const std::string& data) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char ch : data) {
        c ^= ch;
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
}

std::string U32(std::uint32_t v) {
    std::string out;
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
    return out;
}

// A file in the store's format: header, the given entry bytes, and a correct checksum.
std::string Sealed(std::uint32_t count, const std::string& entries, std::uint32_t version = 1) {
    std::string body = "SKPF" + U32(version) + U32(count) + entries;
    return body + U32(Crc32(body));
}

std::string TextEntry(const std::string& key, const std::string& value) {
    return std::string(1, '\x01') + U32(static_cast<std::uint32_t>(key.size())) + key +
           U32(static_cast<std::uint32_t>(value.size())) + value;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class PlayerPrefsTest : public MotorTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string pattern = (fs::path(::testing::TempDir()) / "skarvo-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        folder = root / "nested" / "skarvo";
        PlayerPrefs::SetStorageFolder(folder);
    }
    void TearDown() override {
        PlayerPrefs::Unload();
        std::error_code ec;
        fs::remove_all(root, ec);
        EngineTest::TearDown();
    }
    fs::path file() const { return folder / PlayerPrefs::kFileName; }
    fs::path temp() const { return folder / (std::string(PlayerPrefs::kFileName) + ".tmp"); }

    fs::path root;
    fs::path folder;
};

TEST_F(PlayerPrefsTest, ValuesSurviveSaveAndReloadWithTheirTypes) {
    EXPECT_EQ(PlayerPrefs::GetString("LastHUDChannelTrait", "World"), "World") << "fresh device";
    PlayerPrefs::SetString("LastHUDChannelTrait", "Alliance");
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::SetString("binary", std::string("a\0b\xff", 4));
    PlayerPrefs::SetInt("UserModel_1234", -5);
    PlayerPrefs::SetFloat("volume", 0.1f);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(fs::exists(file())) << "the folder is created on demand";
    EXPECT_FALSE(fs::exists(temp()));

    PlayerPrefs::Unload();
    EXPECT_EQ(PlayerPrefs::GetString("LastHUDChannelTrait"), "Alliance");
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");
    EXPECT_EQ(PlayerPrefs::GetString("binary"), std::string("a\0b\xff", 4));
    EXPECT_EQ(PlayerPrefs::GetInt("UserModel_1234", 1), -5);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f) << "floats round-trip exactly";
    EXPECT_EQ(PlayerPrefs::GetInt("volume", 9), 9) << "another type reads as the default";
    EXPECT_EQ(PlayerPrefs::GetString("UserModel_1234", "x"), "x");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PlayerPrefsTest, DeletesAndUnsavedChanges) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::Save();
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

class CrashDuringSaveTest : public PlayerPrefsTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(CrashDuringSaveTest, TheOldContentSurvivesAndTheNextLoadIsConsistent) {
    PlayerPrefs::SetString("gold", "100");
    ASSERT_TRUE(PlayerPrefs::Save());
    std::string saved = ReadFile(file());

    PlayerPrefs::SetString("gold", "200");
    PlayerPrefs::SetInt("added", 1);
    ASSERT_TRUE(PlayerPrefs::SimulateCrashDuringSave(GetParam()));
    EXPECT_TRUE(fs::exists(temp()));
    EXPECT_EQ(ReadFile(file()), saved);

    EXPECT_EQ(PlayerPrefs::GetString("gold"), "100");
    EXPECT_FALSE(PlayerPrefs::HasKey("added"));
    EXPECT_TRUE(log.Lines().empty()) << "the leftover temporary file is not read";

    PlayerPrefs::SetString("gold", "300");
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_FALSE(fs::exists(temp()));
    PlayerPrefs::Unload();
    EXPECT_EQ(PlayerPrefs::GetString("gold"), "300");
}

// Bytes of the temporary file written before the "crash": none, part of the header, part of an entry, all.
INSTANTIATE_TEST_SUITE_P(Points, CrashDuringSaveTest,
                         ::testing::Values(0u, 6u, 30u, static_cast<std::size_t>(-1)));

struct DamageCase {
    const char* name;
    std::string bytes;
};

class DamagedFileTest : public PlayerPrefsTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFileTest, LoadsEmptyWithAWarningAndCanBeSavedOver) {
    WriteFile(file(), GetParam().bytes);
    EXPECT_EQ(PlayerPrefs::GetString("gold", "none"), "none");
    ASSERT_EQ(log.Messages(LogType::Warning).size(), 1u);
    EXPECT_NE(log.Messages(LogType::Warning)[0].find("damaged"), std::string::npos);

    PlayerPrefs::SetString("gold", "1");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Unload();
    EXPECT_EQ(PlayerPrefs::GetString("gold"), "1");
    EXPECT_EQ(log.Messages(LogType::Warning).size(), 1u);
}

std::string Valid() {
    return Sealed(1, TextEntry("gold", "100"));
}

std::string Flipped() {
    std::string bytes = Valid();
    bytes[bytes.size() / 2] ^= 0x20;
    return bytes;
}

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
    fs::resize_file(file(), PlayerPrefs::kMaxFileSize + 1); // sparse: no real disk use
    EXPECT_FALSE(PlayerPrefs::HasKey("gold"));
    ASSERT_EQ(log.Messages(LogType::Warning).size(), 1u);
    EXPECT_NE(log.Messages(LogType::Warning)[0].find("too large"), std::string::npos);
}

TEST_F(PlayerPrefsTest, ASaveThatCannotBeWrittenKeepsTheChanges) {
    fs::create_directories(folder.parent_path());
    WriteFile(folder, "a file where the folder should be");
    PlayerPrefs::SetString("gold", "5");
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
    EXPECT_EQ(PlayerPrefs::GetString("gold"), "5");
}

TEST_F(PlayerPrefsTest, TheDefaultFolderFollowsXdgDataHome) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    std::string previous = saved != nullptr ? saved : "";
    setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(PlayerPrefs::DefaultStorageFolder(), fs::path("/data/home/skarvo"));
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_NE(PlayerPrefs::DefaultStorageFolder(), fs::path("relative/skarvo"))
        << "only absolute paths count";
    if (saved != nullptr)
        setenv("XDG_DATA_HOME", previous.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

} // namespace
