#pragma once

// The building names that show while the player holds a finger on the city: 0.2 s after the camera reports
// a held touch every built building shows its name in a tag above it (never while a ring menu is open),
// and lifting the finger hides them all. The tags live on one canvas ("UI_Prefabs/HUD/Mark/NameMark",
// template child "Group") switched on and off as a whole; each tag follows its building's name anchor, 50
// units below it, and scales with the camera's distance. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ScaleSimpleEquation.h"
#include "core/Subscription.h"
#include "engine/Coroutine.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "ui/controls/Label.h"
#include "ui/controls/UICanvasObject.h"

namespace Tarnwick::Skarvo::Client {

class CityScene;
class SlotModel;
class TouchCamera;

class CityNameTagItem : public UIMonoObject {
public:
    static constexpr float MinSize = 0.7f;
    static constexpr float MaxSize = 1.2f;
    static constexpr float BelowAnchor = 50.0f;

    CityNameTagItem() = default;
    CityNameTagItem(const CityNameTagItem& other) : UIMonoObject(other) {}

    void SetSlotModel(SlotModel* slot);
    void SetCamera(TouchCamera* camera);
    // The shown name (the scene object's own name stays).
    void SetNameText(const std::string& text);
    void LateUpdate() override;
    // (s, s, 1): s on the line through (nearest zoom, 1.2) and (farthest zoom, 0.7), never below 0.7.
    Motor::Vector3 GetScale(Motor::Vector3 worldPosition) const;

    SlotModel* Slot() const { return slotModel.Get(); }
    Label* NameLabel() const { return nameLabel.Get(); }

private:
    UICache<Label> nameLabel;
    Motor::Ref<UICanvasObject> canvasObject;
    Motor::Ref<SlotModel> slotModel;
    Motor::Ref<TouchCamera> touchCamera;
    ScaleSimpleEquation scaleEquation;
};

class UICityNameTag : public UICanvasObject {
public:
    static constexpr const char* Path = "UI_Prefabs/HUD/Mark/NameMark";
    static const char* AssetPath() { return Path; }
    UICityNameTag() = default;
    UICityNameTag(const UICityNameTag& other) : UICanvasObject(other) {}
};

class NameTagSystem {
public:
    static constexpr float ShowDelaySeconds = 0.2f;
    // The slot that never gets a tag.
    static constexpr int32_t UntaggedSlotID = 23;

    static std::unique_ptr<NameTagSystem> Creation(CityScene& scene);
    explicit NameTagSystem(CityScene& scene);
    ~NameTagSystem();
    NameTagSystem(const NameTagSystem&) = delete;
    NameTagSystem& operator=(const NameTagSystem&) = delete;

    void Show();
    void Hide();
    void ShowAll();
    void HideAll();
    void RestoreCollectors() {}
    void TranslucentCollectors() {}

    // The camera's held-touch state (Show and Hide run on a change only).
    void SetPressed(bool value);
    bool Pressed() const { return pressed; }
    UICityNameTag* Canvas() const { return canvas.Get(); }
    // The labels shown now, each with its slot's node: where a building's name is drawn (world
    // rectangles of the canvases' space). None while the labels are hidden.
    std::vector<std::pair<const Motor::Transform*, Motor::Rect>> ShownAreas() const;
    const std::map<SlotModel*, Motor::Ref<CityNameTagItem>>& Items() const { return list; }

private:
    void Bind();

    CityScene& scene;
    std::map<SlotModel*, Motor::Ref<CityNameTagItem>> list;
    std::function<void()> hideActions;
    bool pressed = false;
    Motor::Ref<UICityNameTag> canvas;
    Subscription pressedSubscription;
};

} // namespace Tarnwick::Skarvo::Client
