/*
 * Keeps package rows in insertion order and finds them by a linear, case-sensitive match on the
 * root folder.
 */
#include "app/assets/AssetPackageInfos.h"

namespace Tarnwick::Skarvo::Client {

bool AssetPackageInfos::Add(std::shared_ptr<const AssetPackageInfo> row) {
    // Refusing null here lets Find dereference each stored row without a check.
    if (!row || Find(row->RootFolder)) return false;
    list_.push_back(std::move(row));
    return true;
}

std::shared_ptr<const AssetPackageInfo> AssetPackageInfos::FirstOrDefault() const {
    return list_.empty() ? nullptr : list_.front();
}

std::shared_ptr<const AssetPackageInfo> AssetPackageInfos::Find(std::string_view rootFolder) const {
    for (const auto& row : list_)
        if (row->RootFolder == rootFolder) return row;
    return nullptr;
}

} // namespace Tarnwick::Skarvo::Client
