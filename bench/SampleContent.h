#pragma once

// The sample design tables and templates for the scene benchmarks: a table loader reading the sample
// tables' folder, and the templates of one content folder put into the built-in resources.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/IDataLoader.h"
#include "data/TableFile.h"
#include "data/TableLoadException.h"
#include "engine/Resources.h"

namespace Tarnwick::Skarvo::Bench {

class SampleTableLoader final : public Model::IDataLoader {
public:
    using IDataLoader::Load;
    void Load(std::string_view fileName, Model::ITableRows& rows) override {
        std::ifstream in(std::string(SKARVO_SAMPLE_ASSETS_DIR) + "/Tables/" + std::string(fileName),
                         std::ios::binary);
        if (!in) throw Model::TableLoadException(fileName, "no such sample table");
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        Model::TableFile::Read(fileName, bytes, rows);
    }
};

inline std::string ReadSampleFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every template below the sample content's `folder`, under its path without the extension.
inline void AddSampleTemplates(const std::string& folder) {
    const std::filesystem::path root(SKARVO_SAMPLE_CONTENT_DIR);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".prefab") continue;
        Motor::Resources::AddText(
            std::filesystem::relative(entry.path(), root).replace_extension().generic_string(),
            ReadSampleFile(entry.path()));
    }
}

} // namespace Tarnwick::Skarvo::Bench
