#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace Motor {

// The looks of a model by its level, beside the SpriteRenderer that shows them: each entry names the first
// level of a range and the sprite shown from there until the next entry's first level. Templates write the
// entries as "first level:sprite" pairs separated by "," in rising order of level
// ("1:Look_Farm,2:Look_Farm_2"). `Show` gives the renderer on the same object the look of a level; a level
// below the first entry's shows the first look. Main thread only.
class LevelLooks final : public Component {
public:
    struct Entry {
        std::int32_t fromLevel = 0;
        std::string sprite;
        bool operator==(const Entry&) const = default;
    };

    const std::vector<Entry>& entries() const noexcept { return entries_; }
    // Reads the authored entries; false (and no entries) when one is malformed or out of order.
    bool SetEntries(std::string_view authored);
    const std::string& authored() const noexcept { return authored_; }

    // The sprite name of the range the level falls in; empty without entries.
    const std::string& LookOf(std::int32_t level) const;
    // The look of the level on the object's SpriteRenderer (nothing without one or without entries).
    void Show(std::int32_t level);

private:
    std::vector<Entry> entries_;
    std::string authored_;
};

// Registers "LevelLooks" (its field "looks", the authored entries) with the template type registry.
void RegisterLevelLooksType();

} // namespace Motor
