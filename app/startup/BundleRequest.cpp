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
    if (Motor::BundleCache::Has(name_, hash_, size_)) {
        fromCache_ = true;
        bundle_ = Motor::AssetBundle::LoadFromCache(name_, hash_, size_);
        if (!bundle_) error_ = "The cached bundle does not load";
        done_ = true;
        return;
    }
    WebRequest::Options options;
    options.maxBytes = size_;
    web_ = WebRequest::Get(std::move(url), options);
}

bool BundleRequest::isDone() {
    if (!done_ && web_ && web_->isDone()) Finish();
    return done_;
}

float BundleRequest::downloadProgress() const {
    if (done_) return 1.0f;
    return web_ ? web_->downloadProgress() : 0.0f;
}

void BundleRequest::Finish() {
    done_ = true;
    if (web_->result() != WebRequest::Result::Success) {
        error_ = web_->error();
    } else {
        const std::vector<std::uint8_t> bytes = web_->data();
        if (!Motor::BundleCache::Store(name_, hash_, size_, bytes)) {
            error_ = "The downloaded bundle fails its size or content hash";
        } else {
            Motor::BundleCache::RemoveOtherVersions(name_, hash_);
            bundle_ = Motor::AssetBundle::LoadFromCache(name_, hash_, size_);
            if (!bundle_) error_ = "The downloaded bundle does not load";
        }
    }
    web_.reset();
}

void BundleRequest::Abort() {
    if (web_) web_->Abort();
}

} // namespace Tarnwick::Skarvo::Client
