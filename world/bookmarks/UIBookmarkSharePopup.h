#pragma once

#include <cstdint>
#include <string_view>

#include "app/scenes/ScreenDeclaration.h"
#include "model/world/Coordinate.h"
#include "ui/popups/SemiPopupBase.h"

namespace Tarnwick::Skarvo::Client {

class Button;
class Label;

// Shares one tile's coordinate in the alliance chat: the tile's X and Y and a share button. The caller has
// checked that the player belongs to an alliance; the chat controller refuses the share otherwise.
class UIBookmarkSharePopup : public SemiPopupBase {
public:
    static constexpr ScreenDeclaration Screen{.popupType = "UIBookmarkSharePopup",
                                              .path = "UI_Prefabs/Common/Popup_Share",
                                              .kind = HudScreenLoadKind::UI,
                                              .scenes = ScreenScene::World};
    static constexpr std::string_view AssetPath = Screen.path;

    UIBookmarkSharePopup() = default;
    UIBookmarkSharePopup(const UIBookmarkSharePopup& other) : SemiPopupBase(other) {}

    void Awake() override;
    // Opens the popup for the tile (x, y).
    void SetupPopupMenu(int32_t x, int32_t y);
    // Sends the tile to the alliance chat, shows the share toast and closes.
    void OnClickShare();

    Model::World::Coordinate Location() const { return location; }
    Label* LocationX() const { return locationX.Get(); }
    Label* LocationY() const { return locationY.Get(); }

private:
    Model::World::Coordinate location;
    UICache<Label> locationX;
    UICache<Label> locationY;
    UICache<Button> shareButton;
};

} // namespace Tarnwick::Skarvo::Client
