#pragma once

// The lord's profile and the small widgets other screens place on their own nodes:
// - UIUserProfile: the HUD's profile button (portrait, level, experience and stamina gauges, unspent
//   divine-power points, the equipment mark);
// - UserProfileImage: a lord portrait chosen by the player's icon index;
// - UIRefreshButton: a button with a cost or count number;
// - UIRefreshTime: a label with the time left until the barter's free tickets renew, redrawn every frame.
// Every node is searched by name below the widget's own node; a missing node disables only its piece.

#include <cstdint>

#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/SlideImage.h"

namespace Tarnwick::Skarvo::Client {

class UserProfileImage : public UIMonoObject {
public:
    UserProfileImage() = default;
    UserProfileImage(const UserProfileImage& other) : UIMonoObject(other) {}

    // Makes the portrait a component templates may carry ("UserProfileImage").
    static void Register();

    void Awake() override;
    // The portrait of the PlayerIcon row `iconIndex`; an unknown index leaves the portrait as it is.
    void Setup(int32_t iconIndex);
    // Shows the given picture; a missing one is refused and the old one stays.
    void SetSprite(Image::Sprite picture);
    Image* ProfileImage() const { return profileImage.Get(); }

private:
    UICache<Image> profileImage;
};

class UIUserProfile : public Button {
public:
    UIUserProfile() = default;
    UIUserProfile(const UIUserProfile& other) : Button(other) {}

    void Awake() override;
    void SetUserLevel(int32_t level);
    // The gauges filled to current / max (empty when max is 0).
    void SetExperiencePoint(int32_t current, int32_t max);
    void SetActingPoint(int32_t current, int32_t max);
    // The points badge, shown only for points above 0.
    void SetDivinePowerPoint(int32_t points);
    void SetThumbnail(int32_t iconIndex);
    void ActiveEquipmentTag(bool on);

    Label* LevelText() const { return levelText.Get(); }
    void SetLevelText(Label* label) { levelText = label; }
    SlideImage* ExperiencePointGauge() const { return experiencePointGauge.Get(); }
    void SetExperiencePointGauge(SlideImage* gauge) { experiencePointGauge = gauge; }
    SlideImage* ActingPointGauge() const { return actingPointGauge.Get(); }
    void SetActingPointGauge(SlideImage* gauge) { actingPointGauge = gauge; }
    Motor::GameObject* divinePowerPoiontRoot() const { return divinePowerPoiontRoot_.Get(); }
    void SetDivinePowerPoiontRoot(Motor::GameObject* node) { divinePowerPoiontRoot_ = node; }
    Label* divinePowerPointLabel() const { return divinePowerPointLabel_.Get(); }
    void SetDivinePowerPointLabel(Label* label) { divinePowerPointLabel_ = label; }
    Motor::GameObject* EquipmentTag() const { return equipmentTag.Get(); }

private:
    UICache<Label> levelText;
    UICache<SlideImage> experiencePointGauge;
    UICache<SlideImage> actingPointGauge;
    UICache<Motor::GameObject> divinePowerPoiontRoot_;
    UICache<Label> divinePowerPointLabel_;
    UICache<Motor::GameObject> equipmentTag;
};

class UIRefreshButton : public Button {
public:
    UIRefreshButton() = default;
    UIRefreshButton(const UIRefreshButton& other) : Button(other) {}

    void Awake() override;
    // The number with thousands separators.
    void SetCount(int32_t count);
    Label* Number() const { return number.Get(); }

private:
    UICache<Label> number;
};

class UIRefreshTime : public UIMonoObject {
public:
    UIRefreshTime() = default;
    UIRefreshTime(const UIRefreshTime& other) : UIMonoObject(other) {}

    void Awake() override;
    void LateUpdate() override;
    Label* Time() const { return time.Get(); }

private:
    UICache<Label> time;
};

} // namespace Tarnwick::Skarvo::Client
