/*
 * Runs the replay's overlay. Awake looks up the controls by name and wires them to the handlers
 * below; a part that isn't found leaves its reference empty, and the methods test for that before
 * using it. Callers then feed in names, heroes, troop counts and messages, and the per-frame
 * update turns the stored state (powerRate, StartTime, IsBatlePlay, tooltipOpen) into what is
 * seen. BattleStart sets the clock going and BattleEnd stops it. Both ways out of the scene end in
 * Clear, which undoes the global time scale.
 */
#include "battle/UIBattleReplay.h"

#include "app/scenes/SceneManager.h"
#include "battle/BattleReplayScene.h"
#include "battle/UIBattleStateToastMessage.h"
#include "controllers/GameController.h"
#include "core/StringFormat.h"
#include "core/TimeSpan.h"
#include "data/TextKey.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "model/user/User.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"
#include "ui/controls/Toggle.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// The current user's model clock; the engine's real time as a stand-in without a user.
DateTime ModelNow() {
    if (Controller::GameController::Verify())
        if (const auto& user = Controller::GameController::Instance()->CurrentUser()) return user->Now();
    // DateTime counts ticks of 100 ns, ten million to the second, so 2.5 s of engine time becomes
    // 25,000,000 ticks. The result is no calendar date; it serves for the difference between two
    // readings.
    return DateTime(static_cast<int64_t>(Motor::Time::realtimeSinceStartupAsDouble() * 10'000'000.0));
}

} // namespace

// The static inside the function is one opener shared by all overlays and made on first use, so
// other code can set it through the returned reference whenever it likes. Until then it is empty,
// hence the test in ClickSkillInformaion.
UIBattleReplay::SkillTooltipOpener& UIBattleReplay::TooltipOpener() {
    static SkillTooltipOpener opener;
    return opener;
}

std::function<void()>& UIBattleReplay::TooltipCloser() {
    static std::function<void()> closer;
    return closer;
}

std::string UIBattleReplay::SpeedName(ReplaySpeedType speed) {
    switch (speed) {
    case ReplaySpeedType::x2:
        return "x2";
    case ReplaySpeedType::x4:
        return "x4";
    default:
        return "x1";
    }
}

void UIBattleReplay::Awake() {
    // Loaded first because the skill card switch further down reads it without a null test.
    Preference = std::make_unique<BattleReplayPreferences>(BattleReplayPreferences::Load());
    UICanvasObject::Awake();
    Motor::Transform* top = FindChild("Group_Top", transform());
    if (top != nullptr) {
        if (Button* back = FindButton("Btn", top))
            back->SetAction([this](void*, EventArgs<>&) { RetrunPrevScene(); });
        if (Motor::Transform* gauge = FindChild("VS_Gauge", top)) {
            BattlePowerRateGauge = FindSlider("Slider", gauge);
            TimeLabel = FindLabel("Text_Time", gauge);
            // Stays hidden until BattleStart has played its banner.
            if (Label* time = TimeLabel.Get()) time->gameObject()->SetActive(false);
            if (Motor::Transform* offense = FindChild("UserName1", gauge)) {
                OffenseCampNameLabel = FindLabel("GuildName", offense);
                OffenseCampUserNameLabel = FindLabel("UserName", offense);
            }
            if (Motor::Transform* defense = FindChild("UserName2", gauge)) {
                DefenseCampNameLabel = FindLabel("GuildName", defense);
                DefenseCampUserNameLabel = FindLabel("UserName", defense);
            }
        }
    }
    if (Motor::Transform* control = FindChild("Control", transform())) {
        if (Motor::Transform* speed = FindChild("Btn1", control)) {
            if (Button* button = FindButton(speed))
                button->SetAction([this](void*, EventArgs<>&) { OnClickChangePlaySpeed(); });
            PlaySpeedLabel = FindLabel("Text", speed);
            UpdateSpeed();
        }
        if (Button* replay = FindButton("Btn2", control))
            replay->SetAction([this](void*, EventArgs<>&) { OnClickReplay(); });
        if (Button* board = FindButton("Btn3", control))
            board->SetAction([this](void*, EventArgs<>&) { OnClickSitualtionBoard(); });
        if (Motor::Transform* card = FindChild("Btn4", control)) {
            if (Toggle* toggle = FindToggle(card)) {
                SkillCardToggle = toggle;
                // The switch shows the opposite of the option: on means the skill direction is
                // off. It is set before the handler is added, so this first value doesn't come
                // back through OnSkillCardToggle.
                toggle->SetIsOn(!Preference->IsActiveSkillDirection);
                toggle->OnValueChanged.Add(
                    [this](void*, EventArgs<bool>& e) { OnSkillCardToggle(e.Value()); });
            }
        }
    }
    if (Motor::Transform* defense = FindChild("Group_Defense/Hero_Scroll", transform())) {
        DefenseCampHeroList = defense->gameObject()->GetOrAddComponent<UIParticipants>();
        DefenseCampHeroList.Get()->OnClickSkillInformaion.Add(
            [this](void* s, HeroSkillArgs& a) { ClickSkillInformaion(s, a); });
    }
    if (Motor::Transform* offense = FindChild("Group_Attack/Hero_Scroll", transform())) {
        OffenseCampHeroList = offense->gameObject()->GetOrAddComponent<UIParticipants>();
        OffenseCampHeroList.Get()->OnClickSkillInformaion.Add(
            [this](void* s, HeroSkillArgs& a) { ClickSkillInformaion(s, a); });
    }
    if (Motor::Transform* message = FindChild("Group_Message", transform()))
        BattleStateToastMessage = message->gameObject()->GetOrAddComponent<UIBattleStateToastMessage>();
}

void UIBattleReplay::SetOffenseCampName(const std::string& guildName, const std::string& userName) {
    if (Label* guild = OffenseCampNameLabel.Get()) guild->SetLabel(guildName);
    if (Label* user = OffenseCampUserNameLabel.Get()) user->SetLabel(userName);
}

void UIBattleReplay::SetDefenseCampName(const std::string& guildName, const std::string& userName) {
    if (Label* guild = DefenseCampNameLabel.Get()) guild->SetLabel(guildName);
    if (Label* user = DefenseCampUserNameLabel.Get()) user->SetLabel(userName);
}

void UIBattleReplay::InsertOffenseParticipantHeroItem(const Model::World::BattleLog::Participant& participant,
                                                      bool isHunt) {
    if (!participant.newHeroes || participant.newHeroes->IsEmpty()) return;
    if (UIParticipants* panel = OffenseCampHeroList.Get()) panel->Insert(participant, isHunt);
}

void UIBattleReplay::InsertDefenseParticipantHeroItem(const Model::World::BattleLog::Participant& participant,
                                                      bool isHunt) {
    UIParticipants* panel = DefenseCampHeroList.Get();
    // The panel sits on Hero_Scroll, so its parent is the whole Group_Defense. That group is
    // hidden for a participant without new heroes and shown again by the next one that has some;
    // the offense side has no such switch.
    Motor::Transform* group = panel != nullptr ? panel->transform()->parent() : nullptr;
    if (!participant.newHeroes || participant.newHeroes->IsEmpty()) {
        if (group != nullptr) group->gameObject()->SetActive(false);
        return;
    }
    if (group != nullptr) group->gameObject()->SetActive(true);
    if (panel != nullptr) panel->Insert(participant, isHunt);
}

void UIBattleReplay::SetBattlePowerGauge(int32_t offense, int32_t defense) {
    if (BattlePowerRateGauge.Get() == nullptr) return;
    // Added in 64 bits, since two large int32 counts could overflow their own type.
    const int64_t sum = static_cast<int64_t>(offense) + defense;
    // Offense 300 and defense 100 give 100 / 400 = 0.25. With no troops on either side the rate is
    // 1, which also avoids dividing by zero. Only the goal is stored here; LateUpdate moves the
    // slider to it.
    powerRate = sum >= 1 ? static_cast<float>(defense) * (1.0f / static_cast<float>(sum)) : 1.0f;
}

void UIBattleReplay::JoinUserMessage(const std::string& userName) {
    UIBattleStateToastMessage* banner = BattleStateToastMessage.Get();
    if (banner == nullptr) return;
    const std::string name = UITextExtension::AsPaintedString(userName, IncleaseColor);
    std::string text = TextKey::Get("JoinBattle", {FormatArg(name)});
    // The routine takes its text by value because it goes on running after this method has
    // returned and the local string is gone.
    StartCoroutine(banner->PlayBattleStateMessage(std::move(text), true));
}

// StartTime is taken before the banner plays, so the clock label, shown afterwards, already counts
// the banner's time and doesn't begin at 00:00. IsBatlePlay comes last because it lets LateUpdate
// write the label. Without a banner the routine ends at once and the clock stays off.
Motor::Routine UIBattleReplay::BattleStart() {
    UIBattleStateToastMessage* banner = BattleStateToastMessage.Get();
    if (banner == nullptr) co_return;
    StartTime = ModelNow();
    co_await banner->PlayBattleStateMessage(Localization::Translator::Get("$$전투시작"), true);
    if (Label* time = TimeLabel.Get()) time->gameObject()->SetActive(true);
    IsBatlePlay = true;
}

// Both panels are asked because the caller doesn't say which camp the hero belongs to; a panel
// that doesn't hold this arrival ends without waiting. The defense panel is asked only in the
// player battle scene, and after the offense panel has finished.
Motor::Routine UIBattleReplay::PlayHeroSkill(HeroArrivalPtr hero, SkillPtr skill, float skillCastTime) {
    if (UIParticipants* offense = OffenseCampHeroList.Get())
        co_await offense->PlaySkillCast(hero, skill, skillCastTime);
    if (BattleReplayScene::sceneName() == BattleReplayScene::PlayerBattleSceneName)
        if (UIParticipants* defense = DefenseCampHeroList.Get())
            co_await defense->PlaySkillCast(hero, skill, skillCastTime);
}

void UIBattleReplay::BattleEnd(bool isVictory) {
    if (UIBattleStateToastMessage* banner = BattleStateToastMessage.Get())
        banner->ShowBattleStateMessage(
            TextKey::Get(isVictory ? "BattleReplayEndVictory" : "BattleReplayEndDefeat"));
    // LateUpdate stops writing the clock, so the label keeps the last time it showed.
    IsBatlePlay = false;
}

void UIBattleReplay::RetrunPrevScene() {
    if (SceneManager::Verify()) SceneManager::Instance()->ChangePreviousScene();
    Clear();
}

void UIBattleReplay::OnClickChangePlaySpeed() {
    ChangeSpeed();
    UpdateSpeed();
}

// Steps round x1, x2, x4 and back to x1. The enum and the engine's time scale must change
// together: the label is drawn from the enum, while the game runs by the scale.
void UIBattleReplay::ChangeSpeed() {
    switch (CurrentReplaySpeed) {
    case ReplaySpeedType::x1:
        CurrentReplaySpeed = ReplaySpeedType::x2;
        Motor::Time::SetTimeScale(playSpeedX2);
        break;
    case ReplaySpeedType::x2:
        CurrentReplaySpeed = ReplaySpeedType::x4;
        Motor::Time::SetTimeScale(playSpeedX4);
        break;
    case ReplaySpeedType::x4:
        CurrentReplaySpeed = ReplaySpeedType::x1;
        Motor::Time::SetTimeScale(playSpeedX1);
        break;
    }
}

void UIBattleReplay::UpdateSpeed() {
    if (Label* label = PlaySpeedLabel.Get()) label->SetLabel(SpeedName(CurrentReplaySpeed));
}

void UIBattleReplay::OnClickReplay() {
    if (SceneManager::Verify()) SceneManager::Instance()->ChangeScene<BattleReplayScene>();
    Clear();
}

void UIBattleReplay::OnClickSitualtionBoard() {
    if (EventStoreHandle && EventStoreHandle->CallSituationBoard) EventStoreHandle->CallSituationBoard();
}

void UIBattleReplay::OnSkillCardToggle(bool isOn) {
    // Inverted like the initial value in Awake. The change is held in memory here and written out
    // by Clear.
    if (Preference) Preference->IsActiveSkillDirection = !isOn;
}

void UIBattleReplay::ClickSkillInformaion(void* sender, HeroSkillArgs& args) {
    // The cast is valid because UIHero raises the event with its own this pointer and both panels
    // pass the sender on unchanged. Raising it with another type, even a base class pointer, would
    // break this line.
    auto* item = static_cast<UIHero*>(sender);
    if (auto& open = TooltipOpener()) {
        open(args.First(), args.Second(), item != nullptr ? item->transform() : nullptr);
        tooltipOpen = true;
    }
}

void UIBattleReplay::Clear() {
    // The scale belongs to the whole engine, so a replay left at x4 would otherwise make the next
    // scene run at x4 too.
    Motor::Time::SetTimeScale(1);
    if (Preference) Preference->Save();
}

void UIBattleReplay::LateUpdate() {
    // Covers a share of the remaining gap per frame, 3 * deltaTime. At 1/60 s that is 5 %, so a
    // gauge at 0 with a goal of 0.5 first moves to 0.025 and slows down as it gets near.
    if (Slider* gauge = BattlePowerRateGauge.Get())
        gauge->SetValue(Motor::Mathf::Lerp(gauge->Value(), powerRate, 3.0f * Motor::Time::deltaTime()));
    if (IsBatlePlay)
        if (Label* time = TimeLabel.Get()) {
            const TimeSpan elapsed = ModelNow() - StartTime;
            time->SetLabel(StringFormat::Format("{0:00}:{1:00}", {elapsed.Minutes(), elapsed.Seconds()}));
        }
    if (tooltipOpen) {
        // While a finger is down only the first touch counts, and only in the frame it begins; the
        // mouse button is read when there is no touch. A held press therefore closes the tooltip
        // once, not frame after frame.
        const bool touched = Motor::Input::touchCount() > 0
                                 ? Motor::Input::GetTouch(0).phase == Motor::TouchPhase::Began
                                 : Motor::Input::GetMouseButtonDown(0);
        if (touched) {
            if (auto& close = TooltipCloser()) close();
            tooltipOpen = false;
        }
    }
}

} // namespace Tarnwick::Skarvo::Client
