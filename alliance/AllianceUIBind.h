#pragma once

// The one object through which the rest of the client reaches the alliance screens. A HUD scene makes one
// on first use under its popup layer; it makes each screen the first time it is needed (kept, never
// destroyed), wires the screens' events to each other, answers the HUD's alliance button, and refreshes
// the open screens when the scenes report alliance changes.
//
// The alliance button: without an alliance, the recommended list (page 0); with one, the main screen, after
// re-synchronising the alliance ("Alliance/Update") at most once per five minutes of openings.

#include <cstdint>
#include <memory>
#include <typeindex>
#include <vector>

#include "core/DateTime.h"
#include "core/scene/MonoObject.h"
#include "hud/HudScreens.h"
#include "hud/SceneScreens.h"
#include "ui/popups/PopupUIBinder.h"

namespace Motor {
class Transform;
}
namespace Tarnwick::Skarvo::Model {
struct AllianceLeaflet;
}
namespace Tarnwick::Skarvo::Client::Controller {
class GameController;
}

namespace Tarnwick::Skarvo::Client {

class AllianceApprovalPopup;
class AllianceInvitationPopup;
class AllianceListPopup;
class AllianceMainPopup;
class AllianceManagePopup;
class AllianceSettingPopup;
class UIAllianceMemberPopup;
class UIAllianceLeafletPopup;
class UIAllianceSimpleListPopup;
class UIAllianceDiplomacyPopup;
class UIAllianceRelationshipPopup;
class UIAllianceSupportPopup;
class AllianceGiftPopup;
class AllianceBattleBriefingPopup;
class AllianceResearchPopup;
class AllianceResearchSkillTreePopup;
class AllianceBattleMemberListPopup;
class UIAllianceAddonBuilding;
class UIAllianceTerritory;
class UIAllianceTerritorySummary;
class HudScreenFactories;
class ScreenOpeners;

class AllianceUIBind : public ::MonoObject, public HudScreens::IAllianceUIBind {
public:
    static constexpr const char* PopupType = SceneScreens::AllianceUIBind.popupType.data();
    static constexpr int64_t SyncronizationDelayMinutes = 5;

    AllianceUIBind() = default;
    AllianceUIBind(const AllianceUIBind& other) : ::MonoObject(other) {}

    // A hub under `uiRoot`, whose screens are made there.
    static AllianceUIBind* Load(Motor::Transform* uiRoot, Controller::GameController& game);
    // Registers the hub's factory for the HUD scenes' lazy slot (once).
    static void Register(HudScreenFactories& factories);
    // Registers the war overview with the screen openers (the world map's march list opens it).
    static void Register(ScreenOpeners& openers);

    PopupUIBinder& Binder() { return binder; }
    void Bind(PopupMenuBase* screen);

    // ---- What the scenes call ----
    void RequestUI() override;
    // The open gift screen shows the opened gift's items, or lists a received gift.
    void OpenGift() override;
    void OpenGift(std::int32_t key) override;
    void ReceiveGift(std::int32_t key) override;
    // The open territory screens read the territory again.
    void UpdateTerritory() override;
    // The open member list of the player's own alliance is rebuilt.
    void UpdateAllianceMember() override;
    // The open help list is filled again from the alliance's current requests.
    void UpdateAllianceSupportList() override;
    // Helps every request the player can help (in an alliance only).
    void SupportAll() override;
    // Refreshes the requests from the server, then opens the help list and fills it (in an alliance only).
    void OpenAllianceSupport();
    bool IsOpenAllianceUI() const override;
    void CloseWhenOpen() override;
    std::int32_t NotifyCount() const override;
    // The open diplomacy screen follows a union or diplomacy notice (in an alliance only).
    void OnUpdateUnion() override;
    void OnUpdateDiplomacies() override;
    void RequestAllianceSimpleList(const std::vector<std::int32_t>& allianceIDs) override;

    // ---- The screens, made on first use ----
    AllianceListPopup* ListPopup();
    AllianceMainPopup* MainPopup();
    AllianceMainPopup* CreatedMainPopup() const { return mainPopup.Get(); }
    UIAllianceMemberPopup* MemberPopup();
    AllianceManagePopup* ManagePopup();
    AllianceSettingPopup* SettingPopup();
    UIAllianceLeafletPopup* LeafletPopup();
    UIAllianceSimpleListPopup* SimpleListPopup();
    AllianceInvitationPopup* InvitationPopup();
    AllianceApprovalPopup* ApprovalPopup();
    UIAllianceDiplomacyPopup* DiplomacyPopup();
    // The scene's relationship popup; without a scene slot, one of the hub's own.
    UIAllianceRelationshipPopup* RelationshipPopup();
    UIAllianceSupportPopup* SupportPopup();
    AllianceGiftPopup* GiftPopup();
    // The war overview, its member list, and the battle log (through the screen openers).
    AllianceBattleBriefingPopup* BattleBriefingPopup();
    AllianceBattleMemberListPopup* BattleMemberListPopup();
    // Opens the war overview; its close action closes the main screen.
    void OpenBattleBriefing();
    // Opens the member list on the alliance's rally `rallyMarchID` (the world map's rally bubble); nothing
    // when the alliance holds no such rally or march.
    void OpenAllianceBattleMemberListPopup(std::int64_t rallyMarchID);
    // The research screen and the skill tree; each one's request opens the other.
    AllianceResearchPopup* ResearchPopup();
    AllianceResearchSkillTreePopup* SkillTreePopup();
    // The open research screens redraw, closing a donation popup that shows the family.
    void UpdateResearch(std::int32_t researchFamilyID) override;
    // Refreshes the main screen when it exists.
    void RefreshMainIfCreated();
    // The territory index, its tab screen and the add-on building page; the index opens from the main
    // screen and from the world map, each entry opens the tab screen on its tab.
    UIAllianceTerritorySummary* TerritorySummary();
    UIAllianceTerritory* TerritoryScreen();
    UIAllianceAddonBuilding* AddonBuildingScreen();
    void OpenTerritory();

    DateTime LastMainOpenTime() const { return lastMainOpenTime; }
    // The card of the alliance with the id in the arguments, once its leaflet arrives.
    void RequestLeafletPopup(void* sender, EventArgs<int32_t>& args);

private:
    Controller::GameController& Game() const;
    void OpenAllianceMainByList();
    // The card of an alliance, its member list, join and relationship links wired.
    void OpenLeafletPopup(const std::shared_ptr<Model::AllianceLeaflet>& leaflet);
    // The candidates of page 0, then the invitation screen.
    void OpenInvitation(bool fromMain);

    PopupUIBinder binder;
    Motor::Transform* uiRoot = nullptr;
    Controller::GameController* game = nullptr;
    UICache<AllianceListPopup> listPopup;
    UICache<AllianceMainPopup> mainPopup;
    UICache<UIAllianceMemberPopup> memberPopup;
    UICache<AllianceManagePopup> managePopup;
    UICache<AllianceSettingPopup> settingPopup;
    UICache<UIAllianceLeafletPopup> leafletPopup;
    UICache<UIAllianceSimpleListPopup> simpleListPopup;
    UICache<AllianceInvitationPopup> invitationPopup;
    UICache<AllianceApprovalPopup> approvalPopup;
    UICache<UIAllianceDiplomacyPopup> diplomacyPopup;
    UICache<UIAllianceRelationshipPopup> relationshipPopup;
    UICache<UIAllianceSupportPopup> supportPopup;
    UICache<AllianceGiftPopup> giftPopup;
    UICache<AllianceBattleBriefingPopup> battleBriefingPopup;
    UICache<AllianceBattleMemberListPopup> battleMemberListPopup;
    UICache<AllianceResearchPopup> researchPopup;
    UICache<AllianceResearchSkillTreePopup> skillTreePopup;
    UICache<UIAllianceTerritorySummary> territorySummary;
    UICache<UIAllianceTerritory> territoryScreen;
    UICache<UIAllianceAddonBuilding> addonBuildingScreen;
    DateTime lastMainOpenTime = DateTime::MinValue;
};

} // namespace Tarnwick::Skarvo::Client
