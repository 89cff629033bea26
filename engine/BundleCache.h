#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ContentHash.h"
#include "engine/ReadOnlyFile.h"

namespace Motor {

// The on-disk store of downloaded asset bundles, keyed by bundle name and content hash:
// <folder>/<name>/<32 hex digits>. The folder is "skarvo/bundles" under the user's cache folder
// ($XDG_CACHE_HOME, else ~/.cache). Every read is verified (size and hash) before the bytes are handed
// out; every write is verified first and lands atomically (temporary file, then rename), so a crash never
// leaves a half-written bundle under a valid name.
//
// Bundle names are plain file names ([a-z0-9._-], 1 to 128 characters, not starting with a dot), so a
// name taken from a downloaded list can never reach outside the folder. Thread-safe.
class BundleCache {
public:
    // The largest bundle taken: a list naming more is refused, and a cached or downloaded file above it is
    // never read.
    static constexpr std::uint64_t MaxBundleSize = 512ull << 20;

    static std::filesystem::path DefaultFolder();
    // Replaces the folder (tests, tools); an empty path restores the default.
    static void SetFolder(std::filesystem::path folder);
    static std::filesystem::path Folder();

    static bool IsValidName(std::string_view name);
    // The file of a bundle version; nothing for an invalid name.
    static std::optional<std::filesystem::path> PathOf(std::string_view name, const ContentHash& hash);

    // True when the cached file has exactly this size and hash (a damaged file is removed).
    static bool Has(std::string_view name, const ContentHash& hash, std::uint64_t size);
    // The cached file opened and verified, or nothing (the reason is logged; a damaged file is removed).
    // The bytes read from it later are those verified: a cached version is only ever replaced whole
    // (written aside, then renamed into place) or removed, which leaves an open file as it was.
    static std::optional<ReadOnlyFile> Open(std::string_view name, const ContentHash& hash,
                                            std::uint64_t size);
    // Stores bytes that match the hash and size; false (logged) when they do not or the write fails.
    static bool Store(std::string_view name, const ContentHash& hash, std::uint64_t size,
                      std::span<const std::uint8_t> bytes);
    // A fresh file name beside the bundle's cached file for a download in progress (its folder made);
    // nothing for an invalid name. The caller removes it, or hands it to StoreFile.
    static std::optional<std::filesystem::path> DownloadPath(std::string_view name, const ContentHash& hash);
    // Moves a downloaded file into place when its size and hash match (checked by reading it in pieces);
    // false (logged) otherwise. The downloaded file is gone afterwards in every case.
    static bool StoreFile(std::string_view name, const ContentHash& hash, std::uint64_t size,
                          const std::filesystem::path& downloaded);
    // Bytes free for new bundles on the cache's file system (the nearest existing folder of it); the
    // largest value when it cannot be told, so that nothing is refused on a guess.
    static std::uint64_t FreeSpace();
    // Removes every cached version of the bundle except `keep`.
    static void RemoveOtherVersions(std::string_view name, const ContentHash& keep);
};

} // namespace Motor
