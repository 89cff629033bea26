#pragma once

namespace Tarnwick::Skarvo::Client {

// Where assets come from: the development host's asset folder (Editor), or downloaded bundles (Release on
// the store build, Develop on test builds). The application's start-up parameters carry it.
enum class AssetTrait { Editor = 0, Release = 1, Develop = 2 };

inline const char* ToString(AssetTrait trait) {
    switch (trait) {
    case AssetTrait::Editor:
        return "Editor";
    case AssetTrait::Release:
        return "Release";
    case AssetTrait::Develop:
        return "Develop";
    }
    return "Unknown";
}

} // namespace Tarnwick::Skarvo::Client
