#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenes/ScreenDeclaration.h"
#include "model/user/BookMarkData.h"
#include "model/world/Coordinate.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/SemiPopupBase.h"

namespace Tarnwick::Skarvo::Client {

class Button;
class OnOffToggle;
class Label;
class UIBookMarkPopup;
class UIBookmarkSharePopup;

// One row of the bookmark list: a copy of the bookmark and the row's edit-mode state.
struct UIBookMarkListData {
    bool ShowCheckBox = false;
    bool IsChecked = false;
    std::string nameTag;
    Model::World::Coordinate location;
    Model::BookmarkType bookmarkType = Model::BookmarkType::Star;
    std::function<void(const std::string&, Model::World::Coordinate, Model::BookmarkType)>
        openBookmarkPopupAction;
    // Moves the world view to the row's tile (the list's jump).
    std::function<void(Model::World::Coordinate)> moveAction;
    // Opens the share popup for the row's tile.
    std::function<void(Model::World::Coordinate)> openSharePopupAction;
};
using BookMarkListDataPtr = std::shared_ptr<UIBookMarkListData>;

class UIBookMarkListItem : public ListItem<BookMarkListDataPtr> {
public:
    static constexpr std::string_view Path = "UI_Prefabs/Common/BookmarkList_Item";

    UIBookMarkListItem() = default;
    UIBookMarkListItem(const UIBookMarkListItem& other) : ListItem(other) {}

    void Initialize() override;
    void OnEnter(const BookMarkListDataPtr& data) override;
    void OnClickCheck();
    void OnClickConfirm();
    // Shares the row's tile when the player belongs to an alliance; otherwise a toast says why not.
    void OnClickShare();

private:
    UICache<Motor::GameObject> checkButton;
    UICache<Motor::GameObject> checkButtonIcon;
    UICache<Label> tagName;
    UICache<Label> locationX;
    UICache<Label> locationY;
    UICache<Label> confirmText;
};

using BookMarkListScroll = LoopScrollRect<BookMarkListDataPtr>;

// The player's bookmarks by tag, one tab per tag, with the count of all of them against the limit, an edit
// mode with check boxes and a delete button, and per row a jump (or, in edit mode, an edit) button.
class UIBookMarkListPopup : public SemiPopupBase {
public:
    static constexpr ScreenDeclaration Screen{.popupType = "UIBookMarkListPopup",
                                              .path = "UI_Prefabs/Common/Popup_BookmarkList",
                                              .kind = HudScreenLoadKind::UI,
                                              .scenes = ScreenScene::World};
    static constexpr std::string_view AssetPath = Screen.path;
    static constexpr int TagCount = 3;

    UIBookMarkListPopup() = default;
    UIBookMarkListPopup(const UIBookMarkListPopup& other) : SemiPopupBase(other) {}

    void Awake() override;
    void OpenPopupMenu() override;
    void ClosePopupMenu() override;

    void SelectTab(Model::BookmarkType tag);
    void OnClickEditMode();
    void OnClickDelete();
    // Where a row's jump goes; the world scene moves its camera and closes the popups.
    std::function<void(Model::World::Coordinate)> MoveToWorld;

    bool IsEditMode() const { return isEditMode; }
    Model::BookmarkType CurrentTab() const { return currentBookmarkType; }
    const std::vector<BookMarkListDataPtr>& Rows() const { return *scrollData; }
    Label* TitleNum() const { return titleNum.Get(); }
    UIBookMarkPopup* BookmarkPopup();
    UIBookmarkSharePopup* SharePopup();

private:
    void WriteCount();
    // The empty tab's word in the list's view, shown while the tab holds no bookmark.
    void ShowEmptyWord();

    UICache<UIBookMarkPopup> bookmarkPopup;
    UICache<UIBookmarkSharePopup> bookmarkSharePopup;
    std::array<UICache<OnOffToggle>, TagCount> toggles;
    UICache<Motor::GameObject> deleteField;
    UICache<Motor::GameObject> editButton;
    UICache<Label> titleNum;
    UICache<Motor::GameObject> emptyText;
    bool isEditMode = false;
    int32_t maxBookmarkCount = 0;
    Model::BookmarkType currentBookmarkType = Model::BookmarkType::Star;
    float currentVerticalPosition = 1.0f;
    UICache<BookMarkListScroll> scroll;
    std::shared_ptr<std::vector<BookMarkListDataPtr>> scrollData =
        std::make_shared<std::vector<BookMarkListDataPtr>>();
};

} // namespace Tarnwick::Skarvo::Client
