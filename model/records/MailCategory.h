#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Model::Mails {

// The tabs of the mail box. Unread is the mail box's view of every unread mail; no mail carries it.
#define SKARVO_MAIL_CATEGORY_MEMBERS(X)                                                                      \
    X(Unread, 0)                                                                                             \
    X(Battle, 1)                                                                                             \
    X(Scout, 2)                                                                                              \
    X(Hunt, 3)                                                                                               \
    X(Dungeon, 4)                                                                                            \
    X(Alliance, 5)                                                                                           \
    X(Event, 6)                                                                                              \
    X(Message, 7)                                                                                            \
    X(System, 8)

enum class MailCategory : int32_t { SKARVO_MAIL_CATEGORY_MEMBERS(SKARVO_ENUM_MEMBER) };
SKARVO_ENUM_NAMES(MailCategory, SKARVO_MAIL_CATEGORY_MEMBERS)

// The value's name, or its number when it has none.
std::string ToString(MailCategory value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<MailCategory> ParseMailCategory(std::string_view name);

} // namespace Tarnwick::Skarvo::Model::Mails
