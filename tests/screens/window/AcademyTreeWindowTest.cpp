// The research tree's tier rows drawn in a window under Xvfb with the sample templates and art: an open
// tier on the active frame, a tier the category's points have not reached on the inactive one.

#include "app/assets/AssetAssist.h"
#include "city/screens/common/ConstructBase.h"
#include "city/screens/research/AcademyTreeRows.h"
#include "city/screens/research/ResearchFactor.h"
#include "data/ResearchCategoryTrait.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/support/SampleAtlases.h"
#include "tests/support/SampleTables.h"
#include "tests/support/WindowScreenFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

class AcademyTreeWindowTest : public WindowScreenFixture {
protected:
    void SetUp() override {
        WindowScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        Client::AssetAssist::InstallDataSources();
        for (const char* path :
             {Client::UIAcademyTierListItem::AssetPath, Client::AcademyResearchItem::AssetPath,
              "UI_Prefabs/Academy/Academy_SkillTree"})
            AddSampleTemplate(path);
        LoadSampleAtlas("spriteatlas.ui_city4");
    }
    // Near the frame's right end, clear of the tier number and the nodes.
    static Motor::Vector2 FrameEdge(const Motor::Transform* node) {
        const auto rect =
            Motor::RectTransformUtility::WorldRect(*static_cast<const Motor::RectTransform*>(node));
        return {rect.x + rect.width - 12.0f, rect.y + 12.0f};
    }
};

TEST_F(AcademyTreeWindowTest, AnOpenTierIsDrawnOnTheActiveFrameAndALockedOneOnTheInactive) {
    const Client::CategorizedResearchFactor categories;
    const auto resource = categories[Model::ResearchCategoryTrait::Resource];
    ASSERT_NE(resource, nullptr);
    ASSERT_GE(resource->TierFactors.size(), 2u);
    // The tree's frame (its canvas and list), with two tier rows in its list.
    Motor::GameObject* frame = Load("UI_Prefabs/Academy/Academy_SkillTree");
    ASSERT_NE(frame, nullptr);
    Motor::Transform* content = frame->transform()->Find("Scroll View/Viewport/Content");
    ASSERT_NE(content, nullptr);
    std::vector<Client::UIAcademyTierListItem*> rows;
    for (std::size_t i = 0; i < 2; ++i) {
        auto* row =
            UI().LoadUI<Client::UIAcademyTierListItem>(Client::UIAcademyTierListItem::AssetPath, content);
        ASSERT_NE(row, nullptr);
        Client::AddListRow(content, row->transform());
        row->Bind(std::make_shared<Client::AcademyTierListData>(resource->TierFactors[i], nullptr, resource,
                                                                nullptr));
        rows.push_back(row);
    }
    Client::LayOutList(content);
    Frame();
    Frame();
    EXPECT_FALSE(rows[0]->Locked());
    EXPECT_TRUE(rows[1]->Locked()) << "tier 2 asks levels the player does not hold";
    EXPECT_TRUE(PixelAt(FrameEdge(rows[0]->transform())).Near({120, 96, 52}))
        << "the active frame: " << PixelAt(FrameEdge(rows[0]->transform()));
    EXPECT_TRUE(PixelAt(FrameEdge(rows[1]->transform())).Near({70, 66, 60}))
        << "the inactive frame: " << PixelAt(FrameEdge(rows[1]->transform()));
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
