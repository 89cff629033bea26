/*
 * Checks how bundle containers are written, parsed and refused, how the on-disk cache guards them
 * by name, size and hash, and how assets are read out of them. Most tests start from one small
 * sample container, which goes either straight to the parser or through Store into a cache folder
 * and back out as an AssetBundle. The cache folder is process-wide state, so the fixture points it
 * at a folder of the running test and resets it afterwards. Several tests then remove, shorten or
 * alter the cached file to pin down what a bundle that is already open still gives.
 */
#include "engine/AssetBundle.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/BundleCache.h"
#include "engine/Resources.h"
#include "engine/Texture2D.h"
#include "tests/support/MotorTest.h"

namespace {

using Motor::AssetBundle;
using Motor::BundleCache;
using Motor::BundleFile;
using Motor::ContentHash;

// Takes exactly the characters of the view, without a terminating null: "abc" gives 3 bytes, which
// the SHA-256 check relies on, and "" gives an empty vector.
std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Two entries whose names are 25 characters each, one with five bytes of data and one with none.
// Tests below patch this container at fixed byte positions, so changing a name's length moves what
// they hit.
std::vector<std::uint8_t> SampleBundle() {
    return BundleFile::Write(
        {{"Assets/Bundles/Data/A.txt", Bytes("alpha")}, {"Assets/Bundles/Data/B.txt", Bytes("")}});
}

// The bundle read from a file of its own, entries on demand; the file is gone once opened (the open file
// stays readable, as a replaced cache version does).
BundleFile FromFile(const std::vector<std::uint8_t>& bytes) {
    // The process id keeps test processes running side by side apart. Calls within one process
    // reuse the same path, which works because each call removes the file before it returns.
    const auto path =
        std::filesystem::temp_directory_path() / ("skarvo-bundle-file-" + std::to_string(::getpid()));
    {
        // The inner scope closes the stream, so the bytes are flushed before the file is opened
        // for reading.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    auto file = Motor::ReadOnlyFile::Open(path);
    // Removed before anything below can throw, so a refused container leaves no file behind
    // either.
    std::filesystem::remove(path);
    // A plain runtime_error rather than a BundleFormatError, so a file that fails to open cannot
    // pass for a refused container in the damage test.
    if (!file) throw std::runtime_error("could not open " + path.string());
    return BundleFile::Open(std::move(*file));
}

// Gives each test an empty cache folder of its own. The folder is only named here, not created;
// the first Store has to make it.
class BundleCacheTest : public MotorTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        folder = std::filesystem::temp_directory_path() /
                 ("skarvo-bundles-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears whatever an earlier run that ended before its TearDown may have left under the
        // same name.
        std::filesystem::remove_all(folder);
        BundleCache::SetFolder(folder);
    }
    void TearDown() override {
        // The cache lets go of the folder before it is deleted, so no later test works in this one
        // by accident.
        BundleCache::SetFolder({});
        std::filesystem::remove_all(folder);
        EngineTest::TearDown();
    }
    std::filesystem::path folder;
};

TEST(ContentHashTest, IsTruncatedSha256AndRoundTripsThroughHex) {
    // SHA-256("abc") = ba7816bf8f01cfea414140de5dae2223 b00361a396177a9cb410ff61f20015ad
    auto hash = ContentHash::Of(Bytes("abc"));
    EXPECT_EQ(hash.ToHex(), "ba7816bf8f01cfea414140de5dae2223");
    // Parsing accepts upper-case digits although ToHex writes lower-case ones.
    EXPECT_EQ(ContentHash::Parse("BA7816BF8F01CFEA414140DE5DAE2223"), hash);
    // 31 digits, one short of the 32 that 16 bytes need; the next line has the right length but
    // ends in a character that is no hex digit.
    EXPECT_FALSE(ContentHash::Parse("ba7816bf8f01cfea414140de5dae222"));
    EXPECT_FALSE(ContentHash::Parse("ba7816bf8f01cfea414140de5dae222g"));
}

TEST(BundleFileTest, RoundTripsEntriesInMemoryAndFromTheFile) {
    for (bool fromFile : {false, true}) {
        SCOPED_TRACE(fromFile ? "from the file" : "in memory");
        const BundleFile file = fromFile ? FromFile(SampleBundle()) : BundleFile::Parse(SampleBundle());
        ASSERT_EQ(file.Names().size(), 2u);
        EXPECT_EQ(file.size(), SampleBundle().size());
        const auto a = file.Get("Assets/Bundles/Data/A.txt");
        ASSERT_TRUE(a);
        EXPECT_EQ(std::string(a->bytes().begin(), a->bytes().end()), "alpha");
        EXPECT_TRUE(file.Contains("Assets/Bundles/Data/B.txt"));
        // An empty entry is present with zero bytes, which differs from a missing name, where Get
        // gives nothing.
        const auto b = file.Get("Assets/Bundles/Data/B.txt");
        ASSERT_TRUE(b);
        EXPECT_TRUE(b->bytes().empty());
        EXPECT_FALSE(file.Get("missing"));
        EXPECT_FALSE(file.Contains("missing"));
    }
}

TEST(BundleFileTest, RefusesDamagedContainers) {
    const std::vector<std::uint8_t> good = SampleBundle();
    std::vector<std::vector<std::uint8_t>> bad;
    bad.push_back({});                                                         // empty
    bad.push_back(std::vector<std::uint8_t>(good.begin(), good.begin() + 11)); // short header
    bad.push_back(std::vector<std::uint8_t>(good.begin(), good.end() - 1));    // truncated data
    auto magic = good;
    magic[0] = 'X';
    bad.push_back(magic);
    auto version = good;
    version[4] = 9;
    bad.push_back(version);
    auto count = good;
    // The count is stored low byte first from byte 8, so setting its two low bytes turns 2 into
    // 65535.
    count[8] = 0xff;
    count[9] = 0xff; // 65535 entries claimed in a tiny file
    bad.push_back(count);
    auto offset = good;
    // The header takes 12 bytes, the name's length 2 and the name 25, so the offset starts at byte
    // 39. Adding 7 reaches byte 46, the highest of its eight, where 0x10 adds 2 to the power of
    // 60.
    offset[12 + 2 + 25 + 7] = 0x10; // first entry's offset far beyond the end
    bad.push_back(offset);
    // Duplicate names are refused as well.
    auto twice = BundleFile::Write({{"a", Bytes("1")}});
    twice[8] = 2;
    twice.insert(twice.begin() + 12 + 19, twice.begin() + 12, twice.begin() + 12 + 19);
    bad.push_back(twice);
    // Both readers must refuse every case with the same exception type, so a check added to one is
    // needed in the other as well.
    for (std::size_t i = 0; i < bad.size(); ++i) {
        EXPECT_THROW(BundleFile::Parse(bad[i]), Motor::BundleFormatError) << "case " << i;
        EXPECT_THROW(FromFile(bad[i]), Motor::BundleFormatError) << "case " << i << " from the file";
    }
}

TEST_F(BundleCacheTest, StoresAndVerifiesByNameAndHash) {
    const auto bytes = SampleBundle();
    const auto hash = ContentHash::Of(bytes);
    ASSERT_TRUE(BundleCache::Store("prefab.ui_prefabs", hash, bytes.size(), bytes));
    EXPECT_TRUE(std::filesystem::exists(folder / "prefab.ui_prefabs" / hash.ToHex()));
    EXPECT_TRUE(BundleCache::Has("prefab.ui_prefabs", hash, bytes.size()));
    // The hash alone is not enough: the expected size must match the stored file too.
    EXPECT_FALSE(BundleCache::Has("prefab.ui_prefabs", hash, bytes.size() + 1));

    auto bundle = AssetBundle::LoadFromCache("prefab.ui_prefabs", hash, bytes.size());
    ASSERT_TRUE(bundle);
    // The entry was written as "Assets/Bundles/Data/A.txt"; LoadAsset finds it whatever the case
    // of the letters asked for.
    auto text = bundle->LoadAsset<Motor::TextAsset>("assets/bundles/data/a.txt");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "alpha");
}

// A bundle from the cache reads its entries from the file it verified: removing or replacing the cached
// file afterwards changes nothing, and a file cut short under it gives no asset and an error, no crash.
TEST_F(BundleCacheTest, ReadsEntriesFromTheVerifiedFile) {
    const auto bytes = SampleBundle();
    const auto hash = ContentHash::Of(bytes);
    ASSERT_TRUE(BundleCache::Store("b", hash, bytes.size(), bytes));
    auto kept = AssetBundle::LoadFromCache("b", hash, bytes.size());
    ASSERT_TRUE(kept);
    std::filesystem::remove(folder / "b" / hash.ToHex());
    auto text = kept->LoadAsset<Motor::TextAsset>("Assets/Bundles/Data/A.txt");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "alpha");
    EXPECT_FALSE(AssetBundle::LoadFromCache("b", hash, bytes.size())) << "the cached copy is gone";

    // The earlier file was removed, so this writes a new one, and the bundle opened next is
    // independent of the one above.
    ASSERT_TRUE(BundleCache::Store("b", hash, bytes.size(), bytes));
    auto cut = AssetBundle::LoadFromCache("b", hash, bytes.size());
    ASSERT_TRUE(cut);
    // Unlike a removal, resizing changes the very file the bundle holds open, so the entry's bytes
    // are really gone for it.
    std::filesystem::resize_file(folder / "b" / hash.ToHex(), bytes.size() - 3);
    log.Clear();
    EXPECT_FALSE(cut->LoadAsset<Motor::TextAsset>("Assets/Bundles/Data/A.txt"));
    EXPECT_TRUE(log.Contains(Motor::LogType::Error, "could not be read from its file"));
}

// An image from a cached bundle keeps no copy of its PNG file: its pixels are read from the bundle's file
// when first asked for (a removed cache file still gives them; one cut short under it gives transparent
// pixels and an error). An image from a bundle held in memory decodes from its own copy.
TEST_F(BundleCacheTest, ImagesReadTheirFileAgainWhenFirstDrawn) {
    // Two opaque red pixels. The bytes 255, 0, 0, 255 read the same from either end, so the
    // expected 0xff0000ff holds whichever end the channels are packed from.
    const Motor::Texture2D red("red", 2, 1, {255, 0, 0, 255, 255, 0, 0, 255});
    const auto bytes = BundleFile::Write({{"Assets/Bundles/Art/Red.png", red.EncodePng()}});
    const auto hash = ContentHash::Of(bytes);
    const auto path = folder / "art" / hash.ToHex();

    ASSERT_TRUE(BundleCache::Store("art", hash, bytes.size(), bytes));
    auto removed = AssetBundle::LoadFromCache("art", hash, bytes.size());
    ASSERT_TRUE(removed);
    auto kept = removed->LoadAsset<Motor::Texture2D>("Assets/Bundles/Art/Red.png");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->width(), 2);
    std::filesystem::remove(path);
    // The bundle is unloaded and released before any pixel is asked for, so the texture itself
    // must keep the opened file alive.
    removed->Unload(true);
    removed.reset();
    EXPECT_EQ(kept->GetPixel(1, 0), 0xff0000ffu);

    ASSERT_TRUE(BundleCache::Store("art", hash, bytes.size(), bytes));
    auto cut = AssetBundle::LoadFromCache("art", hash, bytes.size());
    ASSERT_TRUE(cut);
    auto texture = cut->LoadAsset<Motor::Texture2D>("Assets/Bundles/Art/Red.png");
    ASSERT_TRUE(texture);
    // The texture loaded while the file was whole; the cut shows only at the first pixel read,
    // which gives 0 and logs two errors instead of throwing.
    std::filesystem::resize_file(path, bytes.size() - 3);
    log.Clear();
    EXPECT_EQ(texture->GetPixel(0, 0), 0u);
    EXPECT_TRUE(log.Contains(Motor::LogType::Error, "could not be read from its file"));
    EXPECT_TRUE(log.Contains(Motor::LogType::Error, "drawn transparent"));

    auto held = AssetBundle::LoadFromMemory("art", bytes);
    ASSERT_TRUE(held);
    auto copy = held->LoadAsset<Motor::Texture2D>("Assets/Bundles/Art/Red.png");
    ASSERT_TRUE(copy);
    held->Unload(true);
    EXPECT_EQ(copy->GetPixel(0, 0), 0xff0000ffu);
}

TEST_F(BundleCacheTest, RefusesMismatchedBytesAndDamagedFiles) {
    const auto bytes = SampleBundle();
    const auto hash = ContentHash::Of(bytes);
    // The size is right and only the hash belongs to other bytes, so the hash check alone must
    // refuse this.
    EXPECT_FALSE(BundleCache::Store("b", ContentHash::Of(Bytes("other")), bytes.size(), bytes));
    ASSERT_TRUE(BundleCache::Store("b", hash, bytes.size(), bytes));

    // Damage the cached file: the load refuses it, logs and removes it.
    {
        std::fstream f(folder / "b" / hash.ToHex(), std::ios::in | std::ios::out | std::ios::binary);
        // Byte 20 is the first slash of an entry's name (12 for the header, 2 for the length, 6
        // for "Assets"). The size stays the same, so only hashing the content reveals the change.
        f.seekp(20);
        f.put('!');
    }
    EXPECT_FALSE(BundleCache::Open("b", hash, bytes.size()));
    EXPECT_FALSE(std::filesystem::exists(folder / "b" / hash.ToHex()));
    EXPECT_FALSE(log.Messages(Motor::LogType::Error).empty());
}

// A download lands in a file of its own and is moved into the cache only when its size and hash (read
// in pieces) match; a refused one is gone.
TEST_F(BundleCacheTest, DownloadedFilesMoveInOnlyWhenTheyMatch) {
    const auto bytes = SampleBundle();
    const auto hash = ContentHash::Of(bytes);
    // Creates no folder and does not check the stream, so DownloadPath must return a path whose
    // folder already exists.
    const auto write = [](const std::filesystem::path& file, std::span<const std::uint8_t> data) {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    };
    const auto first = BundleCache::DownloadPath("b", hash);
    const auto second = BundleCache::DownloadPath("b", hash);
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second) << "two downloads never share a file";
    EXPECT_FALSE(BundleCache::DownloadPath("../b", hash));

    auto damaged = bytes;
    // Flips one bit and keeps the length, so this download can fail only on its hash.
    damaged[20] ^= 1;
    write(*first, damaged);
    EXPECT_FALSE(BundleCache::StoreFile("b", hash, bytes.size(), *first)) << "same size, other hash";
    EXPECT_FALSE(std::filesystem::exists(*first));
    // The refusal deleted the file, so the same path can be written again, now with the right
    // bytes but a wrong expected size.
    write(*first, bytes);
    EXPECT_FALSE(BundleCache::StoreFile("b", hash, bytes.size() - 1, *first)) << "other size";
    EXPECT_FALSE(std::filesystem::exists(*first));
    // Neither refused download may leave anything under the bundle's name.
    EXPECT_FALSE(BundleCache::Has("b", hash, bytes.size()));

    write(*second, bytes);
    EXPECT_EQ(ContentHash::OfFile(*second), hash);
    ASSERT_TRUE(BundleCache::StoreFile("b", hash, bytes.size(), *second));
    EXPECT_FALSE(std::filesystem::exists(*second));
    EXPECT_TRUE(BundleCache::Has("b", hash, bytes.size()));
    EXPECT_FALSE(ContentHash::OfFile(folder / "missing"));
    EXPECT_GT(BundleCache::FreeSpace(), 0u);
}

TEST_F(BundleCacheTest, NamesNeverLeaveTheFolder) {
    const auto bytes = SampleBundle();
    const auto hash = ContentHash::Of(bytes);
    // Hash and size are correct for each name, so the name is the only ground for refusal. An
    // absolute one matters because joining "/abs" to a folder path discards the folder altogether.
    // Dots inside a name are fine, as "prefab.ui_prefabs" shows; a leading one is not.
    for (std::string_view name : {"../evil", "a/b", "/abs", "..", ".hidden", "UPPER", "", "a\\b"}) {
        EXPECT_FALSE(BundleCache::IsValidName(name)) << name;
        EXPECT_FALSE(BundleCache::Store(name, hash, bytes.size(), bytes)) << name;
    }
    // This is where "../evil" would have landed.
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "evil"));
}

TEST(ResourcesTest, BuiltinPathsStayInsideTheFolder) {
    // Unlike bundle names, these paths may contain single slashes and capitals, but no empty, "."
    // or ".." segment, no leading slash and no backslash.
    for (std::string_view path : {"../x", "/etc/passwd", "a//b", "a/./b", "a\\b", ""})
        EXPECT_FALSE(Motor::Resources::IsSafePath(path)) << path;
    EXPECT_TRUE(Motor::Resources::IsSafePath("UI/Windowboxing"));
    Motor::Resources::AddText("Lists/Names", "[1]");
    auto text = Motor::Resources::Load<Motor::TextAsset>("Lists/Names");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "[1]");
    EXPECT_FALSE(Motor::Resources::Load<Motor::TextAsset>("Lists/Missing"));
    // Added texts are shared by the whole process, so they are dropped here to keep later tests
    // from finding them.
    Motor::Resources::Clear();
}

} // namespace
