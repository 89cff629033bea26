/*
 * Derives every field from the row index, without random numbers, so each run measures the same
 * tables. A generator fills a vector of rows and hands it to Pack, which serialises it through
 * TableFile and returns the compressed bytes together with the uncompressed size. The benchmarks
 * need both: the bytes as input, the size for output buffers and ratios.
 */
#pragma once

// Generated design tables for the load benchmarks: a flat 100,000-row item table (19 fields, six of them
// texts) and a 100,000-row building table whose rows nest a cost (a resource record and an item map) and a
// prerequisite (a list). Built in memory at the start of a run; nothing is stored in the repository.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/Building.h"
#include "data/Cost.h"
#include "data/Item.h"
#include "data/Prerequisite.h"
#include "data/Resource.h"
#include "data/TableFile.h"

namespace Tarnwick::Skarvo::Bench {

inline constexpr int SampleRows = 100'000;

struct SampleTable {
    std::vector<uint8_t> gzip;
    // Must equal what gzip inflates to, because the inflate benchmark sizes its output buffer from
    // it.
    std::size_t contentSize = 0;
};

template <class T> SampleTable Pack(const std::vector<std::shared_ptr<T>>& rows) {
    SampleTable table;
    table.contentSize = Model::TableFile::WriteContent(rows).size();
    table.gzip = Model::TableFile::Write(rows);
    return table;
}

inline SampleTable FlatItemTable() {
    using namespace Model;
    std::vector<std::shared_ptr<Item>> rows;
    rows.reserve(SampleRows);
    for (int i = 0; i < SampleRows; ++i) {
        auto item = std::make_shared<Item>();
        item->id = 1500000 + i;
        // Name and description keys differ in every row, while the 400 icon names and 100 amount
        // texts recur, so the table mixes unique and repeated strings.
        item->name = TranslatedText::FromKey("Item_Name_" + std::to_string(item->id));
        item->desc = TranslatedText::FromKey("Item_Desc_" + std::to_string(item->id));
        item->icon = "Item_Icon_" + std::to_string(i % 400);
        item->trait = static_cast<ItemTrait>(i % 19);
        item->stackable = 999;
        item->usable = i % 2;
        item->cash = 10 + i % 500;
        item->modifierTrait = static_cast<ModifierTrait>(i % 270);
        item->modifierValue = (i * 37) % 10000;
        item->modifierDuration = (i % 8) * 3600;
        item->bgGrade = i % 5;
        item->amountText = std::to_string(i % 100) + "m";
        item->purchasable = i % 3 == 0;
        rows.push_back(item);
    }
    return Pack(rows);
}

inline SampleTable NestedBuildingTable() {
    using namespace Model;
    std::vector<std::shared_ptr<Building>> rows;
    rows.reserve(SampleRows);
    for (int i = 0; i < SampleRows; ++i) {
        auto building = std::make_shared<Building>();
        building->id = 2000000 + i;
        building->level = 1 + i % 30;
        auto cost = std::make_shared<Cost>();
        cost->resource = std::make_shared<Resource>();
        // Amounts rise with the level: i = 29 is level 30 with 29,000 food, and i = 30 is level 1
        // again, with zero amounts but still a full cost record.
        cost->resource->food = 1000 * (i % 30);
        cost->resource->wood = 800 * (i % 30);
        cost->resource->iron = 300 * (i % 30);
        cost->items = std::make_shared<Cost::ItemMap>();
        // One to three entries with distinct ids: i = 1,999 gives 1500999 and, after the wrap,
        // 1500000, with amounts 1 and 2.
        for (int k = 0; k < 1 + i % 3; ++k)
            cost->items->Add(1500000 + (i + k) % 1000, 1 + k);
        cost->time = 60 * (i % 30);
        building->cost = cost;
        auto prerequisite = std::make_shared<Prerequisite>();
        // The modulus keeps both ids inside this table: the last row, i = 99,999, refers to
        // 2000006 and 2000012.
        prerequisite->buildings = {2000000 + (i + 7) % SampleRows, 2000000 + (i + 13) % SampleRows};
        prerequisite->lordXP = i % 50;
        building->prerequisite = prerequisite;
        building->infoDesc = "Building_Info_" + std::to_string(i % 200);
        building->modifier01 = static_cast<ModifierTrait>(i % 270);
        building->modifier01Value = i % 1000;
        building->modifier02 = static_cast<ModifierTrait>((i + 1) % 270);
        building->modifier02Value = i % 700;
        building->power = i % 5000;
        rows.push_back(building);
    }
    return Pack(rows);
}

} // namespace Tarnwick::Skarvo::Bench
