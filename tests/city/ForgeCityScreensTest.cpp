// The forge building's two functions in the sample city: the blacksmith function opens the crafting screen
// for the forge (its level and name), whose craft goes through the city's queue manager and whose take
// button, once the city reports the craft done, collects it; the equipment function opens the forge's
// inventory through the HUD's forge hub.

#include <memory>
#include <string>

#include "app/camera/CameraTypes.h"
#include "city/buildings/BuildingModel.h"
#include "city/buildings/QueueBuildingKinds.h"
#include "city/buildings/SlotModels.h"
#include "city/scene/CityScene.h"
#include "city/screens/CityBuildingScreens.h"
#include "data/FunctionType.h"
#include "heroes/forge/CraftQueueProcessors.h"
#include "heroes/forge/UIForgeBlacksmith.h"
#include "heroes/forge/UIForgeHub.h"
#include "heroes/forge/UIForgeInventory.h"
#include "hud/CityCraftJobs.h"
#include "hud/HudScreenFactories.h"
#include "model/user/User.h"
#include "model/user/UserEquipmentComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "net/connection/Routes.h"
#include "tests/city/CityQueueFixture.h"
#include "tests/city/SampleCity.h"
#include "ui/popups/CommonPopupBase.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::CityScene;
using Model::FunctionType;

constexpr std::int32_t Castle = 1100100;
constexpr std::int32_t ForgeLevel10 = 1101410;

class ForgeCityScreensTest : public CityQueueFixture {
protected:
    void SetUp() override {
        CityQueueFixture::SetUp();
        if (HasFatalFailure()) return;
        SampleCity::Install(SampleContentDir());
        if (HasFatalFailure()) return;
        for (const char* name :
             {"Equip_Item", "Material_Item", "Forge_Equipment_Item", "Forge_Item_Detail", "Forge_Inven_Item",
              "Forge_Material_Detail", "Forge_Inven_MaterialItem", "Forge_Inventory",
              "Forge_ReinforceInventory", "Forge_Reinforce", "MaterialSelect_RadioItem", "Popup_Material",
              "Material_Select_Item", "Forge_Craft_Tooltip", "Forge_Equipment", "Popup_Equip_Complete",
              "Equip_Complete_Text_Item"})
            AddSampleTemplate(std::string("UI_Prefabs/Forge/") + name);
        AddSampleTemplate("UI_Prefabs/Common/Popup_Basic");
        AddSampleTemplate("UI_Prefabs/Academy/Popup_Academy_Skill_GetNow");
        Client::CityBuildingScreens::Register(Client::HudScreenFactories::Current());
        Client::RegisterForgeScreens();
        if (!Client::CityCraftJobs::Registered()) Client::RegisterCraftJobs();
        Client::CameraTypes::Register();
        UI().ResetPopupTable();
        Client::Scenes::Model::SetCurrentUserSource([this] { return Hub().CurrentUser(); });
        SampleCity::Place(*user, 1, 501, Castle + 1);
        SampleCity::Place(*user, 3, 503, ForgeLevel10);
    }
    void TearDown() override {
        Client::HudScreenFactories::Current().Clear();
        Client::Scenes::Model::SetCurrentUserSource(nullptr);
        UI().ResetPopupTable();
        CityQueueFixture::TearDown();
    }
    Client::BuildingModel* Forge() const {
        Client::SlotModel* slot = (*city->Slots())[3];
        return slot != nullptr ? slot->GetBuildingModel() : nullptr;
    }
    CityScene* city = nullptr;
};

TEST_F(ForgeCityScreensTest, TheBlacksmithFunctionOpensTheCraftingScreenForTheForgeAndItsCraftIsCollected) {
    city = SampleCity::Start([this] { Frame(); });
    ASSERT_NE(dynamic_cast<Client::ForgeModel*>(Forge()), nullptr);
    front->Clear();
    user->Inventory().AddItem(1700001, 100);
    user->Inventory().AddItem(1601001, 10);

    city->FunctionHandler(FunctionType::Forge)(Forge());
    auto* screen = dynamic_cast<Client::UIBlacksmithPopup*>(city->BlackSmithPopup->CreatedValue());
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->IsOpen);
    ASSERT_NE(screen->Site(), nullptr);
    EXPECT_EQ(screen->Site()->Level(), 10);
    // At level 10 the weapons open at their last recipe.
    ASSERT_TRUE(screen->Shop()->CurrentRecipe());
    // A one-material weapon recipe, started through the city's queue manager.
    while (screen->Shop()->RecipeIndex() > 0)
        screen->Shop()->OnPreviousRecipe();
    screen->AddCraftMaterial({0, 1, 1601001, 2});
    screen->Shop()->OnClickCraft();
    EXPECT_FALSE(screen->IsOpen);
    ASSERT_EQ(front->To(Routes::Equipment::Craft).size(), 1u);
    ASSERT_TRUE(user->Equipment().CraftQueue());

    // Opened again while the craft runs; the city hands it the collection when the craft ends.
    city->FunctionHandler(FunctionType::Forge)(Forge());
    ASSERT_TRUE(screen->IsOpen);
    EXPECT_EQ(screen->State, Client::UIBlacksmithPopup::States::Crafting);
    Frame();
    // Finished now for gold through the "GetNow" popup: the queue manager pays and moves the end task.
    user->Inventory().DepositGold(100'000, 0);
    screen->Shop()->OnClickInstantly();
    Client::CommonPopupBase* getNow = UI().StackTop();
    ASSERT_NE(getNow, nullptr);
    getNow->InvokeOkCallback();
    EXPECT_EQ(front->To(Routes::Equipment::Shorten).size(), 1u);
    EXPECT_FALSE(screen->Shop()->CraftingShown());
    Pass(1);
    ASSERT_TRUE(screen->TakeResultAction) << "the city gave the open screen the ready bubble's collection";
    screen->TakeItem();
    EXPECT_EQ(front->To(Routes::Equipment::CompleteCraft).size(), 1u);
    EXPECT_EQ(screen->State, Client::UIBlacksmithPopup::States::Ready);
}

TEST_F(ForgeCityScreensTest, TheEquipmentFunctionOpensTheForgesInventory) {
    city = SampleCity::Start([this] { Frame(); });
    city->FunctionHandler(FunctionType::Equipments)(Forge());
    auto* hub = dynamic_cast<Client::ForgeUIBind*>(city->ForgeUI->CreatedValue());
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(hub->InventoryMade());
    EXPECT_TRUE(hub->EquipmentInventory()->IsOpen);
    EXPECT_TRUE(hub->ReinforceMade()) << "the HUD hands the reinforce popup its result handler at once";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
