#include "model/records/MailCategory.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model::Mails {

namespace {

using Entry = Detail::EnumName<MailCategory>;
constexpr Entry Names[] = {
    Entry{MailCategory::Unread, "Unread"},   Entry{MailCategory::Battle, "Battle"},
    Entry{MailCategory::Scout, "Scout"},     Entry{MailCategory::Hunt, "Hunt"},
    Entry{MailCategory::Dungeon, "Dungeon"}, Entry{MailCategory::Alliance, "Alliance"},
    Entry{MailCategory::Event, "Event"},     Entry{MailCategory::Message, "Message"},
    Entry{MailCategory::System, "System"},
};

} // namespace

std::string ToString(MailCategory value) {
    return Detail::EnumToString<MailCategory>(Names, value);
}

std::optional<MailCategory> ParseMailCategory(std::string_view name) {
    return Detail::EnumParse<MailCategory>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model::Mails
