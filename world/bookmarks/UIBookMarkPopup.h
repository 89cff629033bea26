#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/scenes/ScreenDeclaration.h"
#include "model/user/BookMarkData.h"
#include "model/world/Coordinate.h"
#include "ui/popups/SemiPopupBase.h"

class InputField;

namespace Tarnwick::Skarvo::Model {
class User;
}

namespace Tarnwick::Skarvo::Client {

class Label;

// Creates or edits the bookmark of one tile: its name, its tag (Star, Friend, Enemy) and the count of all
// bookmarks against the player's limit. A tile holds one bookmark; saving again replaces it.
class UIBookMarkPopup : public SemiPopupBase {
public:
    static constexpr ScreenDeclaration Screen{.popupType = "UIBookMarkPopup",
                                              .path = "UI_Prefabs/Common/Popup_Bookmark",
                                              .kind = HudScreenLoadKind::UI,
                                              .scenes = ScreenScene::World};
    static constexpr std::string_view AssetPath = Screen.path;
    static constexpr int TagCount = 3;

    UIBookMarkPopup() = default;
    UIBookMarkPopup(const UIBookMarkPopup& other) : SemiPopupBase(other) {}

    // The most bookmarks the player may hold, all tags together: the named constant plus the player's status
    // value that raises it.
    static int32_t BookmarkLimit(const Model::User& user);
    // The key a tile's bookmark is filed under: the packed coordinate widened with its sign.
    static int64_t KeyOf(Model::World::Coordinate location) { return static_cast<int64_t>(location.ToInt()); }

    void Awake() override;
    void SetupPopupMenu(std::string_view name, int32_t x, int32_t y, Model::BookmarkType tag);
    void SelectTag(Model::BookmarkType tag);
    void OnClickConfirm();

    Model::World::Coordinate Location() const { return location; }
    Model::BookmarkType Tag() const { return bookmarkTag; }
    ::InputField* NameField() const { return inputFieldText.Get(); }
    Label* ConfirmText() const { return confirmText.Get(); }
    Label* ConfirmNum() const { return confirmNum.Get(); }

private:
    Model::World::Coordinate location;
    UICache<Label> locationX;
    UICache<Label> locationY;
    UICache<Label> confirmText;
    UICache<Label> confirmNum;
    Model::BookmarkType bookmarkTag = Model::BookmarkType::Star;
    std::array<UICache<Motor::GameObject>, TagCount> tagSelected;
    int32_t maxBookmarkCount = 0;
    UICache<::InputField> inputFieldText;
};

} // namespace Tarnwick::Skarvo::Client
