#pragma once

// The patching half of the resource store: brings the bundle cache up to date and loads every bundle.
// It reads the patch version and that patch's hash list, works out which bundles the cache does not hold
// in the listed version, asks the player to confirm the download size, loads the cached bundles and
// downloads the others with `DLThreadCount` workers that abort stalled requests and retry failed ones,
// reporting progress to the downloading screen (ResourceManager::AssetBundleStatusDesc) and the funnel.
// The workers are step functions on this object, resumed on the main thread; the transfers run in the
// background. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/assets/AssetBundleStatusDesc.h"
#include "app/startup/AppParams.h"
#include "core/scene/SingletonMono.h"
#include "engine/ContentHash.h"
#include "engine/Routine.h"

namespace Tarnwick::Skarvo::Client {

class BundlePatcher final : public SingletonMono<BundlePatcher> {
public:
    static constexpr std::string_view NEED_WIFI =
        "There are {0}MB downloadable contents. Proceed downloading without WiFi connection?";
    static constexpr std::string_view NEED_ONLY_SIZE_CHECK =
        "There are {0}MB downloadable contents. Proceed downloading?";
    // Status while the bundles to download do not fit in the bundle cache.
    static constexpr std::string_view NOT_ENOUGH_SPACE = "Not enough free space for the downloads.";
    // Pause before a patch version, hash list or bundle is asked for again after a failure.
    static constexpr float RetryPause = 1.0f;
    // A bundle that fails again waits twice as long as the time before, up to this.
    static constexpr float MaxRetryPause = 30.0f;
    // A bundle whose bytes fail their check this many times in a row is not asked for again until the
    // player has seen the error (the "Warning" popup, BUNDLE_REJECTED) and pressed OK; then the tries
    // begin anew.
    static constexpr int MaxRejectedTries = 5;
    static constexpr std::string_view BUNDLE_REJECTED =
        "The downloaded content is damaged ({0}). Press OK to try again.";
    // The pause after the n-th failure in a row of one bundle (n from 1).
    static float RetryPauseAfter(int failures);
    // The length of a frame of the configuration's download abort limit (a frame at 30 frames a second).
    static constexpr double StallFrameSeconds = 1.0 / 30.0;

    struct BundleHash {
        std::string name;
        Motor::ContentHash hash;
        std::int64_t size = 0;
        friend bool operator==(const BundleHash&, const BundleHash&) = default;
    };

    // One entry per line "name:hash:size" (more pieces ignored); lines with fewer than three pieces, an
    // unreadable hash or size, a size beyond the largest bundle the cache takes, or a name the cache cannot
    // hold are skipped.
    static std::vector<BundleHash> ParseHashes(std::string_view text);
    // The sum of the entries' sizes; nothing when it does not fit in 64 bits (or a size is negative).
    static std::optional<std::int64_t> SumOfSizes(const std::vector<BundleHash>& entries);
    // A decimal 32-bit number with blanks around it; nothing otherwise.
    static std::optional<std::int32_t> ParsePatchVersion(std::string_view text);

    void Setup(const AppParams& params) { appParams = params; }
    Motor::Routine PrepareAssets();

    // The steps, in the order they are used.
    Motor::Routine WorkingDevPatcher();
    void BuildPatchVersionUri();
    Motor::Routine GetPatchVersion();
    void BuildBundlesUri();
    Motor::Routine GetAssetBundleHashes();
    std::vector<BundleHash> CheckCachedAssetBundles() const;
    void CheckWifi();
    Motor::Routine DownloadAssetBundles(std::vector<BundleHash> list, bool download);
    Motor::Routine DownloadAssetBundle(int worker, std::shared_ptr<const std::vector<BundleHash>> list,
                                       int total, std::shared_ptr<std::vector<bool>> taken);
    void SendDownloadProgressFunnel(float progress, int total);

    std::int32_t PatchVersion() const noexcept { return patchVersion; }
    const std::optional<std::vector<BundleHash>>& BundleHashes() const noexcept { return bundleHashes; }
    const std::string& PatchVersionUri() const noexcept { return patchVersionUri; }
    const std::string& BundlesUri() const noexcept { return bundlesUri; }
    std::int64_t TotalSize() const noexcept { return totalSize; }
    bool IsWifiAlreadyChecked() const noexcept { return isWifiAlreadyChecked; }
    void SetWifiAlreadyChecked(bool value) noexcept { isWifiAlreadyChecked = value; }
    const std::string& Percentage() const noexcept { return percentage; }
    // Bundles fetched over the network and loaded from the cache by the last run.
    int DownloadedCount() const noexcept { return downloadedCount; }
    int CachedCount() const noexcept { return cachedCount; }

private:
    void SetStatus(std::optional<AssetBundleStatusDesc> status);
    // Shows the error of a bundle that kept failing its check, once for every worker that meets one
    // meanwhile; the flag turns true when the player has confirmed.
    std::shared_ptr<bool> ShowRejectedBundle(const std::string& name, const std::string& error);

    AppParams appParams = AppParams::DefaultArgs();
    bool isWifiAlreadyChecked = false;
    std::int32_t patchVersion = 0;
    std::optional<std::vector<BundleHash>> bundleHashes;
    std::string patchVersionUri;
    std::string bundlesUri;
    std::int32_t downloadThreadCount = 4;
    std::int32_t abortCountLimit = 128;
    std::string percentage = "0";
    int successCount = 0;
    std::vector<bool> isConnected;
    std::vector<float> progressFactor;
    std::int64_t totalSize = 0;
    int downloadedCount = 0;
    int cachedCount = 0;
    // The confirmation the shown bundle error waits for (none while no error is shown).
    std::shared_ptr<bool> rejectedConfirmed;
};

} // namespace Tarnwick::Skarvo::Client
