// The divine-power skill tree drawn in a window under Xvfb with its sample templates: a learnable skill's
// icon in its own colour, the next skill (its prerequisite unmet) grey.

#include <cstdlib>

#include "app/assets/AssetAssist.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "heroes/lord/DivinePowerPopups.h"
#include "heroes/lord/DivinePowerSkillTree.h"
#include "hud/DivinePowerSkillShortcut.h"
#include "tests/support/SampleAtlases.h"
#include "tests/support/SampleTables.h"
#include "tests/support/WindowScreenFixture.h"
#include "ui/controls/Label.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// Draws the skill tree popup and the skill shortcut button from sample templates, then checks
// pixels, captions and text layout. The two tree tests follow one order: add the templates, load
// the popup under the scene's popup layer, open it, run frames, then read its skills or tabs. The
// shortcut test instantiates its button directly, without a popup. The tables are registered here
// during static initialisation because googletest needs global environments added before the tests
// run; googletest then owns the object.
[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

// A null component, or one whose transform is not a RectTransform, gives a default vector instead
// of a crash, so callers check that the nodes exist first.
Motor::Vector2 NodeCentre(Motor::Component* node) {
    auto* rect = node != nullptr ? dynamic_cast<Motor::RectTransform*>(node->transform()) : nullptr;
    return rect != nullptr ? Motor::RectTransformUtility::WorldRect(*rect).center() : Motor::Vector2{};
}

class DivinePowerTreeWindowTest : public WindowScreenFixture {};

TEST_F(DivinePowerTreeWindowTest, ALearnableSkillIsInColourAndALockedOneGrey) {
    using namespace Client;
    LoadSampleAtlas("spriteatlas.ui_divinepower");
    for (const char* path : {UIDivinePowerPopup::AssetPath, DivinePowerTabListItem::AssetPath,
                             DivinePowerSkillListItem::AssetPath, DivinePowerSkillIcon::AssetPath,
                             DivinePowerTierListItem::AssetPath, DivinePowerSubSkillIcon::AssetPath})
        AddSampleTemplate(path);
    auto* tree = UI().LoadPopupUI<UIDivinePowerPopup>(UIDivinePowerPopup::AssetPath,
                                                      CurrentScene().PopupLayer()->transform(), true);
    ASSERT_NE(tree, nullptr);
    tree->OpenPopupMenu();
    Frame();
    Frame();
    // Stops the test here on a wrong count, since the lines below index entries 0 and 1.
    ASSERT_EQ(tree->Skills().size(), 2u);
    // The offset is in design units and the window draws at a third of that size: 30 / 3 puts the
    // probe 10 units above the icon's centre.
    const Motor::Vector2 firstAt = NodeCentre(tree->Skills()[0]->Icon()) + Motor::Vector2(0, 30) / 3.0f;
    EXPECT_TRUE(ShowsPictureAt(tree->Skills()[0]->Icon()->transform(), firstAt)) << "learnable, in colour";
    const auto second = PixelAt(NodeCentre(tree->Skills()[1]->Icon()) + Motor::Vector2(0, 30) / 3.0f);
    // Grey means neighbouring channels differ by less than 12: (120, 125, 118) passes with 5 and
    // 7, while (200, 120, 80) fails on its first difference of 80. Red and blue are not compared
    // directly, so they may lie up to 22 apart.
    EXPECT_LT(std::abs(second.r - second.g), 12) << "locked, grey: " << second;
    EXPECT_LT(std::abs(second.g - second.b), 12) << "locked, grey: " << second;
}

// Each of the three trees' tabs names its power.
TEST_F(DivinePowerTreeWindowTest, EveryTreeTabNamesItsPower) {
    using namespace Client;
    for (const char* path : {UIDivinePowerPopup::AssetPath, DivinePowerTabListItem::AssetPath,
                             DivinePowerSkillListItem::AssetPath, DivinePowerSkillIcon::AssetPath,
                             DivinePowerTierListItem::AssetPath, DivinePowerSubSkillIcon::AssetPath})
        AddSampleTemplate(path);
    auto* tree = UI().LoadPopupUI<UIDivinePowerPopup>(UIDivinePowerPopup::AssetPath,
                                                      CurrentScene().PopupLayer()->transform(), true);
    ASSERT_NE(tree, nullptr);
    tree->OpenPopupMenu();
    Frame();
    // Without this count an empty tab list would skip the loop and pass.
    ASSERT_EQ(tree->Tabs().size(), 3u);
    for (DivinePowerTabListItem* tab : tree->Tabs()) {
        Motor::Transform* name = tab->transform()->Find("Name");
        // A missing "Name" node ends as a null text, which the assertion below reports.
        const auto* text =
            name != nullptr ? name->gameObject()->GetComponentInChildren<Motor::Text>() : nullptr;
        ASSERT_NE(text, nullptr);
        EXPECT_FALSE(text->text().empty()) << "a tree's tab without its power's name";
    }
}

// The HUD bar's cool-down of a skill reads on one line inside its slot, however wide its figures.
TEST_F(DivinePowerTreeWindowTest, AShortcutsCoolDownStandsWholeOnOneLine) {
    AddSampleTemplate(Client::DivinePowerSkillButton::AssetPath);
    Motor::Transform* made = Client::AssetAssist::Instantiate(Client::DivinePowerSkillButton::AssetPath,
                                                              CurrentScene().PopupLayer()->transform());
    ASSERT_NE(made, nullptr);
    Motor::Transform* node = made->Find("CoolTime/Text");
    auto* text = node != nullptr ? node->gameObject()->GetComponent<Motor::Text>() : nullptr;
    ASSERT_NE(text, nullptr);
    // The space after "1d" gives the text a place to wrap, so a slot too narrow for it would show
    // up as a second line.
    text->SetText("1d 23:58:32");
    Frame();
    EXPECT_EQ(text->Layout().lines.size(), 1u) << "the cool-down wraps in its slot";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
