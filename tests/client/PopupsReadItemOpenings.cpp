// The item popups as a returning player opens them with what he holds: the VIP point items used together
// from the inventory and from the VIP screen (then asked for again with none left), the city shields of the
// buffs' detail (a shield that frees the captives, bought once they are freed, and the beginner's shield
// over the one running), the castle skin's purchase (with the gold of a pouch) and use from the castle's
// ring, a weapon at the top quality reinforced, and the gem set in a hero's slot and taken off. None of them
// spends gold: they come after the city's openings, which spend it.

#include <functional>
#include <string>
#include <vector>

#include "data/FunctionType.h"
#include "data/ModifierTrait.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "heroes/forge/UIForgeInventory.h"
#include "heroes/forge/UIForgeWidgets.h"
#include "heroes/hall/HeroPopupMenu.h"
#include "hud/widgets/ItemFactor.h"
#include "model/user/Hero.h"
#include "shop/CityBuffScreens.h"
#include "tests/client/CityOpeningSteps.h"
#include "tests/client/PopupsReadOpenings.h"
#include "ui/popups/UITooltipMenu.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using namespace CityOpeningSteps;

constexpr int32_t VipPoints = 1600020;
constexpr int32_t ThreeDayShield = 1300002;
constexpr int32_t BeginnerShield = 1620304;
constexpr int32_t GoldPouch = 1400003;

// A tap on the city buffs' row of that buff.
Step TapBuffOf(const ScreenTaps& tap, Model::ModifierTrait trait) {
    return [&tap, trait](Client::PopupMenuBase* shown) {
        if (shown == nullptr) return false;
        for (auto* row : shown->transform()->GetComponentsInChildren<Client::UICityBuffListItem>())
            if (row->gameObject()->activeInHierarchy() && row->Data && row->Data->Factor &&
                row->Data->Factor->ID() == trait)
                return tap.onVisible(row->transform());
        return false;
    };
}

// A tap on the buy or use button of a buff detail's row of that item.
Step TapBuffItem(const ScreenTaps& tap, int32_t itemID) {
    return [&tap, itemID](Client::PopupMenuBase* shown) {
        if (shown == nullptr) return false;
        for (auto* row : shown->transform()->GetComponentsInChildren<Client::UICityBuffDetailListItem>())
            if (row->gameObject()->activeInHierarchy() && row->GetID() == itemID)
                for (const char* name : {"Btn_Cash", "Btn_Use"})
                    if (Motor::Transform* button = FindActive(row->transform(), name))
                        return tap.onVisible(button);
        return false;
    };
}

// A tap on the shown tooltip menu's button of that name (a gem slot's remove or strengthen).
Step OnTooltip(const ScreenTaps& tap, std::string name) {
    return [&tap, name](Client::PopupMenuBase*) {
        for (auto* menu : Motor::Object::FindObjectsOfType<Client::UITooltipMenu>(false))
            if (Motor::Transform* button = FindActive(menu->transform(), name)) return tap.onVisible(button);
        return false;
    };
}

// A tap on the enchant button of the forge inventory's dropped-down equipment detail.
Step TapEnchant(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase* shown) {
        if (shown == nullptr) return false;
        for (auto* row : shown->transform()->GetComponentsInChildren<Client::ForgeInventoryItem>())
            if (Client::UIItemDetail* detail = row->DetailShown() ? row->Detail() : nullptr)
                if (Client::Button* enchant = detail->ButtonAt(Client::UIItemDetail::Enchant);
                    enchant != nullptr && enchant->gameObject()->activeInHierarchy())
                    return tap.onVisible(enchant->transform());
        return false;
    };
}

// A tap on the forge inventory's first cell that shows an item (the equipment's detail drops down).
Step TapEquipment(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase* shown) {
        if (shown == nullptr) return false;
        for (auto* row : shown->transform()->GetComponentsInChildren<Client::ForgeInventoryItem>())
            for (Client::UIEquipItem* cell : row->Cells())
                if (cell != nullptr && cell->GetID() != 0 && cell->gameObject()->activeInHierarchy())
                    if (Motor::Transform* button = FindActive(cell->transform(), "Btn"))
                        return tap.onVisible(button);
        return false;
    };
}

} // namespace

std::vector<PopupOpening> ItemPopupOpenings(const ScreenTaps& tap) {
    using Model::FunctionType;
    const Step inventory = OnHudNamed(tap, {"Group_Menu"}, "02_btn");
    const Step vipPoints = OnHudNamed(tap, {"Btn_Vip_Active", "Btn_Vip_Inactive"}, "Btn");
    const Step buffs = Ring(FunctionType::CityBuff);
    const Step skins = Ring(FunctionType::Skin);
    return {
        // The three VIP point items held are used together: the inventory asks how many.
        {"ItemUseMulti",
         {"the VIP point items' use in the inventory",
          {inventory, TapPath(tap, "Group_Tab", "Group_Btn/Btn_4"), TapInventoryItem(tap, VipPoints),
           TapInventoryUse(tap)}}},
        // The VIP screen's points button uses all of them, then offers to buy some.
        {"NoItemVipPoint",
         {"the VIP screen's points button once the point items are used",
          {vipPoints, TapNamed(tap, "Btn_Point"), OnStackTop(tap, "02_Confirm"), Wait(),
           TapNamed(tap, "Btn_Point")}}},
        // The three-day shield outlasts the beginner's shield: raised, it would free the captives.
        {"ShieldHeroPrisoner",
         {"the three-day shield's purchase in the shield's detail",
          {buffs, TapBuffOf(tap, Model::ModifierTrait::ProtectCity), TapBuffItem(tap, ThreeDayShield)}}},
        {"ItemBuyOne",
         {"the three-day shield's purchase once the captives' release is accepted",
          {buffs, TapBuffOf(tap, Model::ModifierTrait::ProtectCity), TapBuffItem(tap, ThreeDayShield),
           OnStackTop(tap, "02_Confirm")}}},
        // The beginner's shield runs: another would replace the time it has left.
        {"ItemOverlapUse",
         {"the beginner's shield in its running detail",
          {buffs, TapBuffOf(tap, Model::ModifierTrait::BeginnerProtectCity),
           TapBuffItem(tap, BeginnerShield)}}},
        // The castle's skins from its ring: the first skin after the classic castle, bought with the gold of
        // the pouch the player opens first (the city's openings spent his gold).
        {"CastleSkinBuy",
         {"the Stone Keep skin's purchase",
          {inventory, TapPath(tap, "Group_Tab", "Group_Btn/Btn_1"), TapInventoryItem(tap, GoldPouch),
           TapInventoryUse(tap), OnStackTop(tap, "02_Confirm"), Wait(), Back(tap), skins,
           TapPath(tap, "Group_Arrow", "R/Right"), TapPath(tap, "Button_box", "01_btn")}}},
        {"CastleSkinUse",
         {"the Stone Keep skin's use",
          {skins, TapPath(tap, "Group_Arrow", "R/Right"), TapPath(tap, "Button_box", "02_btn")}}},
        // The weapon at the top quality: its reinforcement from the forge's equipment inventory.
        {"EquipmentMaxQuality",
         {"the reinforcement of a weapon at the top quality",
          {Ring(FunctionType::Equipments), TapEquipment(tap), TapEnchant(tap),
           TapPath(tap, "Group_case1", "Btn")}}},
        // The hunter's gem set in the free hero's first slot, then the slot's remove.
        {"HeroGemDelete",
         {"a hero's gem taken off its slot",
          {Ring(FunctionType::HallOfHero), TapRow<Client::HallOfHeroListItem>(tap, "Btn", FreeHero),
           TapPath(tap, "Group_GemSlot", "01"), TapNamed(tap, "02_Confirm"), Wait(),
           TapPath(tap, "Group_GemSlot", "01"), OnTooltip(tap, "01_btn")}}},
    };
}

} // namespace Tarnwick::Skarvo::Testing
