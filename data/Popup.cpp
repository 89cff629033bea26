/*
 * Loads popup rows into a map by ID and resolves their text keys, or fills a single row from code.
 * LoadData checks, translates and stores each row in turn, and replaces the current map only once
 * all rows have passed. Get then reads from that map. Set bypasses translation by writing the same
 * text to both the key and the shown text.
 */
#include "data/Popup.h"

#include "data/DataLoader.h"
#include "data/EnumText.h"
#include "data/InvalidDataException.h"
#include "data/TableCodec.h"
#include "data/TextKey.h"

namespace Tarnwick::Skarvo::Model {

namespace {

static_assert(HasDistinctMembers(EnumMembers(PopupTitleType{})));
static_assert(HasDistinctMembers(EnumMembers(PopupOkType{})));

} // namespace

void Popup::LoadData(std::string_view fileName) {
    auto rows = DataLoader::Load<Popup>(fileName);
    // Rows gather in a local map, so an exception midway leaves datas as it was.
    Table table;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i] || !rows[i]->id || rows[i]->id->empty()) {
            throw InvalidDataException("The popup table \"" + std::string(fileName) +
                                       "\" has a row without an ID (row " + std::to_string(i) + ").");
        }
        // Must happen before the row is stored, because the map holds it as const.
        rows[i]->Translate();
        // Copied because the row pointer is moved in the next statement, while the error message
        // still needs the ID.
        const std::string key = *rows[i]->id;
        if (!table.emplace(key, std::move(rows[i])).second) {
            throw InvalidDataException("The popup table \"" + std::string(fileName) + "\" repeats the ID \"" +
                                       key + "\".");
        }
    }
    datas = std::move(table);
}

std::shared_ptr<const Popup> Popup::Get(std::string_view id) const {
    // The map's transparent comparator lets the view be looked up without building a string.
    auto it = datas.find(id);
    return it != datas.end() ? it->second : nullptr;
}

void Popup::Set(std::string prefabType_, PopupOkType okButtonType_, PopupTitleType titleType_,
                std::string titleText_, std::string okText_, std::optional<std::string> noText_,
                std::string msgText_, bool isOverwrite_, std::string confirmSound_,
                std::string textAlignment_) {
    prefabType = std::move(prefabType_);
    okButtonType = okButtonType_;
    titleType = titleType_;
    // Assigns right to left: titleText takes the moved string, then titleTextKey copies it.
    titleTextKey = titleText = std::move(titleText_);
    okTextKey = okText = std::move(okText_);
    noTextKey = noText = std::move(noText_);
    msgTextKey = msgText = std::move(msgText_);
    isOverwrite = isOverwrite_;
    confirmSound = std::move(confirmSound_);
    textAlignment = std::move(textAlignment_);
}

void Popup::Translate() {
    titleText = ::TextKey::Get(titleTextKey.value_or(""));
    okText = ::TextKey::Get(okTextKey.value_or(""));
    // An absent key must leave noText absent instead of being looked up like the other four.
    noText = noTextKey ? std::optional<std::string>(::TextKey::Get(*noTextKey)) : std::nullopt;
    msgText = ::TextKey::Get(msgTextKey.value_or(""));
    subMsgText = ::TextKey::Get(subMsgTextKey.value_or(""));
}

std::shared_ptr<Popup> Popup::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<Popup>(reader);
}

} // namespace Tarnwick::Skarvo::Model
