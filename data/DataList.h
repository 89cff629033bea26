#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Skarvo::Model {

// One entry of a table list: the type whose LoadData reads the file (empty: the entry is not loaded by the
// list), the file name, and the type of the rows the file holds (the loading type unless stated).
struct DataListEntry {
    std::string loadingType;
    std::string fileName;
    std::string recordType;
};

// An ordered list of tables to load.
class DataList {
public:
    DataList& Add(std::string_view type, std::string_view fileName) { return Add(type, fileName, type); }
    DataList& Add(std::string_view type, std::string_view fileName, std::string_view recordType) {
        entries_.push_back({std::string(type), std::string(fileName), std::string(recordType)});
        return *this;
    }

    int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
    const DataListEntry& operator[](int32_t index) const {
        return entries_.at(static_cast<std::size_t>(index));
    }
    // The entry of a file name, or null.
    const DataListEntry* FindFile(std::string_view fileName) const;

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<DataListEntry> entries_;
};

} // namespace Tarnwick::Skarvo::Model
