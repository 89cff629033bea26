/*
 * Runs a flag editor in which three lists, one per part of the flag, feed a single preview emblem.
 * Awake links the widgets, and each OpenPopupMenu rebuilds the row data from the alliance's flag
 * and binds the preview to it. A tapped row calls back into OnItemDataClicked, which changes the
 * preview, moves the selection mark and decides whether the save button is grey. That grey state
 * is also the lock that OnSave checks, so preview and button have to be updated together. The
 * choices to be saved are read from the preview, not from the lists.
 */
#include "alliance/UIAllianceFlagEditPopup.h"

#include <algorithm>

#include "alliance/UIAllianceCustomFlagEditPopup.h"
#include "controllers/AllianceController.h"
#include "controllers/GameController.h"
#include "data/AllianceFlagPreset.h"
#include "data/MagicValue.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "engine/ui/LayoutGroup.h"
#include "hud/widgets/AllianceFlagPreset.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceFlagComponent.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/effects/CultureNumber.h"
#include "ui/effects/UIPrefabInstantiator.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

using Model::AllianceFlagPresetTrait;

namespace {

// The rows of one kind's table, in table order.
std::vector<int32_t> PresetIDs(AllianceFlagPresetTrait trait) {
    std::vector<int32_t> ids;
    auto collect = [&ids](const auto& rows) {
        for (const auto& [id, row] : rows)
            ids.push_back(id);
    };
    // A kind outside these three yields an empty list.
    switch (trait) {
    case AllianceFlagPresetTrait::Shape:
        collect(Model::AllianceFlagPreset::ShapeData());
        break;
    case AllianceFlagPresetTrait::Color:
        collect(Model::AllianceFlagPreset::ColorData());
        break;
    case AllianceFlagPresetTrait::Mark:
        collect(Model::AllianceFlagPreset::MarkData());
        break;
    }
    return ids;
}

} // namespace

void UIAllianceFlagEditPopup::Awake() {
    FullPopupBase::Awake();
    // Read before the widgets are looked up, because the end of Awake writes it on the price label
    // and OnSave compares the player's gold with it.
    ChangePresetCash = Model::AllianceComponents::AllianceFlagComponent::PresetChangePrice();
    Motor::Transform* content = FindChild("Group_Content", transform());
    if (content != nullptr) {
        if (Motor::Transform* link = FindChild("Flag/Flag_Link", content)) {
            // The emblem is a linked layout: its placeholder brings it in; a layout put in place is taken
            // as it is.
            Motor::GameObject* emblem = link->gameObject();
            if (auto* placeholder = link->gameObject()->GetComponent<UIPrefabInstantiator>())
                if (Motor::GameObject* instance = placeholder->Instance()) emblem = instance;
            flagPreset = emblem->GetOrAddComponent<UIAllianceFlagPreset>();
        }
        // SetRowType takes the row class as a template argument, which must be fixed at compile
        // time. Each table entry therefore carries a small captureless function for it, and one
        // loop can set up all three lists.
        struct ListSetup {
            AllianceFlagPresetTrait trait;
            const char* node;
            const char* rowPath;
            void (*setRow)(AllianceFlagPresetScroll&);
        };
        const ListSetup lists[] = {
            {AllianceFlagPresetTrait::Shape, "Scroll_Content/01_Scroll View",
             AllianceFlagPresetShapeItem::Path,
             [](AllianceFlagPresetScroll& s) { s.SetRowType<AllianceFlagPresetShapeItem>(); }},
            {AllianceFlagPresetTrait::Color, "Scroll_Content/02_Scroll View",
             AllianceFlagPresetColorItem::Path,
             [](AllianceFlagPresetScroll& s) { s.SetRowType<AllianceFlagPresetColorItem>(); }},
            {AllianceFlagPresetTrait::Mark, "Scroll_Content/03_Scroll View", AllianceFlagPresetMarkItem::Path,
             [](AllianceFlagPresetScroll& s) { s.SetRowType<AllianceFlagPresetMarkItem>(); }},
        };
        for (const auto& list : lists) {
            Motor::Transform* node = FindChild(list.node, content);
            // A kind whose node is absent gets no entry in scrolls. Scroll then returns null for
            // it, and BuildList still creates its data without showing it.
            if (node == nullptr) continue;
            auto* scroll = node->gameObject()->GetOrAddComponent<AllianceFlagPresetScroll>();
            scroll->SetItemPrefabPath(list.rowPath);
            list.setRow(*scroll);
            scrolls[list.trait] = scroll;
        }
    }
    Motor::Transform* buttons = FindChild("Group_Bottom/Group_Btn", transform());
    if (Button* custom = FindButton("Btn1", buttons)) {
        custom->gameObject()->SetActive(false);
        custom->SetAction([this](void*, EventArgs<>&) { OnCustom(); });
    }
    savePresetButton = FindButton("Btn2", buttons);
    if (Button* save = savePresetButton.Get()) {
        // Grey until a choice differs from the saved flag; OnSave returns at once while the button
        // is grey.
        save->SetIsGrayScaled(true);
        save->SetAction([this](void*, EventArgs<>&) { OnSave(); });
        savePresetPriceLabel = FindLabel("Cash/Num", save->transform());
    }
    if (Label* price = savePresetPriceLabel.Get())
        price->SetLabel(CultureNumber::Format(static_cast<std::int64_t>(ChangePresetCash), "N0"));
}

UIAllianceFlagEditPopup* UIAllianceFlagEditPopup::Create(Motor::Transform* popupLayer,
                                                         Controller::GameController& game) {
    auto* popup = UIManager::Instance()->LoadPopupUI<UIAllianceFlagEditPopup>(Path, popupLayer, true);
    // The hub is set only after LoadPopupUI has returned, so code running during the load gets the
    // global instance from Game().
    if (popup != nullptr) popup->Setup(game);
    return popup;
}

// Keeps a plain pointer without owning the hub, which must outlive the popup's use of it.
void UIAllianceFlagEditPopup::Setup(Controller::GameController& hub) {
    game = &hub;
}

Controller::GameController& UIAllianceFlagEditPopup::Game() const {
    return game != nullptr ? *game : *Controller::GameController::Instance();
}

AllianceFlagPresetScroll* UIAllianceFlagEditPopup::Scroll(AllianceFlagPresetTrait trait) const {
    auto found = scrolls.find(trait);
    return found != scrolls.end() ? found->second.Get() : nullptr;
}

// Returns a reference to the member, which is null before the first BindScrollData and is replaced
// by each later one. An unknown kind gets the colour list.
const std::shared_ptr<UIAllianceFlagEditPopup::DataList>&
UIAllianceFlagEditPopup::ItemDataList(AllianceFlagPresetTrait trait) const {
    switch (trait) {
    case AllianceFlagPresetTrait::Shape:
        return shapeItemDataList;
    case AllianceFlagPresetTrait::Mark:
        return markItemDataList;
    case AllianceFlagPresetTrait::Color:
    default:
        return colorItemDataList;
    }
}

void UIAllianceFlagEditPopup::OpenPopupMenu() {
    FullPopupBase::OpenPopupMenu();
    BindScrollData();
    const auto& alliance = Game().Alliance().Alliance();
    if (UIAllianceFlagPreset* preview = flagPreset.Get())
        preview->Bind(alliance ? &alliance->Flag() : nullptr);
    if (Button* save = savePresetButton.Get()) save->SetIsGrayScaled(true);
}

// Makes new row objects on each call and hands the same list to the scroll and to the caller. With
// table IDs 1, 2, 3 and chosenID 2, only the second row starts selected; a chosenID that is not in
// the table leaves all rows unselected.
std::shared_ptr<UIAllianceFlagEditPopup::DataList>
UIAllianceFlagEditPopup::BuildList(AllianceFlagPresetTrait trait, int32_t chosenID) {
    auto list = std::make_shared<DataList>();
    for (const int32_t id : PresetIDs(trait)) {
        auto data = std::make_shared<AllianceFlagPresetItemData>();
        data->Trait = trait;
        data->ID = id;
        // The callback holds a plain pointer to the popup, so a row must not be clicked after the
        // popup is destroyed.
        data->OnClicked = [this](const AllianceFlagPresetItemDataPtr& clicked) {
            OnItemDataClicked(clicked);
        };
        data->Selected = id == chosenID;
        list->push_back(std::move(data));
    }
    if (AllianceFlagPresetScroll* scroll = Scroll(trait)) {
        scroll->InitData(list);
        // The rows are placed by the content's layout group, which runs when asked.
        if (Motor::RectTransform* content = scroll->ScrollRect()->content())
            Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    }
    return list;
}

// Without an alliance there is no flag to read, and 0 is passed as the chosen ID of each kind.
void UIAllianceFlagEditPopup::BindScrollData() {
    const auto& alliance = Game().Alliance().Alliance();
    const Model::AllianceComponents::AllianceFlagComponent* flag = alliance ? &alliance->Flag() : nullptr;
    shapeItemDataList = BuildList(AllianceFlagPresetTrait::Shape, flag ? flag->ShapeID() : 0);
    colorItemDataList = BuildList(AllianceFlagPresetTrait::Color, flag ? flag->ColorID() : 0);
    markItemDataList = BuildList(AllianceFlagPresetTrait::Mark, flag ? flag->MarkID() : 0);
}

// The order matters: the preview takes the new ID first so that CheckModified judges the new
// choice, and the selection is moved before RefreshItems so that the redrawn rows show it. Tapping
// another colour activates the save button; tapping the saved colour again greys it, provided
// shape and mark are also the saved ones.
void UIAllianceFlagEditPopup::OnItemDataClicked(const AllianceFlagPresetItemDataPtr& data) {
    if (!data) return;
    UIAllianceFlagPreset* preview = flagPreset.Get();
    if (preview != nullptr) {
        switch (data->Trait) {
        case AllianceFlagPresetTrait::Color:
            preview->BindColor(data->ID);
            break;
        case AllianceFlagPresetTrait::Shape:
            preview->BindShape(data->ID);
            break;
        case AllianceFlagPresetTrait::Mark:
            preview->BindMark(data->ID);
            break;
        }
    }
    AllianceFlagPresetScroll* scroll = Scroll(data->Trait);
    // Runs even when the kind has no scroll; OnSelected then falls back to the editor's own list.
    OnSelected(scroll, data);
    if (Button* save = savePresetButton.Get())
        save->SetIsGrayScaled(preview == nullptr || !preview->CheckModified());
    if (scroll != nullptr) scroll->RefreshItems();
}

void UIAllianceFlagEditPopup::OnSelected(AllianceFlagPresetScroll* scroll,
                                         const AllianceFlagPresetItemDataPtr& data) {
    // The list's own data when it has one, else the editor's list of that kind.
    std::shared_ptr<DataList> rows =
        scroll != nullptr && scroll->DataAll() ? scroll->DataAll() : ItemDataList(data->Trait);
    // Compares shared pointers, not IDs. A row object left over from an earlier BindScrollData is
    // not found, even if its ID matches, and the current selection stays untouched.
    if (!rows || std::find(rows->begin(), rows->end(), data) == rows->end()) return;
    for (const auto& row : *rows)
        if (row->Selected) row->Selected = false;
    // Set after the loop has cleared the old mark, so exactly one row is selected, also when the
    // tapped row was already the chosen one.
    data->Selected = true;
}

void UIAllianceFlagEditPopup::OnSave() {
    Button* save = savePresetButton.Get();
    if (save == nullptr || save->IsGrayScaled()) return;
    UIAllianceFlagPreset* preview = flagPreset.Get();
    if (preview == nullptr) return;
    const auto& user = Game().CurrentUser();
    // Gold equal to the price is enough: at a price of 200, 200 saves and 199 leads to the toast.
    // A missing user also ends at the toast.
    if (user && user->Inventory().Gold() >= ChangePresetCash) {
        // Copied into locals first, so the values sent to the controller and those bound to the
        // preview afterwards are the same three numbers. If SetFlagPreset throws, the lines after
        // it are skipped and the save button stays active with the choices kept.
        const int32_t shape = preview->ShapeID().Current;
        const int32_t color = preview->ColorID().Current;
        const int32_t mark = preview->MarkID().Current;
        // Refuses (throws) a player outside the alliance or below Master before anything changes here.
        Game().Alliance().SetFlagPreset(shape, color, mark);
        preview->Bind(shape, color, mark);
        save->SetIsGrayScaled(true);
        return;
    }
    auto& presenter = Game().Presenter();
    if (presenter.ShowToast)
        presenter.ShowToast(Model::ToastTrait::NoResource, Localization::Translator::Get("$$Cash"), "", 0);
}

// Does nothing when the scene provides no such popup.
void UIAllianceFlagEditPopup::OnCustom() {
    if (auto* custom = UIManager::Instance()->GetScenePopup<UIAllianceCustomFlagEditPopup>())
        custom->OpenPopupMenu();
}

} // namespace Tarnwick::Skarvo::Client
