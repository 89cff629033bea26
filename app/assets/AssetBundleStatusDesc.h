/*
 * Carries one progress report as a plain value, whose trait decides which message it gives.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Tarnwick::Skarvo::Client {

enum class DownloadAssetBundleDescTrait {
    Download = 0,
    FastDownload = 1,
    Connecting = 2,
    Load = 3,
    Status = 4
};

// What the downloading screen is told about the patcher's progress.
struct AssetBundleStatusDesc {
    DownloadAssetBundleDescTrait Trait = DownloadAssetBundleDescTrait::Download;
    // The factories leave the name and the two counters at their defaults.
    std::string PackName;
    std::int32_t TotalCount = 0;
    std::int32_t OrdinalNumber = 0;
    float Progress = 0.0f;
    std::int64_t TotalSize = 0;
    // Shown by GetMessage when the trait is Status, and ignored for the other traits.
    std::string Status;

    static AssetBundleStatusDesc GetFastDownloadDesc(float progress, std::int64_t totalSize);
    static AssetBundleStatusDesc GetConnectingDesc(float progress);
    static AssetBundleStatusDesc GetLoadDesc(float progress);
    static AssetBundleStatusDesc GetStatusDesc(std::string status);

    // Changes the progress alone, so the trait and with it the message stay as they were.
    void MakeProgressHighest() { Progress = 1.0f; }
    std::string GetMessage() const;
};

} // namespace Tarnwick::Skarvo::Client
