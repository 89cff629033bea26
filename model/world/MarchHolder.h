#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/DateTime.h"
#include "core/Dictionary.h"
#include "core/ReadOnlyDictionary.h"
#include "core/SortedDictionary.h"
#include "core/TimeSpan.h"
#include "model/world/MarchHistory.h"
#include "model/world/WorldMap.h"

namespace Tarnwick::Skarvo::Model::World {

class MarchAppearance;

// Every march the client sees, filed under each of the 3600 areas its straight path crosses, with a
// version per area that grows with every addition and a ring of the last 32 additions. A subscriber that
// knows an older version gets the additions it missed, or the area's whole set when it is too far behind.
// An area's ring of additions and its set of marches are allocated with its first march.
// The world controller adds the marches the server pushes, applies the histories it receives and takes the
// marches of its subscribed 2 x 2 block from here.
class MarchHolder {
public:
    using MarchMap = Dictionary<int64_t, std::shared_ptr<MarchAppearance>>;
    using ShownMarches = SortedDictionary<int64_t, std::shared_ptr<MarchAppearance>>;

    // The marches of one area.
    class MarchArea {
    public:
        static constexpr int32_t HistorySize = 32;
        // An area sweeps its expired marches at most this often.
        static constexpr int64_t SweepIntervalTicks = 10 * TimeSpan::TicksPerSecond;

        explicit MarchArea(int32_t id = 0) : id(id) {}

        int32_t ID() const { return id; }
        int32_t Version() const { return version; }
        void SetVersion(int32_t value) { version = value; }
        ReadOnlyDictionary<int64_t, std::shared_ptr<MarchAppearance>> Marches() const;
        DateTime NextCheckTime() const { return nextCheckTime; }

        // Files the appearance (a newer one of the same march replaces the old), writes it into the ring
        // at the current version, counts the version up and sweeps.
        void Add(std::shared_ptr<MarchAppearance> march, DateTime now);
        // The additions since oldVersion, or the whole set when the ring no longer holds them all (or the
        // version is one the ring never had); none when oldVersion is not below the area's version.
        std::optional<MarchHistory> GetHistory(int32_t oldVersion) const;
        // Applies a history of this area (checked by the holder): an overwrite empties the area first;
        // later entries of one march win; the version becomes the history's. The ring is not written.
        void Apply(const MarchHistory& history, DateTime now);
        // At most once per SweepIntervalTicks: removes the appearances that expired at or before now.
        void RemoveOldMarches(DateTime now);

    private:
        static int32_t RingIndex(int64_t version) {
            return static_cast<int32_t>(((version % HistorySize) + HistorySize) % HistorySize);
        }

        using Ring = std::array<std::shared_ptr<MarchAppearance>, HistorySize>;

        int32_t id;
        int32_t version = 0;
        // Made with the area's first addition: most areas of the map never see a march, and an area
        // without it reads as one whose ring is empty.
        std::unique_ptr<Ring> marchHistory;
        // Made with the first march filed here, for the same reason; none reads as an empty set.
        std::shared_ptr<MarchMap> marches;
        DateTime nextCheckTime = DateTime::MinValue;
    };

    MarchHolder();

    // Adds the appearance to every area its path crosses, in path order from the origin's area, and
    // returns their indices; a returning hero goes to its origin's area only. A null appearance, or an
    // origin or destination off the map, fails with an exception and files nothing.
    std::vector<int32_t> AddMarch(const std::shared_ptr<MarchAppearance>& marchAppearance, DateTime now);
    std::vector<int32_t> AddReturningHero(const std::shared_ptr<MarchAppearance>& marchAppearance,
                                          DateTime now);

    // The area's history since oldVersion; none when the subscriber is up to date. An area index off the
    // map fails with ArgumentOutOfRangeException.
    std::optional<MarchHistory> GetHistory(int32_t areaID, int32_t oldVersion) const;
    int32_t GetVersion(int32_t areaID) const;
    // Applies a history to the area it names. An area off the map or a null appearance in it is refused
    // with an exception before anything changes.
    void Apply(const MarchHistory& history, DateTime now);

    // The marches of the block (s, s + 1, s + 60, s + 61), one per march: a march filed in several of them
    // keeps its copy with the latest update time. A block that does not lie on the map fails with
    // ArgumentOutOfRangeException.
    ShownMarches GetMarches(int32_t subscriptionAreaID) const;
    // Merges the area's live marches into the caller's shown set: a later copy replaces an earlier one, and
    // a shown copy that has expired is dropped when the area holds the same march.
    void UpdateMarches(int32_t areaID, ShownMarches& currentMarches, DateTime now) const;

    const MarchArea& Area(int32_t areaID) const { return areas[CheckedArea(areaID)]; }

    static constexpr int32_t GetAreaIndex(int32_t areaX, int32_t areaY) {
        return areaX + WorldMap::AreaMaxWidth * areaY;
    }
    static constexpr int32_t GetX(int32_t worldX) { return worldX / WorldMap::AreaTileWidth; }
    static constexpr int32_t GetY(int32_t worldY) { return worldY / WorldMap::AreaTileHeight; }
    // The crossing instants along one axis, each as |boundary - from| x unitTime, for the area boundaries
    // areaFrom, areaFrom + dir, ... up to but not including areaTo (times size).
    static std::vector<int64_t> GetBoundaryTimeline(int32_t from, int32_t to, int32_t areaFrom,
                                                    int32_t areaTo, int32_t size, int32_t dir,
                                                    int64_t unitTime);

private:
    static std::size_t CheckedArea(int32_t areaID);
    // The crossings of one axis of the path from `from` to `to`.
    static std::vector<int64_t> AxisTimeline(int32_t from, int32_t to, int32_t size, int64_t unitTime);

    std::vector<MarchArea> areas;
};

} // namespace Tarnwick::Skarvo::Model::World
