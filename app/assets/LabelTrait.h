#pragma once

namespace Tarnwick::Skarvo::Client {

// How the bundles of a package are cut: one per package folder, one per file, or one shared bundle.
enum class LabelTrait { Folder = 0, FolderAndFiles = 1, Shared = 2 };

} // namespace Tarnwick::Skarvo::Client
