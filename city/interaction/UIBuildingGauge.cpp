/*
 * Shows progress gauges over building slots and keeps them readable on the screen. The canvas
 * keeps a pool: Show takes a free gauge or clones the hidden template, and a gauge frees itself
 * through Hide once its queue's progress is no longer strictly between 0 and 1. Every frame the
 * canvas places each gauge in use at its slot's anchor, scales it by camera distance and steps it
 * clear of the screen's edge, the HUD, gauges placed before it and other buildings' pictures.
 * Usable means free for another slot, while a covered gauge is switched off but still in use.
 */
#include "city/interaction/UIBuildingGauge.h"

#include <algorithm>

#include "app/assets/AssetAssist.h"
#include "app/camera/TouchCamera.h"
#include "city/buildings/SlotModel.h"
#include "city/queues/CityQueueProcessor.h"
#include "controllers/GameController.h"
#include "core/LogAssist.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "hud/bubbles/BubbleIndicator.h"
#include "model/user/CityQueue.h"
#include "model/user/User.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// Null without a controller or a current user; Refresh then leaves the gauge unchanged for that
// frame.
Model::User* Player() {
    if (!Controller::GameController::Verify()) return nullptr;
    return Controller::GameController::Instance()->CurrentUser().get();
}

} // namespace

// ---- UIBuildingGaugeIcon ----

void UIBuildingGaugeIcon::Awake() {
    UIMonoObject::Awake();
    image = FindImage("Icon_Mask/Icon", transform());
    tierImage = FindImage("Tier", transform());
}

void UIBuildingGaugeIcon::Bind(const std::string& icon) {
    if (Image* main = image.Get()) main->SetImage(AssetAssist::LoadIcon(icon));
    // A pooled gauge may still show the tier picture of its previous job, so the form without one
    // has to switch it off.
    if (Image* tier = tierImage.Get()) tier->gameObject()->SetActive(false);
}

void UIBuildingGaugeIcon::Bind(const std::string& icon, const std::string& subIcon) {
    if (Image* main = image.Get()) main->SetImage(AssetAssist::LoadIcon(icon));
    if (Image* tier = tierImage.Get()) {
        tier->gameObject()->SetActive(true);
        tier->SetImage(AssetAssist::LoadIcon(subIcon));
    }
}

// ---- UIBuildingGauge ----

void UIBuildingGauge::Awake() {
    UIMonoObject::Awake();
    Motor::Transform* group = FindChild("Group_Function", transform());
    nameLabel = FindLabel("Text", group);
    progressSlider = FindSlider("Gauge", group);
    // The time is looked for under the slider, or directly under the group when there is no
    // slider.
    timerLabel = FindLabel("Text_Time", progressSlider ? progressSlider->transform() : group);
    if (Motor::Transform* icon = FindChild("Group_Icon", transform())) {
        iconGroup = icon->gameObject();
        UIBuildingGaugeIcon* component = icon->GetComponent<UIBuildingGaugeIcon>();
        iconComponent =
            component != nullptr ? component : icon->gameObject()->AddComponent<UIBuildingGaugeIcon>();
    }
}

void UIBuildingGauge::Show(SlotModel* slot, const std::string& description,
                           std::shared_ptr<const Model::CityQueue> shownQueue) {
    gameObject()->SetActive(true);
    queue = std::move(shownQueue);
    desc = description;
    // Has to be set before BindIcon, which finds the job through the slot.
    slotModel = slot;
    if (Label* name = nameLabel.Get()) name->SetLabel(desc);
    // Takes the gauge out of the pool and lets Refresh work; Hide gives it back.
    Usable = false;
    BindIcon();
}

// Looks for a processor on the slot first and on its building model second. If neither yields one,
// or it has no icon infos, only the icon group is hidden; name, bar and time go on working.
void UIBuildingGauge::BindIcon() {
    SlotModel* slot = slotModel.Get();
    auto job = slot != nullptr ? slot->GetQueueProcessor() : nullptr;
    auto* processor = dynamic_cast<CityQueueProcessor*>(job.get());
    Motor::GameObject* group = iconGroup.Get();
    if (processor == nullptr) {
        // A queue building's own job is filed under its model, not its slot.
        if (BuildingModel* model = slot != nullptr ? slot->GetBuildingModel() : nullptr)
            if (auto* descriptor = dynamic_cast<ICityQueueDescriptor*>(model)) {
                // job is replaced together with processor because the raw pointer looks into the
                // object that job keeps alive.
                job = descriptor->GetQueueProcessor();
                processor = dynamic_cast<CityQueueProcessor*>(job.get());
            }
    }
    if (processor == nullptr) {
        LogAssist::Warning("Not found QueueProcessor. (BuildingGauge)");
        if (group != nullptr) group->SetActive(false);
        return;
    }
    const auto infos = processor->TryGetBuildingGaugeIconInfos();
    if (!infos) {
        LogAssist::Warning("Not found BuildingGaugeIconInfos. (BuildingGauge_QueueProcess)");
        if (group != nullptr) group->SetActive(false);
        return;
    }
    if (group != nullptr) group->SetActive(true);
    if (UIBuildingGaugeIcon* icon = iconComponent.Get()) {
        // An empty additional icon selects the form of Bind that hides the tier picture.
        if (infos->AdditionalIcon.empty())
            icon->Bind(infos->Icon);
        else
            icon->Bind(infos->Icon, infos->AdditionalIcon);
    }
}

// Dropping the slot keeps a free gauge from being matched to a building, and clearing covered lets
// the next Show start from a visible gauge. The queue stays held until that Show replaces it.
void UIBuildingGauge::Hide() {
    gameObject()->SetActive(false);
    slotModel.Reset();
    Usable = true;
    covered = false;
}

void UIBuildingGauge::SetCovered(bool value) {
    if (covered == value) return;
    covered = value;
    // Only a gauge in use follows the flag; a free one would otherwise be switched on again with
    // no job to show.
    if (!Usable) gameObject()->SetActive(!covered);
}

void UIBuildingGauge::LateUpdate() {
    UIMonoObject::LateUpdate();
    Refresh();
}

// Runs from the gauge's own LateUpdate, and from the canvas while the gauge is covered.
void UIBuildingGauge::Refresh() {
    if (Usable) return;
    Model::User* user = Player();
    if (user == nullptr || !queue) return;
    const float ratio = queue->GetProgressRatio(user->DetailTime());
    // Both ends are excluded: a ratio of 0.4 moves the bar to 0.4, while exactly 0 or 1 falls
    // through to Hide.
    if (ratio > 0.0f && ratio < 1.0f) {
        if (Slider* slider = progressSlider.Get()) slider->SetValue(ratio);
        if (Label* timer = timerLabel.Get())
            timer->SetLabel(UITextExtension::AsSimpleTime(queue->EndTime() - user->Time()));
        return;
    }
    Hide();
}

// ---- UICanvasBuildingGauge ----

void UICanvasBuildingGauge::Awake() {
    UICanvasObject::Awake();
    if (Motor::Transform* group = FindChild("GroupLayout", transform())) {
        // The template itself stays switched off and is never put in the pool; each clone is
        // switched on separately.
        gaugeTemplate = group->gameObject();
        group->gameObject()->SetActive(false);
    }
    if (Motor::Canvas* canvas = UICanvas()) canvas->SetSortingOrder(SortingOrderValue);
}

// Returns null only when a new gauge is needed and there is no template. The pool grows to the
// largest number shown at once: three running jobs make three gauges, and a fourth started after
// one has ended reuses that one.
UIBuildingGauge* UICanvasBuildingGauge::Show(SlotModel* slot, const std::string& description,
                                             std::shared_ptr<const Model::CityQueue> queue) {
    UIBuildingGauge* gauge = nullptr;
    for (const auto& each : progressBars)
        if (UIBuildingGauge* live = each.Get(); live != nullptr && live->Usable) {
            gauge = live;
            break;
        }
    if (gauge == nullptr) {
        Motor::GameObject* shape = gaugeTemplate.Get();
        if (shape == nullptr) return nullptr;
        Motor::GameObject* copy = Motor::Object::Instantiate(shape, transform());
        copy->SetName(shape->name());
        copy->SetActive(true);
        gauge = copy->GetComponent<UIBuildingGauge>();
        // The template need not carry the component; a clone without it gets one here.
        if (gauge == nullptr) gauge = copy->AddComponent<UIBuildingGauge>();
        progressBars.emplace_back(gauge);
    }
    gauge->Show(slot, description, std::move(queue));
    return gauge;
}

void UICanvasBuildingGauge::Hide(SlotModel* slot) {
    for (const auto& each : progressBars)
        if (UIBuildingGauge* live = each.Get(); live != nullptr && !live->Usable && live->Slot() == slot) {
            live->Hide();
            return;
        }
}

// Without a line set the gauges keep scale 1. Otherwise MinSize is the floor, so distant gauges do
// not shrink away.
float UICanvasBuildingGauge::ScaleAt(float distance) const {
    if (!scaleEquation.HasLine()) return 1.0f;
    return std::max(MinSize, scaleEquation.GetValue(distance));
}

std::vector<Motor::Rect> UICanvasBuildingGauge::ShownAreas() const {
    std::vector<Motor::Rect> areas;
    for (const auto& each : progressBars) {
        UIBuildingGauge* gauge = each.Get();
        // Free and covered gauges are inactive and so take no area here, nor does anything under
        // an inactive parent.
        if (gauge == nullptr || !gauge->gameObject()->activeInHierarchy()) continue;
        if (Motor::RectTransform* own = gauge->RectTransform())
            areas.push_back(Motor::RectTransformUtility::WorldRect(*own));
    }
    return areas;
}

void UICanvasBuildingGauge::LateUpdate() {
    UICanvasObject::LateUpdate();
    // Without a projection there is no place to compute, and the gauges are left where they are.
    if (!worldToScreen || progressBars.empty()) return;
    Motor::Vector2 size;
    if (Motor::RectTransform* rect = RectTransform()) {
        const Motor::Rect area = Motor::RectTransformUtility::WorldRect(*rect);
        size = Motor::Vector2(area.width, area.height);
    }
    // Stays null without a world camera, in which case each gauge keeps its present scale.
    Motor::Transform* camera = nullptr;
    if (UIManager::Verify())
        if (TouchCamera* world = UIManager::Instance()->WorldCamera())
            camera =
                world->CachedCamera() != nullptr ? world->CachedCamera()->transform() : world->transform();
    // The HUD's places, and each gauge placed before: neighbouring buildings' gauges stand clear of each
    // other as of the HUD.
    std::vector<Motor::Rect> clear = clearOf ? clearOf() : std::vector<Motor::Rect>{};
    Motor::RectTransform* canvas = RectTransform();
    const Motor::Rect screen =
        canvas != nullptr ? Motor::RectTransformUtility::WorldRect(*canvas) : Motor::Rect{};
    // Each area comes with the transform it belongs to, so that a gauge's own building can be told
    // from the others below.
    const auto pictured =
        keptOffOthers ? keptOffOthers() : std::vector<std::pair<const Motor::Transform*, Motor::Rect>>{};
    for (const auto& each : progressBars) {
        UIBuildingGauge* gauge = each.Get();
        if (gauge == nullptr || gauge->Usable || gauge->Slot() == nullptr) continue;
        // A covered gauge's own frame does not run: its job is followed here.
        if (gauge->IsCovered()) gauge->Refresh();
        // Refresh may just have hidden the gauge and emptied its slot, which the next line
        // dereferences.
        if (gauge->Usable) continue;
        const Motor::Vector3 anchor = gauge->Slot()->GetAnchorPosition(ModelAnchorTrait::Guage);
        const Motor::Vector3 at = worldToScreen(anchor, size);
        Motor::RectTransform* own = gauge->RectTransform();
        // Back to the plain anchor every frame, so steps do not add up from one frame to the next.
        // Position and scale must both be set before the rectangle is measured, or the tests below
        // would use last frame's.
        if (own != nullptr) own->SetAnchoredPosition({at.x, at.y});
        if (camera != nullptr) {
            const float s = ScaleAt(Motor::Vector3::Distance(camera->position(), anchor));
            const Motor::Vector3 scale = gauge->transform()->localScale();
            gauge->transform()->SetLocalScale({s, s, scale.z});
        }
        if (own == nullptr) continue;
        Motor::Rect area = Motor::RectTransformUtility::WorldRect(*own);
        // An empty rectangle cannot be tested for overlap and would be a divisor of zero in the
        // unit conversion at the end.
        if (area.width <= 0.0f || area.height <= 0.0f) continue;
        Motor::Vector2 step = canvas != nullptr ? StepOnScreen(area, screen) : Motor::Vector2{};
        // The working rectangle moves with the step, so the overlap test sees the gauge where it
        // would stand after being brought onto the screen.
        area.x += step.x;
        area.y += step.y;
        bool covered = false;
        // A way beside is sought only on an actual overlap. If there is none, the gauge is covered
        // for this frame and tried again on the next.
        if (std::any_of(clear.begin(), clear.end(), [&](const Motor::Rect& r) { return r.Overlaps(area); })) {
            if (const auto beside =
                    StepBeside(area, clear, canvas != nullptr ? &screen : nullptr, 2.0f, 2.0f)) {
                step += *beside;
                area.x += beside->x;
                area.y += beside->y;
            } else {
                covered = true;
            }
        }
        // Off the other buildings' pictures where a way near its own is clear of everything else too.
        if (!covered && !pictured.empty())
            if (const auto off = StepOff(area, OthersPlaces(pictured, gauge->Slot()->transform()), clear,
                                         canvas != nullptr ? &screen : nullptr, 2.0f, KeepOffReach))
                step += *off;
        // Where its steps take it. One whose building stands off the screen may have stepped back onto it
        // across the edge: out of sight rather than cut.
        const Motor::Rect now = Motor::RectTransformUtility::WorldRect(*own);
        // Built anew from the measured rectangle and the whole step, because the step off the
        // pictures was added to step but not to area.
        area.x = now.x + step.x;
        area.y = now.y + step.y;
        if (!covered && canvas != nullptr && CutByEdge(area, screen)) covered = true;
        // Called with false as well, which switches a gauge back on as soon as it has a place
        // again.
        gauge->SetCovered(covered);
        if (covered) continue;
        // Later gauges have to avoid this one, so those earlier in the pool get first choice. A
        // covered gauge takes up no room and is not added.
        clear.push_back(area);
        if (step.x == 0.0f && step.y == 0.0f) continue;
        // The step in the canvas's units (the gauge's rectangle is scaled by the gauge's and the canvas's).
        const Motor::Vector2 units(own->sizeDelta().x * own->localScale().x / area.width,
                                   own->sizeDelta().y * own->localScale().y / area.height);
        // With a sizeDelta of 200, a local scale of 0.5 and a measured width of 50, units.x is 200
        // * 0.5 / 50 = 2, so a measured step of 10 moves the anchored position by 20.
        own->SetAnchoredPosition({at.x + step.x * units.x, at.y + step.y * units.y});
    }
}

} // namespace Tarnwick::Skarvo::Client
