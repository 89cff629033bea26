/*
 * Runs a pool of progress gauges, each tied to one world object. UITimerGauges::Show picks a gauge
 * through Take and binds it to the object and its start and end times. The gauge then updates
 * itself in LateUpdate and returns to the pool through Hide when its time is up. UpdateTargetModel
 * separately moves the bound gauges to their objects. Usable is the shared flag: false from Show
 * until Hide, and Take gives a gauge to another object only while it is true.
 */
#include "world/marches/UITimerGauges.h"

#include "app/scenes/Model.h"
#include "controllers/GameController.h"
#include "core/TimeHelper.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "model/user/User.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"
#include "ui/effects/UIHelper.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

// Runs its lookups once per gauge. The flag is set first, so a control that is absent is not
// searched for again at each Show.
void UITimerGauge::FindControls() {
    if (found) return;
    found = true;
    background = FindImage(transform());
    name = FindLabel("Text", transform());
    gauge = FindSlider("Gauge", transform());
    time = FindLabel("Text_Time", transform());
}

void UITimerGauge::Show(Client::Scenes::Model* ownerModel, std::string text, DateTime startTime,
                        DateTime completeTime) {
    gameObject()->SetActive(true);
    FindControls();
    Model = ownerModel;
    desc = std::move(text);
    StartTime = startTime;
    EndTime = completeTime;
    // The background is drawn only behind a text. From here on desc is read, as the parameter has
    // been moved from.
    if (Image* bg = background.Get()) bg->SetMotorUIScriptEnabled(!desc.empty());
    if (Label* l = name.Get()) l->SetLabel(desc);
    Usable = false;
}

void UITimerGauge::Hide() {
    gameObject()->SetActive(false);
    Model.Reset();
    Usable = true;
    StartTime = DateTime();
    EndTime = DateTime();
}

// Below a ratio of 1 the bar and the time left are refreshed; from 1 on the gauge hides and frees
// itself. A free gauge returns early, since its times have been reset.
void UITimerGauge::Step(DateTime now) {
    if (Usable) return;
    const float ratio = TimeHelper::Ratio(StartTime, EndTime, now);
    if (ratio < 1.0f) {
        if (Slider* s = gauge.Get()) s->SetValue(ratio);
        if (Label* l = time.Get()) l->SetLabel(UITextExtension::AsSimpleTime(EndTime - now));
        return;
    }
    Hide();
}

void UITimerGauge::LateUpdate() {
    Controller::GameController* game = Controller::GameController::Instance();
    const auto user = game != nullptr ? game->CurrentUser() : nullptr;
    // Time comes from the user's clock; with no user the gauge stays as it is.
    if (user) Step(user->Now());
}

void UITimerGauges::Awake() {
    UICanvasObject::Awake();
    if (Motor::Transform* node = FindChild("Group_Function", transform())) {
        // The node serves only as the template for copies and stays inactive itself; a gauge's
        // Show switches its copy on.
        gaugeTemplate = node->gameObject();
        node->gameObject()->SetActive(false);
    }
    if (Motor::Canvas* canvas = UICanvas()) canvas->SetSortingOrder(-10);
}

// The whole pool is searched for the object's own gauge before a free one is considered. With a
// pool of [free, bound to A], a single pass would give A the first gauge and leave it with two. A
// null model matches no gauge and gets a free or new one. Returns null only when a new gauge is
// needed and there is no template.
UITimerGauge* UITimerGauges::Take(Client::Scenes::Model* model) {
    for (auto& ref : progressBars)
        if (UITimerGauge* g = ref.Get(); g != nullptr && g->EqualsByModel(model)) return g;
    for (auto& ref : progressBars)
        if (UITimerGauge* g = ref.Get(); g != nullptr && g->Usable) return g;
    Motor::GameObject* templ = gaugeTemplate.Get();
    if (templ == nullptr) return nullptr;
    Motor::GameObject* copy = Motor::Object::Instantiate(templ, transform(), false);
    copy->SetName(templ->name());
    UITimerGauge* gauge = copy->GetOrAddComponent<UITimerGauge>();
    progressBars.emplace_back(gauge);
    return gauge;
}

void UITimerGauges::Show(Client::Scenes::Model* model, std::string desc, DateTime startTime,
                         DateTime completeTime) {
    if (UITimerGauge* gauge = Take(model)) gauge->Show(model, std::move(desc), startTime, completeTime);
}

void UITimerGauges::Hide(const Client::Scenes::Model* model) {
    // The first match is enough, because Take keeps an object to one gauge. An object without a
    // gauge changes nothing.
    for (auto& ref : progressBars)
        if (UITimerGauge* g = ref.Get(); g != nullptr && g->EqualsByModel(model)) {
            g->Hide();
            return;
        }
}

void UITimerGauges::UpdateTargetModel() {
    for (auto& ref : progressBars) {
        UITimerGauge* g = ref.Get();
        // Inactive gauges are skipped, so one switched off below is not brought back here when its
        // object reappears.
        if (g == nullptr || !g->gameObject()->activeInHierarchy() || !g->enabled() ||
            g->Model.Get() == nullptr)
            continue;
        Client::Scenes::Model* model = g->Model.Get();
        if (!model->gameObject()->activeInHierarchy()) {
            // Usable stays false, so Take will not hand this gauge to another object meanwhile.
            g->gameObject()->SetActive(false); // stays bound; a later Show shows it again
            continue;
        }
        Motor::Vector2 at;
        if (ScreenPositionOf) {
            at = ScreenPositionOf(*model);
        } else if (UIManager::Verify()) {
            at = UIManager::Instance()->GetWorldToScreenPostion(
                UI::UIHelper::GetWorldPositionOfReasonableCenter(model));
        }
        // 100 canvas units under the object's point, set from that point each frame (never accumulated).
        if (auto* rect = dynamic_cast<Motor::RectTransform*>(g->transform()))
            rect->SetAnchoredPosition(Motor::Vector2(at.x, at.y - 100.0f));
    }
}

} // namespace Tarnwick::Skarvo::Client
