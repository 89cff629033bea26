// The forge's equipment inventory drawn in a window under Xvfb with the sample templates and art: its
// cells on their quality colours, the equipment's own picture over them.

#include <memory>
#include <string>

#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "heroes/forge/UIForgeHub.h"
#include "heroes/forge/UIForgeInventory.h"
#include "model/user/EquipmentItem.h"
#include "model/user/UserEquipmentComponent.h"
#include "tests/support/SampleAtlases.h"
#include "tests/support/SampleTables.h"
#include "tests/support/WindowScreenFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

Motor::Vector2 NodeCentre(Motor::Transform* node) {
    auto* rect = dynamic_cast<Motor::RectTransform*>(node);
    return rect != nullptr ? Motor::RectTransformUtility::WorldRect(*rect).center() : Motor::Vector2{};
}

class ForgeInventoryWindowTest : public WindowScreenFixture {};

TEST_F(ForgeInventoryWindowTest, TheCellsShowTheirQualityColourAroundTheEquipmentsPicture) {
    for (const char* name : {"Equip_Item", "Material_Item", "Forge_Item_Detail", "Forge_Inven_Item",
                             "Forge_Material_Detail", "Forge_Inven_MaterialItem", "Forge_Inventory",
                             "Forge_Equipment_Item", "Forge_Reinforce", "Forge_ReinforceInventory"})
        AddSampleTemplate(std::string("UI_Prefabs/Forge/") + name);
    LoadSampleAtlas("spriteatlas.ui_forge");
    auto& equipment = Hub().LoggedInUser().Equipment();
    for (auto [id, quality] : {std::pair{1, 2}, std::pair{2, 4}})
        equipment.equipments->Add(
            id, std::make_shared<Model::EquipmentItem>(
                    id, 2610200, quality, std::make_shared<Model::EquipmentItem::MaterialList>(), 0));
    auto* hub = Client::ForgeUIBind::Load(CurrentScene().PopupLayer()->transform());
    ASSERT_NE(hub, nullptr);
    hub->OpenPopupMenu();
    Frame();
    Frame();
    const auto rows = hub->EquipmentInventory()->EquipScroll().ActiveRows();
    ASSERT_FALSE(rows.empty());

    // The design's 200 x 200 cell at a third of its size: its top left corner shows the quality colour
    // ("#15B645" for quality 2, "#9267EA" for quality 4), its middle the weapon's grey picture.
    for (auto [cell, colour] : {std::pair{0, Rgb{0x15, 0xB6, 0x45}}, std::pair{1, Rgb{0x92, 0x67, 0xEA}}}) {
        const Motor::Vector2 centre = NodeCentre(rows[0]->Cells()[cell]->transform());
        const Motor::Vector2 corner = centre + Motor::Vector2(-85, 85) / 3.0f;
        EXPECT_TRUE(PixelAt(corner).Near(colour, 12)) << "cell " << cell << ": " << PixelAt(corner);
        EXPECT_TRUE(PixelAt(centre).Near({200, 200, 210}, 40)) << "cell " << cell << ": " << PixelAt(centre);
    }
    // An empty cell shows its plain frame, no quality colour.
    const Motor::Vector2 empty =
        NodeCentre(rows[0]->Cells()[3]->transform()) + Motor::Vector2(-85, 85) / 3.0f;
    EXPECT_FALSE(PixelAt(empty).Near({0x15, 0xB6, 0x45}, 30)) << PixelAt(empty);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
