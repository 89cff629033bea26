/*
 * Keeps the members of one territory piece, derives the tiles they cover and walks around those
 * tiles to produce an outline. A change of members rebuilds the sorted tile list and marks the
 * outline dirty; Vectors then runs the walk on the next read. At each tile the walk records which
 * of the eight neighbours are covered, classifies the tile from that, adds a vertex where the line
 * bends and picks the next heading. The classifying and turning methods read this shared neighbour
 * record, so it must be refreshed after every move and before they are called. Tile search and
 * walk start both depend on the sort order.
 */
#include "world/territory/AllianceArea.h"

#include <algorithm>
#include <climits>
#include <unordered_set>

#include "core/Logger.h"

namespace Tarnwick::Skarvo::Client {

using Model::AllianceBuildingTrait;
using Model::World::Coordinate;
using E = AllianceArea::EdgeType;

namespace {

// Y grows towards the top, so T is +1 in Y. Values that are not directions give no movement.
Coordinate Offset(E direction) {
    switch (direction) {
    case E::T:
        return {0, 1};
    case E::R:
        return {1, 0};
    case E::B:
        return {0, -1};
    case E::L:
        return {-1, 0};
    case E::TL:
        return {-1, 1};
    case E::TR:
        return {1, 1};
    case E::BR:
        return {1, -1};
    case E::BL:
        return {-1, -1};
    default:
        return {0, 0};
    }
}

bool IsStraight(E d) {
    return d == E::T || d == E::R || d == E::B || d == E::L;
}
bool IsDiagonal(E d) {
    return d == E::TL || d == E::TR || d == E::BR || d == E::BL;
}

// Orders by row first, then by column. GetAvailableDictionary searches with this same order, and
// Refresh takes the first tile as the lowest, leftmost one.
bool SortsBefore(Coordinate a, Coordinate b) {
    return a.Y != b.Y ? a.Y < b.Y : a.X < b.X;
}

} // namespace

AllianceArea::Footprint AllianceArea::GetPivot(AllianceBuildingTrait trait, Coordinate location) {
    switch (trait) {
    case AllianceBuildingTrait::Flag:
        return {location.X, location.Y, 5};
    case AllianceBuildingTrait::Capital:
        // The capital's location is not its centre. With an even diameter of 12 the tiles run from
        // centre - 6 to centre + 5, so a capital at (100, 100) has its centre at (102, 102) and
        // covers 96 to 107 on both axes.
        return {location.X + 2, location.Y + 2, 12};
    default:
        return {0, 0, 0};
    }
}

AllianceArea::Rect AllianceArea::GetRect(const TerritoryMember& member, bool isIncludeBorder) {
    const Footprint pivot = GetPivot(member.Trait, member.Location);
    Rect rect{pivot.CenterX - pivot.Diameter / 2, pivot.CenterY - pivot.Diameter / 2, pivot.Diameter,
              pivot.Diameter};
    // The border is added on the low sides only: the origin moves by 1 and the size grows by 1, so
    // the high edge stays put. As both rectangles in IsOverlapped are widened this way, footprints
    // that merely share an edge or corner count as touching. Flags at (10, 10) and (15, 10) give x
    // ranges starting at 7 and 12 with width 6, and 7 + 6 > 12 holds; at (16, 10) the second
    // starts at 13 and the test fails.
    if (isIncludeBorder) rect = {rect.X - 1, rect.Y - 1, rect.Width + 1, rect.Height + 1};
    return rect;
}

bool AllianceArea::Add(const TerritoryMember& member, DateTime now) {
    if (!models.empty() && !IsOverlapped(member, true, now)) {
        Remove(member.Object);
        return false;
    }
    // Members are identified by their object pointer. A held one is overwritten, so a changed
    // location or build time takes effect without creating a second entry.
    auto held = std::find_if(models.begin(), models.end(),
                             [&](const TerritoryMember& m) { return m.Object == member.Object; });
    if (held == models.end())
        models.push_back(member);
    else
        *held = member;
    RefreshFactors();
    return true;
}

void AllianceArea::Remove(const void* object) {
    auto held = std::find_if(models.begin(), models.end(),
                             [&](const TerritoryMember& m) { return m.Object == object; });
    // An unknown object changes nothing and leaves the outline valid.
    if (held == models.end()) return;
    models.erase(held);
    RefreshFactors();
}

// The tile lives only in the derived list, so the next member change, which rebuilds that list
// from the members, discards it.
void AllianceArea::Add(Coordinate tile) {
    factors.push_back(tile);
    std::stable_sort(factors.begin(), factors.end(), SortsBefore);
    isDirty = true;
}

bool AllianceArea::Include(Coordinate location) const {
    return std::find(factors.begin(), factors.end(), location) != factors.end();
}

bool AllianceArea::IsConstructing(DateTime now) const {
    return std::any_of(models.begin(), models.end(),
                       [&](const TerritoryMember& m) { return m.IsConstructing(now); });
}

bool AllianceArea::IsOnTerritory() const {
    return std::any_of(models.begin(), models.end(),
                       [](const TerritoryMember& m) { return m.IsTileObject && m.OnTerritory; });
}

bool AllianceArea::IsOverlapped(const TerritoryMember& other, bool isIncludeBorder, DateTime now) const {
    // These rules apply to flag tile objects only; a capital or a placement preview goes straight
    // to the rectangles. Once the area is on territory, the flag's own mark decides and distance
    // is not looked at.
    if (other.IsFlagObject()) {
        if (IsConstructing(now)) return false;
        if (other.IsConstructing(now)) return false;
        if (IsOnTerritory()) return other.OnTerritory;
    }
    if (models.empty()) return false;
    const Rect a = GetRect(other, isIncludeBorder);
    for (const TerritoryMember& member : models) {
        // A held member is compared with the others only, never with its own old footprint.
        if (member.Object == other.Object) continue;
        const Rect b = GetRect(member, isIncludeBorder);
        // The comparisons are strict, so ranges that only meet end to end do not overlap; the
        // border from GetRect is what turns adjacency into a touch.
        if (a.X + a.Width > b.X && b.X + b.Width > a.X && a.Y + a.Height > b.Y && b.Y + b.Height > a.Y)
            return true;
    }
    return false;
}

// The reference points at the stored outline, whose contents change when a later call recomputes
// it.
const std::vector<OutlinePoint>& AllianceArea::Vectors() {
    if (isDirty) Refresh();
    return vectors;
}

void AllianceArea::RefreshFactors() {
    factors.clear();
    // Footprints of neighbouring members may overlap; the set keeps each tile once, which also
    // keeps the step bound in Refresh tied to the real tile count.
    std::unordered_set<Coordinate> seen;
    for (const TerritoryMember& member : models) {
        const Footprint pivot = GetPivot(member.Trait, member.Location);
        if (pivot.Diameter <= 0) continue;
        // Floor and ceiling differ only for odd diameters. For 5 they are 2 and 3, giving centre -
        // 2 to centre + 2; for 12 both are 6, giving centre - 6 to centre + 5.
        const int32_t low = pivot.Diameter / 2;        // floor of half the diameter
        const int32_t high = (pivot.Diameter + 1) / 2; // its ceiling
        for (int32_t x = pivot.CenterX - low; x <= pivot.CenterX + high - 1; ++x)
            for (int32_t y = pivot.CenterY - low; y <= pivot.CenterY + high - 1; ++y)
                if (seen.insert({x, y}).second) factors.emplace_back(x, y);
    }
    std::sort(factors.begin(), factors.end(), SortsBefore);
    isDirty = true;
}

// Marks which of the eight tiles around the target are covered. The target itself need not be
// covered and is never marked, as no direction has a zero offset.
AllianceArea::Neighbours AllianceArea::GetAvailableDictionary(Coordinate target) const {
    Neighbours covered{};
    int marked = 0;
    // The sorted list: tiles more than one row below the target come first and are skipped at once.
    const Coordinate first(INT32_MIN, target.Y - 1);
    for (auto it = std::lower_bound(factors.begin(), factors.end(), first, SortsBefore); it != factors.end();
         ++it) {
        const Coordinate tile = *it;
        if (tile.Y < target.Y - 1) continue;
        if (tile.X < target.X - 1 || tile.X > target.X + 1) continue;
        if (tile.Y > target.Y + 1) break;
        for (int d = static_cast<int>(E::T); d <= static_cast<int>(E::BL); ++d) {
            // The check for an already marked direction keeps a tile that was appended twice from
            // being counted twice, which could end the search before all eight are found.
            if (target + Offset(static_cast<E>(d)) == tile && !covered[d]) {
                covered[d] = true;
                ++marked;
            }
        }
        if (marked == 8) break;
    }
    return covered;
}

// True when all the listed neighbours of the current tile are covered.
bool AllianceArea::IsAvailable(std::initializer_list<EdgeType> args) const {
    for (EdgeType d : args)
        if (!currentAvailableDictionary[static_cast<int>(d)]) return false;
    return true;
}

// True when none of the listed neighbours is covered. This is not the opposite of IsAvailable:
// with one of two covered, both return false.
bool AllianceArea::IsFree(std::initializer_list<EdgeType> args) const {
    for (EdgeType d : args)
        if (currentAvailableDictionary[static_cast<int>(d)]) return false;
    return true;
}

// Names a tile by the side or corner of the area it forms. The order matters, since the later
// patterns are contained in the earlier ones: {T, TR, R} also matches a left edge tile, which has
// B covered as well, so the edges must be tried before the corners.
AllianceArea::EdgeType AllianceArea::GetEdgeType() const {
    if (IsAvailable({E::L, E::T, E::R, E::B})) return E::Full;
    struct Pinch {
        std::initializer_list<E> covered;
        std::initializer_list<E> free;
    };
    static const Pinch pinches[] = {
        {{E::BL, E::L, E::TR, E::R, E::B}, {E::T, E::BR}}, {{E::BL, E::L, E::T, E::TR, E::R}, {E::TL, E::B}},
        {{E::TL, E::T, E::R, E::BR, E::B}, {E::L, E::TR}}, {{E::L, E::TL, E::T, E::BR, E::B}, {E::BL, E::R}},
        {{E::L, E::TL, E::R, E::BR, E::B}, {E::BL, E::T}}, {{E::L, E::TL, E::T, E::R, E::BR}, {E::TR, E::B}},
        {{E::BL, E::L, E::T, E::TR, E::B}, {E::TL, E::R}}, {{E::BL, E::T, E::TR, E::R, E::B}, {E::L, E::BR}},
    };
    // Pinches come before the edges because they also match those patterns: with BL, T, TR, R and
    // B covered and L and BR free, the tile would otherwise pass as a plain left edge and the walk
    // would miss its turn.
    for (const Pinch& pinch : pinches)
        if (IsAvailable(pinch.covered) && IsFree(pinch.free)) return E::Speical1;
    if (IsAvailable({E::T, E::TR, E::R, E::B})) return E::L;
    if (IsAvailable({E::L, E::TL, E::T, E::R})) return E::B;
    if (IsAvailable({E::T, E::L, E::BL, E::B})) return E::R;
    if (IsAvailable({E::L, E::B, E::BR, E::R})) return E::T;
    if (IsAvailable({E::T, E::TR, E::R})) return E::BL;
    if (IsAvailable({E::R, E::BR, E::B})) return E::TL;
    if (IsAvailable({E::L, E::BL, E::B})) return E::TR;
    if (IsAvailable({E::L, E::TL, E::T})) return E::BR;
    return E::Invalid;
}

void AllianceArea::AddVectorByCoordinate(EdgeType previous, EdgeType type, Coordinate coordinate) {
    // Tile Y becomes world Z. The tile centre lies at the coordinate minus 599.5, so tile (600,
    // 600) has its centre at (0.5, 0.5) and its corners at 0 and 1.
    const float cx = static_cast<float>(coordinate.X) - 599.5f;
    const float cz = static_cast<float>(coordinate.Y) - 599.5f;
    const float left = cx - 0.5f, right = cx + 0.5f, bottom = cz - 0.5f, top = cz + 0.5f;
    auto add = [&](float x, float z) { vectors.push_back({x, 0.3f, z}); };

    // All four sides are covered, so the line can only bend at a free diagonal, and the vertex
    // goes on that corner. When two opposite diagonals are free, the heading tells which one the
    // walk is passing: with TL and BR free, coming up or left means the bottom right corner.
    if (type == E::Full) {
        if (IsFree({E::TL, E::BR})) {
            if (previous == E::T || previous == E::L)
                add(right, bottom);
            else
                add(left, top);
        } else if (IsFree({E::BL, E::TR})) {
            if (previous == E::B || previous == E::L)
                add(right, top);
            else
                add(left, bottom);
        } else if (IsAvailable({E::TL, E::TR, E::BL})) {
            add(right, bottom);
        } else if (IsAvailable({E::TL, E::TR, E::BR})) {
            add(left, bottom);
        } else if (IsAvailable({E::BL, E::BR, E::TL})) {
            add(right, top);
        } else if (IsAvailable({E::BL, E::BR, E::TR})) {
            add(left, top);
        }
        return;
    }
    if (type == E::Speical1) {
        struct Row {
            E previous;
            std::initializer_list<E> free;
            E covered;
            bool right, top;
        };
        // The heading picks the corner, and the first matching row wins. These rows pair with
        // those in GetNextDirection: heading T with T and BR free puts the vertex at the bottom
        // right here and turns to R there, so the two tables must be changed together.
        static const Row rows[] = {
            {E::T, {E::T, E::BR}, E::R, true, false}, {E::B, {E::TL, E::B}, E::L, false, true},
            {E::L, {E::TR, E::B}, E::R, true, true},  {E::R, {E::T, E::BL}, E::L, false, false},
            {E::T, {E::L, E::BR}, E::B, true, false}, {E::B, {E::TL, E::R}, E::T, false, true},
            {E::L, {E::L, E::TR}, E::T, true, true},  {E::R, {E::BL, E::R}, E::B, false, false},
        };
        for (const Row& row : rows) {
            if (row.previous == previous && IsFree(row.free) && IsAvailable({row.covered})) {
                add(row.right ? right : left, row.top ? top : bottom);
                return;
            }
        }
        return;
    }
    // A plain edge tile adds no vertex, because the line runs straight through it.
    if (!IsDiagonal(type)) return;
    if (IsDiagonal(previous)) return;
    if (!IsStraight(previous)) {
        add(cx, cz);
        return;
    }
    // The vertex lies on the side the walk is heading towards, at the corner the type names.
    // Heading R onto a BR tile gives the right, bottom corner.
    switch (previous) {
    case E::T:
        add(type == E::TR ? right : type == E::TL ? left : cx, top);
        break;
    case E::R:
        add(right, type == E::TR ? top : type == E::BR ? bottom : cz);
        break;
    case E::B:
        add(type == E::BR ? right : type == E::BL ? left : cx, bottom);
        break;
    case E::L:
        add(left, type == E::TL ? top : type == E::BL ? bottom : cz);
        break;
    default:
        break;
    }
}

AllianceArea::EdgeType AllianceArea::GetNextDirection(EdgeType current, EdgeType type) const {
    // Looks up the turn for the current heading; a heading missing from the table goes straight
    // on.
    auto turn = [&](std::initializer_list<std::pair<E, E>> table) {
        for (const auto& [from, to] : table)
            if (from == current) return to;
        return current;
    };
    if (type == E::Full) {
        // The turns follow the free corner for which AddVectorByCoordinate set a vertex. The walk
        // keeps the area on its left, so heading T past a free BR corner means turning right, to
        // R.
        if (IsFree({E::TL, E::BR})) {
            if (IsAvailable({E::T, E::B}))
                return turn({{E::T, E::R}, {E::R, E::T}, {E::L, E::B}, {E::B, E::L}});
            return current;
        }
        if (IsFree({E::BL, E::TR})) {
            if (IsAvailable({E::L, E::R}))
                return turn({{E::T, E::L}, {E::R, E::B}, {E::L, E::T}, {E::B, E::R}});
            return current;
        }
        if (!IsAvailable({E::TL, E::TR, E::BL})) {
            if (IsAvailable({E::TL, E::TR, E::BR})) return turn({{E::R, E::B}, {E::T, E::L}});
            if (IsAvailable({E::BL, E::BR, E::TL})) return turn({{E::L, E::T}, {E::B, E::R}});
            if (IsFree({E::BL}) || IsFree({E::BR})) return current;
            if (IsAvailable({E::TR})) return turn({{E::R, E::T}, {E::B, E::L}});
            return current;
        }
        return turn({{E::L, E::B}, {E::T, E::R}});
    }
    if (type == E::Speical1) {
        struct Row {
            std::initializer_list<E> free;
            E from, to;
        };
        static const Row rows[] = {
            {{E::T, E::BR}, E::T, E::R}, {{E::TL, E::B}, E::B, E::L}, {{E::TR, E::B}, E::L, E::T},
            {{E::T, E::BL}, E::R, E::B}, {{E::L, E::BR}, E::T, E::R}, {{E::TL, E::R}, E::B, E::L},
            {{E::L, E::TR}, E::L, E::T}, {{E::BL, E::R}, E::R, E::B},
        };
        for (const Row& row : rows)
            if (IsFree(row.free) && row.from == current) return row.to;
        return current;
    }
    // Diagonal steps through a point where the area touches itself only at a corner.
    if (IsAvailable({E::TR, E::L, E::B}) && IsFree({E::T, E::R})) return E::TR;
    if (IsAvailable({E::BL, E::T, E::R}) && IsFree({E::L, E::B})) return E::BL;
    if (IsAvailable({E::BR, E::T, E::L}) && IsFree({E::B, E::R})) return E::BR;
    if (IsAvailable({E::TL, E::R, E::B}) && IsFree({E::L, E::T})) return E::TL;
    switch (type) {
    case E::TL:
        return turn({{E::L, E::B}, {E::T, E::R}});
    case E::TR:
        return turn({{E::R, E::B}, {E::T, E::L}});
    case E::BR:
        return turn({{E::R, E::T}, {E::B, E::L}});
    case E::BL:
        return turn({{E::L, E::T}, {E::B, E::R}});
    default:
        break;
    }
    auto anyCovered = [&](std::initializer_list<E> d) { return !IsFree(d); };
    // Comparing the two answers for inequality is true when one is covered and the other is not.
    auto exactlyOne = [&](E a, E b) { return IsAvailable({a}) != IsAvailable({b}); };
    E right = current;
    bool keep = true;
    switch (current) {
    // In each case the heading changes only if both named corners are free, the four listed
    // neighbours are covered and exactly one of the last pair is; the change is then a right turn,
    // such as T to R.
    case E::T:
        keep =
            anyCovered({E::BR, E::TL}) || !IsAvailable({E::TR, E::R, E::B, E::BL}) || !exactlyOne(E::T, E::L);
        right = E::R;
        break;
    case E::R:
        keep =
            anyCovered({E::TR, E::BL}) || !IsAvailable({E::TL, E::L, E::B, E::BR}) || !exactlyOne(E::L, E::R);
        right = E::B;
        break;
    case E::B:
        keep =
            anyCovered({E::BR, E::TL}) || !IsAvailable({E::T, E::TR, E::L, E::BL}) || !exactlyOne(E::B, E::R);
        right = E::L;
        break;
    case E::L:
        keep =
            anyCovered({E::TR, E::BL}) || !IsAvailable({E::TL, E::T, E::R, E::BR}) || !exactlyOne(E::B, E::L);
        right = E::T;
        break;
    default:
        return current;
    }
    return keep ? current : right;
}

void AllianceArea::Refresh() {
    // Cleared before the walk, so an aborted one is not repeated on every read but only after the
    // next change.
    isDirty = false;
    walkAborted = false;
    vectors.clear();
    if (factors.empty()) return;
    const Coordinate start = factors.front();
    currentAvailableDictionary = GetAvailableDictionary(start);
    // The start is the leftmost tile of the lowest row, so nothing is covered to its left or
    // below. Passing B as the heading makes a BL corner tile place its vertex at the left, bottom.
    AddVectorByCoordinate(E::B, GetEdgeType(), start);

    // A closed outline visits each boundary tile a bounded number of times; past this bound the walk is
    // caught in a loop and nothing is drawn rather than hanging the frame.
    const size_t limit = 4 * factors.size() + 4;
    E direction = E::R;
    Coordinate current = start;
    size_t steps = 0;
    for (;;) {
        if (++steps > limit) {
            Logger::Warning("Territory outline from ({0}, {1}) did not close within {2} steps; not drawn",
                            {start.X, start.Y, static_cast<int64_t>(limit)});
            vectors.clear();
            walkAborted = true;
            return;
        }
        // Move first, then read the neighbours, then classify: each later call works on the record
        // for the tile just entered.
        current = current + Offset(direction);
        currentAvailableDictionary = GetAvailableDictionary(current);
        const E type = GetEdgeType();
        if (type == E::Invalid) break;
        AddVectorByCoordinate(direction, type, current);
        E next = GetNextDirection(direction, type);
        if (IsDiagonal(next)) {
            // The hop lands on the diagonal tile, and the next round moves on from there. From (5,
            // 5) with TR the walk goes to (6, 6), continues with R and next examines (7, 6).
            current = current + Offset(next);
            next = next == E::TR ? E::R : next == E::TL ? E::T : next == E::BL ? E::L : E::B;
        }
        // Checked after the vertex is added, so coming back to the start adds its corner a second
        // time.
        if (current == start) break;
        direction = next;
    }
    // Removes that repeated corner. A single flag collects its first corner, three more and the
    // first again; dropping the last leaves four.
    if (!vectors.empty()) vectors.pop_back();
}

} // namespace Tarnwick::Skarvo::Client
