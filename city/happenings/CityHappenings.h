#pragma once

// The city's happenings: small timed events at fixed places in the 3D city (a fire, a lost cart) that the
// player clears with a gesture on a floating icon for a reward. When a happening is due and which of its
// places it uses are the player model's rules; here the places (HappeningSiteModels, one list per
// happening under the scene object "Happening"), the poller that shows a due happening (UIHappening), the
// canvas of gesture icons that follows the places on screen (UIHappeningCanvas) and the three gestures:
// pull (drag up 250 units), repeat (three taps, each within half a second), rub (six alternating strokes
// to the ends of a 30-unit swing). Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/animation/AnimationAssist.h"
#include "app/scenes/Model.h"
#include "core/scene/MonoObject.h"
#include "core/scene/UIMonoObject.h"
#include "data/ControlTrait.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"
#include "ui/controls/UICanvasObject.h"

namespace Motor {
class Animator;
}

namespace Tarnwick::Skarvo::Model {
class Reward;
}

namespace Tarnwick::Skarvo::Client {

class UIFlyingItemText;
class UICityHUD;

// One place where a happening can appear.
class HappeningSiteModel : public Client::Scenes::Model {
public:
    static constexpr const char* FireGroupName = "Fire";
    static constexpr const char* FireSound = "Scene_Fire";

    void LoadComponents();
    void Activate();
    void Complete();
    // Hides the place once the controller's completion has played.
    void reserveDeactivation(Motor::Animator* animator);
    Motor::Animator* OwnAnimator() const { return animator.Get(); }
    std::size_t ChildAnimatorCount() const { return animators.size(); }
    bool DeactivationPending() const { return static_cast<bool>(cancelDeactivation); }

private:
    bool IsFire() const;
    std::string SoundKey() const;
    Motor::Ref<Motor::Animator> animator;
    std::vector<Motor::Ref<Motor::Animator>> animators;
    std::function<void()> cancelDeactivation;
};

class HappeningSiteModels : public MonoObject {
public:
    static constexpr const char* ObjectName = "Happening";
    static HappeningSiteModels* Instance();
    void SetGlobalInstance();
    void Awake() override;
    // The places of the happening's row under its group; false when the scene has none.
    bool CreateHappeningSiteModel(int32_t happeningID, const std::string& groupName);
    // The place `idx` of the happening's list (wrapping is the caller's); null without one.
    HappeningSiteModel* GetModel(int32_t id, int32_t idx) const;
    std::size_t CountOf(int32_t id) const;

private:
    std::map<int32_t, std::vector<Motor::Ref<HappeningSiteModel>>> modelsByID;
};

// The floating icon of one gesture.
class UIHappeningIcon : public UIMonoObject {
public:
    static constexpr const char* ShowClip = "Happening_show";
    std::string ClickAnimationClipName = "Harvest_click";

    // The touch point in canvas units, centred on the canvas; tests install their own.
    static std::function<Motor::Vector3()>& TouchSource();

    void LoadComponents();
    void Bind(Client::Scenes::Model* model, Skarvo::Model::ControlTrait trait,
              std::function<void()> onComplete);
    void Appear();
    void CompleteHappening(bool immediately);
    void RequestHide(bool immediately);
    void SetAlpha(float a);
    float GroupAlpha() const { return groupAlpha; }
    Motor::Vector3 GetScreenPointFromTouch() const;
    // The icon's position on the canvas (its anchored position, depth 0).
    Motor::Vector3 IconPosition() const;
    void SetIconPosition(Motor::Vector3 position);

    virtual void OnAppear() {}
    virtual void OnPress() {}
    virtual void OnRelease() {}
    virtual std::string SpriteName() const { return {}; }
    // Under the player's finger (a pull or a rub under way): the canvas leaves it where it stands.
    virtual bool Held() const { return false; }
    // Out of sight while shown (no clear place near its object); shown again once uncovered.
    void SetCovered(bool value);
    bool IsCovered() const { return covered; }

    Client::Scenes::Model* TargetModel() const { return targetModel.Get(); }
    Skarvo::Model::ControlTrait Trait() const { return trait; }
    bool IsHide = true;

protected:
    Motor::Ref<Client::Scenes::Model> targetModel;
    Skarvo::Model::ControlTrait trait = Skarvo::Model::ControlTrait::Invalid;
    std::function<void()> onComplete;
    Motor::Ref<AnimationAssist> animationAssist;
    float groupAlpha = 1.0f;
    bool covered = false;
};

// Hands the press and the release on the icon's button to the icon.
class UIHappeningPressRelay : public MonoObject,
                              public Motor::IPointerDownHandler,
                              public Motor::IPointerUpHandler {
public:
    Motor::Ref<UIHappeningIcon> Icon;
    void OnPointerDown(Motor::PointerEventData& eventData) override;
    void OnPointerUp(Motor::PointerEventData& eventData) override;
};

class UIHappeningIconPull : public UIHappeningIcon {
public:
    static constexpr int32_t Goal = 250;
    static constexpr float Reach = 300.0f;
    void OnAppear() override;
    void OnPress() override;
    void OnRelease() override;
    void LateUpdate() override;
    std::string SpriteName() const override { return "Icon_Happening_Pull"; }
    bool Held() const override { return isDragging || currentPoint > 0; }
    int32_t Progress() const { return currentPoint; }

private:
    int32_t currentPoint = 0;
    bool isDragging = false;
    Motor::Vector3 touchDiff;
    float iniY = 0.0f;
};

class UIHappeningIconRepeat : public UIHappeningIcon {
public:
    static constexpr int32_t Goal = 3;
    static constexpr float Window = 0.5f;
    void OnAppear() override;
    void OnPress() override;
    void LateUpdate() override;
    std::string SpriteName() const override { return "Icon_Happening_Repeat"; }
    int32_t Taps() const { return currentPoint; }

private:
    int32_t currentPoint = 0;
    float waitingTime = 0.0f;
    float size = 1.0f;
};

class UIHappeningIconRub : public UIHappeningIcon {
public:
    static constexpr int32_t Goal = 6;
    static constexpr float Swing = 30.0f;
    void OnAppear() override;
    void OnPress() override;
    void OnRelease() override;
    void LateUpdate() override;
    std::string SpriteName() const override { return "Icon_Happening_Rub"; }
    bool Held() const override { return isDragging; }
    int32_t Strokes() const { return currentPoint; }

private:
    int32_t currentPoint = 0;
    bool isDragging = false;
    Motor::Vector3 touchDiff;
    float iniX = 0.0f;
};

class UIHappeningCanvas : public UICanvasObject {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/ContextMenu/ContextMenu_Happening";
    static constexpr int32_t SlotCount = 4;

    void Awake() override;
    void LateUpdate() override;
    void Attach(Client::Scenes::Model* model, Skarvo::Model::ControlTrait trait, std::function<void()> click);
    void ShowFlyingText(Client::Scenes::Model* model, const Skarvo::Model::Reward& reward);
    void DetachImmediately(Client::Scenes::Model* model, Skarvo::Model::ControlTrait trait);
    void SetAlpha(float alpha);
    float TargetAlpha() const { return canvasGroupAlpha; }
    UIHappeningIcon* IconOf(Client::Scenes::Model* model, Skarvo::Model::ControlTrait trait) const;
    std::vector<UIHappeningIcon*> ExistIcons(Client::Scenes::Model* model) const;
    // Where the icons in sight stand on the screen (a citizen's line stands clear of them).
    std::vector<Motor::Rect> ShownAreas() const;
    // The world-to-canvas mapping (the city installs the camera's).
    std::function<Motor::Vector3(Motor::Vector3 world)> WorldToCanvas;
    // The places on the screen the icons stand clear of (the city's HUD buttons and quest tip), read each
    // frame. An icon over an object at the screen's edge is kept whole on the screen; one that would stand
    // behind such a place is placed beside it, the nearest way that keeps it on the screen and within
    // twice its size of its object, or, with no such place, covered until its object moves clear.
    std::function<std::vector<Motor::Rect>()> ClearOf;
    static float OffsetOf(Skarvo::Model::ControlTrait trait);

private:
    UIHappeningIcon* AttachIcon(Client::Scenes::Model* model, Skarvo::Model::ControlTrait trait);
    UIHappeningIcon* CreateIcon(Skarvo::Model::ControlTrait trait);
    void SortSiblingIndex(std::array<Motor::Ref<UIHappeningIcon>, SlotCount>& slots);

    std::map<Client::Scenes::Model*, std::array<Motor::Ref<UIHappeningIcon>, SlotCount>> icons;
    std::map<Client::Scenes::Model*, Motor::Ref<UIFlyingItemText>> flyingItemTexts;
    Motor::Ref<Motor::Transform> iconTemplate;
    Motor::Ref<Motor::Transform> flyingTextTemplate;
    float canvasGroupAlpha = 1.0f;
    float alpha = 1.0f;
};

// The city's poller and claimer of happenings.
class UIHappening {
public:
    static constexpr std::array<int32_t, 6> HappeningIDs{8901000, 8901001, 8901002,
                                                         8901003, 8901004, 8901005};

    void Load(Motor::Transform* mainLayer, UICityHUD* cityHUD);
    // Lets a test or a scene give the registry and canvas directly.
    void Attach(HappeningSiteModels* sites, UIHappeningCanvas* canvas, UICityHUD* cityHUD);
    void Update();
    bool ActivateHappening(int32_t happeningID);
    void OnClickHappening(int32_t happeningID, int32_t rnd);
    void SetCanvasEnabled(bool enabled);
    UIHappeningCanvas* GetHappeningCanvas() const { return happeningCanvas.Get(); }
    HappeningSiteModels* Sites() const { return happeningSiteModels.Get(); }
    bool IsShown(int32_t happeningID) const;
    // The place of a happening for the model's random number: entry rnd mod count; null without places.
    HappeningSiteModel* PlaceOf(int32_t happeningID, int32_t rnd) const;

private:
    Motor::Ref<HappeningSiteModels> happeningSiteModels;
    Motor::Ref<UIHappeningCanvas> happeningCanvas;
    Motor::Ref<UICityHUD> cityHUD;
    std::map<int32_t, bool> activeHappening;
};

} // namespace Tarnwick::Skarvo::Client
