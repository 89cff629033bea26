#include "tutorial/TutorialEmcee.h"

#include <algorithm>
#include <utility>

#include "app/camera/CameraMoveProcess.h"
#include "app/camera/TouchAssist.h"
#include "app/camera/TouchCamera.h"
#include "app/scenes/Scene.h"
#include "app/scenes/SceneHelper.h"
#include "app/scenes/SceneManager.h"
#include "app/scenes/handlers/IDialogueHost.h"
#include "controllers/GameController.h"
#include "core/LogAssist.h"
#include "data/Dialogue.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransformUtility.h"
#include "hud/HudScene.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "platform/FunnelManager.h"
#include "platform/LumoManager.h"
#include "platform/VxAds.h"
#include "tutorial/GuidanceFinger.h"
#include "tutorial/TutorialSteps.h"
#include "ui/controls/Button.h"
#include "ui/popups/CommonPopupBase.h"
#include "ui/popups/PopupMenuBase.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

bool IsUnder(const Motor::Transform* node, const Motor::Transform* root) {
    for (const Motor::Transform* t = node; t != nullptr; t = t->parent())
        if (t == root) return true;
    return false;
}

// The troop trainings running in the current player's city.
std::size_t TrainingsRunning() {
    using Controller::GameController;
    if (!GameController::Verify()) return 0;
    const auto user = GameController::Instance()->CurrentUser();
    return user ? user->Army().Trainings().Count() : 0;
}

// The overlay's full-screen blocker hands its taps to the emcee, which lets through the ones where the
// finger points.
class BlockerTaps : public MonoObject, public Motor::IPointerClickHandler {
public:
    Motor::Ref<TutorialEmcee> emcee;
    void OnPointerClick(Motor::PointerEventData& data) override {
        if (TutorialEmcee* e = emcee.Get()) e->BlockerTap(data.position);
    }
};

} // namespace

std::string TutorialEmcee::FingerFunnel(std::int32_t phase, std::int32_t step) {
    struct Point {
        std::int32_t phase, step;
        const char* name;
    };
    static constexpr Point points[] = {
        {0, 3, "building barrack"}, {1, 4, "train troops"}, {2, 5, "speedup"},     {4, 3, "build farm"},
        {6, 2, "enter worldmap"},   {6, 7, "touch farm"},   {6, 8, "gather farm"}, {6, 10, "enter cityview"},
    };
    for (const Point& p : points)
        if (p.phase == phase && p.step == step) return p.name;
    return {};
}

void TutorialEmcee::Awake() {
    UICanvasObject::Awake();
    Motor::Transform* root = transform();
    if (UIManager::Verify()) {
        Motor::RectTransform* made = nullptr;
        if (Motor::Transform* loaded = AssetAssist::Instantiate(FingerPath, root))
            made = dynamic_cast<Motor::RectTransform*>(loaded);
        if (made != nullptr) {
            finger = made;
            Motor::Ref<TutorialEmcee> self(this);
            if (Motor::Transform* b = made->Find("Button"))
                if (auto* button = b->gameObject()->GetComponent<Motor::Button>())
                    button->onClick.AddListener([self] {
                        if (TutorialEmcee* e = self.Get()) e->Click();
                    });
            made->gameObject()->SetActive(false);
            made->SetAnchoredPosition(Motor::Vector2(static_cast<float>(Motor::Screen::width()),
                                                     static_cast<float>(Motor::Screen::height())));
        } else {
            LogAssist::Error(std::string("Tutorial: no finger at ") + FingerPath);
        }
    }
    if (Motor::Transform* touch = root->Find("FullScreenTouch")) {
        fullScreenTouchButton = touch;
        Motor::Ref<TutorialEmcee> self(this);
        if (auto* button = touch->gameObject()->GetComponent<Motor::Button>())
            button->onClick.AddListener([self] {
                if (TutorialEmcee* e = self.Get()) e->FullScreenTouch();
            });
        touch->gameObject()->SetActive(false);
    }
    phaseParent = root->Find("Phase");
    if (Motor::Transform* found = root->Find("Blocker")) {
        found->gameObject()->GetOrAddComponent<BlockerTaps>()->emcee = this;
        blocker = found->gameObject()->GetComponent<Motor::Image>();
    }
}

bool TutorialEmcee::Covered(Motor::Transform* target, Motor::Vector2 point) const {
    const Motor::Transform* own = transform();
    // A common popup (a question, a refusal, an error) stands over the whole game wherever the target is,
    // also one the finger points beside: the player must be able to answer it.
    if (UIManager::Verify())
        if (CommonPopupBase* top = UIManager::Instance()->StackTop();
            top != nullptr && top->IsOpen && top->gameObject()->activeInHierarchy() &&
            !IsUnder(target, top->transform()))
            return true;
    // A target outside every screen (the HUD's, the scene's) lies under any screen the game opens: the
    // lord's level-up takes the HUD away and opens its popup beside where the portrait was, and the player
    // must be able to answer that popup before the finger points again.
    if (target->GetComponentInParent<PopupMenuBase>() == nullptr)
        for (PopupMenuBase* screen : Motor::Object::FindObjectsOfType<PopupMenuBase>(false))
            if (screen->IsOpen && screen->gameObject()->activeInHierarchy() &&
                !IsUnder(screen->transform(), own))
                return true;
    for (const Motor::RaycastResult& hit : Motor::EventSystem::RaycastAll(point)) {
        if (!hit.isValid() || IsUnder(hit.gameObject->transform(), own)) continue;
        // The first thing a tap there reaches: another screen than the target's own covers it.
        auto* screen = hit.gameObject->GetComponentInParent<PopupMenuBase>();
        return screen != nullptr && !IsUnder(target, screen->transform());
    }
    return false;
}

bool TutorialEmcee::InSight(const Motor::Transform& target, Motor::Vector2 point) {
    if (point.x < 0.0f || point.y < 0.0f || point.x > static_cast<float>(Motor::Screen::width()) ||
        point.y > static_cast<float>(Motor::Screen::height()))
        return false;
    // A list's mask cuts off its rows scrolled out of it: a tap there does not reach them.
    for (const Motor::Transform* t = &target; t != nullptr; t = t->parent())
        for (const Motor::Mask* mask : t->gameObject()->GetComponents<Motor::Mask>())
            if (mask->isActiveAndEnabled() && !mask->IsRaycastLocationValid(point)) return false;
    return true;
}

bool TutorialEmcee::BringIntoView(const Motor::Transform& target) {
    TouchCamera* camera = Camera.Get();
    Scene* scene = SceneManager::Verify() ? SceneManager::Instance()->CurrentScene() : nullptr;
    if (camera == nullptr || scene == nullptr || scene->Type.name != "CityScene") return true;
    // Not under the player's own drag: the glide waits until it is let go.
    if (camera->MoveProcess() != nullptr && camera->MoveProcess()->Pressed()) return false;
    std::int32_t frames = 0;
    camera->PickWorldPosition(target.position(), 1.0f, frames, true, 0.5f);
    return true;
}

void TutorialEmcee::GiveWay(bool yield) {
    givingWay = yield;
    // While it gives way the blocker neither takes taps nor dims the screen that stands over the target.
    if (Motor::Image* image = blocker.Get()) {
        image->raycastTarget = !yield;
        image->SetEnabled(!yield);
    }
}

std::size_t TutorialEmcee::PhaseCount() const {
    Motor::Transform* parent = phaseParent.Get();
    return parent != nullptr ? static_cast<std::size_t>(parent->childCount()) : 0;
}

TutorialStepModel* TutorialEmcee::CurrentStep() const {
    if (step < 0 || static_cast<std::size_t>(step) >= steps.size()) return nullptr;
    return steps[static_cast<std::size_t>(step)].Get();
}

bool TutorialEmcee::SetPhase(std::int32_t next) {
    Motor::Transform* parent = phaseParent.Get();
    if (parent == nullptr) return false;
    if (next < 0 || next >= parent->childCount()) {
        if (next >= parent->childCount()) Complete();
        return false;
    }
    step = 0;
    steps.clear();
    for (TutorialStepModel* s :
         parent->GetChild(next)->gameObject()->GetComponentsInChildren<TutorialStepModel>(true))
        steps.emplace_back(s);
    phase = next;
    return true;
}

void TutorialEmcee::SetTouch3DCamera(TouchCamera* camera) {
    Camera = camera;
}

TouchCamera* TutorialEmcee::TouchCam() const {
    return Camera.Get();
}

void TutorialEmcee::Play() {
    if (TutorialStepModel* current = CurrentStep()) current->CallExecution(*this);
}

void TutorialEmcee::PlayNextStep() {
    StartCoroutine(GoToNextStep());
}

void TutorialEmcee::SyncPhase() {
    StartCoroutine(GoToNextStep());
}

void TutorialEmcee::Complete() {
    if (LumoManager* lumo = LumoManager::Instance()) lumo->ShowStartBanner();
}

Motor::Routine TutorialEmcee::GoToNextStep() {
    co_await Motor::WaitForEndOfFrame{};
    FingerClickEvent = nullptr;
    HideFinger();
    GiveWay(false);
    FullScreenTouchEvent = nullptr;
    ++step;
    if (static_cast<std::size_t>(step) >= steps.size()) {
        ++phase;
        if (!SetPhase(phase)) co_return;
    }
    Play();
}

void TutorialEmcee::PlayUIButtonTouchStep(Motor::Transform* target) {
    pointedControl = dynamic_cast<Motor::RectTransform*>(target);
    pointingIntoScene = false;
    StartCoroutine(Tracking(Motor::Ref<Motor::Transform>(target), phase, step, true));
    FingerClickEvent = [this] { CompleteUIButtonTouchStep(); };
}

void TutorialEmcee::Play3DTouchStep(Motor::Transform* target) {
    pointedControl = nullptr;
    pointingIntoScene = true;
    pointedModel = target;
    sceneTap.reset();
    StartCoroutine(Tracking(Motor::Ref<Motor::Transform>(target), phase, step, false));
    FingerClickEvent = [this] { Complete3DTouchStep(); };
}

void TutorialEmcee::PlayScreenTouch() {
    FullScreenTouchEvent = [this] { CompleteScreenTouch(); };
    if (Motor::Transform* touch = fullScreenTouchButton.Get()) {
        touch->gameObject()->SetActive(true);
        touch->SetAsLastSibling();
    }
}

void TutorialEmcee::PlayCameraMoveStep(Motor::Vector3 position) {
    StartCoroutine(CameraMove(position));
}

void TutorialEmcee::CallDialogeStep(std::int32_t dialogIndex) {
    auto row = Model::Dialogue::Get(dialogIndex);
    if (!row) {
        LogAssist::Warning("Tutorial: no dialogue " + std::to_string(dialogIndex) + "; a tap moves on");
        PlayScreenTouch();
        return;
    }
    StartCoroutine(OpenDialogue(std::move(row)));
}

bool TutorialEmcee::DialogueHostReady() {
    return SceneManager::Verify() && SceneManager::Instance()->SceneCast<IDialogueHost>() != nullptr;
}

Motor::Routine TutorialEmcee::OpenDialogue(std::shared_ptr<const Model::Dialogue> row) {
    const std::int32_t phase_ = phase;
    const std::int32_t step_ = step;
    // The tutorial may start while its scene is still opening (the city starts it before it is ready):
    // the line waits for a scene that can show it, the catcher with it, so that no tap passes it unseen.
    for (float waited = 0.0f; !DialogueHostReady(); waited += Motor::Time::deltaTime()) {
        if (waited >= SceneLoadingSeconds) {
            LogAssist::Warning("Tutorial: no scene showed dialogue " + std::to_string(row->Id()) +
                               "; a tap moves on");
            break;
        }
        co_await Motor::WaitForNextFrame{};
        if (Moved(phase_, step_) || IsFinish()) co_return;
    }
    if (DialogueHostReady()) SceneHelper::OpenDialogueUI(row);
    PlayScreenTouch();
}

void TutorialEmcee::CheckTrainningComplete() {
    StartCoroutine(GoToNextStep());
    StartCoroutine(CheckTrainning());
}

void TutorialEmcee::DelayIdle(float time, bool checkedStep) {
    StartCoroutine(DelayedCompletion(time, checkedStep));
}

void TutorialEmcee::WaitMissingTarget(std::string what, float seconds) {
    StartCoroutine(MissingTarget(std::move(what), seconds));
}

void TutorialEmcee::WaitingLoading() {
    isLoading = false;
    StartCoroutine(WaitingScene());
}

void TutorialEmcee::SetFingerPosition(Motor::Vector2 touchPos) {
    Motor::RectTransform* f = finger.Get();
    if (f == nullptr) return;
    f->gameObject()->SetActive(true);
    f->SetAsLastSibling();
    f->SetLocalScale(Motor::Vector3(1.0f, 1.0f, 1.0f));
    f->SetAnchoredPosition(touchPos);
}

void TutorialEmcee::SetFingerPosition(Motor::Vector3 targetPos) {
    Motor::RectTransform* f = finger.Get();
    if (f == nullptr) return;
    f->gameObject()->SetActive(true);
    f->SetAsLastSibling();
    f->SetLocalScale(Motor::Vector3(1.0f, 1.0f, 1.0f));
    f->SetPosition(targetPos);
}

void TutorialEmcee::SetFingerAt(Motor::Vector2 point, bool upsideDown, bool mirrored) {
    Motor::RectTransform* f = finger.Get();
    if (f == nullptr) return;
    f->gameObject()->SetActive(true);
    f->SetAsLastSibling();
    f->SetLocalScale(Motor::Vector3(mirrored ? -1.0f : 1.0f, upsideDown ? -1.0f : 1.0f, 1.0f));
    PlaceFingerAt(*f, point);
}

void TutorialEmcee::HideFinger() {
    if (Motor::RectTransform* f = finger.Get()) f->gameObject()->SetActive(false);
}

bool TutorialEmcee::FingerShown() const {
    Motor::RectTransform* f = finger.Get();
    return f != nullptr && f->gameObject()->activeSelf();
}

bool TutorialEmcee::FullScreenTouchShown() const {
    Motor::Transform* t = fullScreenTouchButton.Get();
    return t != nullptr && t->gameObject()->activeSelf();
}

void TutorialEmcee::PointIntoScene() {
    // The scene keeps its bubbles and gauges off the place the finger points at while it points there (a
    // bubble over the building to tap hid it); told to the scene current now, also one come meanwhile.
    auto* scene =
        SceneManager::Verify() ? dynamic_cast<HudScene*>(SceneManager::Instance()->CurrentScene()) : nullptr;
    if (scene == nullptr || scene == pointedScene.Get()) return;
    pointedScene = scene;
    Motor::Ref<TutorialEmcee> self(this);
    scene->SetPointedAreas([self] {
        TutorialEmcee* emcee = self.Get();
        return emcee != nullptr ? emcee->PointedIntoScene() : std::vector<Motor::Rect>{};
    });
}

std::vector<Motor::Rect> TutorialEmcee::PointedIntoScene() const {
    Motor::RectTransform* f = finger.Get();
    if (!pointingIntoScene || f == nullptr || !f->gameObject()->activeInHierarchy()) return {};
    // The finger's picture, and as much again round its tip, where the building it points at stands.
    const Motor::Rect picture = Motor::RectTransformUtility::WorldRect(*f);
    const Motor::Vector2 tip = FingerPoint();
    const float reach = std::max(picture.width, picture.height) / 2.0f;
    return {picture, Motor::Rect(tip.x - reach, tip.y - reach, 2.0f * reach, 2.0f * reach)};
}

Motor::Vector2 TutorialEmcee::FingerPoint() const {
    Motor::RectTransform* f = finger.Get();
    return f != nullptr ? PivotPoint(*f) : Motor::Vector2{};
}

void TutorialEmcee::Click() {
    HideFinger();
    if (FingerClickEvent) {
        auto action = FingerClickEvent;
        action();
    }
}

void TutorialEmcee::BlockerTap(Motor::Vector2 point) {
    if (givingWay || !FingerShown() || !FingerClickEvent) return;
    const bool onTip = (point - FingerPoint()).magnitude() <= TipReach;
    Motor::RectTransform* control = pointedControl.Get();
    const bool onControl = control != nullptr && control->gameObject()->activeInHierarchy() &&
                           Motor::RectTransformUtility::WorldRect(*control).Contains(point);
    if (onTip || onControl) {
        Click();
        return;
    }
    // The finger's tip stands on one point of the model it points at; the player taps its picture.
    if (ReachesPointedModel(point)) {
        sceneTap = point;
        Click();
    }
}

bool TutorialEmcee::ReachesPointedModel(Motor::Vector2 point) const {
    const Motor::Transform* model = pointedModel.Get();
    const TouchCamera* camera = Camera.Get();
    if (!pointingIntoScene || model == nullptr || camera == nullptr ||
        !model->gameObject()->activeInHierarchy())
        return false;
    const Motor::GameObject* reached = camera->TapReaches(Motor::Vector3(point.x, point.y, 0));
    // The step names the model's slot (the model stands under it) or a node of the model itself.
    return reached != nullptr &&
           (IsUnder(reached->transform(), model) || IsUnder(model, reached->transform()));
}

void TutorialEmcee::FullScreenTouch() {
    if (Motor::Transform* touch = fullScreenTouchButton.Get()) touch->gameObject()->SetActive(false);
    if (FullScreenTouchEvent) {
        auto action = FullScreenTouchEvent;
        action();
    }
}

void TutorialEmcee::DestroyTutorial(TutorialEmcee* emcee) {
    if (!Motor::IsAlive(emcee)) return;
    emcee->StopAllCoroutines();
    Motor::Object::Destroy(emcee->gameObject());
}

void TutorialEmcee::ForwardTap(Motor::Vector2 point) {
    pointer.position = point;
    results.clear();
    results = Motor::EventSystem::RaycastAll(point);
    const Motor::Transform* own = transform();
    for (const Motor::RaycastResult& hit : results) {
        if (!hit.isValid()) continue;
        if (IsUnder(hit.gameObject->transform(), own)) continue; // the emcee's own canvas
        if (auto* button = hit.gameObject->GetComponent<Motor::Button>()) {
            button->onClick.Invoke();
            return;
        }
        if (auto* button = hit.gameObject->GetComponent<Button>()) {
            button->OnClick();
            return;
        }
    }
}

void TutorialEmcee::CompleteUIButtonTouchStep() {
    ForwardTap(FingerPoint());
    const std::string funnel = FingerFunnel(phase, step);
    if (!funnel.empty()) FunnelManager::Instance().SendFunnel(funnel);
    StartCoroutine(GoToNextStep());
}

void TutorialEmcee::Complete3DTouchStep() {
    const Motor::Vector2 point = sceneTap.value_or(FingerPoint());
    sceneTap.reset();
    pointingIntoScene = false;
    pointedModel = nullptr;
    if (TouchCamera* camera = Camera.Get())
        camera->TouchProcessTouchUpEvent(Motor::Vector3(point.x, point.y, 0));
    FingerClickEvent = nullptr;
    StartCoroutine(GoToNextStep());
}

void TutorialEmcee::CompleteScreenTouch() {
    const Motor::Vector3 touch = TouchAssist::GetPoint(0);
    ForwardTap(Motor::Vector2(touch.x, touch.y));
    if (phase == 7 && step == 1) {
        FunnelManager::Instance().SendFunnel("end tutorial");
        VxAds::Instance().trackingEvent("TUTORIAL COMPLETE");
    }
    StartCoroutine(HideFullScreenIdle());
}

Motor::Routine TutorialEmcee::HideFullScreenIdle() {
    co_await Motor::WaitForSeconds(ScreenTouchSeconds);
    StartCoroutine(GoToNextStep());
}

Motor::Routine TutorialEmcee::Tracking(Motor::Ref<Motor::Transform> target, std::int32_t phase_,
                                       std::int32_t step_, bool ui) {
    float unreachable = 0.0f;
    bool broughtIn = false;
    for (bool first = true;; first = false) {
        if (Moved(phase_, step_)) co_return;
        Motor::Transform* t = target.Get();
        if (!first && (t == nullptr || !t->gameObject()->activeInHierarchy())) {
            // The target went away (its screen hidden, its scene left): with nothing to tap the finger
            // hides and the blocker holds no taps. It points again once the target shows, or the one its
            // step's path names now (a scene come back has a new one); none for MissingTargetSeconds, the
            // step moves on.
            HideFinger();
            if (!givingWay) GiveWay(true);
            auto* model = dynamic_cast<TutorialModel*>(CurrentStep());
            if (Motor::Transform* shown = model != nullptr ? model->ShownTarget() : nullptr) {
                target = shown;
                if (ui)
                    pointedControl = dynamic_cast<Motor::RectTransform*>(shown);
                else
                    pointedModel = shown;
                unreachable = 0.0f;
                continue;
            }
            unreachable += Motor::Time::deltaTime();
            if (unreachable >= MissingTargetSeconds) {
                WaitMissingTarget("shown target", 0.0f);
                co_return;
            }
            co_await Motor::WaitForEndOfFrame{};
            continue;
        }
        unreachable = 0.0f;
        if (!ui) PointIntoScene();
        if (t != nullptr) {
            // The finger points at the control and leaves what is written on it (caption, timer) readable.
            if (auto* rect = dynamic_cast<Motor::RectTransform*>(t); ui && rect != nullptr) {
                if (Motor::RectTransform* f = finger.Get()) {
                    const FingerPlace place = PointingPlace(*rect, *f);
                    SetFingerAt(place.tip, place.upsideDown, place.mirrored);
                }
            } else if (ui)
                SetFingerPosition(t->position());
            else if (UIManager::Verify())
                SetFingerPosition(UIManager::Instance()->GetWorldToScreenPostion(t->position()));
            // A target off the screen (a building outside the camera's view, a row scrolled out of its
            // list) is not shown: no finger and no taps held, so that the player can scroll it back in,
            // until it comes on screen; it is no target gone, and the step waits for it. In the city the
            // camera glides to it, once each time it leaves the screen.
            const bool away = FingerShown() && !InSight(*t, FingerPoint());
            if (away) {
                HideFinger();
                if (!ui && !broughtIn) broughtIn = BringIntoView(*t);
            } else if (FingerShown()) {
                broughtIn = false;
            }
            // A screen opened over the target (a popup the game shows meanwhile) hides it: the finger waits
            // and the blocker lets the player's taps reach that screen until it is closed.
            const bool covered = FingerShown() && Covered(t, FingerPoint());
            if (covered) HideFinger();
            if ((away || covered) != givingWay) GiveWay(away || covered);
        }
        co_await Motor::WaitForEndOfFrame{};
    }
}

Motor::Routine TutorialEmcee::CameraMove(Motor::Vector3 position) {
    std::int32_t frames = 0;
    TouchCamera* camera = Camera.Get();
    const bool city = SceneManager::Verify() && SceneManager::Instance()->CurrentScene() != nullptr &&
                      SceneManager::Instance()->CurrentScene()->Type.name == "CityScene";
    if (camera != nullptr) {
        if (city)
            camera->PickWorldPosition(position, 1.0f, frames, true, 0.5f);
        else
            camera->SetCameraPosition(position.x, position.z);
    }
    for (std::int32_t i = 0; i < frames; ++i)
        co_await Motor::WaitForEndOfFrame{};
    if (IsFinish()) co_return;
    if (TouchCamera* live = Camera.Get()) live->SetCameraPosition(position.x, position.z);
    StartCoroutine(GoToNextStep());
}

Motor::Routine TutorialEmcee::DelayedCompletion(float time, bool checkedStep) {
    const std::int32_t phase_ = phase;
    const std::int32_t step_ = step;
    co_await Motor::WaitForSeconds(time);
    if (IsFinish()) co_return;
    if (phase != phase_ || (checkedStep && step != step_)) co_return;
    HideFinger();
    if (Motor::Transform* touch = fullScreenTouchButton.Get()) touch->gameObject()->SetActive(false);
    StartCoroutine(GoToNextStep());
}

Motor::Routine TutorialEmcee::MissingTarget(std::string what, float seconds) {
    const std::int32_t phase_ = phase;
    const std::int32_t step_ = step;
    if (seconds > 0) co_await Motor::WaitForSeconds(seconds);
    if (IsFinish() || Moved(phase_, step_)) co_return;
    LogAssist::Warning("Tutorial: phase " + std::to_string(phase) + " step " + std::to_string(step) +
                       " found no " + what + "; moving on");
    HideFinger();
    FingerClickEvent = nullptr;
    StartCoroutine(GoToNextStep());
}

Motor::Routine TutorialEmcee::CheckTrainning() {
    co_await Motor::WaitForEndOfFrame{};
    const std::int32_t phase_ = phase;
    for (;;) {
        if (TrainingsRunning() > 0) {
            if (phase != phase_) co_return;
            co_await Motor::WaitForNextFrame{};
            continue;
        }
        if (IsFinish()) co_return;
        if (phase == phase_) {
            SyncPhase();
            ++phase;
            SetPhase(phase);
        }
        co_return;
    }
}

Motor::Routine TutorialEmcee::WaitingScene() {
    const std::int32_t phase_ = phase;
    const std::int32_t step_ = step;
    for (float waited = 0.0f;; waited += Motor::Time::deltaTime()) {
        if (isLoading) {
            if (Moved(phase_, step_) || IsFinish()) co_return;
            StartCoroutine(GoToNextStep());
            co_return;
        }
        if (Moved(phase_, step_)) co_return;
        // A scene that never comes (its button was never pressed) must not hold the player for ever.
        if (waited >= SceneLoadingSeconds) {
            if (IsFinish()) co_return;
            LogAssist::Warning("Tutorial: phase " + std::to_string(phase) + " step " + std::to_string(step) +
                               " saw no scene load; moving on");
            StartCoroutine(GoToNextStep());
            co_return;
        }
        co_await Motor::WaitForNextFrame{};
    }
}

} // namespace Tarnwick::Skarvo::Client
