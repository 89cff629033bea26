/*
 * Makes the mail box and its report popups on demand under one root transform and picks the popup
 * that shows a given mail. RequestUI opens the box; a clicked mail comes back through the callback
 * that MailBox() installs and reaches OnDetailMailView, which chooses by category and content.
 * Battle reports can lead on to a detail popup, again through callbacks set when the report popup
 * is made. The popups live in Ref slots filled by Made, which can return null, so callers test the
 * pointer before using it.
 */
#include "social/mail/MailBoxUIBind.h"

#include "app/assets/AssetAssist.h"
#include "controllers/GameController.h"
#include "core/LogAssist.h"
#include "engine/GameObject.h"
#include "hud/HudScreenFactories.h"
#include "hud/SceneScreens.h"
#include "model/records/Mail.h"
#include "social/mail/MailBoxPopupMenu.h"
#include "social/mail/MailPopups.h"
#include "social/reports/ReportDetailPopups.h"
#include "social/reports/ReportPopups.h"
#include "social/reports/UIPVPBattleReportPopupMenu.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

using Model::Mails::MailCategory;
using Model::Mails::MailContentTrait;

// Gives null when the instance can't be created. Popups made later take uiRoot as their parent, so
// it is set here before the binder is handed out.
MailBoxUIBind* MailBoxUIBind::Load(Motor::Transform* uiRoot, Controller::GameController& game) {
    auto* bind = AssetAssist::CreateInstance<MailBoxUIBind>(PopupType, uiRoot);
    if (bind != nullptr) {
        bind->uiRoot = uiRoot;
        bind->game = &game;
    }
    return bind;
}

void MailBoxUIBind::Register(HudScreenFactories& factories) {
    factories.Register({{&SceneScreens::MailBoxUIBind, [](const HudScreenLoad& load) -> Motor::Component* {
                             // The controller is looked up when a scene loads the slot, not at
                             // registration, so it has to exist only by that time.
                             return Load(load.parent, *Controller::GameController::Instance());
                         }}});
}

Controller::GameController& MailBoxUIBind::Game() const {
    return game != nullptr ? *game : *Controller::GameController::Instance();
}

// Returns the popup already in the slot, or loads one and stores it. The slot is written only
// after a successful load, so a failure returns null and the next call tries again.
template <class T> T* MailBoxUIBind::Made(Motor::Ref<T>& slot, const char* path, bool hidden) {
    if (T* made = slot.Get()) return made;
    if (!UIManager::Verify()) return nullptr;
    T* popup = hidden ? UIManager::Instance()->LoadPopupUI<T>(path, uiRoot.Get(), true)
                      : UIManager::Instance()->LoadUI<T>(path, uiRoot.Get());
    if (popup == nullptr) return nullptr;
    // The controller is handed over before the popup reaches a caller, which may show it at once.
    popup->SetGame(Game());
    if (!hidden && popup->IsOpen == false) popup->gameObject()->SetActive(false);
    slot = popup;
    return popup;
}

MailBoxPopupMenu* MailBoxUIBind::MailBox() {
    // Checked here as well as in Made so that the callbacks below are set once, on creation; a
    // handler replaced later through SetClikcMailEvent is not overwritten by the next call.
    if (MailBoxPopupMenu* made = mailBox.Get()) return made;
    MailBoxPopupMenu* box = Made(mailBox, MailBoxPopupMenu::AssetPath, true);
    if (box == nullptr) return nullptr;
    // Both callbacks keep a plain pointer to this binder, so they may run only while it lives.
    box->OnClickMail = [this](const MailPtr& mail) { OnDetailMailView(mail); };
    box->OpenOldMailCleanPopupAction = [this] { OnOpenOldMailCleanPopup(); };
    return box;
}

ScoutPopupMenu* MailBoxUIBind::ScoutPopup() {
    return Made(scoutPopup, ScoutPopupMenu::AssetPath, true);
}

ScoutedPopup* MailBoxUIBind::ScoutedPopupMenu() {
    return Made(scoutedPopup, ScoutedPopup::AssetPath, true);
}

UIPVEBattleReportPopupMenu* MailBoxUIBind::PvePopup() {
    return Made(pvePopup, UIPVEBattleReportPopupMenu::AssetPath, true);
}

UIPVPDetailBattleReportPopupMenu* MailBoxUIBind::PVPDetailPopup() {
    return Made(pvpDetailPopup, UIPVPDetailBattleReportPopupMenu::AssetPath, true);
}

UIPVPBattleReportPopupMenu* MailBoxUIBind::PvpPopup() {
    // The early return keeps DetailOpen as installed on creation, as in MailBox().
    if (UIPVPBattleReportPopupMenu* made = pvpPopup.Get()) return made;
    UIPVPBattleReportPopupMenu* popup = Made(pvpPopup, UIPVPBattleReportPopupMenu::AssetPath, true);
    if (popup != nullptr)
        popup->DetailOpen = [this](const MailPtr& mail, const GroupPtr& group) {
            OnOpenBattleDetail(mail, group);
        };
    return popup;
}

UIHellGateReportPopup* MailBoxUIBind::HellGatePopup() {
    if (UIHellGateReportPopup* made = hellGatePopup.Get()) return made;
    UIHellGateReportPopup* popup = Made(hellGatePopup, UIHellGateReportPopup::AssetPath, true);
    if (popup != nullptr) {
        popup->DetailOpen = [this](const MailPtr& mail, const GroupPtr& group) {
            OnOpenBattleDetail(mail, group);
        };
        // The hell gate popup has two ways into the detail popup: with a user group, or with the
        // mail alone.
        popup->HellGateDetailOpen = [this](const MailPtr& mail) { OnOpenHellGateDetail(mail); };
    }
    return popup;
}

UIPopupGatherReport* MailBoxUIBind::GatherReportPopup() {
    return Made(gatherReportPopup, UIPopupGatherReport::AssetPath, true);
}

DungeonReportMenu* MailBoxUIBind::DungeonReportPopup() {
    return Made(dungeonReportPopup, DungeonReportMenu::AssetPath, true);
}

CaptiveReturnedMessagePopupMenu* MailBoxUIBind::CaptiveReturnedMessagePopup() {
    return Made(captivePopup, CaptiveReturnedMessagePopupMenu::AssetPath, true);
}

SystemMessagePopup* MailBoxUIBind::SystemMessage() {
    return Made(systemMessagePopup, SystemMessagePopup::AssetPath, true);
}

OldMailCleanPopup* MailBoxUIBind::OldMailClean() {
    if (OldMailCleanPopup* made = oldMailCleanPopup.Get()) return made;
    OldMailCleanPopup* popup = Made(oldMailCleanPopup, OldMailCleanPopup::AssetPath, true);
    if (popup != nullptr)
        popup->RefreshCategoryElementAction = [this] {
            // The box is asked for when the callback runs, so the callback holds no pointer to it;
            // a null box just skips the refresh.
            if (MailBoxPopupMenu* box = MailBox()) box->RefreshMailCategoryElement();
        };
    return popup;
}

AllianceInvitationMailPopup* MailBoxUIBind::AllianceInvitationPopup() {
    return Made(invitationPopup, AllianceInvitationMailPopup::AssetPath, true);
}

// ---- What the scenes call ----

void MailBoxUIBind::RequestUI() {
    if (MailBoxPopupMenu* box = MailBox()) box->OpenPopupMenu();
}

void MailBoxUIBind::InitGatherReportPopup() {
    // Making the popup does not open it: Init does that, and only when there is a gathering report
    // to list.
    if (UIPopupGatherReport* popup = GatherReportPopup()) popup->Init();
}

// Each popup is asked for inside its own branch, so viewing a mail makes just the popup it needs.
// A null mail, or a popup that can't be made, opens nothing.
void MailBoxUIBind::OnDetailMailView(const MailPtr& mail) {
    if (!mail) return;
    switch (mail->Category()) {
    case MailCategory::Battle:
        // The report decides the branch before any load is tried, so a hell gate mail does not
        // fall back to the PvP popup when its own is null.
        if (mail->HellGateReport()) {
            if (auto* popup = HellGatePopup()) popup->Show(mail);
        } else if (auto* popup = PvpPopup()) {
            popup->Show(mail);
        }
        break;
    case MailCategory::Scout:
        // With a scouted report the popup gets just the scout's user name, an absent one as an
        // empty string; otherwise the mail itself is shown.
        if (mail->ScoutedReport()) {
            if (auto* popup = ScoutedPopupMenu())
                popup->Setup(mail->ScoutedReport()->ScoutUserName().value_or(std::string()));
        } else if (auto* popup = ScoutPopup()) {
            popup->Show(mail);
        }
        break;
    case MailCategory::Hunt:
        if (auto* popup = PvePopup()) popup->Show(mail);
        break;
    case MailCategory::Dungeon:
        if (!mail->DungeonReport()) {
            LogAssist::Error("====== Error - CityScene::OnOpenDungeonReport - (Dungeon Report NULL)");
        } else if (auto* popup = DungeonReportPopup()) {
            popup->Show(mail);
        }
        break;
    case MailCategory::Alliance:
        // Alliance mails split by content trait, and a trait other than these two opens nothing. A
        // status mail passes its message along as well, where event and system mails hand over the
        // mail alone.
        if (mail->GetContentTrait() == MailContentTrait::AllianceStatus) {
            if (auto* popup = SystemMessage()) popup->Show(mail, mail->AllianceStatusMessage());
        } else if (mail->GetContentTrait() == MailContentTrait::AllianceInvitation) {
            if (auto* popup = AllianceInvitationPopup()) popup->Show(mail);
        }
        break;
    case MailCategory::Event:
    case MailCategory::System:
        if (auto* popup = SystemMessage()) popup->Show(mail);
        break;
    case MailCategory::Message:
        if (mail->CaptiveReturnedNotice())
            if (auto* popup = CaptiveReturnedMessagePopup()) popup->Show(mail);
        break;
    // Categories without a detail popup end here, among them Unread, the category the box starts
    // with.
    default:
        break;
    }
}

void MailBoxUIBind::OnDetailMailViewInChat(const MailPtr& mail) {
    if (!mail) return;
    // Shared reports go through ShowShared, where the player's own mails use Show. Other
    // categories are logged and open nothing.
    if (mail->Category() == MailCategory::Scout) {
        if (auto* popup = ScoutPopup()) popup->ShowShared(mail);
    } else if (mail->Category() == MailCategory::Battle) {
        if (auto* popup = PvpPopup()) popup->ShowShared(mail);
    } else {
        LogAssist::Error("OnDetailMailViewInChat : MailCategory is not available on chat");
    }
}

void MailBoxUIBind::OnOpenBattleDetail(const MailPtr& mail, const GroupPtr& group) {
    UIPVPDetailBattleReportPopupMenu* detail = PVPDetailPopup();
    if (detail == nullptr) return;
    // The detail popup is reused, so the group is set on each opening and before Show; otherwise
    // the group of the battle viewed before would remain.
    detail->UserGroup = group;
    detail->SetParentMailUI(PvpPopup());
    detail->Show(mail);
}

void MailBoxUIBind::OnOpenHellGateDetail(const MailPtr& mail) {
    // The null group replaces one left in the reused popup by an earlier battle.
    OnOpenBattleDetail(mail, nullptr);
}

void MailBoxUIBind::OnOpenOldMailCleanPopup() {
    if (OldMailCleanPopup* popup = OldMailClean()) popup->OpenPopupMenu();
}

} // namespace Tarnwick::Skarvo::Client
