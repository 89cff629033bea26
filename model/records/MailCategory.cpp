/*
 * Turns a MailCategory into text and back through one compile-time name table, so both directions
 * follow the member list in the header.
 */
#include "model/records/MailCategory.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model::Mails {

namespace {

constexpr auto Names = EnumMembers(MailCategory{});
static_assert(HasDistinctMembers(Names));

} // namespace

std::string ToString(MailCategory value) {
    return Detail::EnumToString<MailCategory>(Names, value);
}

std::optional<MailCategory> ParseMailCategory(std::string_view name) {
    return Detail::EnumParse<MailCategory>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model::Mails
