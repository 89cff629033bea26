#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/assets/LabelTrait.h"
#include "app/assets/ResourceTrait.h"

namespace Tarnwick::Skarvo::Client {

// One row of the package table (the built-in resource "AssetBundleNames"): which root folder of asset
// paths a package covers and how its bundles are named.
struct AssetPackageInfo {
    static constexpr std::string_view TypeName = "AssetPackageInfo";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ResourceTrait", self.ResourceTrait);
        v("LabelTrait", self.LabelTrait);
        v("RootFolder", self.RootFolder);
        v("FileExtensions", self.FileExtensions);
        v("IsMulti", self.IsMulti);
    }

    Client::ResourceTrait ResourceTrait = Client::ResourceTrait::SpriteAtlas;
    Client::LabelTrait LabelTrait = Client::LabelTrait::Folder;
    std::string RootFolder;
    std::vector<std::string> FileExtensions; // tried in order
    bool IsMulti = false;

    // The kind's name in lower case ("spriteatlas", "prefab", ...).
    std::string Prefix() const;
    // The bundle that holds a file or folder path of this package.
    std::string GetBundleName(std::string_view path) const;
    // The bundle label the bundle tools give a file or folder of this package (empty: none).
    std::string MakeLabel(std::string_view path) const;
};

} // namespace Tarnwick::Skarvo::Client
