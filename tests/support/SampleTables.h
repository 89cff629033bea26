#pragma once

// The built sample tables, loaded engine-free the way the client loads them (English texts, every table of
// the client's list), for model tests. The tables are read-only once loaded, so a test process loads them
// once (SampleTables::Environment) and every test reads the same rows.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "data/DataLoader.h"
#include "data/IDataLoader.h"
#include "data/LanguageCode.h"
#include "data/TableFile.h"
#include "data/TableLoadException.h"
#include "data/TableRegistry.h"
#include "data/Translator.h"

namespace Tarnwick::Skarvo::Testing {

// Reads "<folder>/Tables/<file name>" from disk.
class FolderDataLoader final : public Model::IDataLoader {
public:
    using IDataLoader::Load;
    explicit FolderDataLoader(std::string folder) : folder_(std::move(folder)) {}

    void Load(std::string_view fileName, Model::ITableRows& rows) override {
        std::ifstream in(folder_ + "/Tables/" + std::string(fileName), std::ios::binary);
        if (!in) throw Model::TableLoadException(fileName, "no such sample table");
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        Model::TableFile::Read(fileName, bytes, rows);
    }

private:
    std::string folder_;
};

struct SampleTables {
    static void Load() {
        Model::DataLoader::SetInstance(std::make_shared<FolderDataLoader>(SKARVO_SAMPLE_ASSETS_DIR));
        Localization::Translator::SetNationalCode(Localization::LanguageCode::English);
        Model::TableRegistry::Standard().LoadAll(Model::TableRegistry::ClientDataFiles());
    }

    // Register once per test executable: ::testing::AddGlobalTestEnvironment(new SampleTables::Environment).
    class Environment : public ::testing::Environment {
    public:
        void SetUp() override { SampleTables::Load(); }
    };
};

} // namespace Tarnwick::Skarvo::Testing
