/*
 * Follows the throne war through its cycle and carries the king's decisions to the server.
 * RegistPreparation schedules the signals and the start of the next war, flag notices then move
 * the record between its phases, and OnFinish closes the war and schedules the following one. The
 * throne record belongs to the game states, while the privilege record is kept here and replaced
 * by each reply. One pending announcement, the end of a flag's carrying, is shared by the notice
 * handlers through cancelNotifyEndCarrying, which each of them empties before going on.
 */
#include "controllers/ThroneController.h"

#include "app/scenes/SceneHelper.h"
#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "core/LogText.h"
#include "core/Logger.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "core/StringHelper.h"
#include "core/TimeHelper.h"
#include "data/MagicValue.h"
#include "data/PushNotification.h"
#include "data/TextKey.h"
#include "data/TileFamily.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceGeneralComponent.h"
#include "model/alliance/AllianceStatusComponent.h"
#include "model/common/UserAppearance.h"
#include "model/records/GameStates.h"
#include "model/user/User.h"
#include "model/user/UserAppearanceExtension.h"
#include "model/user/UserStatusComponent.h"
#include "model/world/MarchAppearance.h"
#include "model/world/Throne.h"
#include "model/world/ThroneConqueror.h"
#include "model/world/ThronePrivilege.h"
#include "model/world/ThroneTitleState.h"
#include "platform/LocalPushNotificationManager.h"

namespace Tarnwick::Skarvo::Client::Controller {

using Model::World::ThroneStateTrait;

namespace {
// Stands in when there is nothing to cancel. An empty std::function would throw when called, so
// with this no-op the cancel member can be called without a check.
const std::function<void()>& Nothing() {
    static const std::function<void()> nothing = [] {};
    return nothing;
}
double SecondsUntil(DateTime time) {
    // Negative once the time has passed. The cast to double comes before the division, so
    // fractions of a second are kept.
    return static_cast<double>(time.Ticks() - TimeHelper::Now().Ticks()) / TimeSpan::TicksPerSecond;
}
} // namespace

ThroneController::ThroneController(GameController& game) : game(game), cancelNotifyEndCarrying(Nothing()) {
    using namespace Model::World;
    // The handlers registered below capture this, so the controller must stay alive for as long as
    // the net can call them.
    auto& net = game.Net();
    Wire::Register(net, Notices::Throne::FlagReleased,
                   [this](std::optional<std::string> name, DateTime time) { OnFlagReleased(name, time); });
    Wire::Register(net, Notices::Throne::FlagCaptured,
                   [this](auto alliance, auto name, auto march) { OnFlagCaptured(alliance, name, march); });
    Wire::Register(net, Notices::Throne::Finish,
                   [this](auto conqueror, DateTime start, auto name) { OnFinish(conqueror, start, name); });
    Wire::Register(net, Notices::Throne::Appoint, [this](int32_t id) { OnAppoint(id); });
    Wire::Register(net, Notices::Throne::Dismiss, [this](int32_t id) { OnDismiss(id); });
    Wire::Register(net, Notices::Throne::AddPostBuff, [this](int32_t id) { AddPostBuff(id); });
    Wire::Register(net, Notices::Throne::RemovePostBuff, [this](int32_t id) { RemovePostBuff(id); });
    Wire::Register(net, Notices::Throne::SetWorld,
                   [this](std::optional<std::string> name, bool gender, int32_t flag, int32_t tax) {
                       OnSetWorld(name, gender, flag, tax);
                   });
    Wire::Register(net, Notices::Throne::SetWorldName,
                   [this](std::optional<std::string> name) { OnSetWorldName(name); });
    Wire::Register(net, Notices::Throne::SetWorldFlag, [this](int32_t flag) { OnSetWorldFlag(flag); });
}

std::shared_ptr<Model::World::Throne> ThroneController::Throne() const {
    const auto& states = game.GameStates();
    return states ? states->Throne : nullptr;
}

Model::World::Throne& ThroneController::RequireThrone() const {
    const auto throne = Throne();
    if (!throne) throw InvalidOperationException("No throne record yet");
    // The local pointer ends here, so the reference is good only while the game states still hold
    // this record. Use it at once and do not store it.
    return *throne;
}

// ---- Queries ----

ThroneStateTrait ThroneController::GetStateTrait() const {
    const auto throne = Throne();
    if (!throne) return ThroneStateTrait::None;
    const DateTime now = TimeHelper::Now();
    if (throne->WarActive()) {
        // In a war, no capturing alliance means the flag is free. Once there is one, UpdateTime
        // serves as the end of the carrying: still ahead, the flag is on its way; reached, the
        // second phase runs.
        if (throne->CapturedAllianceID() == 0) return ThroneStateTrait::Phase1;
        return throne->UpdateTime() <= now ? ThroneStateTrait::Phase2 : ThroneStateTrait::CarryingFlag;
    }
    // With the start 7200 seconds away the result is Preparation, with 14400 it is None. A start
    // already passed gives a negative number and so also Preparation, until the record turns to
    // war.
    return SecondsUntil(throne->StartTime()) <= PreparationTime ? ThroneStateTrait::Preparation
                                                                : ThroneStateTrait::None;
}

bool ThroneController::HaveKing() const {
    const auto throne = Throne();
    const auto state = GetStateTrait();
    // A reign exists only outside a war and needs both the conquering alliance and its master. The
    // null test comes first because the ids are read through the same pointer.
    return throne && (state == ThroneStateTrait::None || state == ThroneStateTrait::Preparation) &&
           throne->ConqueredAllianceID() != 0 && throne->ConqueredAllianceMasterID() != 0;
}

bool ThroneController::IsKing(int32_t userID) const {
    const auto throne = Throne();
    // HaveKing is false without a record, so the pointer is not followed when null.
    return HaveKing() && throne->ConqueredAllianceMasterID() == userID;
}

bool ThroneController::CurrentUserIsKing() const {
    return game.CurrentUser() && IsKing(game.CurrentUser()->ID());
}

int32_t ThroneController::FindTitledID(int32_t userID) const {
    if (!thronePrivilege) return 0;
    int32_t found = 0;
    int32_t holders = 0;
    for (const auto& [titleID, state] : thronePrivilege->TitleStates()) {
        if (state && state->UserID() == userID) {
            found = titleID;
            ++holders;
        }
    }
    // Only a single match counts. A player found under titles 2 and 5 gets 0, the same answer as
    // one with no title or when no privilege record has arrived.
    return holders == 1 ? found : 0;
}

int32_t ThroneController::FindRewardedGiftID(int32_t userID) const {
    if (!thronePrivilege) return 0;
    const int32_t* gift = thronePrivilege->RewardedGifts().TryGet(userID);
    // 0 means no gift, and also that the privilege record is not there yet.
    return gift ? *gift : 0;
}

// ---- Requests ----

void ThroneController::NotifyUpdated() {
    SceneHelper::ThroneTitleNotifier::Updated();
}

void ThroneController::GetThronePrivilege(std::function<void()> callback) {
    using Privilege = std::shared_ptr<Model::World::ThronePrivilege>;
    auto request = Wire::Request(game.Net(), Routes::Throne::GetThronePrivilege);
    Wire::OnComplete<Privilege>(request,
                                [this, callback = Wire::Caller(request, callback)](Privilege privilege) {
                                    // The record is stored and the screens are told before the
                                    // callback runs, so the callback already reads the new record.
                                    thronePrivilege = std::move(privilege);
                                    NotifyUpdated();
                                    if (callback) callback();
                                });
}

void ThroneController::GetHistories(std::function<void(std::shared_ptr<Conquerors>)> callback) {
    auto request = Wire::Request(game.Net(), Routes::Throne::GetHistories);
    Wire::OnComplete<std::shared_ptr<Conquerors>>(
        request, [callback = Wire::Caller(request, callback)](std::shared_ptr<Conquerors> list) {
            // The list goes straight to the caller; the controller keeps no copy.
            if (callback) callback(list);
        });
}

// ---- Actions ----

void ThroneController::Appoint(int32_t titleID, std::shared_ptr<Model::UserAppearance> userAppearance) {
    if (!userAppearance) throw ArgumentException("Appoint needs the player appointed");
    if (!thronePrivilege) throw InvalidOperationException("No throne privilege record yet");
    // The privilege's rules run first: a refused appointment is never sent.
    const int32_t userID = userAppearance->UserID();
    // The appearance is moved away in this call, which is why the user id was read beforehand.
    thronePrivilege->Appoint(titleID, std::move(userAppearance));
    Wire::Send(game.Net(), Routes::Throne::Appoint, titleID, userID);
    NotifyUpdated();
}

void ThroneController::Dismiss(int32_t titleID, std::shared_ptr<Model::UserAppearance>) {
    if (!thronePrivilege) throw InvalidOperationException("No throne privilege record yet");
    // As in Appoint, the local record changes first, so an exception from it keeps the request
    // from going out.
    thronePrivilege->Dismiss(titleID);
    Wire::Send(game.Net(), Routes::Throne::Dismiss, titleID);
    NotifyUpdated();
}

void ThroneController::Apply(int32_t titleID) {
    if (!thronePrivilege) throw InvalidOperationException("No throne privilege record yet");
    if (!game.CurrentUser()) throw InvalidOperationException("No player is logged in");
    // The applicant is always the logged-in player. The local record gets an appearance built from
    // the current state, while the request carries only the title.
    thronePrivilege->Apply(titleID, std::make_shared<Model::UserAppearance>(
                                        Model::UserAppearanceExtension::From(*game.CurrentUser())));
    Wire::Send(game.Net(), Routes::Throne::Apply, titleID);
    NotifyUpdated();
}

void ThroneController::Enqueue(int32_t userID) {
    // Sends without touching the local privilege record or signalling the screens, as Dequeue and
    // Deny do too. A caller that wants the resulting record has to ask for it with
    // GetThronePrivilege.
    Wire::Send(game.Net(), Routes::Throne::Enqueue, userID);
}

void ThroneController::Dequeue(int32_t userID) {
    Wire::Send(game.Net(), Routes::Throne::Dequeue, userID);
}

void ThroneController::Deny(int32_t userID) {
    Wire::Send(game.Net(), Routes::Throne::Deny, userID);
}

void ThroneController::Reward(int32_t userID, int32_t rewardID) {
    if (!thronePrivilege) throw InvalidOperationException("No throne privilege record yet");
    // Entered in the local record before the send, so a gift that the record refuses with an
    // exception is not requested.
    thronePrivilege->Reward(userID, rewardID);
    Wire::Send(game.Net(), Routes::Throne::Reward, userID, rewardID);
}

void ThroneController::SetWorld(const std::string& serverName, bool kingGender, int32_t flagID,
                                int32_t taxRate) {
    // Throws on a bad name, so it must stay ahead of both the send and the local change.
    StringHelper::CheckWorldName(serverName);
    Wire::Send(game.Net(), Routes::Throne::SetWorld, serverName, kingGender, flagID, taxRate);
    // Uses the notice's own handler, so the king's client and a client receiving the notice change
    // the same four settings in the same way.
    OnSetWorld(serverName, kingGender, flagID, taxRate);
}

// ---- The war's cycle ----

void ThroneController::LocalPush(int32_t id, std::string_view rowKey, DateTime gameTime) {
    const auto row = Model::PushNotification::Get(rowKey);
    if (!row) {
        Logger::Warning("No push notification row {0}", {FormatArg(std::string(rowKey))});
        return;
    }
    // On the device's local clock: now there plus the time left on the game clock.
    auto& push = *LocalPushNotificationManager::Instance();
    const DateTime local =
        LocalPushNotificationManager::Clock ? LocalPushNotificationManager::Clock() : TimeHelper::UtcNow();
    // Only the difference is taken from the game clock. If that clock reads 10:00, the event is at
    // 12:30 and the device shows 19:00, the push is set for 21:30 on the device.
    const DateTime at(local.Ticks() + (gameTime.Ticks() - TimeHelper::Now().Ticks()));
    push.SendLocalPush(id, at, row->Desc(), row->Key(), row->SettingGroup());
}

void ThroneController::RegistPreparation() {
    const auto throne = Throne();
    // The record must already hold the next start time and be out of war. The keys of the tasks
    // added below are not kept, so each call adds a new set; call it once for each coming war.
    if (!throne || throne->WarActive()) return;
    auto& scheduler = game.TaskScheduler();
    const DateTime start = throne->StartTime();
    const double s = SecondsUntil(start);
    // With 18000 seconds left, 18000 - 10800 = 7200, so the signal fires in two hours. At 10800 or
    // less the moment has passed, and the signal is skipped together with the two pushes. Inside
    // the branch the push set one hour before the start is sure to lie ahead.
    if (s - PreparationTime > 0) {
        const DateTime preparation(start.Ticks() - int64_t{PreparationTime} * TimeSpan::TicksPerSecond);
        scheduler.Add(preparation, [] { SceneHelper::ThroneNotifier::Preparation(); });
        Logger::Info("*** Preparation Time : {0}", {FormatArg(preparation.ToString())});
        LocalPush(HolyWarSoonPushID, "Push_AlarmAfterATimeHolyWar",
                  DateTime(start.Ticks() - 3600 * TimeSpan::TicksPerSecond));
        LocalPush(HolyWarStartPushID, "Push_AlarmStartHolyWar", start);
    }
    if (s - PreparationNewstickerTime > 0) {
        const DateTime ticker(start.Ticks() - int64_t{PreparationNewstickerTime} * TimeSpan::TicksPerSecond);
        scheduler.Add(ticker, [this] {
            // 180 / 60 gives the text its 3 minutes.
            News("BroadcastReadyCrownWarPhase1", {FormatArg(PreparationNewstickerTime / 60)});
        });
    }
    // Added whatever time is left. A client that comes in during the last three minutes misses the
    // signals above, but its record must still go to war.
    scheduler.Add(start, [this] { OnStartWar(); });
}

void ThroneController::OnStartWar() {
    // Runs from a scheduled task, so the record is looked up again here instead of being captured
    // when the task was added.
    RequireThrone().StartWar();
    // No king reigns during a war; OnFinish sets the name again if there is a conqueror.
    if (game.GameStates()) game.GameStates()->SetKingName(std::nullopt);
    SceneHelper::ThroneNotifier::StartWar();
}

void ThroneController::OnFlagReleased(const std::optional<std::string>& userName, DateTime eventTime) {
    RequireThrone().Release(eventTime);
    SceneHelper::ThroneNotifier::Finish(true);
    if (userName && !userName->empty()) News("BroadcastResetCrownWarPhase1", {FormatArg(*userName)});
    // The exchange puts the no-op in place before the old cancel runs, so the same task key is not
    // cancelled twice. With the flag released, the carrying has no end left to announce.
    auto cancel = std::exchange(cancelNotifyEndCarrying, Nothing());
    cancel();
}

void ThroneController::OnFlagCaptured(const std::shared_ptr<Model::Alliance>& alliance,
                                      const std::optional<std::string>& userName,
                                      const std::shared_ptr<Model::World::MarchAppearance>& marchAppearance) {
    // A new capture replaces the previous carrier's pending announcement. Otherwise the earlier
    // task would still fire and name the wrong alliance.
    auto cancel = std::exchange(cancelNotifyEndCarrying, Nothing());
    cancel();
    if (!alliance || !marchAppearance)
        throw ArgumentException("A captured flag needs its alliance and carrier");
    RequireThrone().Capture(*alliance, marchAppearance);
    // The notice carries the capturing alliance whole, so its name is at hand without asking for it.
    const std::string allianceName = alliance->General().Name().value_or(std::string());
    News("BroadcastCompleteCrownWarPhase1",
         {FormatArg(userName.value_or(std::string())), FormatArg(allianceName)});
    auto& scheduler = game.TaskScheduler();
    // The name is captured by value, since the task runs long after this notice's arguments are
    // gone.
    const int32_t key = scheduler.Add(marchAppearance->EndTime, [this, allianceName] {
        // The task has fired and its key is spent, so a later release or finish must find nothing
        // to cancel.
        cancelNotifyEndCarrying = Nothing();
        News("BroadcastStartCrownWarPhase2", {FormatArg(allianceName)});
    });
    // Set last because the key exists only once Add has returned.
    cancelNotifyEndCarrying = [this, key] { game.TaskScheduler().Remove(key); };
}

void ThroneController::OnFinish(const std::shared_ptr<Model::World::ThroneConqueror>& conqueror,
                                DateTime startTime, const std::optional<std::string>& serverName) {
    auto cancel = std::exchange(cancelNotifyEndCarrying, Nothing());
    cancel();
    // Must come before RegistPreparation, which reads the war flag and the start time from this
    // record. In the old order of things it would return early or plan for the wrong start.
    RequireThrone().Finish(conqueror, startTime);
    // The finish signal waits for the reply, so screens that react to it find the new privilege
    // record in place.
    GetThronePrivilege([] { SceneHelper::ThroneNotifier::Finish(false); });
    RegistPreparation();
    if (const auto& states = game.GameStates()) {
        // The reset comes first, so that it cannot wipe the server name and king name set after
        // it. Without a conqueror the king name stays as the reset leaves it.
        states->SetDefault();
        states->SetServerName(serverName);
        if (conqueror) states->SetKingName(conqueror->KingName());
    }
    // A null conqueror means that the war ended with nobody taking the throne, which has its own
    // text and needs no names.
    if (!conqueror)
        News("BroadcastEndCrownWarPhase1");
    else
        News("BroadcastCompleteCrownWarPhase2", {FormatArg(conqueror->AllianceName().value_or(std::string())),
                                                 FormatArg(conqueror->KingName().value_or(std::string()))});
}

void ThroneController::OnAppoint(int32_t titleID) {
    // Changes the logged-in player's own status only; the privilege record that the title screens
    // read is not touched here or in OnDismiss.
    if (game.CurrentUser()) game.CurrentUser()->Status().UpdateThroneTitle(titleID);
}

void ThroneController::OnDismiss(int32_t titleID) {
    if (game.CurrentUser()) game.CurrentUser()->Status().ClearThroneTitle(titleID);
}

void ThroneController::AddPostBuff(int32_t tileFamilyID) {
    const auto& alliance = game.CurrentAlliance();
    const auto row = Model::TileFamily::Get(tileFamilyID);
    if (!alliance || !row) return;
    // The value is filed under the modifier's trait and the row's id. RemovePostBuff clears by the
    // same pair, so the two must go on using identical keys.
    alliance->Status().UpdateValue(row->ModifierTrait(), row->ID(), row->ModifierValue());
}

void ThroneController::RemovePostBuff(int32_t tileFamilyID) {
    const auto& alliance = game.CurrentAlliance();
    const auto row = Model::TileFamily::Get(tileFamilyID);
    if (!alliance || !row) return;
    alliance->Status().ClearValue(row->ModifierTrait(), row->ID());
}

void ThroneController::OnSetWorld(const std::optional<std::string>& serverName, bool kingGender,
                                  int32_t flagID, int32_t taxRate) {
    const auto& states = game.GameStates();
    // Before a login there are no game states, and the notice is dropped without an error, as in
    // the two handlers below.
    if (!states) return;
    states->SetServerName(serverName);
    states->SetKingGender(kingGender);
    states->SetFlagID(flagID);
    states->SetTaxRate(taxRate);
}

void ThroneController::OnSetWorldName(const std::optional<std::string>& serverName) {
    if (game.GameStates()) game.GameStates()->SetServerName(serverName);
}

void ThroneController::OnSetWorldFlag(int32_t flagID) {
    if (game.GameStates()) game.GameStates()->SetFlagID(flagID);
}

void ThroneController::News(std::string_view key, std::initializer_list<FormatArg> args) {
    NotifyByNewsTicker(TextKey::Get(key, args));
}

void ThroneController::NotifyByNewsTicker(const std::string& message) {
    const float duration = static_cast<float>(Model::MagicValue::Get("magic.initValue.ThroneNoticeTime"));
    // The presenter's hook may be unset; the message then goes to the log, so callers need not
    // check for a screen.
    if (game.Presenter().ShowNewsTicker)
        game.Presenter().ShowNewsTicker(duration, 1, message);
    else
        Logger::Info("News: {0}", {FormatArg(LogQuote(message, 512))});
}

} // namespace Tarnwick::Skarvo::Client::Controller
