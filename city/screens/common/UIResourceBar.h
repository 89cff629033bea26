#pragma once

// The row of four resource buttons (food, wood, iron and mana) of the HUD, the barter screen and the
// building screens. The bar is generic over the kind of button it holds; each button is found by name
// ("01_btn" food .. "04_btn" mana) when the bar is made, and a button the template lacks stays empty and
// is skipped by every operation. Iron and mana show only while the player may gather them (castle level
// 10 and 15). Main thread only.

#include <array>
#include <cstdint>
#include <type_traits>

#include "core/scene/UIMonoObject.h"
#include "data/ResourceType.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "hud/UIHUDWidgets.h"

namespace Tarnwick::Skarvo::Model {
class User;
}

namespace Tarnwick::Skarvo::Client {

// A resource button's amount: the short number form when `isOmitted`, else the value with thousands
// separators.
void SetResourceValue(UIResourceButton& button, int64_t value, bool isOmitted);

// Whether the logged-in player may gather iron and mana now; false for both without a player.
struct ResourceGathering {
    bool Iron = false;
    bool Mana = false;
    static ResourceGathering OfCurrentUser();
};

// The logged-in player's four amounts (food, wood, iron, mana); zeros without a player.
std::array<int64_t, 4> CurrentUserResources();

template <class T> class UIResourceBar : public UIMonoObject {
    static_assert(std::is_base_of_v<UIResourceButton, T>, "a resource bar holds resource buttons");

public:
    UIResourceBar() = default;
    // The buttons belong to the instance: a copy finds its own when it is made.
    UIResourceBar(const UIResourceBar& other) : UIMonoObject(other) {}

    void Awake() override {
        UIMonoObject::Awake();
        LoadUI();
    }

    // Takes the four buttons among the bar's children.
    virtual void LoadUI() {
        static constexpr const char* Names[4] = {"01_btn", "02_btn", "03_btn", "04_btn"};
        for (int i = 0; i < 4; ++i)
            if (Motor::Transform* node = FindChild(Names[i], transform()))
                buttons[i] = node->gameObject()->template GetOrAddComponent<T>();
    }

    T* Food() const { return buttons[0].Get(); }
    T* Wood() const { return buttons[1].Get(); }
    T* Iron() const { return buttons[2].Get(); }
    T* Mana() const { return buttons[3].Get(); }
    // The button of a resource type (Food 1 .. Mana 4), none for any other.
    T* ButtonOf(Model::ResourceType type) const {
        const int index = static_cast<int>(type) - 1;
        return index >= 0 && index < 4 ? buttons[index].Get() : nullptr;
    }

    // The logged-in player's amounts, then the iron and mana buttons' visibility.
    void UpdateResource() {
        const std::array<int64_t, 4> amounts = CurrentUserResources();
        UpdateFood(amounts[0]);
        UpdateWood(amounts[1]);
        UpdateIron(amounts[2]);
        UpdateMana(amounts[3]);
        UpdateAciveState();
    }
    void UpdateFood(int64_t value) { SetValue(Food(), value); }
    void UpdateWood(int64_t value) { SetValue(Wood(), value); }
    void UpdateIron(int64_t value) {
        SetActiveIron(ResourceGathering::OfCurrentUser().Iron);
        SetValue(Iron(), value);
    }
    void UpdateMana(int64_t value) {
        SetActiveMana(ResourceGathering::OfCurrentUser().Mana);
        SetValue(Mana(), value);
    }
    void SetActiveFood(bool flag) { SetShown(Food(), flag); }
    void SetActiveWood(bool flag) { SetShown(Wood(), flag); }
    void SetActiveIron(bool flag) { SetShown(Iron(), flag); }
    void SetActiveMana(bool flag) { SetShown(Mana(), flag); }
    void UpdateAciveState() {
        const ResourceGathering gathering = ResourceGathering::OfCurrentUser();
        SetActiveIron(gathering.Iron);
        SetActiveMana(gathering.Mana);
    }

private:
    static void SetValue(T* button, int64_t value) {
        if (button != nullptr) SetResourceValue(*button, value, true);
    }
    static void SetShown(T* button, bool flag) {
        if (button != nullptr) button->gameObject()->SetActive(flag);
    }

    UICache<T> buttons[4];
};

// The plain bar of the screens other than the HUD.
using UIDefaultResourceBar = UIResourceBar<UIResourceButton>;

} // namespace Tarnwick::Skarvo::Client
