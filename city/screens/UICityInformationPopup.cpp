/*
 * Fills a popup with the player's production, power, troop, march and hero figures and a list of
 * troops. Each opening goes through three steps in a fixed order: the troop list is gathered the
 * first time only, its rows are created afresh, and then UpdateLayout writes the figures and binds
 * the rows. The troop data and the rows are parallel lists matched by index, so they must keep the
 * same order.
 */
#include "city/screens/UICityInformationPopup.h"

#include "city/screens/common/ConstructBase.h"
#include "core/StringFormat.h"
#include "data/ModifierTrait.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserResearchComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/MarchTrait.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

std::string AsCommaString(int64_t value) {
    return UITextExtension::AsCommaString(value);
}

std::string PerHour(int64_t value) {
    return "+" + UITextExtension::AsCommaString(value) + "/h";
}

std::string Of(int64_t a, int64_t b) {
    return UITextExtension::AsCommaString(a) + "/" + UITextExtension::AsCommaString(b);
}

} // namespace

// ---- troop row ----

void UICityInfoTroopListItem::Awake() {
    UIMonoObject::Awake();
    tierIcon = FindImage("Image", transform());
    categoryIcon = FindImage("Icon", transform());
    troopName = FindLabel("Name", transform());
    countLabel = FindLabel("Num", transform());
}

// Missing data leaves the row as it was. The count is written either as a rough figure or in
// shortened form, depending on the data's own flag.
void UICityInfoTroopListItem::OnEnter(const std::shared_ptr<CityInfoTroopData>& data) {
    if (!data || !data->Factor) return;
    const TroopFactor& factor = *data->Factor;
    if (Image* i = tierIcon.Get()) i->SetImage(factor.TierIcon());
    if (Image* i = categoryIcon.Get()) i->SetImage(factor.Icon());
    if (Label* l = troopName.Get()) l->SetLabel(data->IsHellgate ? factor.HellgateName() : factor.Name());
    if (Label* l = countLabel.Get())
        l->SetLabel(data->IsShowingRoughly ? CityInfoNumbers::RoughCount(factor.Count())
                                           : UITextExtension::AsOmittedString(factor.Count()));
}

// ---- the popup ----

void UICityInformationPopup::Awake() {
    BuildingMenuBase::Awake();
    grid = FindChild("Group_List_4/Scroll View/Viewport/Content", transform());
}

// Builds the label's path from its numbers: Value(1, 2, true) looks for
// "Group_List_1/Contents/Group_2/Num2". The path is tested first and a missing one gives null, so
// callers check the result before writing.
Label* UICityInformationPopup::Value(int32_t list, int32_t group, bool second) {
    const std::string path = StringFormat::Format("Group_List_{0}/Contents/Group_{1}/{2}",
                                                  {list, group, std::string(second ? "Num2" : "Num")});
    return transform()->Find(path) != nullptr ? FindLabel(path, transform()) : nullptr;
}

void UICityInformationPopup::OpenPopupMenu() {
    HelpKey = "HelpCastleInfo";
    BuildingMenuBase::OpenPopupMenu();
    // The kinds of troop are gathered once per popup object, so reopening keeps the same list; the
    // rows are bound again each time by UpdateLayout, which therefore has to come last.
    if (!built) BuildTroopList();
    ShowTroopRows();
    UpdateLayout();
}

void UICityInformationPopup::BuildTroopList() {
    built = true;
    const auto all = CategorizedTroopFactor::Create(Model::TroopTrait::All);
    using Model::TroopCategory;
    // This order is the order of the rows on screen: golems first, mages last, and within a
    // category the reversed order of its factors. Troops the player has none of get no row.
    for (const auto category : {TroopCategory::Golem, TroopCategory::Dragon, TroopCategory::Infantry,
                                TroopCategory::Cavalry, TroopCategory::Gunner, TroopCategory::Mages})
        for (const auto& factor : all->GetReverseFactors(category)) {
            auto view = std::make_shared<CityInfoTroopFactor>(factor->TroopRow());
            if (view->Count() >= 1)
                gridDatas.push_back(std::make_shared<CityInfoTroopData>(view, false, false));
        }
}

void UICityInformationPopup::ShowTroopRows() {
    Motor::Transform* content = grid.Get();
    if (content == nullptr || !UIManager::Verify()) return;
    ClearListContent(content, "");
    // Emptied together with the content, since the pointers belong to the rows of the previous
    // opening and UpdateLayout would otherwise still bind them.
    rows.clear();
    // One row a troop; the rows are bound to their troops as they are drawn.
    for (std::size_t i = 0; i < gridDatas.size(); ++i)
        if (auto* row = UIManager::Instance()->LoadUI<UICityInfoTroopListItem>(
                UICityInfoTroopListItem::AssetPath, content)) {
            AddListRow(content, row->transform());
            rows.push_back(row);
        }
    LayOutList(content);
}

void UICityInformationPopup::UpdateLayout() {
    const Model::User* user = CurrentUser();
    // Without a user nothing is written, and the freshly made rows stay unbound as well.
    if (user == nullptr) return;
    const auto& status = user->Status();
    const Model::ModifierTrait production[4] = {
        Model::ModifierTrait::ProductionFoodValue, Model::ModifierTrait::ProductionWoodValue,
        Model::ModifierTrait::ProductionIronValue, Model::ModifierTrait::ProductionManaValue};
    for (int32_t i = 0; i < 4; ++i) {
        const int64_t base = status.GetResourceProductionValue(production[i]);
        // The rate counts in thousandths: a base of 1200 with a rate of 250 gives a bonus of 300.
        // The result is cut to a whole number, so a base of 30 with a rate of 50 shows 1. The base
        // and the bonus go to separate labels and are not summed.
        const int64_t bonus = base * status.GetRate(production[i]) / 1000;
        if (Label* l = Value(1, i + 1)) l->SetLabel(PerHour(base));
        if (Label* l = Value(1, i + 1, true)) l->SetLabel(PerHour(bonus));
    }
    // Troops on the march are held by the world component, not the army, so both powers are added
    // before the conversion.
    const int64_t army = CityInfoNumbers::ArmyPower(user->Army().Power() + user->World().Power());
    if (Label* l = Value(2, 1)) l->SetLabel(AsCommaString(user->TotalPower()));
    if (Label* l = Value(2, 2)) l->SetLabel(AsCommaString(user->City().Power()));
    if (Label* l = Value(2, 3)) l->SetLabel(AsCommaString(user->Research().Power()));
    if (Label* l = Value(2, 4)) l->SetLabel(AsCommaString(army));

    // Likewise counts troops at home plus those in each march: 500 at home with marches of 200 and
    // 100 gives 800.
    int64_t units = user->Army().TotalTroopCount();
    for (const auto& [id, march] : user->World().Marches())
        if (march) units += march->TotalTroopCount();
    if (Label* l = Value(3, 1)) l->SetLabel(AsCommaString(units));
    // One march is allowed on top of the capacity modifier, so a modifier of 2 with one march out
    // reads "1/3". The dungeon marches below are counted the same way.
    if (Label* l = Value(3, 2))
        l->SetLabel(
            Of(user->World().Marches().Count(), status[Model::ModifierTrait::CapacityMarchCountValue] + 1));
    if (Label* l = Value(3, 3))
        l->SetLabel(Of(0, status.GetFinalValue(Model::ModifierTrait::CapacityGolemValue)));
    // Invalid heroes are left out of both numbers, and only those in Normal status count as ready:
    // of five heroes with one Invalid, three Normal and one in another status, the label reads
    // "3/4".
    int64_t ready = 0, heroes = 0;
    for (const auto& [id, hero] : user->Hero().Heroes()) {
        if (!hero || hero->Status() == Model::HeroStatus::Invalid) continue;
        ++heroes;
        if (hero->Status() == Model::HeroStatus::Normal) ++ready;
    }
    if (Label* l = Value(3, 4)) l->SetLabel(Of(ready, heroes));
    if (Label* l = HeroMarch())
        l->SetLabel(Of(user->World().GetMarchCount(Model::World::MarchTrait::Dungeon),
                       status[Model::ModifierTrait::CapacityDungeonMarchCountValue] + 1));
    // Counts are read as the rows are drawn.
    for (std::size_t i = 0; i < rows.size() && i < gridDatas.size(); ++i)
        rows[i]->OnEnter(gridDatas[i]);
}

} // namespace Tarnwick::Skarvo::Client
