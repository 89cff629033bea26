// The capital and flag objects over territory-marker tiles of the sample alliance buildings: their names and
// context menus by alliance, the smoke while damaged, the explosion check and the flag's emblem.
#include <cstdint>
#include <memory>

#include "app/assets/AssetAssist.h"
#include "engine/GameObject.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "hud/widgets/AllianceFlagPreset.h"
#include "model/world/TerritoryMarkerTileDetail.h"
#include "model/world/Tile.h"
#include "model/world/TileBattleInfo.h"
#include "tests/support/ScreenFixture.h"
#include "tests/world/SampleWorld.h"
#include "world/objects/AllianceBuildingModels.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Model::World::Coordinate;
using Model::World::Tile;
using Model::World::TileDetails::TerritoryMarkerTileDetail;

// Both IDs are building rows. A marker made with the full durability counts as undamaged, and a
// lower one as damaged.
constexpr int32_t Capital = 5600101; // durability 100000
constexpr int32_t Flag = 5600701;    // durability 20000

// Sets the tile's territory detail through its field list (the codec's way in).
struct TerritorySetter {
    // The setter and the tile share this one detail, so a later change through the tile's
    // territory reaches the same object.
    std::shared_ptr<TerritoryMarkerTileDetail> detail;
    // Called with the name and a reference for a field of the tile. Only the field of the detail's
    // type named "territory" is replaced; the others pass through untouched.
    template <class F> void operator()(const char* name, F& field) {
        // The type is tested at compile time because the assignment below would not compile for a
        // field of another type. The name is then compared at run time.
        if constexpr (std::is_same_v<F, std::shared_ptr<TerritoryMarkerTileDetail>>)
            if (std::string_view(name) == "territory") field = detail;
    }
};

// Fills the detail first and then puts it into the tile, so the tile handed to a model already
// carries building, alliance and durability.
std::shared_ptr<Tile> Marker(Coordinate at, int32_t buildingID, int32_t allianceID, int32_t durability) {
    auto tile = std::make_shared<Tile>(at, Model::TileTrait::TerritoryMarker);
    auto detail = std::make_shared<TerritoryMarkerTileDetail>();
    detail->SetBuildingID(buildingID);
    detail->SetAllianceID(allianceID);
    detail->SetDurability(durability);
    TerritorySetter setter{detail};
    // Without this pass over the fields the values set above would not reach the tile.
    Tile::Fields(*tile, setter);
    return tile;
}

class AllianceBuildingModelsTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it is checked here
        // before the sample world is installed.
        if (HasFatalFailure()) return;
        SampleWorld::Install(SampleContentDir());
    }
    // Puts the component on a game object of its own, so two models in one test do not share a
    // transform.
    template <class T> T* Make(const char* name) {
        return Motor::GameObject::Create(name)->AddComponent<T>();
    }
};

TEST_F(AllianceBuildingModelsTest, ContextMenusByAlliance) {
    auto* capital = Make<Client::AllianceCapitalModel>("capital");
    auto* flag = Make<Client::AllianceFlagModel>("flag");
    // Unbound: the other alliance's menu.
    EXPECT_EQ(flag->ContextMenuID(7), 1320303);
    capital->InitializeTile({100, 100}, Marker({100, 100}, Capital, 7, 100000));
    flag->InitializeTile({110, 100}, Marker({110, 100}, Flag, 7, 20000));
    struct Case {
        int32_t viewer;
        int32_t capitalMenu;
        int32_t flagMenu;
    };
    // Viewer 7 owns both buildings and gets a menu per building kind. Viewers 8 and 0, the latter
    // without an alliance, get the same menu as an unbound flag.
    for (const Case& c : {Case{7, 1320301, 1320310}, Case{8, 1320303, 1320303}, Case{0, 1320303, 1320303}}) {
        EXPECT_EQ(capital->ContextMenuID(c.viewer), c.capitalMenu) << c.viewer;
        EXPECT_EQ(flag->ContextMenuID(c.viewer), c.flagMenu) << c.viewer;
    }
    EXPECT_TRUE(capital->PossibleRally());
    EXPECT_EQ(capital->Level(), 1);
    EXPECT_EQ(capital->MaxDurability(), 100000);
    const Client::TerritoryMember member = flag->ToTerritoryMember();
    EXPECT_EQ(member.Trait, Model::AllianceBuildingTrait::Flag);
    EXPECT_EQ(member.Location, Coordinate(110, 100));
    EXPECT_TRUE(member.IsTileObject);
}

TEST_F(AllianceBuildingModelsTest, SmokeWhileDamagedIsMadeOnceThenHidden) {
    auto* capital = Make<Client::AllianceCapitalModel>("capital");
    capital->InitializeTile({100, 100}, Marker({100, 100}, Capital, 7, 100000));
    EXPECT_EQ(capital->FxSmoke(), nullptr);
    // 60000 of 100000 is below the full durability, so this second binding of the same model makes
    // the smoke.
    capital->InitializeTile({100, 100}, Marker({100, 100}, Capital, 7, 60000));
    Motor::Transform* smoke = capital->FxSmoke();
    ASSERT_NE(smoke, nullptr);
    EXPECT_TRUE(smoke->gameObject()->activeSelf());
    capital->InitializeTile({100, 100}, Marker({100, 100}, Capital, 7, 100000));
    // The same pointer as before shows that the repaired building keeps its smoke object and
    // merely switches it off.
    EXPECT_EQ(capital->FxSmoke(), smoke);
    EXPECT_FALSE(smoke->gameObject()->activeSelf());
}

TEST_F(AllianceBuildingModelsTest, AnExplosionOnlyForAHitInBattle) {
    auto* flag = Make<Client::AllianceFlagModel>("flag");
    auto tile = Marker({110, 100}, Flag, 7, 15000);
    flag->InitializeTile({110, 100}, tile);
    EXPECT_FALSE(flag->NeedExplosion(10000)); // no battle
    // The battle is added after the model was bound and the model is not bound again, so the check
    // has to read it through the tile it was given.
    tile->SetBattleInfo(std::make_shared<Model::World::TileBattleInfo>());
    // The bound durability is 15000. 10000 lies below it and counts as a hit; the equal 15000 and
    // the higher 18000 below do not.
    EXPECT_TRUE(flag->NeedExplosion(10000));
    EXPECT_FALSE(flag->NeedExplosion(15000));
    EXPECT_FALSE(flag->NeedExplosion(18000));
}

// Each alliance's flag wears its emblem's colour on the sample flag model; a mark without its art stays
// hidden rather than covering the flag with a blank square.
TEST_F(AllianceBuildingModelsTest, AFlagWearsItsAlliancesEmblem) {
    // Builds a flag from the sample prefab for one alliance. A null result is handed back to the
    // caller, because a fatal assertion cannot be used in a lambda that returns a value.
    auto flagOf = [&](int32_t allianceID, int32_t colorID) {
        Motor::Transform* model =
            Client::AssetAssist::Instantiate("Building_Prefab/world_building/Alliance_Flag_1");
        EXPECT_NE(model, nullptr);
        // The cast gives both return statements the same type, which the deduced return type
        // needs.
        if (model == nullptr) return static_cast<Motor::Transform*>(nullptr);
        auto tile = Marker({110, 100}, Flag, allianceID, 20000);
        // The preset is set before the model is bound, so the binding already finds the colour and
        // the mark. Only the colour differs between the two flags.
        tile->Territory()->UpdateFlagPreset(101, colorID, 201);
        model->gameObject()->AddComponent<Client::AllianceFlagModel>()->InitializeTile({110, 100}, tile);
        return model;
    };
    Motor::Transform* red = flagOf(7, 1);
    Motor::Transform* blue = flagOf(8, 2);
    // Both models must exist here, since the lookups below follow the pointers unchecked.
    ASSERT_TRUE(red != nullptr && blue != nullptr);
    auto art = [](Motor::Transform* model) {
        return model->Find("Art")->gameObject()->GetComponent<Motor::SpriteRenderer>();
    };
    EXPECT_EQ(art(red)->color, Client::UIAllianceFlagPreset::PresetColor(1));
    EXPECT_EQ(art(blue)->color, Client::UIAllianceFlagPreset::PresetColor(2));
    EXPECT_NE(art(red)->color, art(blue)->color) << "two alliances' flags look different";
    // The expectation follows the content: with a sprite for mark 201 the node must be active,
    // without one it must be hidden.
    const bool markArt = Client::UIAllianceFlagPreset::MarkSprite(201) != nullptr;
    EXPECT_EQ(red->Find("Art/Mark")->gameObject()->activeSelf(), markArt);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
