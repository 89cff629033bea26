#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/world/Coordinate.h"

namespace Tarnwick::Skarvo::Model {

enum class BookmarkType : int32_t {
    Star = 0,
    Friend = 1,
    Enemy = 2,
};

// A map bookmark: one per tile, keyed by the tile's packed coordinate.
struct BookMarkData {
    static constexpr std::string_view TypeName = "BookMarkData";

    World::Coordinate location;
    std::optional<std::string> tagName;
    BookmarkType tagIcon = BookmarkType::Star;

    // The key the preference component files it under: the packed coordinate, widened with its sign.
    int64_t Key() const { return static_cast<int64_t>(location.ToInt()); }

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("location", self.location);
        v("tagName", self.tagName);
        v("tagIcon", self.tagIcon);
    }
};

} // namespace Tarnwick::Skarvo::Model
