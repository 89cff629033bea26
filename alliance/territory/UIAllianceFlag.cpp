/*
 * Lists the alliance's flags and runs what a player can do with them: donate towards the next one,
 * build it, repair or destroy a standing one. UpdateFlag makes one factor for the open slot, if
 * there is one, and one per standing flag; OnEnter of the row then picks between the information
 * node and the construction node by whether the factor has a Site. Building and destroying go
 * through the factor's Handler back to the tab, where a null key means build and a key names the
 * flag to destroy. Repair goes straight from the row to the territory controller. The Setisfy
 * checks guard these actions and mostly tell the player themselves why one is refused.
 */
#include "alliance/territory/UIAllianceFlag.h"

#include "alliance/AllianceScreenHelpers.h"
#include "alliance/territory/UIAllianceBuildingMenu.h"
#include "alliance/territory/UIAllianceBuildingPreparation.h"
#include "app/assets/AssetAssist.h"
#include "controllers/AllianceTerritoryController.h"
#include "controllers/RunningGame.h"
#include "core/LogAssist.h"
#include "core/SkarvoException.h"
#include "core/StringFormat.h"
#include "data/AllianceBuilding.h"
#include "data/AllianceFlag.h"
#include "data/Cost.h"
#include "data/Popup.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "engine/WhileAlive.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/common/SimpleQueue.h"
#include "model/user/UserAllianceComponent.h"
#include "model/world/AllianceSite.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/LabelButton.h"
#include "ui/controls/LabelIconButton.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

using AllianceScreens::SetText;
using AllianceScreens::Show;
using AllianceScreens::Under;
using Model::AllianceBuilding;
using Model::AllianceMemberGrade;
using Model::ToastTrait;
using Model::World::Coordinate;

namespace {
void Toast(ToastTrait trait) {
    Controller::ShowToast(trait);
}

void ShowNode(Motor::Transform* node, bool shown) {
    if (node != nullptr) node->gameObject()->SetActive(shown);
}

// The pattern itself is translated before the number and the word are put in, so a language can
// order the two as it needs.
std::string SlotTitle(int32_t ordinal) {
    return StringFormat::Format(Localization::Translator::Get("$$#{0}. {1}"),
                                {FormatArg(ordinal), FormatArg(Localization::Translator::Get("$$깃발"))});
}

// Empty both without an alliance and when the player is not found among its members, so callers
// have to handle a missing grade.
std::optional<AllianceMemberGrade> MyGrade() {
    const Model::Alliance* alliance = AllianceScreens::CurrentAlliance();
    if (alliance == nullptr) return std::nullopt;
    const auto member = alliance->Member().Get(AllianceScreens::MyID());
    if (!member) return std::nullopt;
    return member->Grade();
}
} // namespace

// ---- A row ----

void UIAllianceFlagMenu::Initialize() {
    // Runs once per row object, though OnEnter calls it on each entry. Both case nodes end up
    // hidden here, and OnEnter shows the one that fits its data.
    if (found) return;
    found = true;
    if (Motor::Transform* node = Under(transform(), "Location")) {
        locationButton = FindButton(node);
        if (Motor::Transform* image = Under(node, "Icon_Node")) icon = FindImage(image);
        if (Motor::Transform* bg = Under(node, "IconBg")) {
            iconParent = bg;
            location = FindLabel("Text_Location", bg);
        }
        name = FindLabel("Name", node);
    }
    if (Motor::Transform* slot = Under(transform(), "Case1")) {
        constructionParent = slot;
        if (Motor::Transform* button = Under(slot, "Btn")) {
            confirmButton = FindButton<LabelButton>(button);
            if (LabelButton* b = confirmButton.Get()) {
                b->SetText(Localization::Translator::Get("$$건설"));
                b->SetAction([this](void*, EventArgs<>&) { Construction(); });
            }
        }
        slot->gameObject()->SetActive(false);
    }
    if (Motor::Transform* info = Under(transform(), "Case2")) {
        informationParent = info;
        durabilityName = FindLabel("Text_Durability", info);
        if (Motor::Transform* numbers = Under(info, "Num")) {
            durabilityParent = numbers;
            currentDurability = FindLabel("t1", numbers);
            slash = FindLabel("t2", numbers);
            maxDurability = FindLabel("t3", numbers);
        }
        if (Motor::Transform* node = Under(info, "Btn_Durability")) {
            repairButton = FindButton<LabelIconButton>(node);
            if (LabelIconButton* b = repairButton.Get())
                b->SetAction([this](void*, EventArgs<>&) { ClickRpair(); });
        }
        // The zeros are never painted: with isActive false the values are ignored and only the
        // durability nodes are hidden.
        SetDurability(false, 0, 0, Model::ResourceType::Invalid, 0);
        // Only found here; its text and action are set in OnEnter when the row shows a standing
        // flag.
        if (Motor::Transform* node = info->Find("Btn")) destroyButton = FindButton<LabelButton>(node);
        info->gameObject()->SetActive(false);
    }
}

void UIAllianceFlagMenu::OnEnter(const UIAllianceFlagMenuFactorPtr& data) {
    Initialize();
    Data = data;
    const Model::Alliance* alliance = AllianceScreens::CurrentAlliance();
    if (!data || alliance == nullptr) return;
    auto& territory = alliance->Territory();
    // A factor with a Site is a standing flag and is finished inside this block. One without is
    // the open slot, handled after it.
    if (const auto& site = data->Site) {
        SetText(name.Get(), Localization::Translator::Get("$$깃발"));
        ShowNode(iconParent.Get(), true);
        ShowNode(informationParent.Get(), true);
        ShowNode(constructionParent.Get(), false);
        const Coordinate at = site->Location();
        SetText(location.Get(), StringFormat::Format("({0}, {1})", {FormatArg(at.X), FormatArg(at.Y)}));
        // The coordinate is captured by value, while Data is read at the time of the click.
        if (Button* b = locationButton.Get())
            b->SetAction([this, at](void*, EventArgs<>&) {
                // An open slot has no GotoBuilding, so if this row is later given one, the action
                // left from the earlier flag does nothing.
                if (!Data || !Data->GotoBuilding) return;
                EventArgs<Coordinate> args(at);
                Data->GotoBuilding(this, args);
            });
        const auto row = site->Building();
        if (row)
            if (Image* image = icon.Get()) image->SetImage(AssetAssist::LoadBuildingSprite(row->ImageKey()));
        Model::User* user = AllianceScreens::Me();
        const Model::ResourceType type =
            user != nullptr ? user->Alliance().FlagRepairCostType() : Model::ResourceType::Invalid;
        // Without a building row the maximum is passed as 0, and without a user the cost type is
        // Invalid.
        SetDurability(true, site->Durability(), row ? row->Durability() : 0, type,
                      territory.GetNecessaryRepairAmount(*site, type));
        if (LabelButton* b = destroyButton.Get()) {
            b->SetText(Localization::Translator::Get("$$파괴"));
            b->SetAction([this](void*, EventArgs<>&) { ClickDestroy(); });
        }
        return;
    }
    // Donations are kept per family, so what is prepared is read under the flag family, while the
    // price comes from the flag to be built next: with a FlagCount of 3, that is the row of flag
    // 4.
    const auto prepared = territory.GetCurrentCost(AllianceBuilding::FlagFamilyID());
    const auto next = Model::AllianceFlag::Get(territory.FlagCount() + 1);
    ShowNode(informationParent.Get(), false);
    ShowNode(constructionParent.Get(), true);
    ShowNode(iconParent.Get(), false);
    SetText(name.Get(), SlotTitle(territory.FlagCount() + 1));
    if (next && !next->ImageKey().empty())
        if (Image* image = icon.Get()) image->SetImage(AssetAssist::LoadBuildingSprite(next->ImageKey()));
    LabelButton* button = confirmButton.Get();
    if (button == nullptr) return;
    // The one button has two roles. It builds once the prepared amounts cover the next flag's
    // whole cost; until then, or when the flag or its cost is unknown, it opens the donation
    // popup.
    if (prepared && next && next->Cost() && prepared->Available(*next->Cost())) {
        button->SetText(Localization::Translator::Get("$$건설"));
        button->SetAction([this](void*, EventArgs<>&) { Construction(); });
        // The comparison is strict, so an Elder sees the build button disabled and only higher
        // grades can press it.
        if (const auto grade = MyGrade()) button->SetIsEnabled(*grade > AllianceMemberGrade::Elder);
    } else {
        button->SetText(Localization::Translator::Get("$$기부"));
        button->SetAction([this](void*, EventArgs<>&) { Preparation(); });
        // Donating is open to every grade. The button has to be enabled again here because the
        // build branch may have disabled it on an earlier entry.
        button->SetIsEnabled(true);
    }
}

// The other arguments matter only when isActive is true. Painting is shared with the building
// menu, so both show durability in the same way.
void UIAllianceFlagMenu::SetDurability(bool isActive, int32_t current, int32_t max, Model::ResourceType type,
                                       int32_t amount) {
    if (isActive)
        UIAllianceBuildingMenu::PaintDurability(currentDurability.Get(), slash.Get(), maxDurability.Get(),
                                                repairButton.Get(), current, max, type, amount);
    Show(durabilityName.Get(), isActive);
    ShowNode(durabilityParent.Get(), isActive);
    Show(repairButton.Get(), isActive);
}

void UIAllianceFlagMenu::Preparation() {
    const Model::Alliance* alliance = AllianceScreens::CurrentAlliance();
    if (alliance == nullptr) return;
    auto& territory = alliance->Territory();
    // Thrown before the popup is touched, so no donation can be started from here while the
    // capital is unfinished.
    if (!territory.CapitalFinishedConstruction())
        throw SkarvoException(ExceptionCode::AllianceBuildingNoCapital);
    const int32_t ordinal = territory.FlagCount() + 1;
    const auto flag = Model::AllianceFlag::Get(ordinal);
    // The description, picture and target ID come from one building row for all flags, while the
    // title, cost and servings depend on the ordinal.
    const auto building = AllianceBuilding::Get(AllianceBuilding::FlagFamilyID() + 1);
    UIAllianceBuildingPreparation* popup = UIAllianceBuildingPreparation::Popup();
    // Past the last defined flag there is no row for the ordinal, and nothing opens.
    if (!flag || !building || popup == nullptr) return;
    popup->Open(SlotTitle(ordinal), building->Desc(), building->ImageKey(),
                Localization::Translator::Get("$$건설"), building->ID(),
                flag->Cost() ? *flag->Cost() : Model::Cost(), flag->Servings());
    // The popup is one instance per scene, so its build action is set on each opening and replaces
    // what an earlier opener installed.
    popup->OnClickBuild = [this](void*, EventArgs<>&) { OnPreparationConstruct(); };
}

void UIAllianceFlagMenu::OnPreparationConstruct() {
    // The popup is closed only after the checks pass, so a refusal leaves it open. Testing the
    // capital first means that a missing capital is reported ahead of an occupied queue.
    if (!HasCapital() || !SetisfyConstructCondition()) return;
    if (UIAllianceBuildingPreparation* popup = UIAllianceBuildingPreparation::Popup())
        popup->ClosePopupMenu();
    Construction();
}

// Not a silent query: a failure also opens the NoCapital popup. Having no alliance is treated like
// having no finished capital.
bool UIAllianceFlagMenu::HasCapital() const {
    const Model::Alliance* alliance = AllianceScreens::CurrentAlliance();
    if (alliance != nullptr && alliance->Territory().CapitalFinishedConstruction()) return true;
    if (Controller::GameController* game = AllianceScreens::Hub())
        if (auto& popup = game->Presenter().CreateBasicPopup) popup("NoCapital", nullptr);
    return false;
}

bool UIAllianceFlagMenu::SetisfyQueue() const {
    const Model::Alliance* alliance = AllianceScreens::CurrentAlliance();
    // Without an alliance this passes, because there is no construction in the way; HasCapital,
    // which comes next in SetisfyConstructCondition, refuses that case.
    if (alliance == nullptr || !alliance->Territory().FlagConstruction()) return true;
    Toast(ToastTrait::AllianceConstructionOccupied);
    return false;
}

// Repeats the test by which OnEnter chose the button's role, on the amounts of this moment. Unlike
// the other checks it fails without a message.
bool UIAllianceFlagMenu::SetisfyCost() const {
    const Model::Alliance* alliance = AllianceScreens::CurrentAlliance();
    if (alliance == nullptr) return false;
    const auto prepared = alliance->Territory().GetCurrentCost(AllianceBuilding::FlagFamilyID());
    const auto next = Model::AllianceFlag::Get(alliance->Territory().FlagCount() + 1);
    return prepared && next && next->Cost() && prepared->Available(*next->Cost());
}

// A missing grade is refused with the same toast as one that is too low. Building and destroying
// both pass through here.
bool UIAllianceFlagMenu::SetisfyMemberGrade() const {
    const auto grade = MyGrade();
    if (grade && *grade > AllianceMemberGrade::Elder) return true;
    Toast(ToastTrait::InsufficientGrade);
    return false;
}

bool UIAllianceFlagMenu::SetisfyConstructCondition() const {
    // The order decides what the player is told. Evaluation stops at the first failure, so with an
    // occupied queue and too low a grade only the queue toast appears.
    return SetisfyQueue() && HasCapital() && SetisfyCost() && SetisfyMemberGrade();
}

void UIAllianceFlagMenu::Construction() {
    if (!SetisfyConstructCondition() || !Data || !Data->Handler) return;
    // The null key marks this as a build; the open slot's handler ignores the key and raises
    // OnConstruct.
    Data->Handler(this, nullptr);
}

void UIAllianceFlagMenu::ClickDestroy() {
    if (!SetisfyMemberGrade() || !Data || !Data->Handler) return;
    // The key lives on the stack, so a handler must read it during the call and not keep the
    // pointer.
    EventArgs<int32_t> key(Data->BuildingKey);
    Data->Handler(this, &key);
}

void UIAllianceFlagMenu::ClickRpair() {
    const Model::Alliance* alliance = AllianceScreens::CurrentAlliance();
    Model::User* user = AllianceScreens::Me();
    Controller::GameController* game = AllianceScreens::Hub();
    if (!Data || alliance == nullptr || user == nullptr || game == nullptr) return;
    // The site is looked up again by key, so a flag that has gone since the row was drawn stops
    // the repair, and the amount is worked out from the current entry.
    const auto* site = alliance->Territory().Sites().TryGet(Data->BuildingKey);
    if (site == nullptr || !*site) return;
    const Model::ResourceType type = user->Alliance().FlagRepairCostType();
    const int32_t amount = alliance->Territory().GetNecessaryRepairAmount(**site, type);
    // The callback gets its own shared pointer, which keeps the factor alive until the repair is
    // answered. WhileAlive covers the row itself, which may be destroyed in the meantime.
    const UIAllianceFlagMenuFactorPtr data = Data;
    game->AllianceTerritory().RepairFlag(Data->BuildingKey, type, amount,
                                         Motor::WhileAlive(this, [this, data] { OnEnter(data); }));
}

// ---- The tab ----

void UIAllianceFlag::Awake() {
    UIMonoObject::Awake();
    Bind();
}

// Sets the row prefab and type once, before InitData can run. UpdateFlag calls it as well, so it
// may come before Awake.
void UIAllianceFlag::Bind() {
    if (bound) return;
    bound = true;
    auto* list = gameObject()->GetOrAddComponent<UIAllianceFlagList>();
    list->SetItemPrefabPath(UIAllianceFlagMenu::Path);
    list->SetRowType<UIAllianceFlagMenu>();
    scrollRect = list;
}

bool UIAllianceFlag::IsEmptyConstructQueue() const {
    const Model::Alliance* alliance = AllianceScreens::CurrentAlliance();
    return alliance == nullptr || !alliance->Territory().FlagConstruction();
}

// Starts nothing by itself; it only raises OnConstruct and leaves the building to the subscribers.
void UIAllianceFlag::Construcnt() {
    EventArgs<> none;
    OnConstruct.Raise(this, none);
}

void UIAllianceFlag::Destruct(void*, EventArgs<int32_t>* key) {
    // Handler passes the key as a pointer that may be null, the sign for a build, so a null key
    // here is logged and nothing is destroyed.
    if (key == nullptr) {
        LogAssist::Error("Has Not Building Key. (Destruct Actions)");
        return;
    }
    // The list is rebuilt from the answer callback, not right after the call, and WhileAlive
    // guards the use of this tab in it.
    if (Controller::GameController* game = AllianceScreens::Hub())
        game->AllianceTerritory().Destroy(key->Value(), Motor::WhileAlive(this, [this] { UpdateFlag(); }));
}

void UIAllianceFlag::UpdateFlag() {
    Bind();
    factors = std::make_shared<std::vector<UIAllianceFlagMenuFactorPtr>>();
    const Model::Alliance* alliance = AllianceScreens::CurrentAlliance();
    if (alliance == nullptr) return;
    auto& territory = alliance->Territory();
    // Flags need a capital: a missing level entry and level 0 both mean there is none yet, and no
    // rows are made.
    const int32_t* capital = territory.BuildingLevels().TryGet(AllianceBuilding::CapitalFamilyID());
    if (capital == nullptr || *capital == 0) return;
    // The open slot goes in first, so it tops the list. With a FlagCount of 3, a MaxFlagCount of 5
    // and no flag under construction it is there; with 5 of 5, or while a flag is being built, it
    // is not.
    if (IsEmptyConstructQueue() && territory.FlagCount() < territory.MaxFlagCount()) {
        auto slot = std::make_shared<UIAllianceFlagMenuFactor>();
        slot->Handler = [this](void*, EventArgs<int32_t>*) { Construcnt(); };
        factors->push_back(std::move(slot));
    }
    const auto& building = territory.FlagConstruction();
    for (const auto& [key, site] : territory.Sites()) {
        // The sites include the capital, which is not a flag and gets no row here.
        if (!site || AllianceBuilding::GetFamilyID(site->BuildingID()) == AllianceBuilding::CapitalFamilyID())
            continue;
        // The flag still under construction is left out too, so the rows that offer repair and
        // destruction are for other sites.
        if (building && building->TargetID() == key) continue;
        auto row = std::make_shared<UIAllianceFlagMenuFactor>();
        row->BuildingKey = key;
        row->Site = site;
        row->Handler = [this](void* sender, EventArgs<int32_t>* k) { Destruct(sender, k); };
        // The sender is passed on as it came, so subscribers receive the clicked row and not this
        // tab.
        row->GotoBuilding = [this](void* sender, EventArgs<Coordinate>& e) {
            OnClickGotoBuilding.Raise(sender, e);
        };
        factors->push_back(std::move(row));
    }
    if (UIAllianceFlagList* list = scrollRect.Get()) {
        if (factors->empty())
            list->ClearItems();
        else
            list->InitData(factors);
    }
}

} // namespace Tarnwick::Skarvo::Client
