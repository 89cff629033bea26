#pragma once

// The family tables (troops, research, talents, buildings, castle skins, alliance buildings, daily quests)
// hold their level rows inside family records, and every row links back to its family. Loading one of them
// walks each family's list once: an absent row is refused with the table, the family and the entry named,
// and every present row is linked and gathered for the table's index, in file order.
//
// The rows were read by this load and are shared with no one yet, so they are linked in place; they become
// read-only once the table's index holds them.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/InvalidDataException.h"

namespace Tarnwick::Skarvo::Model::FamilyRows {

// Names a family for the load's error messages: "<table> table: <entry> <i> of <family> <id> is absent."
struct Owner {
    std::string_view table;  // "Troop"
    std::string_view family; // "family", "tier"
    long long id = 0;
};

[[noreturn]] inline void Refuse(const Owner& owner, const std::string& what) {
    throw InvalidDataException(std::string(owner.table) + " table: " + std::string(owner.family) + " " +
                               std::to_string(owner.id) + " " + what);
}

// Gathers the rows of one family's list into `rows`. `link(row)` (the row's shared pointer) ties each row to
// its family (and may index or check it) before it is appended. A family without a list gathers nothing;
// callers that require one check it first (with `Refuse`).
template <class Row, class Gathered, class Link>
void Gather(const std::optional<std::vector<std::shared_ptr<const Row>>>& list, const Owner& owner,
            std::string_view entry, std::vector<std::shared_ptr<Gathered>>& rows, Link&& link) {
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& read = (*list)[i];
        if (!read)
            Refuse(owner, "holds an absent " + std::string(entry) + " (entry " + std::to_string(i) + ").");
        auto row = std::const_pointer_cast<Row>(read);
        link(row);
        rows.push_back(std::move(row));
    }
}

} // namespace Tarnwick::Skarvo::Model::FamilyRows
