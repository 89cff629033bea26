// The construction screen's main view over the sample city, drawn in a window under Xvfb with the sample
// templates and art.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/assets/AssetAssist.h"
#include "app/assets/ResourceManager.h"
#include "app/scenes/Model.h"
#include "city/buildings/SlotModels.h"
#include "city/screens/UIBuildingConstruct.h"
#include "engine/AssetBundle.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/ui/RectTransformUtility.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "tests/support/SampleAtlases.h"
#include "tests/support/SampleTables.h"
#include "tests/support/WindowScreenFixture.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::UIBuildingConstruct;

class BuildingConstructWindowTest : public WindowScreenFixture {
protected:
    void SetUp() override {
        WindowScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        Motor::Resources::AddText("AssetBundleNames", R"([
          {"ResourceTrait": 2, "LabelTrait": 0, "RootFolder": "UI_Prefabs", "FileExtensions": ["prefab"], "IsMulti": true},
          {"ResourceTrait": 2, "LabelTrait": 0, "RootFolder": "Building_Prefab", "FileExtensions": ["prefab"], "IsMulti": true}
        ])");
        Client::AssetAssist::InstallDataSources();
        const std::filesystem::path content(SampleContentDir());
        for (const auto& entry : std::filesystem::recursive_directory_iterator(content / "Building_Prefab")) {
            if (!entry.is_regular_file() || entry.path().extension() != ".prefab") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            Motor::Resources::AddText(
                std::filesystem::relative(entry.path(), content).replace_extension().generic_string(),
                text.str());
        }
        for (const char* path :
             {UIBuildingConstruct::AssetPath, Client::ConstructionMaterialListItem::AssetPath})
            AddSampleTemplate(path);
        Client::Scenes::Model::SetCurrentUserSource([this] { return Hub().CurrentUser(); });
        LoadSampleAtlas("spriteatlas.ui_icon");
    }
    void TearDown() override {
        Client::Scenes::Model::SetCurrentUserSource(nullptr);
        WindowScreenFixture::TearDown();
    }
    static Motor::Vector2 CentreOf(const Motor::Transform* node) {
        return Motor::RectTransformUtility::WorldRect(*static_cast<const Motor::RectTransform*>(node))
            .center();
    }
};

TEST_F(BuildingConstructWindowTest, TheFarmsViewShowsItsFramedIconItsRowsAndTheInstantButtonTurnsFree) {
    auto& city = Hub().CurrentUser()->City();
    if (city.Slots().TryGet(1) != nullptr) city.ClearSlot(1);
    city.SetSlot(1, 501);
    city.SetBuilding(501, 1100101); // the castle, level 1
    // The sample city's slots: the castle's and one resource slot.
    auto* root = Motor::GameObject::Create("slot");
    for (const char* id : {"1", "21"})
        Motor::GameObject::Create(id)->transform()->SetParent(root->transform(), false);
    auto* slots = root->AddComponent<Client::SlotModels>();
    ASSERT_NE((*slots)[21], nullptr);

    auto* screen = UI().LoadPopupUI<UIBuildingConstruct>(UIBuildingConstruct::AssetPath,
                                                         CurrentScene().PopupLayer()->transform(), true);
    ASSERT_NE(screen, nullptr);
    // The design's 1080 x 1920 layout in the 360 x 640 window: the easel shows it at a third of its size.
    screen->InstallPopupMenu((*slots)[21]->GetBuildingModel());
    Frame();
    Frame();
    ASSERT_TRUE(screen->IsOpen);

    // The framed picture of the farm in the middle panel, left.
    Motor::Transform* icon = screen->transform()->Find("Group_Middle/Icon_Building");
    ASSERT_NE(icon, nullptr);
    const Motor::Vector2 iconAt = CentreOf(icon);
    EXPECT_NEAR(iconAt.x, 130 / 3.0f, 0.5f);
    EXPECT_NEAR(iconAt.y, 950 / 3.0f, 0.5f);
    EXPECT_TRUE(ShowsPictureAt(icon, iconAt)) << "the farm's frame: " << PixelAt(iconAt);

    // Short of wood: the gold instant button at the left of the button box, the first row red.
    const Motor::Vector2 instantAt = CentreOf(screen->ImmediateButton()->transform());
    EXPECT_NEAR(instantAt.x, 0.28f * 1080 / 3.0f, 0.5f);
    EXPECT_TRUE(PixelAt(instantAt + Motor::Vector2(-60, 20) / 3.0f).Near({191, 140, 31}))
        << "the instant button: " << PixelAt(instantAt + Motor::Vector2(-60, 20) / 3.0f);
    Motor::Transform* content = screen->RequirementContent();
    ASSERT_NE(content, nullptr);
    ASSERT_GE(content->childCount(), 2);
    const Motor::Vector2 firstRow = CentreOf(content->GetChild(0)) + Motor::Vector2(-300, -40) / 3.0f;
    EXPECT_TRUE(PixelAt(firstRow).Near({97, 36, 31})) << "the short wood row: " << PixelAt(firstRow);

    // With the wood held and the time within the free seconds the free button takes the instant one's place.
    Hub().CurrentUser()->Inventory().Resource().SetWood(1000);
    screen->RefreshConstructionMaterial();
    Frame();
    EXPECT_TRUE(PixelAt(instantAt + Motor::Vector2(-60, 20) / 3.0f).Near({64, 153, 204}))
        << "the free button: " << PixelAt(instantAt + Motor::Vector2(-60, 20) / 3.0f);
    EXPECT_TRUE(PixelAt(firstRow).Near({41, 77, 46})) << "the met wood row: " << PixelAt(firstRow);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
