/*
 * Describes one row of the restore cost table, a gem level with its cost, together with the static
 * calls that load the table and look rows up. Fields names the columns for reading, and the rows
 * handed out by Get and All are const, so the shared table is not changed through them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"
#include "data/Cost.h"
#include "data/DataHolder.h"

namespace Tarnwick::Skarvo::Model {

// What restoring a damaged gem of one level costs ("GemRestore" table, indexed by Lv).
class GemRestoreCost {
public:
    static constexpr std::string_view TypeName = "GemRestoreCost";

    static void LoadData(std::string_view fileName);
    // Takes the gem's level, not a separate id, and gives null when no row has that level.
    static std::shared_ptr<const GemRestoreCost> Get(int32_t lv);
    static const std::vector<std::shared_ptr<const GemRestoreCost>>& All();

    static std::shared_ptr<GemRestoreCost> DeserializeFrom(BinaryReader& reader);
    // Self is deduced, so the same list of columns works for const and non-const rows. The strings
    // are the column names, so renaming a member must leave them alone.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("Lv", self.lv);
        v("Cost", self.cost);
    }

    int32_t Lv() const { return lv; }
    // The type is written Model::Cost because inside this class the plain name Cost means this
    // method. The pointer is returned as stored and can be null.
    const std::shared_ptr<const Model::Cost>& Cost() const { return cost; }

    int32_t lv = 0;
    // Null until a read fills it in. The cost is const because rows of the index share it with
    // their readers.
    std::shared_ptr<const Model::Cost> cost;

private:
    static std::shared_ptr<DataHolder<GemRestoreCost>>& Holder();
};

} // namespace Tarnwick::Skarvo::Model
