/*
 * Holds one portrait row, with Fields naming its columns for a visitor and the accessors giving
 * read access to the same members.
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

namespace Tarnwick::Skarvo::Model {

// A lord portrait a player may choose ("PlayerIcon" table, indexed by ID).
class PlayerIcon : public GameData<PlayerIcon> {
public:
    static constexpr std::string_view TypeName = "PlayerIcon";

    static void LoadData(std::string_view fileName);

    static std::shared_ptr<PlayerIcon> DeserializeFrom(BinaryReader& reader);
    // Works for const and mutable rows alike because Self is deduced; keep the calls in step with
    // the members when a column is added.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Icon", self.icon);
        v("Order", self.order);
    }

    int32_t ID() const { return id; }
    TextView Icon() const { return TextOrEmpty(icon); }
    int32_t Order() const { return order; }

    int32_t id = 0;
    TableText icon;
    int32_t order = 0;
};

} // namespace Tarnwick::Skarvo::Model
