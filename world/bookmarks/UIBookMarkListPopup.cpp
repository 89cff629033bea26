/*
 * Shows the player's bookmarks one tag at a time and lets them be jumped to, edited, shared or
 * deleted. SelectTab builds a record per matching bookmark into scrollData and hands that vector
 * to the scroll list, whose rows display the records and call the actions stored in them. Check
 * marks live in the same shared records, so a click in a row is what OnClickDelete later reads.
 * The records are copies: changes to the stored bookmarks show up only when SelectTab runs again,
 * as it does on opening.
 */
#include "world/bookmarks/UIBookMarkListPopup.h"

#include <algorithm>
#include <string>

#include "controllers/GameController.h"
#include "controllers/PreferenceController.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserPreferenceComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/OnOffToggle.h"
#include "ui/popups/UIManager.h"
#include "world/bookmarks/UIBookMarkPopup.h"
#include "world/bookmarks/UIBookmarkSharePopup.h"

namespace Tarnwick::Skarvo::Client {

using Model::BookmarkType;

namespace {

// Null when there is no game controller or it holds no user, so callers check before use. The
// pointer is borrowed from the controller and is fetched anew for each operation.
Model::User* CurrentUser() {
    Controller::GameController* game = Controller::GameController::Instance();
    return game != nullptr ? game->CurrentUser().get() : nullptr;
}

void Show(Motor::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

} // namespace

// ---- row ----

void UIBookMarkListItem::Initialize() {
    Motor::Transform* bg = FindChild("Bg");
    // Without "Bg" nothing is wired and the cached nodes stay empty, which OnEnter tolerates by
    // testing each one.
    if (bg == nullptr) return;
    if (Motor::Transform* node = FindChild("Btn_Check", bg)) {
        checkButton = node->gameObject();
        if (Motor::Transform* icon = FindChild("Icon", node)) checkButtonIcon = icon->gameObject();
        // The click handlers capture only the row and read Data when clicked. They are wired once
        // here and act on whichever record the row holds at that moment.
        if (Button* button = FindButton(node))
            button->SetAction([this](void*, EventArgs<>&) { OnClickCheck(); });
    }
    if (Motor::Transform* node = FindChild("Btn_Move", bg)) {
        confirmText = FindLabel("Text", node);
        if (Button* button = FindButton(node))
            button->SetAction([this](void*, EventArgs<>&) { OnClickConfirm(); });
    }
    if (Motor::Transform* text = FindChild("Group_Text", bg)) {
        tagName = FindLabel("Title_Text", text);
        if (Motor::Transform* share = FindChild("Group_Share", text)) {
            if (Button* button = FindButton("Btn_Share", share))
                button->SetAction([this](void*, EventArgs<>&) { OnClickShare(); });
            // Both coordinate groups call their value label "Text_02", so each is looked up under
            // its own group.
            if (Motor::Transform* node = FindChild("Group_Text_01", share))
                locationX = FindLabel("Text_02", node);
            if (Motor::Transform* node = FindChild("Group_Text_02", share))
                locationY = FindLabel("Text_02", node);
        }
    }
}

// Writes each visible part from the record, including the hidden or shown state of the check box,
// so nothing of a previously shown record remains. The button caption follows the same flag that
// OnClickConfirm tests, which keeps the text and the action in step.
void UIBookMarkListItem::OnEnter(const BookMarkListDataPtr& data) {
    if (!data) return;
    Show(checkButton.Get(), data->ShowCheckBox);
    Show(checkButtonIcon.Get(), data->IsChecked);
    if (Label* label = tagName.Get()) label->SetLabel(data->nameTag);
    if (Label* label = locationX.Get()) label->SetLabel(std::to_string(data->location.X));
    if (Label* label = locationY.Get()) label->SetLabel(std::to_string(data->location.Y));
    if (Label* label = confirmText.Get())
        label->SetLabel(Localization::Translator::Get(data->ShowCheckBox ? "$$수정하기" : "$$이동하기"));
}

void UIBookMarkListItem::OnClickCheck() {
    if (!Data) return;
    // Flips the flag in the shared record and not in the row's own state, so it survives redraws
    // and is seen through scrollData.
    Data->IsChecked = !Data->IsChecked;
    Show(checkButtonIcon.Get(), Data->IsChecked);
}

void UIBookMarkListItem::OnClickConfirm() {
    if (!Data) return;
    // Holds the record for the length of the call: the action may close the popup or change the
    // row's Data, and the running std::function is stored inside that record.
    const BookMarkListDataPtr data = Data;
    if (data->ShowCheckBox) {
        if (data->openBookmarkPopupAction)
            data->openBookmarkPopupAction(data->nameTag, data->location, data->bookmarkType);
    } else if (data->moveAction) {
        data->moveAction(data->location);
    }
}

void UIBookMarkListItem::OnClickShare() {
    if (!Data) return;
    const BookMarkListDataPtr data = Data;
    Model::User* user = CurrentUser();
    // An AllianceID of 0 counts as having no alliance, and so does a missing user.
    if (user == nullptr || user->Alliance().AllianceID() == 0) {
        if (Controller::GameController* game = Controller::GameController::Instance())
            if (auto& toast = game->Presenter().ShowToast)
                toast(Model::ToastTrait::NoJoinAllianceChat, "", "", 0);
        return;
    }
    if (data->openSharePopupAction) data->openSharePopupAction(data->location);
}

// ---- list ----

void UIBookMarkListPopup::Awake() {
    SemiPopupBase::Awake();
    if (Motor::Transform* group = FindChild("Group_Btn")) {
        for (int i = 0; i < TagCount; ++i) {
            // Nodes are numbered from 1 and tags from 0: "Btn_1" selects tag 0 and "Btn_3" selects
            // tag 2. A missing node leaves its slot in toggles empty, and SelectTab skips it.
            Motor::Transform* node = FindChild("Btn_" + std::to_string(i + 1), group);
            if (node == nullptr) continue;
            OnOffToggle* toggle = FindToggle<OnOffToggle>(node);
            if (toggle == nullptr) continue;
            toggles[i] = toggle;
            if (Motor::Transform* on = FindChild("On", node)) on->gameObject()->SetActive(i == 0);
            if (Motor::Transform* off = FindChild("Off", node)) off->gameObject()->SetActive(false);
            // i is captured by value, so each handler keeps the tag of its own tab.
            toggle->TurnOn.Add([this, i](void*, EventArgs<>&) { SelectTab(static_cast<BookmarkType>(i)); });
        }
    }
    if (Motor::Transform* title = FindChild("01_Title")) {
        if (Motor::Transform* normal = FindChild("Normal", title)) {
            if (Button* check = FindButton("Btn_Checked", normal))
                check->SetAction([this](void*, EventArgs<>&) { OnClickEditMode(); });
            if (Motor::Transform* text = FindChild("Group_Text", normal)) titleNum = FindLabel("Num", text);
        }
    }
    if (Motor::Transform* buttons = FindChild("03_Btn")) {
        deleteField = buttons->gameObject();
        if (Button* remove = FindButton("Btn_Delete", buttons))
            remove->SetAction([this](void*, EventArgs<>&) { OnClickDelete(); });
        if (Motor::Transform* edit = FindChild("Btn_Edit", buttons)) editButton = edit->gameObject();
    }
    if (Motor::Transform* node = FindChild("Scroll View")) {
        auto* list = node->gameObject()->GetOrAddComponent<BookMarkListScroll>();
        list->SetItemPrefabPath(std::string(UIBookMarkListItem::Path));
        list->SetRowType<UIBookMarkListItem>();
        scroll = list;
    }
    if (Motor::Transform* empty = FindChild("Text_Empty")) emptyText = empty->gameObject();
}

UIBookMarkPopup* UIBookMarkListPopup::BookmarkPopup() {
    // Loaded on first use beside this popup, under the same parent, and then reused. It stays
    // inactive until SetupPopupMenu opens it. If loading fails nothing is cached, so the next call
    // tries again and callers must handle null.
    if (bookmarkPopup.Get() == nullptr && UIManager::Verify()) {
        Motor::Transform* layer = transform()->parent();
        if (UIBookMarkPopup* popup =
                UIManager::Instance()->LoadUI<UIBookMarkPopup>(UIBookMarkPopup::AssetPath, layer)) {
            popup->gameObject()->SetActive(false);
            bookmarkPopup = popup;
        }
    }
    return bookmarkPopup.Get();
}

UIBookmarkSharePopup* UIBookMarkListPopup::SharePopup() {
    if (bookmarkSharePopup.Get() == nullptr && UIManager::Verify()) {
        Motor::Transform* layer = transform()->parent();
        if (UIBookmarkSharePopup* popup =
                UIManager::Instance()->LoadUI<UIBookmarkSharePopup>(UIBookmarkSharePopup::AssetPath, layer)) {
            popup->gameObject()->SetActive(false);
            bookmarkSharePopup = popup;
        }
    }
    return bookmarkSharePopup.Get();
}

void UIBookMarkListPopup::OpenPopupMenu() {
    SemiPopupBase::OpenPopupMenu();
    // Edit mode is reset before SelectTab, which copies isEditMode into each new record. In the
    // other order the rows would open with check boxes after a close in edit mode. The tab last
    // chosen is kept.
    Show(deleteField.Get(), false);
    Show(editButton.Get(), false);
    isEditMode = false;
    SelectTab(currentBookmarkType);
    WriteCount();
}

void UIBookMarkListPopup::ClosePopupMenu() {
    // Read before the base class closes the menu, and restored by SelectTab at the next opening.
    // Without a scroll rect the last saved position stays.
    if (BookMarkListScroll* list = scroll.Get(); list != nullptr && list->ScrollRect() != nullptr)
        currentVerticalPosition = list->verticalNormalizedPosition();
    SemiPopupBase::ClosePopupMenu();
}

// Makes one tab current and rebuilds its rows from the user's bookmarks. New records start
// unchecked, so choosing a tab drops earlier check marks.
void UIBookMarkListPopup::SelectTab(BookmarkType tag) {
    for (int i = 0; i < TagCount; ++i) {
        OnOffToggle* toggle = toggles[i].Get();
        if (toggle == nullptr) continue;
        const bool selected = i == static_cast<int>(tag);
        // Toggles already in the right state are left alone. This matters because TurnOn leads
        // back into this method.
        if (toggle->IsOn() != selected) toggle->SetIsOn(selected);
        // The selected tab cannot be clicked again, so a click cannot switch it off and leave no
        // tab selected.
        toggle->SetInteractable(!selected);
    }
    BookMarkListScroll* list = scroll.Get();
    if (list != nullptr) list->ClearItems();
    // A new vector is made instead of emptying the old one, which the list may still share.
    scrollData = std::make_shared<std::vector<BookMarkListDataPtr>>();
    if (Model::User* user = CurrentUser()) {
        // The actions are kept in records that can outlive the popup, so they hold a Ref and test
        // it when run instead of capturing this.
        Motor::Ref<UIBookMarkListPopup> self(this);
        for (const auto& [key, mark] : user->Preference().Bookmark()) {
            if (mark.tagIcon != tag) continue;
            auto row = std::make_shared<UIBookMarkListData>();
            row->ShowCheckBox = isEditMode;
            // A bookmark without a name is shown with an empty one.
            row->nameTag = mark.tagName.value_or("");
            row->location = mark.location;
            row->bookmarkType = mark.tagIcon;
            row->openBookmarkPopupAction = [self](const std::string& name, Model::World::Coordinate at,
                                                  BookmarkType type) {
                UIBookMarkListPopup* popup = self.Get();
                if (popup == nullptr) return;
                // The edit popup is filled and opened before the list closes. If it cannot be
                // loaded, the list closes all the same.
                if (UIBookMarkPopup* edit = popup->BookmarkPopup())
                    edit->SetupPopupMenu(name, at.X, at.Y, type);
                popup->ClosePopupMenu();
            };
            row->openSharePopupAction = [self](Model::World::Coordinate at) {
                UIBookMarkListPopup* popup = self.Get();
                if (popup == nullptr) return;
                if (UIBookmarkSharePopup* share = popup->SharePopup()) share->SetupPopupMenu(at.X, at.Y);
                popup->ClosePopupMenu();
            };
            row->moveAction = [self](Model::World::Coordinate at) {
                if (UIBookMarkListPopup* popup = self.Get(); popup != nullptr && popup->MoveToWorld) {
                    // Called through a copy, because the receiver closes the popups and the member
                    // could change while it runs.
                    auto move = popup->MoveToWorld;
                    move(at);
                }
            };
            scrollData->push_back(std::move(row));
        }
    }
    currentBookmarkType = tag;
    if (list != nullptr) {
        list->InitData(scrollData);
        // The position goes in after InitData, once the list has its new rows. It is the one saved
        // at the last close, or 1.0 before any close, whichever tab is chosen.
        if (list->ScrollRect() != nullptr) list->SetVerticalNormalizedPosition(currentVerticalPosition);
    }
    ShowEmptyWord();
}

void UIBookMarkListPopup::ShowEmptyWord() {
    // scrollData is never null: it starts as an empty vector and is only ever replaced by a new
    // one.
    Show(emptyText.Get(), scrollData->empty());
}

void UIBookMarkListPopup::WriteCount() {
    Model::User* user = CurrentUser();
    // Without a user the label keeps its previous text.
    if (user == nullptr) return;
    maxBookmarkCount = UIBookMarkPopup::BookmarkLimit(*user);
    // Counts the whole store and not the current tab: 12 bookmarks with a limit of 50 give "12 /
    // 50" on each tab.
    if (Label* label = titleNum.Get())
        label->SetLabel(std::to_string(user->Preference().Bookmark().Count()) + " / " +
                        std::to_string(maxBookmarkCount));
}

void UIBookMarkListPopup::OnClickEditMode() {
    isEditMode = !isEditMode;
    Show(deleteField.Get(), isEditMode);
    // The records are changed in place, so check marks stay as they were, and the refresh lets the
    // rows on screen pick up the new flag.
    for (const BookMarkListDataPtr& row : *scrollData)
        row->ShowCheckBox = isEditMode;
    if (BookMarkListScroll* list = scroll.Get()) list->RefreshItems();
}

void UIBookMarkListPopup::OnClickDelete() {
    Controller::GameController* game = Controller::GameController::Instance();
    if (game == nullptr) return;
    bool removed = false;
    // First pass: checked bookmarks leave the user's store while the vector stays untouched, so
    // the loop's iterators remain valid. With rows A, B, C and A and C checked, two keys are
    // removed and the second pass leaves only B. Other tabs are not affected, since scrollData
    // holds the current tab alone.
    for (const BookMarkListDataPtr& row : *scrollData) {
        if (!row->IsChecked) continue;
        game->Preference().RemoveBookmark(UIBookMarkPopup::KeyOf(row->location));
        removed = true;
    }
    if (removed) {
        auto checked = [](const BookMarkListDataPtr& row) { return row->IsChecked; };
        // When the list shares this very vector, the removal goes through the list so that its
        // rows and the data change together, and scrollData shrinks with it. Otherwise the vector
        // is trimmed directly.
        if (BookMarkListScroll* list = scroll.Get(); list != nullptr && list->DataAll() == scrollData)
            list->RemoveDatas(checked, true);
        else
            scrollData->erase(std::remove_if(scrollData->begin(), scrollData->end(), checked),
                              scrollData->end());
    }
    ShowEmptyWord();
    WriteCount();
}

} // namespace Tarnwick::Skarvo::Client
