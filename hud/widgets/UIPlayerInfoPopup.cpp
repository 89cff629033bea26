/*
 * Fills and opens a card about another player, with buttons to report, block, view or invite to an
 * alliance, and chat. The Open overloads end in Show, which stores the player's ID, name and
 * alliance, fills the panel, sets up the buttons and then opens the page. A counter named opening
 * is raised by each Open, so that late replies for an earlier player can be told apart and
 * dropped. Callbacks that outlive a call hold a Motor::Ref and check it before touching the popup.
 * Portrait helpers and the chat row portrait share the same sprite lookup.
 */
#include "hud/widgets/UIPlayerInfoPopup.h"

#include "app/assets/AssetAssist.h"
#include "controllers/AllianceController.h"
#include "controllers/ChatController.h"
#include "controllers/GameController.h"
#include "controllers/WorldController.h"
#include "core/Logger.h"
#include "data/MagicValue.h"
#include "data/PlayerIcon.h"
#include "data/TextKey.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "hud/widgets/ScenePopups.h"
#include "model/alliance/Alliance.h"
#include "model/common/UserAppearance.h"
#include "model/user/PlayerInfo.h"
#include "model/user/User.h"
#include "model/user/UserBlockInfo.h"
#include "model/user/UserPreferenceComponent.h"
#include "net/connection/AccountController.h"
#include "platform/LumoManager.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/LabelButton.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

using Localization::Translator;

// A label missing from the prefab is skipped, so SetPlayerInfo can set each text without testing
// it.
void SetText(Label* label, std::string_view text) {
    if (label != nullptr) label->SetLabel(text);
}

void ShowToast(Controller::GameController& game, Model::ToastTrait trait) {
    // A ShowToast handler set on the presenter takes precedence; UIManager shows the toast only
    // when there is none.
    if (auto& show = game.Presenter().ShowToast)
        show(trait, {}, {}, 0);
    else
        UIManager::Instance()->ShowToast(trait, {}, {}, 0);
}

} // namespace

namespace {

// The holder may be the profile node itself or an ancestor of it. A null result means that some
// step on the way to the face image was not found, and the callers then change nothing.
Motor::Image* PortraitFace(Motor::Transform* holder) {
    if (holder == nullptr) return nullptr;
    Motor::Transform* profile =
        holder->name() == "UserProfileImage" ? holder : AssetAssist::FindObject("UserProfileImage", holder);
    Motor::Transform* face = profile != nullptr ? profile->Find("Photo_mask/Face_Img") : nullptr;
    return face != nullptr ? face->gameObject()->GetComponent<Motor::Image>() : nullptr;
}

} // namespace

void ShowPlayerPortrait(Motor::Transform* holder, int32_t iconIndex) {
    const auto row = Model::PlayerIcon::Get(iconIndex);
    if (!row) return; // an unknown index leaves the portrait as it is
    ShowPortraitIcon(holder, row->Icon());
}

void ShowPortraitIcon(Motor::Transform* holder, std::string_view iconName) {
    Motor::Image* image = PortraitFace(holder);
    if (image == nullptr) return;
    // If no sprite loads for the name, the image keeps its current one.
    if (auto sprite = AssetAssist::LoadIcon(iconName)) image->SetSprite(std::move(sprite));
}

// ---- the panel ----

void UIPlayerInfo::Awake() {
    UIMonoObject::Awake();
    Motor::Transform* names = FindChild("Text_GuildName");
    userGuildName = FindLabel("Text_Guild", names);
    userName = FindLabel("Text_Name", names);
    Motor::Transform* text = FindChild("Text");
    userCastleLevel = FindLabel("Text_2", text);
    userLordLevel = FindLabel("Text_4", text);
    userRank = FindLabel("Text_6", text);
    if (Button* report = FindButton("Btn_Report"))
        report->SetAction([this](void*, EventArgs<>&) {
            // OnReport is read at the click, so it may be set after Awake, as the popup does once
            // the panel is loaded.
            if (OnReport) OnReport();
        });
    Motor::Transform* power = FindChild("Power_Rank_Bg");
    userPowerRank = FindLabel("Text", power);
    userBattlePower = FindLabel("Text_2", power);
    userPosition = FindLabel("Text_4", power);
    userKills = FindLabel("Text_6", power);
    userLosses = FindLabel("Text_8", power);
}

void UIPlayerInfo::SetPlayerInfo(const Model::PlayerInfo& info) {
    const std::string shortName = info.AllianceShortName().value_or(std::string());
    // The tag depends on the alliance ID and not on the name: ID 7 with the short name "ABC" gives
    // "[ABC]", and ID 0 gives an empty text even if a short name came along.
    SetText(userGuildName, info.AllianceID() != 0 ? "[" + shortName + "]" : std::string());
    SetText(userName, info.Name().value_or(std::string()));
    SetText(userCastleLevel, "Lv." + std::to_string(info.CastleLevel()));
    SetText(userLordLevel, "Lv." + std::to_string(info.LordLevel()));
    // Rank, power rank and losses are blanked on each call, so no text from the prefab remains in
    // them.
    SetText(userRank, {});
    SetText(userPowerRank, {});
    SetText(userLosses, {});
    SetText(userBattlePower, UITextExtension::AsCommaString(info.BattlePower()));
    // A player who holds no title reads "None" beside the caption rather than nothing.
    const std::string position = info.Position().value_or(std::string());
    SetText(userPosition, position.empty() ? Translator::Get("$$없음") : position);
    SetText(userKills, UITextExtension::AsCommaString(info.Kill()));
    // With an unknown icon index the portrait of the player shown before stays in place.
    ShowPlayerPortrait(transform(), info.IconIndex());
}

// ---- the popup ----

Controller::GameController& UIPlayerInfoPopup::Game() const {
    // The controller is dereferenced without a test, so it must exist whenever this is called.
    return *Controller::GameController::Instance();
}

void UIPlayerInfoPopup::Awake() {
    FullPopupBase::Awake();
    if (Motor::Transform* content = FindChild("Player_Info_Content")) {
        if (UIPlayerInfo* panel =
                UIManager::Instance()->LoadUI<UIPlayerInfo>(UIPlayerInfo::AssetPath, content)) {
            // The panel forwards its report button to the popup, which owns what happens on the
            // click.
            panel->SetReportAction([this] { OnClickReport(); });
            playerInfo = panel;
        }
    }
    buttons.clear();
    if (Motor::Transform* bottom = FindChild("Group_Bottom"))
        if (Motor::Transform* group = FindChild("Group_Btn", bottom))
            buttons = FindButtons<LabelButton>(group);
    // The buttons are addressed by position in the group, so the prefab's order matters. Each use
    // checks the size first, so a group with fewer buttons just lacks those functions.
    if (buttons.size() > BlockButtonIndex) {
        buttons[BlockButtonIndex]->SetAction([this](void*, EventArgs<>&) { OnClickBlock(); });
        blockButtonBG = FindImage(buttons[BlockButtonIndex]->transform());
        // The block button's own sprite is remembered here, before RefreshBlockButton can replace
        // it; taken later, it might already be the other one.
        if (blockButtonBG != nullptr && blockButtonBG->MGUIImage() != nullptr)
            blockImg = blockButtonBG->MGUIImage()->sprite();
    }
    if (buttons.size() > AllianceButtonIndex) {
        Image* allianceBG = FindImage(buttons[AllianceButtonIndex]->transform());
        // The alliance button's background doubles as the block button's look while the player is
        // blocked.
        if (allianceBG != nullptr && allianceBG->MGUIImage() != nullptr)
            unblockImg = allianceBG->MGUIImage()->sprite();
    }
    if (buttons.size() > 2) {
        buttons[2]->SetAction([this](void*, EventArgs<>&) { OnClickPrivateChat(); });
        buttons[2]->SetText(Translator::Get("$$1:1채팅"));
    }
    // The popup starts hidden. It was never opened, so nothing of an opening (the main layer's hiding) is
    // given back.
    gameObject()->SetActive(false);
}

void UIPlayerInfoPopup::RequestInfo(
    int32_t userID, const std::function<void(std::function<void(std::shared_ptr<Model::PlayerInfo>)>)>& ask) {
    // If player A is opened as number 1 and B as number 2 before A's reply arrives, that reply
    // carries 1, no longer matches opening, and is dropped. B's reply carries 2 and is shown.
    const std::uint64_t mine = ++opening;
    Motor::Ref<UIPlayerInfoPopup> self(this);
    ask([self, mine, userID](std::shared_ptr<Model::PlayerInfo> info) {
        UIPlayerInfoPopup* popup = self.Get();
        // A reply for an earlier opening (or for a popup gone with its scene) is dropped.
        if (popup == nullptr || popup->opening != mine) return;
        popup->Show(userID, info);
    });
}

void UIPlayerInfoPopup::Open(int32_t userID) {
    // The inner function is run inside RequestInfo before it returns, so capturing this is enough
    // here; only the reply handler needs the Ref.
    RequestInfo(userID,
                [this, userID](auto done) { Game().World().GetUserPlayerInfo(userID, std::move(done)); });
}

void UIPlayerInfoPopup::Open(int32_t userID, Model::World::Coordinate coordinate) {
    // The query goes by coordinate, but the card still takes the given userID as the player its
    // buttons act on.
    RequestInfo(userID, [this, coordinate](auto done) {
        Game().World().GetUserPlayerInfo(coordinate, std::move(done));
    });
}

void UIPlayerInfoPopup::Open(int32_t userID, const std::shared_ptr<Model::PlayerInfo>& info) {
    ++opening; // a reply still on its way belongs to an earlier opening now
    Show(userID, info);
}

void UIPlayerInfoPopup::Show(int32_t userID, const std::shared_ptr<Model::PlayerInfo>& info) {
    // Without info nothing is changed or opened; a card already on screen keeps its earlier
    // player.
    if (!info) {
        Logger::Error("====== Error - UIPlayerInfoPopup::OpenPlayerInfo - (parameter)", {});
        return;
    }
    // The ID and alliance are stored before the two refresh calls, which read them, and the page
    // opens last, when its contents are complete.
    userId = userID;
    userName = info->Name().value_or(std::string());
    allianceId = info->AllianceID();
    if (UIPlayerInfo* panel = playerInfo.Get()) panel->SetPlayerInfo(*info);
    RefreshBlockButton();
    RefreshAllianceButton();
    OpenPopupMenu();
}

void UIPlayerInfoPopup::RefreshBlockButton() {
    if (buttons.size() <= BlockButtonIndex) return;
    const auto& user = Game().CurrentUser();
    // With no current user the player counts as not blocked.
    const bool blocked = user && user->Preference().BlockedUsers().ContainsKey(userId);
    buttons[BlockButtonIndex]->SetText(blocked ? Translator::Get("$$Unblock") : std::string("Block"));
    if (blockButtonBG != nullptr && blockButtonBG->MGUIImage() != nullptr)
        blockButtonBG->MGUIImage()->SetSprite(blocked ? unblockImg : blockImg);
}

void UIPlayerInfoPopup::RefreshAllianceButton() {
    if (buttons.size() <= AllianceButtonIndex) return;
    LabelButton* button = buttons[AllianceButtonIndex];
    const auto& mine = Game().CurrentAlliance();
    // A player in an alliance gets the button that shows it. One without can be invited if the
    // current user has an alliance; otherwise the button is hidden.
    if (allianceId != 0) {
        // The button is switched on again explicitly, since an earlier player may have left it
        // hidden.
        button->gameObject()->SetActive(true);
        button->SetText(Translator::Get("$$Alliance"));
        button->SetAction([this](void*, EventArgs<>&) { OnClickAllianceInfo(); });
    } else if (mine && mine->ID() != 0) {
        button->gameObject()->SetActive(true);
        button->SetText(Translator::Get("$$Invite"));
        button->SetAction([this](void*, EventArgs<>&) { OnClickInvite(); });
    } else {
        button->gameObject()->SetActive(false);
    }
}

void UIPlayerInfoPopup::OnClickReport() {
    if (LumoManager::Verify()) LumoManager::Instance()->ShowPlate();
}

void UIPlayerInfoPopup::OnClickBlock() {
    auto& game = Game();
    const auto& user = game.CurrentUser();
    if (!user) return;
    const int32_t shown = userId;
    // The button toggles: a blocked player is unblocked without regard to the limit, which matters
    // only when adding.
    if (user->Preference().BlockedUsers().ContainsKey(shown)) {
        game.Account().RemoveBlockUser(shown);
        RefreshBlockButton();
        return;
    }
    // The limit is inclusive: if it were 50, a user with 49 blocked could add one more, and one
    // with 50 would get the toast instead.
    if (user->Preference().BlockedUsers().Count() >= Model::MagicValue::Get("magic.InitValue.BlockMax")) {
        ShowToast(game, Model::ToastTrait::NoAddBlock);
        return;
    }
    Motor::Ref<UIPlayerInfoPopup> self(this);
    game.Account().AddBlockUser(shown, [self](const std::shared_ptr<Model::UserBlockInfo>&) {
        // The card may show another player when the reply comes. The refresh reads the current
        // userId, so the button then still matches the player on screen.
        if (UIPlayerInfoPopup* popup = self.Get()) popup->RefreshBlockButton();
    });
}

void UIPlayerInfoPopup::OnClickAllianceInfo() {
    Motor::Ref<UIPlayerInfoPopup> self(this);
    // The counter is only read here, not raised, because asking for the leaflet does not change
    // the player shown.
    const std::uint64_t mine = opening;
    Game().Alliance().GetLeaflet(allianceId, [self,
                                              mine](Controller::AllianceController::LeafletPtr leaflet) {
        // The card shows another player by now: the leaflet of the earlier one is dropped.
        if (UIPlayerInfoPopup* popup = self.Get(); popup == nullptr || popup->opening != mine) return;
        auto* leafletPopup = CurrentScenePopupAs<IAllianceLeafletPopup>();
        if (leafletPopup == nullptr) {
            Logger::Error("Faild Load UI => UIPlayerInfoPopup.SetAllianceLeaflet : UIAllianceLeafletPopup",
                          {});
            return;
        }
        // Of the callbacks passed on, the one for members also closes this card, while the one for
        // relationships leaves it open.
        leafletPopup->Setup(
            leaflet,
            [self](const std::shared_ptr<Model::AllianceMembersParameter>& parameter) {
                if (auto* members = CurrentScenePopupAs<IAllianceMemberPopup>()) members->Setup(parameter);
                // The leaflet can outlast this card, so both its existence and its being open are
                // checked again at the moment of the click.
                if (UIPlayerInfoPopup* popup = self.Get(); popup != nullptr && popup->IsOpen)
                    popup->ClosePopupMenu();
            },
            nullptr,
            [](const std::shared_ptr<Model::AllianceLeaflet>& shownLeaflet) {
                if (auto* relationship = CurrentScenePopupAs<IAllianceRelationshipPopup>())
                    relationship->Open(shownLeaflet);
            });
    });
}

void UIPlayerInfoPopup::OnClickInvite() {
    // The name stored by Show is sent with the ID, so the invitation matches the card on screen.
    Game().Alliance().Invite(userId, userName, nullptr);
}

void UIPlayerInfoPopup::OnClickPrivateChat() {
    auto& game = Game();
    const auto& user = game.CurrentUser();
    // A user cannot start a private chat with themselves; without a current user the button does
    // nothing.
    if (!user || userId == user->ID()) return;
    // The invitation goes to the player shown when the button was pressed.
    const int32_t invited = userId;
    Motor::Ref<UIPlayerInfoPopup> self(this);
    // The request is sent only from the confirmation popup's callback. The ID is captured by
    // value, so opening another player's card in the meantime does not redirect the invitation.
    UIManager::Instance()->CreateBasicPopup(
        "InvitePrivateChat", std::nullopt, TextKey::Get("InvitePrivateChat", {userName}), 0, nullptr,
        [self, invited](void*, EventArgs<CommonPopupBase*>&) {
            // The controller is fetched anew in each callback, since they run after this method
            // has returned.
            Controller::GameController::Instance()->Chat().InvitePrivateRoom(
                invited, [self, invited](const std::shared_ptr<Model::UserAppearance>& appearance) {
                    auto& hub = *Controller::GameController::Instance();
                    // A reply without an appearance is treated as having been blocked by the other
                    // player, and the card stays open.
                    if (!appearance) {
                        ShowToast(hub, Model::ToastTrait::BlockedMe);
                        return;
                    }
                    if (auto* chat = CurrentScenePopupAs<IChatPopupMenu>()) {
                        // The chat opens first and the card closes after it, if it still exists
                        // and is open.
                        chat->OpenPopupPrivateChat(invited);
                        if (UIPlayerInfoPopup* popup = self.Get(); popup != nullptr && popup->IsOpen)
                            popup->ClosePopupMenu();
                        return;
                    }
                    // Without a chat popup in the scene, the invited user's ID goes to the
                    // InvitePrivateChatting handler, provided the card still exists and one is
                    // set.
                    if (UIPlayerInfoPopup* popup = self.Get();
                        popup != nullptr && popup->InvitePrivateChatting)
                        popup->InvitePrivateChatting(appearance->UserID());
                    Logger::Error("Faild Load UI => UIPlayerInfoPopup.InvitePrivateChat : UIChatPopupMenu",
                                  {});
                });
        });
}

// ---- the portrait of chat rows ----

void UIPlayerAppearance::Awake() {
    UIMonoObject::Awake();
    vipIcon = FindImage("Vip_Icon");
    button = FindButton("Player_Item");
    if (button != nullptr)
        button->SetAction([this](void*, EventArgs<>&) {
            // The handler is read at the click, so a row can be given another one without hooking
            // up the button again.
            if (OnClickPlayerIcon) OnClickPlayerIcon();
        });
}

void UIPlayerAppearance::SetPlayerIcon(int32_t modelNumber, bool vip) {
    gameObject()->SetActive(true);
    // The local position goes back to the origin on each call, so an offset left from earlier does
    // not persist.
    transform()->SetLocalPosition(Motor::Vector3());
    // The badge is set both ways, so a row used before for a VIP loses it when the next player is
    // none.
    if (vipIcon != nullptr) vipIcon->gameObject()->SetActive(vip);
    ShowPlayerPortrait(transform(), modelNumber);
}

} // namespace Tarnwick::Skarvo::Client
