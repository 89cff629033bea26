#pragma once

#include <cstdint>
#include <memory>

#include "core/DateTime.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "data/ModifierTrait.h"
#include "data/Talent.h"
#include "data/TalentCategoryTrait.h"
#include "model/common/SimpleQueue.h"
#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// The lord's talent tree: the level learned of each talent, the points left, and the running effects and
// cool-downs of the active talents. Passive talents act through standing shares in the status component
// (source = talent id); active talents act only through GetRate while their effect runs, so an active
// talent never has a standing share and its effect counts once.
class UserTalentComponent : public UserComponent<UserTalentComponent> {
public:
    static constexpr std::string_view TypeName = "UserTalentComponent";
    using TalentMap = SortedDictionary<int32_t, int32_t>;
    using QueueMap = SortedDictionary<int32_t, std::shared_ptr<SimpleQueue>>;

    UserTalentComponent()
        : talents(std::make_shared<TalentMap>()), buffQueues(std::make_shared<QueueMap>()),
          cooltimeQueues(std::make_shared<QueueMap>()) {}
    explicit UserTalentComponent(Model::User& owner) : UserTalentComponent() { Attach(owner); }

    // Enters the shares of the passive talents learned and drops effects and cool-downs that have ended.
    void Setup();

    ReadOnlySortedDictionary<int32_t, int32_t> Talents() const { return talents; }
    ReadOnlySortedDictionary<int32_t, std::shared_ptr<SimpleQueue>> BuffQueues() const { return buffQueues; }
    ReadOnlySortedDictionary<int32_t, std::shared_ptr<SimpleQueue>> CooltimeQueues() const {
        return cooltimeQueues;
    }
    int32_t UsableTalentPoint() const { return usableTalentPoint; }
    void SetUsableTalentPoint(int32_t value) { usableTalentPoint = value; }
    bool SlaughterActivate() const { return slaughterActivate; }
    void SetSlaughterActivate(bool value) { slaughterActivate = value; }

    void AddTalent(int32_t talentID, int32_t tier) { talents->Set(talentID, tier); }
    int32_t GetTalentLevel(int32_t talentID) const;
    void ClearTalents() { talents->Clear(); }
    int32_t TotalTalentCount() const;
    // Levels learned in a category (talent ids in the block of 100000 above the category id).
    int32_t GetTotalCount(int32_t categoryID) const;
    int32_t GetTotalCount(TalentCategoryTrait trait) const;

    // Throw TalentBuffQueueInvalid / TalentCooltimeQueueInvalid while one is still running at User::Now.
    void StartBuff(const Talent& talent);
    void StartCooltime(const Talent& talent);
    void RemoveBuffQueue(int32_t talentID) { buffQueues->Remove(talentID); }
    void RemoveCooltimeQueue(int32_t talentID) { cooltimeQueues->Remove(talentID); }
    void ClearBuffQueues() { buffQueues->Clear(); }
    // Starts the slaughter talent's cool-down; throws TalentSlaughterInactivate while it is not armed.
    void ProcessAfterSlaughter();

    // The running active talents' contribution to the trait at `now`.
    int32_t GetRate(ModifierTrait trait, DateTime now) const;
    // The end of the effect that GetRate reads for the trait; DateTime::MinValue when there is none.
    DateTime GetEndTime(ModifierTrait trait) const;

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("talents", self.talents);
        v("buffQueues", self.buffQueues);
        v("cooltimeQueues", self.cooltimeQueues);
        v("usableTalentPoint", self.usableTalentPoint);
        v("slaughterActivate", self.slaughterActivate);
    }

    int32_t usableTalentPoint = 0;
    bool slaughterActivate = false;

private:
    // The buff queue that decides the trait's active rate: the first learned active talent of the trait
    // (table order) that has one; null when none.
    std::shared_ptr<SimpleQueue> FindDecidingBuff(ModifierTrait trait, int32_t* rate) const;

public:
    // Read and set by the codec.
    std::shared_ptr<TalentMap> talents;
    std::shared_ptr<QueueMap> buffQueues;
    std::shared_ptr<QueueMap> cooltimeQueues;
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
