#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ReadOnlyDictionary.h"
#include "data/BinaryReader.h"
#include "data/BuildingInfoDescKeySet.h"

namespace Tarnwick::Skarvo::Model {

// A building information sheet ("BuildingInfoDesc" table, by Key): the lines that the information screen
// lists for a building level whose InfoDesc names the sheet.
class BuildingInfoDesc {
public:
    static constexpr std::string_view TypeName = "BuildingInfoDesc";
    static constexpr std::string_view FileName = "BuildingInfoDesc";
    using Map = Dictionary<std::string, std::shared_ptr<const BuildingInfoDesc>>;

    // Reads the sheets and maps them by Key, in file order; a failure keeps the previous map. Two sheets
    // with one key fail with the map's duplicate-key error; an absent sheet or key with InvalidDataException.
    static void LoadData(std::string_view fileName);

    // The sheet of a key; an unknown key throws KeyNotFoundException (also before a load).
    static std::shared_ptr<const BuildingInfoDesc> Get(std::string_view key);
    static bool Exist(std::string_view key);
    // Every sheet by key, in file order.
    static ReadOnlyDictionary<std::string, std::shared_ptr<const BuildingInfoDesc>> Datas();

    static std::shared_ptr<BuildingInfoDesc> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("Key", self.key);
        v("DescKey", self.descKey);
    }

    const TableText& Key() const { return key; }
    const std::vector<std::shared_ptr<const BuildingInfoDescKeySet>>& DescKey() const { return descKey; }

    TableText key;
    std::vector<std::shared_ptr<const BuildingInfoDescKeySet>> descKey;
};

} // namespace Tarnwick::Skarvo::Model
