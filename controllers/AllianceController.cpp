/*
 * Keeps the player's alliance in step with the server, from two directions. Player actions check
 * membership, grade and price on the local copy, stop through Fail, a toast or a popup, and then
 * either send without an answer and change the copy at once, or make a request and finish in its
 * completion handler. Server notices, registered by the constructor, run the Process, Update and
 * Remove methods, which change the alliance model first and then raise events and refresh the
 * scene. The alliance is held both here and in the hub, and SetAlliance writes the two together. A
 * handler may run after the alliance or user has changed, so handlers that use them test them
 * again.
 */
#include "controllers/AllianceController.h"

#include <string>

#include "app/scenes/SceneHelper.h"
#include "controllers/AllianceTerritoryController.h"
#include "controllers/ChatController.h"
#include "controllers/Fail.h"
#include "controllers/GameController.h"
#include "controllers/ThroneController.h"
#include "controllers/Wire.h"
#include "core/Logger.h"
#include "core/SkarvoException.h"
#include "core/StringHelper.h"
#include "core/Subscription.h"
#include "core/TimeSpan.h"
#include "data/MagicValue.h"
#include "data/Resource.h"
#include "data/Reward.h"
#include "data/TextKey.h"
#include "data/Translator.h"
#include "engine/PlayerPrefs.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceApplicant.h"
#include "model/alliance/AllianceBattleLog.h"
#include "model/alliance/AllianceConfigParameter.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/AllianceHelper.h"
#include "model/alliance/AllianceInvitation.h"
#include "model/alliance/AllianceLeaflet.h"
#include "model/alliance/AllianceMarchInfo.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMembersParameter.h"
#include "model/alliance/AlliancePreferenceData.h"
#include "model/alliance/AlliancePreferencesParameter.h"
#include "model/common/UserAppearance.h"
#include "model/user/User.h"
#include "model/user/UserAccountComponent.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/MarchTrait.h"
#include "model/world/WarRally.h"
#include "model/world/WarRallyParticipant.h"
#include "platform/VxAds.h"

namespace Tarnwick::Skarvo::Client::Controller {

using Model::AllianceMemberGrade;
using Model::ToastTrait;

namespace {
// The preference under this key holds the kvsn of the account whose joining was reported last.
constexpr const char* TrackedAllianceKey = "Alliance";

// Compares grades by their numbers, so the enumeration must keep a higher rank at a higher number.
// Equal grades are not below each other, and Kick and ChangeGrade rely on that.
bool Below(AllianceMemberGrade grade, AllianceMemberGrade required) {
    return static_cast<int32_t>(grade) < static_cast<int32_t>(required);
}

// Works in ticks, the unit DateTime is built from, with the seconds widened to 64 bits before the
// multiplication.
DateTime AddSeconds(DateTime time, int64_t seconds) {
    return DateTime(time.Ticks() + seconds * TimeSpan::TicksPerSecond);
}
} // namespace

// The founding cost and the invitation period are read once here. The notice handlers capture this
// controller, so it must stay alive for as long as the connection can call them.
AllianceController::AllianceController(GameController& game)
    : game(game), establishingCost(Model::MagicValue::Get("magic.Cost.AllianceCreate")),
      invitationExpiredPeriod(Model::MagicValue::Get("magic.InitValue.InviteCooltime")) {
    RegisterNotices();
}

const std::shared_ptr<Model::User>& AllianceController::User() const {
    return game.CurrentUser();
}

// The one place that writes the alliance pointer. The hub gets the member and not the parameter,
// which is empty after the move. ProcessLeave and ProcessUpdate read the hub's pointer while the
// other methods read this one, so the two must not drift apart.
void AllianceController::SetAlliance(AlliancePtr value) {
    alliance = std::move(value);
    game.SetCurrentAlliance(alliance);
}

// ---- Helpers ----

std::shared_ptr<Model::AllianceMember> AllianceController::Own() const {
    // The player's own member entry, or null without an alliance, without a user, or when the
    // alliance has no entry for him. Callers have to test the result.
    if (!alliance || !User()) return nullptr;
    return alliance->Member().Get(User()->ID());
}

// The reference does not keep the alliance alive. It is meant for use within the calling method;
// completion handlers go back to the member pointer instead of capturing it.
Model::Alliance& AllianceController::RequireAlliance() const {
    if (!alliance) Fail(ExceptionCode::AllianceNotMember);
    return *alliance;
}

// With exact set, no other grade passes, not even a higher one; otherwise the given grade or any
// above it does. The returned reference does not hold the member alive, because the local pointer
// ends with this method.
Model::AllianceMember& AllianceController::RequireGrade(AllianceMemberGrade grade, bool exact) const {
    const auto own = Own();
    if (!own) Fail(ExceptionCode::AllianceAccessDenied);
    if (exact ? own->Grade() != grade : Below(own->Grade(), grade)) Fail(ExceptionCode::AllianceAccessDenied);
    return *own;
}

// The presenter's functions may be unset, so each is tested before the call; without one the toast
// is dropped and the action goes on.
void AllianceController::Toast(ToastTrait kind, const std::string& target) const {
    if (game.Presenter().ShowToast) game.Presenter().ShowToast(kind, target, std::string(), 0);
}

// Opens the popup with no handlers or arguments of its own, so the callers simply return after it.
void AllianceController::Popup(const std::string& id) const {
    if (game.Presenter().CreateBasicPopup) game.Presenter().CreateBasicPopup(id, {});
}

// Does nothing without a scene manager, or when the current scene does not implement the territory
// handler, so callers need not know which scene is open.
void AllianceController::RefreshTerritory(int32_t allianceID) const {
    if (!SceneManager::Verify()) return;
    if (auto* handler = SceneManager::Instance()->SceneCast<IAllianceTerritoryHandler>())
        handler->RefreshAllianceTerritory(allianceID);
}

// ---- Installation ----

void AllianceController::InitializeAlliance(AlliancePtr value) {
    // The alliance is set up, and the user given its ID, before SetAlliance makes it visible to
    // the rest of the client. A null value skips all this and only clears both pointers, which is
    // how ProcessLeave uses it.
    if (value) {
        value->Setup();
        if (User()) User()->Alliance().SetAllianceID(value->ID());
        TrackingAlliance();
    }
    SetAlliance(std::move(value));
}

// Reports a joining once for each change of account. Only the last kvsn is remembered: accounts A,
// A, B, A joining in turn report on the first, third and fourth time.
void AllianceController::TrackingAlliance() {
    if (!User()) return;
    const std::string kvsn = User()->Account().Kvsn().value_or(std::string());
    // The key's presence is tested by itself because a kvsn can be empty here, and a missing entry
    // could otherwise be taken for a match with an account that has none.
    if (Motor::PlayerPrefs::HasKey(TrackedAllianceKey) &&
        Motor::PlayerPrefs::GetString(TrackedAllianceKey) == kvsn)
        return;
    // The mark is saved before the event goes out, so a stop between the two loses one event and
    // does not report it twice.
    Motor::PlayerPrefs::SetString(TrackedAllianceKey, kvsn);
    Motor::PlayerPrefs::Save();
    VxAds::Instance().trackingEvent("JOIN GUILD");
}

void AllianceController::ProcessLeave() {
    // This copy of the pointer keeps the alliance alive to the end of the method, past the point
    // where both holders are cleared. A second call, such as a Left notice after Destroy has
    // already cleaned up, finds no alliance and returns.
    const auto current = game.CurrentAlliance();
    if (!current) return;
    const int32_t leftID = current->ID();
    // The territory sites are taken down while the alliance is still installed; RefreshTerritory
    // below then redraws by the saved ID.
    DestroyTerritory(current);
    if (User()) User()->Alliance().Leave();
    // The partners' IDs are collected before the alliance is dropped but used after it, so that
    // the diplomacy refresh of each partner already sees the player without an alliance.
    std::vector<int32_t> partners;
    for (const auto& [otherID, relation] : current->Diplomacy().Diplomacies())
        partners.push_back(otherID);
    InitializeAlliance(nullptr);
    RefreshTerritory(leftID);
    SceneHelper::Content::LeavAlliance(leftID);
    SceneHelper::Alliance::RefreshNotify();
    for (const int32_t otherID : partners)
        SceneHelper::Content::UpdateDiplomacies(otherID);
}

void AllianceController::DestroyTerritory(const AlliancePtr& targetAlliance) {
    // The field is tested directly because an alliance can be without a territory, and Territory()
    // is called only after that.
    if (!targetAlliance || !targetAlliance->territory) return;
    auto& territory = targetAlliance->Territory();
    // The keys are copied first so that Destroy can change the site table without disturbing a
    // loop over it.
    std::vector<int32_t> keys;
    for (const auto& [key, site] : territory.Sites())
        keys.push_back(key);
    for (const int32_t key : keys)
        territory.Destroy(key);
}

// ---- Membership and administration ----

void AllianceController::CheckMember(AllianceMemberGrade grade) const {
    // Unlike RequireGrade, this tells a missing member entry apart from a low grade: the first
    // fails as not a member, the second as access denied.
    if (!alliance) Fail(ExceptionCode::AllianceNotMember);
    const auto own = Own();
    if (!own) Fail(ExceptionCode::AllianceNotMember);
    if (Below(own->Grade(), grade)) Fail(ExceptionCode::AllianceAccessDenied);
}

// Nothing is checked locally, not even the length of the name. The server's answer goes to the
// callback as it is, and an empty callback is allowed.
void AllianceController::CheckNameDuplicated(const std::string& name, std::function<void(bool)> callback) {
    auto request = Wire::Request(game.Net(), Routes::Alliance::CheckNameDuplicated, name);
    Wire::OnComplete<bool>(request, [callback = Wire::Caller(request, std::move(callback))](bool reply) {
        if (callback) callback(reply);
    });
}

void AllianceController::CheckShortNameDuplicated(const std::string& shortName,
                                                  std::function<void(bool)> callback) {
    auto request = Wire::Request(game.Net(), Routes::Alliance::CheckShortNameDuplicated, shortName);
    Wire::OnComplete<bool>(request, [callback = Wire::Caller(request, std::move(callback))](bool reply) {
        if (callback) callback(reply);
    });
}

void AllianceController::Create(const Model::AllianceCreateParameter& parameter,
                                std::function<void(bool)> callback) {
    // Everything that can be judged here is refused before a request is made. Gold equal to the
    // cost is enough: with a cost of 200, a player with 200 passes and one with 199 fails.
    if (alliance) Fail(ExceptionCode::AllianceAlreadyMember);
    if (!User()) Fail(ExceptionCode::GeneralInvalidUserID);
    if (User()->Inventory().Gold() < establishingCost) Fail(ExceptionCode::GeneralInsufficientCash);
    Model::AllianceHelper::Validate(parameter);
    auto request = Wire::Request(game.Net(), Routes::Alliance::Create,
                                 std::make_shared<Model::AllianceCreateParameter>(parameter));
    Wire::OnComplete<AlliancePtr>(
        request, [this, callback = Wire::Caller(request, std::move(callback))](AlliancePtr reply) {
            // Stays 0 when the founding is refused, and ShowJoinBonus shows nothing for 0.
            int32_t bonus = 0;
            if (reply && User()) {
                // The price is paid only once the server has returned an alliance, so a refused
                // founding costs nothing on this copy.
                User()->Inventory().PayGold(establishingCost, false, true);
                InitializeAlliance(reply);
                User()->Alliance().SetAllianceID(reply->ID());
                // The alliance is installed and its ID set by this point. The amount is kept for
                // the popup below, while ProcessJoin makes the same call and drops the result.
                bonus = User()->Alliance().SupplyInitialReward();
                SceneHelper::Alliance::AllianceJoinedOrCreated(User()->Alliance().AllianceID());
            }
            // The caller hears the result before the bonus popup opens, so whatever its callback
            // does to the screens is done by then.
            if (callback) callback(reply != nullptr);
            ShowJoinBonus(bonus);
            game.Chat().Subscribe();
        });
}

void AllianceController::Destroy(std::function<void()> complete) {
    auto& current = RequireAlliance();
    RequireGrade(AllianceMemberGrade::Master, true);
    // Together with the exact Master check, a count of one means that the player is the only
    // member left; others have to leave or be kicked first.
    if (current.Member().Members().Count() != 1) Fail(ExceptionCode::AllianceNotEmpty);
    if (game.WarOfThrone().CurrentUserIsKing()) Fail(ExceptionCode::AllianceCanNotDestroyHasKing);
    auto request = Wire::Request(game.Net(), Routes::Alliance::Destroy);
    Wire::OnComplete<bool>(request,
                           [this, complete = Wire::Caller(request, std::move(complete))](bool reply) {
                               // A refusal leaves the local alliance untouched and does not run
                               // the completion callback.
                               if (!reply) {
                                   Popup(CantLeaveAllianceMarchPopup);
                                   return;
                               }
                               // The local clean-up is done at once without waiting for a Left
                               // notice, so the completion callback already sees a player without
                               // an alliance.
                               ProcessLeave();
                               if (complete) complete();
                           });
}

void AllianceController::SetConfig(const Model::AllianceConfigParameter& parameter,
                                   std::function<void(bool)> afterProcess) {
    // The server holds the settings' texts to the founding rules; a text it would refuse is not sent.
    Model::AllianceHelper::Validate(
        Model::AllianceCreateParameter(parameter.Name, parameter.ShortName, parameter.Notice));
    // Neither grade nor gold is tested before this request; whether the change is made rests on
    // the server's reply.
    auto request = Wire::Request(game.Net(), Routes::Alliance::SetConfig,
                                 std::make_shared<Model::AllianceConfigParameter>(parameter));
    // The parameter is captured by value because the caller's object may be gone when the reply
    // arrives.
    Wire::OnComplete<bool>(
        request,
        [this, parameter, afterProcess = Wire::Caller(request, std::move(afterProcess))](bool reply) {
            if (reply && alliance) {
                auto& general = alliance->General();
                // The price is built from what differs: a changed notice alone costs 0, and a new
                // name together with a new short name costs the sum of both prices. The comparison
                // has to come before ApplyConfig, after which the names would be equal and the
                // price always 0.
                int32_t price = 0;
                if (parameter.Name != general.Name())
                    price += Model::MagicValue::Get("magic.Cost.AllianceNameChange");
                if (parameter.ShortName != general.ShortName())
                    price += Model::MagicValue::Get("magic.Cost.AllianceAbbreviationChange");
                if (User()) User()->Inventory().PayGold(price, false, true);
                general.ApplyConfig(parameter);
            }
            // Runs on refusal too, with false, so the caller can release its screen either way.
            if (afterProcess) afterProcess(reply);
            SceneHelper::Content::UpdateResource();
        });
}

void AllianceController::SetFlagPreset(int32_t shapeID, int32_t colorID, int32_t markID) {
    auto& current = RequireAlliance();
    RequireGrade(AllianceMemberGrade::Master, true);
    // Read at each call, unlike the founding cost, which is fixed at construction.
    const int32_t price = Model::AllianceComponents::AllianceFlagComponent::PresetChangePrice();
    // Refused before anything is sent, as the server refuses a preset the Master cannot pay.
    if (!User() || User()->Inventory().Gold() < price) Fail(ExceptionCode::GeneralInsufficientCash);
    Wire::Send(game.Net(), Routes::Alliance::SetFlagPreset, shapeID, colorID, markID);
    // The request names no price: the server takes the preset's price from its copy of the Master, and
    // this copy pays the same, so both hold the same gold.
    User()->Inventory().PayGold(price, false, true);
    // No answer is awaited, so the flag changes on this copy right after the send, and the two
    // refreshes then show the new gold and the new preset.
    current.Flag().SetPreset(shapeID, colorID, markID);
    SceneHelper::Content::UpdateResource();
    SceneHelper::AllianceFlagPreset::Changed();
}

void AllianceController::Apply(int32_t allianceID, std::function<void(LeafletPtr)> afterProcess) {
    if (alliance) Fail(ExceptionCode::AllianceAlreadyMember);
    auto request = Wire::Request(game.Net(), Routes::Alliance::Apply, allianceID);
    Wire::OnComplete<LeafletPtr>(
        request,
        [this, allianceID, afterProcess = Wire::Caller(request, std::move(afterProcess))](LeafletPtr reply) {
            // The application is noted on the user before the callback runs, so a screen redrawn
            // from the callback already finds it.
            if (User()) User()->Alliance().AddApply(allianceID);
            if (afterProcess) afterProcess(std::move(reply));
        });
}

// A plain query: the page number goes out, the list comes back to the callback, and nothing is
// kept here.
void AllianceController::GetInvitationUsers(int32_t page, std::function<void(UserList)> callback) {
    auto request = Wire::Request(game.Net(), Routes::Alliance::GetInvitationUsers, page);
    Wire::OnComplete<UserList>(request,
                               [callback = Wire::Caller(request, std::move(callback))](UserList reply) {
                                   if (callback) callback(std::move(reply));
                               });
}

void AllianceController::SearchInvietationUsers(const std::string& searchToken, int32_t page,
                                                std::function<void(UserList)> callback) {
    auto request = Wire::Request(game.Net(), Routes::Alliance::SearchInvitationUsers, searchToken, page);
    Wire::OnComplete<UserList>(request,
                               [callback = Wire::Caller(request, std::move(callback))](UserList reply) {
                                   if (callback) callback(std::move(reply));
                               });
}

void AllianceController::Invite(int32_t userID, const std::string& userName,
                                std::function<void()> afterProcess) {
    // A missing alliance is an error through Fail, while too low a grade or a running invitation
    // only shows a toast. In those two cases nothing is sent and afterProcess is not called.
    auto& current = RequireAlliance();
    const auto own = Own();
    if (!own || Below(own->Grade(), AllianceMemberGrade::Elder)) {
        Toast(ToastTrait::AllianceRankInsufficient);
        return;
    }
    // The table is copied, so the lookup works on a snapshot. A user without an entry gets the
    // smallest possible time, which no current time lies before. An entry until 12:30 stops an
    // invitation at 12:00 but no longer at 12:30 itself.
    const auto invited = current.Member().InvitedUsers();
    const DateTime until = invited.ContainsKey(userID) ? invited[userID] : DateTime::MinValue;
    if (User() && User()->Now() < until) {
        Toast(ToastTrait::AllianceAlreadyInvited);
        return;
    }
    auto request = Wire::Request(game.Net(), Routes::Alliance::Invite, userID);
    Wire::OnComplete<bool>(
        request,
        [this, userID, userName, afterProcess = Wire::Caller(request, std::move(afterProcess))](bool reply) {
            // Both answers go on to the recording and the callback; only the toast differs. The
            // name was captured at the call because the reply is just a yes or no.
            if (reply)
                Toast(ToastTrait::AllianceInvited, userName);
            else
                Toast(ToastTrait::AllianceAlreadyInvited);
            // By the model's rule, which the server takes on its copy of the alliance too.
            if (alliance && User()) Model::RecordInvitation(*alliance, userID, User()->Now());
            if (afterProcess) afterProcess();
        });
}

void AllianceController::Approve(int32_t targetUserID) {
    auto& current = RequireAlliance();
    RequireGrade(AllianceMemberGrade::Elder);
    auto& members = current.Member();
    // A full alliance is reported before a missing application, so with both true the player is
    // told about the lack of room.
    if (members.Full()) Fail(ExceptionCode::AllianceMemberFull);
    if (!members.Applicants().ContainsKey(targetUserID)) Fail(ExceptionCode::AllianceNotApplicant);
    // Only the application is taken off here. The new member is added when the server's NewMember
    // notice reaches ProcessNewMember.
    Wire::Send(game.Net(), Routes::Alliance::Approve, targetUserID);
    // Taken off at once, so that approving the same user again stops at the applicant check above
    // and is not sent twice.
    members.RemoveApplicant(targetUserID);
}

void AllianceController::Refuse(int32_t targetUserID) {
    auto& current = RequireAlliance();
    RequireGrade(AllianceMemberGrade::Elder);
    // Unlike Approve, this does not ask whether the user still is an applicant; the request goes
    // out in any case.
    Wire::Send(game.Net(), Routes::Alliance::Refuse, targetUserID);
    current.Member().RemoveApplicant(targetUserID);
}

void AllianceController::RefuseAll() {
    auto& current = RequireAlliance();
    RequireGrade(AllianceMemberGrade::Elder);
    // The request carries no list: the server refuses the applicants on its copy, and this copy
    // drops all it holds.
    Wire::Send(game.Net(), Routes::Alliance::RefuseAll);
    current.Member().ClearApplicant();
}

// Changes nothing locally, neither the alliance nor the mail. Joining takes effect through the
// Joined notice and ProcessJoin.
void AllianceController::ApproveInvitation(int32_t allianceID, int64_t mailID) {
    Wire::Send(game.Net(), Routes::Alliance::ApproveInvitation, allianceID, mailID);
}

void AllianceController::RefuseInvitation(int32_t allianceID, int64_t mailID) {
    Wire::Send(game.Net(), Routes::Alliance::RefuseInvitation, allianceID, mailID);
}

void AllianceController::Leave(std::function<void()> complete) {
    RequireAlliance();
    const auto own = Own();
    // A Master cannot leave: he has to hand over with ChangeMaster first, or end the alliance with
    // Destroy. A missing member entry fails in the same way.
    if (!own || own->Grade() == AllianceMemberGrade::Master) Fail(ExceptionCode::AllianceAccessDenied);
    // Troops still tied up in alliance marches are a normal state and not an error, so the player
    // gets a popup. The completion callback is not run.
    if (!CheckAllianceMarchUsers()) {
        Popup(CantLeaveAllianceMarchPopup);
        return;
    }
    auto request = Wire::Request(game.Net(), Routes::Alliance::Leave);
    Wire::OnComplete<bool>(request,
                           [this, complete = Wire::Caller(request, std::move(complete))](bool reply) {
                               if (!reply) {
                                   Popup(CantLeaveAllianceMarchPopup);
                                   return;
                               }
                               // The alliance is not dropped here as it is in Destroy; that is
                               // left to ProcessLeave, run by the Left notice. The callback
                               // therefore must not count on the alliance being gone already.
                               if (complete) complete();
                           });
}

// True means that no march stands in the way of leaving. The user's own marches are asked first,
// then the alliance's view of the same user; either one can say no, and without an alliance the
// first decides alone.
bool AllianceController::CheckAllianceMarchUsers() const {
    if (!User()) Fail(ExceptionCode::GeneralInvalidUserID);
    if (!User()->World().CheckAllianceMarchUsers()) return false;
    if (!alliance) return true;
    return alliance->World().CheckAllianceMarchUsers(User()->ID());
}

void AllianceController::Kick(int32_t userID, std::function<void()> complete) {
    auto& current = RequireAlliance();
    const auto& own = RequireGrade(AllianceMemberGrade::Elder);
    const auto target = current.Member().Get(userID);
    // The target has to rank strictly below the player. An Elder can therefore not kick another
    // Elder, and nobody can kick himself, since his grade is not below his own.
    if (!target || !Below(target->Grade(), own.Grade())) Fail(ExceptionCode::AllianceAccessDenied);
    // Copied now because the refusal popup needs it when the reply arrives, and the member may be
    // off the list by then.
    const std::string name = target->UserName().value_or(std::string());
    auto request = Wire::Request(game.Net(), Routes::Alliance::Kick, userID);
    Wire::OnComplete<bool>(request, [this, userID, name,
                                     complete = Wire::Caller(request, std::move(complete))](bool reply) {
        // With a message popup available the text names the member; otherwise the plain popup with
        // the same ID is used.
        if (!reply) {
            // The refusal names the member whose troops keep him in.
            if (game.Presenter().CreateMessagePopup)
                game.Presenter().CreateMessagePopup(
                    CantLeaveAllianceMarchPopup, TextKey::Get(DismissInRallyText, {FormatArg(name)}), 0, {});
            else
                Popup(CantLeaveAllianceMarchPopup);
            return;
        }
        // Called before the member is removed, so the callback still finds him in the list. The
        // pointer is tested after it because the player may have lost the alliance while waiting.
        if (complete) complete();
        if (alliance) alliance->Member().RemoveMember(userID);
        SceneHelper::Content::UpdateAllianceMember();
    });
}

void AllianceController::ChangeMaster(int32_t targetUserID) {
    auto& current = RequireAlliance();
    // The king check comes before the grade check, so a reigning king gets its error whatever his
    // grade.
    if (game.WarOfThrone().CurrentUserIsKing()) Fail(ExceptionCode::AllianceMemberCanNotChangeGradeHasKing);
    RequireGrade(AllianceMemberGrade::Master, true);
    if (!current.Member().Get(targetUserID)) Fail(ExceptionCode::AllianceAccessDenied);
    Wire::Send(game.Net(), Routes::Alliance::ChangeMaster, targetUserID);
    // The copy changes without waiting for an answer. ProcessChangeMaster makes the same call for
    // a change the server announces.
    current.Member().SetMaster(targetUserID);
}

void AllianceController::ChangeGrade(int32_t targetUserID, AllianceMemberGrade grade) {
    auto& current = RequireAlliance();
    const auto& own = RequireGrade(AllianceMemberGrade::Elder);
    const auto target = current.Member().Get(targetUserID);
    // The same strict rule as in Kick, which also stops a player from changing his own grade.
    if (!target || !Below(target->Grade(), own.Grade())) Fail(ExceptionCode::AllianceAccessDenied);
    // The pointer leads to the entry in the member list, so the new grade is in place when the
    // refresh below redraws it. The enumeration goes out as its number.
    target->SetGrade(grade);
    Wire::Send(game.Net(), Routes::Alliance::ChangeGrade, targetUserID, static_cast<int32_t>(grade));
    SceneHelper::Content::UpdateAllianceMember();
}

void AllianceController::ChangeGradeName(AllianceMemberGrade grade, const std::string& gradeName) {
    RequireAlliance();
    RequireGrade(AllianceMemberGrade::Master, true);
    // A grade name is held to the alliance name's length, as the server holds it.
    if (StringHelper::GetLegacyByteCount(gradeName) > Model::AllianceHelper::MaxNameLength)
        Fail(ExceptionCode::GeneralMessageTooLong);
    // The name is set here and then sent. The limit above is inclusive and counts bytes, so a text
    // of exactly the maximum length passes.
    alliance->Member().SetGradeName(grade, gradeName);
    // Sent without an answer; an enumeration travels as its number.
    Wire::Send(game.Net(), Routes::Alliance::ChangeGradeName, static_cast<int32_t>(grade), gradeName);
}

// ---- Information ----

void AllianceController::GetLeaflet(int32_t id, std::function<void(LeafletPtr)> callback) {
    // Like the other queries in this section that return a leaflet, list or table, it hands the
    // reply on without storing it; a null reply reaches the callback as null.
    auto request = Wire::Request(game.Net(), Routes::Alliance::GetLeaflet, id);
    Wire::OnComplete<LeafletPtr>(request,
                                 [callback = Wire::Caller(request, std::move(callback))](LeafletPtr reply) {
                                     if (callback) callback(std::move(reply));
                                 });
}

// The server does the paging: each call fetches one page, and the caller has to keep track of
// which pages it has.
void AllianceController::GetRecommendedJoinList(int32_t page, std::function<void(LeafletList)> callback) {
    auto request = Wire::Request(game.Net(), Routes::Alliance::GetRecommendedJoinList, page);
    Wire::OnComplete<LeafletList>(request,
                                  [callback = Wire::Caller(request, std::move(callback))](LeafletList reply) {
                                      if (callback) callback(std::move(reply));
                                  });
}

// The token is sent as typed, without trimming or a length check here.
void AllianceController::SearchJoinList(const std::string& token, int32_t page,
                                        std::function<void(LeafletList)> callback) {
    auto request = Wire::Request(game.Net(), Routes::Alliance::SearchJoinList, token, page);
    Wire::OnComplete<LeafletList>(request,
                                  [callback = Wire::Caller(request, std::move(callback))](LeafletList reply) {
                                      if (callback) callback(std::move(reply));
                                  });
}

// Shares its reply type with the join lists, so the same kind of leaflet list serves both uses.
void AllianceController::GetRecommendedDiplomacyList(int32_t page,
                                                     std::function<void(LeafletList)> callback) {
    auto request = Wire::Request(game.Net(), Routes::Alliance::GetRecommendedDiplomacyList, page);
    Wire::OnComplete<LeafletList>(request,
                                  [callback = Wire::Caller(request, std::move(callback))](LeafletList reply) {
                                      if (callback) callback(std::move(reply));
                                  });
}

void AllianceController::GetMembers(
    int32_t allianceID, std::function<void(std::shared_ptr<Model::AllianceMembersParameter>)> callback) {
    using Reply = std::shared_ptr<Model::AllianceMembersParameter>;
    // Works for any alliance ID, not just the player's own, and leaves the local member list
    // alone.
    auto request = Wire::Request(game.Net(), Routes::Alliance::GetMembers, allianceID);
    Wire::OnComplete<Reply>(request, [callback = Wire::Caller(request, std::move(callback))](Reply reply) {
        if (callback) callback(std::move(reply));
    });
}

void AllianceController::UpdatePreference(
    int32_t allianceID, std::function<void(std::shared_ptr<Model::AlliancePreferenceData>)> callback) {
    using Reply = std::shared_ptr<Model::AlliancePreferenceData>;
    auto request = Wire::Request(game.Net(), Routes::Alliance::UpdatePreference, allianceID);
    Wire::OnComplete<Reply>(request, [callback = Wire::Caller(request, std::move(callback))](Reply reply) {
        if (callback) callback(std::move(reply));
    });
}

void AllianceController::UpdatePreferenceList(
    const std::vector<int32_t>& allianceIDs,
    std::function<void(std::shared_ptr<Model::AlliancePreferencesParameter>)> callback) {
    using Reply = std::shared_ptr<Model::AlliancePreferencesParameter>;
    // The wanted IDs travel as keys with null values, and the reply has the same type. Each ID
    // goes in once: 7, 9, 7 gives the two keys 7 and 9.
    Model::AlliancePreferencesParameter::TableMap table;
    for (const int32_t id : allianceIDs)
        if (!table.ContainsKey(id)) table.Add(id, nullptr);
    auto request = Wire::Request(game.Net(), Routes::Alliance::UpdatePreferenceList,
                                 std::make_shared<Model::AlliancePreferencesParameter>(table));
    Wire::OnComplete<Reply>(request, [callback = Wire::Caller(request, std::move(callback))](Reply reply) {
        if (callback) callback(std::move(reply));
    });
}

void AllianceController::Update(std::function<void()> action) {
    auto request = Wire::Request(game.Net(), Routes::Alliance::Update);
    // The alliance in the reply is not installed or looked at; the action only learns that the
    // answer has arrived.
    Wire::OnComplete<AlliancePtr>(request,
                                  [action = Wire::Caller(request, std::move(action))](const AlliancePtr&) {
                                      if (action) action();
                                  });
}

void AllianceController::UpdateBattleLog(std::function<void()> completeCallback) {
    // Without an alliance the method ends here, and the completion callback is not run.
    if (!alliance) return;
    // The keys of the logs already held go along with the alliance's ID in the request.
    std::vector<int32_t> keys;
    for (const auto& [key, log] : alliance->World().BattleLogs())
        keys.push_back(key);
    using Reply = std::shared_ptr<std::vector<std::shared_ptr<Model::AllianceBattleLog>>>;
    auto request = Wire::Request(game.Net(), Routes::Alliance::UpdateBattleLog, alliance->ID(), keys);
    // Kept as a number for the comparison in the reply, since the member pointer may lead to
    // another alliance by then.
    const int32_t allianceID = alliance->ID();
    Wire::OnComplete<Reply>(
        request, [this, allianceID,
                  completeCallback = Wire::Caller(request, std::move(completeCallback))](Reply reply) {
            // Logs asked for by an alliance the player has since left are not given to
            // the next one.
            if (reply && alliance && alliance->ID() == allianceID)
                for (const auto& log : *reply)
                    alliance->World().AddBattleLog(log);
            // Runs whether or not the logs were taken over, so a screen waiting for the answer is
            // not left waiting after a change of alliance.
            if (completeCallback) completeCallback();
        });
}

// ---- Gifts ----

void AllianceController::OpenGift(int32_t key) {
    RequireAlliance();
    const auto own = Own();
    if (!own) Fail(ExceptionCode::AllianceNotMember);
    // User() cannot be null here: Own returns a member only when there is a user.
    const DateTime now = User()->Now();
    // The waiting time after joining is inclusive. With a waiting time of 3600 seconds, a member
    // who joined at 10:00:00 is still refused at 11:00:00 and let through a second later.
    if (AddSeconds(own->JoinedTime(), Model::Alliance::GiftOpenableTime()) >= now)
        Fail(ExceptionCode::AllianceGiftRestricted);
    // A copy of the gift table, which the reference below points into; it has to live to the end
    // of the checks.
    const auto gifts = User()->Alliance().Gifts();
    if (!gifts.ContainsKey(key)) Fail(ExceptionCode::AllianceInvalidGift);
    const auto& gift = gifts[key];
    if (gift && gift->IsOpen()) Fail(ExceptionCode::AllianceAreadyGiftOpen);
    // The gift is not marked as open here. Its content comes with the ProcessOpenGift notice,
    // which adds the items.
    Wire::Send(game.Net(), Routes::Alliance::OpenGift, key);
}

void AllianceController::RemoveGift(int32_t key) {
    // Gifts are held by the user and not by the alliance, so this needs a user but no membership.
    if (!User()) Fail(ExceptionCode::GeneralInvalidUserID);
    User()->Alliance().RemoveGift(key);
    Wire::Send(game.Net(), Routes::Alliance::RemoveGift, key);
    Toast(ToastTrait::AllianceGiftCleared);
}

void AllianceController::ClearUnopenableGifts() {
    if (!User()) Fail(ExceptionCode::GeneralInvalidUserID);
    // The request names no keys: each side picks the gifts to clear from its own copy.
    User()->Alliance().ClearUnopenableGifts();
    Wire::Send(game.Net(), Routes::Alliance::ClearUnopenableGifts);
    Toast(ToastTrait::AllianceGiftCleared);
}

void AllianceController::ReceiveGift(int32_t key, int32_t gachaID) {
    if (!User()) return;
    // The gift is stored before the scene is told, so a screen that looks the key up finds it.
    User()->Alliance().AddGift(key, gachaID);
    SceneHelper::AllianceGift::ReceiveGift(key);
}

void AllianceController::ProcessOpenGift(int32_t giftKey, const GiftItems& gifts) {
    if (!User()) return;
    auto& own = User()->Alliance();
    // The server has handed the items over: they reach the inventory even when the gift itself is no longer
    // held here (cleaned up as expired), and only a held gift records them as its content.
    const bool held = own.Gifts().ContainsKey(giftKey);
    // For an unheld gift with two of item 101 and one of item 205, all three items reach the
    // inventory and nothing is recorded on the gift. Whether it is held is settled once, before
    // the loop, and the scene and the toast follow in either case.
    for (const auto& [itemID, count] : gifts) {
        User()->Inventory().AddItem(itemID, count);
        if (held) own.AddOpenItem(giftKey, itemID, count);
    }
    SceneHelper::AllianceGift::OpenGift(giftKey);
    Toast(ToastTrait::AllianceGiftReceived);
}

// ---- Notices ----

void AllianceController::RegisterNotices() {
    // Ties each alliance notice to the method that applies it. Those methods return early when
    // there is no alliance, because a notice can arrive just after the player has left.
    auto& net = game.Net();
    Wire::Register(net, Notices::Alliance::Joined, [this](const AlliancePtr& joined, bool isAutoJoined) {
        ProcessJoin(joined, isAutoJoined);
    });
    Wire::Register(net, Notices::Alliance::Left, [this] { ProcessLeave(); });
    Wire::Register(
        net, Notices::Alliance::Update,
        [this](const std::shared_ptr<Model::AllianceConfigParameter>& config) { ProcessUpdate(config); });
    Wire::Register(
        net, Notices::Alliance::NewMember,
        [this](const std::shared_ptr<Model::AllianceMember>& member) { ProcessNewMember(member); });
    Wire::Register(net, Notices::Alliance::LeaveMember,
                   [this](int32_t userID) { ProcessLeaveMember(userID); });
    Wire::Register(net, Notices::Alliance::UpdateMember,
                   [this](const std::shared_ptr<Model::AllianceMember>& member) { UpdateMember(member); });
    // Carries nothing into the model; it only has the member view drawn again from what is held.
    Wire::Register(net, Notices::Alliance::UpdateAlliance,
                   [] { SceneHelper::Content::UpdateAllianceMember(); });
    Wire::Register(
        net, Notices::Alliance::ProcessApplicant,
        [this](const std::shared_ptr<Model::AllianceApplicant>& applicant) { ProcessApplicant(applicant); });
    Wire::Register(net, Notices::Alliance::ChangeMaster,
                   [this](int32_t masterID) { ProcessChangeMaster(masterID); });
    Wire::Register(net, Notices::Alliance::DeclareRally,
                   [this](const RallyPtr& rally) { ProcessDeclareRally(rally); });
    Wire::Register(net, Notices::Alliance::JoinRally,
                   [this](int64_t rallyMarchID, const ParticipantPtr& participant) {
                       ProcessJoinRally(rallyMarchID, participant);
                   });
    Wire::Register(net, Notices::Alliance::LeaveRally,
                   [this](int64_t rallyMarchID, int32_t userID) { ProcessLeaveRally(rallyMarchID, userID); });
    Wire::Register(net, Notices::Alliance::UpdateMemberMarch,
                   [this](const MarchInfoPtr& ami) { UpdateMemberMarch(ami); });
    Wire::Register(net, Notices::Alliance::RemoveMemberMarch,
                   [this](int64_t marchID) { RemoveMemberMarch(marchID); });
    Wire::Register(net, Notices::Alliance::UpdateIncomingMarch,
                   [this](const MarchInfoPtr& ami) { UpdateIncomingMarch(ami); });
    Wire::Register(net, Notices::Alliance::RemoveIncomingMarch,
                   [this](int64_t marchID) { RemoveIncomingMarch(marchID); });
    Wire::Register(net, Notices::Alliance::Gift,
                   [this](int32_t key, int32_t gachaID) { ReceiveGift(key, gachaID); });
    Wire::Register(net, Notices::Alliance::ProcessOpenGift,
                   [this](int32_t giftKey, const GiftItems& gifts) { ProcessOpenGift(giftKey, gifts); });
}

void AllianceController::ShowJoinBonus(int32_t gold) {
    // The join bonus comes back beside the founding price: the founder is told, as a reward, when it is paid.
    if (gold <= 0 || !game.Presenter().CreateRewardPopup) return;
    // All amounts in the reward except the gold are zero, the four resources included.
    game.Presenter().CreateRewardPopup(
        "Reward",
        std::make_shared<Model::Reward>(0, gold, std::make_shared<Model::Resource>(0, 0, 0, 0), 0, 0),
        Localization::Translator::Get("$$AllianceJoinNotice"), 0);
}

void AllianceController::ProcessJoin(const AlliancePtr& joined, bool isAutoJoined) {
    // A joining without an alliance cannot be installed, so it is logged and the present state
    // stays as it is.
    if (!joined) {
        Logger::Error("====== Error - AllianceController::ProcessJoin - (no alliance)");
        return;
    }
    // Comes first because the chat subscription, the reward and the scene refreshes below work on
    // the installed alliance and the user's alliance ID.
    InitializeAlliance(joined);
    // Raised only for an automatic joining, and after the installation, so listeners that open the
    // alliance screen find its data.
    if (isAutoJoined) OpenMain.Raise(this, EventArgs<>::Empty);
    game.Chat().Subscribe();
    Toast(ToastTrait::AllianceJoined, joined->General().Name().value_or(std::string()));
    SceneHelper::AllianceSupport::UpdateAllianceSupport();
    // The join list promises the bonus; founding, whose price it lowers, says so (Create).
    if (User()) User()->Alliance().SupplyInitialReward();
    SceneHelper::Alliance::AllianceJoinedOrCreated(joined->ID());
    RefreshTerritory(joined->ID());
    SceneHelper::Alliance::RefreshNotify();
}

void AllianceController::ProcessUpdate(const std::shared_ptr<Model::AllianceConfigParameter>& config) {
    // Goes through the hub's pointer. No gold is taken here: the price of a change is paid in
    // SetConfig, on the client that asked for it.
    if (!game.CurrentAlliance() || !config) return;
    game.CurrentAlliance()->General().ApplyConfig(*config);
}

void AllianceController::ProcessNewMember(const std::shared_ptr<Model::AllianceMember>& member) {
    if (!alliance) return;
    // The list is changed before the refresh, because the refresh takes no argument and can only
    // show what the model holds.
    alliance->Member().AddMember(member);
    SceneHelper::Content::UpdateAllianceMember();
}

void AllianceController::ProcessLeaveMember(int32_t userID) {
    if (!alliance) return;
    // A leaving member's march is cleared before he is. Its ID is copied out first, since the
    // removals that follow may drop the entry it is read from.
    if (const auto march = alliance->World().GetMemberMarch(userID)) {
        const int64_t marchID = march->MarchID;
        // The method of this controller tells the listeners, and takes the march out if the world
        // reports it as a member march. The model call after it is made without that condition.
        RemoveMemberMarch(marchID);
        alliance->World().RemoveMemberMarch(marchID);
    }
    alliance->Member().RemoveMember(userID);
    SceneHelper::Content::UpdateAllianceMember();
    SceneHelper::Alliance::RefreshNotify();
}

void AllianceController::UpdateMember(const std::shared_ptr<Model::AllianceMember>& member) {
    if (!alliance) return;
    // Replaces what the list holds on this member with what the server sent; a change of grade
    // made by someone else is one way to get here.
    alliance->Member().UpdateMember(member);
    SceneHelper::Content::UpdateAllianceMember();
}

void AllianceController::ProcessApplicant(const std::shared_ptr<Model::AllianceApplicant>& applicant) {
    if (!alliance) return;
    // Only the model changes; no view is refreshed from here.
    alliance->Member().AddApplicant(applicant);
}

void AllianceController::ProcessChangeMaster(int32_t masterID) {
    if (!alliance) return;
    alliance->Member().SetMaster(masterID);
    SceneHelper::Content::UpdateAllianceMember();
}

void AllianceController::ProcessDeclareRally(const RallyPtr& rally) {
    if (!alliance) return;
    // The rally is in the model before the event is raised, so listeners and the notification
    // refresh see the same state.
    alliance->World().DeclareRally(rally);
    UpdateDeclareRallyHandler.Raise(rally);
    SceneHelper::Alliance::RefreshNotify();
}

void AllianceController::ProcessJoinRally(int64_t rallyMarchID, const ParticipantPtr& participant) {
    if (!alliance || !participant) return;
    auto& world = alliance->World();
    // The table is a copy but its entries are pointers, so Join works on the live rally. A rally
    // that is not known here ends the method without an event.
    const auto rallies = world.CurrentRallies();
    if (!rallies.ContainsKey(rallyMarchID)) return;
    if (const auto& rally = rallies[rallyMarchID]) rally->Join(participant);
    // The march entry has a rally pointer of its own, which may be empty. It is updated too, so
    // that the march list and the rally list show the same participants.
    const auto marches = world.CurrentMarches();
    if (marches.ContainsKey(rallyMarchID))
        if (const auto& info = marches[rallyMarchID]; info && info->Rally) info->Rally->Join(participant);
    UpdateJoinRallyHandler.Raise(rallyMarchID, participant);
    // The participant's own march is redrawn, not the rally's, since joining changes what that
    // march is doing.
    SceneHelper::March::UpdateMarch(participant->MarchID());
    SceneHelper::Alliance::RefreshNotify();
}

void AllianceController::ProcessLeaveRally(int64_t rallyMarchID, int32_t userID) {
    if (!alliance) return;
    auto& world = alliance->World();
    const auto rallies = world.CurrentRallies();
    // The counterpart of ProcessJoinRally, with the same two places to update. It is given only
    // the user's ID, so it has no participant march to redraw.
    if (!rallies.ContainsKey(rallyMarchID)) return;
    if (const auto& rally = rallies[rallyMarchID]) rally->Leave(userID);
    const auto marches = world.CurrentMarches();
    if (marches.ContainsKey(rallyMarchID))
        if (const auto& info = marches[rallyMarchID]; info && info->Rally) info->Rally->Leave(userID);
    UpdateLeaveRallyHandler.Raise(rallyMarchID, userID);
    SceneHelper::Alliance::RefreshNotify();
}

void AllianceController::UpdateMemberMarch(const MarchInfoPtr& ami) {
    if (!alliance || !ami) return;
    // A withdrawing march is neither stored nor announced. An entry already held keeps its last
    // state until RemoveMemberMarch takes it out.
    if (ami->Status == Model::World::MarchStatus::Withdrawing) return;
    alliance->World().UpdateMemberMarch(ami);
    UpdateMemberMarchHandler.Raise(ami);
    SceneHelper::Alliance::RefreshNotify();
}

void AllianceController::RemoveMemberMarch(int64_t marchID) {
    if (!alliance) return;
    auto& world = alliance->World();
    // Copied before the removal, so the rally can still be handed to the listeners. They hear of
    // the rally's end first and of the march's removal second.
    const auto rallies = world.CurrentRallies();
    if (rallies.ContainsKey(marchID)) RemoveWarRallyHandler.Raise(rallies[marchID]);
    // The removal is announced only for a march that was held, so a repeated notice does not raise
    // it again.
    if (world.HasMemberMarch(marchID)) {
        world.RemoveMemberMarch(marchID);
        RemoveMemberMarchHandler.Raise(marchID);
    }
    SceneHelper::Alliance::RefreshNotify();
}

void AllianceController::UpdateIncomingMarch(const MarchInfoPtr& ami) {
    if (!alliance || !ami) return;
    // Incoming marches are kept apart from the members' marches and are taken in whatever their
    // status.
    alliance->World().UpdateIncomingMarch(ami);
    UpdateIncomingMarchHandler.Raise(ami);
    SceneHelper::Alliance::RefreshNotify();
}

void AllianceController::RemoveIncomingMarch(int64_t marchID) {
    if (!alliance) return;
    // No test for a held march here, unlike RemoveMemberMarch: the event is raised for any ID, so
    // listeners must cope with one they do not know.
    alliance->World().RemoveIncomingMarch(marchID);
    RemoveIncomingMarchHandler.Raise(marchID);
    SceneHelper::Alliance::RefreshNotify();
}

} // namespace Tarnwick::Skarvo::Client::Controller
