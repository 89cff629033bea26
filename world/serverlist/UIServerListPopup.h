#pragma once

// The servers of the world, one row each with its number, name and throne holder, opened from the minimap.
// The row of the server the client is connected to shows the player's portrait; every other row has a move
// button that checks, in a fixed order, whether the player may move there, asks to confirm and then asks
// the server to move the account (a true answer restarts the client, which logs in on the new server).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Subscription.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/FullPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class ServerInfo;
class User;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class Button;
class Image;
class Label;
class UIAllianceFlagPreset;
class UserProfileImage;

// The data of one row.
struct ServerListData {
    explicit ServerListData(std::shared_ptr<const Model::ServerInfo> info) : ServerInfo(std::move(info)) {}
    std::shared_ptr<const Model::ServerInfo> ServerInfo;
};
using ServerListDataPtr = std::shared_ptr<ServerListData>;

class UIServerListItem : public ListItem<ServerListDataPtr> {
public:
    static constexpr std::string_view AssetPath = "UI_Prefabs/World/ServerList_Item";

    UIServerListItem() = default;
    UIServerListItem(const UIServerListItem& other) : ListItem(other) {}

    void Initialize() override;
    void OnEnter(const ServerListDataPtr& data) override;
    // The move button: the first refusal opens its popup; with none, the "MoveServer" confirmation.
    void ClickAction();

    // The popup that refuses a move for this player, in the order the checks run; none when the move may go.
    static std::optional<std::string> MoveRefusal(const Model::User& user);

    Label* ServerNum() const { return serverNum.Get(); }
    Label* ServerNameLabel() const { return serverNameLabel.Get(); }
    Label* KingNameLabel() const { return kingNameLabel.Get(); }
    Label* AllianceAbbrLabel() const { return allianceAbbrLabel.Get(); }
    Motor::GameObject* AllianceKingNode() const { return allianceKingNode.Get(); }
    Motor::GameObject* AllianceFlagNode() const;
    Motor::GameObject* UserImageNode() const;
    Button* MoveButton() const { return moveButton.Get(); }

private:
    UICache<UIAllianceFlagPreset> allianceFlag;
    UICache<Motor::GameObject> allianceKingNode;
    UICache<Image> nationalFlagImage;
    UICache<Label> allianceAbbrLabel;
    UICache<Label> kingNameLabel;
    UICache<Label> serverNameLabel;
    UICache<Label> serverNum;
    UICache<UserProfileImage> userImage;
    UICache<Button> moveButton;
    std::shared_ptr<const Model::ServerInfo> serverInfo;
};

using ServerListScroll = LoopScrollRect<ServerListDataPtr>;

class UIServerListPopup : public FullPopupBase {
public:
    static constexpr std::string_view AssetPath = "UI_Prefabs/World/Server_List";

    UIServerListPopup() = default;
    UIServerListPopup(const UIServerListPopup& other) : FullPopupBase(other) {}

    void Awake() override;
    // Opens, follows the player's buff ends and asks the server for the list afresh.
    void OpenPopupMenu() override;
    void ClosePopupMenu() override;
    // Fills the list with the servers in the order received (none: the list stays empty).
    void OnGetServerList(const std::vector<std::shared_ptr<Model::ServerInfo>>* servers);
    void UpdateLayout();

    const std::vector<ServerListDataPtr>& Rows() const { return *listData; }
    ServerListScroll* Scroll() const { return scroll.Get(); }

private:
    UICache<ServerListScroll> scroll;
    std::shared_ptr<std::vector<ServerListDataPtr>> listData =
        std::make_shared<std::vector<ServerListDataPtr>>();
    Subscription buffFinish;
    // Counts the openings, so that the answer to an earlier one is dropped.
    uint64_t opening = 0;
};

} // namespace Tarnwick::Skarvo::Client
