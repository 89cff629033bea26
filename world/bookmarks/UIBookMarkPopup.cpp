/*
 * Edits the name and tag of one tile's bookmark and saves it through the preference controller.
 * SetupPopupMenu must run first: it opens the popup and sets the tile, the tag, the name and the
 * limit that OnClickConfirm later uses. The tag changes through SelectTag, while the name stays in
 * the input field until the player confirms. The tile is fixed for as long as the popup is open.
 */
#include "world/bookmarks/UIBookMarkPopup.h"

#include <string>

#include "controllers/GameController.h"
#include "controllers/PreferenceController.h"
#include "data/Building.h"
#include "data/MagicValue.h"
#include "data/Translator.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserPreferenceComponent.h"
#include "model/user/UserStatusComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/InputField.h"
#include "ui/controls/Label.h"
#include "ui/effects/Censor.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

using Model::BookmarkType;

namespace {

// Null when there is no game controller or it holds no user.
Model::User* CurrentUser() {
    Controller::GameController* game = Controller::GameController::Instance();
    return game != nullptr ? game->CurrentUser().get() : nullptr;
}

// The watchtower stands at the highest level of its family (more bookmarks cannot come from it).
bool WatchtowerAtMaxLevel(const Model::User& user) {
    const int32_t level = user.City().GetCurrentLevel(Model::BuildingTrait::Watchtower);
    // A level of 0 or less means there is no level to look up, so the tower does not count as
    // being at its maximum.
    if (level <= 0) return false;
    auto row = Model::Building::Get(Model::Building::GetID(Model::BuildingTrait::Watchtower, level));
    // A missing data row counts as not at the maximum. With a MaxLevel of 25, level 25 gives true
    // and level 24 gives false.
    return row != nullptr && level >= row->MaxLevel();
}

} // namespace

int32_t UIBookMarkPopup::BookmarkLimit(const Model::User& user) {
    // A constant of 10 and a status value of 5 would give a limit of 15.
    return Model::MagicValue::Get("magic.InitValue.BookmarkCount") +
           user.Status().statusValue(Model::ModifierTrait::IncreaseBookmarkMaxValue);
}

void UIBookMarkPopup::Awake() {
    SemiPopupBase::Awake();
    if (Motor::Transform* text = FindChild("Group_Text")) {
        // The value labels of both coordinates are named "Text_02", so each is searched for under
        // its own group.
        if (Motor::Transform* node = FindChild("Group_Text_02", text)) locationX = FindLabel("Text_02", node);
        if (Motor::Transform* node = FindChild("Group_Text_03", text)) locationY = FindLabel("Text_02", node);
        if (Motor::Transform* first = FindChild("Group_Text_01", text)) first->gameObject()->SetActive(false);
    }
    if (Motor::Transform* buttons = FindChild("03_Btn")) {
        if (Motor::Transform* node = FindChild("Btn_Confirm", buttons)) {
            confirmText = FindLabel("Text", node);
            confirmNum = FindLabel("Num", node);
            if (Button* confirm = FindButton(node))
                confirm->SetAction([this](void*, EventArgs<>&) { OnClickConfirm(); });
        }
    }
    if (Motor::Transform* icons = FindChild("Group_Icon")) {
        for (int i = 0; i < TagCount; ++i) {
            // Item nodes are numbered from 01 and tags from 0: "Bookmark_Item_01" stands for tag
            // 0. An incomplete item is skipped and the others still work.
            Motor::Transform* item = FindChild("Bookmark_Item_0" + std::to_string(i + 1), icons);
            Motor::Transform* icon = item != nullptr ? FindChild("Icon", item) : nullptr;
            if (icon == nullptr) continue;
            if (Motor::Transform* selected = FindChild("Selected", icon))
                tagSelected[i] = selected->gameObject();
            if (Motor::Transform* node = FindChild("Btn", icon))
                if (Button* button = FindButton(node))
                    button->SetAction(
                        [this, i](void*, EventArgs<>&) { SelectTag(static_cast<BookmarkType>(i)); });
        }
    }
    inputFieldText = FindInputField("InputField_Name", transform());
}

void UIBookMarkPopup::SetupPopupMenu(std::string_view name, int32_t x, int32_t y, BookmarkType tag) {
    OpenPopupMenu();
    // Set before the caption below is chosen, because KeyOf(location) decides whether the tile
    // already has a bookmark.
    location = Model::World::Coordinate(x, y);
    if (Label* label = locationX.Get()) label->SetLabel(std::to_string(x));
    if (Label* label = locationY.Get()) label->SetLabel(std::to_string(y));
    // Goes through SelectTag so that the stored tag and the highlighted icon agree from the start.
    SelectTag(tag);
    if (::InputField* field = inputFieldText.Get()) field->SetText(name);
    Model::User* user = CurrentUser();
    // The tile, tag and name are already shown at this point; only the count and the button
    // caption need a user.
    if (user == nullptr) return;
    maxBookmarkCount = BookmarkLimit(*user);
    const auto& store = user->Preference().Bookmark();
    if (Label* label = confirmNum.Get())
        label->SetLabel(std::to_string(store.Count()) + " / " + std::to_string(maxBookmarkCount));
    // The caption is the edit text when the store already has this tile's key, and the create text
    // otherwise.
    if (Label* label = confirmText.Get())
        label->SetLabel(
            Localization::Translator::Get(store.ContainsKey(KeyOf(location)) ? "$$수정하기" : "$$만들기"));
}

void UIBookMarkPopup::SelectTag(BookmarkType tag) {
    bookmarkTag = tag;
    // Visits each mark, switching the chosen one on and the others off, so at most one is lit.
    for (int i = 0; i < TagCount; ++i)
        if (Motor::GameObject* mark = tagSelected[i].Get()) mark->SetActive(i == static_cast<int>(tag));
}

void UIBookMarkPopup::OnClickConfirm() {
    Model::User* user = CurrentUser();
    Controller::GameController* game = Controller::GameController::Instance();
    // With no user or controller there is nowhere to save, so the popup closes and the input is
    // dropped.
    if (user == nullptr || game == nullptr) {
        ClosePopupMenu();
        return;
    }
    if (static_cast<int32_t>(user->Preference().Bookmark().Count()) >= maxBookmarkCount) {
        if (UIManager::Verify())
            UIManager::Instance()->ShowToast(WatchtowerAtMaxLevel(*user)
                                                 ? Model::ToastTrait::NoSaveBookmarkWatchtowerMax
                                                 : Model::ToastTrait::NoSaveBookmark,
                                             "", "", 0);
        ClosePopupMenu();
        return;
    }
    std::string name;
    // A missing field or an unset text gives an empty name, which is still saved.
    if (::InputField* field = inputFieldText.Get()) name = field->Text().value_or("");
    // A bookmark name is typed by the player like a chat line: banned words are masked before it is kept.
    name = Censor::Instance()->CensorText(name);
    // Uses the tile given to SetupPopupMenu and the tag last passed to SelectTag, together with
    // the masked name.
    game->Preference().SaveBookmark(Model::BookMarkData{location, name, bookmarkTag});
    if (UIManager::Verify())
        UIManager::Instance()->ShowToast(Model::ToastTrait::AddBookmarkSuccess, "", "", 0);
    ClosePopupMenu();
}

} // namespace Tarnwick::Skarvo::Client
