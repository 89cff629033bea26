#pragma once

// The HUD's resource button that plays the collection effect: the collected amount floats up over the
// button, and one, four or eight small icons (by how full the building's store was) fly from the building
// on screen into the button's icon, each arrival pulsing the icon once. UIDirectionResourceBar is the
// HUD's four-button bar of them; the city HUD starts the effect through BeginCollectAmountDirection.
// Main thread only.

#include <cstdint>

#include "city/screens/common/UIResourceBar.h"
#include "engine/Ref.h"
#include "hud/UIHUDWidgets.h"

namespace Motor {
class Canvas;
class Component;
class RectTransform;
} // namespace Motor

namespace Tarnwick::Skarvo::Client {

class Image;
class UICollectDirectionModel;

class UIDirectionResourceButton : public UIResourceButton {
public:
    static constexpr const char* TrailAssetPath = "UI_Prefabs/00_Effect/UI_Particle_Tail";
    static constexpr const char* FlyingHolderName = "(FlyingResourceIconDirection)";
    // How long the collected amount floats when its template has no clip to end it.
    static constexpr float FlyingTextSeconds = 1.5f;
    // How long an icon pulse without a clip of its own stays.
    static constexpr float PulseSeconds = 0.4f;

    UIDirectionResourceButton() = default;
    // What it found belongs to the instance: a copy finds its own.
    UIDirectionResourceButton(const UIDirectionResourceButton& other) : UIResourceButton(other) {}

    // The amount's flying text, then the flying icons from the collected model: 1 below
    // "magic.InitValue.RssStorageRate1" percent of the maximum, 4 below "...RssStorageRate2", else 8; a
    // maximum of 0 or less flies none.
    void FlyingTextAnimationStart(int32_t amount, int32_t maxAmount, const Motor::Component* collectModel);
    // `count` icons from the collected model to the button's icon; none when count < 1 or without a holder.
    void FlyingIconDirectionStart(int32_t count, const Motor::Component* collectModel);
    // An icon arrived: it goes and the icon pulses once.
    void OnEndCollectDirection(UICollectDirectionModel& model);
    void CollectResourceIconDircetionStart();
    // The number of icons for a collected share of the store (percent of the maximum).
    static int32_t FlyingIconCount(int32_t amount, int32_t maxAmount);

    Motor::GameObject* IconFxTemplate() const { return iconFxTemplate.Get(); }
    Motor::GameObject* FlyingTextFxTemplate() const { return flyingTextFxTemplate.Get(); }
    Motor::Transform* FlyingTextParent() const { return flyingTextParent.Get(); }
    Image* Icon() const { return icon.Get(); }
    Motor::GameObject* FxIcon() const { return fxIcon.Get(); }
    Motor::Canvas* UIRootCanvas() const { return uiRootCanvas.Get(); }
    Motor::RectTransform* FlyingResourceTemplate() const { return flyingResourceTemplate.Get(); }

    void Awake() override;

private:
    UICache<Motor::GameObject> iconFxTemplate;
    UICache<Motor::GameObject> flyingTextFxTemplate;
    UICache<Motor::Transform> flyingTextParent;
    UICache<Image> icon;
    UICache<Motor::GameObject> fxIcon;
    UICache<Motor::Canvas> uiRootCanvas;
    UICache<Motor::RectTransform> flyingResourceTemplate;
};

// The HUD's resource bar whose buttons play the collection effect.
class UIDirectionResourceBar : public UIResourceBar<UIDirectionResourceButton> {
public:
    UIDirectionResourceBar() = default;
    UIDirectionResourceBar(const UIDirectionResourceBar& other)
        : UIResourceBar<UIDirectionResourceButton>(other) {}

    // The effect on the button of that resource (Food 1 .. Mana 4); any other type does nothing.
    void BeginCollectAmountDirection(int32_t resourceType, int32_t amount, int32_t maxAmount,
                                     const Motor::Component* collectModel);
};

} // namespace Tarnwick::Skarvo::Client
