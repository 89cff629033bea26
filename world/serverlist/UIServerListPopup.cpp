/*
 * Fills a popup with one row per game server and lets the player ask to move the account to
 * another one. Opening requests the list; the answer is wrapped into row data and handed to the
 * scroll list, and OnEnter draws a row from its entry. A row remembers the server it last drew,
 * and its button handler works from that one. Cached widgets are tested for null before use, so a
 * prefab that lacks a node loses only that part. The running game is fetched afresh where it is
 * needed, because it may be absent.
 */
#include "world/serverlist/UIServerListPopup.h"

#include <string>

#include "app/assets/AssetAssist.h"
#include "controllers/BuffController.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "core/LogAssist.h"
#include "core/Subscription.h"
#include "data/MagicValue.h"
#include "data/NationalFlag.h"
#include "data/TextKey.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "hud/UIUserProfile.h"
#include "hud/widgets/AllianceFlagPreset.h"
#include "model/records/ServerInfo.h"
#include "model/user/User.h"
#include "model/user/UserAccountComponent.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserWorldComponent.h"
#include "net/connection/AccountController.h"
#include "net/connection/DistributorController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UIPrefabInstantiator.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// A null widget is skipped, so callers can pass the result of a failed lookup straight in.
void Show(Motor::Component* widget, bool active) {
    if (widget != nullptr) widget->gameObject()->SetActive(active);
}

void Show(Motor::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

// The object a placeholder node stands for: the instance it made, else the node itself.
Motor::GameObject* Linked(Motor::Transform* link) {
    if (link == nullptr) return nullptr;
    Motor::GameObject* object = link->gameObject();
    if (auto* placeholder = object->GetComponent<UIPrefabInstantiator>())
        if (Motor::GameObject* instance = placeholder->Instance()) object = instance;
    return object;
}

// Does nothing when no game is running or the presenter has no popup function set.
void BasicPopup(const std::string& id, std::function<void()> ok) {
    if (Controller::GameController* game = Controller::RunningGame())
        if (auto& show = game->Presenter().CreateBasicPopup) show(id, std::move(ok));
}

} // namespace

// ---- row ----

void UIServerListItem::Initialize() {
    // Every other node is searched below Bg. Without it nothing is cached and the button gets no
    // handler, so later uses of the widgets find null.
    Motor::Transform* bg = FindChild("Bg");
    if (bg == nullptr) return;
    // The component goes on the linked instance where there is one, so hiding the emblem in
    // OnEnter hides that instance and not just its placeholder.
    if (Motor::GameObject* emblem = Linked(FindChild("Layout/Alliance_Flag_Link", bg)))
        allianceFlag = emblem->GetOrAddComponent<UIAllianceFlagPreset>();
    if (Motor::Transform* king = FindChild("Layout/ContentsGroup/Text_AllianceKing", bg)) {
        allianceKingNode = king->gameObject();
        // The flag and both labels are children of the king node, which is why OnEnter can hide
        // all three by switching off that one node.
        nationalFlagImage = FindImage("NationalFlag", king);
        allianceAbbrLabel = FindLabel("Text_Guid", king);
        kingNameLabel = FindLabel("Text_Name", king);
    }
    serverNameLabel = FindLabel("Layout/ContentsGroup/Text_Comment", bg);
    serverNum = FindLabel("Text_ServerNum", bg);
    if (Motor::GameObject* portrait = Linked(FindChild("Profile_Link", bg)))
        userImage = portrait->GetOrAddComponent<UserProfileImage>();
    moveButton = FindButton("Arrow_Btn", bg);
    // The handler holds a raw pointer to the row, so it relies on the button, a child of the row,
    // not outliving it.
    if (Button* button = moveButton.Get()) button->SetAction([this](void*, EventArgs<>&) { ClickAction(); });
}

Motor::GameObject* UIServerListItem::AllianceFlagNode() const {
    return allianceFlag.Get() != nullptr ? allianceFlag->gameObject() : nullptr;
}

Motor::GameObject* UIServerListItem::UserImageNode() const {
    return userImage.Get() != nullptr ? userImage->gameObject() : nullptr;
}

// Draws one server. The same row may be filled again with another one, so visibility is set in
// both branches rather than only switched on.
void UIServerListItem::OnEnter(const ServerListDataPtr& data) {
    if (!data || !data->ServerInfo) return;
    serverInfo = data->ServerInfo;
    const Model::ServerInfo& info = *serverInfo;
    // A missing king name and an empty one are treated alike: the throne counts as vacant.
    const std::string king = info.KingName.value_or("");
    if (king.empty()) {
        Show(AllianceFlagNode(), false);
        Show(allianceKingNode.Get(), false);
    } else {
        if (UIAllianceFlagPreset* emblem = allianceFlag.Get()) {
            // A king may come without flag data; the emblem is then hidden and Bind is not called.
            Show(emblem, info.ConquerorFlag != nullptr);
            if (info.ConquerorFlag) emblem->Bind(info.ConquerorFlag.get());
        }
        Show(allianceKingNode.Get(), true);
        if (auto row = Model::NationalFlag::Get(info.FlagID))
            if (Image* flag = nationalFlagImage.Get())
                flag->SetImage(AssetAssist::LoadSprite("UI_Img/97_NationalFlag/" + row->Icon()));
        if (Label* label = kingNameLabel.Get()) label->SetLabel(king);
        if (Label* label = allianceAbbrLabel.Get())
            label->SetLabel("[" + info.ConquerorShortName.value_or("") + "]");
    }
    if (Label* label = serverNum.Get()) label->SetLabel("#" + std::to_string(info.ServerID));
    if (Label* label = serverNameLabel.Get()) {
        const std::string name = info.ServerName.value_or("");
        label->SetLabel(name.empty() ? "(unnamed)" : name);
    }
    Controller::GameController* game = Controller::RunningGame();
    // While there is no connected server, no row counts as the player's own and each one offers
    // the move button.
    const auto& connected = game != nullptr ? game->Distributor().ServerInfo() : nullptr;
    const bool own = connected != nullptr && connected->ServerID == info.ServerID;
    Show(UserImageNode(), own);
    Show(moveButton.Get(), !own);
    // own can only be true when game is not null, so only the current user is still checked.
    if (own)
        if (UserProfileImage* portrait = userImage.Get(); portrait != nullptr && game->CurrentUser())
            portrait->Setup(game->CurrentUser()->General().IconIndex());
}

std::optional<std::string> UIServerListItem::MoveRefusal(const Model::User& user) {
    // The limit itself already refuses: with a limit of 3, a player who has moved 3 times is
    // stopped.
    if (user.Account().MigrationCount() >= Model::MagicValue::Get("magic.InitValue.ServerMovingCount"))
        return "TeleportUnableLimit";
    // Here the limit itself still passes: with a maximum level of 6, a level 6 castle may move and
    // a level 7 castle may not.
    if (user.City().CastleLevel() > Model::MagicValue::Get("magic.InitValue.ServerMovingMaxCastleLevel"))
        return "TeleportUnableCastleLevel";
    if (user.Alliance().AllianceID() != 0) return "TeleportUnableAlliance";
    // Own marches and reinforcements are separate checks that share one popup, so the player sees
    // the same text for both.
    if (user.World().Marches().Count() > 0) return "TeleportUnableMarching";
    if (user.Army().Reinforcements().Count() > 0) return "TeleportUnableMarching";
    return std::nullopt;
}

void UIServerListItem::ClickAction() {
    // Empty until OnEnter has drawn a server into this row.
    if (!serverInfo) return;
    Controller::GameController* game = Controller::RunningGame();
    if (game == nullptr || !game->CurrentUser()) return;
    if (auto refusal = MoveRefusal(*game->CurrentUser())) {
        BasicPopup(*refusal, nullptr);
        return;
    }
    // The id is copied into the callback, so the confirmation still moves to the server that was
    // asked about even if the row has since been given another one. The callback also looks up the
    // game again, as it may have ended while the question was open.
    const int32_t target = serverInfo->ServerID;
    auto move = [target] {
        if (Controller::GameController* live = Controller::RunningGame()) live->Account().MoveServer(target);
    };
    // The question names the server the city moves to (its number when it has no name).
    const std::string name = serverInfo->ServerName.value_or("");
    const std::string named = name.empty() ? "#" + std::to_string(target) : name;
    if (auto& ask = game->Presenter().CreateMessagePopup)
        ask("MoveServer", TextKey::Get("MoveServer", {FormatArg(named)}), 0, std::move(move));
}

// ---- popup ----

void UIServerListPopup::Awake() {
    FullPopupBase::Awake();
    // Takes the first scroll list found among the children; the named node below is only a
    // fallback, which gets the component added if it has none.
    for (ServerListScroll* list : transform()->GetComponentsInChildren<ServerListScroll>(true)) {
        scroll = list;
        break;
    }
    if (scroll.Get() == nullptr)
        if (Motor::Transform* node = FindChild("Scroll View"))
            scroll = node->gameObject()->GetOrAddComponent<ServerListScroll>();
    if (ServerListScroll* list = scroll.Get()) {
        // The list needs the row prefab and row type, so they are set here, ahead of the InitData
        // call in OnGetServerList.
        list->SetItemPrefabPath(std::string(UIServerListItem::AssetPath));
        list->SetRowType<UIServerListItem>();
    }
}

void UIServerListPopup::OpenPopupMenu() {
    FullPopupBase::OpenPopupMenu();
    Controller::GameController* game = Controller::RunningGame();
    if (game == nullptr) return;
    Motor::Ref<UIServerListPopup> self(this);
    // The handler goes through a reference that yields null once the popup is gone, instead of a
    // raw this.
    buffFinish = game->Buff().BuffFinish.Subscribe([self](void*, EventArgs<>&) {
        if (UIServerListPopup* popup = self.Get()) popup->UpdateLayout();
    });
    // Each opening starts a new vector, because OnGetServerList appends and would otherwise repeat
    // the rows of the last opening.
    listData = std::make_shared<std::vector<ServerListDataPtr>>();
    // If the popup is opened twice before the first answer arrives, opening is 2 while that answer
    // carries 1, so it is dropped. Otherwise both answers would be appended to the second
    // opening's vector and each server would appear twice.
    const uint64_t asked = ++opening;
    game->Account().GetServerList(
        [self, asked](std::shared_ptr<Controller::AccountController::ServerInfos> list) {
            UIServerListPopup* popup = self.Get();
            if (popup == nullptr || popup->opening != asked) return;
            popup->OnGetServerList(list.get());
        });
}

void UIServerListPopup::ClosePopupMenu() {
    FullPopupBase::ClosePopupMenu();
    // Assigning an empty subscription lets go of the buff event; OpenPopupMenu subscribes again.
    buffFinish = Subscription();
}

void UIServerListPopup::OnGetServerList(const std::vector<std::shared_ptr<Model::ServerInfo>>* servers) {
    // Null entries are dropped, since OnEnter needs a server to draw. InitData runs even without
    // an answer, so the list shows the new, empty vector and not the rows of an earlier opening.
    if (servers != nullptr)
        for (const auto& info : *servers)
            if (info) listData->push_back(std::make_shared<ServerListData>(info));
    if (ServerListScroll* list = scroll.Get()) list->InitData(listData);
}

// Redraws the rows from the data already held; the server is not asked again.
void UIServerListPopup::UpdateLayout() {
    if (ServerListScroll* list = scroll.Get()) list->RefreshItems();
}

} // namespace Tarnwick::Skarvo::Client
