/*
 * Starts the client's data manager on the sample assets and checks what a player would then read:
 * translated names, looked-up rows and the reserved map tiles. The fixture points the loader at
 * the sample folder; a test then calls Init, or replaces the source first to remove or damage a
 * single asset. Loaded tables, the asset source and the translator are reached through static
 * calls, so the fixture resets the source, the translation step and the translator after each
 * test. Captured log lines show whether a load ran to its end. The last test leaves the manager
 * out and compares the built tables with their JSON sources.
 */
#include "data/client/DataManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/AbilityTrait.h"
#include "data/ContextList.h"
#include "data/Cost.h"
#include "data/DataLoader.h"
#include "data/Item.h"
#include "data/MagicValue.h"
#include "data/Modifier.h"
#include "data/Player.h"
#include "data/ResourceTypeExtension.h"
#include "data/SoundData.h"
#include "data/TableRegistry.h"
#include "data/TeamIconData.h"
#include "data/TextKey.h"
#include "data/Translator.h"
#include "data/WorldMapRestriction.h"
#include "data/client/ClientDataLoader.h"
#include "tests/engine/MotorTest.h"
#include "tests/support/LogCapture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Client::ClientDataLoader;
using Tarnwick::Skarvo::Client::DataManager;

namespace {

class DataManagerTest : public MotorTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The engine base is set up first and torn down last, so the data settings change only
        // while it is in place.
        ClientDataLoader::SetAssetDataSource(ClientDataLoader::FolderAssetSource(SKARVO_SAMPLE_ASSETS_DIR));
    }
    void TearDown() override {
        ClientDataLoader::SetAssetDataSource(nullptr);
        // A test may install a step that refers to its own local variables, so it must not outlast
        // that test.
        DataManager::SetQuestTextTranslation(nullptr);
        Localization::Translator::Clear();
        EngineTest::TearDown();
    }
};

} // namespace

TEST_F(DataManagerTest, InitLoadsTheSampleTablesOnce) {
    // Preparing the mask first means that the marked tiles found below come from this Init.
    WorldMapRestriction::Prepare(); // all free until the mask loads
    Testing::LogCapture log;
    DataManager* manager = DataManager::Instance();
    manager->Init();
    EXPECT_TRUE(manager->Initialized());
    // The cast gives null for another kind of loader, so this shows that the client's loader is
    // the one in use after Init.
    EXPECT_TRUE(std::dynamic_pointer_cast<ClientDataLoader>(DataLoader::Instance()));
    EXPECT_EQ(Localization::Translator::NationalCode(), Localization::LanguageCode::English);
    // The sample mask reserves the 4 x 4 tiles around the map's centre (598..601).
    EXPECT_TRUE(WorldMapRestriction::Marked(598, 598));
    // Both corners of the reserved square are included; 602 is the first column past it.
    EXPECT_TRUE(WorldMapRestriction::Marked(601, 601));
    EXPECT_FALSE(WorldMapRestriction::Marked(602, 601));
    EXPECT_FALSE(WorldMapRestriction::Marked(0, 0));

    // Names were translated while read, with English selected first.
    EXPECT_EQ(Item::Get(1500002)->Name(), "1-hour speed-up");
    EXPECT_EQ(Item::GetCurrency(ItemCurrencyTrait::Torch)->ID(), 1700005);
    EXPECT_EQ(Modifier::Get(ModifierTrait::EnchantAPAllRate)->Name(), "Troop attack");
    EXPECT_EQ(AbilityTrait::Get(AbilityTrait::MilitaryID)->Details().size(), 3u);
    // Arguments fill the text's placeholders, and numbers get thousands separators, so 12500 reads
    // "12,500". An unknown key gives a visible fallback text and not an exception.
    EXPECT_EQ(TextKey::Get("Welcome", {"Ada"}), "Welcome to Skarvo, Ada!\nBuild your castle.");
    EXPECT_EQ(TextKey::Get("GoldAmount", {12500}), "12,500 gold");
    EXPECT_EQ(TextKey::Get("NoSuchKey"), "Missing text : NoSuchKey");
    EXPECT_EQ(MagicValue::Get("magic.InitValue.RssToHardCurrency"), 100);
    EXPECT_EQ(ResourceTypeExtension::GetName(ResourceType::Iron), "Iron");
    EXPECT_EQ(ResourceTypeExtension::GetName(ResourceType::Invalid), "Missing text");
    EXPECT_EQ(Cost(0, 150, 0, 30, 0).GetResourceCash(Resource()), 3);
    EXPECT_EQ(Player::MaxData()->Level(), 10);
    EXPECT_EQ(Player::GetLevelByExp(650), 4);
    EXPECT_EQ(TeamIconData::GetDefault()->ID(), 2);
    EXPECT_EQ(SoundData::Get("Scene_AmbientOwl")->PlayCycle(), 40);
    EXPECT_EQ(
        ContextList::Get(4)->Functions(),
        (std::vector<FunctionType>{FunctionType::CityInfo, FunctionType::CityBuff, FunctionType::Skin}));

    // The tables of later subsystems are reported, not failed.
    const auto missing = DataManager::MissingTables();
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "magicValue,"));
    // The warning is expected only while some listed tables lack a row type, so the test keeps
    // passing once the list is empty.
    if (!missing.empty()) {
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "listed design tables have no row type in this build"));
    }
    EXPECT_TRUE(log.Contains(LogLevel::Info, "ms elapsed on loading data."));

    // The log is cleared so that lines from the first load can't hide in the check. A repeated
    // Init must write nothing and must keep the same row object: the pointers are compared by
    // address, so a reload that built equal rows anew would fail.
    log.Clear();
    const auto itemBefore = Item::Get(1500002);
    manager->Init();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(Item::Get(1500002), itemBefore);
}

namespace {

// The sample tables with the mask missing (nothing) or replaced by the given bytes: Init fails.
void ExpectInitFailsWithMask(std::optional<std::vector<uint8_t>> mask) {
    const auto sample = ClientDataLoader::FolderAssetSource(SKARVO_SAMPLE_ASSETS_DIR);
    // The lambda stays installed after this function returns, until TearDown, so it holds copies
    // of the sample source and the mask. Only the mask's path is replaced; an empty optional makes
    // that asset absent, while other paths still reach the sample folder.
    ClientDataLoader::SetAssetDataSource([sample, mask](std::string_view path) {
        return path == "Tables/ReservedTile" ? mask : sample(path);
    });
    Testing::LogCapture log;
    try {
        DataManager::Instance()->Init();
        ADD_FAILURE() << "no failure";
    } catch (const std::exception& error) {
        // Leaving out the first letter lets the search match both "Reserved" and "reserved".
        EXPECT_NE(std::string(error.what()).find("eserved"), std::string::npos) << error.what();
    }
    // The elapsed-time line is logged by a load that completes, as the first test shows, so its
    // absence means Init stopped early.
    EXPECT_FALSE(log.Contains(LogLevel::Info, "elapsed on loading data"));
}

} // namespace

TEST_F(DataManagerTest, AMissingReservedTileMaskStopsTheStartUp) {
    ExpectInitFailsWithMask(std::nullopt);
}

TEST_F(DataManagerTest, ABrokenReservedTileMaskStopsTheStartUp) {
    // Here the asset is found but its contents can't be read, which must stop Init just as a
    // missing one does.
    ExpectInitFailsWithMask(std::vector<uint8_t>{0x1F, 0x8B, 0x08, 0x00});
}

TEST_F(DataManagerTest, LocalizationStepRunsOncePerManager) {
    int translations = 0;
    // The step counts its own runs, so the second LoadLocalization call must leave the count at 1.
    DataManager::SetQuestTextTranslation([&] { ++translations; });
    DataManager* manager = DataManager::Instance();
    manager->LoadLocalization();
    manager->LoadLocalization();
    EXPECT_TRUE(manager->Loaded());
    EXPECT_EQ(translations, 1);
}

TEST_F(DataManagerTest, ABrokenTableStopsTheLoad) {
    // Every sample table, with the item table damaged.
    const std::filesystem::path sample = std::filesystem::path(SKARVO_SAMPLE_ASSETS_DIR) / "Tables";
    ClientDataLoader::SetAssetDataSource(
        [sample](std::string_view path) -> std::optional<std::vector<uint8_t>> {
            if (path == "Tables/Item") return std::vector<uint8_t>{0x1F, 0x8B, 0x08, 0x00};
            // Requested paths already begin with "Tables/", so the folder source is rooted one
            // level above the sample path.
            return ClientDataLoader::FolderAssetSource(sample.parent_path())(path);
        });
    Testing::LogCapture log;
    DataManager* manager = DataManager::Instance();
    try {
        manager->Init();
        ADD_FAILURE() << "no failure";
    } catch (const std::exception& error) {
        // The message must name the damaged table, so that a failed start-up can be traced to its
        // asset.
        EXPECT_NE(std::string(error.what()).find("Table \"Item\""), std::string::npos) << error.what();
    }
    EXPECT_FALSE(log.Contains(LogLevel::Info, "elapsed on loading data"));
    // A failed load is not rolled back: tables read before the damaged one stay available. This
    // check depends on the player table being loaded ahead of the item table.
    EXPECT_EQ(Player::MaxData()->Level(), 10); // loaded before the item table, and kept
}

TEST_F(DataManagerTest, BuiltTablesDumpBackToTheirSources) {
    // The builder's round trip: every sample table dumps to exactly the JSON it was built from.
    const auto& registry = TableRegistry::Standard();
    for (const auto& entry : std::filesystem::directory_iterator(SKARVO_SAMPLE_SOURCES_DIR)) {
        // stem() drops the source file's extension, and the built asset of that name has none.
        const std::string table = entry.path().stem().string();
        if (table == "ReservedTile") continue; // the mask, not a table (the builder's own form)
        // Binary mode keeps line endings as they are on disk, which matters because the texts are
        // compared exactly.
        std::ifstream source(entry.path(), std::ios::binary);
        // The parentheses around the first iterator keep this from being parsed as a function
        // declaration.
        const std::string json((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
        std::ifstream built(std::filesystem::path(SKARVO_SAMPLE_ASSETS_DIR) / "Tables" / table,
                            std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(built)),
                                         std::istreambuf_iterator<char>());
        // The comparison is of whole strings, so a source that differs only in spacing or key
        // order from what TableToJson writes fails too.
        EXPECT_EQ(registry.TableToJson(table, bytes), json) << table;
    }
}
