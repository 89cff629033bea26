/*
 * Lets the player choose how many of each wounded troop type to heal, then starts that healing on
 * the queue or at once. UpdateScroll turns the army's wounded into the entries of Factors, which
 * hold the selection. GetCureTarget reads the selection back, UpdateResource prices it into
 * finalCost, and UpdateLabel takes the time and the gold price from that cost, so the price has to
 * be refreshed before the labels. Callbacks on the entries repeat these steps when an amount or an
 * exclusion changes. Both heal buttons gather the selection afresh but check what the player can
 * pay against the stored finalCost.
 */
#include "city/screens/troops/UITroopClinic.h"

#include "city/buildings/BuildingModel.h"
#include "city/buildings/CityQueueAccess.h"
#include "city/screens/common/ConstructBase.h"
#include "city/screens/common/UIResourceAmountItem.h"
#include "city/screens/troops/UITroopOrganizationItem.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "controllers/TreatmentController.h"
#include "data/Cost.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

Controller::GameController* Game() {
    return Controller::GameController::Instance();
}

Model::User* Player() {
    auto* game = Game();
    return game != nullptr ? game->CurrentUser().get() : nullptr;
}

void Toast(Model::ToastTrait trait, const std::string& target = {}) {
    Controller::ShowToast(trait, target);
}

// The position pairs a resource with its cost row: resourceItems[0] shows food and
// resourceItems[3] mana. Another resource would need the loop bounds of 4 in Awake and
// UpdateResource raised too.
constexpr Model::ResourceType CostTypes[4] = {Model::ResourceType::Food, Model::ResourceType::Wood,
                                              Model::ResourceType::Iron, Model::ResourceType::Mana};

// Copies the selection into the map type that the treatment controller takes for pricing and for
// both ways of healing.
Controller::TreatmentController::TroopMap AsTroopMap(const std::map<int32_t, int32_t>& target) {
    Controller::TreatmentController::TroopMap troops;
    for (const auto& [id, count] : target)
        troops.Set(id, count);
    return troops;
}

} // namespace

void UITroopClinic::Awake() {
    FullPopupBase::Awake();
    if (Motor::Transform* bottom = FindChild("Group_Bottom", transform())) {
        if (Button* instant = FindButton("01_btn", bottom)) {
            instantCash = FindLabel("Text", instant->transform());
            instant->SetAction([this](void*, EventArgs<>&) { OnClickInstantCure(); });
        }
        if (Button* cure = FindButton("02_btn", bottom)) {
            timer = FindLabel("timer/Text", cure->transform());
            cure->SetAction([this](void*, EventArgs<>&) { OnClickCure(); });
        }
        if (Motor::Transform* costs = FindChild("Group_Resources", bottom);
            costs != nullptr && UIManager::Verify()) {
            // Kept so that Open can lay the rows out later; they are loaded once here and only
            // refilled afterwards.
            costRows = costs;
            for (int i = 0; i < 4; ++i)
                if (auto* row = UIManager::Instance()->LoadUI<UIResourceAmountItem>(
                        UIResourceAmountItem::AssetPath, costs)) {
                    AddListRow(costs, row->transform());
                    resourceItems.push_back(row);
                }
        }
    }
    if (Motor::Transform* texts = FindChild("Group_Description/Group_Text", transform())) {
        wounderCount = FindLabel("Group1/Num", texts);
        wounderCapacity = FindLabel("Group2/Num", texts);
    }
    if (Motor::Transform* list = FindChild("Scroll View", transform()))
        content = FindChild("Viewport/Content", list);
}

// Returns the clinic's capacity, not a number of wounded: UpdateLabel shows it as the capacity and
// UpdateScroll hands it to the preselection. Without a user it is 0.
int32_t UITroopClinic::GetWoundedTroopCount() const {
    const Model::User* user = Player();
    return user != nullptr ? ClinicRules::Capacity(*user) : 0;
}

void UITroopClinic::Open(QueueBuildingModel* clinic) {
    HelpKey = "HelpHeal";
    FullPopupBase::OpenPopupMenu();
    buildingModel = clinic;
    // With no entries left, UpdateScroll has to build and preselect them anew; otherwise it could
    // carry over the selection of the previous opening.
    Factors.clear();
    UpdateAll();
    // The cost rows are laid out side by side once the screen shows, with their amounts in place.
    if (Motor::Transform* costs = costRows.Get()) LayOutList(costs);
}

void UITroopClinic::UpdateAll() {
    UpdateScroll();
    UpdateResource();
    UpdateLabel();
}

// Builds new entries only when there are none, or fewer than there are wounded types. With 3
// entries and 3 types the rows are just redrawn; with 3 entries and 4 types the selection is
// dropped and preselected again.
void UITroopClinic::UpdateScroll() {
    const Model::User* user = Player();
    if (user == nullptr) return;
    const auto wounded = user->Army().WoundedTroops();
    // A refresh keeps the player's selection.
    if (!Factors.empty() && Factors.size() >= static_cast<std::size_t>(wounded.Count())) {
        ShowRows();
        return;
    }
    Factors.clear();
    for (const auto& [id, count] : wounded) {
        if (count < 1) continue;
        auto entry = std::make_shared<UITroopOrganizationFactor>(id, count);
        // A changed amount refreshes only the cost and the labels and leaves the rows standing,
        // while a changed exclusion goes through UpdateExtendOrder, which sorts the entries and
        // reloads the rows.
        entry->OnChangeSliderValue = [this](UITroopOrganizationFactor&, int32_t) {
            UpdateResource();
            UpdateLabel();
        };
        entry->OnChangeToggle = [this](UITroopOrganizationFactor&, bool) { UpdateExtendOrder(); };
        entry->GetHolderCount = [](UITroopOrganizationFactor& e, int32_t) { return e.Count(); };
        Factors.push_back(std::move(entry));
    }
    if (!Factors.empty()) {
        // Sorting comes first, so the preselection walks into a list that is already in the order
        // shown.
        ClinicRules::Order(Factors);
        ClinicRules::Preselect(Factors, GetWoundedTroopCount());
    }
    ShowRows();
}

void UITroopClinic::ShowRows() {
    Motor::Transform* list = content.Get();
    if (list == nullptr || !UIManager::Verify()) return;
    // The row objects and the raw pointers to them are dropped together, so that Rows() does not
    // hand out rows of the previous list.
    ClearListContent(list, "");
    rows.clear();
    for (const auto& entry : Factors) {
        auto* row =
            UIManager::Instance()->LoadUI<UITroopOrganizationItem>(UITroopOrganizationItem::AssetPath, list);
        if (row == nullptr) continue;
        AddListRow(list, row->transform());
        row->OnEnter(entry);
        rows.push_back(row);
    }
    LayOutList(list);
}

std::map<int32_t, int32_t> UITroopClinic::GetCureTarget() const {
    std::map<int32_t, int32_t> target;
    for (const auto& entry : Factors)
        if (entry->OrganizationalCount > 0) target[entry->ID()] += entry->OrganizationalCount;
    return target;
}

void UITroopClinic::UpdateResource() {
    const Model::User* user = Player();
    if (user == nullptr) return;
    finalCost = Controller::TreatmentController::CalcCost(*user, AsTroopMap(GetCureTarget()));
    for (std::size_t i = 0; i < resourceItems.size() && i < 4; ++i) {
        UIResourceAmountItem* row = resourceItems[i];
        const Model::ResourceType type = CostTypes[i];
        const int64_t have = user->Inventory().Resource().GetValue(type);
        // A missing cost, or one without a resource part, counts as a need of 0.
        const int64_t need = finalCost && finalCost->Resource() ? finalCost->Resource()->GetValue(type) : 0;
        row->SetAmount(type, have, have < need ? StringColor::Red : StringColor::Lemon, need);
        // With 500 held and 800 needed the amount is red and the purchase button gets the whole
        // need of 800, not the missing 300. With 800 held the button is hidden. The callback
        // prices the selection again, so rows and labels follow the new stock.
        if (have < need)
            row->ShowPurchaseButton(type, static_cast<int32_t>(need), [this] {
                UpdateResource();
                UpdateLabel();
            });
        else
            row->HidePurchaseButton();
    }
}

void UITroopClinic::UpdateLabel() {
    const Model::User* user = Player();
    if (user == nullptr) return;
    // Summed in 64 bits and then capped at INT32_MAX, so many large entries cannot wrap the 32-bit
    // curTroopCnt.
    int64_t selected = 0;
    for (const auto& entry : Factors)
        if (entry->OrganizationalCount > 0) selected += entry->OrganizationalCount;
    curTroopCnt = static_cast<int32_t>(std::min<int64_t>(selected, INT32_MAX));
    int64_t wounded = 0;
    for (const auto& [id, count] : user->Army().WoundedTroops())
        if (count > 0) wounded += count;
    using Localization::Translator;
    if (Label* l = wounderCapacity.Get())
        l->SetLabel(Translator::Get("$${0}", {UITextExtension::AsCommaString(GetWoundedTroopCount())}));
    if (Label* l = wounderCount.Get())
        l->SetLabel(
            Translator::Get("$${0} / {1}", {UITextExtension::AsCommaString(static_cast<int64_t>(curTroopCnt)),
                                            UITextExtension::AsCommaString(wounded)}));
    const int32_t seconds = finalCost ? finalCost->Time() : 0;
    if (Label* l = timer.Get())
        l->SetLabel(Translator::Get("$${0}", {UITextExtension::AsSimpleTime(seconds)}));
    // The gold price is worked out against the resources the player holds, so it can change with
    // the stock even when the selection does not.
    if (Label* l = instantCash.Get())
        l->SetLabel(UITextExtension::AsCommaString(
            finalCost ? finalCost->GetInstantCash(user->Inventory().Resource(), 0) : 0));
}

void UITroopClinic::UpdateExtendOrder() {
    ClinicRules::Order(Factors);
    ShowRows();
    UpdateResource();
    UpdateLabel();
}

// Gate of both heal buttons: a clinic that is gone, destroyed or already busy with its queue makes
// the click do nothing.
bool UITroopClinic::Usable() const {
    QueueBuildingModel* clinic = buildingModel.Get();
    return clinic != nullptr && !clinic->IsDestroyed() && !clinic->IsQueueing();
}

void UITroopClinic::OnClickCure() {
    if (!Usable()) return;
    const auto target = GetCureTarget();
    if (target.empty()) {
        Toast(Model::ToastTrait::NoHealingTroop);
        return;
    }
    // User, game and queue access are all checked before Start, so a missing one ends the click
    // while nothing has been paid yet.
    Model::User* user = Player();
    auto* game = Game();
    ICityQueueAccess* queues = CityQueueAccess::Current();
    if (user == nullptr || game == nullptr || queues == nullptr) return;
    if (finalCost && !user->Inventory().Available(*finalCost)) {
        if (game->Presenter().CreateWarning)
            game->Presenter().CreateWarning(Localization::Translator::Get("$$자원이 부족합니다."));
        return;
    }
    // The controller pays and files the healing; the clinic's queue adopts it.
    game->Treatment().Start(AsTroopMap(target));
    queues->AdoptTreatment(buildingModel.Get());
    ClosePopupMenu();
}

void UITroopClinic::OnClickInstantCure() {
    if (!Usable()) return;
    if (GetCureTarget().empty()) {
        Toast(Model::ToastTrait::NoHealingTroop);
        return;
    }
    const Model::User* user = Player();
    if (user == nullptr || !finalCost) return;
    // Gold equal to the price is enough: at a price of 100, a player with 100 goes on to the
    // confirmation and one with 99 gets the toast.
    const int32_t price = finalCost->GetInstantCash(user->Inventory().Resource(), 0);
    if (user->Inventory().Gold() < price) {
        Toast(Model::ToastTrait::NoResource, Localization::Translator::Get("$$Cash"));
        return;
    }
    // Usable has already found this reference set, which is why it is used below without another
    // test.
    QueueBuildingModel* clinic = buildingModel.Get();
    if (UIManager::Verify())
        UIManager::Instance()->CreateInstantPopup(
            "GetNow", clinic->GetShortenName(0, 0), clinic->GetShortenDesc(0, 0), finalCost, 0, 0, nullptr,
            [this](void*, EventArgs<CommonPopupBase*>&) { InstantCure(); }, nullptr, nullptr);
}

// Runs once the player confirms. The selection is read again here rather than passed along from
// the click, and InstantTreatmentAction is called before the close raises CancelTreatment.
void UITroopClinic::InstantCure() {
    auto* game = Game();
    if (game == nullptr) return;
    game->Treatment().Instant(AsTroopMap(GetCureTarget()));
    Toast(Model::ToastTrait::CompleteHeal);
    if (InstantTreatmentAction) InstantTreatmentAction();
    ClosePopupMenu();
}

// OnClickCure and InstantCure end here too, so CancelTreatment also runs after a healing was
// started; its handler cannot take the call to mean that the player backed out.
void UITroopClinic::ClosePopupMenu() {
    FullPopupBase::ClosePopupMenu();
    if (CancelTreatment) CancelTreatment();
}

} // namespace Tarnwick::Skarvo::Client
