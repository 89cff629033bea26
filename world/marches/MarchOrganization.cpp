/*
 * Works out which troops and heroes go on a march and what they add up to. The troop panel builds
 * rows from the user's army, and a drag on a row passes through GetHolderCount, which may take
 * troops from other rows, and then through UpdateTotalTroopInfo, which recomputes the totals.
 * Capacity checks read those stored totals, so they must be current before the next drag or trim.
 * The hero panel fills seats and sums the capacity their heroes give, and both panels report to
 * ProcessorOwner when one is set.
 */
#include "world/marches/MarchOrganization.h"

#include "core/Logger.h"

#include <algorithm>
#include <cmath>

#include "controllers/GameController.h"
#include "controllers/GamePresenter.h"
#include "controllers/RunningGame.h"
#include "data/ModifierTrait.h"
#include "data/SkillCategory.h"
#include "data/ToastTrait.h"
#include "data/Troop.h"
#include "data/TroopCategory.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "hud/ContentIcons.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserWorldComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client::Marches {

using Skarvo::Model::ModifierTrait;

// Returns a borrowed pointer, null while there is no game or no current user. Callers check it on
// each use and must not keep it.
Model::User* MarchUser() {
    Controller::GameController* game = Controller::GameController::Instance();
    return game != nullptr ? game->CurrentUser().get() : nullptr;
}

// ---- rows ----

int32_t UITroopOrganizationFactor::ID() const {
    return troop->ID();
}
int32_t UITroopOrganizationFactor::Tier() const {
    return troop->Tier();
}
int32_t UITroopOrganizationFactor::Category() const {
    return static_cast<int32_t>(troop->Category());
}
bool UITroopOrganizationFactor::IsGolem() const {
    return troop->Category() == Model::TroopCategory::Golem;
}
int32_t UITroopOrganizationFactor::Load() const {
    return troop->Load();
}
int32_t UITroopOrganizationFactor::Power() const {
    return troop->Power();
}
float UITroopOrganizationFactor::Speed() const {
    return static_cast<float>(troop->MoveSpeed());
}
std::string UITroopOrganizationFactor::IconFileName() const {
    return troop->TierIconName();
}

// The request is limited twice, first to the troops owned and then to what the holder callback
// grants. With Count 500, a request for 700 becomes 500, and if the hold count ends at 320 the row
// takes 320.
void UITroopOrganizationFactor::DragTo(int32_t value) {
    value = std::clamp(value, 0, Count);
    // This must run before OrganizationalCount changes, since GetHolderCount measures the increase
    // from the old count.
    SetHoldCount(GetHolderCount ? GetHolderCount(*this, value) : value);
    OrganizationalCount = std::min(value, holdCount);
    if (OnChangeSliderValue) OnChangeSliderValue();
}

// The flag is set before the callback runs, so the new totals already skip or include the row.
// Excluding empties the row through DragTo, which notifies by itself; including it again only
// notifies and does not bring the earlier count back.
void UITroopOrganizationFactor::SetExclude(bool on) {
    Exclude = on;
    if (on)
        DragTo(0);
    else if (OnChangeSliderValue)
        OnChangeSliderValue();
}

// ---- troop panel ----

TroopRowPtr UITroopsOrganizationAttendant::MakeRow(std::shared_ptr<const Model::Troop> troop, int32_t count) {
    auto row = std::make_shared<UITroopOrganizationFactor>(std::move(troop));
    row->Count = count;
    row->SetHoldCount(count);
    // Both callbacks capture this attendant as a raw pointer, so a row kept elsewhere must not be
    // dragged once the attendant is gone.
    row->OnChangeSliderValue = [this] { UpdateTotalTroopInfo(); };
    row->GetHolderCount = [this](UITroopOrganizationFactor& r, int32_t v) { return GetHolderCount(r, v); };
    return row;
}

void UITroopsOrganizationAttendant::UpdateTroopsData(const SortAction& order) {
    organizationFactors.clear();
    if (Model::User* user = MarchUser()) {
        for (const auto& [id, count] : user->Army().Troops()) {
            auto troop = Model::Troop::Get(id);
            if (!troop || troop->Category() == Model::TroopCategory::Golem || count == 0) continue;
            organizationFactors.push_back(MakeRow(troop, user->Army().GetTroopCount(id)));
        }
    }
    if (order) order(organizationFactors);
}

// Walks the whole troop table instead of the army, so a kind with no units in the army still gets
// a row when the world component counts some. With 30 in the army and 20 from the world, the row's
// Count is 50.
void UITroopsOrganizationAttendant::UpdateFormationTroopsData(const SortAction& order) {
    organizationFactors.clear();
    if (Model::User* user = MarchUser()) {
        for (const auto& troop : Model::GameData<Model::Troop>::All()) {
            if (!troop || troop->Category() == Model::TroopCategory::Golem) continue;
            const int32_t count =
                user->Army().GetTroopCount(troop->ID()) + user->World().GetTotalTroopCount(troop->ID());
            if (count > 0) organizationFactors.push_back(MakeRow(troop, count));
        }
    }
    if (order) order(organizationFactors);
}

// Row order decides priority: automatic filling starts at the front and trimming starts at the
// back. Higher tiers are therefore picked first and given up last, and equal rows keep their
// previous order.
void UITroopsOrganizationAttendant::OrderByBattleCondition(std::vector<TroopRowPtr>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const TroopRowPtr& a, const TroopRowPtr& b) {
        if (a->Tier() != b->Tier()) return a->Tier() > b->Tier();
        return a->Category() < b->Category();
    });
}

// Load per unit leads here, so the target weight is reached with fewer troops; tier and category
// only break ties.
void UITroopsOrganizationAttendant::OrderByGatherCondition(std::vector<TroopRowPtr>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const TroopRowPtr& a, const TroopRowPtr& b) {
        if (a->Load() != b->Load()) return a->Load() > b->Load();
        if (a->Tier() != b->Tier()) return a->Tier() > b->Tier();
        return a->Category() < b->Category();
    });
}

// Fills rows from the front until the capacity is used up. At rate 1 and capacity 1000, rows of
// 600 and 800 get 600 and 400, and any later row gets 0.
void UITroopsOrganizationAttendant::SetAutoTroops(float rate) {
    int32_t sum = 0;
    for (const auto& row : organizationFactors) {
        if (row->Exclude || row->IsGolem()) continue;
        // Under the default rounding mode halves go to the even number, so 5 troops at rate 0.5
        // give 2, not 3.
        int32_t n = static_cast<int32_t>(std::nearbyint(static_cast<double>(row->Count) * rate));
        if (sum + n > totalTroopCapacity) n = std::max(totalTroopCapacity - sum, 0);
        row->OrganizationalCount = n;
        sum += n;
        // While room remains a row may still be raised to its full Count; from the row that uses
        // up the capacity onward, the hold is fixed at the amount assigned.
        row->SetHoldCount(sum < totalTroopCapacity ? row->Count : n);
    }
}

void UITroopsOrganizationAttendant::SetAutoTroopsOrgerByLoad() {
    // Widened before multiplying, because weight times amount can pass the 32-bit range.
    const int64_t target = static_cast<int64_t>(TargetResourceWeight) * TargetResourceAmount;
    int32_t sum = 0;
    int64_t load = 0;
    for (const auto& row : organizationFactors) {
        if (row->Exclude || row->IsGolem()) continue;
        int32_t n = row->Count;
        if (sum + n > totalTroopCapacity) n = std::max(totalTroopCapacity - sum, 0);
        // Rounds up so the last troop covers the remainder: a target of 10000 at load 7 needs
        // (10000 + 6) / 7 = 1429 troops, carrying 10003. The result never exceeds the
        // capacity-limited n, since that n already overshoots the target.
        if (row->Load() > 0 && load + static_cast<int64_t>(row->Load()) * n > target)
            n = static_cast<int32_t>((target - load + row->Load() - 1) / row->Load());
        row->OrganizationalCount = n;
        sum += n;
        load += static_cast<int64_t>(n) * row->Load();
        row->SetHoldCount(sum < totalTroopCapacity ? row->Count : n);
        if (load >= target) break;
    }
}

// Trims from the last row backwards and relies on totalTroopCount being up to date. Counts of 300,
// 200 and 100 with capacity 450 have an excess of 150, so the last row drops to 0 and the middle
// one to 150. Excluded rows are skipped because the total does not contain them.
void UITroopsOrganizationAttendant::FitTroopData(int32_t capacity) {
    totalTroopCapacity = capacity;
    int32_t excess = totalTroopCount - capacity;
    for (auto it = organizationFactors.rbegin(); excess > 0 && it != organizationFactors.rend(); ++it) {
        auto& row = **it;
        if (row.Exclude) continue;
        const int32_t take = std::min(row.OrganizationalCount, excess);
        row.OrganizationalCount -= take;
        excess -= take;
        totalTroopCount -= take;
    }
}

void UITroopsOrganizationAttendant::FitOrganizeCount(int32_t capacity, int32_t formationTotal) {
    totalTroopCapacity = capacity;
    // Only the pointers are copied: sorting leaves the panel's row order alone, while the trimming
    // below still changes the shared rows.
    std::vector<TroopRowPtr> sorted = organizationFactors;
    OrderByBattleCondition(sorted);
    int32_t excess = formationTotal > capacity ? formationTotal - capacity : 0;
    for (auto it = sorted.rbegin(); it != sorted.rend() && excess > 0; ++it) {
        auto& row = **it;
        const int32_t take = std::min(row.OrganizationalCount, excess);
        row.OrganizationalCount -= take;
        excess -= take;
    }
}

// Makes room for a drag and returns what the dragged row may hold. With 900 of 1000 used and a row
// going from 100 to 300, 100 must be freed. If the later rows can give only 60, the total falls to
// 840 and the answer is 1000 - (840 - 100) = 260.
int32_t UITroopsOrganizationAttendant::GetHolderCount(UITroopOrganizationFactor& dragged, int32_t requested) {
    const int32_t increase = requested - dragged.OrganizationalCount;
    if (totalTroopCount + increase <= totalTroopCapacity) return requested;
    // Room from the rows after the dragged one, from the last backwards.
    int32_t toTake = totalTroopCount + increase - totalTroopCapacity;
    for (auto it = organizationFactors.rbegin(); it != organizationFactors.rend() && toTake > 0; ++it) {
        UITroopOrganizationFactor& row = **it;
        // Rows ahead of the dragged one are never reduced, which keeps the priority set by the
        // sort.
        if (&row == &dragged) break;
        if (row.Exclude || row.OrganizationalCount <= 0) continue;
        const int32_t take = std::min(row.OrganizationalCount, toTake);
        row.OrganizationalCount -= take;
        // Lowered at once because the return value is computed from it; the dragged row's own
        // count is still the old one at that point.
        totalTroopCount -= take;
        toTake -= take;
        if (ProcessorOwner != nullptr) ProcessorOwner->RefreshScrollItem(row);
    }
    // The most the dragged row may hold without the total passing the capacity.
    return std::max(totalTroopCapacity - (totalTroopCount - dragged.OrganizationalCount), 0);
}

void UITroopsOrganizationAttendant::UpdateTotalTroopInfo() {
    int32_t count = 0;
    int64_t volume = 0, power = 0;
    // The slowest picked troop sets the pace. With nothing picked the speed stays at the largest
    // float, so readers should check the troop count first.
    float speed = std::numeric_limits<float>::max();
    for (const auto& row : organizationFactors) {
        if (row->Exclude) continue;
        count += row->OrganizationalCount;
        if (row->OrganizationalCount > 0) {
            power += static_cast<int64_t>(row->Power()) * row->OrganizationalCount;
            volume += row->TotalLoad();
            speed = std::min(speed, row->Speed());
        }
    }
    TotalPower = static_cast<int32_t>(power / 10);
    TotalTransportVolume = GetTransportVolume(
        static_cast<int32_t>(std::min<int64_t>(volume, std::numeric_limits<int32_t>::max())),
        TargetResourceWeight);
    totalTroopCount = count;
    CurrentMarchSpeed = speed;
    // Comes last so that the owner reads the new totals when it refreshes its texts.
    if (ProcessorOwner != nullptr) ProcessorOwner->UpdateTroopsDescription();
}

// The load bonus is applied before the division, which drops the remainder: 10000 at weight 3
// gives 3333. If either weight is zero the result stays an undivided load, which also avoids
// dividing by zero.
int32_t UITroopsOrganizationAttendant::GetTransportVolume(int32_t rawLoad, int32_t weight) const {
    Model::User* user = MarchUser();
    const int32_t v =
        user != nullptr ? user->Status().GetFinalValue(ModifierTrait::IncreaseLoadRate, rawLoad) : rawLoad;
    return TargetResourceWeight != 0 && weight != 0 ? v / weight : v;
}

// The first check uses the total from the last update; the second covers the case where no row
// passes Marchable. Callers thus get either no value or a map with at least one entry.
std::optional<std::map<int32_t, int32_t>> UITroopsOrganizationAttendant::GetMarchTroops() const {
    if (totalTroopCount < 1) return std::nullopt;
    std::map<int32_t, int32_t> troops;
    for (const auto& row : organizationFactors)
        if (row->Marchable()) troops[row->ID()] = row->OrganizationalCount;
    if (troops.empty()) return std::nullopt;
    return troops;
}

// False means either an unknown troop or too few of them. Asking for 80 when 50 are owned sets 50
// and returns false. The totals are not recomputed here.
bool UITroopsOrganizationAttendant::SetOrganizeCount(int32_t troopID, int32_t count) {
    for (const auto& row : organizationFactors) {
        if (row->ID() != troopID) continue;
        if (row->Count < count) {
            row->OrganizationalCount = row->Count;
            return false;
        }
        row->OrganizationalCount = count;
        return true;
    }
    return false;
}

std::string UITroopsOrganizationAttendant::TotalTroopCountText() const {
    return UITextExtension::AsCommaString(totalTroopCount);
}
std::string UITroopsOrganizationAttendant::TotalTroopCapacityText() const {
    return UITextExtension::AsCommaString(totalTroopCapacity);
}
std::string UITroopsOrganizationAttendant::TotalPowerText() const {
    return UITextExtension::AsCommaString(TotalPower);
}
std::string UITroopsOrganizationAttendant::TotalTransportVolumeText() const {
    return UITextExtension::AsOmittedString(TotalTransportVolume);
}
std::string UITroopsOrganizationAttendant::TargetResourceAmountText() const {
    return UITextExtension::AsOmittedString(TargetResourceAmount);
}

// ---- hero panel ----

int32_t UIHeroOrganizationAttendant::OpenSlotCount(const Model::User& user) {
    // The added one keeps a single slot open when the modifier is zero.
    return user.Status()[ModifierTrait::CapacityMarchHeroValue] + 1;
}

void UIHeroOrganizationAttendant::AddTroopHeroItem(IMarchHeroSeat* item) {
    if (item == nullptr) {
        Logger::Error("A march hero seat is missing: no hero seats are registered", {});
        return;
    }
    item->SetClickEvent([this](IMarchHeroSeat& slot) { OnClickHeroItem(&slot); });
    // The size is read before the seat is appended, so seats are numbered 0, 1, 2 in the order
    // they are added.
    item->Init(nullptr, static_cast<int32_t>(TroopHeroItems.size()));
    TroopHeroItems.emplace_back(item);
}

void UIHeroOrganizationAttendant::SetHero(int32_t slot, std::shared_ptr<Model::Hero> hero) {
    if (slot < 0 || slot >= MaxSlotCount()) return;
    if (IMarchHeroSeat* item = TroopHeroItems[static_cast<std::size_t>(slot)].Get())
        item->Init(std::move(hero), slot);
}

void UIHeroOrganizationAttendant::RemoveAllHero() {
    for (int32_t i = 0; i < MaxSlotCount(); ++i)
        SetHero(i, nullptr);
}

// Seats the best heroes of Normal status, ranked first by leadership and then by rank. Without a
// user the limit is zero and every seat is emptied.
void UIHeroOrganizationAttendant::SetAutoHero() {
    Model::User* user = MarchUser();
    std::vector<std::shared_ptr<Model::Hero>> candidates;
    int32_t limit = 0;
    if (user != nullptr) {
        limit = OpenSlotCount(*user);
        for (const auto& [id, hero] : user->Hero().Heroes())
            if (hero && hero->Status() == Model::HeroStatus::Normal) candidates.push_back(hero);
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
        if (a->Leadership() != b->Leadership()) return a->Leadership() > b->Leadership();
        if (a->Rank() != b->Rank()) return a->Rank() > b->Rank();
        return a->Level() < b->Level();
    });
    int32_t slot = 0;
    for (; slot < MaxSlotCount() && slot < limit && slot < static_cast<int32_t>(candidates.size()); ++slot)
        SetHero(slot, candidates[static_cast<std::size_t>(slot)]);
    // Clears the seats left over, so heroes of an earlier choice do not stay. With five seats,
    // three open and two candidates, seats 0 and 1 are filled and 2 to 4 are emptied.
    for (; slot < MaxSlotCount(); ++slot)
        SetHero(slot, nullptr);
}

// Empty seats are skipped, so a position in the list is not a slot number.
std::vector<int32_t> UIHeroOrganizationAttendant::GetHeroIDs() const {
    std::vector<int32_t> ids;
    for (const auto& ref : TroopHeroItems)
        if (const IMarchHeroSeat* item = ref.Get(); item != nullptr && item->SeatedHero())
            ids.push_back(item->SeatedHero()->FamilyID());
    return ids;
}

int32_t UIHeroOrganizationAttendant::PickHeroCount() const {
    return static_cast<int32_t>(GetHeroIDs().size());
}

int32_t UIHeroOrganizationAttendant::TroopMarchCapacity() const {
    Model::User* user = MarchUser();
    const int32_t enchant =
        user != nullptr ? user->Status().GetFinalValue(ModifierTrait::EnchantHeroLeadershipValue) : 0;
    int32_t weight = 0;
    for (const auto& ref : TroopHeroItems) {
        const IMarchHeroSeat* item = ref.Get();
        if (item == nullptr || !item->SeatedHero()) continue;
        const auto& hero = *item->SeatedHero();
        // The enchant value counts once per seated hero, so 10 with three heroes adds 30.
        weight += hero.Leadership() + enchant +
                  hero.GetSkillAbility(Model::SkillCategory::Tactics, ModifierTrait::CapacityMarchValue);
    }
    return weight;
}

void UIHeroOrganizationAttendant::AddHero(IMarchHeroSeat* item, std::shared_ptr<Model::Hero> hero) {
    if (item != nullptr) item->SetHero(std::move(hero), ShowMarchingHero);
    if (ProcessorOwner != nullptr) ProcessorOwner->ChangeHero(0);
}

void UIHeroOrganizationAttendant::OnClickHeroItem(IMarchHeroSeat* item) {
    if (item == nullptr) return;
    if (!item->SeatedHero()) {
        OnClickHeroTooltipConfirm(item);
        return;
    }
    if (ProcessorOwner != nullptr) ProcessorOwner->OpenHeroMenu(item);
}

void UIHeroOrganizationAttendant::OnClickHeroTooltipConfirm(IMarchHeroSeat* item) {
    if (ProcessorOwner == nullptr || item == nullptr) return;
    // The callback resolves the seat again when a hero arrives; if it no longer exists, nothing is
    // seated and the owner is not notified.
    const MarchSeatRef slot(item);
    ProcessorOwner->OpenHeroPicker(item, GetHeroIDs(), ShowMarchingHero,
                                   [this, slot](std::shared_ptr<Model::Hero> hero) {
                                       if (IMarchHeroSeat* seat = slot.Get()) AddHero(seat, std::move(hero));
                                   });
}

// The seat is cleared before the owner hears of it, so a capacity computed in response no longer
// includes the hero.
void UIHeroOrganizationAttendant::OnClickHeroTrooptipCancel(IMarchHeroSeat* item) {
    if (item != nullptr) item->Clear();
    if (ProcessorOwner != nullptr) ProcessorOwner->ChangeHero(0);
}

} // namespace Tarnwick::Skarvo::Client::Marches
