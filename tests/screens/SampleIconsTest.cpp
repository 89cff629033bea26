// The sample art says what things are: the icons the city's and the world map's bubbles and the HUD's
// buttons ask for are in the built atlases as pictures of their things (tools/ui_pictures.py), not plain
// discs, and no two of them look alike.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/assets/AssetAssist.h"
#include "city/happenings/CityForest.h"
#include "city/queues/CityCollectors.h"
#include "core/LogLevel.h"
#include "data/FunctionType.h"
#include "data/PlantationTrait.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "hud/UIBaseHUD.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SampleAtlases.h"
#include "tests/support/ScreenFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::CityCollectors;

// The pixels of a sprite's cell, row by row.
std::vector<std::uint32_t> PixelsOf(const Motor::Sprite& sprite) {
    std::vector<std::uint32_t> pixels;
    const Motor::Rect r = sprite.rect();
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
            pixels.push_back(sprite.texture()->GetPixel(x, y));
    return pixels;
}

// The opaque colours of a picture: a plain disc has two (its fill and its rim), a picture of a thing has
// its outline, its parts' colours and their smoothed edges.
std::size_t OpaqueColours(const std::vector<std::uint32_t>& pixels) {
    std::set<std::uint32_t> colours;
    for (std::uint32_t p : pixels)
        if ((p & 0xFFu) == 0xFFu) colours.insert(p);
    return colours.size();
}

// Each picture is one (not a plain shape) and no two are alike; `what` names each in the messages.
void ExpectDistinctPictures(
    const std::vector<std::pair<std::string, Client::AssetAssist::Sprite>>& pictures) {
    std::map<std::vector<std::uint32_t>, std::string> looks;
    for (const auto& [what, sprite] : pictures) {
        ASSERT_TRUE(sprite && sprite->texture()) << what << ": no sprite";
        const auto pixels = PixelsOf(*sprite);
        EXPECT_GE(OpaqueColours(pixels), 6u) << what << " is a plain shape";
        const auto [at, fresh] = looks.emplace(pixels, what);
        EXPECT_TRUE(fresh) << what << " looks like " << at->second;
    }
}

// The named icons, each by its name.
std::vector<std::pair<std::string, Client::AssetAssist::Sprite>>
Icons(const std::vector<std::string>& names) {
    std::vector<std::pair<std::string, Client::AssetAssist::Sprite>> icons;
    for (const auto& name : names)
        icons.emplace_back(name, Client::AssetAssist::LoadIcon(name));
    return icons;
}

class SampleIconsTest : public ScreenFixture {};

TEST_F(SampleIconsTest, EveryBubbleShowsAPictureOfWhatWaitsThere) {
    LogCapture log;
    for (const char* atlas : {"spriteatlas.ui_content", "spriteatlas.ui_icon", "spriteatlas.ui_forge",
                              "spriteatlas.ui_worldmenu"}) {
        LoadSampleAtlas(atlas);
        if (HasFatalFailure()) return;
    }
    // Each bubble's icon, by the name the city asks for it (the gathering reports and the daily mission
    // share their clipboard).
    const std::map<std::string, std::string> bubbles = {
        {"healing done", CityCollectors::TreatmentIcon},
        {"wounded waiting", CityCollectors::WoundedIcon},
        {"new captives", CityCollectors::JailIcon},
        {"craft done", CityCollectors::CraftIcon},
        {"hero ready", CityCollectors::HeroIcon},
        {"gold returned", CityCollectors::AuctionIcon},
        {"gathering reports", CityCollectors::GatherReportIcon},
        {"quest reward", CityCollectors::QuestIcon},
        {"alliance gifts", CityCollectors::GiftIcon},
        {"council seat", CityCollectors::NominationIcon},
        {"free finish", CityCollectors::FreeIcon},
        {"alliance help", CityCollectors::HelpIcon},
        {"help requests", CityCollectors::HelpRequestIcon},
        {"membership", CityCollectors::MembershipIcon},
        {"lord's health", Client::CityForests::BubbleIcon},
        // The world map's bubbles over a rally and over a city whose jail holds the player's own hero.
        {"rally", "Icon_128_Rally"},
        {"own hero captive", "Icon_128_Jail2"},
    };
    EXPECT_STREQ(CityCollectors::DailyMissionIcon, CityCollectors::GatherReportIcon);
    std::vector<std::pair<std::string, Client::AssetAssist::Sprite>> pictures;
    for (const auto& [kind, name] : bubbles)
        pictures.emplace_back(kind + " (" + name + ")", Client::AssetAssist::LoadIcon(name));
    ExpectDistinctPictures(pictures);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << "every icon is in the atlases";
}

// The alliance's territory screens show each building's picture (the building rows' image keys) and each
// great site's (the elite sites of the territory list): pictures of their things, none a plain disc, no two
// alike.
TEST_F(SampleIconsTest, EveryAllianceBuildingAndGreatSiteShowsAPictureOfItsOwn) {
    LogCapture log;
    LoadSampleAtlas("spriteatlas.ui_alliance2");
    if (HasFatalFailure()) return;
    std::map<std::string, Client::AssetAssist::Sprite> pictures;
    for (const char* key : {"AllianceBuilding_Capital", "AllianceBuilding_Storehouse",
                            "AllianceBuilding_Altar", "AllianceBuilding_Flag", "AllianceBuilding_Bank"})
        pictures[key] = Client::AssetAssist::LoadBuildingSprite(key);
    using Model::PlantationTrait;
    for (const auto trait :
         {PlantationTrait::Food, PlantationTrait::Wood, PlantationTrait::Iron, PlantationTrait::Mana})
        pictures["great site " + Model::ToString(trait)] =
            Client::AssetAssist::LoadElitePlantationSprite(trait);
    ExpectDistinctPictures({pictures.begin(), pictures.end()});
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << "every picture is in the atlas";
}

// The marks and kinds the screens' templates and tables name are pictures of their things: a condition met
// or not (a requirement row, the alliance's name checks, a missing material), the finder's monsters,
// dungeons and hell gates, the bookmarks' kinds, the default team emblem, the alliance gift's box and the
// events' icons. None is a plain shape, no two alike.
TEST_F(SampleIconsTest, EveryMarkAndKindShowsAPictureOfItsThing) {
    LogCapture log;
    for (const char* atlas : {"spriteatlas.ui_pictures", "spriteatlas.ui_content", "spriteatlas.ui_worldmenu",
                              "spriteatlas.ui_event"}) {
        LoadSampleAtlas(atlas);
        if (HasFatalFailure()) return;
    }
    ExpectDistinctPictures(
        Icons({"Mark_Check", "Mark_Cross", "Finder_Monster", "Finder_Dungeon", "Finder_HellGate",
               "Bookmark_01", "Bookmark_02", "Bookmark_03", "Icon_64_Team_01", "Gacha_Alliance",
               "Competition_9100001", "Mission_5000001", "Mission_5000002"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << "every picture is in the atlases";
}

// The world map's tile menu shows each function's icon by the function's name ("Icon_128_" + its name), the
// bookmark and share buttons their ribbon and speech bubble, the tile kinds their own icons, and the forge's
// slots a plus (a slot to fill) or a padlock (a slot not open yet): each a picture of what it does, none a
// plain shape, no two alike.
TEST_F(SampleIconsTest, EveryTileMenuButtonAndForgeSlotShowsWhatItDoes) {
    LogCapture log;
    for (const char* atlas : {"spriteatlas.ui_worldmenu", "spriteatlas.ui_forge"}) {
        LoadSampleAtlas(atlas);
        if (HasFatalFailure()) return;
    }
    using Model::FunctionType;
    std::vector<std::string> names;
    for (const auto function : {FunctionType::Attack,
                                FunctionType::Scout,
                                FunctionType::Gather,
                                FunctionType::Rally,
                                FunctionType::Reinforce,
                                FunctionType::DefenseAlly,
                                FunctionType::TroopInfo,
                                FunctionType::MarchReturn,
                                FunctionType::AutoHuntingCancel,
                                FunctionType::TeleportCity,
                                FunctionType::TerritoryTeleport,
                                FunctionType::BuildingInfo,
                                FunctionType::PlayerInfo,
                                FunctionType::LordInfo,
                                FunctionType::Withdraw,
                                FunctionType::Tip,
                                FunctionType::EnterToCity,
                                FunctionType::Cancel,
                                FunctionType::MarchAcc,
                                FunctionType::DungeonInfo,
                                FunctionType::ExploreDungeon,
                                FunctionType::DuringExpedition,
                                FunctionType::AllianceCity,
                                FunctionType::Construct,
                                FunctionType::HellgateInfo,
                                FunctionType::PastKings,
                                FunctionType::Title,
                                FunctionType::Offer,
                                FunctionType::ThroneTip,
                                FunctionType::AppointInfo})
        names.push_back("Icon_128_" + Model::ToString(function));
    for (const char* name : {"Icon_128_Bookmark", "Icon_128_Share", "Tile_Icon_Farm", "Tile_Icon_Monster",
                             "Tile_Icon_HellGate", "Tile_Icon_Dungeon", "Forge_Plus", "Forge_Lock"})
        names.emplace_back(name);
    ExpectDistinctPictures(Icons(names));
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << "every icon is in the atlases";
}

// Every button of the HUD's template shows its own icon, the buttons the round hides included (the
// minimap's beside the compass on the world map, the inactive VIP's beside the active one).
TEST_F(SampleIconsTest, NoTwoButtonsOfTheHudShareAnIcon) {
    AddSampleTemplate(Client::UIBaseHUD::AssetPath);
    Motor::Transform* hud = Client::AssetAssist::Instantiate(Client::UIBaseHUD::AssetPath);
    ASSERT_NE(hud, nullptr);
    std::map<std::string, std::string> owners;
    int drawn = 0;
    for (auto* button : hud->GetComponentsInChildren<Motor::Button>(true)) {
        std::string icon;
        for (auto* image : button->GetComponentsInChildren<Motor::Image>(true))
            if (!image->spriteName().empty()) {
                icon = image->spriteName();
                break;
            }
        if (icon.empty()) continue;
        ++drawn;
        const auto [at, fresh] = owners.emplace(icon, button->name());
        EXPECT_TRUE(fresh) << button->name() << " shows the icon of " << at->second << " (" << icon << ")";
    }
    EXPECT_GE(drawn, 25);
}

// A pull happening is claimed by dragging its icon upwards: its picture's green arrow stands above the
// cord and knob it pulls, pointing the way the finger goes.
TEST_F(SampleIconsTest, ThePullHappeningsArrowPointsUpTheWayTheFingerDrags) {
    LoadSampleAtlas("spriteatlas.ui_content");
    if (HasFatalFailure()) return;
    const auto sprite = Client::AssetAssist::LoadIcon("Icon_Happening_Pull");
    ASSERT_TRUE(sprite && sprite->texture());
    const Motor::Rect r = sprite->rect();
    double arrowRows = 0, arrowCount = 0, restRows = 0, restCount = 0;
    for (int y = 0; y < static_cast<int>(r.height); ++y)
        for (int x = 0; x < static_cast<int>(r.width); ++x) {
            const std::uint32_t p =
                sprite->texture()->GetPixel(static_cast<int>(r.x) + x, static_cast<int>(r.y) + y);
            if ((p & 0xFFu) != 0xFFu) continue;
            const int red = static_cast<int>(p >> 24), green = static_cast<int>((p >> 16) & 0xFFu),
                      blue = static_cast<int>((p >> 8) & 0xFFu);
            const bool arrow = green > red + 40 && green > blue + 40;
            (arrow ? arrowRows : restRows) += y;
            (arrow ? arrowCount : restCount) += 1;
        }
    ASSERT_GT(arrowCount, 0) << "the pull shows no arrow";
    ASSERT_GT(restCount, 0);
    // Rows count from the picture's top.
    EXPECT_LT(arrowRows / arrowCount, restRows / restCount) << "the arrow points down, against the drag";
    EXPECT_LT(arrowRows / arrowCount, r.height / 2) << "the arrow stands in the picture's lower half";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
