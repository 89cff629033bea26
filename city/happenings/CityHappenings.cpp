/*
 * Shows the city's happenings as places in the scene, each with a touch icon over it, and claims
 * the reward once the icon's gesture is finished. UIHappening::Update polls the user's city; a due
 * happening gets one place, picked by the model's random number, an icon on the canvas and a
 * callback to OnClickHappening. The icons count their own pull, tap or rub progress and run that
 * callback at the goal, which claims the reward, closes the place and refreshes the HUD. The
 * activeHappening flags keep a shown happening from being attached again. Load or Attach has to
 * supply the sites first, as Update does nothing without them.
 */
#include "city/happenings/CityHappenings.h"

#include <algorithm>
#include <cmath>

#include "app/assets/AssetAssist.h"
#include "app/sound/SoundManager.h"
#include "city/interaction/CityWidgets.h"
#include "city/screens/UICityHUD.h"
#include "controllers/GameController.h"
#include "controllers/HappeningController.h"
#include "controllers/RunningGame.h"
#include "core/LogAssist.h"
#include "data/Happening.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/NodeLookup.h"
#include "engine/Object.h"
#include "engine/Quaternion.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "hud/bubbles/BubbleIndicator.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "ui/controls/Button.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

using Motor::Vector3;
using Skarvo::Model::ControlTrait;

namespace {

// The object can be destroyed during the wait, so it is kept as a Ref and looked up again before
// it is hidden.
Motor::Routine HideAfter(Motor::GameObject* place, float seconds) {
    Motor::Ref<Motor::GameObject> held(place);
    co_await Motor::WaitForSeconds(seconds);
    if (Motor::GameObject* live = held.Get()) live->SetActive(false);
}

} // namespace

// ---- places ----

void HappeningSiteModel::LoadComponents() {
    animator = gameObject()->GetComponent<Motor::Animator>();
    animators.clear();
    // The search takes in inactive children, and the place's own animator is left out so that the
    // list holds just the parts below it. Activate and Complete use the list when the place has no
    // animator of its own.
    for (Motor::Animator* each : gameObject()->GetComponentsInChildren<Motor::Animator>(true))
        if (each != animator.Get()) animators.emplace_back(each);
    // Places start hidden and stay so until Activate.
    gameObject()->SetActive(false);
}

bool HappeningSiteModel::IsFire() const {
    Motor::Transform* parent = transform()->parent();
    return parent != nullptr && parent->gameObject()->name() == FireGroupName;
}

// Group name followed by place name, so group "A" with child "B" gives "AB". Activate starts the
// loop under this key and Complete stops it under the same one, so neither object may be renamed
// or moved to another parent while the sound runs.
std::string HappeningSiteModel::SoundKey() const {
    Motor::Transform* parent = transform()->parent();
    return (parent != nullptr ? parent->gameObject()->name() : std::string()) + gameObject()->name();
}

// Shows the place again even if the last Complete still has a hide pending. That hide is cancelled
// first, or it would switch off the place just shown.
void HappeningSiteModel::Activate() {
    if (cancelDeactivation) {
        // The member is emptied before the call, so the same cancel is not run a second time by a
        // later Activate.
        auto cancel = std::move(cancelDeactivation);
        cancelDeactivation = nullptr;
        cancel();
    }
    gameObject()->SetActive(true);
    if (Motor::Animator* own = animator.Get()) {
        own->SetTrigger("Show");
    } else {
        for (auto& each : animators)
            if (each) each->SetTrigger("Show");
    }
    if (IsFire() && SoundManager::Verify())
        SoundManager::Instance()->Play3DEffectLoop(SoundKey(), FireSound, transform(), 1000, 1, 0, 0, 0);
}

void HappeningSiteModel::Complete() {
    if (Motor::Animator* own = animator.Get()) {
        own->SetTrigger("Complete");
        reserveDeactivation(own);
    } else {
        for (auto& each : animators)
            if (each) each->SetTrigger("Complete");
        // Without an animator of its own the place takes its hiding time from the second child
        // animator. With fewer than two there is nothing to time by, and it goes at once.
        if (animators.size() >= 2 && animators[1])
            reserveDeactivation(animators[1].Get());
        else
            gameObject()->SetActive(false);
    }
    if (IsFire() && SoundManager::Verify()) SoundManager::Instance()->Stop3DEffectLoop(SoundKey());
}

// Hides the place after its closing clip. The length comes from the second clip when there are
// three or more, from the first when there are exactly two, and is one second in the other cases,
// for instance a single clip or an empty clip entry.
void HappeningSiteModel::reserveDeactivation(Motor::Animator* controller) {
    float delay = 1.0f;
    if (controller != nullptr) {
        const auto& clips = controller->clips();
        if (clips.size() >= 3 && clips[1])
            delay = clips[1]->length;
        else if (clips.size() == 2 && clips[0])
            delay = clips[0]->length;
    }
    Motor::Coroutine running = StartCoroutine(HideAfter(gameObject(), delay));
    // If the routine did not start, nothing would hide the place later, so it is hidden here and
    // no cancel is stored.
    if (!running) {
        gameObject()->SetActive(false);
        return;
    }
    Motor::Ref<HappeningSiteModel> self(this);
    // The callback holds a Ref and not a bare pointer, so calling it after the place is gone does
    // nothing.
    cancelDeactivation = [self, running] {
        if (HappeningSiteModel* place = self.Get()) place->StopCoroutine(running);
    };
}

// ---- the registry ----

namespace {
Motor::Ref<HappeningSiteModels>& GlobalSites() {
    static Motor::Ref<HappeningSiteModels> instance;
    return instance;
}
} // namespace

HappeningSiteModels* HappeningSiteModels::Instance() {
    return GlobalSites().Get();
}

void HappeningSiteModels::SetGlobalInstance() {
    GlobalSites() = this;
}

void HappeningSiteModels::Awake() {
    MonoObject::Awake();
    for (const auto& row : Skarvo::Model::GameData<Skarvo::Model::Happening>::All())
        // The row's Name is the name of the scene group, as the file holds it (not its translation).
        if (row) CreateHappeningSiteModel(row->ID(), row->name.Key().value_or(""));
}

// Makes a place of each direct child of the group. Child order becomes the place index, which the
// random number selects by, so reordering the children in the scene changes which place a given
// number picks.
bool HappeningSiteModels::CreateHappeningSiteModel(int32_t happeningID, const std::string& groupName) {
    // A happening without a group in the scene has no places, and is never shown.
    Motor::Transform* group = Motor::NodeLookup::FindOptional(*transform(), groupName);
    if (group == nullptr) return false;
    std::vector<Motor::Ref<HappeningSiteModel>> places;
    for (int i = 0; i < group->childCount(); ++i) {
        Motor::GameObject* child = group->GetChild(i)->gameObject();
        auto* place = child->GetOrAddComponent<HappeningSiteModel>();
        place->LoadComponents();
        places.emplace_back(place);
    }
    // A second call with the same ID replaces the earlier list.
    modelsByID[happeningID] = std::move(places);
    return true;
}

// Gives null for an unknown ID and for an index outside the list, negative ones included, so
// callers can pass a computed index and test the result.
HappeningSiteModel* HappeningSiteModels::GetModel(int32_t id, int32_t idx) const {
    auto found = modelsByID.find(id);
    if (found == modelsByID.end() || idx < 0 || idx >= static_cast<int32_t>(found->second.size()))
        return nullptr;
    return found->second[static_cast<std::size_t>(idx)].Get();
}

// Counts the stored entries, not the live ones: GetModel can still give null for an index below
// this count. Zero stands for a happening without places, and callers test for it before taking a
// remainder.
std::size_t HappeningSiteModels::CountOf(int32_t id) const {
    auto found = modelsByID.find(id);
    return found == modelsByID.end() ? 0 : found->second.size();
}

// ---- icons ----

void UIHappeningPressRelay::OnPointerDown(Motor::PointerEventData&) {
    if (UIHappeningIcon* icon = Icon.Get()) icon->OnPress();
}

void UIHappeningPressRelay::OnPointerUp(Motor::PointerEventData&) {
    if (UIHappeningIcon* icon = Icon.Get()) icon->OnRelease();
}

// One source shared by all icons. When it is set, its result replaces the position worked out from
// the mouse and the screen size.
std::function<Vector3()>& UIHappeningIcon::TouchSource() {
    static std::function<Vector3()> source;
    return source;
}

void UIHappeningIcon::LoadComponents() {
    animationAssist = gameObject()->GetOrAddComponent<AnimationAssist>();
    // The presses land on the image below the icon, so a relay there passes them up to OnPress and
    // OnRelease.
    if (Motor::Transform* press = transform()->Find("Base/Image"))
        press->gameObject()->GetOrAddComponent<UIHappeningPressRelay>()->Icon = this;
}

// Points the icon at a model and a callback without touching IsHide or the gesture's progress.
// Appear does both, so a hidden icon needs Appear after Bind, while one already on show can be
// rebound in the middle of a gesture.
void UIHappeningIcon::Bind(Client::Scenes::Model* model, ControlTrait value, std::function<void()> complete) {
    covered = false;
    gameObject()->SetActive(true);
    targetModel = model;
    trait = value;
    onComplete = std::move(complete);
    if (Motor::Transform* example = transform()->Find("Base/Icon_Node/Example"))
        if (auto* image = example->gameObject()->GetComponent<Motor::Image>())
            if (const std::string name = SpriteName(); !name.empty())
                image->SetSprite(AssetAssist::LoadIcon(name));
    if (AnimationAssist* animation = animationAssist.Get()) animation->StopPlayback();
}

void UIHappeningIcon::Appear() {
    IsHide = false;
    if (AnimationAssist* animation = animationAssist.Get()) animation->SetTrigger("Show");
    OnAppear();
}

// Runs the callback before hiding. IsHide guards both halves, so a second call on a hidden icon
// neither claims again nor restarts the animation.
void UIHappeningIcon::CompleteHappening(bool immediately) {
    if (onComplete && !IsHide) {
        // A copy is called because the callback may lead to Bind, which replaces onComplete; the
        // function being run must not be destroyed under itself.
        auto complete = onComplete;
        complete();
    }
    RequestHide(immediately);
}

void UIHappeningIcon::RequestHide(bool immediately) {
    if (IsHide) return;
    // Set at once, even when the object stays active for the click animation: from here on the
    // canvas no longer places the icon or counts it as shown.
    IsHide = true;
    AnimationAssist* animation = animationAssist.Get();
    if (immediately || animation == nullptr) {
        gameObject()->SetActive(false);
        return;
    }
    animation->SetTrigger("Click");
    auto clip = animation->GetAnimationClip(ClickAnimationClipName);
    StartCoroutine(HideAfter(gameObject(), clip ? clip->length : 0.0f));
}

// Switches the object off while there is no free spot for the icon, without marking it hidden, so
// the canvas keeps trying to place it and can bring it back.
void UIHappeningIcon::SetCovered(bool value) {
    if (covered == value) return;
    covered = value;
    // A hidden icon stays out of sight whatever covers it.
    if (!IsHide) gameObject()->SetActive(!covered);
}

// While the show clip is the current one, groupAlpha keeps its value. After that the input is
// squeezed into 0.25 to 1, so an icon at zero is still faintly visible; an input of 0.5 gives
// 0.625.
void UIHappeningIcon::SetAlpha(float a) {
    if (AnimationAssist* animation = animationAssist.Get())
        if (auto clip = animation->GetCurrentAnimationClip(); clip && clip->name == ShowClip) return;
    groupAlpha = a * 0.75f + 0.25f;
}

// Turns the touch from screen pixels into canvas units measured from the canvas's centre, the same
// units as the icon's anchored position.
Vector3 UIHappeningIcon::GetScreenPointFromTouch() const {
    if (auto& source = TouchSource()) return source();
    Motor::RectTransform* canvas = transform()->parent() != nullptr
                                       ? dynamic_cast<Motor::RectTransform*>(transform()->parent())
                                       : nullptr;
    // The canvas's own width and height: it stretches over its parent, so its sizeDelta is no size.
    const Motor::Vector2 size =
        canvas != nullptr ? Motor::RectTransformUtility::Size(*canvas) : Motor::Vector2(1080.0f, 1920.0f);
    const float w = size.x;
    const float h = size.y;
    const Vector3 touch = Motor::Input::mousePosition;
    // The touch becomes a fraction of the screen first; a screen size of zero gives 0 instead of a
    // division by zero.
    const float vx = Motor::Screen::width() > 0 ? touch.x / static_cast<float>(Motor::Screen::width()) : 0.0f;
    const float vy =
        Motor::Screen::height() > 0 ? touch.y / static_cast<float>(Motor::Screen::height()) : 0.0f;
    // On a 1080 by 1920 canvas a fraction of 0.25 across gives 270 - 540 = -270, and a touch at
    // mid-screen gives (0, 0).
    return Vector3(vx * w - w * 0.5f, vy * h - h * 0.5f, 0.0f);
}

// Reads the same property that SetIconPosition writes, so the two can be used as a pair to shift
// the icon.
Vector3 UIHappeningIcon::IconPosition() const {
    if (Motor::RectTransform* rect = RectTransform()) {
        const auto at = rect->anchoredPosition();
        return Vector3(at.x, at.y, 0.0f);
    }
    return transform()->localPosition();
}

void UIHappeningIcon::SetIconPosition(Vector3 position) {
    if (Motor::RectTransform* rect = RectTransform())
        rect->SetAnchoredPosition(Motor::Vector2(position.x, position.y));
    else
        transform()->SetLocalPosition(position);
}

// pull

void UIHappeningIconPull::OnAppear() {
    currentPoint = 0;
    isDragging = false;
}

void UIHappeningIconPull::OnPress() {
    currentPoint = 0;
    isDragging = true;
    iniY = IconPosition().y;
    // Keeps the gap between icon and finger, so the icon does not jump to the touch. With the icon
    // at 100 and the touch at 90 the gap is 10, and moving the finger to 130 puts the icon at 140.
    touchDiff = IconPosition() - GetScreenPointFromTouch();
}

void UIHappeningIconPull::OnRelease() {
    // Letting go early loses all progress; the next press starts from zero again.
    if (currentPoint < Goal) currentPoint = 0;
    isDragging = false;
}

// Follows the finger upwards and completes as soon as the goal is reached, without waiting for the
// release.
void UIHappeningIconPull::LateUpdate() {
    if (isDragging && currentPoint < Goal) {
        float y = GetScreenPointFromTouch().y + touchDiff.y;
        // The icon cannot go below where it was pressed, nor more than Reach above it. Reach
        // therefore has to be at least Goal, or the count below would stop short of it.
        y = std::clamp(y, iniY, iniY + Reach);
        Vector3 at = IconPosition();
        at.y = y;
        SetIconPosition(at);
        // Progress is the distance pulled in whole units: pressed at 100 and now at 140.6, the
        // count is 40.
        currentPoint = static_cast<int32_t>(std::floor(y - iniY));
        if (currentPoint >= Goal) {
            isDragging = false;
            SetAlpha(0.0f);
            CompleteHappening(true);
            return;
        }
    }
    SetAlpha(1.0f - static_cast<float>(currentPoint) / static_cast<float>(Goal));
}

// repeat

void UIHappeningIconRepeat::OnAppear() {
    currentPoint = 0;
    waitingTime = 0.0f;
    size = 1.0f;
    // The centre pivot makes the icon shrink and grow around its middle when it is tapped.
    if (Motor::RectTransform* rect = RectTransform()) rect->SetPivot(Motor::Vector2(0.5f, 0.5f));
}

// Each press restarts the waiting time, so the limit applies between one tap and the next, not to
// the whole series.
void UIHappeningIconRepeat::OnPress() {
    waitingTime = Window;
    size = 0.75f;
    currentPoint += 1;
    if (currentPoint >= Goal) {
        // Cleared before completing, so LateUpdate does not go on counting down a finished series.
        currentPoint = 0;
        CompleteHappening(true);
    }
}

void UIHappeningIconRepeat::LateUpdate() {
    if (currentPoint > 0) {
        waitingTime -= Motor::Time::deltaTime();
        // Too long a pause drops the whole series, not just the last tap.
        if (waitingTime < 0.0f) {
            currentPoint = 0;
            waitingTime = 0.0f;
        }
        // The size grows back towards 1 as the waiting time runs out: 0.25 seconds left gives
        // 0.875, and after a reset it is exactly 1.
        size = 1.0f - 0.5f * waitingTime;
    }
    transform()->SetLocalScale(transform()->localScale() * size);
    SetAlpha(1.0f - static_cast<float>(currentPoint) / static_cast<float>(Goal));
}

// rub

void UIHappeningIconRub::OnAppear() {
    currentPoint = 0;
    isDragging = false;
    transform()->SetLocalRotation(Motor::Quaternion::identity);
}

void UIHappeningIconRub::OnPress() {
    currentPoint = 0;
    isDragging = true;
    iniX = IconPosition().x;
    // Keeps the gap between icon and finger, so a press off the icon's centre does not count as
    // movement.
    touchDiff = IconPosition() - GetScreenPointFromTouch();
    transform()->SetLocalRotation(Motor::Quaternion::identity);
}

void UIHappeningIconRub::OnRelease() {
    if (currentPoint < Goal) currentPoint = 0;
    isDragging = false;
    transform()->SetLocalRotation(Motor::Quaternion::identity);
}

// Turns the icon with the finger's sideways movement and counts strokes from one end of the swing
// to the other. The x worked out here is used for the angle and the count; the icon itself is not
// moved.
void UIHappeningIconRub::LateUpdate() {
    if (isDragging && currentPoint <= 5) {
        float x = GetScreenPointFromTouch().x + touchDiff.x;
        x = std::clamp(x, iniX - Swing, iniX + Swing);
        // The tilt follows the clamped distance: the right end gives -20 degrees, the left end 20,
        // and half way to the right -10.
        transform()->SetLocalRotation(Motor::Quaternion::Euler(0.0f, 0.0f, (x - iniX) * -20.0f / Swing));
        // Strokes alternate: an even count waits for the right end, an odd one for the left.
        const bool even = currentPoint % 2 == 0;
        // The clamp stops x at the ends, so a stroke counts when the finger reaches or passes one.
        // Resting there adds nothing more, because the next stroke needs the opposite end.
        if ((even && x >= iniX + Swing) || (!even && x <= iniX - Swing)) currentPoint += 1;
        if (currentPoint >= Goal) {
            isDragging = false;
            SetAlpha(0.0f);
            CompleteHappening(true);
            return;
        }
    }
    SetAlpha(1.0f - static_cast<float>(currentPoint) / static_cast<float>(Goal));
}

// ---- the canvas ----

void UIHappeningCanvas::Awake() {
    UICanvasObject::Awake();
    iconTemplate = transform()->Find("Icon");
    flyingTextTemplate = transform()->Find("FlyingText");
    if (Motor::Transform* icon = iconTemplate.Get()) {
        // The template stays inactive and serves just for copying; Bind switches each copy on.
        icon->gameObject()->SetActive(false);
        // The effect the template's instantiator made already goes; each icon makes its own.
        if (Motor::Transform* effect = icon->Find("Base/Effect_Node"))
            for (int i = effect->childCount() - 1; i >= 0; --i)
                Motor::Object::Destroy(effect->GetChild(i)->gameObject());
    }
    if (Motor::Transform* text = flyingTextTemplate.Get()) text->gameObject()->SetActive(false);
}

// Height added above the place's point in LateUpdate. The values differ by trait, so icons of
// several traits on one place do not start from the same spot.
float UIHappeningCanvas::OffsetOf(ControlTrait trait) {
    switch (trait) {
    case ControlTrait::rub:
        return 10.0f;
    case ControlTrait::repeat:
        return 100.0f;
    case ControlTrait::pull:
        return 40.0f;
    default:
        return 0.0f;
    }
}

// The trait's numeric value is the index into the model's slots, so a value outside them has no
// icon.
UIHappeningIcon* UIHappeningCanvas::IconOf(Client::Scenes::Model* model, ControlTrait trait) const {
    auto found = icons.find(model);
    const auto slot = static_cast<std::size_t>(trait);
    if (found == icons.end() || slot >= SlotCount) return nullptr;
    return found->second[slot].Get();
}

// Includes hidden icons, as they are kept for reuse; callers that want visible ones test IsHide
// themselves.
std::vector<UIHappeningIcon*> UIHappeningCanvas::ExistIcons(Client::Scenes::Model* model) const {
    std::vector<UIHappeningIcon*> result;
    auto found = icons.find(model);
    if (found != icons.end())
        for (const auto& icon : found->second)
            if (icon) result.push_back(icon.Get());
    return result;
}

// Copies the template and adds the class that handles the gesture; a trait other than rub or pull
// gets the tapping one. The result still needs Bind and Appear.
UIHappeningIcon* UIHappeningCanvas::CreateIcon(ControlTrait trait) {
    Motor::Transform* templ = iconTemplate.Get();
    if (templ == nullptr) return nullptr;
    Motor::GameObject* copy = Motor::Object::Instantiate(templ->gameObject(), transform(), false);
    if (copy == nullptr) return nullptr;
    UIHappeningIcon* icon = nullptr;
    if (trait == ControlTrait::rub)
        icon = copy->AddComponent<UIHappeningIconRub>();
    else if (trait == ControlTrait::pull)
        icon = copy->AddComponent<UIHappeningIconPull>();
    else
        icon = copy->AddComponent<UIHappeningIconRepeat>();
    icon->LoadComponents();
    return icon;
}

// Lines up a model's icons in slot order right behind the first one, so they draw as a group.
// Icons at sibling indexes 4, 9 and 7 end up at 4, 5 and 6.
void UIHappeningCanvas::SortSiblingIndex(std::array<Motor::Ref<UIHappeningIcon>, SlotCount>& slots) {
    std::vector<UIHappeningIcon*> present;
    for (auto& icon : slots)
        if (icon) present.push_back(icon.Get());
    if (present.size() < 2) return;
    int index = present[0]->transform()->GetSiblingIndex();
    for (std::size_t i = 1; i < present.size(); ++i)
        present[i]->transform()->SetSiblingIndex(++index);
}

// Finds the model's icon for the trait or makes it. A finished icon is taken up again, so a model
// has at most one icon per slot.
UIHappeningIcon* UIHappeningCanvas::AttachIcon(Client::Scenes::Model* model, ControlTrait trait) {
    const auto slot = static_cast<std::size_t>(trait);
    if (slot >= SlotCount) return nullptr;
    auto found = icons.find(model);
    if (found != icons.end()) {
        if (!found->second[slot]) found->second[slot] = CreateIcon(trait);
        SortSiblingIndex(found->second);
        return found->second[slot].Get();
    }
    std::array<Motor::Ref<UIHappeningIcon>, SlotCount> slots{};
    // If the template is missing the slot is stored empty, and the next call tries to create the
    // icon again.
    slots[slot] = CreateIcon(trait);
    UIHappeningIcon* icon = slots[slot].Get();
    icons[model] = slots;
    return icon;
}

void UIHappeningCanvas::Attach(Client::Scenes::Model* model, ControlTrait trait,
                               std::function<void()> click) {
    if (model == nullptr) return;
    // An icon already on show just gets the new callback. Appear is skipped, so the show animation
    // does not replay and the gesture's progress survives.
    for (UIHappeningIcon* icon : ExistIcons(model))
        if (icon->Trait() == trait && !icon->IsHide) {
            icon->Bind(model, trait, std::move(click));
            return;
        }
    UIHappeningIcon* icon = AttachIcon(model, trait);
    if (icon == nullptr) return;
    icon->Bind(model, trait, std::move(click));
    icon->Appear();
}

// Takes the icon away without running its callback, so nothing is claimed.
void UIHappeningCanvas::DetachImmediately(Client::Scenes::Model* model, ControlTrait trait) {
    for (UIHappeningIcon* icon : ExistIcons(model))
        if (icon->Trait() == trait) icon->RequestHide(true);
}

void UIHappeningCanvas::ShowFlyingText(Client::Scenes::Model* model, const Skarvo::Model::Reward& reward) {
    if (model == nullptr) return;
    // One text per model, reused for later rewards; a new copy is made when there is none or the
    // old one is gone.
    UIFlyingItemText* text = flyingItemTexts[model].Get();
    if (text == nullptr) {
        Motor::Transform* templ = flyingTextTemplate.Get();
        if (templ == nullptr) return;
        Motor::GameObject* copy = Motor::Object::Instantiate(templ->gameObject(), transform(), false);
        if (copy == nullptr) return;
        text = copy->GetOrAddComponent<UIFlyingItemText>();
        text->LoadComponents();
        flyingItemTexts[model] = text;
    }
    // The text is filled and positioned before Appear, so its animation starts with the right
    // reward at the right place.
    text->gameObject()->SetActive(true);
    text->Bind(model, reward);
    text->UpdatePos(dynamic_cast<Motor::RectTransform*>(transform()));
    text->Appear();
    if (SoundManager::Verify()) SoundManager::Instance()->Play2DEffectPop("UI_Reward", 1.0f);
}

// World rectangles of the icons in sight. The activeInHierarchy test also drops the covered ones,
// which SetCovered has switched off without setting IsHide.
std::vector<Motor::Rect> UIHappeningCanvas::ShownAreas() const {
    std::vector<Motor::Rect> areas;
    for (const auto& [model, slots] : icons)
        for (const auto& icon : slots)
            if (UIHappeningIcon* live = icon.Get();
                live != nullptr && !live->IsHide && live->gameObject()->activeInHierarchy())
                if (Motor::RectTransform* rect = live->RectTransform())
                    areas.push_back(Motor::RectTransformUtility::WorldRect(*rect));
    return areas;
}

void UIHappeningCanvas::SetAlpha(float value) {
    canvasGroupAlpha = std::clamp(value, 0.0f, 1.0f);
}

void UIHappeningCanvas::LateUpdate() {
    // Each icon placed joins the places the next ones stand clear of: two happenings near each other (the
    // wheel and the shovel by the castle) do not overprint.
    std::vector<Motor::Rect> clear = ClearOf ? ClearOf() : std::vector<Motor::Rect>{};
    Motor::RectTransform* canvas = RectTransform();
    const Motor::Rect screen =
        canvas != nullptr ? Motor::RectTransformUtility::WorldRect(*canvas) : Motor::Rect{};
    // Earlier icons take their spots first and later ones give way to them. Hidden and held icons
    // are passed over and add no area, so others may come to lie under an icon being dragged.
    for (auto& [model, slots] : icons) {
        for (auto& icon : slots) {
            UIHappeningIcon* live = icon.Get();
            if (live == nullptr || live->IsHide) continue;
            Client::Scenes::Model* target = live->TargetModel();
            if (target == nullptr || !WorldToCanvas) continue;
            // The pull and the rub move or turn the icon themselves while dragged.
            if (live->Held()) continue;
            Vector3 at = WorldToCanvas(target->transform()->position());
            at.y += OffsetOf(live->Trait());
            // Set before measuring, because the rectangle read below is that of the icon at its
            // wanted position.
            live->SetIconPosition(at);
            Motor::RectTransform* rect = live->RectTransform();
            if (rect == nullptr || canvas == nullptr) continue;
            Motor::Rect area = Motor::RectTransformUtility::WorldRect(*rect);
            if (area.width <= 0.0f || area.height <= 0.0f) continue;
            // First the icon is brought onto the screen, then moved beside whatever it overlaps;
            // both steps add up in world units.
            Motor::Vector2 step = StepOnScreen(area, screen);
            area.x += step.x;
            area.y += step.y;
            bool covered = false;
            if (std::any_of(clear.begin(), clear.end(),
                            [&](const Motor::Rect& r) { return r.Overlaps(area); })) {
                if (const auto beside = StepBeside(area, clear, &screen, 2.0f, 2.0f)) {
                    step += *beside;
                    area.x += beside->x;
                    area.y += beside->y;
                } else
                    covered = true;
            }
            // Decided anew on each pass, so a covered icon returns as soon as there is room. While
            // covered it reserves no area.
            live->SetCovered(covered);
            if (covered) continue;
            clear.push_back(area);
            // Without a step the position set above stands. Otherwise the world step is scaled by
            // the icon's canvas size over its world size: 200 canvas units wide and 100 world
            // units wide turns a step of 10 into 20. The test for an empty area above keeps this
            // from dividing by zero.
            if (step.x == 0.0f && step.y == 0.0f) continue;
            // The step in the canvas's units.
            at.x += step.x * rect->sizeDelta().x * rect->localScale().x / area.width;
            at.y += step.y * rect->sizeDelta().y * rect->localScale().y / area.height;
            live->SetIconPosition(at);
        }
    }
    // Closes 7 percent of the remaining gap per call, so fades start fast and end slowly: from 0
    // towards 1 it goes 0.07, then 0.1351.
    alpha += (canvasGroupAlpha - alpha) * 0.07f;
}

// ---- the poller ----

void UIHappening::Load(Motor::Transform* mainLayer, UICityHUD* hud) {
    cityHUD = hud;
    if (UIManager::Verify()) {
        UIHappeningCanvas* canvas =
            UIManager::Instance()->LoadUI<UIHappeningCanvas>(UIHappeningCanvas::AssetPath, mainLayer);
        happeningCanvas = canvas;
        if (canvas != nullptr && hud != nullptr) canvas->SetUnder(hud);
    }
    // If the scene has no such object, the sites stay unset and Update returns early.
    if (Motor::GameObject* root = Motor::GameObject::Find(HappeningSiteModels::ObjectName)) {
        auto* sites = root->GetOrAddComponent<HappeningSiteModels>();
        sites->SetGlobalInstance();
        happeningSiteModels = sites;
    }
}

// Takes ready-made objects instead of loading them; unlike Load it neither puts the canvas under
// the HUD nor sets the global sites instance.
void UIHappening::Attach(HappeningSiteModels* sites, UIHappeningCanvas* canvas, UICityHUD* hud) {
    happeningSiteModels = sites;
    happeningCanvas = canvas;
    cityHUD = hud;
}

// Makes the same pick as ActivateHappening: with three places a number of 7 gives index 1. A
// negative number or a happening without places gives null.
HappeningSiteModel* UIHappening::PlaceOf(int32_t happeningID, int32_t rnd) const {
    HappeningSiteModels* sites = happeningSiteModels.Get();
    const std::size_t count = sites != nullptr ? sites->CountOf(happeningID) : 0;
    if (count == 0 || rnd < 0) return nullptr;
    return sites->GetModel(happeningID, static_cast<int32_t>(rnd % static_cast<int32_t>(count)));
}

bool UIHappening::IsShown(int32_t happeningID) const {
    auto found = activeHappening.find(happeningID);
    return found != activeHappening.end() && found->second;
}

void UIHappening::Update() {
    Controller::GameController* game = Controller::RunningGame();
    if (!happeningSiteModels || game == nullptr || !game->CurrentUser()) return;
    const auto& city = game->CurrentUser()->City();
    for (int32_t id : HappeningIDs) {
        // The flag is set only after a successful activation, so a happening that could not be
        // shown is tried again on the next Update.
        bool& shown = activeHappening[id];
        if (!shown && city.IsHappeningActive(id) && ActivateHappening(id)) shown = true;
    }
}

// Puts up the icon and the place for one happening. Returns false, with nothing shown, when the
// row, the user, the sites or the place is lacking; a missing canvas is no failure, and the place
// then shows without an icon.
bool UIHappening::ActivateHappening(int32_t happeningID) {
    Controller::GameController* game = Controller::RunningGame();
    HappeningSiteModels* sites = happeningSiteModels.Get();
    const auto row = Skarvo::Model::Happening::Get(happeningID);
    if (game == nullptr || !game->CurrentUser() || sites == nullptr || !row) return false;
    const int32_t rnd = game->CurrentUser()->City().GetHappeningRandomNumber(happeningID);
    const std::size_t count = sites->CountOf(happeningID);
    if (count == 0) return false;
    HappeningSiteModel* place =
        sites->GetModel(happeningID, static_cast<int32_t>(rnd % static_cast<int32_t>(count)));
    if (place == nullptr) return false;
    if (UIHappeningCanvas* canvas = happeningCanvas.Get()) {
        // The callback carries the random number used here, so completion closes the place that
        // was shown even if the model holds a new number by then. It also holds a bare pointer to
        // this object, which must outlive the icons.
        UIHappening* self = this;
        canvas->Attach(place, row->ControlTrait(),
                       [self, happeningID, rnd] { self->OnClickHappening(happeningID, rnd); });
    }
    place->Activate();
    return true;
}

void UIHappening::OnClickHappening(int32_t happeningID, int32_t rnd) {
    // Cleared first, so that Update can show the happening again when the model next reports it
    // active, whatever comes of the claim.
    activeHappening[happeningID] = false;
    Controller::GameController* game = Controller::RunningGame();
    if (game == nullptr) return;
    std::shared_ptr<const Skarvo::Model::Reward> reward;
    try {
        reward = game->Happening().CompleteHappening(happeningID);
    } catch (const std::exception& refused) {
        // The model refused the claim (not due any more): the place goes without a reward.
        LogAssist::Warning(std::string("Happening: claim refused: ") + refused.what());
    }
    HappeningSiteModels* sites = happeningSiteModels.Get();
    // The count is tested before the remainder is taken, as a remainder by zero is undefined.
    const std::size_t count = sites != nullptr ? sites->CountOf(happeningID) : 0;
    HappeningSiteModel* place =
        count > 0 ? sites->GetModel(happeningID, static_cast<int32_t>(rnd % static_cast<int32_t>(count)))
                  : nullptr;
    // The place closes with or without a reward; the flying text needs one.
    if (place != nullptr) {
        place->Complete();
        if (reward)
            if (UIHappeningCanvas* canvas = happeningCanvas.Get()) canvas->ShowFlyingText(place, *reward);
    }
    // Refreshed after the claim, so the HUD reads the amounts the reward has already changed.
    if (UICityHUD* hud = cityHUD.Get()) {
        hud->UpdateResource();
        hud->UpdateCash();
    }
}

void UIHappening::SetCanvasEnabled(bool enabled) {
    if (UIHappeningCanvas* canvas = happeningCanvas.Get()) canvas->SetCanvasEnabled(enabled);
}

} // namespace Tarnwick::Skarvo::Client
