/*
 * Shows one tile's coordinate and passes it to the chat controller when the share button is
 * pressed. Awake finds the labels and the button, SetupPopupMenu stores the tile and writes its
 * numbers, and OnClickShare sends the tile stored last.
 */
#include "world/bookmarks/UIBookmarkSharePopup.h"

#include <string>

#include "controllers/ChatController.h"
#include "controllers/GameController.h"
#include "data/ToastTrait.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

namespace Tarnwick::Skarvo::Client {

void UIBookmarkSharePopup::Awake() {
    SemiPopupBase::Awake();
    Motor::Transform* group = FindChild("Group");
    if (group == nullptr) return;
    if (Motor::Transform* text = FindChild("Group_Text", group)) {
        // Both rows call their value label Text_02, so each label is searched for under its own
        // row's node.
        if (Motor::Transform* node = FindChild("Group_Text_01", text)) locationX = FindLabel("Text_02", node);
        if (Motor::Transform* node = FindChild("Group_Text_02", text)) locationY = FindLabel("Text_02", node);
    }
    shareButton = FindButton("Btn_Share", group);
    if (Button* share = shareButton.Get()) share->SetAction([this](void*, EventArgs<>&) { OnClickShare(); });
}

void UIBookmarkSharePopup::SetupPopupMenu(int32_t x, int32_t y) {
    OpenPopupMenu();
    location = Model::World::Coordinate(x, y);
    if (Label* label = locationX.Get()) label->SetLabel(std::to_string(x));
    if (Label* label = locationY.Get()) label->SetLabel(std::to_string(y));
}

void UIBookmarkSharePopup::OnClickShare() {
    // Without an alliance the controller refuses by throwing; the frame's handler shows that refusal.
    Controller::GameController* game = Controller::GameController::Instance();
    if (game != nullptr) {
        // A throw from this call skips the toast and the close below, so a refused share leaves
        // the popup open.
        game->Chat().ShareTargetCoordinate(location);
        if (auto& toast = game->Presenter().ShowToast) toast(Model::ToastTrait::ShareCoordinates, "", "", 0);
    }
    ClosePopupMenu();
}

} // namespace Tarnwick::Skarvo::Client
