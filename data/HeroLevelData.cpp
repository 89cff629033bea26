/*
 * Holds the hero level rows together with the two caps taken from them, and turns total experience
 * into a level. Loading fills a separate table and then replaces the current one, so rows and caps
 * change together.
 */
#include "data/HeroLevelData.h"

#include "core/StandardExceptions.h"
#include "data/InvalidDataException.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

namespace {

struct Table {
    std::shared_ptr<DataHolder<HeroLevelData>> holder = std::make_shared<DataHolder<HeroLevelData>>();
    int32_t maxLevel = 0;
    int32_t maxExp = 0;
};

Table& Current() {
    static Table table;
    return table;
}

} // namespace

void HeroLevelData::LoadData(std::string_view fileName) {
    // Built aside: when the file fails to load or has no rows, the exception leaves the current
    // table as it was.
    Table next;
    next.holder =
        DataHolder<HeroLevelData>::Create(fileName, [](const HeroLevelData& row) { return row.id; });
    const auto& rows = next.holder->All();
    // The experience cap comes from the last row, so a table without rows has none to give.
    if (rows.empty())
        throw InvalidDataException("The hero level table " + std::string(fileName) + " has no rows.");
    // The row count serves as the highest level, so ids have to run from 1 without gaps for the
    // level search to work.
    next.maxLevel = static_cast<int32_t>(rows.size());
    next.maxExp = rows.back()->heroExp;
    Current() = std::move(next);
}

std::shared_ptr<const HeroLevelData> HeroLevelData::Get(int32_t level) {
    return Current().holder->Get(level);
}

const std::vector<std::shared_ptr<const HeroLevelData>>& HeroLevelData::All() {
    return Current().holder->All();
}

int32_t HeroLevelData::MaxLevel() {
    return Current().maxLevel;
}

int32_t HeroLevelData::MaxExp() {
    return Current().maxExp;
}

int32_t HeroLevelData::GetLevelByExp(int32_t exp) {
    const Table& table = Current();
    // The search stops at the first higher threshold, so HeroExp has to rise with level. With
    // thresholds 0, 100 and 250, experience 100 gives level 2 and 250 gives level 3.
    for (int32_t level = 1; level <= table.maxLevel; ++level) {
        const auto row = table.holder->Get(level);
        if (!row) {
            throw InvalidOperationException("The hero level table has no level " + std::to_string(level) +
                                            ".");
        }
        if (row->heroExp > exp) return level - 1;
    }
    return table.maxLevel;
}

std::shared_ptr<HeroLevelData> HeroLevelData::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<HeroLevelData>(reader);
}

} // namespace Tarnwick::Skarvo::Model
