#pragma once

// The sample content's templates for the scene tests: every ".prefab" of a content folder registered with
// the engine's resources by its path without the extension, and the bundle-name list that tells the asset
// layer which root folders hold templates.

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include "engine/Resources.h"

namespace Tarnwick::Skarvo::Testing::SampleContent {

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every template of the sample content folder, by its path without the extension.
inline void AddFolder(const std::string& contentDir, const std::string& folder) {
    const std::filesystem::path root(contentDir);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".prefab") continue;
        auto path = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
        Motor::Resources::AddText(path, ReadFile(entry.path()));
    }
}

// The "AssetBundleNames" list with one template bundle per root folder.
inline void AddTemplateBundles(std::initializer_list<const char*> rootFolders) {
    std::string list = "[";
    for (const char* folder : rootFolders) {
        if (list.size() > 1) list += ",";
        list += R"({"ResourceTrait": 2, "LabelTrait": 0, "RootFolder": ")";
        list += folder;
        list += R"(", "FileExtensions": ["prefab"], "IsMulti": true})";
    }
    list += "]";
    Motor::Resources::AddText("AssetBundleNames", list);
}

} // namespace Tarnwick::Skarvo::Testing::SampleContent
