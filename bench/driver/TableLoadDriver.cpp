// One table load per process, for timing whole processes (a fresh heap, page faults and all):
//   skarvo_table_load write DIR             writes DIR/Tables/Item and DIR/Tables/Building (gzip files)
//   skarvo_table_load inflate FILE          bare zlib inflate of FILE into a buffer of its stated size
//   skarvo_table_load load Item|Building DIR  reads Tables/<name> under DIR the way the client does and
//                                           builds the id index
// Compare `load` against `inflate` of the same file with any process timer (for example
// /usr/bin/time -v); peak memory divided by the content size printed by `write` is the memory figure.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <zlib.h>

#include "bench/TableSamples.h"
#include "data/DataHolder.h"
#include "data/client/ClientDataLoader.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;

namespace {

int Usage() {
    std::fputs("usage: skarvo_table_load write DIR | inflate FILE | load Item|Building DIR\n", stderr);
    return 2;
}

void Save(const std::filesystem::path& file, const Bench::SampleTable& table) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(table.gzip.data()),
              static_cast<std::streamsize>(table.gzip.size()));
    std::printf("%s: %zu gzip bytes, %zu content bytes\n", file.c_str(), table.gzip.size(),
                table.contentSize);
}

int Inflate(const char* path) {
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return 1;
    std::fseek(file, 0, SEEK_END);
    const long size = std::ftell(file);
    std::fseek(file, 0, SEEK_SET);
    std::vector<uint8_t> gzip(static_cast<std::size_t>(size));
    const std::size_t got = std::fread(gzip.data(), 1, gzip.size(), file);
    std::fclose(file);
    if (got != gzip.size() || got < 18) return 1;
    const uint8_t* tail = gzip.data() + gzip.size() - 4;
    const std::size_t contentSize =
        uint32_t{tail[0]} | uint32_t{tail[1]} << 8 | uint32_t{tail[2]} << 16 | uint32_t{tail[3]} << 24;
    std::vector<uint8_t> out(contentSize);
    z_stream stream{};
    inflateInit2(&stream, 15 + 16);
    stream.next_in = gzip.data();
    stream.avail_in = static_cast<uInt>(gzip.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int code = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    return code == Z_STREAM_END ? 0 : 1;
}

template <class T> int Load(const char* dir) {
    Client::ClientDataLoader::SetAssetDataSource(Client::ClientDataLoader::FolderAssetSource(dir));
    auto rows = Client::ClientDataLoader::LoadBinary<T>(T::TypeName);
    auto holder = DataHolder<T>::Create(std::move(rows), [](const T& row) { return row.id; });
    return holder->All().size() == static_cast<std::size_t>(Bench::SampleRows) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "write") == 0) {
        const std::filesystem::path tables = std::filesystem::path(argv[2]) / "Tables";
        std::filesystem::create_directories(tables);
        Save(tables / "Item", Bench::FlatItemTable());
        Save(tables / "Building", Bench::NestedBuildingTable());
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "inflate") == 0) return Inflate(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "load") == 0) {
        if (std::strcmp(argv[2], "Item") == 0) return Load<Item>(argv[3]);
        if (std::strcmp(argv[2], "Building") == 0) return Load<Building>(argv[3]);
    }
    return Usage();
}
