/*
 * Keeps the replay's count plates, the monster gauge and the flying gain and loss figures in step
 * with their models. Insert and InsertMonsterMark bind a mark to a model, whose count events then
 * raise figures on that mark. UpdatePosition drives the rest and is meant to run per frame: a mark
 * checks its model, steps its number, turns the model's world position into a canvas point and
 * shows or hides itself there. Once the marks stand at their own points, Separate lifts those that
 * overlap. Marks and figures are reused once free, and copied from a template otherwise.
 */
#include "battle/UIReplayModelMarker.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "app/animation/AnimationAssist.h"
#include "app/assets/AssetAssist.h"
#include "battle/ReplayModels.h"
#include "core/LogAssist.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Rect.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/CultureNumber.h"
#include "ui/effects/UIPrefabInstantiator.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// One mapping is shared by all marks. It starts empty, and while it is empty the UI manager does
// the conversion.
std::function<Motor::Vector2(Motor::Vector3)>& CanvasMapping() {
    static std::function<Motor::Vector2(Motor::Vector3)> mapping;
    return mapping;
}

std::string Grouped(int64_t value) {
    return CultureNumber::Format(value, "N0");
}

} // namespace

// ---- UIModelMark ----

Motor::Vector2 UIModelMark::CanvasPoint(Motor::Vector3 world) {
    if (CanvasMapping()) return CanvasMapping()(world);
    UIManager* ui = UIManager::Verify() ? UIManager::Instance() : nullptr;
    return ui != nullptr ? ui->GetWorldToScreenPostion(world) : Motor::Vector2();
}

// Passing an empty function gives the conversion back to the UI manager.
void UIModelMark::SetCanvasMapping(std::function<Motor::Vector2(Motor::Vector3)> mapping) {
    CanvasMapping() = std::move(mapping);
}

void UIModelMark::SetShown(bool shown) {
    // Activation walks the mark's subtree: only a change is passed on, not the same state every frame.
    if (gameObject()->activeSelf() != shown) gameObject()->SetActive(shown);
}

// The test is strict: with an area of (640, 360) a point at x = 640 is already outside. A mark
// that falls outside keeps its last position, as only a shown one is moved.
bool UIModelMark::UpdateMarking(Motor::Vector2 markingArea) {
    const Motor::Vector2 point = CanvasPoint(MarkingPosition());
    const bool inside = IsInclude(point, markingArea);
    SetShown(inside);
    if (!inside) return false;
    if (Motor::RectTransform* rect = RectTransform()) rect->SetAnchoredPosition(point);
    return true;
}

// ---- UITroopsOffageIndicator ----

void UITroopsOffageIndicator::Awake() {
    UIMonoObject::Awake();
    Indicator = FindLabel();
    Time = 1.0f;
    if (gameObject()->GetComponent<Motor::Animator>() != nullptr) {
        AnimationAssist* assist = gameObject()->GetOrAddComponent<AnimationAssist>();
        if (assist == nullptr) LogAssist::Error("UIReplayModelMarker.Awake : Animation-Asssist is null");
    }
    // The figure starts free and hidden; Indicate brings it up when a count changes.
    Usable = true;
    gameObject()->SetActive(false);
}

// A gain carries no plus sign and is told from a loss by its colour.
void UITroopsOffageIndicator::Inclease(int32_t value) {
    if (Label* label = Indicator.Get())
        label->SetLabel(UITextExtension::AsPaintedString(Grouped(value), IncleaseColor));
    Indicate();
}

void UITroopsOffageIndicator::Declease(int32_t value) {
    // Widened to 64 bits before the sign is turned, since the negative of the smallest 32-bit
    // value does not fit in 32 bits. A loss of 50 reads -50.
    if (Label* label = Indicator.Get()) label->SetLabel(Grouped(-static_cast<int64_t>(value)));
    Indicate();
}

// Clearing Usable keeps GetOffageIndicator from handing this figure out again before Complete has
// run, which would overwrite a number still on show.
void UITroopsOffageIndicator::Indicate() {
    gameObject()->SetActive(true);
    Timer.Play();
    Usable = false;
}

void UITroopsOffageIndicator::Complete() {
    gameObject()->SetActive(false);
    Timer.Stop();
    Usable = true;
}

// The IsPlaying test leaves an idle figure alone; a playing one is freed after Time has passed.
void UITroopsOffageIndicator::Update() {
    if (Timer.IsPlaying() && Timer.IsExpire(Time)) Complete();
}

// ---- UIReplayModelMark ----

void UIReplayModelMark::Awake() {
    UIModelMark::Awake();
    Indicators.clear();
    // The label named UserName carries the troop count on this plate; UpdateUI writes it.
    Desc = FindLabel("UserName", transform());
    Icon = FindImage("Icon", transform());
    LoadIndicator();
}

// Takes the figure from the placeholder's instance, or else from the link's first child. With
// neither, PeekIndicator stays unset and the mark still counts, but GetOffageIndicator returns
// null and no figures fly.
void UIReplayModelMark::LoadIndicator() {
    Motor::Transform* link = FindChild("FlyingText_Link", transform());
    UIPrefabInstantiator* placeholder =
        link != nullptr ? link->gameObject()->GetComponent<UIPrefabInstantiator>() : nullptr;
    Motor::GameObject* instance = placeholder != nullptr ? placeholder->Instance() : nullptr;
    if (link != nullptr && instance == nullptr && link->childCount() > 0)
        instance = link->GetChild(0)->gameObject();
    if (instance == nullptr) {
        LogAssist::Error("UIReplayModelMarker.Awake => Failed Instatiator Load");
        return;
    }
    // A figure under an inactive link would stay invisible even when it is active itself. The link
    // cannot be null here, because an instance is only found through it.
    link->gameObject()->SetActive(true);
    PeekIndicator = instance->GetOrAddComponent<UITroopsOffageIndicator>();
}

// Binds the mark to a model, also when the mark is reused. Forgetting the shown icon makes
// UpdateUI look up the new model's icon, and null leaves the mark without a model.
void UIReplayModelMark::SetMarkingModel(ReplayModel* model) {
    markingModel = model;
    shownIcon.reset();
    if (model == nullptr) return;
    model->IncleaseCountEvent.Add([this](void* sender, EventArgs<int>& e) { Inclease(sender, e); });
    model->DecleaseCountEvent.Add([this](void* sender, EventArgs<int>& e) { Declease(sender, e); });
    // The shown count starts at the model's own count, so a reused plate does not run from the
    // previous model's number to the new one.
    originUnitCount = model->TroopsCount;
}

// UpdateMarking turns back before it gets here when the model is gone, so the far-off point only
// serves a direct call.
Motor::Vector3 UIReplayModelMark::MarkingPosition() const {
    if (ReplayModel* model = markingModel.Get()) return model->MarkingPosition();
    LogAssist::Error("Has Not Marking Model.");
    const float far = 2147483648.0f;
    return Motor::Vector3(far, far, far);
}

// Both conditions are needed: a mark whose model is merely off the screen is inactive too, but its
// model still needs it, so it must not be handed to another.
bool UIReplayModelMark::CanUsed() const {
    if (gameObject()->activeSelf()) return false;
    ReplayModel* model = markingModel.Get();
    return model == nullptr || !model->gameObject()->activeInHierarchy();
}

bool UIReplayModelMark::UpdateMarking(Motor::Vector2 markingArea) {
    ReplayModel* model = markingModel.Get();
    const bool active = model != nullptr && model->gameObject()->activeInHierarchy();
    SetShown(active);
    if (!active) return false;
    // Runs before the screen test, so the count keeps stepping while the model is out of view and
    // the plate is up to date when it comes back.
    UpdateUI();
    return UIModelMark::UpdateMarking(markingArea);
}

// Needs a live model and does not test for one; both versions of UpdateUI check before calling.
// The step factor is ten times the frame time, so 0.2 for a frame of 0.02 seconds.
void UIReplayModelMark::StepCount() {
    ReplayModel* model = markingModel.Get();
    originUnitCount = StepCountToward(originUnitCount, model->TroopsCount, Motor::Time::deltaTime() * 10.0f);
}

void UIReplayModelMark::UpdateUI() {
    ReplayModel* model = markingModel.Get();
    if (Desc.Get() == nullptr || model == nullptr) return;
    StepCount();
    // A count driven below zero shows 0: a formation hit harder than it is strong is simply gone.
    Desc.Get()->SetLabel(Grouped(std::max(originUnitCount, 0)));
    // The icon changes only with the model: it is looked up once, not every frame.
    if (Image* icon = Icon.Get(); icon != nullptr && !shownIcon.has_value()) {
        shownIcon = model->IconName();
        icon->SetImage(AssetAssist::LoadIcon(*shownIcon));
    }
}

// Only raises the figure. The plate's count follows the model's TroopsCount through StepCount, so
// a change below 1 is dropped here without harming the count.
void UIReplayModelMark::Inclease(void*, EventArgs<int>& e) {
    const int32_t n = GetOffage(e);
    if (n < 1) return;
    if (UITroopsOffageIndicator* indicator = GetOffageIndicator()) indicator->Inclease(n);
}

// The loss arrives as a positive amount; the figure adds the minus sign.
void UIReplayModelMark::Declease(void*, EventArgs<int>& e) {
    const int32_t n = GetOffage(e);
    if (n < 1) return;
    if (UITroopsOffageIndicator* indicator = GetOffageIndicator()) indicator->Declease(n);
}

// Arguments of another type are logged and read as 0, which both handlers then drop.
int32_t UIReplayModelMark::GetOffage(const EventArgs<>& e) {
    if (const auto* value = dynamic_cast<const EventArgs<int>*>(&e)) return value->Value();
    LogAssist::Error("UIReplayModelMarker.Declease : Invalide EventArgs");
    return 0;
}

// Tries the first figure, then the copies, and makes a new copy only when all are busy, so the
// list grows no longer than the busiest moment needed. Callers must accept null.
UITroopsOffageIndicator* UIReplayModelMark::GetOffageIndicator() {
    // A hidden mark (its model off the screen) shows no loss figure: its figures don't run out while it is
    // hidden, so every hit there would leave one more behind.
    if (!gameObject()->activeInHierarchy()) return nullptr;
    UITroopsOffageIndicator* peek = PeekIndicator.Get();
    if (peek == nullptr) return nullptr;
    if (peek->Usable) return peek;
    for (auto& held : Indicators)
        if (UITroopsOffageIndicator* indicator = held.Get(); indicator != nullptr && indicator->Usable)
            return indicator;
    // The copy goes next to the first figure, not inside it: a copy made under the first would carry every
    // earlier copy along, so each busy hit would double the figures.
    Motor::Transform* link = peek->transform()->parent();
    UITroopsOffageIndicator* copy =
        Motor::Object::Instantiate(peek, link != nullptr ? link : peek->transform());
    // Each copy stands a figure's height over the one before, so that figures showing at once are read
    // one over the other rather than drawn on top of each other.
    if (Motor::RectTransform* from = peek->RectTransform(), *to = copy->RectTransform();
        from != nullptr && to != nullptr) {
        // With a first figure 30 high at y = 10, the first copy stands at 40 and the second at 70.
        // The list's size is read before the new copy is added, hence the plus one. Copies keep
        // their height when they are reused.
        const float step = from->sizeDelta().y > 0 ? from->sizeDelta().y : IndicatorStep;
        to->SetAnchoredPosition(from->anchoredPosition() +
                                Motor::Vector2(0, step * static_cast<float>(Indicators.size() + 1)));
    }
    Indicators.emplace_back(copy);
    return copy;
}

// ---- UIReplayMonsterModelMark ----

void UIReplayMonsterModelMark::Awake() {
    // Passes over UIReplayModelMark's own Awake on purpose of layout: the gauge's label is the
    // node Text, and no icon is looked up, so Icon stays unset.
    UIModelMark::Awake();
    Indicators.clear();
    Desc = FindLabel("Text", transform());
    LoadIndicator();
}

bool UIReplayMonsterModelMark::UpdateMarking(Motor::Vector2 markingArea) {
    // The inherited test asks only whether the model is active, so a fallen monster whose object
    // is still active has to be caught here.
    if (ReplayModel* model = markingModel.Get(); model != nullptr && model->Annihilate()) {
        SetShown(false);
        return false;
    }
    return UIReplayModelMark::UpdateMarking(markingArea);
}

void UIReplayMonsterModelMark::UpdateUI() {
    ReplayModel* model = markingModel.Get();
    if (Desc.Get() == nullptr || model == nullptr) return;
    StepCount();
    // The percentage comes from the smoothly stepped count and is cut, not rounded: 500 of 2000
    // gives 25, 1999 of 2000 gives 99. A full value of 0 shows 100% and avoids dividing by zero.
    int32_t p = 100;
    if (originMonsterHP != 0)
        p = static_cast<int32_t>(static_cast<float>(originUnitCount) / static_cast<float>(originMonsterHP) *
                                 100.0f);
    // Keeps the unclamped percentage; only the label stops at 0.
    currentHP = p;
    Desc.Get()->SetLabel(Grouped(std::max(p, 0)) + "%");
}

// ---- UIReplayModelMarker ----

void UIReplayModelMarker::Awake() {
    UICanvasObject::Awake();
    Motor::Transform* attack = FindChild("Group_Attack", transform());
    Motor::Transform* defense = FindChild("Group_Defense", transform());
    if (attack != nullptr && defense != nullptr) {
        // The two groups serve only as templates to copy, so they stay hidden themselves.
        attack->gameObject()->SetActive(false);
        defense->gameObject()->SetActive(false);
        Prefab.Set(
            Motor::Ref<UIReplayModelMark>(attack->gameObject()->GetOrAddComponent<UIReplayModelMark>()),
            Motor::Ref<UIReplayModelMark>(defense->gameObject()->GetOrAddComponent<UIReplayModelMark>()));
    } else {
        LogAssist::Error(
            "UIReplayModelMarker: the mark templates Group_Attack and Group_Defense are missing");
    }
    // A negative order draws the marks beneath canvases sorted at 0 or above.
    if (Motor::Canvas* canvas = gameObject()->GetComponent<Motor::Canvas>()) canvas->SetSortingOrder(-10);
    UIManager* ui = UIManager::Verify() ? UIManager::Instance() : nullptr;
    ScreenSize = ui != nullptr ? ui->HalfScreenSize : Motor::Vector2();
}

// Looks for a free mark from the newest back, then copies the side's template. The copy must enter
// the list, as UpdatePosition visits only listed marks. Returns null when the template is missing.
UIReplayModelMark* UIReplayModelMarker::Get(bool isAttack) {
    auto& list = Marks.Get(isAttack);
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (UIReplayModelMark* mark = it->Get(); mark != nullptr && mark->CanUsed()) return mark;
    UIReplayModelMark* templ = Prefab.Get(isAttack).Get();
    if (templ == nullptr) return nullptr;
    UIReplayModelMark* copy = Motor::Object::Instantiate(templ, transform());
    copy->gameObject()->SetActive(true);
    list.emplace_back(copy);
    return copy;
}

void UIReplayModelMarker::Insert(ReplayModel* model, bool isAttack) {
    UIReplayModelMark* mark = Get(isAttack);
    if (mark == nullptr) return;
    mark->SetMarkingModel(model);
    // Showing the mark at once also makes CanUsed refuse it, so a second Insert before the next
    // UpdatePosition gets a different mark.
    mark->Show();
}

void UIReplayModelMarker::InsertMonsterMark(ReplayModel* model, int32_t monsterHP) {
    auto* gauge = AssetAssist::Instantiate<UIReplayMonsterModelMark>(MonsterGaugePath, transform());
    if (gauge == nullptr) {
        LogAssist::Error("UIReplayModelMarker: no monster gauge template");
        return;
    }
    if (Motor::RectTransform* rect = gauge->RectTransform()) {
        // Canvas points are measured from the screen centre, so the gauge has to be anchored there
        // for its position to match.
        rect->SetAnchorMin(Motor::Vector2(0.5f, 0.5f));
        rect->SetAnchorMax(Motor::Vector2(0.5f, 0.5f));
        // The pivot decides how the gauge sits on the model's point: 0.5 centres it, 0 would put
        // its lower edge on the point. Monster data may replace the default.
        float pivotY = 0.5f;
        if (auto* monster = dynamic_cast<MonsterReplayModel*>(model); monster != nullptr && monster->Monster)
            pivotY = monster->Monster->ReplayUIPositionY();
        rect->SetPivot(Motor::Vector2(0.5f, pivotY));
    }
    monstermark = gauge;
    gauge->SetMarkingModel(model);
    // The full value comes from the caller and is what UpdateUI divides by; binding the model sets
    // only the current count.
    gauge->SetOriginMonsterHP(monsterHP);
    gauge->Show();
}

void UIReplayModelMarker::UpdatePosition() {
    // Awake may have run without a UI manager. A zero area would hide every mark, so the size is
    // asked for again until it is known.
    if (ScreenSize.x == 0 && ScreenSize.y == 0)
        if (UIManager* ui = UIManager::Verify() ? UIManager::Instance() : nullptr)
            ScreenSize = ui->HalfScreenSize;
    for (bool side : {true, false}) {
        auto& list = Marks.Get(side);
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->Get() == nullptr) {
                // Erasing invalidates the iterator, so the walk over this side ends here and the
                // next call takes up the rest.
                list.erase(it);
                break;
            }
            it->Get()->UpdateMarking(ScreenSize);
        }
    }
    if (UIReplayMonsterModelMark* gauge = monstermark.Get()) gauge->UpdateMarking(ScreenSize);
    // Has to come last, as it reads the positions just set. Those are taken afresh from the models
    // each time, so lifts do not add up from frame to frame.
    Separate();
}

void UIReplayModelMarker::Separate() {
    // Each shown mark's rectangle on the canvas, at the point of its model.
    struct Placed {
        Motor::RectTransform* rect;
        Motor::Vector2 at, size, pivot;
        Motor::Rect Box() const {
            // The lower left corner is the point less the pivot's share of the size: at (0, 0), a
            // 100 by 40 mark with a centred pivot starts at (-50, -20).
            return Motor::Rect(at.x - pivot.x * size.x, at.y - pivot.y * size.y, size.x, size.y);
        }
    };
    std::vector<Placed> marks;
    auto take = [&marks](UIModelMark* mark) {
        Motor::RectTransform* rect = mark != nullptr ? mark->RectTransform() : nullptr;
        if (rect == nullptr || !mark->gameObject()->activeSelf()) return;
        marks.push_back({rect, rect->anchoredPosition(), rect->sizeDelta(), rect->pivot()});
    };
    // The order of collection settles ties: marks at equal height stay as attack, defense, gauge
    // through the stable sort, so they do not swap places between frames.
    for (bool side : {true, false})
        for (auto& mark : Marks.Get(side))
            take(mark.Get());
    take(monstermark.Get());
    if (marks.size() < 2) return;
    // From the lowest on the screen up (the nearest models first, so they keep their places), a mark that
    // meets one already placed rises just above it, until it meets none.
    std::stable_sort(marks.begin(), marks.end(),
                     [](const Placed& a, const Placed& b) { return a.at.y < b.at.y; });
    for (size_t i = 1; i < marks.size(); ++i) {
        Placed& mark = marks[i];
        // Every lift ends above the mark it met, so each mark already placed can cause at most
        // one. The limit therefore suffices and also bounds the loop.
        for (size_t tries = 0; tries < marks.size(); ++tries) {
            const Motor::Rect box = mark.Box();
            const Placed* met = nullptr;
            for (size_t j = 0; j < i && met == nullptr; ++j)
                if (box.Overlaps(marks[j].Box())) met = &marks[j];
            if (met == nullptr) break;
            // Sets the lower edge MarkGap above the other's top. With that top at 20 and a mark 40
            // high with a centred pivot, y becomes 20 + 4 + 20 = 44 and the lower edge 24.
            mark.at.y = met->Box().yMax() + MarkGap + mark.pivot.y * mark.size.y;
        }
        mark.rect->SetAnchoredPosition(mark.at);
    }
}

} // namespace Tarnwick::Skarvo::Client
