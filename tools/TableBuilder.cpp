// skarvo-tablebuilder: converts the readable JSON sources of the design tables (an array of objects, the
// field names of the row type) into the gzip binary tables the client loads, and back.
//
//   skarvo-tablebuilder build <table> <source.json> <output>   JSON source -> binary table
//   skarvo-tablebuilder dump <table> <table file> [<out.json>] binary table -> JSON source (stdout without)
//   skarvo-tablebuilder build-dir <source dir> <output dir>    every <Table>.json -> <output dir>/<Table>
//   skarvo-tablebuilder list                                   the table list and what this build knows
//
// <table> is the table's file name ("Item", "magicValue", "Localization_en"); the registry knows its row
// type. Exit status: 0 done, 1 a conversion failed (the reason on stderr), 2 bad usage.

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "data/TableRegistry.h"

namespace fs = std::filesystem;
using Tarnwick::Skarvo::Model::TableRegistry;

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

void Build(const std::string& table, const fs::path& source, const fs::path& output) {
    const auto bytes = TableRegistry::Standard().JsonToTable(table, ReadText(source));
    WriteFile(output, bytes.data(), bytes.size());
}

int BuildDirectory(const fs::path& sourceDir, const fs::path& outputDir) {
    int built = 0;
    std::vector<fs::path> sources;
    for (const auto& entry : fs::directory_iterator(sourceDir)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") sources.push_back(entry.path());
    }
    std::sort(sources.begin(), sources.end());
    for (const auto& source : sources) {
        const std::string table = source.stem().string();
        Build(table, source, outputDir / table);
        ++built;
    }
    std::cout << "Built " << built << " tables into " << outputDir.string() << '\n';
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

int Usage() {
    std::cerr << "usage:\n"
                 "  skarvo-tablebuilder build <table> <source.json> <output>\n"
                 "  skarvo-tablebuilder dump <table> <table file> [<output.json>]\n"
                 "  skarvo-tablebuilder build-dir <source dir> <output dir>\n"
                 "  skarvo-tablebuilder list\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage();
    try {
        const std::string& command = args[0];
        if (command == "build" && args.size() == 4) {
            Build(args[1], args[2], args[3]);
            return 0;
        }
        if (command == "dump" && (args.size() == 3 || args.size() == 4)) {
            const std::string json = TableRegistry::Standard().TableToJson(args[1], ReadBytes(args[2]));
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
