#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "data/ModifierTrait.h"
#include "model/user/CityQueue.h"
#include "model/user/Hero.h"
#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// The player's heroes: the roster (one hero per family), the hero and event-hero queues, the council
// nominations and who holds which of the player's captured heroes.
class UserHeroComponent : public UserComponent<UserHeroComponent> {
public:
    static constexpr std::string_view TypeName = "UserHeroComponent";
    using HeroMap = SortedDictionary<int32_t, std::shared_ptr<Model::Hero>>;
    using IdMap = SortedDictionary<int32_t, int32_t>;

    UserHeroComponent();
    explicit UserHeroComponent(Model::User& owner);

    // Gives every hero its owner and recomputes the highest hero level.
    void Setup();
    // Battle power of the heroes at home or on a march.
    int64_t Power() const;
    // The council bonus of the nominated heroes to one trait.
    int32_t GetNominateModifireValue(ModifierTrait trait) const;

    ReadOnlySortedDictionary<int32_t, std::shared_ptr<Model::Hero>> Heroes() const {
        return std::shared_ptr<const HeroMap>(heroes);
    }
    ReadOnlySortedDictionary<int32_t, int32_t> NominatedHeroes() const {
        return std::shared_ptr<const IdMap>(nominatedHeroes);
    }
    ReadOnlySortedDictionary<int32_t, int32_t> PillageUserIDs() const {
        return std::shared_ptr<const IdMap>(pillageUserIDs);
    }

    std::shared_ptr<Model::Hero> Get(int32_t heroID) const;
    // A newly summoned hero; a family already in the roster is refused.
    void Add(std::shared_ptr<Model::Hero> hero);
    // The server's push: adds or replaces.
    void Update(std::shared_ptr<Model::Hero> hero);

    const std::shared_ptr<CityQueue>& Queue() const { return queue; }
    void SetQueue(std::shared_ptr<CityQueue> value) { queue = std::move(value); }
    void ClearQueue() { queue.reset(); }
    bool IsQueue() const { return queue != nullptr; }
    const std::shared_ptr<CityQueue>& EventQueue() const { return eventQueue; }
    void StartEventQueue(std::shared_ptr<CityQueue> value) { eventQueue = std::move(value); }
    void CompletedEventQueue() { eventQueue.reset(); }
    bool SummonedEventHero() const;
    bool NoStartedEventQueue() const { return !SummonedEventHero() && eventQueue == nullptr; }

    int32_t MarchableHeroCount() const;
    int32_t TrainedHeroCount() const;
    int32_t MaxHeroLevel() const { return maxHeroLevel; }
    void SetMaxHeroLevel(int32_t value) { maxHeroLevel = value; }

    // The inventory covers the family's summon cost (its starting rank's row).
    bool CanSummon(int32_t heroID) const;
    bool HasPreparedDungeonMarching(int32_t requiredLevel) const;

    void SetNomination(int32_t heroID, int32_t slotIndex);
    void RemoveNominationBySlotIndex(int32_t slotIndex) { nominatedHeroes->Remove(slotIndex); }
    // Empties the lowest slot that holds the hero.
    void RemoveNominationIfExist(int32_t heroID);
    bool IsNominationHero(int32_t heroID) const;

    void SetPillageUserID(int32_t familyID, int32_t userID) { pillageUserIDs->Set(familyID, userID); }
    void RemovePillageUserID(int32_t familyID) { pillageUserIDs->Remove(familyID); }
    // Drops the captor of every hero that no longer reads Captured (or is not in the roster).
    void CleanPillageUser();

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("heroes", self.heroes);
        v("queue", self.queue);
        v("nominatedHeroes", self.nominatedHeroes);
        v("pillageUserIDs", self.pillageUserIDs);
        v("eventQueue", self.eventQueue);
    }

    std::shared_ptr<HeroMap> heroes;
    std::shared_ptr<CityQueue> queue;
    std::shared_ptr<IdMap> nominatedHeroes;
    std::shared_ptr<IdMap> pillageUserIDs;
    std::shared_ptr<CityQueue> eventQueue;
    // Not on the wire: derived by Setup and raised by Hero::SetLevel.
    int32_t maxHeroLevel = 0;
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
