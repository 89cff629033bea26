/*
 * Checks how the resource store turns paths into assets: naming bundles from package rows,
 * grouping those rows into holders by root folder, loading and caching what the bundles hold, and
 * picking sprites out of atlases. Most tests register in-memory bundles, load through AssetAssist
 * and then read the fixture's log, because a failed load shows up as an empty result plus an error
 * line. The last fixture adds a bundle cache on disk, where a bundle is accepted only if its bytes
 * match the size and hash asked for.
 */
#include "app/assets/ResourceManager.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/BundleCache.h"
#include "engine/Texture2D.h"
#include "tests/app/AppTest.h"

namespace {

using namespace Tarnwick::Skarvo::Client;
using AppTest::Bytes;
using Tarnwick::Skarvo::LogLevel;

class ResourceManagerTest : public AppTest::AppTest {};

constexpr const char* kPanel = R"({"name": "CI", "children": [{"name": "Title"}]})";

std::vector<std::uint8_t> AtlasImage(int width) {
    // Four rows of four-byte pixels make 16 bytes per column, so a width of 8 needs 128 bytes and
    // has room for two 4 x 4 sprites.
    Motor::Texture2D image("img", width, 4,
                           std::vector<std::uint8_t>(static_cast<std::size_t>(width) * 16, 255));
    return image.EncodePng();
}

// Builds the atlas description that goes with AtlasImage: sprite i gets the rect (4 * i, 0, 4, 4),
// so a name's place in the list decides its x. The texture is named after the atlas, so the bundle
// must also hold a matching .png.
std::vector<std::uint8_t> Atlas(const std::string& name, const std::vector<std::string>& sprites) {
    std::string json = R"({"name": ")" + name + R"(", "texture": ")" + name + R"(.png", "sprites": [)";
    for (std::size_t i = 0; i < sprites.size(); ++i)
        json += (i ? "," : "") + std::string(R"({"name": ")") + sprites[i] + R"(", "rect": [)" +
                std::to_string(i * 4) + ", 0, 4, 4]}";
    return Bytes(json + "]}");
}

TEST_F(ResourceManagerTest, PackageRowsNameTheirBundles) {
    AssetPackageInfo row;
    row.ResourceTrait = ResourceTrait::Prefab;
    row.LabelTrait = LabelTrait::FolderAndFiles;
    row.RootFolder = "UI_Prefabs";
    EXPECT_EQ(row.Prefix(), "prefab");
    // FolderAndFiles takes the last path segment in lower case, while Folder with IsMulti, below,
    // takes the root folder instead. Without IsMulti only the prefix is left.
    EXPECT_EQ(row.GetBundleName("UI_Prefabs/Common/CI"), "prefab.ci");
    row.LabelTrait = LabelTrait::Folder;
    row.IsMulti = true;
    EXPECT_EQ(row.GetBundleName("UI_Prefabs/Common/CI"), "prefab.ui_prefabs");
    row.IsMulti = false;
    EXPECT_EQ(row.GetBundleName("UI_Prefabs/Common/CI"), "prefab");
    row.LabelTrait = LabelTrait::Shared;
    EXPECT_EQ(row.GetBundleName("UI_Prefabs/Common/CI"), "prefab");
    // The label trait is still Shared here, yet the label carries the file name without folder or
    // extension. The same trait gives a text asset its bare prefix.
    EXPECT_EQ(row.MakeLabel("UI_Prefabs/Common/CI.prefab"), "prefab.ci");
    row.ResourceTrait = ResourceTrait::TextAsset;
    EXPECT_EQ(row.MakeLabel("Tables/Item.bytes"), "textasset");
    row.ResourceTrait = ResourceTrait::Shared;
    EXPECT_EQ(row.MakeLabel("x"), "");
}

TEST_F(ResourceManagerTest, InitializeGroupsRowsAndTheFirstRootFolderWins) {
    ResourceManager* store = Store();
    ASSERT_EQ(store->Prefabs.size(), 2u);
    EXPECT_EQ(store->Prefabs[0].first, "UI_Prefabs");
    EXPECT_EQ(store->Prefabs[0].second->PackageInfo->FileExtensions, std::vector<std::string>{"prefab"});
    EXPECT_EQ(store->Prefabs[1].first, "character_prefab");
    ASSERT_TRUE(store->Data->PackageInfo);
    EXPECT_EQ(store->Data->PackageInfo->RootFolder, "Tables");
    EXPECT_FALSE(store->Textures->PackageInfo); // no texture row in this table
}

TEST_F(ResourceManagerTest, WithoutAPackageTableTheStoreStillAnswers) {
    // The package table is itself a built-in text, so it has to be gone before the store is asked
    // for. Loads must then fail with a log line, not crash on a holder that has no package.
    Motor::Resources::Clear();
    EXPECT_TRUE(Store()->Prefabs.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AssetBundleNames"));
    EXPECT_FALSE(AssetAssist::LoadPrefab("UI_Prefabs/Common/CI"));
    EXPECT_FALSE(AssetAssist::LoadData("Tables/Item"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[AssetTrait.Develop] ** Failed to load asset. (Tables/Item)"));
}

TEST_F(ResourceManagerTest, AssetsLoadByPathFromTheirBundleOnceAndMissingOnesLogOnce) {
    // The key inside a bundle is the full project path with its extension; callers pass the part
    // after "Assets/Bundles/" without the extension. The bundle name is the one a multi Folder row
    // gives for UI_Prefabs.
    AddBundle("prefab.ui_prefabs", {{"Assets/Bundles/UI_Prefabs/Common/CI.prefab", Bytes(kPanel)}});
    AddBundle("textasset", {{"Assets/Bundles/Tables/Item.txt", Bytes("rows")}});

    auto prefab = AssetAssist::LoadPrefab("UI_Prefabs/Common/CI");
    ASSERT_TRUE(prefab);
    EXPECT_EQ(prefab->name(), "CI");
    EXPECT_EQ(AssetAssist::LoadPrefab("UI_Prefabs/Common/CI"), prefab); // cached: the same asset
    auto table = AssetAssist::LoadData("Tables/Item");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->text(), "rows");

    EXPECT_FALSE(AssetAssist::LoadPrefab("UI_Prefabs/Common/Missing"));
    EXPECT_FALSE(AssetAssist::LoadPrefab("UI_Prefabs/Common/Missing"));
    // An exact count: two requests for the same missing path leave one error, and the successful
    // loads before them left none.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "[AssetTrait.Develop] ** Failed to load asset. (UI_Prefabs/Common/Missing)"));
    // A root folder without a holder gives nothing.
    EXPECT_FALSE(AssetAssist::LoadPrefab("Nowhere/Thing"));

    // After a release every holder loads again (and the bundles are gone).
    Store()->ReleaseAssets();
    EXPECT_TRUE(Store()->AssetBundles().empty());
    // This path loaded from the cache earlier, so an empty result shows that the release dropped
    // the holder's cached asset as well as the bundle.
    EXPECT_FALSE(AssetAssist::LoadPrefab("UI_Prefabs/Common/CI"));
}

TEST_F(ResourceManagerTest, BuiltinResourcesComeFirst) {
    Motor::Resources::AddText("UI_Prefabs/Common/Windowboxing", R"({"name": "Windowboxing"})");
    // No bundle is added in this test, so the prefab can only come from the built-in resources.
    auto prefab = AssetAssist::LoadPrefab("UI_Prefabs/Common/Windowboxing");
    ASSERT_TRUE(prefab);
    EXPECT_EQ(prefab->name(), "Windowboxing");
    EXPECT_TRUE(AssetAssist::LoadTextFromResources("AssetBundleNames"));
    EXPECT_FALSE(AssetAssist::LoadTextFromResources("NoSuchText"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "====== Error - AssetAssist::LoadText - (Resource Null) - NoSuchText"));
}

TEST_F(ResourceManagerTest, SpritesComeFromTheAtlasesInStoreOrder) {
    AddBundle("spriteatlas.first",
              {{"Assets/Bundles/SpriteAtlases/A.png", AtlasImage(8)},
               {"Assets/Bundles/SpriteAtlases/A.spriteatlas", Atlas("A", {"Icon_128_Gold", "Roman_03"})}});
    AddBundle("spriteatlas.second",
              {{"Assets/Bundles/SpriteAtlases/B.png", AtlasImage(8)},
               {"Assets/Bundles/SpriteAtlases/B.spriteatlas", Atlas("B", {"Blank", "Icon_128_Gold"})}});
    // An empty bundle of another kind: the count of two below shows that it adds no atlas.
    AddBundle("prefab.ui_prefabs", {});
    // The sprite lookups below depend on this step, which collects the atlases from the bundles
    // already added.
    Store()->PrepareSpriteAtlases();
    ASSERT_EQ(Store()->SpriteAtlases().size(), 2u);

    auto gold = AssetAssist::LoadGoldIcon();
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->rect().x, 0.0f); // atlas A's copy, not B's (at x 4)
    EXPECT_TRUE(AssetAssist::LoadTierIcon(3));
    EXPECT_TRUE(AssetAssist::GetBlankSprite());

    // The tier is padded to at least two digits, so 3 asks for Roman_03 and 12 for Roman_12; 123
    // keeps all three digits.
    EXPECT_FALSE(AssetAssist::LoadTierIcon(12));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Resource[ Roman_12 ] is not found in the UI atlas."));
    EXPECT_FALSE(AssetAssist::LoadTierIcon(123));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Resource[ Roman_123 ]"));
    EXPECT_FALSE(AssetAssist::LoadResourceIcon(Tarnwick::Skarvo::Model::ResourceType::Invalid));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Incorrect Type : Invalid"));
    EXPECT_FALSE(AssetAssist::LoadPlantationResourceIcon(Tarnwick::Skarvo::Model::PlantationTrait::Dungeon));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Incorrect PlantationTrait : Dungeon"));
    EXPECT_EQ(AssetAssist::LoadBarterCurrencyIcon(Tarnwick::Skarvo::Model::BarterCurrency::Gold), gold);
    // The sprite path's folder is not part of the lookup: the last segment names the sprite.
    EXPECT_TRUE(Store()->Sprites->Data().count("UI_Img/99_Roman_numeral/Roman_03"));
}

// Gives each test an empty cache folder of its own. The process id in the name keeps parallel runs
// apart, and clearing the folder first removes what an aborted run left behind.
class BundleRefusalTest : public ResourceManagerTest {
protected:
    void SetUp() override {
        ResourceManagerTest::SetUp();
        folder =
            std::filesystem::temp_directory_path() / ("skarvo-app-bundles-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        Motor::BundleCache::SetFolder(folder);
    }
    void TearDown() override {
        // The cache lets go of the folder before it is deleted, so later tests don't inherit a
        // path that no longer exists.
        Motor::BundleCache::SetFolder({});
        std::filesystem::remove_all(folder);
        ResourceManagerTest::TearDown();
    }
    std::filesystem::path folder;
};

TEST_F(BundleRefusalTest, ADamagedOrWrongHashBundleIsRefusedAndThePreviousOneKept) {
    const auto v1 = Motor::BundleFile::Write({{"Assets/Bundles/Tables/Item.txt", Bytes("v1")}});
    const auto h1 = Motor::ContentHash::Of(v1);
    ASSERT_TRUE(Motor::BundleCache::Store("textasset", h1, v1.size(), v1));
    ASSERT_TRUE(Store()->LoadAssetBundle("textasset", h1, v1.size()));
    EXPECT_EQ(AssetAssist::LoadData("Tables/Item")->text(), "v1");

    // v2 is listed but the cache holds a truncated copy under its hash.
    const auto v2 = Motor::BundleFile::Write({{"Assets/Bundles/Tables/Item.txt", Bytes("v2")}});
    const auto h2 = Motor::ContentHash::Of(v2);
    std::filesystem::create_directories(folder / "textasset");
    {
        // The cache keeps a bundle at folder/name/hash in hex. Writing the file directly puts
        // bytes there that don't fit their own hash, three short of the listed size.
        std::ofstream out(folder / "textasset" / h2.ToHex(), std::ios::binary);
        out.write(reinterpret_cast<const char*>(v2.data()), static_cast<std::streamsize>(v2.size() - 3));
    }
    EXPECT_FALSE(Store()->LoadAssetBundle("textasset", h2, v2.size()));
    // A right-sized file whose content is another bundle's (wrong hash) is refused too.
    EXPECT_FALSE(Store()->LoadAssetBundle("textasset", Motor::ContentHash::Of(Bytes("x")), v1.size()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "refused textasset"));
    ASSERT_TRUE(Store()->FindAssetBundle("textasset"));
    // Without this the holder could answer "v1" from its cached text, and the check would say
    // nothing about whether the earlier bundle is still loaded.
    Store()->Data->ClearCache();
    EXPECT_EQ(AssetAssist::LoadData("Tables/Item")->text(), "v1");
}

} // namespace
