// The monster popup's main view drawn in a window under Xvfb with the sample templates: a monster the
// player may hunt shows the red attack button, a stronger one the green search button in its place; the
// stage shows the monster itself.

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "model/world/Tile.h"
#include "tests/support/SampleAtlases.h"
#include "tests/support/SampleContent.h"
#include "tests/support/SampleTables.h"
#include "tests/support/WindowScreenFixture.h"
#include "tests/world/SampleWorld.h"
#include "world/features/UIMonsterSelectedPopupMenu.h"
#include "world/objects/SiteModels.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

class MonsterPopupWindowTest : public WindowScreenFixture {
protected:
    void SetUp() override {
        WindowScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        // The monsters' figures come from the content's "character_prefab" folder.
        SampleContent::AddTemplateBundles({"UI_Prefabs", "character_prefab"});
        Client::AssetAssist::InstallDataSources();
        for (const char* path :
             {Client::UIMonsterSelectedPopupMenu::AssetPath, Client::UIMonsterHuntRewardListItem::AssetPath,
              "character_prefab/monster/Monster_6000001"})
            AddSampleTemplate(path);
    }
    Client::NormalMonsterModel* Monster(int32_t family) {
        auto tile = SampleWorld::Spawned(Model::World::Coordinate(10, 10), family, Clock());
        auto* model = Motor::GameObject::Create("Monster")->AddComponent<Client::NormalMonsterModel>();
        model->InitializeTile(Model::World::Coordinate(10, 10), tile);
        return model;
    }
    // Near the left end of a button, clear of its caption.
    Motor::Vector2 LeftOf(std::string_view path) {
        Motor::Transform* node = Node(path);
        if (node == nullptr) return {};
        const auto rect = Motor::RectTransformUtility::WorldRect(*static_cast<Motor::RectTransform*>(node));
        return {rect.x + rect.width * 0.08f, rect.center().y};
    }
};

TEST_F(MonsterPopupWindowTest, AHuntableMonsterShowsTheAttackButtonAStrongerOneTheSearch) {
    auto* popup = UI().LoadUI<Client::UIMonsterSelectedPopupMenu>(
        Client::UIMonsterSelectedPopupMenu::AssetPath, CurrentScene().PopupLayer()->transform());
    ASSERT_NE(popup, nullptr);
    popup->Show(Monster(6600101));
    Frame();
    Frame();
    const auto attack = LeftOf("Group_Btn/Btn_Attack");
    EXPECT_TRUE(PixelAt(attack).Near({140, 51, 51})) << "the attack button: " << PixelAt(attack);

    popup->Show(Monster(6600102));
    Frame();
    Frame();
    const auto search = LeftOf("Group_Btn/Btn_Search");
    EXPECT_TRUE(PixelAt(search).Near({64, 115, 77})) << "the search button: " << PixelAt(search);
}

// The goblin scout's stage shows the goblin's own look (its brown hide in the middle), not the template's
// stand-in, above its info rows and its rewards' title; a monster whose figure is missing shows its map icon
// instead of a stand-in.
TEST_F(MonsterPopupWindowTest, TheStageShowsTheMonstersOwnLook) {
    LoadSampleAtlas("spriteatlas.world_city");
    LoadSampleAtlas("spriteatlas.ui_worldmenu");
    auto* popup = UI().LoadUI<Client::UIMonsterSelectedPopupMenu>(
        Client::UIMonsterSelectedPopupMenu::AssetPath, CurrentScene().PopupLayer()->transform());
    ASSERT_NE(popup, nullptr);
    popup->Show(Monster(6600101));
    Frame();
    Frame();
    Motor::Transform* face = popup->transform()->Find("MonsterModel/Face");
    ASSERT_NE(face, nullptr);
    const auto middle =
        Motor::RectTransformUtility::WorldRect(*static_cast<Motor::RectTransform*>(face)).center();
    EXPECT_TRUE(PixelAt(middle).Near({110, 160, 70}, 12)) << "the goblin's hide: " << PixelAt(middle);

    // The rewards' title stands on its own line, clear of the info rows above it.
    Motor::Transform* rewards = popup->transform()->Find("Reward/Title");
    ASSERT_NE(rewards, nullptr);
    const auto title = Motor::RectTransformUtility::WorldRect(*static_cast<Motor::RectTransform*>(rewards));
    for (const char* row : {"Info/Alliance", "Info/Power", "Info/Exp"}) {
        Motor::Transform* node = popup->transform()->Find(row);
        ASSERT_NE(node, nullptr) << row;
        EXPECT_FALSE(
            title.Overlaps(Motor::RectTransformUtility::WorldRect(*static_cast<Motor::RectTransform*>(node))))
            << "the rewards' title lies on " << row;
    }

    // The sample content has no figure of the level-2 monster: its map icon stands in.
    popup->Show(Monster(6600102));
    Frame();
    ASSERT_NE(popup->Face(), nullptr);
    ASSERT_NE(popup->Face()->sprite(), nullptr);
    EXPECT_EQ(popup->Face()->sprite()->name(), "Tile_Icon_Monster");
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
