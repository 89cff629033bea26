#pragma once

// The HUD canvas of the world map: the same asset as the city's HUD (UIBaseHUD) in its world layout. It hides
// the city-only groups, shows the world-only ones and wires the world controls: the coordinate panel with
// the view centre's coordinates, the coordinate-search and bookmark buttons, the compass to the player's
// castle with its distance, the world-search button and the minimap button. It computes nothing: the scene
// feeds it each frame and receives its presses as events. Main thread only.

#include <cstdint>
#include <functional>

#include "core/EventHandler.h"
#include "engine/Ref.h"
#include "hud/UIBaseHUD.h"

namespace Tarnwick::Skarvo::Client {

class Button;
class Label;
class UIMarchQueueList;

class UIWorldHUD : public UIBaseHUD {
public:
    static constexpr const char* WorldButtonSprite = "UI_Img/Icon/img_02_2";

    UIWorldHUD() = default;
    UIWorldHUD(const UIWorldHUD& other) : UIBaseHUD(other) {}

    void Awake() override;

    // ---- handlers (a press without one does nothing) ----
    void SetOnClikcWorldSearchEvnetHandler(MenuHandler handler) {
        ClickWorldSearchHandler = std::move(handler);
    }
    void SetClickMarchQueueEvent(MenuHandler handler) { ClickMarchQueue = std::move(handler); }
    void SetMarchShortcutClick(MenuHandler handler) { MarchShortcutClick = std::move(handler); }
    void SetCoordinateSearch(MenuHandler handler) { CoordinateSearchConfirm = std::move(handler); }
    void SetBookMarkList(MenuHandler handler) { bookMarkList = std::move(handler); }
    void SetFocusOnHome(MenuHandler handler) { FocusOnHome = std::move(handler); }
    MenuHandler ClickMinimap;

    // ---- what the scene shows ----
    void SetActiveLocation(bool isActive);
    // "X:{x} Y:{y}"; "X:? Y:?" when both are negative.
    void SetLocation(int32_t x, int32_t y);
    static std::string LocationText(int32_t x, int32_t y);
    void SetActiveCompass(bool isActive);
    bool IsCompassActive() const;
    void SetCompassAngle(float angle);
    void SetOwnerCastelDistance(int32_t distance);
    // The march list's calls: nothing while the HUD has no march list ("Group_World" missing).
    void InstantReturnMarch(int64_t marchID);
    void UpdateMarch(int64_t marchID);
    bool HasMarchQueueList() const { return marchQueueList.Get() != nullptr; }
    UIMarchQueueList* MarchQueueList() const { return marchQueueList.Get(); }

    Motor::Transform* LocationParent() const { return locationParent.Get(); }
    Label* LocationLabel() const { return locationText.Get(); }
    Label* CityDistanceText() const { return cityDistanceText.Get(); }
    Motor::Transform* CompassObject() const { return compassObject.Get(); }
    Button* CompassButton() const { return compassButton.Get(); }

    MenuHandler ClickWorldSearchHandler;
    MenuHandler ClickMarchQueue;
    MenuHandler MarchShortcutClick;
    MenuHandler CoordinateSearchConfirm;
    MenuHandler FocusOnHome;
    MenuHandler bookMarkList;

private:
    void InitializeWorldControls();
    static void Call(const MenuHandler& handler, void* sender, EventArgs<>& args) {
        if (handler) handler(sender, args);
    }

    Motor::Ref<Motor::Transform> locationParent;
    Motor::Ref<Label> locationText;
    Motor::Ref<Label> cityDistanceText;
    Motor::Ref<Motor::Transform> compassObject;
    Motor::Ref<Button> compassButton;
    Motor::Ref<Motor::Transform> marchGroup;
    Motor::Ref<UIMarchQueueList> marchQueueList;
};

} // namespace Tarnwick::Skarvo::Client
