// The research tree's tier rows drawn in a window under Xvfb with the sample templates and art: an open
// tier on the active frame, a tier the category's points have not reached on the inactive one.

#include "app/assets/AssetAssist.h"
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
             {Client::UIAcademyTierListItem::AssetPath, Client::AcademyResearchItem::AssetPath})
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
    Motor::Transform* layer = CurrentScene().PopupLayer()->transform();
    std::vector<Client::UIAcademyTierListItem*> rows;
    for (std::size_t i = 0; i < 2; ++i) {
        auto* row =
            UI().LoadUI<Client::UIAcademyTierListItem>(Client::UIAcademyTierListItem::AssetPath, layer);
        ASSERT_NE(row, nullptr);
        auto* rect = static_cast<Motor::RectTransform*>(row->transform());
        rect->SetAnchoredPosition({40.0f, -200.0f - 300.0f * static_cast<float>(i)});
        row->Bind(std::make_shared<Client::AcademyTierListData>(resource->TierFactors[i], nullptr, resource,
                                                                nullptr));
        rows.push_back(row);
    }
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
