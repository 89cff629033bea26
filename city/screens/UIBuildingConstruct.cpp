/*
 * Pages through the building families a slot allows and redraws the whole screen for the one
 * shown. InstallPopupMenu swaps the slot's placeholder out, OpenPopupMenu fills the family list
 * and hangs that category's previews on the slot, and UpdateBuildingMenu draws from there on. The
 * index buildingIndex selects both the family and its preview, so the two lists must keep the same
 * order. Previews are made once in Awake and lent to slots; ReturnPreviews must take them back
 * before another slot borrows them or the screen goes dark. Clicks end in Construct, which checks
 * and then calls the installed callback.
 */
#include "city/screens/UIBuildingConstruct.h"

#include <string>

#include "app/assets/AssetAssist.h"
#include "city/buildings/BuildingModel.h"
#include "city/buildings/SlotModel.h"
#include "core/Logger.h"
#include "data/Building.h"
#include "data/BuildingSlot.h"
#include "data/BuildingTrait.h"
#include "data/CityProperty.h"
#include "data/Cost.h"
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/UISwiper.h"
#include "ui/effects/CultureNumber.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

using Model::BuildingSlotCategory;

namespace {

// Accepts null, so callers can pass what a cache returns even if the widget was not found in the
// template.
void SetShown(UIMonoObject* widget, bool shown) {
    if (widget != nullptr) widget->gameObject()->SetActive(shown);
}

std::string FrameIcon(const Model::Building& family) {
    return "UI_Img/Building/" + family.FrameIconName();
}

} // namespace

// ---- the arrows ----

void UIBuildingConstruct::UIPreviewButton::ActiveSelf(bool shown) const {
    SetShown(button.Get(), shown);
}

void UIBuildingConstruct::UIPreviewButton::Bind(const std::shared_ptr<const Motor::Sprite>& icon,
                                                std::string_view text) const {
    if (Image* image = iconImage.Get()) image->SetImage(icon);
    if (Label* l = label.Get()) l->SetLabel(text);
}

// ---- creation ----

void UIBuildingConstruct::SetInvokeEvent(Invoke construct, Invoke immediateConstruct) {
    OnConstruction = std::move(construct);
    // Copied here and moved only on the next line: both buttons need the callback, and moving it
    // first would leave nothing dependable to copy.
    OnImmediateConstruction = immediateConstruct;
    OnFreeConstruction = std::move(immediateConstruct);
}

// Looks up the widgets and wires the buttons once. Each lookup is guarded, so a child missing from
// the template leaves its cache empty and the drawing code passes over it.
void UIBuildingConstruct::Awake() {
    ConstructBase::Awake();
    if (Motor::Transform* contents = FindChild("Group_Contents", transform())) {
        if (Motor::Transform* box = FindChild("Btn_Area/Button_box", contents)) {
            immediateConstruction = FindButton("01_btn", box);
            construction = FindButton("02_btn", box);
            freeButton = FindButton("Free_btn", box);
        }
        if (Button* b = immediateConstruction.Get()) {
            instantCashLabel = FindLabel("Group/Text", b->transform());
            b->SetAction([this](void*, EventArgs<>&) { OnClickImmediateConstruction(); });
        }
        if (Button* b = construction.Get()) {
            constructionTime = FindLabel("timer/Text", b->transform());
            b->SetAction([this](void*, EventArgs<>&) { OnClickConstruction(); });
        }
        if (Button* b = freeButton.Get())
            b->SetAction([this](void*, EventArgs<>&) { OnClickFreeConstruction(); });
        scrollRect = FindChild("Scroll View", contents);
    }
    if (Motor::Transform* middle = FindChild("Group_Middle", transform())) {
        buildDescript = FindLabel("Text_info", middle);
        buildingIcon = FindImage("Icon_Building", middle);
    }
    buildCount = FindLabel("Text_Node/Text", transform());
    // Taken before any drawing, because UpdateBuildingMenu paints this label red at the limit and
    // needs the template's colour to go back to.
    if (Label* count = buildCount.Get()) defaultCountColor = count->GetColor();
    if (Motor::Transform* arrows = FindChild("Group_Arrow", transform())) {
        auto wrap = [this, arrows](std::string_view path, UIPreviewButton& preview,
                                   void (UIBuildingConstruct::*step)()) {
            preview.button = FindButton(path, arrows);
            Button* b = preview.button.Get();
            if (b == nullptr) return;
            preview.iconImage = FindImage("Icon", b->transform());
            if (Motor::Transform* resource = FindChild("ResourceIcon", b->transform()))
                preview.label = FindLabel("Text_Node/Text", resource);
            // The action outlives this lambda, so it captures only the screen and the step, both
            // by value, and none of the local transforms.
            b->SetAction([this, step](void*, EventArgs<>&) { (this->*step)(); });
        };
        wrap("L/Left", previousPreviewButton, &UIBuildingConstruct::OnPrevious);
        wrap("R/Right", nextPreviewButton, &UIBuildingConstruct::OnNext);
    }

    auto* buffer = Motor::GameObject::Create("BuildingsBuffer");
    buildingBuffer = buffer->transform();
    // Walks the same GetBuildings lists that OpenPopupMenu later copies into currentBuildingList;
    // that shared order is what lets one index serve families and previews alike.
    for (const auto category : {BuildingSlotCategory::City, BuildingSlotCategory::Resource}) {
        auto& previews = category == BuildingSlotCategory::City ? stanbyCityBuilding : stanbyResourceBuilding;
        for (const auto& family : Model::Building::GetBuildings(category)) {
            Motor::Transform* preview =
                family ? AssetAssist::Instantiate(BuildingModel::PrefabPath(family->PrefabName()),
                                                  buffer->transform())
                       : nullptr;
            // A missing template keeps its place in the list, so the n-th preview stays the n-th family's.
            if (preview != nullptr) preview->gameObject()->SetActive(false);
            previews.emplace_back(preview != nullptr ? preview->gameObject() : nullptr);
        }
    }
    if (Motor::Transform* swipeArea = FindChild("SwipeArea", transform())) {
        auto* swiper = swipeArea->gameObject()->GetOrAddComponent<UISwiper>();
        swiper->Init(
            SwiperSensitive::Middle, [this] { OnNext(); }, [this] { OnPrevious(); }, {}, {});
    }
}

void UIBuildingConstruct::Destroy() {
    // The previews and their holder go with the screen.
    if (Motor::Transform* buffer = buildingBuffer.Get()) Motor::Object::Destroy(buffer->gameObject());
    // Destroying the holder is not enough: while the screen is open, one category's previews hang
    // under the slot's transform and would be left standing in the city.
    for (auto* list : {&stanbyCityBuilding, &stanbyResourceBuilding})
        for (auto& preview : *list)
            if (Motor::GameObject* object = preview.Get()) Motor::Object::Destroy(object);
    ConstructBase::Destroy();
}

// ---- opening and closing ----

void UIBuildingConstruct::InstallPopupMenu(BuildingModel* model) {
    // A null or destroyed model, or one that is not an empty slot's placeholder, changes no
    // placeholder here but still goes to the base class.
    if (model != nullptr && !model->IsDestroyed()) {
        if (auto* placeholder = dynamic_cast<EmptyBuildingModel*>(model)) {
            // Opened again for another slot while open: the slot left behind gets its placeholder back.
            if (EmptyBuildingModel* previous = emptyBuildingModel.Get();
                previous != nullptr && previous != placeholder)
                previous->gameObject()->SetActive(true);
            emptyBuildingModel = placeholder;
            placeholder->gameObject()->SetActive(false);
        }
    }
    ConstructBase::InstallPopupMenu(model);
}

// Needs a model from InstallPopupMenu. The family list and the starting index are settled first,
// then the base opens, then the previews move to the slot, and the drawing comes last because it
// uses all of these.
void UIBuildingConstruct::OpenPopupMenu() {
    BuildingModel* model = InstalledModel();
    if (model == nullptr) {
        Logger::Error("InstallPopupMenu first");
        return;
    }
    SlotModel* slot = model->OwnSlotModel();
    // A model without a slot, or a slot without slot data, counts as Invalid; its list stays empty
    // and the opening is called off below.
    const auto category = slot != nullptr && slot->BuildingSlot() ? slot->BuildingSlot()->Category()
                                                                  : BuildingSlotCategory::Invalid;
    currentBuildingList.clear();
    // Only the City and Resource categories have a list (the others' view holds none).
    if (category == BuildingSlotCategory::City || category == BuildingSlotCategory::Resource)
        for (const auto& family : Model::Building::GetBuildings(category))
            currentBuildingList.push_back(family);
    if (currentBuildingList.empty()) {
        // Nothing opens for this slot: the slot keeps its placeholder and the screen its closed state.
        if (EmptyBuildingModel* placeholder = emptyBuildingModel.Get())
            placeholder->gameObject()->SetActive(true);
        emptyBuildingModel.Reset();
        ForgetModel();
        return;
    }
    const bool several = currentBuildingList.size() > 1;
    previousPreviewButton.ActiveSelf(several);
    nextPreviewButton.ActiveSelf(several);

    // Starts at the first family that can still be built. With counts 2 / 2, 1 / 3 and 0 / 1 the
    // index becomes 1; if each family is at its limit it stays 0, and the first one is shown with
    // its castle requirement.
    buildingIndex = 0;
    if (several) {
        for (std::size_t i = 0; i < currentBuildingList.size(); ++i) {
            const auto [built, limit] = CountAndLimit(*currentBuildingList[i]);
            if (built < limit) {
                buildingIndex = static_cast<int32_t>(i);
                break;
            }
        }
    }

    // By now the list and index belong to this slot, so a call to ShownFamily during the base's
    // opening already gets the right family.
    ConstructBase::OpenPopupMenu();

    // Previews of an earlier opening go back to their holder before this slot takes its own.
    ReturnPreviews();
    // Must come after ReturnPreviews, which works on the list this pointer names: switched
    // earlier, the previews of the other category would stay on the slot left behind.
    currentStanby = category == BuildingSlotCategory::City ? &stanbyCityBuilding : &stanbyResourceBuilding;
    for (const auto& preview : *currentStanby) {
        Motor::GameObject* object = preview.Get();
        if (object == nullptr || slot == nullptr) continue;
        // The previews are still inactive here, all at the slot's origin without rotation;
        // UpdateBuildingMenu then activates the one at buildingIndex.
        object->transform()->SetParent(slot->transform(), false);
        object->transform()->SetLocalPosition({0, 0, 0});
        object->transform()->SetLocalRotation(Motor::Quaternion::identity);
    }
    UpdateBuildingMenu();
}

BuildingCamera::Place UIBuildingConstruct::BuildingPicturePlace() const {
    return PictureBetween("Group_Middle", "Text_Node");
}

void UIBuildingConstruct::ClosePopupMenu() {
    ConstructBase::ClosePopupMenu();
    if (EmptyBuildingModel* placeholder = emptyBuildingModel.Get())
        placeholder->gameObject()->SetActive(true);
}

void UIBuildingConstruct::Release() {
    ConstructBase::Release();
    // With the list empty, ShownFamily returns null even though the index is 0, so a late redraw
    // or click stops at its first check.
    currentBuildingList.clear();
    buildingIndex = 0;
}

void UIBuildingConstruct::OnDisable() {
    // Comes first so that no preview stays visible on the slot once the screen is disabled.
    ReturnPreviews();
    ConstructBase::OnDisable();
    Release();
    if (Label* l = buildDescript.Get()) l->SetLabel("");
    if (Label* l = buildCount.Get()) l->SetLabel("");
}

// Hides the borrowed previews and hangs them under the holder again. It may be called at any time:
// afterwards currentStanby names the empty list, so a second call finds nothing to move.
void UIBuildingConstruct::ReturnPreviews() {
    Motor::Transform* buffer = buildingBuffer.Get();
    if (buffer == nullptr) return;
    for (const auto& preview : *currentStanby)
        if (Motor::GameObject* object = preview.Get()) {
            object->SetActive(false);
            object->transform()->SetParent(buffer, false);
        }
    currentStanby = &noStanby;
}

// ---- drawing ----

std::shared_ptr<const Model::Building> UIBuildingConstruct::ShownFamily() const {
    // Also covers an empty list, where index 0 is already out of range.
    if (buildingIndex < 0 || buildingIndex >= static_cast<int32_t>(currentBuildingList.size()))
        return nullptr;
    return currentBuildingList[buildingIndex];
}

// Without a user the answer is 0 and 0, and without data for the castle's level the limit is 0.
// Callers test built < limit, so both cases read as "no room left". The count is asked by family
// id, the limit by the id of the building passed in.
std::pair<int32_t, int32_t> UIBuildingConstruct::CountAndLimit(const Model::Building& family) const {
    Model::User* user = CurrentUser();
    if (user == nullptr) return {0, 0};
    const int32_t built = user->City().GetTotalCount(family.FamilyID());
    const auto property = Model::CityProperty::Get(user->City().CastleLevel());
    const int32_t limit = property ? property->GetLimitCount(family.ID()) : 0;
    return {built, limit};
}

// Gives two results: the family's first-level building through the parameter, and its cost for the
// current user as the return value. The parameter is assigned on each call, to null when no family
// is shown. The cost is null without a user even if the building was found.
std::shared_ptr<Model::Cost>
UIBuildingConstruct::FirstLevelCost(std::shared_ptr<const Model::Building>& first) const {
    const auto family = ShownFamily();
    Model::User* user = CurrentUser();
    first = family ? Model::Building::GetFirstLevel(family->FamilyID()) : nullptr;
    return first && user != nullptr ? user->City().GetConstructCost(*first) : nullptr;
}

Motor::Transform* UIBuildingConstruct::RequirementContent() const {
    Motor::Transform* scroll = scrollRect.Get();
    if (scroll == nullptr) return nullptr;
    // Prefers the content the scroll component itself names; the fixed child path is used only
    // when there is no such component or it has no content.
    if (auto* rect = scroll->gameObject()->GetComponent<Motor::ScrollRect>())
        if (Motor::RectTransform* content = rect->content()) return content;
    return scroll->Find("Viewport/Content");
}

// With one family or none there is nothing to page to, and OpenPopupMenu has already hidden both
// arrows.
void UIBuildingConstruct::BindPreviewButtons() {
    if (currentBuildingList.size() <= 1) return;
    const int32_t count = static_cast<int32_t>(currentBuildingList.size());
    const auto bind = [this, count](const UIPreviewButton& preview, int32_t index) {
        // Hides the arrow that would lead past an end. At index 0 of 3 families the left arrow
        // gets -1 and disappears, while the right one gets 1 and shows the second family.
        if (index < 0 || index >= count) {
            preview.ActiveSelf(false);
            return;
        }
        const auto& family = currentBuildingList[index];
        const auto [built, limit] = CountAndLimit(*family);
        preview.ActiveSelf(true);
        preview.Bind(AssetAssist::LoadSprite(FrameIcon(*family)),
                     UITextExtension::AsPaintedString(std::to_string(built) + " / " + std::to_string(limit),
                                                      built < limit));
    };
    bind(previousPreviewButton, buildingIndex - 1);
    bind(nextPreviewButton, buildingIndex + 1);
}

// The one place that redraws the screen, reached from opening, paging and refreshing. It reads the
// counts, cost and rows from the model each time, so callers only have to set buildingIndex first.
// Without a shown family or a user it leaves the screen as it is.
void UIBuildingConstruct::UpdateBuildingMenu() {
    const auto family = ShownFamily();
    Model::User* user = CurrentUser();
    if (!family || user == nullptr) return;
    BindPreviewButtons();
    if (Label* title = Title()) title->SetLabel(family->Name());
    ChangeInstantCashLabelColor();
    if (Image* icon = buildingIcon.Get()) icon->SetImage(AssetAssist::LoadSprite(FrameIcon(*family)));
    // Goes through the whole list so that the preview shown before is switched off in the same
    // pass. A gap left by a missing template is skipped without shifting the others.
    for (std::size_t i = 0; i < currentStanby->size(); ++i)
        if (Motor::GameObject* preview = (*currentStanby)[i].Get())
            preview->SetActive(static_cast<int32_t>(i) == buildingIndex);
    // The next family's building may stand taller: the open screen's camera frames it anew.
    if (BuildingCamera* camera = BuildingCamera::Instance(); camera != nullptr && IsOpen) camera->Fit();

    const auto [built, limit] = CountAndLimit(*family);
    if (Label* count = buildCount.Get()) {
        count->SetLabel(std::to_string(built) + " / " + std::to_string(limit));
        count->SetColor(built < limit ? defaultCountColor : Motor::Color::red);
    }
    if (Label* desc = buildDescript.Get()) desc->SetLabel(family->Description());

    std::shared_ptr<const Model::Building> first;
    const auto cost = FirstLevelCost(first);
    bool enough = true;
    // The call also reports through enough, passed by reference, whether the requirements are met;
    // that decides the look of the instant button below.
    auto rows = GetConstructionMaterialListItemData(first.get(), cost.get(), enough);
    if (built >= limit) {
        // At its limit the family waits for the castle: the castle level that raises the limit is the one
        // requirement left.
        std::erase_if(rows, [](const ConstructionMaterialListItemData& row) {
            return row.Trait == ConstructionMaterialTrait::Prerequisite;
        });
        const auto property = Model::CityProperty::Get(user->City().CastleLevel());
        // The castle level at which the limit next rises, or 0 when there is no data for the
        // present level.
        const int32_t castleLevel = property ? property->GetNextLimitCastle(family->ID()) : 0;
        // For a family at 2 / 2 the list now holds its non-prerequisite rows followed by this
        // castle row.
        rows.push_back(ConstructionMaterialListItemData::CreatePrerequisiteMaterial(
            Model::Building::Get(Model::Building::GetID(Model::BuildingTrait::Castle, castleLevel))));
        enough = false;
    }
    // Follows from the rows above, so a family at its limit is always shown grey. This sets the
    // instant button only, and Construct makes its own check on a click.
    if (Button* instant = immediateConstruction.Get()) instant->SetIsGrayScaled(!enough);
    if (Label* time = constructionTime.Get())
        time->SetLabel(UITextExtension::AsSimpleTime(cost ? cost->Time() : 0));
    ChangeInstantCashLabelColor();
    FillRequirementList(RequirementContent(), rows);
}

// Prices the instant finish from the cost, the user's resources and the free construction seconds,
// then picks the button: a price of 0 shows the free one, a price above 0 the instant one, never
// both. Since resources enter the price, it has to be worked out again when they change. Without a
// cost or user both buttons stay as they were.
void UIBuildingConstruct::ChangeInstantCashLabelColor() {
    Model::User* user = CurrentUser();
    std::shared_ptr<const Model::Building> first;
    const auto cost = FirstLevelCost(first);
    if (!cost || user == nullptr) return;
    const int32_t cash =
        cost->GetInstantCash(user->Inventory().Resource(), user->City().GetFreeConstructionSecond());
    SetShown(immediateConstruction.Get(), cash > 0);
    SetShown(freeButton.Get(), cash == 0);
    if (cash > 0)
        if (Label* price = instantCashLabel.Get()) {
            price->SetLabel(CultureNumber::Format(static_cast<int64_t>(cash), "N0"));
            // Red only when the gold falls short: a price of 120 is red with 100 gold and white
            // with exactly 120.
            price->SetColor(user->Inventory().Gold() < cash ? Motor::Color::red : Motor::Color::white);
        }
}

void UIBuildingConstruct::RefreshConstructionMaterial() {
    UpdateBuildingMenu();
}

void UIBuildingConstruct::ChangeBuilding() {
    UpdateBuildingMenu();
    ChangeInstantCashLabelColor();
}

void UIBuildingConstruct::OnUpdateContent() {
    UpdateBuildingMenu();
}

bool UIBuildingConstruct::ChangeBuildingFamily(int32_t familyID) {
    for (std::size_t i = 0; i < currentBuildingList.size(); ++i) {
        if (currentBuildingList[i]->FamilyID() != familyID) continue;
        buildingIndex = static_cast<int32_t>(i);
        ChangeBuilding();
        return true;
    }
    return false;
}

void UIBuildingConstruct::OnPrevious() {
    // Paging stops at the first family and does not wrap round. The swipe area calls this too, so
    // the limit must hold here and not just in the hidden arrow.
    if (buildingIndex - 1 < 0) {
        buildingIndex = 0;
        return;
    }
    --buildingIndex;
    ChangeBuilding();
}

void UIBuildingConstruct::OnNext() {
    // Adding one before comparing also handles an empty list: 1 >= 0 returns at once. With 3
    // families, index 2 gives 3 >= 3 and stays.
    if (buildingIndex + 1 >= static_cast<int32_t>(currentBuildingList.size())) return;
    ++buildingIndex;
    ChangeBuilding();
}

// ---- buttons ----

void UIBuildingConstruct::Construct(bool isInstantly, const Invoke& callback) {
    // All three buttons come through here. The shown family and its cost are read afresh at the
    // click, not kept from the last redraw, so the check works on the user's present state.
    BuildingModel* model = InstalledModel();
    const auto family = ShownFamily();
    if (model == nullptr || !family) return;
    std::shared_ptr<const Model::Building> first;
    const auto cost = FirstLevelCost(first);
    // Only the building is tested, because its prerequisites are read next; the cost may be null
    // and is handed to CheckConstruction as such.
    if (!first) return;
    if (!CheckConstruction(cost.get(), first->Prerequisite().get(), isInstantly)) return;
    SlotModel* slot = model->OwnSlotModel();
    if (slot == nullptr || !slot->BuildingSlot()) return;
    // The callback gets the family's id, not the id of its first level. If none is installed, the
    // check still runs and nothing follows.
    if (callback) callback(slot->BuildingSlot()->ID(), family->FamilyID());
}

void UIBuildingConstruct::OnClickConstruction() {
    Construct(false, OnConstruction);
}

void UIBuildingConstruct::OnClickImmediateConstruction() {
    Construct(true, OnImmediateConstruction);
}

void UIBuildingConstruct::OnClickFreeConstruction() {
    // Checked under the same rule as an instant build; only the callback differs, and
    // SetInvokeEvent gives both members the same one.
    Construct(true, OnFreeConstruction);
}

} // namespace Tarnwick::Skarvo::Client
