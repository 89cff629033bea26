#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/assets/AssetPackageInfo.h"

namespace Tarnwick::Skarvo::Client {

// The package rows of one kind, keyed by root folder in the order they were added.
class AssetPackageInfos {
public:
    // False (and nothing changes) when a row of that root folder is already present: the first wins.
    bool Add(std::shared_ptr<const AssetPackageInfo> row);
    // The first row added, or null.
    std::shared_ptr<const AssetPackageInfo> FirstOrDefault() const;
    const std::vector<std::shared_ptr<const AssetPackageInfo>>& All() const noexcept { return list_; }
    // The row of a root folder, or null.
    std::shared_ptr<const AssetPackageInfo> Find(std::string_view rootFolder) const;

private:
    std::vector<std::shared_ptr<const AssetPackageInfo>> list_;
};

} // namespace Tarnwick::Skarvo::Client
