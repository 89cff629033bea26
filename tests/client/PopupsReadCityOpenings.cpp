// The city's popups as a returning player opens them: the lord's (from the HUD's portrait and the lord's
// health), a building upgrade's (the sawmill's upgrade started from its ring, then its speed-ups with gold
// and with items and its cancel from the building's details), the troops' (the barracks' instant training
// and dismissal), the research's (a research's instant finish) and the city buffs' (an item's use or
// purchase in a buff's detail).

#include <functional>
#include <string>
#include <vector>

#include "app/scenes/SceneManager.h"
#include "city/buildings/BuildingModel.h"
#include "city/buildings/SlotModel.h"
#include "city/buildings/SlotModels.h"
#include "city/scene/CityScene.h"
#include "city/screens/common/ConstructBase.h"
#include "city/screens/research/AcademyPopupMenu.h"
#include "city/screens/research/AcademyTreeRows.h"
#include "city/screens/research/UIRequirementListItem.h"
#include "data/Building.h"
#include "data/BuildingTrait.h"
#include "data/FunctionType.h"
#include "data/LordSettingContent.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "heroes/hall/HeroPopupMenu.h"
#include "heroes/lord/LordSettingScreens.h"
#include "hud/UIBaseHUD.h"
#include "hud/bubbles/BubbleIndicator.h"
#include "hud/bubbles/UIBubble.h"
#include "hud/widgets/ItemListPopupBase.h"
#include "model/user/Hero.h"
#include "shop/CashShop.h"
#include "shop/UIInventoryPopup.h"
#include "tests/client/CityOpeningSteps.h"
#include "tests/client/CityTapPoint.h"
#include "tests/client/PopupsReadOpenings.h"
#include "ui/popups/CommonPopupBase.h"
#include "ui/popups/UIManager.h"
#include "world/features/JailPopups.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using namespace CityOpeningSteps;

Picks OfTrait(Model::BuildingTrait trait) {
    return [trait](Client::BuildingModel& model) {
        return model.Building() && model.Building()->Trait() == trait;
    };
}

// A tap on the shown button (a purchase, a speed-up or a finish) of the newest screen's first requirement row
// of that kind.
Step TapRequirement(const ScreenTaps& tap, Client::ConstructionMaterialTrait trait) {
    return [&tap, trait](Client::PopupMenuBase* shown) {
        if (shown == nullptr) return false;
        for (auto* row :
             shown->transform()->GetComponentsInChildren<Client::ConstructionMaterialListItem>()) {
            const auto* data = row->Data();
            if (!row->gameObject()->activeInHierarchy() || data == nullptr || data->Trait != trait) continue;
            for (const char* name : {"Btn_Move", "Btn_Free", "Btn_Buy", "Btn_Complete"})
                if (Motor::Transform* button = FindActive(row->transform(), name))
                    return tap.onVisible(button);
        }
        return false;
    };
}

// A tap on the research tree's research after the first (the one a research started before runs).
Step TapSecondResearch(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase* shown) {
        if (shown == nullptr) return false;
        int seen = 0;
        for (auto* row : shown->transform()->GetComponentsInChildren<Client::AcademyResearchItem>())
            if (row->gameObject()->activeInHierarchy() && seen++ == 1)
                if (Motor::Transform* icon = FindActive(row->transform(), "Icon_Skill"))
                    return tap.onVisible(icon);
        return false;
    };
}

bool FallenHero(Client::HallOfHeroListItem& row) {
    const auto hero = row.Hero();
    return hero && hero->Status() == Model::HeroStatus::Dead;
}

// The settings' cell of that entry.
std::function<bool(Client::LordSettingItem&)> SettingCell(Client::LordSettingTrait entry) {
    return [entry](Client::LordSettingItem& cell) {
        for (const auto& row : Model::LordSettingContent::All())
            if (row && row->ID() == static_cast<int32_t>(entry))
                return cell.Title() == Localization::Translator::Get(std::string(row->Name()));
        return false;
    };
}

} // namespace

std::vector<PopupOpening> CityPopupOpenings(const ScreenTaps& tap) {
    using Model::FunctionType;
    const Picks sawmill = OfTrait(Model::BuildingTrait::Sawmill);
    const Step profile = OnHudNamed(tap, {"btn_User_Profile"});
    return {
        // The lord's screen from the HUD's portrait.
        {"LordExpUp", {"the lord's experience button", {profile, TapPath(tap, "Exp_Gauge", "Btn")}}},
        {"RechargeStamina", {"the lord's stamina button", {profile, TapPath(tap, "Stam_Gauge", "Btn")}}},
        {"LordNameInput", {"the lord's rename button", {profile, TapPath(tap, "Hero_Contents", "Btn_2")}}},
        // The returning lord has learnt a divine power skill: the skill tree's reset asks for its price.
        {"ResetDivinePower",
         {"the divine power skill tree's reset",
          {profile, TapPath(tap, "Group_Bottom", "Btn1"), TapPath(tap, "Group_Point", "Btn_Reset")}}},
        // A free hero's experience raised with every hero potion held (the slider starts at all of them),
        // then asked again with none left.
        {"Warning",
         {"a free hero's experience button once the hero potions are used",
          {Ring(FunctionType::HallOfHero), TapRow<Client::HallOfHeroListItem>(tap, "Btn", FreeHero),
           TapPath(tap, "Exp_Gauge", "Btn_ExpUp"), OnStackTop(tap, "02_Confirm"), Wait(),
           TapPath(tap, "Exp_Gauge", "Btn_ExpUp")}}},
        // The fallen hero's revival started from its screen (which closes the hall), then its cancel asked
        // on its screen again.
        {"CancelHeroQueue",
         {"a reviving hero's cancel on its screen",
          {Ring(FunctionType::HallOfHero), TapRow<Client::HallOfHeroListItem>(tap, "Btn", FallenHero),
           TapNamed(tap, "Btn_Summon"), TapNamed(tap, "Btn_Right"), Wait(), Ring(FunctionType::HallOfHero),
           TapRow<Client::HallOfHeroListItem>(tap, "Btn", FallenHero),
           TapPath(tap, "Summoning", "TextBox/Btn3")}}},
        // The account's settings from the lord's screen.
        {"WarningNewAccount",
         {"the account settings' new game button",
          {profile, TapPath(tap, "Group_Top", "Btn_Setting"),
           TapRow<Client::LordSettingItem>(tap, "Image",
                                           SettingCell(Client::LordSettingTrait::AccountSetting)),
           TapPath(tap, "Group_Btn", "Btn_02")}}},
        // The VIP screen's activation: the returning player holds a VIP activation item.
        {"VIPActivate",
         {"the VIP screen's activation button",
          {OnHudNamed(tap, {"Btn_Vip_Active", "Btn_Vip_Inactive"}, "Btn"), TapPath(tap, "Btn_Vip", "Btn")}}},
        // The embassy's upgrade lacks food: the food's purchase list buys one and uses it.
        {"ItemBuyOneUse",
         {"a food item's purchase for the embassy's upgrade",
          {Ring(FunctionType::Upgrade,
                [](Client::BuildingModel& model) {
                    return dynamic_cast<Client::EmbassyModel*>(&model) != nullptr;
                }),
           TapRequirement(tap, Client::ConstructionMaterialTrait::ResourceCost),
           TapRow<Client::PurchaseListItem>(tap, "Btn_Cash")}}},
        // One of the returning player's heroes sits in another lord's jail: the HUD's prison lists the
        // captives a bail frees.
        {"PayBail",
         {"the prison's bail for a captive hero",
          {OnHudNamed(tap, {"Group_Prison"}), TapRow<Client::RequestBailListItem>(tap, "Btn")}}},
        // The returning lord came home wounded: his health recovers, and a paid recovery is offered.
        {"PopupRecoveryLord",
         {"the lord's health's paid recovery",
          {Ring(FunctionType::LordHP), TapPath(tap, "Group_Contents", "1/btn")}}},
        // The sawmill's production boost from its ring: the returning player holds no wood boost, so the
        // ring offers one for gold.
        {"GetNow",
         {"the sawmill's production boost bought with gold",
          {Ring(FunctionType::ItemSawmillUpgrade, sawmill)}}},
        // The sawmill's upgrade, started from its ring, then its queue's popups.
        {"GetNow",
         {"the upgrading sawmill's gold speed-up",
          {Ring(FunctionType::Upgrade, sawmill), TapPath(tap, "Button_box", "02_btn"), Wait(),
           Ring(FunctionType::SpeedupCash, sawmill)}}},
        {"CancelUpgrade",
         {"the upgrading sawmill's cancel in its details",
          {Ring(FunctionType::Details, sawmill), TapPath(tap, "Button_box", "02_btn")}}},
        // The troops.
        {"GetNow",
         {"the barracks' instant training",
          {Ring(FunctionType::TrainTroop), TapPath(tap, "Group_Btn_2ea_timer", "01_btn")}}},
        {"DeleteTroop",
         {"the barracks' dismissal",
          {Ring(FunctionType::TrainTroop),
           TapPath(tap, "Soldier_Info", "Group_MilitaryText/MilitaryFigure/Btn")}}},
        // Troops trained, then the training's speed-up with items from the barracks' train button (the
        // sawmill's upgrade ends within its free
        // minutes: its speed-up closes at once).
        {"Accelbuilding",
         {"the training barracks' item speed-up",
          {Ring(FunctionType::TrainTroop), TapPath(tap, "Group_Btn_2ea_timer", "02_btn"), Wait(),
           Ring(FunctionType::TrainTroop), TapPath(tap, "Group_Btn_2ea_timer", "02_btn")}}},
        {"NoGemSlot",
         {"a free hero's locked gem slot",
          {Ring(FunctionType::HallOfHero), TapRow<Client::HallOfHeroListItem>(tap, "Btn", FreeHero),
           TapPath(tap, "Group_GemSlot", "03")}}},
        // The card game's chips bought from its screen.
        {"ItemChipBuy",
         {"the card game's chip purchase",
          {TapBubble(tap, OfTrait(Model::BuildingTrait::Alleys), Client::BubbleTypes::HoldingFirst),
           TapNamed(tap, "Buy_Btn")}}},
        // The research's instant finish from a research's detail.
        {"GetNow",
         {"a research's instant finish",
          {Ring(FunctionType::Research), TapRow<Client::UIAcademyCategoryListItem>(tap, "Btn"),
           TapRow<Client::AcademyResearchItem>(tap, "Icon_Skill"), TapNamed(tap, "01_btn")}}},
        // A research started from its detail, then its timer's cancel.
        {"CancelResearchQueue",
         {"a running research's cancel",
          {Ring(FunctionType::Research), TapRow<Client::UIAcademyCategoryListItem>(tap, "Btn"),
           TapRow<Client::AcademyResearchItem>(tap, "Icon_Skill"), TapNamed(tap, "02_btn"), Wait(),
           TapRow<Client::AcademyResearchItem>(tap, "Icon_Skill"), TapNamed(tap, "01_btn")}}},
        // The research started above fills the academy's queue: another research's detail offers to
        // finish it at once.
        {"ResearchInstant",
         {"the academy's running research finished at once from another research's detail",
          {Ring(FunctionType::Research), TapRow<Client::UIAcademyCategoryListItem>(tap, "Btn"),
           TapSecondResearch(tap), TapRow<Client::UIRequirementQueueItem>(tap, "Btn")}}},
        // The sawmill's upgrade cancelled, then its demolition asked.
        {"DeleteBuilding",
         {"the sawmill's demolition in its details",
          {Ring(FunctionType::Details, sawmill), TapPath(tap, "Button_box", "02_btn"),
           OnStackTop(tap, "02_Confirm"), Wait(), Ring(FunctionType::Details, sawmill),
           TapPath(tap, "Button_box", "03_btn")}}},
        // A building's construction started on an empty slot, then its cancel asked in its details.
        {"CancelBuilding",
         {"a new building's cancel in its details",
          {TapEmptySlot(tap), TapPath(tap, "Button_box", "02_btn"), Wait(),
           Ring(FunctionType::Details, [](Client::BuildingModel& model) { return model.IsUpgrading(); }),
           TapPath(tap, "Button_box", "02_btn")}}},
        // The vault's membership bought in the stand-in store, then a special deal its members may buy.
        {"ItemSingleBuy",
         {"a special deal bought once the membership is bought",
          {TapBubble(
               tap,
               [](Client::BuildingModel& model) {
                   return dynamic_cast<Client::VaultModel*>(&model) != nullptr;
               },
               Client::BubbleTypes::Notify),
           TapNamed(tap, "Buy_Btn"), OnStackTop(tap, "02_Confirm"), TapPath(tap, "Group_Tab", "Btn_3"),
           TapRow<Client::CashSpecialDealItem>(tap, "Group_Btn")}}},
        // Last of the city's, as they spend the gold: the inventory shop's dearest item (the buff tab's
        // first, half the gold the round leaves) bought one at a time until the gold falls short of it.
        {"ItemBuyFail",
         {"the inventory shop's item once the gold is spent",
          {OnHudNamed(tap, {"Group_Menu"}, "02_btn"), TapPath(tap, "Group_Menu", "Shop"),
           TapPath(tap, "Group_Tab", "Group_Btn/Btn_2"), TapShopPrice(tap), OnStackTop(tap, "03_Amount"),
           Wait(), TapShopPrice(tap), OnStackTop(tap, "03_Amount"), Wait(), TapShopPrice(tap)}}},
        // The sawmill's boost with no boost item held and the gold short of its price: the gold's
        // purchase is offered.
        {"BuyCash",
         {"the sawmill's boost bought with the gold spent",
          {Ring(FunctionType::ItemSawmillUpgrade, sawmill), Wait(), OnStackTop(tap, "03_Amount")}}},
    };
}

} // namespace Tarnwick::Skarvo::Testing
