/*
 * Shows the player's level, gauges, points and portrait on the HUD profile, together with a
 * refresh button's count and a refresh countdown. The profile and the button show only what
 * callers pass to their setters, while the countdown reads the current user itself every frame.
 * Awake binds the nodes beforehand, and a setter whose node was not found does nothing.
 */
#include "hud/UIUserProfile.h"

#include "app/assets/AssetAssist.h"
#include "data/PlayerIcon.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "hud/GuidanceTracker.h"
#include "hud/UIBaseHUD.h"
#include "model/user/User.h"
#include "model/user/UserBarterComponent.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

// ---- portrait ----

void UserProfileImage::Register() {
    // The lookup makes repeated calls harmless: the type is registered under its name only once.
    if (Motor::TypeRegistry::Find("UserProfileImage") == nullptr)
        Motor::TypeRegistry::Register<UserProfileImage>("UserProfileImage");
}

void UserProfileImage::Awake() {
    UIMonoObject::Awake();
    profileImage = FindImage("Photo_mask/Face_Img", transform());
}

void UserProfileImage::Setup(int32_t iconIndex) {
    const auto row = Model::PlayerIcon::Get(iconIndex);
    // An icon index without a table row leaves the present portrait in place.
    if (row == nullptr) return;
    SetSprite(AssetAssist::LoadIcon(row->Icon()));
}

void UserProfileImage::SetSprite(Image::Sprite picture) {
    if (Image* image = profileImage.Get()) image->SetImage(std::move(picture));
}

// ---- profile ----

void UIUserProfile::Awake() {
    Button::Awake();
    // Names such as "Text" and "Gauge" occur under several parents here, so each parent is found
    // first and the child is looked up below it.
    if (Motor::Transform* level = FindChild("Level", transform())) levelText = FindLabel("Text", level);
    if (Motor::Transform* left = FindChild("Gauge_L", transform()))
        experiencePointGauge = FindImage<SlideImage>("Gauge", left);
    if (Motor::Transform* right = FindChild("Gauge_R", transform()))
        actingPointGauge = FindImage<SlideImage>("Gauge", right);
    // The guidance can point at the profile.
    if (Motor::Transform* marker = FindChild("GuidanceTracker", transform())) {
        // A tracker already on the marker node is reused and its target overwritten, so the node
        // does not get a second one.
        auto* tracker = marker->gameObject()->GetOrAddComponent<GuidanceTracker>();
        tracker->TargetName = "ButtonPlayer";
        tracker->IsUI = true;
    }
    if (Motor::Transform* tag = FindChild("RedDot", transform())) equipmentTag = tag->gameObject();
    if (Motor::Transform* root = FindChild("Num_Count", transform())) {
        divinePowerPoiontRoot_ = root->gameObject();
        divinePowerPointLabel_ = FindLabel("Text", root);
    }
}

void UIUserProfile::SetUserLevel(int32_t level) {
    if (Label* label = levelText.Get()) label->SetTextFromParameters({level});
}

void UIUserProfile::SetExperiencePoint(int32_t current, int32_t max) {
    if (SlideImage* gauge = experiencePointGauge.Get()) gauge->SetValue(current, max);
}

void UIUserProfile::SetActingPoint(int32_t current, int32_t max) {
    if (SlideImage* gauge = actingPointGauge.Get()) gauge->SetValue(current, max);
}

// The badge shows only for a positive count: 3 shows it with 3, while 0 or less hides it and
// leaves the old number on the hidden label.
void UIUserProfile::SetDivinePowerPoint(int32_t points) {
    Motor::GameObject* root = divinePowerPoiontRoot_.Get();
    if (root == nullptr) return;
    root->SetActive(points > 0);
    if (points > 0)
        if (Label* label = divinePowerPointLabel_.Get()) label->SetTextFromParameters({points});
}

void UIUserProfile::SetThumbnail(int32_t iconIndex) {
    // The portrait is searched by its component type at each call and not kept from Awake, so one
    // attached later is found as well.
    if (auto* image = FindChild<UserProfileImage>(transform())) image->Setup(iconIndex);
}

void UIUserProfile::ActiveEquipmentTag(bool on) {
    if (Motor::GameObject* tag = equipmentTag.Get()) tag->SetActive(on);
}

// ---- refresh widgets ----

void UIRefreshButton::Awake() {
    Button::Awake();
    if (Motor::Transform* cash = FindChild("Cash", transform())) number = FindLabel("Num", cash);
}

void UIRefreshButton::SetCount(int32_t count) {
    if (Label* label = number.Get()) label->SetLabel(UITextExtension::AsCommaString(count));
}

void UIRefreshTime::Awake() {
    UIMonoObject::Awake();
    time = FindLabel("Text", transform());
}

// Without a user the label keeps its last text.
void UIRefreshTime::LateUpdate() {
    Label* label = time.Get();
    Model::User* user = UIBaseHUD::CurrentUser();
    if (label == nullptr || user == nullptr) return;
    // The time left is measured on the user's own clock: a refresh at 10:00 seen at 9:30 gives 30
    // minutes.
    const TimeSpan remaining = user->Barter().FreeTicketRefreshTime() - user->Now();
    label->SetLabel(UITextExtension::AsTimeText(remaining));
}

} // namespace Tarnwick::Skarvo::Client
