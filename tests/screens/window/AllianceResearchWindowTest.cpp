// The alliance research screen's main view drawn in a window under Xvfb with the sample templates and art:
// the category rows show their category icons, and a locked category is shaded by its lock.

#include <memory>

#include "alliance/AllianceResearchPopup.h"
#include "controllers/AllianceController.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "tests/support/SampleAtlases.h"
#include "tests/support/SampleTables.h"
#include "tests/support/WindowScreenFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::AllianceResearchPopup;
using Client::UIAllianceResearchCategoryListElement;

class AllianceResearchWindowTest : public WindowScreenFixture {};

TEST_F(AllianceResearchWindowTest, CategoryRowsShowTheirIconsAndALockedOneItsShade) {
    for (const char* path : {AllianceResearchPopup::Path, UIAllianceResearchCategoryListElement::Path,
                             Client::AllianceSkillContributionPopup::Path})
        AddSampleTemplate(path);
    LoadSampleAtlas("spriteatlas.ui_alliance2");
    auto alliance = Model::Alliance::Create(Model::AllianceCreateParameter("Ravens", "RVN", ""),
                                            Localization::LanguageCode::None);
    alliance->SetID(77);
    alliance->Member().AddMember(std::make_shared<Model::AllianceMember>(
        Hub().CurrentUser()->ID(), "me", 5, 5, 1000, Model::AllianceMemberGrade::Normal, 0));
    alliance->Territory().SetCapitalFinishedConstruction(true);
    Hub().Alliance().SetAlliance(alliance);
    Hub().CurrentUser()->Alliance().SetAllianceID(77);
    auto* screen = UI().LoadPopupUI<AllianceResearchPopup>(AllianceResearchPopup::Path,
                                                           CurrentScene().PopupLayer()->transform(), true);
    ASSERT_NE(screen, nullptr);
    screen->OpenPopupMenu();
    Frame();
    Frame();

    int checked = 0;
    for (auto* row : screen->GetComponentsInChildren<UIAllianceResearchCategoryListElement>(true)) {
        if (!row->gameObject()->activeSelf() || !row->Data) continue;
        auto* icon = dynamic_cast<Motor::RectTransform*>(row->transform()->Find("Icon_Skill"));
        ASSERT_NE(icon, nullptr);
        const Motor::Vector2 centre = Motor::RectTransformUtility::WorldRect(*icon).center();
        const bool development =
            row->Data->CategoryFactor->Trait() == Model::AllianceResearchCategoryTrait::Development;
        if (development) {
            EXPECT_TRUE(PixelAt(centre).Near({70, 150, 90}, 25))
                << "the Development icon: " << PixelAt(centre);
            EXPECT_FALSE(row->Locked()->gameObject()->activeSelf());
        } else {
            EXPECT_TRUE(row->Locked()->gameObject()->activeSelf());
            // The lock's dark shade lies over the icon.
            const Rgb shaded = PixelAt(centre);
            EXPECT_LT(shaded.r + shaded.g + shaded.b, 3 * 110) << "a locked row: " << shaded;
        }
        ++checked;
    }
    EXPECT_EQ(checked, 3);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
