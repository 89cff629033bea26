/*
 * Loads weighted shop deals and draws distinct ones at random. Loading turns the rates into
 * running sums, which are not read from the file, and keeps their total beside the table. Generate
 * draws numbers against that total and searches the sums, so table and total must come from the
 * same load.
 */
#include "data/SpecialDeal.h"

#include <algorithm>
#include <string>

#include "core/MathHelper.h"
#include "core/StandardExceptions.h"
#include "data/AccumulatedRate.h"
#include "data/InvalidDataException.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

namespace {

int32_t& RangeSlot() {
    static int32_t range = 0;
    return range;
}

} // namespace

void SpecialDeal::LoadData(std::string_view fileName) {
    auto rows = DataLoader::Load<SpecialDeal>(fileName);
    int64_t range = 0;
    for (const auto& row : rows) {
        if (!row) continue; // the index below refuses absent rows
        range += row->rate;
        // Checked after each row in 64 bits, so every sum stored below fits its 32-bit field.
        if (range > INT32_MAX || range < INT32_MIN) {
            throw InvalidDataException("The special deal rates of " + std::string(fileName) +
                                       " add up past the 32-bit range at deal " + std::to_string(row->id) +
                                       ".");
        }
        // Rates 10, 20, 30 are stored as 10, 30, 60, with a total of 60.
        row->accumulateRate = static_cast<int32_t>(range);
    }
    auto holder =
        DataHolder<SpecialDeal>::Create(std::move(rows), [](const SpecialDeal& row) { return row.id; });
    SetData(std::move(holder));
    // Published last, after every step that can reject the file, so a failed load keeps the old
    // total with the old table.
    RangeSlot() = static_cast<int32_t>(range);
}

int32_t SpecialDeal::Range() {
    return RangeSlot();
}

std::vector<int32_t> SpecialDeal::Generate(IRandom& random, int32_t count) {
    std::vector<int32_t> ids;
    const auto& rows = All();
    if (count <= 0 || rows.empty()) return ids;
    const int32_t range = Range();
    if (range < 0) throw InvalidOperationException("The special deal rates add up to a negative range.");

    const auto rowCount = static_cast<int32_t>(rows.size());
    // The cap guarantees a free row for each draw; without it the probing loop below would never
    // end.
    const int32_t draws = std::min(count, rowCount);
    std::vector<int32_t> positions;
    std::vector<bool> taken(rows.size(), false);
    positions.reserve(static_cast<std::size_t>(draws));
    for (int32_t i = 0; i < draws; ++i) {
        const int32_t r = random.Next(range);
        int32_t k = AccumulatedRate::Search(rows, r, [](const auto& row) { return row->accumulateRate; });
        // Rates that do not ascend (a negative one) can put the search past the last row.
        k = std::clamp(k, 0, rowCount - 1);
        // The range is not reduced after a draw, so a taken deal's share passes to the next free
        // row. With three rows, a taken position 2 continues at 0.
        while (taken[static_cast<std::size_t>(k)])
            k = (k + 1) % rowCount;
        taken[static_cast<std::size_t>(k)] = true;
        positions.push_back(k);
    }
    ids.reserve(positions.size());
    for (const int32_t k : positions)
        ids.push_back(rows[static_cast<std::size_t>(k)]->id);
    return ids;
}

int32_t SpecialDeal::CompareTo(const SpecialDeal& other) const {
    // Subtracts in 64 bits because two 32-bit sums of opposite sign can differ by more than 32
    // bits hold.
    return MathHelper::ClampToInt32(int64_t{accumulateRate} - other.accumulateRate);
}

std::shared_ptr<SpecialDeal> SpecialDeal::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<SpecialDeal>(reader);
}

} // namespace Tarnwick::Skarvo::Model
