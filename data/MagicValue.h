#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/BinaryReader.h"

namespace Tarnwick::Skarvo::Model {

// The named constants of the "magicValue" table: designers tune prices, caps, periods and asset names
// without a client release; code asks by dotted key (exact, case-sensitive).
class MagicValue {
public:
    static constexpr std::string_view TypeName = "MagicValue";

    // Reads the rows and builds the map by Key; a repeated or missing key fails and keeps the previous map.
    static void LoadData(std::string_view fileName);

    // The key's integer; a missing key (or no table yet) logs "Can not found magic value key({0})." at
    // error level, on every call, and gives -1.
    static int32_t Get(std::string_view key);
    // The key's text ("" when the row holds none); a missing key logs the same error and gives "".
    static std::string GetConstantString(std::string_view key);
    // Whether the table holds the key (no log).
    static bool Contains(std::string_view key);
    // Counts the loads of the table (0 before the first): what is derived from the constants and kept is
    // derived again once this moves.
    static uint64_t Revision();

    static std::shared_ptr<MagicValue> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("Key", self.key);
        v("Value", self.value);
        v("ConstantString", self.constantString);
    }

    const TableText& Key() const { return key; }
    int32_t Value() const { return value; }
    const TableText& ConstantString() const { return constantString; }

    TableText key;
    int32_t value = 0;
    TableText constantString;
};

} // namespace Tarnwick::Skarvo::Model
