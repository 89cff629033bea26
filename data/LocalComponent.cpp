/*
 * Picks the localisation file name and the text column for a language, and reads rows through the
 * table codec. The two switches need to cover the same languages: one added to the enum but not
 * here gets the plain file name and an absent text.
 */
#include "data/LocalComponent.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Localization {

std::string LocalComponent::GetFileName(LanguageCode language) {
    const std::string name(FileName);
    switch (language) {
    case LanguageCode::Korean:
        return name + "_ko";
    case LanguageCode::English:
        return name + "_en";
    case LanguageCode::Chinese:
        return name + "_zh";
    case LanguageCode::Japanese:
        return name + "_ja";
    case LanguageCode::French:
        return name + "_fr";
    default:
        return name;
    }
}

std::shared_ptr<LocalComponent> LocalComponent::DeserializeFrom(Model::BinaryReader& reader) {
    return Model::TableCodec::ReadRecord<LocalComponent>(reader);
}

const Model::TableText& LocalComponent::TextOf(LanguageCode language) const {
    // Static because the function returns a reference; an automatic local would be gone before the
    // caller could read it.
    static const Model::TableText none;
    switch (language) {
    case LanguageCode::Korean:
        return ko;
    case LanguageCode::English:
        return en;
    case LanguageCode::Chinese:
        return zh;
    case LanguageCode::Japanese:
        return ja;
    case LanguageCode::French:
        return fr;
    default:
        return none;
    }
}

} // namespace Tarnwick::Skarvo::Localization
