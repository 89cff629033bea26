// Steps the read checks' city openings share: the city scene, a search for a shown node, and the taps on a
// path, a named node, a HUD control, a list row, the popup on top, the back key, a drag to an empty slot
// and its tap, a building's bubble, an inventory item and its use, the inventory shop's price, with a pause
// for a request and the pick of a free hero, and a function of a building's ring.

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/scenes/SceneManager.h"
#include "city/buildings/BuildingModel.h"
#include "city/buildings/SlotModel.h"
#include "city/buildings/SlotModels.h"
#include "city/scene/CityScene.h"
#include "data/BuildingSlot.h"
#include "data/FunctionType.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "heroes/hall/HeroPopupMenu.h"
#include "hud/UIBaseHUD.h"
#include "hud/bubbles/BubbleIndicator.h"
#include "hud/bubbles/UIBubble.h"
#include "hud/widgets/CommonIcon.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "shop/UIInventoryPopup.h"
#include "tests/client/CityTapPoint.h"
#include "tests/client/ScreensReadOpenings.h"
#include "ui/controls/Button.h"
#include "ui/popups/CommonPopupBase.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Testing::CityOpeningSteps {

using Step = ScreenOpening::Step;
using Picks = std::function<bool(Client::BuildingModel&)>;

inline Client::CityScene* City() {
    if (!Client::SceneManager::Verify()) return nullptr;
    auto* city = Client::SceneManager::Instance()->SceneCast<Client::CityScene>();
    return city != nullptr && city->ReadyToHandler ? city : nullptr;
}

// The active node of that name under the node, depth first.
inline Motor::Transform* FindActive(Motor::Transform* node, const std::string& name) {
    if (node == nullptr || !node->gameObject()->activeInHierarchy()) return nullptr;
    if (node->gameObject()->name() == name) return node;
    for (int i = 0; i < node->childCount(); ++i)
        if (Motor::Transform* found = FindActive(node->GetChild(i), name)) return found;
    return nullptr;
}

// A tap on the newest screen's node at that path under its first shown node of that name.
inline Step TapPath(const ScreenTaps& tap, std::string name, std::string path) {
    return [&tap, name, path](Client::PopupMenuBase* shown) {
        Motor::Transform* group = shown != nullptr ? FindActive(shown->transform(), name) : nullptr;
        Motor::Transform* node = group != nullptr ? group->Find(path) : nullptr;
        return node != nullptr && node->gameObject()->activeInHierarchy() && tap.onVisible(node);
    };
}

// A tap on the first shown row (a component of type T) of the newest screen, on its node of that name.
template <class T>
inline Step TapRow(const ScreenTaps& tap, std::string node, std::function<bool(T&)> pick = nullptr) {
    return [&tap, node, pick](Client::PopupMenuBase* shown) {
        if (shown == nullptr) return false;
        for (T* row : shown->transform()->GetComponentsInChildren<T>())
            if (row->gameObject()->activeInHierarchy() && (!pick || pick(*row)))
                if (Motor::Transform* button = FindActive(row->transform(), node))
                    if (tap.onVisible(button)) return true;
        return false;
    };
}

// A tap on the top popup's control of that name (a question's OK).
inline Step OnStackTop(const ScreenTaps& tap, std::string name) {
    return [&tap, name](Client::PopupMenuBase*) {
        Client::CommonPopupBase* top =
            Client::UIManager::Verify() ? Client::UIManager::Instance()->StackTop() : nullptr;
        Motor::Transform* node = top != nullptr && top->IsOpen ? FindActive(top->transform(), name) : nullptr;
        return node != nullptr && tap.onVisible(node);
    };
}

// The back key, as a player closes the screen on top.
inline Step Back(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase*) {
        tap.back();
        return true;
    };
}

// Nothing: the frames a request takes to come back.
inline Step Wait() {
    return [](Client::PopupMenuBase*) { return true; };
}

// The city's empty building slots, an empty town slot the castle's level has opened first: a resource slot
// may still lie under the forest, whose tap clears the forest instead of offering a building.
inline std::vector<Client::EmptyBuildingModel*> EmptySlots(Client::CityScene& city) {
    std::vector<Client::EmptyBuildingModel*> found;
    Client::SlotModels* slots = city.Slots();
    if (slots == nullptr) return found;
    const Model::User* player = city.CurrentUser();
    const std::int32_t castle = player != nullptr ? player->City().CastleLevel() : 0;
    for (const bool openTown : {true, false})
        for (Client::SlotModel* slot : slots->All()) {
            auto* empty = slot != nullptr
                              ? dynamic_cast<Client::EmptyBuildingModel*>(slot->GetBuildingModel())
                              : nullptr;
            if (empty == nullptr) continue;
            const auto& row = slot->BuildingSlot();
            const bool town = row != nullptr && row->Category() == Model::BuildingSlotCategory::City &&
                              row->UnlockCityLevel() <= castle;
            if (town == openTown) found.push_back(empty);
        }
    return found;
}

// A tap on the first empty building slot drawn where a tap reaches it.
inline Step TapEmptySlot(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase*) {
        Client::CityScene* city = City();
        if (city == nullptr) return false;
        for (Client::EmptyBuildingModel* empty : EmptySlots(*city))
            if (const auto point = CityTapPoint(city, empty)) {
                tap.at(*point);
                return true;
            }
        return false;
    };
}

// The city dragged, as a player brings a slot into sight, so that its first empty slot stands where the HUD
// leaves the screen free, unless one already stands where a tap reaches it: the openings before leave the
// camera wherever their glides ended, and the city's bubbles and lines may hide the slot in sight.
inline Step ShowEmptySlot() {
    return [](Client::PopupMenuBase*) {
        Client::CityScene* city = City();
        Client::TouchCamera* camera = city != nullptr ? city->Camera.Get() : nullptr;
        if (camera == nullptr || camera->Anchor() == nullptr) return false;
        const std::vector<Client::EmptyBuildingModel*> empties = EmptySlots(*city);
        if (empties.empty()) return false;
        for (Client::EmptyBuildingModel* empty : empties)
            if (CityTapPoint(city, empty)) return true;
        camera->SetCameraPosition(city->HudFreeFocus(empties.front()->Position()) -
                                  camera->Anchor()->position());
        return true;
    };
}

// A tap on the bubble of that type over the first building the test picks.
inline Step TapBubble(const ScreenTaps& tap, Picks picks, Client::BubbleTypes type) {
    return [&tap, picks, type](Client::PopupMenuBase*) {
        Client::CityScene* city = City();
        Client::SlotModels* slots = city != nullptr ? city->Slots() : nullptr;
        Client::BubbleIndicator* bubbles = city != nullptr ? city->Bubbles() : nullptr;
        if (slots == nullptr || bubbles == nullptr) return false;
        for (Client::SlotModel* slot : slots->All()) {
            Client::BuildingModel* model = slot != nullptr ? slot->GetBuildingModel() : nullptr;
            if (model == nullptr || !picks(*model)) continue;
            for (Client::UIBubble* bubble : bubbles->IndicatingBubbles(slot))
                if (bubble->Type() == type && bubble->gameObject()->activeInHierarchy())
                    if (Motor::Transform* image = FindActive(bubble->transform(), "Image"))
                        return tap.onVisible(image);
        }
        return false;
    };
}

// A tap on the newest screen's first shown node of that name.
inline Step TapNamed(const ScreenTaps& tap, std::string name) {
    return [&tap, name](Client::PopupMenuBase* shown) {
        Motor::Transform* node = shown != nullptr ? FindActive(shown->transform(), name) : nullptr;
        return node != nullptr && tap.onVisible(node);
    };
}

// A tap on the HUD's first shown node of one of those names, on its child at that path ("" for itself).
inline Step OnHudNamed(const ScreenTaps& tap, std::vector<std::string> names, std::string path = "") {
    return [&tap, names, path](Client::PopupMenuBase*) {
        Client::CityScene* city = City();
        Client::UIBaseHUD* hud = city != nullptr ? city->HUD() : nullptr;
        for (const std::string& name : names) {
            Motor::Transform* group = hud != nullptr ? FindActive(hud->transform(), name) : nullptr;
            Motor::Transform* node = group != nullptr && !path.empty() ? group->Find(path) : group;
            if (node != nullptr && node->gameObject()->activeInHierarchy()) return tap.onVisible(node);
        }
        return false;
    };
}

// In the inventory's open tab, a tap on the slot of that item and then on the use button of the detail it
// drops down.
inline Step TapInventoryItem(const ScreenTaps& tap, int32_t itemID) {
    return [&tap, itemID](Client::PopupMenuBase* shown) {
        if (shown == nullptr) return false;
        for (Client::UIInventoryItem* slot :
             shown->transform()->GetComponentsInChildren<Client::UIInventoryItem>())
            if (slot->CachedItemID() == itemID && slot->gameObject()->activeInHierarchy() &&
                slot->Icon() != nullptr && slot->Icon()->GetButton() != nullptr)
                return tap.onVisible(slot->Icon()->GetButton()->transform());
        return false;
    };
}
inline Step TapInventoryUse(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase* shown) {
        if (shown == nullptr) return false;
        for (Client::InventoryListItem* row :
             shown->transform()->GetComponentsInChildren<Client::InventoryListItem>()) {
            Client::UIInventoryDetail* detail = row->Detail();
            Client::Button* use = detail != nullptr ? detail->UseButton() : nullptr;
            if (use != nullptr && use->gameObject()->activeInHierarchy())
                return tap.onVisible(use->transform());
        }
        return false;
    };
}

inline bool FreeHero(Client::HallOfHeroListItem& row) {
    const auto hero = row.Hero();
    return hero && hero->Status() == Model::HeroStatus::Normal;
}

// The ring's function of the first building the test picks that offers it, as the ring's button runs it.
inline Step Ring(
    Model::FunctionType type, Picks picks = [](Client::BuildingModel&) { return true; }) {
    return [type, picks](Client::PopupMenuBase*) {
        Client::CityScene* city = City();
        Client::SlotModels* slots = city != nullptr ? city->Slots() : nullptr;
        if (slots == nullptr) return false;
        for (Client::SlotModel* slot : slots->All()) {
            Client::BuildingModel* model = slot != nullptr ? slot->GetBuildingModel() : nullptr;
            if (model == nullptr || !picks(*model)) continue;
            for (auto& [offered, run] : city->FunctionTableOf(model->ContextID()))
                if (offered == type && run) {
                    run(model);
                    return true;
                }
        }
        return false;
    };
}

// A tap on the price button of the inventory shop's first item.
inline Step TapShopPrice(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase* shown) {
        if (shown == nullptr) return false;
        for (Client::ShopListItem* row : shown->transform()->GetComponentsInChildren<Client::ShopListItem>())
            if (Motor::Transform* price =
                    row->gameObject()->activeInHierarchy() ? row->transform()->Find("Btn") : nullptr;
                price != nullptr && price->gameObject()->activeInHierarchy())
                return tap.onVisible(price);
        return false;
    };
}

} // namespace Tarnwick::Skarvo::Testing::CityOpeningSteps
