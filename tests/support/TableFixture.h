#pragma once

// Design table fixtures built with the product's own writer: rows to gzip table bytes in memory, and a
// table loader over such in-memory files that a test installs for its duration.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/BinaryWriter.h"
#include "data/DataLoader.h"
#include "data/Gzip.h"
#include "data/IDataLoader.h"
#include "data/TableFile.h"
#include "data/TableLoadException.h"

namespace Tarnwick::Skarvo::Testing {

struct TableFixture {
    // The gzip table of `rows` (a null row is written as presence 0).
    template <class T> static std::vector<uint8_t> Table(const std::vector<std::shared_ptr<T>>& rows) {
        return Model::TableFile::Write(rows);
    }
    // A gzip stream over hand-made content (for envelope and damage cases).
    static std::vector<uint8_t> Gzip(const std::vector<uint8_t>& content) {
        return Model::Gzip::Compress(content);
    }
    // The decompressed bytes of one record, as the row type's writer produces them.
    template <class T> static std::vector<uint8_t> RecordBytes(const T& record) {
        Model::BinaryWriter writer;
        Model::TableCodec::WriteRecord(writer, &record);
        return writer.Take();
    }
};

// A table loader over files held in memory, by file name; a missing file fails like a missing asset.
class MemoryDataLoader final : public Model::IDataLoader {
public:
    using IDataLoader::Load;

    void Put(std::string_view fileName, std::vector<uint8_t> gzipBytes) {
        files_[std::string(fileName)] = std::move(gzipBytes);
    }
    template <class T> void PutRows(std::string_view fileName, const std::vector<std::shared_ptr<T>>& rows) {
        Put(fileName, TableFixture::Table(rows));
    }
    void Remove(std::string_view fileName) { files_.erase(std::string(fileName)); }

    void Load(std::string_view fileName, Model::ITableRows& rows) override {
        ++loads_[std::string(fileName)];
        const auto found = files_.find(std::string(fileName));
        if (found == files_.end()) throw Model::TableLoadException(fileName, "no such file in the fixture");
        Model::TableFile::Read(fileName, found->second, rows);
    }

    int LoadCount(std::string_view fileName) const {
        const auto found = loads_.find(std::string(fileName));
        return found == loads_.end() ? 0 : found->second;
    }

private:
    std::map<std::string, std::vector<uint8_t>> files_;
    std::map<std::string, int> loads_;
};

// Installs a MemoryDataLoader as DataLoader::Instance and puts the previous one back at the end.
class ScopedMemoryLoader {
public:
    ScopedMemoryLoader()
        : loader_(std::make_shared<MemoryDataLoader>()), previous_(Model::DataLoader::Instance()) {
        Model::DataLoader::SetInstance(loader_);
    }
    ~ScopedMemoryLoader() { Model::DataLoader::SetInstance(previous_); }
    ScopedMemoryLoader(const ScopedMemoryLoader&) = delete;
    ScopedMemoryLoader& operator=(const ScopedMemoryLoader&) = delete;

    MemoryDataLoader& operator*() const { return *loader_; }
    MemoryDataLoader* operator->() const { return loader_.get(); }

private:
    std::shared_ptr<MemoryDataLoader> loader_;
    std::shared_ptr<Model::IDataLoader> previous_;
};

} // namespace Tarnwick::Skarvo::Testing
