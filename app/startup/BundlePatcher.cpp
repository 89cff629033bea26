/*
 * Brings the asset bundles named by the server into the resource manager. PrepareAssets is the
 * entry; WorkingDevPatcher fetches the patch version, then the hash list under that version,
 * checks free space, asks the player, and loads cached bundles before downloading missing ones.
 * DownloadAssetBundles starts several worker coroutines and watches them through shared members
 * such as successCount and progressFactor. Those members are reset for each pass, so two passes
 * must not overlap. Failed requests are repeated after a pause instead of ending the run.
 */
#include "app/startup/BundlePatcher.h"

#include <algorithm>
#include <charconv>

#include "app/assets/ResourceManager.h"
#include "app/startup/BundleRequest.h"
#include "app/startup/ConfigManager.h"
#include "app/startup/DeviceInfo.h"
#include "app/startup/StartupHooks.h"
#include "app/startup/WebRequest.h"
#include "core/LogAssist.h"
#include "core/LogText.h"
#include "engine/BundleCache.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "platform/FunnelManager.h"
#include "platform/VxAds.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// The result is a view into the given text and must not outlive it.
std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

bool NoNetwork() {
    return DeviceInfo::Current().internetReachability == NetworkReachability::NotReachable;
}

// Fills the first {0} with the number; a message without that mark is returned unchanged.
std::string ReplaceSize(std::string_view message, std::int64_t megabytes) {
    std::string text(message);
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(megabytes));
    return text;
}

} // namespace

// Reads lines of the form name:hash:size. A line with fewer than three pieces, such as an empty
// one, is passed over silently, while one with a bad name, hash or size is logged and skipped; the
// other lines still count. Text without any usable line gives an empty list.
std::vector<BundlePatcher::BundleHash> BundlePatcher::ParseHashes(std::string_view text) {
    std::vector<BundleHash> entries;
    std::size_t start = 0;
    while (start < text.size()) {
        auto lf = text.find('\n', start);
        // The last line may lack its line feed; start then moves past the end of the text and the
        // loop stops.
        if (lf == std::string_view::npos) lf = text.size();
        std::string_view line = text.substr(start, lf - start);
        start = lf + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::vector<std::string_view> pieces;
        std::size_t from = 0;
        // Splitting stops at three pieces. The third ends at the next colon if there is one, so in
        // "a:h:12:x" the size is 12 and the x is ignored.
        while (pieces.size() < 3) {
            const auto colon = line.find(':', from);
            pieces.push_back(
                line.substr(from, colon == std::string_view::npos ? std::string_view::npos : colon - from));
            if (colon == std::string_view::npos) break;
            from = colon + 1;
        }
        if (pieces.size() < 3) continue;
        BundleHash entry;
        entry.name = std::string(pieces[0]);
        const auto hash = Motor::ContentHash::Parse(pieces[1]);
        const std::string_view sizeText = TrimBlanks(pieces[2]);
        // from_chars stops at the first character that is not a digit and still reports success,
        // hence the comparison of `end` below: "12kb" would otherwise pass as 12.
        const auto [end, error] =
            std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), entry.size);
        // A size is believed only up to the largest bundle taken: it bounds the download.
        if (!hash || error != std::errc() || end != sizeText.data() + sizeText.size() || entry.size < 0 ||
            static_cast<std::uint64_t>(entry.size) > Motor::BundleCache::MaxBundleSize ||
            !Motor::BundleCache::IsValidName(entry.name)) {
            LogAssist::Warning("Skipped hash line: " + LogQuote(line, 256));
            continue;
        }
        entry.hash = *hash;
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Gives no value when a size is negative or the sum overflows 64 bits. The caller treats that like
// a lack of space, not as zero bytes.
std::optional<std::int64_t> BundlePatcher::SumOfSizes(const std::vector<BundleHash>& entries) {
    std::int64_t sum = 0;
    for (const auto& entry : entries)
        if (entry.size < 0 || __builtin_add_overflow(sum, entry.size, &sum)) return std::nullopt;
    return sum;
}

// The whole trimmed text must be one number: "12" with a line feed gives 12, while "1.2", "v3" and
// empty text give no value.
std::optional<std::int32_t> BundlePatcher::ParsePatchVersion(std::string_view text) {
    text = TrimBlanks(text);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// An empty value removes the status, which is how PrepareAssets ends the progress display.
void BundlePatcher::SetStatus(std::optional<AssetBundleStatusDesc> status) {
    ResourceManager::Instance()->AssetBundleStatusDesc = std::move(status);
}

Motor::Routine BundlePatcher::PrepareAssets() {
    // Workers of a run that was cut short (its title scene went) stop before their state is reused.
    StopAllCoroutines();
    ResourceManager* resources = ResourceManager::Instance();
    // Old assets are released before the patcher hands new bundles to the same manager.
    resources->ReleaseAssets();
    // With any other trait, such as Editor, nothing is fetched and only the steps below run.
    if (appParams.AssetTrait == AssetTrait::Release || appParams.AssetTrait == AssetTrait::Develop)
        co_await WorkingDevPatcher();
    SetStatus(std::nullopt);
    co_await Motor::WaitForEndOfFrame();
    // Comes last, when the bundles of this run have been added to the manager.
    ResourceManager::Instance()->PrepareSpriteAtlases();
}

// The steps depend on one another: the version is part of the bundle address, the list decides
// what is missing, and the missing sizes decide whether space suffices and what the player is
// asked. The first two are repeated until they succeed, so a client without a reachable server
// stays in here.
Motor::Routine BundlePatcher::WorkingDevPatcher() {
    const auto& config = ConfigManager::Instance()->Loaded();
    downloadThreadCount = config ? config->DLThreadCount : 4;
    // At least one worker, or nothing would ever be fetched.
    if (downloadThreadCount < 1) downloadThreadCount = 1;
    abortCountLimit = config ? config->DLAbortLimit : 128;
    // Holds the last progress step reported by SendDownloadProgressFunnel; going back to "0" lets
    // this run report its steps afresh.
    percentage = "0";
    isWifiAlreadyChecked = false;
    downloadedCount = 0;
    cachedCount = 0;
    BuildPatchVersionUri();
    // Zero stands for a version not yet known, so it cannot serve as a real patch version.
    patchVersion = 0;
    while (patchVersion == 0)
        co_await GetPatchVersion();
    BuildBundlesUri();
    std::vector<BundleHash> downloads;
    while (true) {
        // The old list is dropped on each round, so that after a shortage of space the server is
        // asked again and a corrected list can take effect.
        bundleHashes.reset();
        while (!bundleHashes)
            co_await GetAssetBundleHashes();
        downloads = CheckCachedAssetBundles();
        const auto total = SumOfSizes(downloads);
        const std::uint64_t free = Motor::BundleCache::FreeSpace();
        // Only bundles missing from the cache count towards the need, and an exact fit is
        // accepted. The total is tested first because it has no value when the sizes could not be
        // summed.
        if (total && static_cast<std::uint64_t>(*total) <= free) {
            totalSize = *total;
            break;
        }
        // More than the cache can take (or more than can be counted): nothing is fetched; the list is
        // asked for again after the pause, once room is made or the list is mended.
        LogAssist::Info("The bundles to download need " + (total ? std::to_string(*total) : "too many") +
                        " bytes; the bundle cache has " + std::to_string(free) + " free");
        SetStatus(AssetBundleStatusDesc::GetStatusDesc(std::string(NOT_ENOUGH_SPACE)));
        co_await Motor::WaitForSecondsRealtime(RetryPause);
    }
    // With everything in the cache there is nothing to ask the player about.
    if (!downloads.empty()) {
        CheckWifi();
        // CheckWifi returns without waiting for an answer; the popup's OK callback sets the flag,
        // or CheckWifi itself does when offline.
        while (!isWifiAlreadyChecked)
            co_await Motor::WaitForEndOfFrame();
    }
    FunnelManager::Instance().SendFunnel("downloadstart");

    std::vector<BundleHash> loads;
    // Collects the listed bundles that are already cached, each once. For a list of A, B, B and C
    // with C missing, downloads holds C and loads becomes A and B.
    for (const auto& entry : *bundleHashes) {
        bool listed = false;
        for (const auto& other : downloads)
            listed = listed || other == entry;
        for (const auto& other : loads)
            listed = listed || other == entry;
        if (!listed) loads.push_back(entry);
    }
    // Cached bundles go through the same workers as downloads. Each pass is awaited before the
    // next because both use the same counters.
    if (!loads.empty()) co_await DownloadAssetBundles(loads, false);
    // When nothing is missing, the call in the other branch reports full progress, which sends the
    // steps 20, 40, 60 and 80 at once with a total of 0.
    if (!downloads.empty())
        co_await DownloadAssetBundles(downloads, true);
    else
        SendDownloadProgressFunnel(1.0f, 0);
    FunnelManager::Instance().SendFunnel("downloadcomplete");
    VxAds::Instance().trackingEvent("ASSET DOWNLOAD COMPLETE");
    LogAssist::Info("Bundles: " + std::to_string(downloadedCount) + " downloaded, " +
                    std::to_string(cachedCount) + " from the cache");
}

void BundlePatcher::BuildPatchVersionUri() {
    const auto& config = ConfigManager::Instance()->Loaded();
    patchVersionUri = (config ? config->OriginURL : AppParams::ContentOrigin()) + "/patchAOS/" +
                      ConfigManager::Instance()->OriginalAddr() + "/" +
                      DeviceInfo::Current().applicationVersion + "/patchVersion";
    LogAssist::Info("PatchVersion URI = " + patchVersionUri);
}

// Makes one attempt. A failed request, unreadable text and a literal 0 each leave patchVersion at
// 0 after a pause, and the caller's loop then tries again.
Motor::Routine BundlePatcher::GetPatchVersion() {
    SetStatus(AssetBundleStatusDesc::GetStatusDesc("Preparing..."));
    auto request = WebRequest::Get(patchVersionUri, WebRequest::Options{4096, 10, 20});
    while (!request->isDone())
        co_await Motor::WaitForNextFrame();
    if (request->result() == WebRequest::Result::Success) {
        const auto parsed = ParsePatchVersion(request->text());
        patchVersion = parsed.value_or(0);
        if (patchVersion == 0) {
            // Asked again after the pause, like an unreachable file: never at once in a tight loop.
            LogAssist::Info("Unreadable patch version: " + LogQuote(TrimBlanks(request->text()), 64));
            co_await Motor::WaitForSecondsRealtime(RetryPause);
        }
    } else {
        LogAssist::Info(request->error());
        patchVersion = 0;
        SetStatus(AssetBundleStatusDesc::GetStatusDesc("Connecting..."));
        co_await Motor::WaitForSecondsRealtime(RetryPause);
    }
    request.reset();
    co_await Motor::WaitForEndOfFrame();
}

// Must follow a successful GetPatchVersion, since the version becomes a folder of the address. The
// closing slash is needed: "hashes" and the bundle names are appended directly.
void BundlePatcher::BuildBundlesUri() {
    const auto& config = ConfigManager::Instance()->Loaded();
    bundlesUri = (config ? config->BundlesURL : AppParams::ContentOrigin()) + "/patchAOS/" +
                 ConfigManager::Instance()->OriginalAddr() + "/" + DeviceInfo::Current().applicationVersion +
                 "/" + std::to_string(patchVersion) + "/";
    LogAssist::Info("Bundle URI = " + bundlesUri);
}

Motor::Routine BundlePatcher::GetAssetBundleHashes() {
    auto request = WebRequest::Get(bundlesUri + "hashes", WebRequest::Options{4u << 20, 10, 20});
    while (!request->isDone())
        co_await Motor::WaitForNextFrame();
    if (request->result() == WebRequest::Result::Success) {
        // A successful answer sets the list even if no line was usable. An empty list ends the
        // caller's loop; only an unset one makes it ask again.
        bundleHashes = ParseHashes(request->text());
    } else {
        LogAssist::Info(request->error());
        bundleHashes.reset();
        SetStatus(AssetBundleStatusDesc::GetStatusDesc("Connecting..."));
        co_await Motor::WaitForSecondsRealtime(RetryPause);
    }
    request.reset();
    co_await Motor::WaitForEndOfFrame();
}

// A bundle counts as cached only if name, hash and size match together, so a changed bundle under
// an old name is fetched again.
std::vector<BundlePatcher::BundleHash> BundlePatcher::CheckCachedAssetBundles() const {
    std::vector<BundleHash> missing;
    if (!bundleHashes) return missing;
    for (const auto& entry : *bundleHashes)
        if (!Motor::BundleCache::Has(entry.name, entry.hash, static_cast<std::uint64_t>(entry.size)))
            missing.push_back(entry);
    return missing;
}

void BundlePatcher::CheckWifi() {
    // Whole mebibytes, rounded down: 5767168 bytes, which is 5.5, are shown as 5.
    const std::int64_t size = totalSize / 1048576;
    if (isWifiAlreadyChecked) {
        LogAssist::Info("Already Checked");
        return;
    }
    auto ask = [this](std::string message) {
        if (auto& create = StartupHooks::Current().CreateUnmanagedBasicPopup)
            create(
                "Warning", message, "OK", "", [this] { isWifiAlreadyChecked = true; }, [] {}, false);
    };
    switch (DeviceInfo::Current().internetReachability) {
    // Offline there is no connection type to warn about, so the run goes on unasked; the workers
    // deal with the missing network themselves.
    case NetworkReachability::NotReachable:
        LogAssist::Info("Not Reachable.");
        isWifiAlreadyChecked = true;
        break;
    case NetworkReachability::ReachableViaCarrierDataNetwork:
        LogAssist::Info("Reachable via carrier data network.");
        ask(ReplaceSize(NEED_WIFI, size));
        FunnelManager::Instance().SendFunnel("internetinfo", std::string("cellular"));
        break;
    case NetworkReachability::ReachableViaLocalAreaNetwork:
        LogAssist::Info("Reachable via Local Area Network.");
        ask(ReplaceSize(NEED_ONLY_SIZE_CHECK, size));
        FunnelManager::Instance().SendFunnel("internetinfo", std::string("wifi"));
        break;
    default:
        isWifiAlreadyChecked = true;
        break;
    }
}

// Runs one pass over the entries and returns when each has been handed to the resource manager.
// The `download` flag changes the status and the progress reports, not the way the workers fetch.
Motor::Routine BundlePatcher::DownloadAssetBundles(std::vector<BundleHash> entries, bool download) {
    // The list and the taken marks are shared with the workers, which keeps them alive for a
    // worker that finishes after this coroutine has returned.
    auto list = std::make_shared<const std::vector<BundleHash>>(std::move(entries));
    successCount = 0;
    const int total = static_cast<int>(list->size());
    auto taken = std::make_shared<std::vector<bool>>(list->size(), false);
    // Both arrays need their size before the first worker starts, because workers write to them by
    // index.
    progressFactor.assign(list->size(), 0.0f);
    isConnected.assign(static_cast<std::size_t>(downloadThreadCount), false);
    for (int worker = 0; worker < downloadThreadCount; ++worker)
        StartCoroutine(DownloadAssetBundle(worker, list, total, taken));
    // Lets the loop tell whether the current status already belongs to this pass. If so, only its
    // progress is updated; after a connecting status a new one is made.
    const auto kind =
        download ? DownloadAssetBundleDescTrait::FastDownload : DownloadAssetBundleDescTrait::Load;
    SetStatus(download ? AssetBundleStatusDesc::GetFastDownloadDesc(0.0f, totalSize)
                       : AssetBundleStatusDesc::GetLoadDesc(0.0f));
    while (true) {
        float sum = 0.0f;
        for (float factor : progressFactor)
            sum += factor;
        // The mean over the bundles, each with equal weight whatever its size: factors of 1, 1,
        // 0.5 and 0 give 0.625. An empty pass counts as complete.
        const float progress = total > 0 ? sum / static_cast<float>(total) : 1.0f;
        if (download) SendDownloadProgressFunnel(progress, total);
        auto& status = ResourceManager::Instance()->AssetBundleStatusDesc;
        if (successCount >= total) {
            if (status) status->MakeProgressHighest();
            // Leaves the full bar in place for two more frames before the caller changes the
            // status.
            co_await Motor::WaitForFrames(2);
            co_return;
        }
        bool allConnected = true;
        for (bool connected : isConnected)
            allConnected = allConnected && connected;
        if (allConnected) {
            if (status && status->Trait == kind)
                status->Progress = progress;
            else
                SetStatus(download ? AssetBundleStatusDesc::GetFastDownloadDesc(progress, totalSize)
                                   : AssetBundleStatusDesc::GetLoadDesc(progress));
        } else {
            SetStatus(AssetBundleStatusDesc::GetConnectingDesc(progress));
        }
        co_await Motor::WaitForEndOfFrame();
    }
}

// One worker: claims a bundle, repeats it until it succeeds, then claims the next. The shared
// pointers are taken by value so that the coroutine owns its share across its waits.
Motor::Routine BundlePatcher::DownloadAssetBundle(int worker,
                                                  std::shared_ptr<const std::vector<BundleHash>> list,
                                                  int total, std::shared_ptr<std::vector<bool>> taken) {
    while (successCount < total) {
        // The size serves as the mark for nothing found. Searching and marking happen without a
        // wait in between, so no other worker can claim the same bundle.
        std::size_t index = taken->size();
        for (std::size_t i = 0; i < taken->size(); ++i)
            if (!(*taken)[i]) {
                index = i;
                break;
            }
        // The worker ends here even if others are still busy; the pass is complete only when
        // successCount reaches the total.
        if (index == taken->size()) co_return;
        (*taken)[index] = true;
        // The reference stays valid across the waits below because `list` is held by this
        // coroutine and its content is const.
        const BundleHash& entry = (*list)[index];
        // Failures of this bundle in a row, and those whose bytes came but failed their check.
        int failures = 0;
        int rejections = 0;
        while (true) {
            isConnected[worker] = true;
            auto request = std::make_unique<BundleRequest>(bundlesUri + entry.name, entry.name, entry.hash,
                                                           static_cast<std::uint64_t>(entry.size));
            // sameCount counts readings equal to the one before, and stillSince holds the time of
            // the last change. With a limit of 128, the 129th unchanged reading is the first that
            // can abort, provided enough time has passed too.
            int sameCount = 0;
            float previous = 0.0f;
            double stillSince = Motor::Time::realtimeSinceStartupAsDouble();
            while (!request->isDone()) {
                const float p = request->downloadProgress();
                const double now = Motor::Time::realtimeSinceStartupAsDouble();
                if (p != previous) stillSince = now;
                sameCount = p == previous ? sameCount + 1 : 0;
                // Stalled: no progress for the limit's frames, and for as long as they last at the frame
                // rate the limit counts in (frames that follow faster, a hurried headless run's, do not
                // make a slow host's pause a stall).
                if (sameCount > abortCountLimit && now - stillSince >= abortCountLimit * StallFrameSeconds)
                    request->Abort();
                previous = p;
                // These three values are not shown. A repeated request that starts at 0 thus does
                // not pull the bar back, and the full 1 is set only after the bundle has been
                // handed over.
                if (p != 1.0f && p != -1.0f && p != 0.0f) progressFactor[index] = p;
                co_await Motor::WaitForNextFrame();
            }
            if (request->failed()) {
                // The error and the rejected mark are copied first, because the request is
                // destroyed before they are used.
                const std::string error = request->error();
                const bool rejected = request->rejected();
                LogAssist::Info("Bundle " + entry.name + " failed: " + error);
                request.reset();
                ++failures;
                // Only rejected requests raise this count. Other failures leave it as it is; it
                // returns to 0 after the player's confirmation or with the next bundle.
                if (rejected && ++rejections >= MaxRejectedTries) {
                    // The same bytes again and again: no more tries until the player has seen why.
                    LogAssist::Warning("Bundle " + entry.name + " failed its check " +
                                       std::to_string(rejections) +
                                       " times in a row; waiting for the player");
                    const auto confirmed = ShowRejectedBundle(entry.name, error);
                    isConnected[worker] = false;
                    while (!*confirmed)
                        co_await Motor::WaitForNextFrame();
                    co_await Motor::WaitForSecondsRealtime(RetryPause);
                    // The player's confirmation gives the bundle a fresh start, with the shortest
                    // pause and the full number of tries.
                    failures = 0;
                    rejections = 0;
                    continue;
                }
                // While the device is offline no request is made. Once the network is back, the
                // pause below still applies before the next try.
                while (NoNetwork()) {
                    isConnected[worker] = false;
                    co_await Motor::WaitForNextFrame();
                }
                // A failed bundle is asked for again after a pause that grows with every failure in a
                // row, never in a loop of one per frame.
                co_await Motor::WaitForSecondsRealtime(RetryPauseAfter(failures));
                continue;
            }
            (request->fromCache() ? cachedCount : downloadedCount) += 1;
            // The bundle is added before successCount rises, so a full count means that the
            // manager has received them all.
            ResourceManager::Instance()->AddAssetBundle(request->assetBundle());
            ++successCount;
            progressFactor[index] = 1.0f;
            break;
        }
    }
}

// The first failure waits RetryPause, the second twice that, the third four times, up to
// MaxRetryPause. With values of 3 and 20, for example, the pauses would be 3, 6, 12 and 20; the
// final minimum cuts the 24 that the last doubling gives.
float BundlePatcher::RetryPauseAfter(int failures) {
    float pause = RetryPause;
    for (int i = 1; i < failures && pause < MaxRetryPause; ++i)
        pause *= 2.0f;
    return std::min(pause, MaxRetryPause);
}

// Returns a flag that turns true when the player confirms. Workers that meet a rejected bundle
// while a popup is still open get the same flag and open no second one, so one answer releases
// them together.
std::shared_ptr<bool> BundlePatcher::ShowRejectedBundle(const std::string& name, const std::string& error) {
    if (rejectedConfirmed && !*rejectedConfirmed) return rejectedConfirmed;
    rejectedConfirmed = std::make_shared<bool>(false);
    // The popup holds the flag weakly: an answer that comes after its last owner has gone does
    // nothing.
    std::weak_ptr<bool> confirmed = rejectedConfirmed;
    std::string message(BUNDLE_REJECTED);
    // BUNDLE_REJECTED must contain {0}; without it find gives npos and replace throws
    // std::out_of_range.
    message.replace(message.find("{0}"), 3, LogQuote(name, 64) + ": " + error);
    // Without a popup hook nobody could confirm, so the flag is set at once and the worker
    // continues after its normal pause.
    if (auto& create = StartupHooks::Current().CreateUnmanagedBasicPopup) {
        create(
            "Warning", message, "OK", "",
            [confirmed] {
                if (auto flag = confirmed.lock()) *flag = true;
            },
            [] {}, false);
    } else {
        *rejectedConfirmed = true;
    }
    return rejectedConfirmed;
}

// Reports each fifth of the progress once and in order, up to 80. Each turn of the loop moves one
// step, so a jump from 0.1 to 0.7 sends 20, 40 and 60 in one call. Later calls at the same
// progress send nothing, because `percentage` remembers the last step.
void BundlePatcher::SendDownloadProgressFunnel(float progress, int total) {
    for (int move = 0; move < 4; ++move) {
        if (progress >= 0.8f && percentage == "60")
            percentage = "80";
        else if (progress >= 0.6f && percentage == "40")
            percentage = "60";
        else if (progress >= 0.4f && percentage == "20")
            percentage = "40";
        else if (progress >= 0.2f && percentage == "0")
            percentage = "20";
        else
            return;
        FunnelManager::Instance().SendFunnel("downloadprogress" + percentage, std::to_string(total));
    }
}

} // namespace Tarnwick::Skarvo::Client
