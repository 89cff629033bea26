#pragma once

#include <string>

namespace Tarnwick::Skarvo::Client {

// The kind of an asset package (a row of the package table).
enum class ResourceTrait {
    SpriteAtlas = 0,
    Skeleton = 1,
    Prefab = 2,
    ScriptableObject = 3,
    Font = 4,
    Material = 5,
    Texture = 6,
    TextAsset = 7,
    Scene = 8,
    Sound = 9,
    Shared = 10,
};

// The enumerator's name ("SpriteAtlas"); the number for a value outside the list.
std::string ToString(ResourceTrait trait);

} // namespace Tarnwick::Skarvo::Client
