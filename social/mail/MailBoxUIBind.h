#pragma once

// The mail box of a HUD scene and every mail and report popup, each made the first time it is needed
// under the scene's popup layer and kept; a mail is routed to the popup of its kind. Reports shared in
// chat open here too, without their delete button. Main thread only.

#include <memory>
#include <string>

#include "core/scene/MonoObject.h"
#include "hud/HudScreens.h"
#include "hud/SceneScreens.h"

namespace Motor {
class Transform;
}
namespace Tarnwick::Skarvo::Model::Mails {
class BattleUserGroup;
class Mail;
class SystemNotice;
} // namespace Tarnwick::Skarvo::Model::Mails
namespace Tarnwick::Skarvo::Client::Controller {
class GameController;
}

namespace Tarnwick::Skarvo::Client {

class AllianceInvitationMailPopup;
class CaptiveReturnedMessagePopupMenu;
class DungeonReportMenu;
class HudScreenFactories;
class MailBoxPopupMenu;
class OldMailCleanPopup;
class ScoutPopupMenu;
class ScoutedPopup;
class SystemMessagePopup;
class UIHellGateReportPopup;
class UIPopupGatherReport;
class UIPVEBattleReportPopupMenu;
class UIPVPBattleReportPopupMenu;
class UIPVPDetailBattleReportPopupMenu;

class MailBoxUIBind : public ::MonoObject, public HudScreens::IMailBoxUIBind {
public:
    static constexpr const char* PopupType = SceneScreens::MailBoxUIBind.popupType.data();
    using MailPtr = std::shared_ptr<Model::Mails::Mail>;
    using GroupPtr = std::shared_ptr<Model::Mails::BattleUserGroup>;

    MailBoxUIBind() = default;
    MailBoxUIBind(const MailBoxUIBind& other) : ::MonoObject(other) {}

    // A binder whose popups are made under `uiRoot`; no popup is made yet.
    static MailBoxUIBind* Load(Motor::Transform* uiRoot, Controller::GameController& game);
    // Registers the binder's factory for the HUD scenes' lazy slot (once).
    static void Register(HudScreenFactories& factories);

    void RequestUI() override;
    void InitGatherReportPopup() override;
    // The popup of a mail of the player's own box, by its category and content.
    void OnDetailMailView(const MailPtr& mail);
    // A report shared in a chat message: scout and battle reports only.
    void OnDetailMailViewInChat(const MailPtr& mail);
    void OnOpenBattleDetail(const MailPtr& mail, const GroupPtr& group);
    void OnOpenHellGateDetail(const MailPtr& mail);
    void OnOpenOldMailCleanPopup();

    // ---- the popups, made on first use ----
    MailBoxPopupMenu* MailBox();
    ScoutPopupMenu* ScoutPopup();
    ScoutedPopup* ScoutedPopupMenu();
    UIPVEBattleReportPopupMenu* PvePopup();
    UIPVPDetailBattleReportPopupMenu* PVPDetailPopup();
    UIPVPBattleReportPopupMenu* PvpPopup();
    UIHellGateReportPopup* HellGatePopup();
    UIPopupGatherReport* GatherReportPopup();
    DungeonReportMenu* DungeonReportPopup();
    CaptiveReturnedMessagePopupMenu* CaptiveReturnedMessagePopup();
    SystemMessagePopup* SystemMessage();
    OldMailCleanPopup* OldMailClean();
    AllianceInvitationMailPopup* AllianceInvitationPopup();

    Motor::Transform* UIRoot() const { return uiRoot.Get(); }

private:
    Controller::GameController& Game() const;
    template <class T> T* Made(Motor::Ref<T>& slot, const char* path, bool hidden);

    Motor::Ref<Motor::Transform> uiRoot;
    Motor::Ref<MailBoxPopupMenu> mailBox;
    Motor::Ref<ScoutPopupMenu> scoutPopup;
    Motor::Ref<ScoutedPopup> scoutedPopup;
    Motor::Ref<UIPVEBattleReportPopupMenu> pvePopup;
    Motor::Ref<UIPVPDetailBattleReportPopupMenu> pvpDetailPopup;
    Motor::Ref<UIPVPBattleReportPopupMenu> pvpPopup;
    Motor::Ref<UIHellGateReportPopup> hellGatePopup;
    Motor::Ref<UIPopupGatherReport> gatherReportPopup;
    Motor::Ref<DungeonReportMenu> dungeonReportPopup;
    Motor::Ref<CaptiveReturnedMessagePopupMenu> captivePopup;
    Motor::Ref<SystemMessagePopup> systemMessagePopup;
    Motor::Ref<OldMailCleanPopup> oldMailCleanPopup;
    Motor::Ref<AllianceInvitationMailPopup> invitationPopup;
    Controller::GameController* game = nullptr;
};

} // namespace Tarnwick::Skarvo::Client
