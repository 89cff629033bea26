/*
 * Runs the castle level-up show as one coroutine, drives the level banner and the speech bubble,
 * and answers the small rules the shows are timed and started by. The show stores the camera's
 * place when it is constructed, then walks through HUD out, castle, unlocked buildings, camera
 * back, server reply and HUD in, looking the city up again after its waits because the scene can
 * go away meanwhile. The banner plays a named state and waits out the length of the clip that
 * results. The bubble is driven by its late update, which places it, covers or uncovers it, and
 * ends it when its time is up; both ways of ending meet in HideComplete.
 */
#include "city/happenings/CitySpecialEffects.h"

#include <algorithm>
#include <cmath>

#include "app/animation/AnimationAssist.h"
#include "app/assets/AssetAssist.h"
#include "app/camera/TouchCamera.h"
#include "app/sound/SoundManager.h"
#include "city/buildings/BuildingModel.h"
#include "city/buildings/CastleModel.h"
#include "city/buildings/SlotModels.h"
#include "city/scene/CityScene.h"
#include "controllers/ConstructionController.h"
#include "controllers/GameController.h"
#include "core/LogAssist.h"
#include "core/TimeHelper.h"
#include "data/Building.h"
#include "data/MagicValue.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "engine/ui/RectTransformUtility.h"
#include "hud/bubbles/BubbleIndicator.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/ToastMessage.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

using Motor::Vector3;

// ---- rules ----

float CityShowRules::ExtraEffectSeconds(float bannerSeconds, float particleLifetime) {
    // The absolute value makes the order of the two irrelevant, so the result never goes below
    // zero: a 2.5 s banner with a 4 s particle gives 1.5 s, and so does a 4 s banner with a 2.5 s
    // particle.
    return std::fabs(particleLifetime - bannerSeconds);
}

bool CityShowRules::LordRewardDue(const Skarvo::Model::User& user) {
    return !user.General().GetRewardLevelSet().empty();
}

bool CityShowRules::CastleShowPending(const Skarvo::Model::User& user) {
    // Any difference counts, in either direction, not only a shown level below the real one.
    return user.City().EffectCastleLevel() != user.City().CastleLevel();
}

// ---- the castle level-up show ----

LevelUpCastleFxComponent::LevelUpCastleFxComponent(CityScene& scene) : HudSceneFxComponent(scene, 0) {
    // Taken at construction, before Execute moves anything; without a camera both positions stay
    // at their defaults, and the way back is skipped as long as there is still none.
    if (TouchCamera* camera = scene.Camera.Get()) {
        PreviousCamPosition = camera->transform()->position();
        PreviousAnchorPosition = camera->CameraPosition();
    }
}

CityScene* LevelUpCastleFxComponent::City() const {
    return SceneAs<CityScene>();
}

// Returns at once when the camera or the model is missing, so callers may pass a lookup's result
// unchecked.
Motor::Routine LevelUpCastleFxComponent::FocusModel(Client::Scenes::Model* model) {
    CityScene* city = City();
    TouchCamera* camera = city != nullptr ? city->Camera.Get() : nullptr;
    if (camera == nullptr || model == nullptr) co_return;
    int32_t frames = 0;
    // PickModel reports through frames how long its glide takes; the wait below holds the show
    // until the camera has arrived, and a count of zero goes straight on.
    camera->PickModel(model, 1.0f, frames, true, 0.1f);
    if (frames > 0) co_await Motor::WaitForFrames{frames};
}

Motor::Routine LevelUpCastleFxComponent::Execute() {
    BlockUIInput();
    if (UIManager::Verify()) {
        // Asked anew at each poll, so a toast that has disappeared ends the wait just as a closed
        // one does.
        const auto toastOpen = [] {
            ToastMessage* toast = UIManager::Instance()->Toast();
            return toast != nullptr && toast->Opened;
        };
        co_await Motor::WaitWhile(toastOpen);
    }
    co_await PlayHUDOut();
    CityScene* city = City();
    SlotModels* slots = city != nullptr ? city->Slots() : nullptr;
    if (slots != nullptr) co_await FocusModel(slots->GetBuildingModel<CastleModel>(-1));
    TouchCamera* camera = city != nullptr ? city->Camera.Get() : nullptr;
    // Read before the show's own zoom changes it; the way back zooms to this value.
    const float distance = camera != nullptr ? camera->ZoomDistance() : 0.0f;
    co_await Zoom(ZoomDistance);
    if ((city = City()) != nullptr) co_await city->PlayCastleLevelUp();
    // Input is blocked only up to here: the building visits and their dialogues below run with it
    // released.
    ReleaseUIInput();

    bool cameraBack = true;
    std::vector<std::shared_ptr<const Skarvo::Model::Building>> unlocked;
    if ((city = City()) != nullptr) city->ExistUnlockedBuilding(unlocked);
    for (const auto& building : unlocked) {
        // A building without a dialogue is passed over entirely: no camera visit, no unlocked look
        // and no tutorial call.
        if (!building || building->UnlockDialogue() == 0) continue;
        city = City();
        slots = city != nullptr ? city->Slots() : nullptr;
        BuildingModel* model = slots != nullptr ? slots->GetBuildingModel(building->ID()) : nullptr;
        if (model == nullptr) continue;
        co_await FocusModel(model);
        model->SetUnlocked();
        co_await Motor::WaitForSeconds(model->GetCurrentFxLength());
        // The building's story, read before the camera moves on.
        if ((city = City()) != nullptr) {
            city->OpenDialogueUI(building->UnlockDialogue());
            // A city that is gone counts as a closed dialogue, so the wait cannot outlast the
            // scene.
            const auto dialogueOpen = [this] {
                CityScene* shown = City();
                return shown != nullptr && shown->DialogueOpened();
            };
            co_await Motor::WaitWhile(dialogueOpen);
        }
        // A tutorial that accepts the building takes over the camera: the return flight is dropped
        // for the whole show and the camera's input block is released. The loop still goes on to
        // the remaining buildings.
        if (auto& tutorial = CityScene::StartUnlockCityBuildingTutorial();
            tutorial && tutorial(building->ID())) {
            cameraBack = false;
            if ((camera = City() != nullptr ? City()->Camera.Get() : nullptr) != nullptr &&
                camera->InputBlockRequest)
                camera->InputBlockRequest->Release();
        }
    }
    if (cameraBack && (city = City()) != nullptr)
        if ((camera = city->Camera.Get()) != nullptr) {
            // The anchor first, so the zoom back runs along the rig's own line to it.
            camera->SetCameraPosition(PreviousAnchorPosition.x, PreviousAnchorPosition.z);
            // Read after the anchor has been set, and only x and z are replaced: the height is
            // left for the zoom to bring back.
            Vector3 at = camera->transform()->position();
            at.x = PreviousCamPosition.x;
            at.z = PreviousCamPosition.z;
            camera->transform()->SetPosition(at);
            co_await Zoom(distance);
        }

    struct Reply {
        bool waiting = true;
    };
    // Shared with the callback, which may fire after the wait has timed out and this routine has
    // finished; a local captured by reference would be gone by then.
    auto reply = std::make_shared<Reply>();
    if (Controller::GameController::Verify() && Controller::GameController::Instance()->CurrentUser()) {
        Controller::GameController::Instance()->Construction().UpdateEffectCastleLevel([reply](bool) {
            reply->waiting = false;
            LogAssist::Info("The castle level-up show ended; the server recorded it");
        });
        // Ticks are 100 ns, hence the factor 1e7: the 10 s timeout adds 100,000,000 ticks to the
        // present time.
        const std::int64_t until =
            TimeHelper::UtcNow().Ticks() + static_cast<std::int64_t>(ReplyTimeout * 1e7);
        const auto unanswered = [reply, until] {
            return reply->waiting && TimeHelper::UtcNow().Ticks() < until;
        };
        co_await Motor::WaitWhile(unanswered);
        if (reply->waiting) LogAssist::Warning("The castle level-up show got no answer in time");
        reply->waiting = false;
    }
    // Reached after an answer, after a timeout and without a user alike, so the HUD slid out at
    // the start comes back.
    co_await PlayHUDIn();
}

Motor::Routine LevelUpCastleFxComponent::End() {
    co_await Motor::WaitForNextFrame{};
}

// ---- the banner ----

void UICastleLevelUpPopup::Awake() {
    UIMonoObject::Awake();
    if (Motor::Transform* label = transform()->Find("Group/Title_Img/Lv_Text"))
        levelLabel = label->gameObject()->GetOrAddComponent<Label>();
    if (Motor::Transform* group = transform()->Find("Group"))
        animatorAssist = group->gameObject()->GetOrAddComponent<AnimationAssist>();
}

void UICastleLevelUpPopup::PlayAnimator(const std::string& stateName) {
    if (AnimationAssist* animation = animatorAssist.Get()) animation->Play(stateName);
}

// Gives 0 without an animation or a current clip, so Show then waits only its extra 0.3 s and Hide
// does not linger.
float UICastleLevelUpPopup::CurrentClipLength() const {
    AnimationAssist* animation = animatorAssist.Get();
    auto clip = animation != nullptr ? animation->GetCurrentAnimationClip() : nullptr;
    return clip ? clip->length : 0.0f;
}

Motor::Routine UICastleLevelUpPopup::Show(int32_t level) {
    gameObject()->SetActive(true);
    if (Label* label = levelLabel.Get()) label->SetLabel(UITextExtension::AsCommaString(level));
    PlayAnimator(StartStateName);
    if (SoundManager::Verify()) SoundManager::Instance()->Play2DEffectPop("Scene_UpgradeCastle", 1.0f);
    // The length is read only after this frame has ended, so that the state just started has
    // become the current one. A 1.2 s clip then holds the banner for 1.5 s.
    co_await Motor::WaitForEndOfFrame{};
    co_await Motor::WaitForSeconds(CurrentClipLength() + 0.3f);
}

Motor::Routine UICastleLevelUpPopup::Hide() {
    PlayAnimator(EndStateName);
    co_await Motor::WaitForEndOfFrame{};
    co_await Motor::WaitForSeconds(CurrentClipLength());
    // Last on purpose: switching the object off earlier would cut the closing clip.
    gameObject()->SetActive(false);
}

// ---- the random dialogue bubble ----

int32_t UIRandomDialogue::IntervalTime() {
    // Looked up on the first call and kept for the rest of the run; later changes to the value are
    // not seen.
    static const int32_t value = Skarvo::Model::MagicValue::Get("magic.initValue.RandomDialogueInterval");
    return value;
}

int32_t UIRandomDialogue::DurationTime() {
    static const int32_t value = Skarvo::Model::MagicValue::Get("magic.initValue.RandomDialogueDuration");
    return value;
}

void UIRandomDialogue::Awake() {
    UICanvasObject::Awake();
    anchor = transform()->Find("Box");
    if (Motor::Transform* box = anchor.Get()) {
        animation = box->gameObject()->GetOrAddComponent<AnimationAssist>();
        // The end event holds a Ref and tests it before use, so a clip that ends after the bubble
        // is gone does nothing.
        Motor::Ref<UIRandomDialogue> self(this);
        animation->RegisterEndEvent(OutClip, [self] {
            if (UIRandomDialogue* dialogue = self.Get()) dialogue->HideComplete();
        });
        if (Motor::Transform* label = box->Find("Text"))
            dialogueText = label->gameObject()->GetOrAddComponent<Label>();
    }
}

void UIRandomDialogue::Show(Motor::Transform* speaker, const std::string& line) {
    target = speaker;
    text = line;
    if (Label* label = dialogueText.Get()) label->SetLabel(line);
    gameObject()->SetActive(true);
    if (AnimationAssist* box = animation.Get()) box->SetTrigger("In");
    timerRunning = true;
    runTime = 0.0f;
}

// Only starts the slide-out; the out clip's end event finishes the job through HideComplete. Until
// then timerRunning stays true, so Showing() still answers true and the bubble keeps following its
// speaker.
void UIRandomDialogue::Hide() {
    AnimationAssist* box = animation.Get();
    // Without the slide-out animation the bubble goes at once.
    if (box == nullptr || box->GetAnimationClip(OutClip) == nullptr) {
        HideComplete();
        return;
    }
    box->SetTrigger("Out");
}

void UIRandomDialogue::HideComplete() {
    timerRunning = false;
    // Undoes the covering, so the next line does not start with its box switched off.
    if (covered) {
        covered = false;
        if (Motor::Transform* box = anchor.Get()) box->gameObject()->SetActive(true);
    }
    gameObject()->SetActive(false);
    if (OnHideComplete) {
        // Called through a copy, after all state is settled: the callback may replace
        // OnHideComplete or show the next line without destroying the function that is running or
        // having its new line switched off here.
        auto next = OnHideComplete;
        next();
    }
}

bool UIRandomDialogue::StandOnScreen(Motor::RectTransform& box) {
    Motor::RectTransform* own = RectTransform();
    if (own == nullptr) return true;
    const Motor::Rect screen = Motor::RectTransformUtility::WorldRect(*own);
    Motor::Rect area = Motor::RectTransformUtility::WorldRect(box);
    // An empty box cannot be placed, and its size is a divisor further down.
    if (area.width <= 0.0f || area.height <= 0.0f) return true;
    // Inside the screen first (a citizen at its edge would have his line cut), then off the HUD's buttons,
    // the bubbles and the buildings; with no clear place within reach the line is not drawn behind them.
    // The reach is wide (the road past the next building): buildings leave few places close by.
    // A line flush with the screen's edge reads as running off it: it keeps a margin inside (where it fits).
    const float margin = EdgeMargin * screen.width;
    const Motor::Rect inside(screen.x + margin, screen.y + margin, screen.width - 2.0f * margin,
                             screen.height - 2.0f * margin);
    // The shift needed, in world units. With a screen from 0 to 1000 the margin is 20 and the
    // inside ends at 980; a box reaching 1010 gets a step of -30. A box larger than the inside is
    // not shifted on that axis.
    Motor::Vector2 step;
    if (area.width <= inside.width) {
        if (area.xMin() < inside.xMin())
            step.x = inside.xMin() - area.xMin();
        else if (area.xMax() > inside.xMax())
            step.x = inside.xMax() - area.xMax();
    }
    if (area.height <= inside.height) {
        if (area.yMin() < inside.yMin())
            step.y = inside.yMin() - area.yMin();
        else if (area.yMax() > inside.yMax())
            step.y = inside.yMax() - area.yMax();
    }
    area.x += step.x;
    area.y += step.y;
    const std::vector<Motor::Rect> clear = ClearOf ? ClearOf() : std::vector<Motor::Rect>{};
    // Tested where the box would stand after the first shift, not where it stands now; a second
    // shift is added to the first.
    if (std::any_of(clear.begin(), clear.end(), [&](const Motor::Rect& r) { return r.Overlaps(area); })) {
        const auto beside = StepBeside(area, clear, &screen, 2.0f, 6.0f);
        if (!beside) return false;
        step += *beside;
    }
    if (step.x == 0.0f && step.y == 0.0f) return true;
    // Converts world units to the box's canvas units: a box 200 units wide that covers 100 in the
    // world gives 2, so a step of -30 moves the anchored position by -60.
    const Motor::Vector2 unitsPerWorld(box.sizeDelta().x * box.localScale().x / area.width,
                                       box.sizeDelta().y * box.localScale().y / area.height);
    box.SetAnchoredPosition(box.anchoredPosition() +
                            Motor::Vector2(step.x * unitsPerWorld.x, step.y * unitsPerWorld.y));
    return true;
}

void UIRandomDialogue::SetCovered(Motor::RectTransform& box, bool value) {
    // LateUpdate calls this every frame; without this return the slide-in would be triggered over
    // and over.
    if (covered == value) return;
    covered = value;
    // Switches off only the box, not the bubble's own object, so LateUpdate keeps running to count
    // the time and look for a clear place.
    box.gameObject()->SetActive(!covered);
    // Shown again (its slide back at its start on the way out of sight): it slides in anew.
    if (!covered && runTime < static_cast<float>(DurationTime()))
        if (AnimationAssist* slide = animation.Get()) slide->SetTrigger("In");
}

void UIRandomDialogue::LateUpdate() {
    if (!timerRunning) return;
    runTime += Motor::Time::deltaTime();
    if (Motor::Transform* speaker = target.Get(); speaker != nullptr && WorldToCanvas)
        if (auto* box = dynamic_cast<Motor::RectTransform*>(anchor.Get())) {
            const Vector3 at = WorldToCanvas(speaker->position());
            // Set afresh from the speaker each frame before StandOnScreen shifts it, so the shifts
            // do not add up. Once the speaker is gone the box stays where it was, while the time
            // runs on.
            box->SetAnchoredPosition(Motor::Vector2(at.x, at.y));
            SetCovered(*box, !StandOnScreen(*box));
        }
    if (runTime < static_cast<float>(DurationTime())) return;
    // Out of sight when its time is up: nothing to slide out.
    if (covered)
        HideComplete();
    else
        Hide();
}

} // namespace Tarnwick::Skarvo::Client
