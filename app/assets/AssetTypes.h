#pragma once

namespace Tarnwick::Skarvo::Client {

// Names the asset components scene data sets (the fixed-object loader and its templates) in the template
// type registry.
struct AssetTypes {
    static void Register();
};

} // namespace Tarnwick::Skarvo::Client
