/*
 * Runs the popup in which alliance members pay preparation points to add resources and items
 * towards the cost of a building. Open turns a cost into one shared factor per resource or item,
 * and the list draws a row for each. A click on a row goes to the territory controller; its
 * callback writes the new amount into the factor and has the popup reread and redraw the rows.
 * When points run out the click leads to the refill offer, which the point gauge also opens. The
 * popup itself is created lazily, one per scene, and must be reached through Popup or tested with
 * IsShow.
 */
#include "alliance/territory/UIAllianceBuildingPreparation.h"

#include <algorithm>

#include "alliance/AllianceScreenHelpers.h"
#include "app/assets/AssetAssist.h"
#include "app/scenes/LazyPopup.h"
#include "app/scenes/Scene.h"
#include "app/scenes/SceneManager.h"
#include "app/scenes/UILayer.h"
#include "controllers/AllianceTerritoryController.h"
#include "core/SkarvoException.h"
#include "core/StringFormat.h"
#include "data/AllianceBuilding.h"
#include "data/Cost.h"
#include "data/Item.h"
#include "data/MagicValue.h"
#include "data/ResourceTypeExtension.h"
#include "data/TextKey.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"
#include "ui/effects/StringColor.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

using Model::AllianceMemberGrade;
using Model::ResourceType;
using Model::ToastTrait;

namespace {
// Goes through the presenter's hook, so without a controller or with an unset hook the message is
// dropped silently.
void Toast(ToastTrait trait, const std::string& target = std::string()) {
    if (Controller::GameController* game = AllianceScreens::Hub())
        if (auto& toast = game->Presenter().ShowToast) toast(trait, target, std::string(), 0);
}

// A cost that carries no resource part counts as zero of the type.
int32_t ResourceOf(const Model::Cost& cost, ResourceType type) {
    return cost.Resource() ? cost.Resource()->GetValue(type) : 0;
}

// The items stay in a local because count points into them. An item that isn't listed counts as
// zero.
int32_t ItemOf(const Model::Cost& cost, int32_t itemID) {
    const auto items = cost.Items();
    const int32_t* count = items.TryGet(itemID);
    return count != nullptr ? *count : 0;
}

// The member's grade in the current alliance; Invalid without one.
AllianceMemberGrade MyGrade() {
    const Model::Alliance* alliance = AllianceScreens::CurrentAlliance();
    if (alliance == nullptr) return AllianceMemberGrade::Invalid;
    const auto member = alliance->Member().Get(AllianceScreens::MyID());
    return member ? member->Grade() : AllianceMemberGrade::Invalid;
}
} // namespace

// ---- Factors ----

PreparationFactor::PreparationFactor(Model::ResourceType type, int32_t current, int32_t max, int32_t require,
                                     int32_t buildingID)
    : OwnerBuildingID(buildingID), Name(Model::ResourceTypeExtension::GetName(type)),
      Icon(AssetAssist::LoadResourceIcon(type)), Require(require), Max(max), Current(current),
      ResourceType(type) {}

// Sets no ResourceType. The rest of the code tells the two kinds apart by it: Invalid means the
// row is counted and paid by ItemID.
PreparationFactor::PreparationFactor(int32_t itemID, int32_t current, int32_t max, int32_t require,
                                     std::string itemName, int32_t buildingID)
    : OwnerBuildingID(buildingID), Name(std::move(itemName)), Icon(AssetAssist::LoadItemIcon(itemID)),
      Require(require), Max(max), Current(current), ItemID(itemID) {}

// ---- Rows ----

void UIAlliancePreparationItem::Initialize() {
    // The flag is set before the lookups, so OnEnter can call this each time the row is filled
    // while the search and the button's action are done once. A node that wasn't found is not
    // looked for again.
    if (found) return;
    found = true;
    using AllianceScreens::Under;
    if (Motor::Transform* node = transform()->Find("Icon")) icon = FindImage(node);
    name = FindLabel("Text1", transform());
    remainCount = FindLabel("Text2", transform());
    if (Motor::Transform* node = Under(transform(), "Check")) check = FindImage(node);
    if (Motor::Transform* node = Under(transform(), "Btn")) {
        donateButton = FindButton(node);
        if (Button* b = donateButton.Get()) b->SetAction([this](void*, EventArgs<>&) { ClickDonation(); });
        if (Motor::Transform* image = node->Find("Icon")) donateType = FindImage(image);
        donateCost = FindLabel("Text", node);
    }
}

// A null factor clears Data and leaves the last drawing in place; UpdateAmountText and
// ClickDonation then return at once.
void UIAlliancePreparationItem::OnEnter(const PreparationFactorPtr& factor) {
    Initialize();
    Data = factor;
    if (!factor) return;
    if (Image* image = icon.Get()) image->SetImage(factor->Icon);
    AllianceScreens::SetText(name.Get(), factor->Name);
    UpdateAmountText();
}

// Draws one of two states from Current and Max. With 3 of 5 the text is a red "3/5" and the donate
// button shows; with 5 of 5, or more, the text is unpainted and the check mark takes the button's
// place.
void UIAlliancePreparationItem::UpdateAmountText() {
    if (!Data) return;
    const std::string text =
        UITextExtension::AsCommaString(Data->Current) + "/" + UITextExtension::AsCommaString(Data->Max);
    if (Data->Current < Data->Max) {
        AllianceScreens::SetText(remainCount.Get(), UITextExtension::AsPaintedString(text, StringColor::Red));
        AllianceScreens::Show(check.Get(), false);
        AllianceScreens::Show(donateButton.Get(), true);
        if (Image* image = donateType.Get()) image->SetImage(Data->Icon);
        // The button names the portion one click offers, not what is still missing in total.
        AllianceScreens::SetText(donateCost.Get(), UITextExtension::AsCommaString(Data->Require));
    } else {
        AllianceScreens::SetText(remainCount.Get(), text);
        AllianceScreens::Show(check.Get(), true);
        AllianceScreens::Show(donateButton.Get(), false);
    }
}

// Checks run from the member to the stock: points, membership, a finished capital, then enough of
// the resource or item. Nothing is sent to the controller until all have passed, and each failed
// check ends the click in its own way.
void UIAlliancePreparationItem::ClickDonation() {
    Model::User* user = AllianceScreens::Me();
    Controller::GameController* game = AllianceScreens::Hub();
    if (!Data || user == nullptr || game == nullptr) return;
    // One contribution needs at least one point; without it the click becomes an offer to refill.
    if (user->Alliance().PreparationPoint() < 1) {
        PreparationRecharge::Offer();
        return;
    }
    // Invalid covers both having no alliance and not being found among its members. Any other
    // grade may contribute, unlike building, which needs the grade tested in Open.
    if (MyGrade() == AllianceMemberGrade::Invalid) {
        Toast(ToastTrait::InsufficientGrade);
        return;
    }
    const auto building = Model::AllianceBuilding::Get(Data->OwnerBuildingID);
    const Model::Alliance* alliance = AllianceScreens::CurrentAlliance();
    // Families other than the capital can be prepared once the capital's construction has
    // finished. This refusal is thrown, not shown as a toast here, so the caller of the click has
    // to handle the exception.
    if (building && building->Trait() != Model::AllianceBuildingTrait::Capital && alliance != nullptr &&
        !alliance->Territory().CapitalFinishedConstruction())
        throw SkarvoException(ExceptionCode::AllianceBuildingNoCapital);
    // The callback below holds this copy and not the row, so it updates the factor that was
    // clicked even if OnEnter has given the row another one by then.
    const PreparationFactorPtr factor = Data;
    const int32_t buildingID = factor->OwnerBuildingID;
    // Prepared costs are kept per family, not per level, so the building id is reduced to its
    // family for the lookup.
    const int32_t family = Model::AllianceBuilding::GetFamilyID(buildingID);
    // Rereads what is prepared into the row and has the popup redraw.
    auto refresh = [factor, family] {
        // The alliance is fetched again when the callback runs, since the member may have left it
        // after the click. In that case the factor keeps its old amount.
        const Model::Alliance* current = AllianceScreens::CurrentAlliance();
        if (current == nullptr) return;
        const auto prepared = current->Territory().GetCurrentCost(family);
        if (!prepared) return;
        factor->UpdateCurrentAmount(factor->ResourceType != ResourceType::Invalid
                                        ? ResourceOf(*prepared, factor->ResourceType)
                                        : ItemOf(*prepared, factor->ItemID));
        factor->OnRefreshCurrentCost();
    };
    int32_t given = 0;
    if (factor->ResourceType != ResourceType::Invalid) {
        // The member must own the full portion shown on the button, even if less of it ends up
        // being taken.
        if (user->Inventory().Resource().GetValue(factor->ResourceType) < factor->Require) {
            Toast(ToastTrait::NoResource,
                  TextKey::Get(Model::ResourceTypeExtension::GetName(factor->ResourceType)));
            return;
        }
        // The type of the second argument picks the overload: a ResourceType here, a plain item id
        // in the other branch.
        given = game->AllianceTerritory().Prepare(buildingID, factor->ResourceType, refresh);
    } else {
        if (user->Inventory().GetItemCount(factor->ItemID) < factor->Require) {
            Toast(ToastTrait::NoItem);
            return;
        }
        // The returned amount feeds the thanks below, as in the resource branch.
        given = game->AllianceTerritory().Prepare(buildingID, factor->ItemID, refresh);
    }
    // The thanks name what was given, which is less than the row's portion when others nearly filled it.
    Toast(ToastTrait::AllianceConstructionContributed,
          TextKey::Get("AllianceConstructionContributed",
                       {FormatArg(factor->Name), FormatArg(given),
                        FormatArg(building ? building->Name() : std::string()),
                        FormatArg(building ? building->PointMedalReward() : 0)}));
}

// ---- Refills ----

PreparationRecharge PreparationRecharge::For(int32_t points, int32_t max, int32_t intervalSeconds,
                                             int32_t pricePerPoint) {
    // Works out the offer from plain numbers. With 3 points of 10, an interval of 600 seconds and
    // a price of 5 per point it gives 10 minutes, 7 missing and a price of 35. Seconds beyond a
    // whole minute are dropped, and points above the maximum count as none missing, which makes
    // the price zero.
    PreparationRecharge offer;
    offer.Minutes = intervalSeconds / 60;
    offer.Missing = std::max(max - points, 0);
    offer.Price = pricePerPoint * offer.Missing;
    return offer;
}

// Without a user the points count as zero, so the offer describes a full refill.
PreparationRecharge PreparationRecharge::Current() {
    Model::User* user = AllianceScreens::Me();
    return For(user != nullptr ? user->Alliance().PreparationPoint() : 0,
               Model::UserComponents::UserAllianceComponent::MaxPreparationPoint(),
               Model::MagicValue::Get("magic.InitValue.ConstructionPointRecharge"),
               Model::MagicValue::Get("magic.Cost.ConstructionPoint"));
}

// Offers to fill the gauge up to its maximum for gold. Nothing is bought here; that happens in
// Confirm once the member agrees.
void PreparationRecharge::Offer() {
    Model::User* user = AllianceScreens::Me();
    if (user == nullptr) return;
    const int32_t max = Model::UserComponents::UserAllianceComponent::MaxPreparationPoint();
    // A full gauge has nothing to sell, so no popup opens.
    if (user->Alliance().PreparationPoint() >= max) return;
    const PreparationRecharge offer = Current();
    const int32_t price = offer.Price;
    const std::string title = TextKey::Get("UITitleResearchConstruction");
    const std::string message =
        TextKey::Get("UIMsgResearchConstruction",
                     {FormatArg(offer.Minutes), FormatArg(offer.Price), FormatArg(offer.Missing)});
    // Captures neither points nor price. Confirm reads both again, because points may have come
    // back while the popup was open.
    auto confirm = [] { Confirm(nullptr); };
    // The instant popup, which shows the price, is tried first. If the manager isn't there or
    // returns no popup, the presenter's basic popup takes over with the same confirm action.
    if (UIManager::Verify() &&
        UIManager::Instance()->CreateInstantPopup(
            "AllianceConstructionRecharge", title, message, nullptr, price, 0, nullptr,
            [confirm](void*, EventArgs<CommonPopupBase*>&) { confirm(); }, nullptr, nullptr) != nullptr)
        return;
    if (Controller::GameController* game = AllianceScreens::Hub())
        if (auto& popup = game->Presenter().CreateBasicPopup) popup("AllianceConstructionRecharge", confirm);
}

// Repeats the checks of Offer against the present state, then has the controller refill. The after
// callback runs once the refill call has returned; every early return skips it.
void PreparationRecharge::Confirm(const std::function<void()>& after) {
    Model::User* user = AllianceScreens::Me();
    Controller::GameController* game = AllianceScreens::Hub();
    if (user == nullptr || game == nullptr) return;
    auto& member = user->Alliance();
    const int32_t max = Model::UserComponents::UserAllianceComponent::MaxPreparationPoint();
    // The gauge may have filled by itself between the offer and the confirmation.
    if (member.PreparationPoint() >= max) return;
    // Multiplied in 64 bits so that a high price per point can't overflow before it is compared
    // with the gold. At 5 per point and 3 of 10 points the member needs 35.
    const int64_t price =
        int64_t{Model::MagicValue::Get("magic.Cost.ConstructionPoint")} * (max - member.PreparationPoint());
    if (user->Inventory().Gold() < price) {
        Toast(ToastTrait::NoResource, Localization::Translator::Get("$$Cash"));
        return;
    }
    game->AllianceTerritory().RechargePreparationPoint();
    if (after) after();
}

// ---- The point gauge ----

void UIAlliancePreparationPoint::Awake() {
    UIMonoObject::Awake();
    Bind();
}

// Called from Awake and again from UpdatePreparation, so the gauge can be updated before Awake has
// run. The flag keeps the second call from resetting the slider and disabling the button.
void UIAlliancePreparationPoint::Bind() {
    if (bound) return;
    bound = true;
    using AllianceScreens::Under;
    if (Motor::Transform* bar = Under(transform(), "Slider")) {
        slider = FindSlider("Slider", transform());
        if (Slider* s = slider.Get()) s->SetValue(0.0f);
        text = FindLabel("Text", bar);
        AllianceScreens::SetText(text.Get(), std::string());
    }
    if (Motor::Transform* parent = Under(transform(), "TimeText_Bg")) {
        timeTextParent = parent;
        rechargeTime = FindLabel("Time", parent);
        AllianceScreens::SetText(rechargeTime.Get(), std::string());
    }
    if (Motor::Transform* button = Under(transform(), "Btn")) {
        rechargeButton = FindButton(button);
        if (Button* b = rechargeButton.Get()) {
            b->SetAction([this](void*, EventArgs<>&) { ClickRecharge(); });
            // Stays disabled until UpdatePreparation has compared the points with the maximum.
            b->SetIsEnabled(false);
        }
    }
}

// Redraws the whole gauge from the user's points. Below the maximum the recharge button works and
// the countdown shows; at the maximum the button is disabled and the countdown hidden.
void UIAlliancePreparationPoint::UpdatePreparation() {
    Bind();
    Model::User* user = AllianceScreens::Me();
    if (user == nullptr) return;
    // Has to be set before SetAmount, which takes the right-hand number of its text from this
    // field.
    maxDonation = Model::UserComponents::UserAllianceComponent::MaxPreparationPoint();
    const int32_t points = user->Alliance().PreparationPoint();
    if (Button* b = rechargeButton.Get()) b->SetIsEnabled(points < maxDonation);
    if (Motor::Transform* parent = timeTextParent.Get())
        parent->gameObject()->SetActive(points < maxDonation);
    SetAmount(points);
    if (Slider* s = slider.Get()) {
        // The maximum goes first so that the value is set against the new range.
        s->SetMaxValue(static_cast<float>(maxDonation));
        s->SetValue(static_cast<float>(points));
    }
}

void UIAlliancePreparationPoint::SetAmount(int32_t amount) {
    AllianceScreens::SetText(text.Get(), UITextExtension::AsCommaString(amount) + " / " +
                                             UITextExtension::AsCommaString(maxDonation));
}

// The argument is the moment of the next point, and the text is the time left until then. While
// the countdown is hidden, no text is built.
void UIAlliancePreparationPoint::UpdateRemainTime(DateTime time) {
    Motor::Transform* parent = timeTextParent.Get();
    if (parent == nullptr || !parent->gameObject()->activeInHierarchy()) return;
    AllianceScreens::SetText(rechargeTime.Get(),
                             UITextExtension::AsSimpleTime(time - AllianceScreens::Now()));
}

// Polls the user each frame, so spent, returned or bought points appear without an event.
void UIAlliancePreparationPoint::LateUpdate() {
    Model::User* user = AllianceScreens::Me();
    if (user == nullptr) return;
    const DateTime next = user->Alliance().NextPreparationPointRechargeTime();
    // MaxValue stands for no recharge pending, and a countdown to it would be meaningless.
    if (!(next == DateTime::MaxValue)) UpdateRemainTime(next);
    UpdatePreparation();
}

void UIAlliancePreparationPoint::ClickRecharge() {
    PreparationRecharge::Offer();
}

// ---- The popup ----

UIAllianceBuildingPreparation* UIAllianceBuildingPreparation::Popup() {
    // Each scene holds its own lazy entry for the popup, defined on the first request. The prefab
    // is loaded when the value is first asked for, and null comes back if the scene, its popup
    // layer or the UI manager is missing.
    Scene* scene = SceneManager::Instance()->CurrentScene();
    if (scene == nullptr) return nullptr;
    auto lazy = scene->GetPopupLazy<UIAllianceBuildingPreparation>();
    if (!lazy)
        lazy = scene->DefineLazyPopup<UIAllianceBuildingPreparation>(
            [scene]() -> UIAllianceBuildingPreparation* {
                if (!UIManager::Verify() || scene->PopupLayer() == nullptr) return nullptr;
                return UIManager::Instance()->LoadPopupUI<UIAllianceBuildingPreparation>(
                    Path, scene->PopupLayer()->transform(), true);
            });
    return lazy ? lazy->ValueAs<UIAllianceBuildingPreparation>() : nullptr;
}

// Tells whether the popup exists without creating it. It reads the lazy entry directly because
// Popup would load the prefab just to answer the question.
bool UIAllianceBuildingPreparation::IsValidate() {
    Scene* scene = SceneManager::Instance()->CurrentScene();
    if (scene == nullptr) return false;
    const auto lazy = scene->GetPopupLazy<UIAllianceBuildingPreparation>();
    return lazy && lazy->IsValueCreated() && lazy->CreatedValue() != nullptr;
}

bool UIAllianceBuildingPreparation::IsShow() {
    // The order matters: Popup is reached after IsValidate has confirmed a created instance, so
    // asking never loads the popup and the result can't be null.
    return IsValidate() && Popup()->IsOpen;
}

// Closes the popup if it is open for the given family, and leaves it alone when it shows another
// one.
void UIAllianceBuildingPreparation::CheckedConstruct(int32_t buildingFamilyID) {
    if (!IsShow()) return;
    UIAllianceBuildingPreparation* popup = Popup();
    if (popup->IsOwnerBuilding(buildingFamilyID)) popup->ClosePopupMenu();
}

bool UIAllianceBuildingPreparation::IsOwnerBuilding(int32_t buildingFamilyID) const {
    // Integer division drops the last two digits: building 1203 gives 1200, which is its family
    // id. The argument must be such a family id, not the id of a level.
    return targetBuildingID / 100 * 100 == buildingFamilyID;
}

void UIAllianceBuildingPreparation::Awake() {
    SemiPopupBase::Awake();
    using AllianceScreens::Under;
    if (Motor::Transform* title = Under(transform(), "01_Title/Normal/Text")) name = FindLabel(title);
    if (Motor::Transform* description = Under(transform(), "02_Description")) {
        desc = FindLabel("Text_Description", description);
        if (Motor::Transform* image = Under(description, "Building_Icon/Icon")) icon = FindImage(image);
    }
    if (Motor::Transform* list = Under(transform(), "02_Contents/Scroll View")) {
        auto* view = list->gameObject()->GetOrAddComponent<UIAlliancePreparationList>();
        // The prefab path and row type are set here, ahead of the InitData call in Open that fills
        // the list.
        view->SetItemPrefabPath(UIAlliancePreparationItem::Path);
        view->SetRowType<UIAlliancePreparationItem>();
        scrollRect = view;
    }
    Motor::Transform* buttons = Under(transform(), "03_Btn");
    if (buttons == nullptr) return;
    // Stored before the deeper lookups, so Open can still hide the button area by grade when a
    // node below it is missing.
    buildButtonParent = buttons;
    Motor::Transform* group = buttons->Find("Group_Btn");
    if (group == nullptr) return;
    Motor::Transform* build = group->Find("02_btn");
    if (build == nullptr) return;
    // One button serves both construction and upgrade. It raises OnClickBuild, and the subscriber
    // decides which of them it means.
    if (Button* b = FindButton(build)) b->SetAction([this](void*, EventArgs<>&) { ClickBuild(); });
    confirmName = FindLabel("Text", build);
    timer = FindLabel("timer/Text", build);
}

// Fills the popup for one building and rebuilds its rows. The amounts needed come from the cost
// passed in, the amounts already given from the alliance's territory, and servings is the number
// of portions a resource is split into.
void UIAllianceBuildingPreparation::Open(const std::string& title, const std::string& description,
                                         const std::string& iconName, const std::string& confirm,
                                         int32_t buildingID, const Model::Cost& cost, int32_t servings) {
    OpenPopupMenu();
    AllianceScreens::SetText(name.Get(), title);
    AllianceScreens::SetText(desc.Get(), description);
    if (Image* image = icon.Get()) image->SetImage(AssetAssist::LoadBuildingSprite(iconName));
    AllianceScreens::SetText(confirmName.Get(), confirm);
    // Remembered for later calls: IsOwnerBuilding and RefreshCurrentCost derive the family from
    // it.
    targetBuildingID = buildingID;
    const auto building = Model::AllianceBuilding::Get(buildingID);
    if (!building) {
        Toast(ToastTrait::NoBuildCondition);
        return;
    }
    factors = std::make_shared<std::vector<PreparationFactorPtr>>();
    // The capital needs a Master, other families a Manager. A lower grade loses the build button
    // but still sees the rows and can contribute.
    const AllianceMemberGrade needed = building->Trait() == Model::AllianceBuildingTrait::Capital
                                           ? AllianceMemberGrade::Master
                                           : AllianceMemberGrade::Manager;
    if (Motor::Transform* parent = buildButtonParent.Get())
        parent->gameObject()->SetActive(MyGrade() >= needed);
    Model::Alliance* alliance = AllianceScreens::CurrentAlliance();
    const auto prepared =
        alliance != nullptr
            ? alliance->Territory().GetCurrentCost(Model::AllianceBuilding::GetFamilyID(building->ID()))
            : nullptr;
    // Used for the construction time alone; the rows are built from the cost parameter.
    const auto necessary = alliance != nullptr ? alliance->Territory().GetNecessaryCost(*building) : nullptr;
    // The fixed list sets the order of the resource rows, which come before the items. Resources
    // the cost doesn't need get no row.
    for (const ResourceType type :
         {ResourceType::Food, ResourceType::Wood, ResourceType::Iron, ResourceType::Mana}) {
        const int32_t value = ResourceOf(cost, type);
        if (value < 1) continue;
        const int32_t current = prepared ? ResourceOf(*prepared, type) : 0;
        // A row without servings offers the whole remainder (it never divides by zero).
        const int32_t portion = servings > 0 ? value / servings : value;
        // The last portion shrinks to what is missing. With 1000 needed in 10 servings a portion
        // is 100; at 950 prepared the row asks for 50, and at 1000 or more for 0.
        const int32_t require = std::max(std::min(portion, value - current), 0);
        factors->push_back(std::make_shared<PreparationFactor>(type, current, value, require, buildingID));
    }
    for (const auto& [itemID, count] : cost.Items()) {
        if (count < 1) continue;
        const auto item = Model::Item::Get(itemID);
        if (!item) continue;
        // Items are contributed one at a time whatever the servings, hence the fixed 1.
        factors->push_back(std::make_shared<PreparationFactor>(
            itemID, prepared ? ItemOf(*prepared, itemID) : 0, count, 1, item->Name(), buildingID));
    }
    // Lets a contribution on one row refresh the whole list, which also picks up what other
    // members have added since.
    for (const auto& factor : *factors)
        factor->RefreshCurrentCost = [this] { RefreshCurrentCost(); };
    if (Label* label = timer.Get())
        label->SetLabel(UITextExtension::AsSimpleTime(necessary ? necessary->Time() : 0));
    if (UIAlliancePreparationList* list = scrollRect.Get()) {
        // An empty cost clears the list, so the rows of the building shown before don't remain.
        if (factors->empty())
            list->ClearItems();
        else
            list->InitData(factors);
    }
}

// Rereads the prepared amounts into the existing factors and redraws the rows. Max and Require
// stay as Open worked them out. Open creates the factor list before it hands out this callback,
// and the loop relies on that list.
void UIAllianceBuildingPreparation::RefreshCurrentCost() {
    Model::Alliance* alliance = AllianceScreens::CurrentAlliance();
    if (alliance == nullptr) return;
    const auto prepared = alliance->Territory().GetCurrentCost(targetBuildingID / 100 * 100);
    if (!prepared) return;
    const auto items = prepared->Items();
    for (const auto& factor : *factors) {
        // The item lookup comes first and the resource is the fallback. An item row without an
        // entry among the prepared items keeps its last amount.
        if (const int32_t* count = items.TryGet(factor->ItemID))
            factor->Current = *count;
        else if (factor->ResourceType != ResourceType::Invalid)
            factor->Current = ResourceOf(*prepared, factor->ResourceType);
    }
    if (UIAlliancePreparationList* list = scrollRect.Get()) list->RefreshItems();
}

void UIAllianceBuildingPreparation::ClickBuild() {
    // The event takes its arguments by non-const reference, so they need a named object.
    EventArgs<> args;
    if (OnClickBuild) OnClickBuild(this, args);
}

} // namespace Tarnwick::Skarvo::Client
