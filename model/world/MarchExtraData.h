#pragma once

#include <memory>
#include <string_view>

#include "core/DateTime.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "data/TrackedObject.h"
#include "model/world/DungeonEncounterLog.h"

namespace Tarnwick::Skarvo::Model::World {

// What the world controller attaches to a march beyond the server's record: the book of its dungeon
// encounters by the time they happened ("World/GetEncounterLog"). Nothing of it travels with the march.
class MarchExtraData : public Model::TrackedObject<MarchExtraData> {
public:
    static constexpr std::string_view TypeName = "MarchExtraData";
    using LogMap = SortedDictionary<DateTime, std::shared_ptr<DungeonEncounterLog>>;

    MarchExtraData() = default;

    ReadOnlySortedDictionary<DateTime, std::shared_ptr<DungeonEncounterLog>> EncounterLogs() const {
        return encounterLogs;
    }
    // Books a log under its instant. A second log for an instant already booked (or a null log) fails
    // with ArgumentException; the first one stays.
    void AddDungeonEncounter(DateTime encounteredTime, std::shared_ptr<DungeonEncounterLog> log);

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("encounterLogs", self.encounterLogs);
    }

    std::shared_ptr<LogMap> encounterLogs = std::make_shared<LogMap>();
};

} // namespace Tarnwick::Skarvo::Model::World
