/*
 * Builds status values for the stages of patching and turns them into display text. Each factory
 * starts from the struct's defaults, sets the trait and fills in just the fields that stage uses.
 * GetMessage later picks the text from the trait alone, so a progress value never changes the
 * wording.
 */
#include "app/assets/AssetBundleStatusDesc.h"

namespace Tarnwick::Skarvo::Client {

AssetBundleStatusDesc AssetBundleStatusDesc::GetFastDownloadDesc(float progress, std::int64_t totalSize) {
    AssetBundleStatusDesc desc;
    desc.Trait = DownloadAssetBundleDescTrait::FastDownload;
    desc.Progress = progress;
    desc.TotalSize = totalSize;
    return desc;
}

AssetBundleStatusDesc AssetBundleStatusDesc::GetConnectingDesc(float progress) {
    AssetBundleStatusDesc desc;
    desc.Trait = DownloadAssetBundleDescTrait::Connecting;
    desc.Progress = progress;
    return desc;
}

AssetBundleStatusDesc AssetBundleStatusDesc::GetLoadDesc(float progress) {
    AssetBundleStatusDesc desc;
    desc.Trait = DownloadAssetBundleDescTrait::Load;
    desc.Progress = progress;
    return desc;
}

AssetBundleStatusDesc AssetBundleStatusDesc::GetStatusDesc(std::string status) {
    AssetBundleStatusDesc desc;
    desc.Trait = DownloadAssetBundleDescTrait::Status;
    // Without the Status trait set above, GetMessage would ignore this text.
    desc.Status = std::move(status);
    return desc;
}

std::string AssetBundleStatusDesc::GetMessage() const {
    switch (Trait) {
    // Download is the default trait, so an untouched value also reads "Downloading...".
    case DownloadAssetBundleDescTrait::Download:
    case DownloadAssetBundleDescTrait::FastDownload:
        return "Downloading...";
    case DownloadAssetBundleDescTrait::Connecting:
        return "Connecting...";
    case DownloadAssetBundleDescTrait::Load:
        return "Loading...";
    case DownloadAssetBundleDescTrait::Status:
        return Status;
    }
    // Reached for a number outside the enum, such as a cast 9, which gives an empty text.
    return {};
}

} // namespace Tarnwick::Skarvo::Client
