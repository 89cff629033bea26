/*
 * Draws one alliance's card from a shared leaflet and turns its buttons into requests to the
 * alliance and chat controllers. Awake looks up the widgets and wires the clicks; Setup then
 * stores the leaflet with the caller's three callbacks, fills in texts and button states, and
 * opens the card if it is closed. The click handlers work from that stored leaflet, so Setup has
 * to come before any click can have an effect. Replies arrive later through callbacks wrapped in
 * WhileAlive and end in a toast, another screen or the card closing.
 */
#include "alliance/UIAllianceLeafletPopup.h"

#include <string>

#include "alliance/AllianceConfirmation.h"
#include "alliance/AllianceListPopup.h"
#include "controllers/AllianceController.h"
#include "controllers/ChatController.h"
#include "controllers/GameController.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/WhileAlive.h"
#include "hud/widgets/AllianceFlagPreset.h"
#include "hud/widgets/ScenePopups.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceLeaflet.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMembersParameter.h"
#include "model/common/UserAppearance.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/effects/CultureNumber.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

using Model::ToastTrait;

// A controller given through SetGame wins; otherwise the singleton is used, which must exist by
// the first call.
Controller::GameController& UIAllianceLeafletPopup::Game() const {
    return game != nullptr ? *game : *Controller::GameController::Instance();
}

// Each path is searched below its own section node, so a prefab without that section leaves those
// caches empty. Later code checks each cache before use, and a missing widget just goes undrawn.
void UIAllianceLeafletPopup::Awake() {
    SemiPopupBase::Awake();
    if (Motor::Transform* title = FindChild("01_Title", transform())) {
        allianceShortName = FindLabel("Guid_Name", title);
        allianceName = FindLabel("User_Text", title);
    }
    if (Motor::Transform* contents = FindChild("02_Contents", transform())) {
        notice = FindLabel("Content_02/Text", contents);
        if (Motor::Transform* first = FindChild("Content_01", contents)) {
            flagPreset = AttachFlagPreset(FindChild("Flag_Link", first));
            masterName = FindLabel("Name_Text/Text1/User_Name", first);
            power = FindLabel("Name_Text/Text2/Text", first);
            memberCount = FindLabel("Group_Text/Text1/Text", first);
            area = FindLabel("Group_Text/Text2/Text", first);
            rank = FindLabel("Group_Text/Text3/Text", first);
            language = FindLabel("Group_Text/Text4/Text", first);
        }
    }
    if (Motor::Transform* buttons = FindChild("03_Btn", transform())) {
        apply = FindButton("btn1", buttons);
        showMemebers = FindButton("btn2", buttons);
        contactLeader = FindButton("btn3", buttons);
        relationship = FindButton("btn_Relationship", buttons);
    }
    if (Button* b = apply.Get()) b->SetAction([this](void*, EventArgs<>&) { OnClickApply(); });
    if (Button* b = showMemebers.Get()) b->SetAction([this](void*, EventArgs<>&) { OnClickShowMembers(); });
    if (Button* b = contactLeader.Get())
        b->SetAction([this](void*, EventArgs<>&) { OnClickContactLeader(); });
    if (Button* b = relationship.Get())
        b->SetAction([this](void*, EventArgs<>&) { OnRelationshipClicked(); });
}

// The leaflet is stored first because both update methods read it from the field. A card that is
// already open is redrawn in place with the new alliance and callbacks.
void UIAllianceLeafletPopup::Setup(const LeafletPtr& value, MemberList openMember, MainScreen openMain,
                                   Relationship openRelationship) {
    leaflet = value;
    OpenMember = std::move(openMember);
    OpenMain = std::move(openMain);
    OpenRelationship = std::move(openRelationship);
    UpdateInformation();
    UpdateButton();
    if (!IsOpen) OpenPopupMenu();
}

void UIAllianceLeafletPopup::UpdateInformation() {
    if (!leaflet) return;
    const auto& l = *leaflet;
    // Missing optional texts are drawn as empty strings, so an alliance without a tag reads "[]".
    if (Label* x = allianceShortName.Get()) x->SetLabel("[" + l.AllianceShortName.value_or("") + "]");
    if (Label* x = allianceName.Get()) x->SetLabel(l.AllianceName.value_or(""));
    if (Label* x = masterName.Get()) x->SetLabel(l.MasterName.value_or(""));
    if (Label* x = power.Get()) x->SetLabel(CultureNumber::Format(static_cast<int64_t>(l.Power), "N0"));
    if (Label* x = memberCount.Get())
        x->SetLabel(std::to_string(l.MemberCount) + "/" + std::to_string(l.MaxMemberCount));
    if (Label* x = area.Get()) x->SetLabel(std::to_string(l.AreaSize));
    if (Label* x = rank.Get()) x->SetLabel(Localization::Translator::Get("$$Rank {0}", {l.Rank}));
    if (Label* x = language.Get()) x->SetLabel(Localization::ToString(l.LanguageCode));
    if (Label* x = notice.Get()) x->SetLabel(l.Notice.value_or(""));
    // The flag as the alliance list's row draws it.
    if (UIAllianceFlagPreset* flag = flagPreset.Get()) flag->Bind(l.FlagShapeID, l.FlagColorID, l.FlagMarkID);
}

// Without an alliance the player sees apply and members; on his own alliance's card both are
// hidden; on another's he sees members, and the relationship button if his grade allows. The
// contact button keeps its state here.
void UIAllianceLeafletPopup::UpdateButton() {
    if (!leaflet) return;
    const auto& alliance = Game().Alliance().Alliance();
    const bool own = alliance && alliance->ID() == leaflet->AllianceID;
    if (Button* b = apply.Get()) {
        b->gameObject()->SetActive(!alliance);
        if (Label* caption = FindLabel("Text", b->transform()))
            caption->SetLabel(Localization::Translator::Get(leaflet->RequireApproval ? "$$Apply" : "$$Join"));
    }
    if (Button* b = showMemebers.Get()) b->gameObject()->SetActive(!own);
    if (Button* b = relationship.Get()) {
        bool shown = false;
        // The player's grade comes from his own alliance's member record, and no record means no
        // button. The test relies on the numeric order of the grades: an Elder fails it, a Manager
        // passes.
        if (alliance && !own && Game().CurrentUser())
            if (const auto me = alliance->Member().Get(Game().CurrentUser()->ID()))
                shown = static_cast<int32_t>(me->Grade()) >
                        static_cast<int32_t>(Model::AllianceMemberGrade::Elder);
        b->gameObject()->SetActive(shown);
    }
}

// A failed join check sends nothing and leaves the card open. Otherwise the card closes without
// waiting for the answer, so the reply handler may run on a closed card and touches no widgets.
void UIAllianceLeafletPopup::OnClickApply() {
    if (!leaflet) return;
    if (!CanTryJoinAlliance(Game(), leaflet->RequireApproval)) return;
    Game().Alliance().Apply(leaflet->AllianceID, Motor::WhileAlive(this, [this](const LeafletPtr& reply) {
                                ProcessRequestApply(reply);
                            }));
    ClosePopupMenu();
}

// A null reply is reported as an application made. A leaflet in the reply is checked against the
// player's castle level and power, and both limits are inclusive: with level 10 and power 5000
// required, a level 10 player with 4999 gets the toast naming 10 and 5000, while one with 5000
// goes on to OpenMain.
void UIAllianceLeafletPopup::ProcessRequestApply(const LeafletPtr& reply) {
    auto& presenter = Game().Presenter();
    if (!reply) {
        if (presenter.ShowToast) presenter.ShowToast(ToastTrait::AllianceApplied, "", "", 0);
        return;
    }
    const auto& user = Game().CurrentUser();
    if (user && user->City().CastleLevel() >= reply->RequiredCastleLevel &&
        user->TotalPower() >= reply->RequiredPower) {
        if (OpenMain) OpenMain();
    } else if (presenter.ShowToast) {
        presenter.ShowToast(ToastTrait::AllianceRequirementUnsatisfied,
                            std::to_string(reply->RequiredCastleLevel), "", reply->RequiredPower);
    }
}

// Unlike applying, this keeps the card open until the members arrive, then hands them on before
// closing.
void UIAllianceLeafletPopup::OnClickShowMembers() {
    if (!leaflet) return;
    Game().Alliance().GetMembers(leaflet->AllianceID,
                                 Motor::WhileAlive(this, [this](const MembersPtr& members) {
                                     if (OpenMember) OpenMember(members);
                                     ClosePopupMenu();
                                 }));
}

void UIAllianceLeafletPopup::OnClickContactLeader() {
    if (!leaflet) return;
    const auto& user = Game().CurrentUser();
    if (user && leaflet->MasterID == user->ID()) return;
    // The id is copied because Setup may put another leaflet in the card while the question or the
    // chat request is pending.
    const int32_t leader = leaflet->MasterID;
    // The question names the leader; its OK asks the chat service for the room.
    auto ask = Motor::WhileAlive(this, [this, leader] {
        Game().Chat().InvitePrivateRoom(
            leader,
            Motor::WhileAlive(this, [this, leader](const std::shared_ptr<Model::UserAppearance>& partner) {
                if (!partner) {
                    if (Game().Presenter().ShowToast)
                        Game().Presenter().ShowToast(ToastTrait::BlockedMe, "", "", 0);
                } else if (auto* chat = CurrentScenePopupAs<IChatPopupMenu>()) {
                    chat->OpenPopupPrivateChat(leader);
                }
                ClosePopupMenu();
            }));
    });
    // The dialog gets its own copy of the wrapped callback, which has to outlive this function.
    AllianceConfirmation::Ask("InvitePrivateChat", leaflet->MasterName.value_or(std::string()),
                              [ask](void*, EventArgs<CommonPopupBase*>&) mutable { ask(); });
}

void UIAllianceLeafletPopup::OnRelationshipClicked() {
    if (OpenRelationship) OpenRelationship(leaflet);
    ClosePopupMenu();
}

} // namespace Tarnwick::Skarvo::Client
