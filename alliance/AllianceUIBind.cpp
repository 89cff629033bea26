/*
 * Makes, wires and caches the alliance screens under one UI root, and opens or refreshes them for
 * the rest of the client. Each popup accessor returns the cached popup or, on first use, loads it,
 * attaches its event handlers, caches it and adds it to the shared binder, through which the whole
 * group is checked and closed. Screens lead to one another through those handlers, so a click
 * raises an event, the hub fetches the target popup and sets it up, often after a controller
 * request has answered. Opening paths go through the accessors, which may load a screen, while
 * most refresh paths read the cached fields directly and do nothing for a screen not yet made. The
 * two Register methods connect the hub and some of its screens to the scene's factories and to
 * openers called by screen name.
 */
#include "alliance/AllianceUIBind.h"

#include <charconv>

#include "alliance/AllianceApprovalPopup.h"
#include "alliance/AllianceBattleBriefingPopup.h"
#include "alliance/AllianceBattleMemberListPopup.h"
#include "alliance/AllianceGiftPopup.h"
#include "alliance/AllianceListPopup.h"
#include "alliance/AllianceMainPopup.h"
#include "alliance/AllianceManagePopup.h"
#include "alliance/AllianceResearchPopup.h"
#include "alliance/AllianceSettingPopup.h"
#include "alliance/AllianceUIBindHelper.h"
#include "alliance/UIAllianceCustomFlagEditPopup.h"
#include "alliance/UIAllianceDiplomacyPopup.h"
#include "alliance/UIAllianceFlagEditPopup.h"
#include "alliance/UIAllianceLeafletPopup.h"
#include "alliance/UIAllianceMemberPopup.h"
#include "alliance/UIAllianceRelationshipPopup.h"
#include "alliance/UIAllianceSimpleListPopup.h"
#include "alliance/UIAllianceSupportPopup.h"
#include "alliance/territory/UIAllianceBuildingPreparation.h"
#include "app/assets/AssetAssist.h"
#include "app/scenes/SceneHelper.h"
#include "app/scenes/SceneManager.h"
#include "controllers/AllianceController.h"
#include "controllers/AllianceSupportController.h"
#include "controllers/GameController.h"
#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "engine/WhileAlive.h"
#include "hud/HudScene.h"
#include "hud/HudScreenFactories.h"
#include "hud/MarchDetails.h"
#include "hud/SceneScreens.h"
#include "hud/ScreenOpeners.h"
#include "hud/widgets/ScenePopups.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceMembersParameter.h"
#include "model/alliance/AllianceWorldComponent.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

AllianceUIBind* AllianceUIBind::Load(Motor::Transform* uiRoot, Controller::GameController& game) {
    // The root and the game are stored right after creation because the accessors below pass the
    // root as parent to the popups they load. When no instance can be made, null goes back to the
    // caller untouched.
    auto* hub = AssetAssist::CreateInstance<AllianceUIBind>(PopupType, uiRoot);
    if (hub != nullptr) {
        hub->uiRoot = uiRoot;
        hub->game = &game;
    }
    return hub;
}

namespace {

// The plain factory of an alliance screen that reads the game it is given once made.
template <class T> HudScreenFactories::DeclaredFactory WithGame(const ScreenDeclaration& screen) {
    // The game controller is looked up when the screen is loaded, not when the factory is
    // registered, so registering needs no controller yet. A failed load is passed on as null and
    // SetGame is skipped.
    return {&screen, [](const HudScreenLoad& load) -> Motor::Component* {
                auto* popup = HudScreenFactories::Load<T>(load);
                if (popup != nullptr) popup->SetGame(*Controller::GameController::Instance());
                return popup;
            }};
}

} // namespace

void AllianceUIBind::Register(HudScreenFactories& factories) {
    // Every entry pairs a screen declaration with the way to make it. The first three only need
    // the game afterwards and share WithGame; the two flag editors are built by their own Create
    // functions, and the last entry makes this hub itself.
    factories.Register(
        {WithGame<UIAllianceRelationshipPopup>(SceneScreens::UIAllianceRelationshipPopup),
         // The card of another alliance (opened from a player's card) and the member list it leads to.
         WithGame<UIAllianceLeafletPopup>(SceneScreens::UIAllianceLeafletPopup),
         WithGame<UIAllianceMemberPopup>(SceneScreens::UIAllianceMemberPopup),
         // The flag editor of the manage screen and the custom-picture editor it leads to.
         {&SceneScreens::UIAllianceFlagEditPopup,
          [](const HudScreenLoad& load) -> Motor::Component* {
              // Without a UI manager the factory yields null instead of building the editor, the
              // same answer a failed load gives.
              if (!UIManager::Verify()) return nullptr;
              return UIAllianceFlagEditPopup::Create(load.parent, *Controller::GameController::Instance());
          }},
         {&SceneScreens::UIAllianceCustomFlagEditPopup,
          [](const HudScreenLoad& load) -> Motor::Component* {
              return UIManager::Verify() ? UIAllianceCustomFlagEditPopup::Create(load.parent) : nullptr;
          }},
         // The construction preparation that the territory's donation buttons open (building menu, flag,
         // territory screen).
         HudScreenFactories::Declared<UIAllianceBuildingPreparation>(
             SceneScreens::UIAllianceBuildingPreparation),
         {&SceneScreens::AllianceUIBind, [](const HudScreenLoad& load) -> Motor::Component* {
              // Load is the static method above. The hub made here is parented to the load's
              // parent, which then also becomes the root for its popups.
              return Load(load.parent, *Controller::GameController::Instance());
          }}});
}

namespace {

// The alliance hub of the current scene (made on first use), or null.
AllianceUIBind* CurrentHub() {
    // Each step can end in null: no scene manager, a current scene that is not a HudScene, or one
    // without an AllianceUI entry. The entry is tested before Value is called on it, and the final
    // cast gives null when its value is not this hub type.
    if (!SceneManager::Verify()) return nullptr;
    auto* hud = dynamic_cast<HudScene*>(SceneManager::Instance()->CurrentScene());
    if (hud == nullptr || !hud->AllianceUI) return nullptr;
    return dynamic_cast<AllianceUIBind*>(hud->AllianceUI->Value());
}

} // namespace

void AllianceUIBind::Register(ScreenOpeners& openers) {
    // The Has test leaves an opener that is already registered in place, so calling this again
    // adds nothing. The openers capture no hub but look for the current one each time they run, so
    // they follow a change of scene and do nothing where there is no hub.
    if (!openers.Has(AllianceTerritoryScreen))
        openers.Register(AllianceTerritoryScreen, [](const std::string&) {
            if (AllianceUIBind* hub = CurrentHub()) hub->OpenTerritory();
        });
    if (!openers.Has(AllianceBriefingScreen))
        openers.Register(AllianceBriefingScreen, [](const std::string&) {
            if (AllianceUIBind* hub = CurrentHub()) hub->OpenBattleBriefing();
        });
    if (!openers.Has(AllianceBattleMemberListScreen))
        openers.Register(AllianceBattleMemberListScreen, [](const std::string& argument) {
            // The argument must be one whole decimal number other than zero. "42" gives rally 42;
            // "42x" stops before the end and is refused, as are an empty text, a leading space, a
            // number too large for 64 bits, and "0".
            std::int64_t rally = 0;
            const char* last = argument.data() + argument.size();
            const auto [end, error] = std::from_chars(argument.data(), last, rally);
            if (error != std::errc() || end != last || rally == 0) return;
            if (AllianceUIBind* hub = CurrentHub()) hub->OpenAllianceBattleMemberListPopup(rally);
        });
}

Controller::GameController& AllianceUIBind::Game() const {
    // A hub that was given no game falls back on the shared controller, so the methods below can
    // use Game() without testing for null.
    return game != nullptr ? *game : *Controller::GameController::Instance();
}

void AllianceUIBind::Bind(PopupMenuBase* screen) {
    // IsOpenAllianceUI and CloseWhenOpen see only what was added here. A new accessor that leaves
    // out this call would make a popup that neither of them knows about.
    binder.Add(screen);
}

std::int32_t AllianceUIBind::NotifyCount() const {
    return AllianceUIBindHelper::NotifyCount(Game());
}

bool AllianceUIBind::IsOpenAllianceUI() const {
    return binder.Check([](PopupMenuBase& popup) { return popup.IsOpen; });
}

void AllianceUIBind::CloseWhenOpen() {
    binder.Close();
}

AllianceListPopup* AllianceUIBind::ListPopup() {
    // The early return does more than save a load: the handlers below are added only when the
    // popup is first made. Adding them on each call would run them several times for one event.
    // The other accessors follow the same pattern.
    if (AllianceListPopup* made = listPopup.Get()) return made;
    if (!UIManager::Verify()) return nullptr;
    auto* popup =
        UIManager::Instance()->LoadPopupUI<AllianceListPopup>(AllianceListPopup::Path, uiRoot, true);
    // A failed load caches nothing, so the next call tries again. Callers must therefore test the
    // accessor's result for null each time.
    if (popup == nullptr) return nullptr;
    popup->Setup(Game());
    popup->Created.Add([this](void*, EventArgs<>&) { OpenAllianceMainByList(); });
    popup->OpenLeaflet.Add(
        [this](void*, EventArgs<AllianceListPopup::LeafletPtr>& args) { OpenLeafletPopup(args.Value()); });
    listPopup = popup;
    Bind(popup);
    return popup;
}

void AllianceUIBind::RequestLeafletPopup(void*, EventArgs<int32_t>& args) {
    // The answer may come later and its handler uses this hub, so it is wrapped in WhileAlive for
    // this object rather than passed as a bare lambda.
    Game().Alliance().GetLeaflet(
        args.Value(), Motor::WhileAlive(this, [this](const AllianceListPopup::LeafletPtr& leaflet) {
            OpenLeafletPopup(leaflet);
        }));
}

void AllianceUIBind::OpenLeafletPopup(const std::shared_ptr<Model::AllianceLeaflet>& leaflet) {
    UIAllianceLeafletPopup* card = LeafletPopup();
    // The card is fetched before the leaflet is tested, so a null leaflet may load the card but
    // never sets it up.
    if (card == nullptr || !leaflet) return;
    // The three callbacks are the card's ways out: to a member list, to the main screen, and to
    // the relationship screen. Each fetches its popup when called, so showing a card loads none of
    // them. Missing members or a missing leaflet end the step without a change of screen.
    card->Setup(
        leaflet,
        [this](const UIAllianceLeafletPopup::MembersPtr& members) {
            // This is the same member popup that the main screen opens. Here it is filled from the
            // list handed over, while the main screen calls Setup without arguments.
            if (UIAllianceMemberPopup* list = MemberPopup(); list != nullptr && members)
                list->Setup(*members);
        },
        [this] { OpenAllianceMainByList(); },
        [this](const AllianceListPopup::LeafletPtr& shown) {
            if (UIAllianceRelationshipPopup* relationship = RelationshipPopup();
                relationship != nullptr && shown)
                relationship->OpenPopup(shown);
        });
}

UIAllianceSimpleListPopup* AllianceUIBind::SimpleListPopup() {
    if (UIAllianceSimpleListPopup* made = simpleListPopup.Get()) return made;
    if (!UIManager::Verify()) return nullptr;
    auto* popup = UIManager::Instance()->LoadPopupUI<UIAllianceSimpleListPopup>(
        UIAllianceSimpleListPopup::Path, uiRoot, true);
    if (popup == nullptr) return nullptr;
    popup->SetGame(Game());
    popup->OpenLeaflet.Add([this](void*, EventArgs<UIAllianceSimpleListPopup::LeafletPtr>& args) {
        OpenLeafletPopup(args.Value());
    });
    simpleListPopup = popup;
    Bind(popup);
    return popup;
}

void AllianceUIBind::RequestAllianceSimpleList(const std::vector<std::int32_t>& allianceIDs) {
    if (UIAllianceSimpleListPopup* popup = SimpleListPopup()) popup->Setup(allianceIDs);
}

AllianceMainPopup* AllianceUIBind::MainPopup() {
    if (AllianceMainPopup* made = mainPopup.Get()) return made;
    if (!UIManager::Verify()) return nullptr;
    auto* popup =
        UIManager::Instance()->LoadPopupUI<AllianceMainPopup>(AllianceMainPopup::Path, uiRoot, true);
    if (popup == nullptr) return nullptr;
    popup->SetGame(Game());
    popup->GoToChat.Add([](void*, EventArgs<>&) { SceneHelper::Alliance::GotoChat(); });
    // The target is fetched inside the handler, so the manage screen is loaded when the player
    // first asks for it and not together with the main screen. The handlers that follow work the
    // same way.
    popup->OpenManage.Add([this](void*, EventArgs<>&) {
        if (AllianceManagePopup* manage = ManagePopup()) manage->Setup();
    });
    popup->OpenMembers.Add([this](void*, EventArgs<>&) {
        if (UIAllianceMemberPopup* members = MemberPopup()) members->Setup();
    });
    popup->OpenInvitation.Add([this](void*, EventArgs<>&) { OpenInvitation(true); });
    popup->OpenAllianceSupport.Add([this](void*, EventArgs<>&) { OpenAllianceSupport(); });
    popup->OpenBattleBriefing.Add([this](void*, EventArgs<>&) { OpenBattleBriefing(); });
    popup->OpenTerritory.Add([this](void*, EventArgs<>&) { OpenTerritory(); });
    popup->OpenAllianceResearch.Add([this](void*, EventArgs<>&) {
        if (AllianceResearchPopup* research = ResearchPopup(); research != nullptr && !research->IsOpen)
            research->OpenPopupMenu();
    });
    popup->OpenGift.Add([this](void*, EventArgs<>&) { OpenGift(); });
    // The scenes' resource figures may have changed behind the alliance screens (donations, gifts).
    popup->Closed.Add([](void*, EventArgs<>&) { SceneHelper::Content::UpdateResource(); });
    mainPopup = popup;
    Bind(popup);
    return popup;
}

UIAllianceMemberPopup* AllianceUIBind::MemberPopup() {
    if (UIAllianceMemberPopup* made = memberPopup.Get()) return made;
    if (!UIManager::Verify()) return nullptr;
    auto* popup =
        UIManager::Instance()->LoadPopupUI<UIAllianceMemberPopup>(UIAllianceMemberPopup::Path, uiRoot, true);
    if (popup == nullptr) return nullptr;
    popup->SetGame(Game());
    // Going back only refreshes the main screen and does not open it. Unlike RefreshMainIfCreated,
    // this goes through MainPopup and so loads the screen if it was not made before.
    popup->BackMain.Add([this](void*, EventArgs<>&) {
        if (AllianceMainPopup* main = MainPopup()) main->Refresh();
    });
    memberPopup = popup;
    Bind(popup);
    return popup;
}

AllianceManagePopup* AllianceUIBind::ManagePopup() {
    if (AllianceManagePopup* made = managePopup.Get()) return made;
    if (!UIManager::Verify()) return nullptr;
    auto* popup =
        UIManager::Instance()->LoadPopupUI<AllianceManagePopup>(AllianceManagePopup::Path, uiRoot, true);
    if (popup == nullptr) return nullptr;
    popup->SetGame(Game());
    popup->BackMain.Add([this](void*, EventArgs<>&) {
        if (AllianceMainPopup* main = MainPopup()) main->Refresh();
    });
    popup->OpenSetting.Add([this](void*, EventArgs<>&) {
        if (AllianceSettingPopup* setting = SettingPopup()) setting->Setup();
    });
    popup->OpenOtherAlliances.Add([this](void*, EventArgs<>&) {
        // The list popup is shared: OpenOtherAllianceList fills it here with alliances for
        // diplomacy, while RequestUI fills the same popup with alliances to join. It is fetched
        // only once the answer is in.
        Game().Alliance().GetRecommendedDiplomacyList(
            0, Motor::WhileAlive(this, [this](const Controller::AllianceController::LeafletList& leaflets) {
                if (AllianceListPopup* list = ListPopup()) list->OpenOtherAllianceList(leaflets);
            }));
    });
    popup->OpenInvitation.Add([this](void*, EventArgs<>&) { OpenInvitation(false); });
    popup->OpenApproval.Add([this](void*, EventArgs<>&) {
        if (AllianceApprovalPopup* approval = ApprovalPopup()) approval->Setup();
    });
    popup->OpenDiplomacy.Add([this](void*, EventArgs<>&) {
        if (UIAllianceDiplomacyPopup* diplomacy = DiplomacyPopup();
            diplomacy != nullptr && !diplomacy->IsOpen)
            diplomacy->OpenPopupMenu();
    });
    // The cached field is read instead of calling MainPopup, which would load a main screen only
    // to find there is nothing to close.
    popup->OnLeaveAlliance.Add([this](void*, EventArgs<>&) {
        if (AllianceMainPopup* main = mainPopup.Get(); main != nullptr && main->IsOpen)
            main->ClosePopupMenu();
    });
    managePopup = popup;
    Bind(popup);
    return popup;
}

AllianceSettingPopup* AllianceUIBind::SettingPopup() {
    if (AllianceSettingPopup* made = settingPopup.Get()) return made;
    if (!UIManager::Verify()) return nullptr;
    auto* popup =
        UIManager::Instance()->LoadPopupUI<AllianceSettingPopup>(AllianceSettingPopup::Path, uiRoot, true);
    if (popup == nullptr) return nullptr;
    popup->SetGame(Game());
    settingPopup = popup;
    Bind(popup);
    return popup;
}

UIAllianceLeafletPopup* AllianceUIBind::LeafletPopup() {
    if (UIAllianceLeafletPopup* made = leafletPopup.Get()) return made;
    if (!UIManager::Verify()) return nullptr;
    auto* popup = UIManager::Instance()->LoadPopupUI<UIAllianceLeafletPopup>(UIAllianceLeafletPopup::Path,
                                                                             uiRoot, true);
    if (popup == nullptr) return nullptr;
    popup->SetGame(Game());
    leafletPopup = popup;
    Bind(popup);
    return popup;
}

AllianceInvitationPopup* AllianceUIBind::InvitationPopup() {
    if (AllianceInvitationPopup* made = invitationPopup.Get()) return made;
    if (!UIManager::Verify()) return nullptr;
    auto* popup = UIManager::Instance()->LoadPopupUI<AllianceInvitationPopup>(AllianceInvitationPopup::Path,
                                                                              uiRoot, true);
    if (popup == nullptr) return nullptr;
    popup->SetGame(Game());
    invitationPopup = popup;
    Bind(popup);
    return popup;
}

AllianceApprovalPopup* AllianceUIBind::ApprovalPopup() {
    if (AllianceApprovalPopup* made = approvalPopup.Get()) return made;
    if (!UIManager::Verify()) return nullptr;
    auto* popup =
        UIManager::Instance()->LoadPopupUI<AllianceApprovalPopup>(AllianceApprovalPopup::Path, uiRoot, true);
    if (popup == nullptr) return nullptr;
    popup->SetGame(Game());
    approvalPopup = popup;
    Bind(popup);
    return popup;
}

UIAllianceDiplomacyPopup* AllianceUIBind::DiplomacyPopup() {
    if (UIAllianceDiplomacyPopup* made = diplomacyPopup.Get()) return made;
    if (!UIManager::Verify()) return nullptr;
    auto* popup = UIManager::Instance()->LoadPopupUI<UIAllianceDiplomacyPopup>(UIAllianceDiplomacyPopup::Path,
                                                                               uiRoot, true);
    if (popup == nullptr) return nullptr;
    popup->SetGame(Game());
    popup->OpenRelationshipPopup.Add([this](void*, EventArgs<UIAllianceDiplomacyPopup::LeafletPtr>& args) {
        if (UIAllianceRelationshipPopup* relationship = RelationshipPopup();
            relationship != nullptr && args.Value())
            relationship->OpenPopup(args.Value());
    });
    diplomacyPopup = popup;
    Bind(popup);
    return popup;
}

UIAllianceRelationshipPopup* AllianceUIBind::RelationshipPopup() {
    if (UIAllianceRelationshipPopup* made = relationshipPopup.Get()) return made;
    // The current scene may already hold this popup, since the screen is also registered with the
    // factories above. That one is taken over before a second is loaded, and the UI manager is
    // needed only for loading. The cast gives null when the scene has none or has another
    // implementation of the interface.
    auto* popup =
        dynamic_cast<UIAllianceRelationshipPopup*>(CurrentScenePopupAs<IAllianceRelationshipPopup>());
    if (popup == nullptr && UIManager::Verify())
        popup = UIManager::Instance()->LoadPopupUI<UIAllianceRelationshipPopup>(
            UIAllianceRelationshipPopup::Path, uiRoot, true);
    if (popup == nullptr) return nullptr;
    // A popup taken over from the scene gets the same game, cache entry and binding as one loaded
    // here, so the rest of the hub need not tell them apart.
    popup->SetGame(Game());
    relationshipPopup = popup;
    Bind(popup);
    return popup;
}

void AllianceUIBind::OnUpdateUnion() {
    // A change of union reaches the relationship screen only while it is open, but the diplomacy
    // screen is updated in either case through the call at the end. Nothing is loaded, and without
    // an alliance the news is dropped.
    if (!Game().Alliance().Joined()) return;
    if (UIAllianceRelationshipPopup* relationship = relationshipPopup.Get();
        relationship != nullptr && relationship->IsOpen)
        relationship->OnUpdateUnion();
    OnUpdateDiplomacies();
}

void AllianceUIBind::OnUpdateDiplomacies() {
    if (!Game().Alliance().Joined()) return;
    if (UIAllianceDiplomacyPopup* diplomacy = diplomacyPopup.Get(); diplomacy != nullptr && diplomacy->IsOpen)
        diplomacy->OnUpdateDiplomacies();
}

void AllianceUIBind::OpenInvitation(bool fromMain) {
    // The popup is fetched only when the users have arrived, so it does not stand empty during the
    // wait. The flag is captured by value because the answer can come after this method returns;
    // it is true from the main screen and false from the manage screen.
    Game().Alliance().GetInvitationUsers(
        0, Motor::WhileAlive(this, [this, fromMain](const AllianceInvitationPopup::UserList& users) {
            if (AllianceInvitationPopup* invitation = InvitationPopup()) invitation->Setup(users, fromMain);
        }));
}

void AllianceUIBind::UpdateAllianceMember() {
    UIAllianceMemberPopup* members = memberPopup.Get();
    // Only a member list that is on screen is filled again. A closed or unmade one is left alone,
    // because opening it from the main screen runs Setup anyway.
    if (members == nullptr || !members->IsOpen || !Game().Alliance().Joined()) return;
    members->Setup();
}

void AllianceUIBind::RefreshMainIfCreated() {
    // Used when other screens close or change data. It refreshes a main screen that exists, open
    // or not, and never loads one.
    if (AllianceMainPopup* main = mainPopup.Get()) main->Refresh();
}

void AllianceUIBind::OpenAllianceMainByList() {
    // The list is closed before the main screen opens. It is read from the cache, since a list
    // that was never made needs no closing, whereas the main screen is loaded if necessary.
    if (AllianceListPopup* list = listPopup.Get()) list->ClosePopupMenu();
    if (AllianceMainPopup* main = MainPopup(); main != nullptr && !main->IsOpen) main->OpenPopupMenu();
}

void AllianceUIBind::RequestUI() {
    auto& alliance = Game().Alliance();
    // The entry to the alliance screens splits here: a player without an alliance gets the list of
    // recommended ones, a member gets the main screen. The return keeps the update logic below for
    // members.
    if (!alliance.Joined()) {
        alliance.GetRecommendedJoinList(0,
                                        [this](const Controller::AllianceController::LeafletList& leaflets) {
                                            if (AllianceListPopup* list = ListPopup())
                                                list->OpenRecommandAllianceList(leaflets);
                                        });
        return;
    }
    // Shared by both ways of opening: handed to Update as its callback, or called directly when
    // the last update is recent enough. The open test is made when it runs, so a main screen
    // opened in the meantime is not opened twice.
    auto openMain = [this] {
        if (AllianceMainPopup* main = MainPopup(); main != nullptr && !main->IsOpen) main->OpenPopupMenu();
    };
    const DateTime now = TimeHelper::Now();
    const int64_t delay = SyncronizationDelayMinutes * 60 * TimeSpan::TicksPerSecond;
    // The delay in minutes is turned into ticks, the unit of both times. If it were 5 minutes,
    // with an update at 12:00, a request at exactly 12:05 would still open at once because the
    // comparison is strict, and one a tick later would update again.
    if (lastMainOpenTime.Ticks() + delay < now.Ticks()) {
        // The time moves only when an update is started, so frequent openings in between do not
        // put off the next one. It is set before the call, so a second request during the wait
        // opens directly instead of starting another update.
        lastMainOpenTime = now;
        alliance.Update(openMain);
        return;
    }
    openMain();
}

// ---- Alliance help ----

UIAllianceSupportPopup* AllianceUIBind::SupportPopup() {
    if (UIAllianceSupportPopup* made = supportPopup.Get()) return made;
    if (!UIManager::Verify()) return nullptr;
    auto* popup = UIManager::Instance()->LoadPopupUI<UIAllianceSupportPopup>(UIAllianceSupportPopup::Path,
                                                                             uiRoot, true);
    if (popup == nullptr) return nullptr;
    popup->SetHelpAllHandler([this](void*, EventArgs<>&) { SupportAll(); });
    popup->Closed.Add([this](void*, EventArgs<>&) {
        // Closing the help screen brings two displays up to date: the scene's own help indicator
        // and the main screen, the latter only if it has been made.
        SceneHelper::AllianceSupport::UpdateEmpassyCollect();
        RefreshMainIfCreated();
    });
    supportPopup = popup;
    Bind(popup);
    return popup;
}

void AllianceUIBind::OpenAllianceSupport() {
    if (!Game().Alliance().Joined()) return;
    // The callback holds a reference instead of the bare pointer and tests it on arrival, since
    // the hub may be gone by then. Membership is tested a second time because the player can leave
    // the alliance during the wait.
    Motor::Ref<AllianceUIBind> self(this);
    Game().AllianceSupport().UpdateSupport([self] {
        AllianceUIBind* hub = self.Get();
        if (hub == nullptr || !hub->Game().Alliance().Joined()) return;
        if (UIAllianceSupportPopup* popup = hub->SupportPopup()) {
            // The popup has to be open before the list is filled, because
            // UpdateAllianceSupportList returns at once for a closed one.
            if (!popup->IsOpen) popup->OpenPopupMenu();
            hub->UpdateAllianceSupportList();
        }
    });
}

void AllianceUIBind::UpdateAllianceSupportList() {
    UIAllianceSupportPopup* popup = supportPopup.Get();
    if (popup == nullptr || !popup->IsOpen) return;
    // The rows are built anew from the current requests in their given order and replace the list
    // as a whole. With no requests the popup receives an empty list, which is how the last row
    // disappears.
    std::vector<std::shared_ptr<AllianceSupportScrollListData>> rows;
    for (const auto& request : AllianceSupportData::UIList())
        rows.push_back(AllianceSupportScrollListData::Get(*request));
    popup->UpdateList(rows);
}

void AllianceUIBind::SupportAll() {
    if (!Game().Alliance().Joined()) return;
    // The callback is empty, so this method changes no rows itself. They are rebuilt by
    // UpdateAllianceSupportList.
    Game().AllianceSupport().Support([] {});
}

// ---- Alliance gifts ----

AllianceGiftPopup* AllianceUIBind::GiftPopup() {
    if (AllianceGiftPopup* made = giftPopup.Get()) return made;
    if (!UIManager::Verify()) return nullptr;
    auto* popup =
        UIManager::Instance()->LoadPopupUI<AllianceGiftPopup>(AllianceGiftPopup::Path, uiRoot, true);
    if (popup == nullptr) return nullptr;
    popup->Closed.Add([this](void*, EventArgs<>&) {
        RefreshMainIfCreated();
        SceneHelper::AllianceGift::UpdateGift();
    });
    giftPopup = popup;
    Bind(popup);
    return popup;
}

void AllianceUIBind::OpenGift() {
    if (AllianceGiftPopup* gifts = GiftPopup(); gifts != nullptr && !gifts->IsOpen) gifts->OpenPopupMenu();
}

void AllianceUIBind::OpenGift(std::int32_t key) {
    // The key is passed on only to a gift screen that is open, but the main screen is refreshed
    // either way. ReceiveGift follows the same rule.
    if (AllianceGiftPopup* popup = GiftPopup(); popup != nullptr && popup->IsOpen) popup->OpenItem(key);
    RefreshMainIfCreated();
}

void AllianceUIBind::ReceiveGift(std::int32_t key) {
    if (AllianceGiftPopup* popup = GiftPopup(); popup != nullptr && popup->IsOpen) popup->Receive(key);
    RefreshMainIfCreated();
}

// ---- The war overview ----

AllianceBattleBriefingPopup* AllianceUIBind::BattleBriefingPopup() {
    if (AllianceBattleBriefingPopup* made = battleBriefingPopup.Get()) return made;
    if (!UIManager::Verify()) return nullptr;
    auto* popup = UIManager::Instance()->LoadPopupUI<AllianceBattleBriefingPopup>(
        AllianceBattleBriefingPopup::Path, uiRoot, true);
    if (popup == nullptr) return nullptr;
    // A row is either a rally or a group of marches, and the member list has a separate setter for
    // each. The popup is opened first and then filled, and a row without data ends the step before
    // anything opens.
    popup->OpenMemberListPopup = [this](const AllianceBattleBriefingDataPtr& row) {
        AllianceBattleMemberListPopup* members = BattleMemberListPopup();
        if (members == nullptr || !row) return;
        if (!members->IsOpen) members->OpenPopupMenu();
        if (row->IsRally())
            members->SetRally(row->RallyMarch(), row->WarRally);
        else
            members->SetGroup(row->MarchGroupInfo);
    };
    // The battle log is not one of the hub's own popups, so it is opened by screen name through
    // the current openers.
    popup->OpenBattleLog = [] { ScreenOpeners::Current().Open(AllianceBattleLogScreen); };
    popup->Closed.Add([this](void*, EventArgs<>&) { RefreshMainIfCreated(); });
    battleBriefingPopup = popup;
    Bind(popup);
    return popup;
}

AllianceBattleMemberListPopup* AllianceUIBind::BattleMemberListPopup() {
    if (AllianceBattleMemberListPopup* made = battleMemberListPopup.Get()) return made;
    if (!UIManager::Verify()) return nullptr;
    auto* popup = UIManager::Instance()->LoadPopupUI<AllianceBattleMemberListPopup>(
        AllianceBattleMemberListPopup::Path, uiRoot, true);
    if (popup == nullptr) return nullptr;
    popup->OpenMarchBuffPopup = [](std::int64_t marchID, DateTime endTime, Model::World::MarchStatus status) {
        MarchDetails::OpenSpeedUp(marchID, endTime, status);
    };
    battleMemberListPopup = popup;
    Bind(popup);
    return popup;
}

void AllianceUIBind::OpenAllianceBattleMemberListPopup(std::int64_t rallyMarchID) {
    if (!Game().Alliance().Joined()) return;
    const auto& war = Game().Alliance().Alliance()->World();
    // The two collections are kept in named locals because the pointers found in them are used
    // down to the last line.
    const auto rallies = war.CurrentRallies();
    const auto marches = war.CurrentMarches();
    const auto* rally = rallies.TryGet(rallyMarchID);
    const auto* march = marches.TryGet(rallyMarchID);
    // The rally and its march are stored separately under the same number and both are needed. If
    // rally 7 is listed but march 7 is not, nothing opens. The test comes before the popup is
    // fetched, so an outdated number loads no screen.
    if (rally == nullptr || !*rally || march == nullptr || !*march) return;
    AllianceBattleMemberListPopup* members = BattleMemberListPopup();
    if (members == nullptr) return;
    if (!members->IsOpen) members->OpenPopupMenu();
    members->SetRally(*march, *rally);
}

void AllianceUIBind::OpenBattleBriefing() {
    if (!Game().Alliance().Joined()) return;
    // The callback given to Setup closes the main screen if it is open. It is read from the cache,
    // so opening the briefing from elsewhere does not load it.
    if (AllianceBattleBriefingPopup* briefing = BattleBriefingPopup())
        briefing->Setup([this] {
            if (AllianceMainPopup* main = mainPopup.Get(); main != nullptr && main->IsOpen)
                main->ClosePopupMenu();
        });
}

// ---- Alliance research ----

AllianceResearchPopup* AllianceUIBind::ResearchPopup() {
    if (AllianceResearchPopup* made = researchPopup.Get()) return made;
    if (!UIManager::Verify()) return nullptr;
    auto* popup =
        UIManager::Instance()->LoadPopupUI<AllianceResearchPopup>(AllianceResearchPopup::Path, uiRoot, true);
    if (popup == nullptr) return nullptr;
    popup->DetailPopupOpen.Add([this](void*, EventArgs<AllianceResearchCategoryFactorPtr>& args) {
        // The overview makes way for the skill tree. Closing it also raises its Closed event,
        // whose handler below refreshes the main screen.
        if (AllianceResearchPopup* research = researchPopup.Get(); research != nullptr && research->IsOpen)
            research->ClosePopupMenu();
        AllianceResearchSkillTreePopup* tree = SkillTreePopup();
        if (tree == nullptr) return;
        // The tree is opened before its factors are read. If it has none, or the event carries no
        // category, it stays on the tab it shows; otherwise the category's trait is the key to the
        // matching factor in the tree.
        if (!tree->IsOpen) tree->OpenPopupMenu();
        // The tree's own factors stand for the same category.
        if (const CategorizedAllianceResearchFactor* factors = tree->Factors();
            factors != nullptr && args.Value())
            tree->SelectTab(factors->Item(args.Value()->Trait()));
    });
    popup->Closed.Add([this](void*, EventArgs<>&) { RefreshMainIfCreated(); });
    researchPopup = popup;
    Bind(popup);
    return popup;
}

AllianceResearchSkillTreePopup* AllianceUIBind::SkillTreePopup() {
    if (AllianceResearchSkillTreePopup* made = skillTreePopup.Get()) return made;
    if (!UIManager::Verify()) return nullptr;
    auto* popup = UIManager::Instance()->LoadPopupUI<AllianceResearchSkillTreePopup>(
        AllianceResearchSkillTreePopup::Path, uiRoot, true);
    if (popup == nullptr) return nullptr;
    // The way back from the tree to the overview, the counterpart of DetailPopupOpen.
    // ResearchPopup loads the overview if the tree was reached without it.
    popup->MainPopupOpen.Add([this](void*, EventArgs<>&) {
        if (AllianceResearchPopup* research = ResearchPopup(); research != nullptr && !research->IsOpen)
            research->OpenPopupMenu();
    });
    skillTreePopup = popup;
    Bind(popup);
    return popup;
}

void AllianceUIBind::UpdateResearch(std::int32_t researchFamilyID) {
    // Both research screens are tested separately, so each open one is told about the changed
    // family. Closed or unmade ones are skipped and nothing is loaded.
    if (AllianceResearchPopup* research = researchPopup.Get(); research != nullptr && research->IsOpen)
        research->Refresh(researchFamilyID);
    if (AllianceResearchSkillTreePopup* tree = skillTreePopup.Get(); tree != nullptr && tree->IsOpen)
        tree->Refresh(researchFamilyID);
}

} // namespace Tarnwick::Skarvo::Client
