#pragma once

#include <functional>
#include <utility>
#include <vector>

// The throne war on the world map: the icons that float over the king's and the title holders' castles and
// over the flag (on its carrier's march, then on the captor's capital), and the throne's menu functions
// (description, past kings, the title tab, a title for a castle's owner, a castle owner's title). Main thread
// only.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/Rect.h"
#include "engine/Ref.h"
#include "model/world/ThroneStateTrait.h"
#include "ui/controls/UICanvasObject.h"
#include "world/model/UIWorldIndicators.h"

namespace Tarnwick::Skarvo::Client {

class Image;
class Label;
class TileModel;
class WorldScene;

// An icon that follows a scene object on the indicator canvas; it lets go of an object that vanished.
class UIThroneIndicator : public UIMonoObject {
public:
    UIThroneIndicator() = default;
    UIThroneIndicator(const UIThroneIndicator& other) : UIMonoObject(other) {}
    void Awake() override;
    void LateUpdate() override;
    void SetDefaultSprite(std::string_view iconName);
    void SetTarget(Motor::Transform* target);
    void SetKingTarget(Motor::Transform* target, bool king);
    void SetTitleTarget(Motor::Transform* target, int32_t titleID);
    void Release();
    void UpdatePosition();
    Motor::Transform* Target() const { return target.Get(); }
    // The box of what it shows (its icon and effects), in screen pixels; empty when it shows nothing.
    Motor::Rect DrawnArea() const;
    bool IsBuff = true;
    float OffsetY = 300.0f;
    // The pictures of the map's objects, each with its node (none: unset): a mark that would stand over
    // another object's than the one it follows steps off it, the nearest way within KeepOffReach times its
    // size, and stays where it is with no such way.
    std::function<std::vector<std::pair<const Motor::Transform*, Motor::Rect>>()> KeptOffOthers;
    static constexpr float KeepOffReach = 1.5f;

private:
    void KeepOffOthers(Motor::RectTransform& rect, const Motor::Transform& followed);

    Motor::Ref<Motor::Transform> target;
    UICache<Image> icon;
    Motor::Ref<Motor::GameObject> buffFx, debuffFx;
};

// The indicators' owner: one for the flag and one per title.
class ThroneIndicatorSystem {
public:
    explicit ThroneIndicatorSystem(WorldScene& scene);
    UIWorldIndicators* Indicators() const { return indicators.Get(); }
    UIThroneIndicator* ThroneFlag() const { return throneFlag.Get(); }
    UIThroneIndicator* TitleIndicator(int32_t titleID) const;
    bool ExistTitleIndicator(int32_t titleID) const;
    void FlagSetTarget(Motor::Transform* target);
    void HideFlag();
    void CheckFlagTargetAndHide(Motor::Transform* target);
    void ThroneTitleSetTarget(Motor::Transform* target, int32_t titleID);
    void ThroneKingSetTarget(Motor::Transform* target, bool king);
    void HideThroneTitle(int32_t titleID);
    void CheckThroneTitleAndHide(Motor::Transform* target);
    void HideAllThroneTitle();
    // The indicators that follow an object now.
    std::vector<UIThroneIndicator*> Shown() const;

private:
    Motor::Ref<UIWorldIndicators> indicators;
    Motor::Ref<UIThroneIndicator> throneFlag;
    std::map<int32_t, Motor::Ref<UIThroneIndicator>> throneTitles;
};

// Installs the throne's marks and menu functions on the scene (WorldSceneContext::Throne).
void InstallThroneWorld(WorldScene& scene);

} // namespace Tarnwick::Skarvo::Client
