#pragma once

// What a member sees on pressing the HUD's alliance button: the alliance's notice, the row of the alliance
// and its leader, the player's medal count and four buttons (invitations, members, management, alliance
// chat). The screen only raises events; the alliance screen hub decides what they open.

#include "core/EventArgs.h"
#include "core/SafeEvent.h"
#include "ui/popups/FullPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class Alliance;
}
namespace Tarnwick::Skarvo::Client::Controller {
class GameController;
}

namespace Tarnwick::Skarvo::Client {

class Label;
class UIAllianceListItem;

class AllianceMainPopup : public FullPopupBase {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/Alliance_Default";
    static constexpr const char* HelpKey = "HelpAllianceLanding";

    AllianceMainPopup() = default;
    AllianceMainPopup(const AllianceMainPopup& other) : FullPopupBase(other) {}

    void Awake() override;
    void SetGame(Controller::GameController& value) { game = &value; }
    // Opens, then fills the layout.
    void OpenPopupMenu() override;
    // Fills the layout without opening (nothing changes without an alliance).
    void Refresh();
    Model::Alliance* Alliance() const;

    SafeEvent<void*, EventArgs<>&> OpenMembers, OpenManage, OpenInvitation, GoToChat;

    Label* Notice() const { return notice.Get(); }
    Label* MedalCount() const { return medalCount.Get(); }
    UIAllianceListItem* LeaderInformation() const { return leaderInformation.Get(); }

private:
    Controller::GameController& Game() const;
    void UpdateLayout();

    UICache<Label> notice;
    UICache<Label> medalCount;
    UICache<UIAllianceListItem> leaderInformation;
    Controller::GameController* game = nullptr;
};

} // namespace Tarnwick::Skarvo::Client
