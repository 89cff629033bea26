/*
 * Lists the player icons as cells and keeps the picked one in iconID until the change button
 * passes it to the lord controller. Setup builds one data row per icon, binds the rows to cells
 * and opens the popup. A tap runs the row's SetIcon, which leads to Pick and then Redraw; binding
 * the cells again makes each ask IsSelected whether to show its mark.
 */
#include "heroes/lord/LordPortraitListPopup.h"

#include <algorithm>

#include "app/assets/AssetAssist.h"
#include "controllers/GameController.h"
#include "controllers/LordController.h"
#include "controllers/RunningGame.h"
#include "data/PlayerIcon.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "model/user/User.h"
#include "model/user/UserGeneralComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

// ---- a cell ----

void LordPortraitListItem::Awake() {
    ListItem::Awake();
    // OnEnter calls Awake itself so that a cell can be bound before its own start. The flag keeps
    // the search and the button wiring to one run.
    if (found) return;
    found = true;
    if (Motor::Transform* mark = FindChild("Selected", transform())) selected = mark->gameObject();
    face = FindImage("FaceImg", transform());
    if (Button* button = FindButton("FaceBg", transform()))
        button->SetAction([this](void*, EventArgs<>&) {
            // Data is read at the tap, so a cell bound to another row later acts for that row.
            if (Data && Data->SetIcon) Data->SetIcon(Data->IconDataID);
        });
}

void LordPortraitListItem::OnEnter(const std::shared_ptr<LordPortraitListData>& entry) {
    Awake();
    if (!entry) return;
    if (const auto row = Model::PlayerIcon::Get(entry->IconDataID))
        if (Image* image = face.Get())
            if (auto sprite = AssetAssist::LoadIcon(row->Icon())) image->SetImage(sprite);
    if (Motor::GameObject* mark = selected.Get())
        mark->SetActive(entry->IsSelected && entry->IsSelected(entry->IconDataID));
}

bool LordPortraitListItem::SelectedShown() const {
    const Motor::GameObject* mark = selected.Get();
    return mark != nullptr && mark->activeSelf();
}

// ---- the list ----

void LordPortraitListPopup::Awake() {
    FullPopupBase::Awake();
    if (Motor::Transform* list = FindChild("Group_Scroll View/Viewport/Content", transform())) grid = list;
    if (Motor::Transform* box = FindChild("Button_box", transform()))
        if (Button* button = FindButton("btn", box))
            button->SetAction([this](void*, EventArgs<>&) { OnClickChange(); });
}

void LordPortraitListPopup::Setup() {
    Controller::GameController* game = Controller::RunningGame();
    const auto& user = game != nullptr ? game->CurrentUser() : nullptr;
    iconID = user ? user->General().IconIndex() : 0;
    rows.clear();
    for (const auto& icon : Model::PlayerIcon::All()) {
        if (!icon) continue;
        auto data = std::make_shared<LordPortraitListData>();
        data->IconDataID = icon->ID();
        // The comparison reads iconID when called, so Pick needs no new rows. Both functions hold
        // the popup's pointer and must not be called after it is gone.
        data->IsSelected = [this](int32_t id) { return id == iconID; };
        data->SetIcon = [this](int32_t id) { Pick(id); };
        rows.push_back(std::move(data));
    }
    Motor::Transform* content = grid.Get();
    // Cells from an earlier Setup are reused and only the shortfall is loaded. A failed load has
    // to leave the loop, since the count would no longer grow.
    while (content != nullptr && cells.size() < rows.size() && UIManager::Verify()) {
        auto* cell =
            UIManager::Instance()->LoadUI<LordPortraitListItem>(LordPortraitListItem::AssetPath, content);
        if (cell == nullptr) break;
        cell->gameObject()->SetActive(true);
        cells.push_back(cell);
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Surplus cells are hidden, not destroyed: with 5 cells and 3 rows, the last two go
        // inactive.
        cells[i]->gameObject()->SetActive(i < rows.size());
        if (i < rows.size()) cells[i]->Bind(rows[i]);
    }
    if (auto* rect = dynamic_cast<Motor::RectTransform*>(content))
        Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    const auto current = Model::PlayerIcon::Get(iconID);
    scrolledTo = current ? current->Order() - 1 : 0;
    // Scroll so that the current portrait's row is in view.
    if (auto* scroll = GetComponentInChildren<Motor::ScrollRect>(true))
        if (!rows.empty()) {
            // The scroll position is 1 at the top and 0 at the bottom. The icon with Order 5 among
            // 9 rows gives 4 / 8 = 0.5, the middle; a single row would divide by zero and counts
            // as the top.
            const float share = rows.size() > 1 ? static_cast<float>(scrolledTo) / (rows.size() - 1) : 0.0f;
            scroll->SetVerticalNormalizedPosition(1.0f - std::clamp(share, 0.0f, 1.0f));
        }
    OpenPopupMenu();
}

void LordPortraitListPopup::Pick(int32_t id) {
    // The choice is only local here; leaving the popup without the change button sends nothing.
    iconID = id;
    Redraw();
}

void LordPortraitListPopup::Redraw() {
    for (std::size_t i = 0; i < cells.size() && i < rows.size(); ++i)
        cells[i]->Bind(rows[i]);
}

void LordPortraitListPopup::OnClickChange() {
    if (Controller::GameController* game = Controller::RunningGame()) game->Lord().ChangeIconIndex(iconID);
    // The event is raised after the controller call, and also when no game is running.
    UpdateSettingPopup.Invoke(this, EventArgs<>::Empty);
    ClosePopupMenu();
}

} // namespace Tarnwick::Skarvo::Client
