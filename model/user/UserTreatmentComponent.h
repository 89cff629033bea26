#pragma once

#include <cstdint>
#include <memory>

#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "model/user/CityQueue.h"
#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// The wounded troops being healed in the clinic and the healing job; the wounded still waiting are the
// army's.
class UserTreatmentComponent : public UserComponent<UserTreatmentComponent> {
public:
    static constexpr std::string_view TypeName = "UserTreatmentComponent";
    using TroopMap = SortedDictionary<int32_t, int32_t>;

    UserTreatmentComponent() : troops(std::make_shared<TroopMap>()) {}
    explicit UserTreatmentComponent(Model::User& owner) : UserTreatmentComponent() { Attach(owner); }

    void Setup() {}

    ReadOnlySortedDictionary<int32_t, int32_t> Troops() const {
        return std::shared_ptr<const TroopMap>(troops);
    }
    const std::shared_ptr<CityQueue>& Queue() const { return queue; }

    // A treatment starts: a sorted copy of the troops (any map of troop id to count), so the caller's map
    // stays its own.
    template <class Map> void SetData(const Map& treated, std::shared_ptr<CityQueue> job) {
        auto copy = std::make_shared<TroopMap>();
        for (const auto& [troopID, count] : treated)
            copy->Set(troopID, count);
        troops = std::move(copy);
        queue = std::move(job);
    }
    // The treatment is collected.
    void ClearAll() {
        troops->Clear();
        queue.reset();
    }

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("troops", self.troops);
        v("queue", self.queue);
    }

    std::shared_ptr<TroopMap> troops;
    std::shared_ptr<CityQueue> queue;
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
