#pragma once

// ClientDataLoader::LoadJson, kept apart because it brings the JSON library: include this header from the
// .cpp that reads a JSON resource, not from other headers.

#include "data/TableJson.h"
#include "data/client/ClientDataLoader.h"

namespace Tarnwick::Skarvo::Client {

template <class T> std::vector<std::shared_ptr<T>> ClientDataLoader::LoadJson(std::string_view resourceName) {
    const std::string text = LoadJsonText(resourceName);
    const auto array = Model::TableJson::FindFirstArray(text);
    if (!array) return {};
    return Model::TableJson::RowsFromJson<T>(Model::TableJson::Parse(*array),
                                             Model::TableJson::Names::Lenient);
}

} // namespace Tarnwick::Skarvo::Client
