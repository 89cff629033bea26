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

// A design row's key: ID(), else Key(), else Quality(), else Trait() (an Item has a Trait and a Mission a Key
// besides their ID).
template <class T> auto RowKey(const T& row) {
    if constexpr (requires { row.ID(); })
        return row.ID();
    else if constexpr (requires { row.Key(); })
        return row.Key();
    else if constexpr (requires { row.Quality(); })
        return row.Quality();
    else
        return row.Trait();
}

// Puts `row` into a table's rows in place of the row with the same key (RowKey), or appends it, so a test
// can adjust a copy of the sample table without duplicating a key the sample already has.
template <class T> void PutRow(std::vector<std::shared_ptr<T>>& rows, std::shared_ptr<T> row) {
    for (auto& existing : rows) {
        if (existing && RowKey(*existing) == RowKey(*row)) {
            existing = std::move(row);
            return;
        }
    }
    rows.push_back(std::move(row));
}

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
