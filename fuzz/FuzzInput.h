#pragma once

// The input form of TableReaderFuzz, shared with the seed writer: a table byte, a mode byte, the payload.
//   table byte  (value - 32) mod the number of tables: an entry of the client's table list, or the
//               localisation table after the last one
//   mode byte   value mod 4: 0 the table's LoadData (its rules and index builders), 1 the JSON dump of the
//               table, 2 the table built from a JSON source (the builder's strict reader), 3 the
//               preferences decoder (the table byte is ignored); bit 0x20 set: the payload of modes 0 and
//               1 is a gzip file, else the inflated content
//   payload     the rest

#include <cstddef>
#include <string>
#include <vector>

#include "data/TableRegistry.h"

namespace Tarnwick::Skarvo::Fuzz {

enum class Mode { LoadData = 0, Dump = 1, BuildJson = 2, Preferences = 3 };
constexpr unsigned char GzipFlag = 0x20;

// The file names the table byte picks from, in order.
inline const std::vector<std::string>& TableFiles() {
    static const std::vector<std::string> files = [] {
        std::vector<std::string> names;
        for (const auto& entry : Model::TableRegistry::ClientDataFiles())
            names.push_back(entry.fileName);
        names.push_back("Localization");
        return names;
    }();
    return files;
}

// A mode byte for the seed writer: printable, with the gzip flag as asked.
inline unsigned char ModeByte(Mode mode, bool gzip) {
    unsigned char byte = 0x40 + static_cast<unsigned char>(mode);
    return gzip ? static_cast<unsigned char>(byte | GzipFlag) : byte;
}

inline unsigned char TableByte(std::size_t index) {
    return static_cast<unsigned char>(32 + index);
}

} // namespace Tarnwick::Skarvo::Fuzz
