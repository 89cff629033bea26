#pragma once

// The built sample tables ("<SKARVO_SAMPLE_ASSETS_DIR>/Tables/<file name>"), for the fuzz targets whose
// server makes its players from them.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "data/IDataLoader.h"
#include "data/TableFile.h"
#include "data/TableLoadException.h"

namespace Tarnwick::Skarvo::Fuzzing {

class SampleTablesLoader final : public Model::IDataLoader {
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

} // namespace Tarnwick::Skarvo::Fuzzing
