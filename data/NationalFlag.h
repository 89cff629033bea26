/*
 * Holds one flag row: Fields pairs each column name with its member, and the accessors read those
 * members without changing the row.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/BinaryReader.h"
#include "data/GameData.h"
#include "data/TextOrEmpty.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

// A national flag a player or a server may show ("NationalFlag" table, indexed by ID).
class NationalFlag : public GameData<NationalFlag> {
public:
    static constexpr std::string_view TypeName = "NationalFlag";

    static void LoadData(std::string_view fileName);

    static std::shared_ptr<NationalFlag> DeserializeFrom(BinaryReader& reader);
    // Self is deduced, so one list serves both const and mutable rows; the visitor meets the
    // fields in this order, the same as the members' declaration order.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Icon", self.icon);
        v("Name", self.name);
    }

    int32_t ID() const { return id; }
    TextView Icon() const { return TextOrEmpty(icon); }
    TextView Name() const { return name.Text(); }

    int32_t id = 0;
    TableText icon;
    TranslatedText name;
};

} // namespace Tarnwick::Skarvo::Model
