/*
 * Serves one bundle either from the cache or through a download that is checked before use. The
 * constructor settles what it can at once: a refused name or size, too little space or a cached
 * version leaves the request done, and otherwise a transfer into a temporary file starts. The
 * caller then polls isDone(), which hands a completed transfer to Finish() to store, verify and
 * load.
 */
#include "app/startup/BundleRequest.h"

#include "engine/BundleCache.h"

namespace Tarnwick::Skarvo::Client {

BundleRequest::BundleRequest(std::string url, std::string name, Motor::ContentHash hash, std::uint64_t size)
    : name_(std::move(name)), hash_(hash), size_(size) {
    if (!Motor::BundleCache::IsValidName(name_)) {
        error_ = "Refused bundle name";
        done_ = true;
        return;
    }
    // Looked up before the size and space checks, so a bundle already held loads even when the
    // cache is full.
    if (Motor::BundleCache::Has(name_, hash_, size_)) {
        fromCache_ = true;
        bundle_ = Motor::AssetBundle::LoadFromCache(name_, hash_, size_);
        if (!bundle_) {
            error_ = "The cached bundle does not load";
            rejected_ = true;
        }
        done_ = true;
        return;
    }
    // The listed size bounds the transfer, so it is checked before it is trusted: never more than a
    // bundle may be, nor more than the cache has room for.
    if (size_ > Motor::BundleCache::MaxBundleSize) {
        error_ = "The listed size " + std::to_string(size_) + " is beyond the largest bundle taken";
        done_ = true;
        return;
    }
    if (const auto free = Motor::BundleCache::FreeSpace(); size_ > free) {
        error_ = "The bundle cache has " + std::to_string(free) + " bytes free, " + std::to_string(size_) +
                 " are needed";
        done_ = true;
        return;
    }
    const auto file = Motor::BundleCache::DownloadPath(name_, hash_);
    if (!file) {
        error_ = "Refused bundle name";
        done_ = true;
        return;
    }
    download_ = *file;
    WebRequest::Options options;
    options.maxBytes = size_;
    web_ = WebRequest::Download(std::move(url), download_, options);
}

BundleRequest::~BundleRequest() {
    // An unfinished transfer stops first; what it wrote never stays behind.
    web_.reset();
    // The path is set only when a transfer was started and is cleared once StoreFile has had the
    // file, so this removes leftovers of failed or unfinished transfers only.
    if (!download_.empty()) {
        std::error_code ec;
        std::filesystem::remove(download_, ec);
    }
}

bool BundleRequest::isDone() {
    // Testing done_ first makes Finish() run at most once, which matters because it releases web_.
    if (!done_ && web_ && web_->isDone()) Finish();
    return done_;
}

float BundleRequest::downloadProgress() const {
    if (done_) return 1.0f;
    return web_ ? web_->downloadProgress() : 0.0f;
}

void BundleRequest::Finish() {
    done_ = true;
    // A transfer error leaves rejected_ false, which lets the caller tell it from bytes that came
    // but were bad.
    if (web_->result() != WebRequest::Result::Success) {
        error_ = web_->error();
    } else {
        const bool stored = Motor::BundleCache::StoreFile(name_, hash_, size_, download_);
        download_.clear();
        if (!stored) {
            error_ = "The downloaded bundle fails its size or content hash";
            rejected_ = true;
        } else {
            // Runs only after the new version is stored, so a failed download leaves older
            // versions in place.
            Motor::BundleCache::RemoveOtherVersions(name_, hash_);
            bundle_ = Motor::AssetBundle::LoadFromCache(name_, hash_, size_);
            if (!bundle_) {
                error_ = "The downloaded bundle does not load";
                rejected_ = true;
            }
        }
    }
    web_.reset();
}

void BundleRequest::Abort() {
    // Does not mark the request done itself; the outcome is still picked up through isDone().
    // After Finish() there is no transfer left and the call does nothing.
    if (web_) web_->Abort();
}

} // namespace Tarnwick::Skarvo::Client
