#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataList.h"

namespace Tarnwick::Skarvo::Model {

// A type that a table list names to load a file: its static LoadData(file name). A type registered
// without one (null loadData) fails the load with "Can't find {0}::LoadData(string).".
struct LoadingType {
    std::string name;
    std::function<void(std::string_view fileName)> loadData;
};

// A row type that table files hold, with its conversions between the gzip table and the readable JSON
// source (an array of objects, see TableJson.h).
struct RecordType {
    std::string name;
    std::function<std::string(std::span<const uint8_t> table, std::string_view fileName)> toJson;
    std::function<std::vector<uint8_t>(std::string_view json, std::string_view fileName)> fromJson;
};

// The design tables this build knows: the table list of the client and the types registered so far. A
// listed table whose row type belongs to a subsystem not yet built has no registered type; the load skips
// it with a warning, and Missing lists it, instead of failing.
class TableRegistry {
public:
    TableRegistry() = default;

    // The registry of every table type of data/ (filled on first use; see TableCatalog.cpp).
    static TableRegistry& Standard();
    // The client's table list, in load order (71 entries).
    static const DataList& ClientDataFiles();

    void Register(LoadingType type);
    void Register(RecordType type);
    const LoadingType* FindLoadingType(std::string_view name) const;
    const RecordType* FindRecordType(std::string_view name) const;
    // The row type of a file: by the table list, and LocalComponent for the localisation files
    // ("Localization", "Localization_en", ...). Null for a file nobody lists or an unregistered type.
    const RecordType* RecordTypeOfFile(std::string_view fileName) const;
    std::string RecordTypeNameOfFile(std::string_view fileName) const;

    // The entries of `files` with a loading type that is not registered yet.
    std::vector<DataListEntry> Missing(const DataList& files) const;

    // Loads the entries of `files` in order: entries without a loading type are skipped, and so are those
    // whose type is not registered (one warning names them all, before the load). The first failure
    // propagates; the tables loaded before it stay loaded. Returns the skipped entries.
    std::vector<DataListEntry> LoadAll(const DataList& files) const;

    // The gzip table of a JSON source, and the JSON source of a gzip table, for the file's row type.
    // std::invalid_argument when the file's row type is unknown.
    std::vector<uint8_t> JsonToTable(std::string_view fileName, std::string_view json) const;
    std::string TableToJson(std::string_view fileName, std::span<const uint8_t> table) const;

private:
    std::vector<LoadingType> loadingTypes_;
    std::vector<RecordType> recordTypes_;
};

// Registers every table type of data/ (TableCatalog.cpp): a new table type adds its line there.
void RegisterDataTables(TableRegistry& registry);

} // namespace Tarnwick::Skarvo::Model
