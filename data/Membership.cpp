/*
 * Loads memberships in two stages: the rows are prepared while still mutable, then handed to the
 * base class to be indexed by id. Lookups by trait scan those rows instead of using the index.
 */
#include "data/Membership.h"

#include <algorithm>
#include <string>

#include "data/InvalidDataException.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

void Membership::LoadData(std::string_view fileName) {
    auto rows = DataLoader::Load<Membership>(fileName);
    for (const auto& row : rows) {
        if (!row || !row->firstRewards) continue; // the index below refuses absent rows
        auto& rewards = *row->firstRewards;
        // Checked before the sort, because the comparator dereferences both of its arguments.
        for (const auto& reward : rewards) {
            if (!reward) {
                throw InvalidDataException("Membership " + std::to_string(row->id) +
                                           " has an absent benefit.");
            }
        }
        std::stable_sort(rewards.begin(), rewards.end(),
                         [](const auto& left, const auto& right) { return left->order < right->order; });
        // Runs on the sorted list: paid amounts 0, 500, 300 in Order give 500. Without a positive
        // amount the field keeps its default 0.
        for (const auto& reward : rewards) {
            if (reward->gold.paid > 0) {
                row->firstPaidGold = reward->gold.paid;
                break;
            }
        }
    }
    GameData<Membership>::LoadData(std::move(rows), [](const Membership& row) { return row.id; });
}

std::shared_ptr<const Membership> Membership::Get(Model::MembershipTrait trait) {
    // Hidden rows are passed over, so a later shown row of the same trait can still match.
    for (const auto& row : All()) {
        if (row->membershipTrait == trait && row->isShow) return row;
    }
    return nullptr;
}

std::shared_ptr<Membership> Membership::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<Membership>(reader);
}

} // namespace Tarnwick::Skarvo::Model
