// The lord's talent tree drawn in a window under Xvfb with its sample template and sprites: the second War
// tier on its locked frame until the category holds the tier's points, then on its open frame.

#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "heroes/lord/TalentTreeScreens.h"
#include "model/user/User.h"
#include "model/user/UserTalentComponent.h"
#include "tests/support/SampleAtlases.h"
#include "tests/support/SampleTables.h"
#include "tests/support/WindowScreenFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::TalentPopupMenu;

class LordTalentWindowTest : public WindowScreenFixture {};

TEST_F(LordTalentWindowTest, TheSecondTierSitsOnTheLockedFrameUntilTheCategoryHasItsPoints) {
    for (const char* path :
         {TalentPopupMenu::AssetPath, Client::UITalentCategoryTabItem::AssetPath,
          Client::UITalentTierListItem::AssetPath, Client::TalentListItem::AssetPath,
          Client::UIPopupTalentUpgrade::AssetPath, Client::UIPopupTalentComplete::AssetPath,
          Client::UITalentUpgradeItem::AssetPath})
        AddSampleTemplate(path);
    LoadSampleAtlas("spriteatlas.ui_lord");
    if (HasFatalFailure()) return;
    auto& talents = Hub().CurrentUser()->Talent();
    talents.ClearTalents();
    talents.AddTalent(100101, 4);
    auto* tree = UI().LoadPopupUI<TalentPopupMenu>(TalentPopupMenu::AssetPath,
                                                   CurrentScene().PopupLayer()->transform(), true);
    ASSERT_NE(tree, nullptr);
    tree->OpenPopup();
    Frame();
    Frame();
    const auto rows = tree->ShownTiers();
    ASSERT_EQ(rows.size(), 2u);
    auto* rect = dynamic_cast<Motor::RectTransform*>(rows[1]->transform());
    ASSERT_NE(rect, nullptr);
    // Inside the frame, right of the icons: the frame sprite under the row's own tint.
    const auto box = Motor::RectTransformUtility::WorldRect(*rect);
    const Motor::Vector2 point(box.xMax() - 3, box.center().y);
    EXPECT_TRUE(PixelAt(point).Near({17, 13, 10})) << "locked: " << PixelAt(point);
    talents.AddTalent(100102, 1);
    tree->UpdateLayout();
    Frame();
    Frame();
    EXPECT_TRUE(PixelAt(point).Near({29, 19, 8})) << "open: " << PixelAt(point);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
