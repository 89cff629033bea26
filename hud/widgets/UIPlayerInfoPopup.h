#pragma once

// Another player's public card: the full-screen popup with the record the game server gives for that
// player, and what the viewer can do about the player shown (report, block or unblock, the player's
// alliance or an invitation into the viewer's own, a private chat); the panel inside it; and the small
// portrait with a VIP mark of the chat rows. The HUD scene keeps one popup and reuses it: each opening
// replaces the player shown, and a reply that arrives for an earlier opening is dropped, so the card and
// its buttons always belong to the same, latest player. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "app/scenes/ScreenDeclaration.h"
#include "model/world/Coordinate.h"
#include "ui/controls/UICanvasObject.h"
#include "ui/popups/FullPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class PlayerInfo;
}
namespace Tarnwick::Skarvo::Client::Controller {
class GameController;
}

namespace Tarnwick::Skarvo::Client {

class Label;
class LabelButton;
class Image;
class Button;

// The portrait of an icon index on a node holding "UserProfileImage/Photo_mask/Face_Img" (or being it).
void ShowPlayerPortrait(Motor::Transform* holder, int32_t iconIndex);
// The same portrait showing an icon by its file name (a hell gate's "Profile_HellGate"); a missing icon
// leaves it as it is.
void ShowPortraitIcon(Motor::Transform* holder, std::string_view iconName);

class UIPlayerInfo : public UIMonoObject {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Common/World_Player_Info_Item";

    UIPlayerInfo() = default;
    UIPlayerInfo(const UIPlayerInfo& other) : UIMonoObject(other) {}

    void Awake() override;
    void SetPlayerInfo(const Model::PlayerInfo& info);
    void SetReportAction(std::function<void()> onReport) { OnReport = std::move(onReport); }

    std::function<void()> OnReport;

private:
    Label* userGuildName = nullptr;
    Label* userName = nullptr;
    Label* userCastleLevel = nullptr;
    Label* userLordLevel = nullptr;
    Label* userRank = nullptr;
    Label* userPowerRank = nullptr;
    Label* userBattlePower = nullptr;
    Label* userPosition = nullptr;
    Label* userKills = nullptr;
    Label* userLosses = nullptr;
};

class UIPlayerInfoPopup : public FullPopupBase {
public:
    static constexpr ScreenDeclaration Screen{.popupType = "UIPlayerInfoPopup",
                                              .path = "UI_Prefabs/Common/World_Player_Info",
                                              .scenes = ScreenScene::Hud,
                                              .inTable = true};
    static constexpr const char* AssetPath = Screen.path.data();
    static constexpr int BlockButtonIndex = 0;
    static constexpr int AllianceButtonIndex = 1;

    UIPlayerInfoPopup() = default;
    UIPlayerInfoPopup(const UIPlayerInfoPopup& other) : FullPopupBase(other) {}

    void Awake() override;

    // Asks the server for the player's record, then shows it.
    void Open(int32_t userID);
    // Asks for the record of the player whose city stands on the tile.
    void Open(int32_t userID, Model::World::Coordinate coordinate);
    // Shows the record; a missing one is logged and changes nothing.
    void Open(int32_t userID, const std::shared_ptr<Model::PlayerInfo>& info);

    // Called when a private chat cannot be shown here (set by the chat screen).
    std::function<void(int32_t userID)> InvitePrivateChatting;

    int32_t UserId() const { return userId; }
    int32_t AllianceID() const { return allianceId; }
    const std::string& UserName() const { return userName; }
    UIPlayerInfo* PlayerInfoPanel() const { return playerInfo.Get(); }
    const std::vector<LabelButton*>& Buttons() const { return buttons; }

private:
    Controller::GameController& Game() const;
    void RequestInfo(int32_t userID,
                     const std::function<void(std::function<void(std::shared_ptr<Model::PlayerInfo>)>)>& ask);
    void Show(int32_t userID, const std::shared_ptr<Model::PlayerInfo>& info);
    void RefreshBlockButton();
    void RefreshAllianceButton();
    void OnClickReport();
    void OnClickBlock();
    void OnClickAllianceInfo();
    void OnClickInvite();
    void OnClickPrivateChat();

    Motor::Ref<UIPlayerInfo> playerInfo;
    std::vector<LabelButton*> buttons;
    int32_t userId = 0;
    int32_t allianceId = 0;
    std::string userName;
    std::shared_ptr<const Motor::Sprite> unblockImg;
    std::shared_ptr<const Motor::Sprite> blockImg;
    Image* blockButtonBG = nullptr;
    // Counts the openings: a reply is shown only while no later opening was made.
    std::uint64_t opening = 0;
};

class UIPlayerAppearance : public UIMonoObject {
public:
    UIPlayerAppearance() = default;
    UIPlayerAppearance(const UIPlayerAppearance& other) : UIMonoObject(other) {}

    void Awake() override;
    void SetPlayerIcon(int32_t modelNumber, bool vip);

    std::function<void()> OnClickPlayerIcon;

private:
    Image* vipIcon = nullptr;
    Button* button = nullptr;
};

} // namespace Tarnwick::Skarvo::Client
