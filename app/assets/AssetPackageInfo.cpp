/*
 * Works out bundle names and labels from a package row and an asset path. Both start from the
 * lower-cased resource kind, but GetBundleName chooses the form by LabelTrait, while MakeLabel
 * chooses by ResourceTrait. A change to one therefore doesn't carry over to the other. Names come
 * out in lower case, so lookups must use that spelling.
 */
#include "app/assets/AssetPackageInfo.h"

#include <algorithm>
#include <cctype>

namespace Tarnwick::Skarvo::Client {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// The last path segment without its extension.
std::string_view FileNameWithoutExtension(std::string_view path) {
    const auto slash = path.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // Cuts at the last dot only: "Maps/Town.v2.prefab" gives "Town.v2". The folders are gone by
    // now, so a dot in a folder name has no effect.
    const auto dot = name.rfind('.');
    return dot == std::string_view::npos ? name : name.substr(0, dot);
}

} // namespace

std::string ToString(ResourceTrait trait) {
    switch (trait) {
    case ResourceTrait::SpriteAtlas:
        return "SpriteAtlas";
    case ResourceTrait::Skeleton:
        return "Skeleton";
    case ResourceTrait::Prefab:
        return "Prefab";
    case ResourceTrait::ScriptableObject:
        return "ScriptableObject";
    case ResourceTrait::Font:
        return "Font";
    case ResourceTrait::Material:
        return "Material";
    case ResourceTrait::Texture:
        return "Texture";
    case ResourceTrait::TextAsset:
        return "TextAsset";
    case ResourceTrait::Scene:
        return "Scene";
    case ResourceTrait::Sound:
        return "Sound";
    case ResourceTrait::Shared:
        return "Shared";
    }
    // A value outside the enum becomes its number, so 42 gives "42".
    return std::to_string(static_cast<int>(trait));
}

std::string AssetPackageInfo::Prefix() const {
    return Lower(ToString(ResourceTrait));
}

std::string AssetPackageInfo::GetBundleName(std::string_view path) const {
    switch (LabelTrait) {
    case Client::LabelTrait::FolderAndFiles:
        // A Prefab row with "UI/MainMenu.prefab" gives "prefab.mainmenu"; files of the same name
        // in different folders share that name.
        return Lower(Prefix() + "." + std::string(FileNameWithoutExtension(path)));
    case Client::LabelTrait::Shared:
        return Prefix();
    case Client::LabelTrait::Folder:
    default:
        // The path plays no part here. A Texture row with root folder "UI" gives "texture.ui" when
        // IsMulti is set, otherwise "texture".
        return IsMulti ? Lower(Prefix() + "." + RootFolder) : Prefix();
    }
}

std::string AssetPackageInfo::MakeLabel(std::string_view path) const {
    switch (ResourceTrait) {
    case Client::ResourceTrait::ScriptableObject:
    case Client::ResourceTrait::Font:
    case Client::ResourceTrait::Material:
    case Client::ResourceTrait::Texture:
    case Client::ResourceTrait::TextAsset:
    case Client::ResourceTrait::Sound:
        return Prefix();
    case Client::ResourceTrait::SpriteAtlas:
    case Client::ResourceTrait::Skeleton:
    case Client::ResourceTrait::Prefab:
    case Client::ResourceTrait::Scene:
        return Lower(Prefix() + "." + std::string(FileNameWithoutExtension(path)));
    default:
        // The Shared kind ends up here and gets no label.
        return {};
    }
}

} // namespace Tarnwick::Skarvo::Client
