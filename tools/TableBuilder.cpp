// skarvo-tablebuilder: converts the readable JSON sources of the design tables (an array of objects, the
// field names of the row type) into the gzip binary tables the client loads, and back. Before it writes a
// table it loads it with the client's own table rules, so a table it writes is one the client accepts.
//
//   skarvo-tablebuilder build <table> <source.json> <output>   JSON source -> binary table
//   skarvo-tablebuilder dump <table> <table file> [<out.json>] binary table -> JSON source (stdout without)
//   skarvo-tablebuilder build-dir <source dir> <output dir>    every <Table>.json -> <output dir>/<Table>
//   skarvo-tablebuilder list                                   the table list and what this build knows
//   skarvo-tablebuilder --help                                 the above and how the JSON forms are written
//
// <table> is the table's file name ("Item", "magicValue", "Localization_en"); the registry knows its row
// type. "ReservedTile" is the world's reserved-tile mask: its source is an array of [x, y] tiles. Exit
// status: 0 done, 1 a conversion failed (the reasons on stderr), 2 bad usage.

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "data/DataLoader.h"
#include "data/Gzip.h"
#include "data/IDataLoader.h"
#include "data/TableFile.h"
#include "data/TableJson.h"
#include "data/TableLoadException.h"
#include "data/TableRegistry.h"
#include "data/WorldMapRestriction.h"

namespace fs = std::filesystem;
using namespace Tarnwick::Skarvo::Model;

namespace {

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<uint8_t> ReadBytes(const fs::path& file) {
    const std::string text = ReadText(file);
    return std::vector<uint8_t>(text.begin(), text.end());
}

// Written beside the target and renamed over it, so a failed run never leaves half a table.
void WriteFile(const fs::path& file, const void* data, std::size_t size) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    const fs::path temporary = file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("cannot write " + temporary.string());
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) throw std::runtime_error("cannot write " + temporary.string());
    }
    fs::rename(temporary, file);
}

// The error and the errors nested in it, each unless the one around it already says it.
void PrintError(const std::exception& error, const std::string& outer = {}) {
    const std::string text = error.what();
    if (outer.find(text) == std::string::npos) std::cerr << text << '\n';
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception& nested) {
        PrintError(nested, text);
    }
}

constexpr std::string_view MaskTable = "ReservedTile";

// The mask of an array of [x, y] tiles: one gzip stream of 1200 rows of 150 bytes, the most significant
// bit the lowest x.
std::vector<uint8_t> BuildMask(const std::string& text) {
    const TableJson::Json tiles = TableJson::Parse(text);
    if (!tiles.is_array()) throw std::runtime_error("the mask source is an array of [x, y] tiles");
    std::vector<uint8_t> mask(WorldMapRestriction::ByteCount, 0);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const auto& tile = tiles[i];
        if (!tile.is_array() || tile.size() != 2 || !tile[0].is_number_integer() ||
            !tile[1].is_number_integer())
            throw std::runtime_error("tile " + std::to_string(i) + ": expected [x, y], found " + tile.dump());
        const auto x = tile[0].get<int64_t>();
        const auto y = tile[1].get<int64_t>();
        if (x < 0 || y < 0 || x >= WorldMapRestriction::MapSize || y >= WorldMapRestriction::MapSize)
            throw std::runtime_error("tile " + std::to_string(i) + ": " + tile.dump() + " is off the map");
        mask[static_cast<std::size_t>(y * WorldMapRestriction::bitWidth + x / 8)] |=
            WorldMapRestriction::mask[static_cast<std::size_t>(x % 8)];
    }
    // The client's own reader must take it.
    const auto bytes = Gzip::Compress(mask);
    WorldMapRestriction::Load(bytes);
    return bytes;
}

std::string DumpMask(const std::vector<uint8_t>& bytes) {
    WorldMapRestriction::Load(bytes);
    std::string out = "[";
    bool first = true;
    for (const auto& tile : WorldMapRestriction::WholeList()) {
        if (!first) out += ',';
        out += '[';
        out += std::to_string(tile.x);
        out += ',';
        out += std::to_string(tile.y);
        out += ']';
        first = false;
    }
    return out + "]\n";
}

// Serves one table from memory to the table types' own LoadData.
class OneTableLoader final : public IDataLoader {
public:
    using IDataLoader::Load;
    OneTableLoader(std::string fileName, std::vector<uint8_t> bytes)
        : fileName_(std::move(fileName)), bytes_(std::move(bytes)) {}
    void Load(std::string_view fileName, ITableRows& rows) override {
        if (fileName != fileName_) throw TableLoadException(fileName, "not built in this run");
        TableFile::Read(fileName, bytes_, rows);
    }

private:
    std::string fileName_;
    std::vector<uint8_t> bytes_;
};

// Runs the table rules of the client's load (ids, keys, null rows, the indexes a table builds) over the
// built bytes; throws what the client would throw. Tables loaded before stay loaded, so a table whose
// rules read an earlier one is checked after it (build-dir goes in the table list's order).
void CheckLikeTheClient(const std::string& table, const std::vector<uint8_t>& bytes) {
    const auto* entry = TableRegistry::ClientDataFiles().FindFile(table);
    if (!entry || entry->loadingType.empty()) return; // localisation files: no table rules
    const auto* type = TableRegistry::Standard().FindLoadingType(entry->loadingType);
    if (!type || !type->loadData) return;
    const auto previous = DataLoader::Instance();
    DataLoader::SetInstance(std::make_shared<OneTableLoader>(table, bytes));
    try {
        type->loadData(table);
    } catch (const std::exception& error) {
        DataLoader::SetInstance(previous);
        std::throw_with_nested(std::runtime_error(
            "Table \"" + table + "\" is refused by the client's table rules: " + error.what()));
    }
    DataLoader::SetInstance(previous);
}

std::vector<uint8_t> BuildBytes(const std::string& table, const fs::path& source) {
    const std::string text = ReadText(source);
    if (table == MaskTable) {
        try {
            return BuildMask(text);
        } catch (const std::exception& error) {
            std::throw_with_nested(std::runtime_error(
                source.string() + ": the reserved-tile mask could not be built: " + error.what()));
        }
    }
    std::vector<uint8_t> bytes;
    try {
        bytes = TableRegistry::Standard().JsonToTable(table, text);
    } catch (const std::exception& error) {
        // Where in the source: the line of the row (and of its field) that the error names.
        std::string where;
        const auto lineOf = [&](const TableJson::JsonFieldError& field) {
            if (const auto line = TableJson::LineOf(text, field.Path())) where = ":" + std::to_string(*line);
        };
        if (const auto* field = dynamic_cast<const TableJson::JsonFieldError*>(&error)) {
            lineOf(*field);
        } else {
            try {
                std::rethrow_if_nested(error);
            } catch (const TableJson::JsonFieldError& field) {
                lineOf(field);
            } catch (...) {
            }
        }
        std::throw_with_nested(std::runtime_error(source.string() + where + ": " + error.what()));
    }
    CheckLikeTheClient(table, bytes);
    return bytes;
}

void Build(const std::string& table, const fs::path& source, const fs::path& output) {
    const auto bytes = BuildBytes(table, source);
    WriteFile(output, bytes.data(), bytes.size());
}

// Every source is tried; each bad one is reported, and nothing is written for it.
int BuildDirectory(const fs::path& sourceDir, const fs::path& outputDir) {
    std::vector<fs::path> sources;
    for (const auto& entry : fs::directory_iterator(sourceDir)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") sources.push_back(entry.path());
    }
    // In the table list's order, so that a table's rules find the tables it reads; the rest by name.
    const auto& files = TableRegistry::ClientDataFiles();
    const auto rank = [&](const fs::path& source) {
        const std::string table = source.stem().string();
        int32_t index = 0;
        for (const auto& entry : files) {
            if (entry.fileName == table) return index;
            ++index;
        }
        return table.rfind("Localization", 0) == 0 ? -1 : index;
    };
    std::sort(sources.begin(), sources.end(), [&](const fs::path& a, const fs::path& b) {
        const auto ra = rank(a), rb = rank(b);
        return ra != rb ? ra < rb : a < b;
    });
    int built = 0;
    int failed = 0;
    for (const auto& source : sources) {
        const std::string table = source.stem().string();
        try {
            Build(table, source, outputDir / table);
            ++built;
        } catch (const std::exception& error) {
            PrintError(error);
            ++failed;
        }
    }
    std::cout << "Built " << built << " tables into " << outputDir.string() << '\n';
    if (failed > 0) {
        std::cerr << failed << " of " << sources.size() << " table sources failed\n";
        return 1;
    }
    return 0;
}

int List() {
    const auto& registry = TableRegistry::Standard();
    for (const auto& entry : TableRegistry::ClientDataFiles()) {
        const bool known = registry.FindRecordType(entry.recordType) != nullptr;
        std::cout << (known ? "  " : "- ") << entry.fileName << " (" << entry.recordType << ")\n";
    }
    std::cout << "(- : no row type in this build yet)\n";
    return 0;
}

const char* const UsageText = "usage:\n"
                              "  skarvo-tablebuilder build <table> <source.json> <output>\n"
                              "  skarvo-tablebuilder dump <table> <table file> [<output.json>]\n"
                              "  skarvo-tablebuilder build-dir <source dir> <output dir>\n"
                              "  skarvo-tablebuilder list\n"
                              "  skarvo-tablebuilder --help\n";

const char* const FormsText =
    "\n"
    "A table source is a JSON array of rows; a row is an object holding every field of its row type, by\n"
    "the exact field name (an unknown or a missing field is an error; dump shows a table's fields):\n"
    "  integers, enumerations  numbers (an enumeration by its number, e.g. \"Trait\": 1)\n"
    "  booleans                true or false\n"
    "  floats                  numbers; \"NaN\", \"Infinity\", \"-Infinity\", and \"NaN:0x7FC00001\" for\n"
    "                          a NaN with other bits\n"
    "  texts                   strings; null is an absent text, which is not the same as \"\"\n"
    "  names, descriptions     the localisation key as a string (null when absent)\n"
    "  records                 an object with the record's fields, or null when absent\n"
    "  Gold                    {\"paid\": 0, \"free\": 0} (never null)\n"
    "  lists                   arrays, or null when absent\n"
    "  maps (int -> int)       arrays of [key, value] pairs, e.g. [[1500001, 2], [1500002, 1]]; a key\n"
    "                          may not repeat; null when absent\n"
    "  a row                   null stands for an absent row (refused by indexed tables)\n"
    "The reserved-tile mask (\"ReservedTile\") is an array of [x, y] tiles, 0 <= x, y < 1200.\n"
    "Errors name the source file and line, the row and the field (\"row 3.Cost.items\").\n";

int Usage() {
    std::cerr << UsageText;
    return 2;
}

int Help() {
    std::cout << UsageText << FormsText;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage();
    try {
        const std::string& command = args[0];
        if ((command == "--help" || command == "-h" || command == "help") && args.size() == 1) return Help();
        if (command == "build" && args.size() == 4) {
            Build(args[1], args[2], args[3]);
            return 0;
        }
        if (command == "dump" && (args.size() == 3 || args.size() == 4)) {
            const std::string json = args[1] == MaskTable
                                         ? DumpMask(ReadBytes(args[2]))
                                         : TableRegistry::Standard().TableToJson(args[1], ReadBytes(args[2]));
            if (args.size() == 4) {
                WriteFile(args[3], json.data(), json.size());
            } else {
                std::cout << json;
            }
            return 0;
        }
        if (command == "build-dir" && args.size() == 3) return BuildDirectory(args[1], args[2]);
        if (command == "list" && args.size() == 1) return List();
        return Usage();
    } catch (const std::exception& error) {
        PrintError(error);
        return 1;
    }
}
