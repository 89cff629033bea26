/*
 * Keeps the hero roster by family id and answers questions about it by walking the heroes and
 * testing their status, level or council skills. Nominations and captors sit in separate maps that
 * hold only ids, so they can name a hero the roster lacks and are resolved through it when used.
 * Heroes get their owner in Setup, Add or Update, provided the component has one itself.
 */
#include "model/user/UserHeroComponent.h"

#include <algorithm>
#include <vector>

#include "core/MathHelper.h"
#include "core/StandardExceptions.h"
#include "data/HeroFamily.h"
#include "data/HeroRankData.h"
#include "data/SkillData.h"
#include "model/user/GameStatistics.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserTrailSink.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

namespace {

bool CountsForPower(HeroStatus status) {
    return status == HeroStatus::Normal || status == HeroStatus::Marching;
}

} // namespace

// The maps exist from the start because the methods use them without a null check. The queues stay
// null, which means that none is running.
UserHeroComponent::UserHeroComponent()
    : heroes(std::make_shared<HeroMap>()), nominatedHeroes(std::make_shared<IdMap>()),
      pillageUserIDs(std::make_shared<IdMap>()) {}

UserHeroComponent::UserHeroComponent(Model::User& owner) : UserHeroComponent() {
    Attach(owner);
}

void UserHeroComponent::Setup() {
    if (heroes->IsEmpty()) return;
    // Stays at this value when the roster holds only null entries; the stored maximum is then left
    // alone.
    int32_t highest = INT32_MIN;
    for (const auto& [id, hero] : *heroes) {
        (void)id;
        if (!hero) continue;
        if (HasUser()) hero->Setup(GetUser());
        highest = std::max(highest, hero->Level());
    }
    if (highest != INT32_MIN) maxHeroLevel = highest;
}

int64_t UserHeroComponent::Power() const {
    int64_t power = 0;
    for (const auto& [id, hero] : *heroes) {
        (void)id;
        if (hero && CountsForPower(hero->Status())) power += hero->BattlePower();
    }
    return power;
}

int32_t UserHeroComponent::GetNominateModifireValue(ModifierTrait trait) const {
    int64_t sum = 0;
    for (const auto& [slot, heroID] : *nominatedHeroes) {
        (void)slot;
        // SetNomination accepts an id that is not in the roster, so the lookup can come back null.
        // A hero in two slots counts twice.
        const auto hero = Get(heroID);
        if (!hero) continue;
        const auto family = hero->Family();
        if (!family) continue;
        for (const int32_t skillID : family->Skills()) {
            if (!hero->IsSkillOpened(skillID)) continue;
            const auto skill = SkillData::Get(skillID);
            if (!skill || skill->Category() != SkillCategory::Council || !skill->SkillUpgrade()) continue;
            // Every upgrade of the trait counts, not only the first.
            for (const auto& upgrade : *skill->SkillUpgrade()) {
                if (upgrade && upgrade->ModifierTrait() == trait)
                    sum += hero->GetSkillAbility(SkillCategory::Council, *upgrade);
            }
        }
    }
    return MathHelper::ClampToInt32(sum);
}

std::shared_ptr<Model::Hero> UserHeroComponent::Get(int32_t heroID) const {
    const auto* found = heroes->TryGet(heroID);
    return found != nullptr ? *found : nullptr;
}

void UserHeroComponent::Add(std::shared_ptr<Model::Hero> hero) {
    if (!hero) throw ArgumentException("Invalid hero");
    const int32_t familyID = hero->FamilyID();
    // The pointer is copied, not moved, because the hero is still needed for the calls below.
    heroes->Add(familyID, hero);
    if (HasUser()) hero->Setup(GetUser());
    if (HasUser()) GetUser().Statistics().Increase(static_cast<int32_t>(GameStatistics::HeroLevelUp) + 1, 1);
    UserTrailSink::Report().UserCharacterCreate(*hero, "Summon");
}

void UserHeroComponent::Update(std::shared_ptr<Model::Hero> hero) {
    if (!hero) throw ArgumentException("Invalid hero");
    // A pushed hero arrives without an owner; without one its costs would miss the player's speed-ups.
    if (HasUser()) hero->Setup(GetUser());
    // Read before the move below, which may leave the pointer empty.
    const int32_t familyID = hero->FamilyID();
    heroes->Set(familyID, std::move(hero));
}

// Status plays no part: an event hero still counts as summoned while captured.
bool UserHeroComponent::SummonedEventHero() const {
    return heroes->ContainsKey(HeroFamily::EventHeroID);
}

int32_t UserHeroComponent::MarchableHeroCount() const {
    int32_t count = 0;
    for (const auto& [id, hero] : *heroes) {
        (void)id;
        if (hero && hero->Status() == HeroStatus::Normal) ++count;
    }
    return count;
}

// Counts captured and marching heroes too. With one hero Normal, one Marching and one Captured
// this gives 3, while MarchableHeroCount gives 1.
int32_t UserHeroComponent::TrainedHeroCount() const {
    int32_t count = 0;
    for (const auto& [id, hero] : *heroes) {
        (void)id;
        if (hero && hero->Status() != HeroStatus::Invalid) ++count;
    }
    return count;
}

bool UserHeroComponent::CanSummon(int32_t heroID) const {
    const auto family = HeroFamily::Get(heroID);
    if (!family || !family->RankData()) return false;
    const auto& ranks = *family->RankData();
    // Ranks count from 1 and rows from 0: starting rank 3 uses row 2, and rank 0 gives -1, which
    // is refused below.
    const int32_t index = family->StartingRank() - 1;
    if (index < 0 || index >= static_cast<int32_t>(ranks.size())) return false;
    const auto& row = ranks[static_cast<std::size_t>(index)];
    if (!row || !row->Cost()) return false;
    return GetUser().Inventory().Available(*row->Cost());
}

// One hero must meet both conditions: for level 20, a marching hero of level 25 and a Normal one
// of level 10 give false.
bool UserHeroComponent::HasPreparedDungeonMarching(int32_t requiredLevel) const {
    for (const auto& [id, hero] : *heroes) {
        (void)id;
        if (hero && hero->Level() >= requiredLevel && hero->Status() == HeroStatus::Normal) return true;
    }
    return false;
}

void UserHeroComponent::SetNomination(int32_t heroID, int32_t slotIndex) {
    nominatedHeroes->Set(slotIndex, heroID);
    // The nomination is stored either way; only the report needs the hero itself.
    if (const auto* hero = heroes->TryGet(heroID); hero && *hero)
        UserTrailSink::Report().CharTitleEquip(**hero, slotIndex);
}

void UserHeroComponent::RemoveNominationIfExist(int32_t heroID) {
    for (const auto& [slot, id] : *nominatedHeroes) {
        if (id == heroID) {
            // Copied because slot refers into the entry being removed. The return right after it
            // keeps the loop from going on over a changed map; a hero in slots 2 and 5 leaves only
            // slot 2.
            const int32_t found = slot;
            nominatedHeroes->Remove(found);
            return;
        }
    }
}

bool UserHeroComponent::IsNominationHero(int32_t heroID) const {
    return nominatedHeroes->ContainsValue(heroID);
}

void UserHeroComponent::CleanPillageUser() {
    // The ids are collected first so that no entry is removed from the map while it is being
    // walked.
    std::vector<int32_t> familyIDs;
    for (const auto& [familyID, userID] : *pillageUserIDs) {
        (void)userID;
        familyIDs.push_back(familyID);
    }
    for (const int32_t familyID : familyIDs) {
        const auto hero = Get(familyID);
        if (!hero || hero->Status() != HeroStatus::Captured) pillageUserIDs->Remove(familyID);
    }
}

} // namespace Tarnwick::Skarvo::Model::UserComponents
