#pragma once

// One bundle fetched through the bundle cache: a version the cache holds (same name, hash and size,
// verified) loads from it without a transfer; any other is downloaded into a file beside the cache's
// (never more bytes than the list names, and only a listed size the cache can take), verified by size
// and content hash, moved into the cache and only then loaded. A bundle that
// fails its check is not used; the request fails and the caller asks again.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/startup/WebRequest.h"
#include "engine/AssetBundle.h"
#include "engine/ContentHash.h"

namespace Tarnwick::Skarvo::Client {

class BundleRequest {
public:
    BundleRequest(std::string url, std::string name, Motor::ContentHash hash, std::uint64_t size);
    ~BundleRequest();
    BundleRequest(const BundleRequest&) = delete;
    BundleRequest& operator=(const BundleRequest&) = delete;

    // Polled once per frame by the caller; finishes the bundle when its bytes are in.
    bool isDone();
    float downloadProgress() const;
    // Meaningful once done.
    bool failed() const noexcept { return !error_.empty(); }
    // Failed although the bytes came: they fail their size or content hash, or the bundle does not load.
    // Asking again is likely to bring the same bytes.
    bool rejected() const noexcept { return rejected_; }
    const std::string& error() const noexcept { return error_; }
    std::shared_ptr<Motor::AssetBundle> assetBundle() const noexcept { return bundle_; }
    bool fromCache() const noexcept { return fromCache_; }
    void Abort();

private:
    void Finish();

    std::string name_;
    Motor::ContentHash hash_;
    std::uint64_t size_;
    std::filesystem::path download_;
    std::unique_ptr<WebRequest> web_;
    std::shared_ptr<Motor::AssetBundle> bundle_;
    std::string error_;
    bool done_ = false;
    bool fromCache_ = false;
    bool rejected_ = false;
};

} // namespace Tarnwick::Skarvo::Client
