#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Model::Mails {

// The tabs of the mail box. Unread is the mail box's view of every unread mail; no mail carries it.
enum class MailCategory : int32_t {
    Unread = 0,
    Battle = 1,
    Scout = 2,
    Hunt = 3,
    Dungeon = 4,
    Alliance = 5,
    Event = 6,
    Message = 7,
    System = 8,
};

// The value's name, or its number when it has none.
std::string ToString(MailCategory value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<MailCategory> ParseMailCategory(std::string_view name);

} // namespace Tarnwick::Skarvo::Model::Mails
