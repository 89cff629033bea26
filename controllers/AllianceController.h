#pragma once

// The alliance controller: made once by the hub, which it keeps as its back reference. It holds the
// player's alliance, kept equal to the hub's. Its operations check the grade rules locally first (a broken
// rule throws before anything is sent or changed), then send or request the route; a request's completion
// applies the reply. Its notices keep the local alliance in step with the server: members, applicants,
// master, settings, the members' marches, the marches coming at them, rallies and gifts. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/EventArgs.h"
#include "core/SafeEvent.h"
#include "data/ToastTrait.h"
#include "model/alliance/AllianceMemberGrade.h"

namespace Tarnwick::Skarvo::Model {
class Alliance;
class AllianceMember;
class AllianceApplicant;
class AllianceMarchInfo;
class AllianceMembersParameter;
class AlliancePreferencesParameter;
class User;
class UserAppearance;
struct AllianceCreateParameter;
struct AllianceLeaflet;
struct AlliancePreferenceData;
struct AllianceConfigParameter;
} // namespace Tarnwick::Skarvo::Model
namespace Tarnwick::Skarvo::Model::World {
class WarRally;
class WarRallyParticipant;
} // namespace Tarnwick::Skarvo::Model::World

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class AllianceController {
public:
    using AlliancePtr = std::shared_ptr<Model::Alliance>;
    using LeafletPtr = std::shared_ptr<Model::AllianceLeaflet>;
    // A leaflet list reply; null when the reply was not a list.
    using LeafletList = std::shared_ptr<std::vector<LeafletPtr>>;
    using UserList = std::vector<std::shared_ptr<Model::UserAppearance>>;
    using MarchInfoPtr = std::shared_ptr<Model::AllianceMarchInfo>;
    using RallyPtr = std::shared_ptr<Model::World::WarRally>;
    using ParticipantPtr = std::shared_ptr<Model::World::WarRallyParticipant>;
    // The items of an opened gift: (item id, count) in the server's order.
    using GiftItems = std::vector<std::pair<int32_t, int32_t>>;

    // Handler types of the war screens' events.
    using UpdateMemberMarchDelegate = std::function<void(const MarchInfoPtr&)>;
    using UpdateIncomingMarchDelegate = std::function<void(const MarchInfoPtr&)>;
    using UpdateDeclareRallyDelegate = std::function<void(const RallyPtr&)>;
    using UpdateJoinRallyDelegate = std::function<void(int64_t, const ParticipantPtr&)>;
    using UpdateLeaveRallyDelegate = std::function<void(int64_t, int32_t)>;

    // The popup shown when the player may not leave (own marches or rallies) or the server refused.
    static constexpr const char* CantLeaveAllianceMarchPopup = "CantLeaveAllianceMarch";
    // Its message when a dismissal is refused: the member named.
    static constexpr const char* DismissInRallyText = "UIDescDismissInRally";

    // Reads the founding price and the invitation cool-down, then registers the alliance notices.
    explicit AllianceController(GameController& game);
    AllianceController(const AllianceController&) = delete;
    AllianceController& operator=(const AllianceController&) = delete;

    GameController& Game() const { return game; }
    const std::shared_ptr<Model::User>& User() const;

    // The player's alliance; null while the player belongs to none.
    const AlliancePtr& Alliance() const { return alliance; }
    void SetAlliance(AlliancePtr value);
    bool Joined() const { return alliance != nullptr; }
    int32_t EstablishingCost() const { return establishingCost; }
    int32_t InvitationExpiredPeriod() const { return invitationExpiredPeriod; }

    // Installs the player's alliance (null clears it): prepares it, records its id on the player and
    // reports the first time this account is seen in an alliance on the device.
    void InitializeAlliance(AlliancePtr value);
    void TrackingAlliance();
    // Clears the alliance after leaving, expulsion or dissolution; nothing while the player has none.
    void ProcessLeave();
    // Removes every site of the alliance's territory from its model.
    void DestroyTerritory(const AlliancePtr& targetAlliance);

    // ---- Membership and administration ----

    // Returns when the player is a member of at least `grade`: AllianceNotMember (4002) without an
    // alliance or an own member record, AllianceAccessDenied (4012) below the grade.
    void CheckMember(Model::AllianceMemberGrade grade) const;

    void CheckNameDuplicated(const std::string& name, std::function<void(bool)> callback);
    void CheckShortNameDuplicated(const std::string& shortName, std::function<void(bool)> callback);
    // Founds an alliance; the price is paid when the server answers with the alliance. The callback tells
    // whether it did; the chat channels are subscribed again whatever the answer.
    void Create(const Model::AllianceCreateParameter& parameter, std::function<void(bool)> callback);
    // The master alone in the alliance dissolves it.
    void Destroy(std::function<void()> complete);
    // The settings; the texts pass the founding rules first. Applied, and the renames paid, only when the
    // server answers true; `afterProcess` gets the answer.
    void SetConfig(const Model::AllianceConfigParameter& parameter, std::function<void(bool)> afterProcess);
    void SetFlagPreset(int32_t shapeID, int32_t colorID, int32_t markID);
    void Apply(int32_t allianceID, std::function<void(LeafletPtr)> afterProcess);
    void GetInvitationUsers(int32_t page, std::function<void(UserList)> callback);
    void SearchInvietationUsers(const std::string& searchToken, int32_t page,
                                std::function<void(UserList)> callback);
    // Below Elder or within the cool-down of an earlier invitation: a toast, nothing sent.
    void Invite(int32_t userID, const std::string& userName, std::function<void()> afterProcess);
    void Approve(int32_t targetUserID);
    void Refuse(int32_t targetUserID);
    void RefuseAll();
    void ApproveInvitation(int32_t allianceID, int64_t mailID);
    void RefuseInvitation(int32_t allianceID, int64_t mailID);
    // The model is cleared by the notice "Alliance/Left", not here.
    void Leave(std::function<void()> complete);
    // True when the player may leave: no own march preparing, fighting or in a rally, and no part in one of
    // the alliance's rallies. GeneralInvalidUserID (1003) without a player.
    bool CheckAllianceMarchUsers() const;
    void Kick(int32_t userID, std::function<void()> complete);
    void ChangeMaster(int32_t targetUserID);
    void ChangeGrade(int32_t targetUserID, Model::AllianceMemberGrade grade);
    // The master renames a grade; the name is kept to the alliance name's length and stored only when the
    // server answers true.
    void ChangeGradeName(Model::AllianceMemberGrade grade, const std::string& gradeName);

    // ---- Information ----

    void GetLeaflet(int32_t id, std::function<void(LeafletPtr)> callback);
    void GetRecommendedJoinList(int32_t page, std::function<void(LeafletList)> callback);
    void SearchJoinList(const std::string& token, int32_t page, std::function<void(LeafletList)> callback);
    void GetRecommendedDiplomacyList(int32_t page, std::function<void(LeafletList)> callback);
    void GetMembers(int32_t allianceID,
                    std::function<void(std::shared_ptr<Model::AllianceMembersParameter>)> callback);
    void UpdatePreference(int32_t allianceID,
                          std::function<void(std::shared_ptr<Model::AlliancePreferenceData>)> callback);
    // Asks for each id once, in the order given.
    void
    UpdatePreferenceList(const std::vector<int32_t>& allianceIDs,
                         std::function<void(std::shared_ptr<Model::AlliancePreferencesParameter>)> callback);
    // Re-synchronises with the server, then runs `action`; nothing of the reply is installed.
    void Update(std::function<void()> action);
    // Fetches the battle logs the alliance does not hold yet; without an alliance nothing happens.
    void UpdateBattleLog(std::function<void()> completeCallback);

    // ---- Gifts ----

    void OpenGift(int32_t key);
    void RemoveGift(int32_t key);
    void ClearUnopenableGifts();

    // ---- Notice handlers ----

    void ProcessJoin(const AlliancePtr& joined, bool isAutoJoined);
    // The reward popup of the join bonus's gold a founding paid, when it paid some.
    void ShowJoinBonus(int32_t gold);
    void ProcessUpdate(const std::shared_ptr<Model::AllianceConfigParameter>& config);
    void ProcessNewMember(const std::shared_ptr<Model::AllianceMember>& member);
    void ProcessLeaveMember(int32_t userID);
    void UpdateMember(const std::shared_ptr<Model::AllianceMember>& member);
    void ProcessApplicant(const std::shared_ptr<Model::AllianceApplicant>& applicant);
    void ProcessChangeMaster(int32_t masterID);
    void ProcessDeclareRally(const RallyPtr& rally);
    void ProcessJoinRally(int64_t rallyMarchID, const ParticipantPtr& participant);
    void ProcessLeaveRally(int64_t rallyMarchID, int32_t userID);
    void UpdateMemberMarch(const MarchInfoPtr& ami);
    void RemoveMemberMarch(int64_t marchID);
    void UpdateIncomingMarch(const MarchInfoPtr& ami);
    void RemoveIncomingMarch(int64_t marchID);
    void ReceiveGift(int32_t key, int32_t gachaID);
    void ProcessOpenGift(int32_t giftKey, const GiftItems& gifts);

    // ---- Events ----

    SafeEvent<AllianceController*, const EventArgs<>&> OpenMain;
    SafeEvent<const MarchInfoPtr&> UpdateMemberMarchHandler;
    SafeEvent<const MarchInfoPtr&> UpdateIncomingMarchHandler;
    SafeEvent<const RallyPtr&> UpdateDeclareRallyHandler;
    SafeEvent<int64_t, const ParticipantPtr&> UpdateJoinRallyHandler;
    SafeEvent<int64_t, int32_t> UpdateLeaveRallyHandler;
    SafeEvent<int64_t> RemoveMemberMarchHandler;
    SafeEvent<const RallyPtr&> RemoveWarRallyHandler;
    SafeEvent<int64_t> RemoveIncomingMarchHandler;

private:
    void RegisterNotices();
    // The own member record of the current alliance, or null.
    std::shared_ptr<Model::AllianceMember> Own() const;
    // AllianceNotMember (4002) without an alliance.
    Model::Alliance& RequireAlliance() const;
    // AllianceAccessDenied (4012) without an own record or below `grade`; exactly `grade` when `exact`.
    Model::AllianceMember& RequireGrade(Model::AllianceMemberGrade grade, bool exact = false) const;
    void Toast(Model::ToastTrait kind, const std::string& target = std::string()) const;
    void Popup(const std::string& id) const;
    void RefreshTerritory(int32_t allianceID) const;

    GameController& game;
    AlliancePtr alliance;
    int32_t establishingCost = 0;
    int32_t invitationExpiredPeriod = 0;
};

} // namespace Tarnwick::Skarvo::Client::Controller
