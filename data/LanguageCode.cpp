#include "data/LanguageCode.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Localization {

namespace {

using Entry = Model::Detail::EnumName<LanguageCode>;
constexpr Entry Names[] = {
    Entry{LanguageCode::None, "None"},         Entry{LanguageCode::Korean, "Korean"},
    Entry{LanguageCode::English, "English"},   Entry{LanguageCode::Chinese, "Chinese"},
    Entry{LanguageCode::Japanese, "Japanese"}, Entry{LanguageCode::French, "French"},
};

} // namespace

std::string ToString(LanguageCode value) {
    return Model::Detail::EnumToString<LanguageCode>(Names, value);
}

std::optional<LanguageCode> ParseLanguageCode(std::string_view name) {
    return Model::Detail::EnumParse<LanguageCode>(Names, name);
}

} // namespace Tarnwick::Skarvo::Localization
