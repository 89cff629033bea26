/*
 * Loads the preset messages of the jail dialog, keyed by id, and gives out a row's texts as a list
 * of strings. Texts goes through Get, so the table must be loaded first.
 */
#include "data/ExecutionMessagePreset.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

void ExecutionMessagePreset::LoadData(std::string_view fileName) {
    GameData<ExecutionMessagePreset>::LoadData(fileName,
                                               [](const ExecutionMessagePreset& row) { return row.id; });
}

std::shared_ptr<ExecutionMessagePreset> ExecutionMessagePreset::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<ExecutionMessagePreset>(reader);
}

std::vector<std::string> ExecutionMessagePreset::Texts(int32_t id) {
    std::vector<std::string> texts;
    const auto row = Get(id);
    if (!row || !row->messageList) return texts;
    for (const auto& message : *row->messageList) {
        // With a null second entry, the first text already collected is dropped too.
        if (!message) return {}; // a damaged row offers nothing rather than a part of its list
        texts.push_back(message->Desc());
    }
    return texts;
}

} // namespace Tarnwick::Skarvo::Model
