/*
 * Answers what a modifier trait is worth to the player by combining stored shares with bonuses
 * read live from the user's other components. Writes go through BeforeUpdate first, so that
 * production made so far is banked at the old rate, and then replace one source's share. Reads
 * start at Item, which picks GetFinalValue or GetRate by the trait's unit; GetFinalValue itself
 * scales by GetRate. Live bonuses need an attached user, while plain lookups of stored shares work
 * without one.
 */
#include "model/user/UserStatusComponent.h"

#include <string>

#include "core/Logger.h"
#include "core/MathHelper.h"
#include "core/StandardExceptions.h"
#include "core/StringFormat.h"
#include "data/Modifier.h"
#include "data/ThroneTitle.h"
#include "model/user/User.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserEquipmentComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserProductionBuilding.h"
#include "model/user/UserSkinComponent.h"
#include "model/user/UserTalentComponent.h"
#include "model/user/UserVipComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

namespace {

bool IsProductionRate(ModifierTrait trait) {
    // Relies on the production rates being consecutive in the enumeration; a rate placed outside
    // this range would change without banking.
    return trait >= ModifierTrait::ProductionFoodRate && trait <= ModifierTrait::ProductionManaRate;
}

// The city's production records; a city that has none to show (no map yet) counts as empty.
template <class F> void ForEachProductionBuilding(const Model::User& user, F&& visit) {
    const auto buildings = user.City().ProductionBuildings();
    if (buildings == nullptr) return;
    for (const auto& [key, building] : buildings) {
        if (building) visit(key, *building);
    }
}

} // namespace

Model::User& UserStatusComponent::Owner() const {
    if (!user) throw InvalidOperationException("The status component has no user");
    return *user;
}

UserStatusComponent::StatusValue& UserStatusComponent::FindOrCreate(ModifierTrait trait) {
    if (auto* found = totalValues->TryGet(trait)) return **found;
    auto created = std::make_shared<StatusValue>();
    totalValues->Add(trait, created);
    // The map shares ownership of the new entry, so the reference stays valid after the local
    // pointer is gone.
    return *created;
}

std::shared_ptr<const UserStatusComponent::StatusValue>
UserStatusComponent::GetStatusValue(ModifierTrait trait) const {
    const auto* found = totalValues->TryGet(trait);
    return found ? *found : nullptr;
}

int32_t UserStatusComponent::Item(ModifierTrait trait) const {
    const auto modifier = Modifier::Get(trait);
    if (!modifier) return 0;
    return modifier->Unit() == CalculateUnit::Value ? GetFinalValue(trait) : GetRate(trait);
}

int32_t UserStatusComponent::GetFinalValue(ModifierTrait trait, std::optional<int32_t> raw) const {
    // A given raw value replaces only the stored total; the live bonuses and the rate still apply.
    // Raw 200 with bonuses of 40 and a rate of 250 gives 240 * 1250 / 1000 = 300.
    int64_t sum = raw.has_value() ? *raw : statusValue(trait);
    const auto modifier = Modifier::Get(trait);
    if (!modifier) return MathHelper::ClampToInt32(sum);
    // A rate trait skips these because GetRate already adds them. Buffs and active talents are
    // read only in GetRate.
    if (modifier->Unit() == CalculateUnit::Value) {
        const auto& owner = Owner();
        sum += owner.Hero().GetNominateModifireValue(trait);
        sum += owner.Vip().GetValue(trait);
        sum += owner.Equipment().GetTotalModifierValue(trait);
        sum += owner.Skin().GetValue(trait);
    }
    // 1000 thousandths means unchanged. The addition is 64-bit because a rate already clamped to
    // the 32-bit maximum would overflow with 1000 more.
    const int64_t rate = 1000 + static_cast<int64_t>(GetRate(trait));
    return MathHelper::Permillage(MathHelper::ClampToInt32(sum), MathHelper::ClampToInt32(rate));
}

int32_t UserStatusComponent::GetRate(ModifierTrait trait) const {
    const auto modifier = Modifier::Get(trait);
    if (!modifier) return 0;
    // Replaces the trait for everything below, so the stored shares and all live sources are read
    // for the dependency, not for the trait asked about.
    if (modifier->Unit() != CalculateUnit::Rate) trait = modifier->RateDependency();
    if (trait == ModifierTrait::None) return 0;
    const auto& owner = Owner();
    // Read once, so that buffs and talents are judged at the same moment.
    const DateTime now = owner.Now();
    // Summed wide so that a large account saturates instead of wrapping to a negative rate.
    int64_t sum = statusValue(trait);
    sum += owner.Buff().GetRate(trait, now);
    sum += owner.Vip().GetValue(trait);
    sum += owner.Talent().GetRate(trait, now);
    sum += owner.Hero().GetNominateModifireValue(trait);
    sum += owner.Equipment().GetTotalModifierValue(trait);
    sum += owner.Skin().GetValue(trait);
    return MathHelper::ClampToInt32(sum);
}

void UserStatusComponent::UpdateValue(ModifierTrait trait, int32_t source, int32_t value) {
    // Must come before the write: once the new share is in, the time already passed would be
    // counted at the new rate.
    BeforeUpdate(trait);
    FindOrCreate(trait).Set(source, value);
}

void UserStatusComponent::ClearValue(ModifierTrait trait, int32_t source) {
    BeforeUpdate(trait);
    // Clearing a trait that was never written still creates its entry, with a share of 0.
    FindOrCreate(trait).Set(source, 0);
}

int32_t UserStatusComponent::statusValue(ModifierTrait trait) const {
    const auto* found = totalValues->TryGet(trait);
    return found ? (*found)->TotalValue() : 0;
}

int32_t UserStatusComponent::FindStatusValue(ModifierTrait trait, int32_t contentID) const {
    const auto* found = totalValues->TryGet(trait);
    return found ? (*found)->Get(contentID) : 0;
}

void UserStatusComponent::BeforeUpdate(ModifierTrait trait) {
    // Tested before Owner is called, so shares of other traits can be entered without a user,
    // where Owner would throw.
    if (!IsProductionRate(trait)) return;
    // The set-up enters again the rates the records were banked at: banking then would count the time since
    // at a rate only partly entered, and move the record's time to this copy's own moment.
    if (Owner().SettingUp()) return;
    // Only records whose factors were read: a record the decoder has just filled has no capacity yet, and
    // banking it would overwrite what it stored and produced with 0 (its first factor read starts it).
    ForEachProductionBuilding(Owner(), [](int32_t, UserProductionBuilding& building) {
        if (building.IsSetup()) building.RefreshValues();
    });
}

SortedDictionary<ModifierTrait, int32_t> UserStatusComponent::ExtractModifiers() const {
    SortedDictionary<ModifierTrait, int32_t> modifiers;
    for (const auto& [trait, value] : *totalValues) {
        const auto modifier = Modifier::Get(trait);
        // Traits without a row are left out, but a military trait whose total is 0 is still
        // listed, for instance after its only share was cleared.
        if (modifier && modifier->Category() == ModifierCategory::Military)
            modifiers.Add(trait, value->TotalValue());
    }
    return modifiers;
}

int32_t UserStatusComponent::GetResourceProductionValue(ModifierTrait trait) const {
    if (trait == ModifierTrait::None) return 0;
    const auto* found = totalValues->TryGet(trait);
    if (!found) return 0;
    const StatusValue& shares = **found;
    int64_t sum = 0;
    ForEachProductionBuilding(Owner(), [&](int32_t key, const UserProductionBuilding& building) {
        // Shares are looked up by building key, so those from other sources are left out: with 100
        // under building 11, 120 under building 12 and 30 under a research family, the result is
        // 220.
        if (building.ProductionTrait() == trait) sum += shares.Get(key);
    });
    return MathHelper::ClampToInt32(sum);
}

void UserStatusComponent::LogStatusValue() const {
    // Leaves before any text is built, since the loop formats every share of every trait.
    if (!Logger::Enabled(LogLevel::Info)) return;
    Logger::Info("{0,-34} {1,-15} IndividualValues", {"ModifierTrait", "Total"});
    for (const auto& [trait, value] : *totalValues) {
        std::string shares;
        for (const auto& [source, share] : value->IndividualValues()) {
            if (!shares.empty()) shares += ", ";
            shares += StringFormat::Format("{0}:{1:N0}", source, share);
        }
        Logger::Info("[{0,-30}] : {1,15:N0} ( {2} )", {ToString(trait), value->TotalValue(), shares});
    }
}

void UserStatusComponent::UpdateThroneTitle(int32_t titleID) {
    const auto title = ThroneTitle::Get(titleID);
    if (!title) return;
    // The title id is the source, so entering the same title again replaces its shares instead of
    // adding to them. Another title has shares of its own, so the old one must be cleared when
    // titles change.
    for (const auto& modifier : title->Modifiers())
        if (modifier) UpdateValue(modifier->Trait(), title->ID(), modifier->Value());
}

void UserStatusComponent::ClearThroneTitle(int32_t titleID) {
    const auto title = ThroneTitle::Get(titleID);
    if (!title) return;
    // Goes through ClearValue, so a title that carried a production rate has the output so far
    // banked before its share drops to 0.
    for (const auto& modifier : title->Modifiers())
        if (modifier) ClearValue(modifier->Trait(), title->ID());
}

} // namespace Tarnwick::Skarvo::Model::UserComponents
