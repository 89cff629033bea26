#include "data/TableFile.h"

#include <exception>
#include <string>

#include "core/StandardExceptions.h"
#include "data/TableArena.h"
#include "data/TableLoadException.h"

namespace Tarnwick::Skarvo::Model {

namespace {

[[noreturn]] void FailLoad(std::string_view fileName, const std::exception& error) {
    std::throw_with_nested(TableLoadException(fileName, error.what()));
}

} // namespace

std::vector<uint8_t> TableFile::Inflate(std::string_view fileName, std::span<const uint8_t> gzipBytes) {
    try {
        return Gzip::Decompress(gzipBytes);
    } catch (const std::exception& error) {
        FailLoad(fileName, error);
    }
}

void TableFile::Read(std::string_view fileName, std::span<const uint8_t> gzipBytes, ITableRows& rows) {
    ReadContent(fileName, Inflate(fileName, gzipBytes), rows);
}

void TableFile::ReadContent(std::string_view fileName, std::vector<uint8_t> content, ITableRows& rows) {
    ReadContent(fileName, std::span<const uint8_t>(content), rows);
}

void TableFile::ReadContent(std::string_view fileName, std::span<const uint8_t> content, ITableRows& rows) {
    // The rows of this load share one arena, and their texts are packed into its memory (views of it):
    // the texts are a fraction of the content, so copying them takes less than keeping the content for
    // them. Should the load fail, the arena goes with the rows read so far.
    BinaryReader reader(content);
    reader.UseRowArena(std::make_shared<TableArena>(content.size()));
    uint8_t presence = 0;
    try {
        presence = reader.ReadByte();
    } catch (const std::exception& error) {
        FailLoad(fileName, error);
    }
    if (presence == 0) return;

    if (!rows.HasReader()) {
        throw InvalidOperationException("Couldn't find DeserializeFrom() in class " +
                                        std::string(rows.RowTypeName()) + "!");
    }
    try {
        // Even a null row takes its presence byte.
        const int32_t count = reader.ReadCount(1, "row");
        rows.Read(reader, count);
    } catch (const std::exception& error) {
        FailLoad(fileName, error);
    }
}

} // namespace Tarnwick::Skarvo::Model
