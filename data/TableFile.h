#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "data/BinaryWriter.h"
#include "data/Gzip.h"
#include "data/ITableRows.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

// The envelope of a design table file: one gzip stream over a presence byte (0 = empty table, nothing else
// is read), a signed 32-bit row count and that many records.
//
// Errors: a row type without a reader fails with InvalidOperationException "Couldn't find
// DeserializeFrom() in class {0}!" (only once the table turns out not to be empty). Any other failure -
// damaged gzip, content past the size cap, a count or length past the end, a repeated map key - throws
// TableLoadException naming the file, with the original error nested inside.
struct TableFile {
    static void Read(std::string_view fileName, std::span<const uint8_t> gzipBytes, ITableRows& rows);
    // The decompressed content of a table file; a failure throws TableLoadException naming the file.
    static std::vector<uint8_t> Inflate(std::string_view fileName, std::span<const uint8_t> gzipBytes);
    // The same over content that is already decompressed; the content is not needed once it returns (the
    // rows' texts are copied into the rows' arena).
    static void ReadContent(std::string_view fileName, std::vector<uint8_t> content, ITableRows& rows);
    static void ReadContent(std::string_view fileName, std::span<const uint8_t> content, ITableRows& rows);

    template <class T>
    static std::vector<std::shared_ptr<T>> Read(std::string_view fileName,
                                                std::span<const uint8_t> gzipBytes) {
        TableRows<T> rows;
        Read(fileName, gzipBytes, rows);
        return rows.Take();
    }

    // Presence 1, the count and every row (a null row as presence 0).
    template <class T> static std::vector<uint8_t> WriteContent(const std::vector<std::shared_ptr<T>>& rows) {
        BinaryWriter writer;
        writer.WriteByte(1);
        writer.WriteInt32(static_cast<int32_t>(rows.size()));
        for (const auto& row : rows)
            TableCodec::WriteRecord<std::remove_const_t<T>>(writer, row.get());
        return writer.Take();
    }

    // The gzip file of the rows.
    template <class T> static std::vector<uint8_t> Write(const std::vector<std::shared_ptr<T>>& rows) {
        return Gzip::Compress(WriteContent(rows));
    }
};

} // namespace Tarnwick::Skarvo::Model
