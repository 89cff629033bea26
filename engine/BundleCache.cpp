/*
 * Keeps bundle files on disk under their name and content hash, and checks size and hash both
 * before a file is stored and before it is handed out. Has and Open share one verifying helper;
 * bytes in memory go through Store, while a download is written to a DownloadPath name and then
 * given to StoreFile. Two locks are used: where both are held, Mutex is taken before FolderMutex,
 * and that order has to stay.
 */
#include "engine/BundleCache.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <mutex>

#include "engine/Debug.h"

namespace Motor {

namespace {

// Not recursive, so code that holds it must not call Has, Open or another function here that locks
// it.
std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}

// Guards the folder setting only (the file operations take Mutex and then read the folder).
std::mutex& FolderMutex() {
    static std::mutex mutex;
    return mutex;
}

std::filesystem::path& FolderOverride() {
    static std::filesystem::path folder;
    return folder;
}

// Opens and verifies (reading the file in pieces); the caller holds the lock.
std::optional<ReadOnlyFile> OpenVerified(std::string_view name, const ContentHash& hash, std::uint64_t size,
                                         bool log) {
    auto path = BundleCache::PathOf(name, hash);
    if (!path) {
        if (log) Debug::LogError("BundleCache: refused the bundle name '" + std::string(name) + "'");
        return std::nullopt;
    }
    std::error_code ec;
    // A missing file is an ordinary miss and returns without a log line.
    if (!std::filesystem::exists(*path, ec)) return std::nullopt;
    auto file = ReadOnlyFile::Open(*path);
    // A file too large to be a bundle is not read at all.
    const bool readable = file && file->size() <= BundleCache::MaxBundleSize;
    const std::optional<ContentHash> actual = readable ? ContentHash::OfFile(*file) : std::nullopt;
    // A hash exists only if the file opened and was within the limit, so testing it first guards
    // both dereferences.
    if (actual && file->size() == size && *actual == hash) return file;
    // A file whose bytes do not match the hash it is stored under is damaged and goes; a sound file whose
    // size differs from the one asked for is only refused.
    const bool damaged = actual && *actual != hash;
    if (log)
        Debug::LogError("BundleCache: refused the cached bundle " + std::string(name) + " (" + hash.ToHex() +
                        "): " + (damaged ? "wrong content hash" : "wrong size"));
    if (!damaged) return std::nullopt;
    std::filesystem::remove(*path, ec);
    return std::nullopt;
}

} // namespace

// An empty variable counts as unset, and a relative XDG path is ignored. Without a usable HOME
// either, the cache goes under the current directory.
std::filesystem::path BundleCache::DefaultFolder() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg != nullptr && *xdg != '\0' && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "skarvo" / "bundles";
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0')
        return std::filesystem::path(home) / ".cache" / "skarvo" / "bundles";
    std::error_code ec;
    return std::filesystem::current_path(ec) / ".skarvo-cache" / "bundles";
}

void BundleCache::SetFolder(std::filesystem::path folder) {
    std::lock_guard lock(FolderMutex());
    FolderOverride() = std::move(folder);
}

// The override is copied under the lock and returned by value, so a later SetFolder cannot change
// a path already in use.
std::filesystem::path BundleCache::Folder() {
    std::filesystem::path folder;
    {
        std::lock_guard lock(FolderMutex());
        folder = FolderOverride();
    }
    return folder.empty() ? DefaultFolder() : folder;
}

bool BundleCache::IsValidName(std::string_view name) {
    // Dots are allowed further on, so the test of the first character is what refuses "." and
    // "..". With no slash allowed either, a name is a single path component.
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::optional<std::filesystem::path> BundleCache::PathOf(std::string_view name, const ContentHash& hash) {
    if (!IsValidName(name)) return std::nullopt;
    return Folder() / std::string(name) / hash.ToHex();
}

bool BundleCache::Has(std::string_view name, const ContentHash& hash, std::uint64_t size) {
    std::lock_guard lock(Mutex());
    return OpenVerified(name, hash, size, false).has_value();
}

std::optional<ReadOnlyFile> BundleCache::Open(std::string_view name, const ContentHash& hash,
                                              std::uint64_t size) {
    std::lock_guard lock(Mutex());
    return OpenVerified(name, hash, size, true);
}

bool BundleCache::Store(std::string_view name, const ContentHash& hash, std::uint64_t size,
                        std::span<const std::uint8_t> bytes) {
    auto file = PathOf(name, hash);
    if (!file) {
        Debug::LogError("BundleCache: refused the bundle name '" + std::string(name) + "'");
        return false;
    }
    // The size is compared first, which spares hashing bytes of the wrong length. This runs before
    // the lock is taken, so a long hash does not hold up other callers.
    if (bytes.size() != size || ContentHash::Of(bytes) != hash) {
        Debug::LogError("BundleCache: refused to store " + std::string(name) + " (" + hash.ToHex() +
                        "): the bytes do not match the size and hash");
        return false;
    }
    std::lock_guard lock(Mutex());
    std::error_code ec;
    // The error is not read here: if the folder could not be made, opening the stream fails and
    // the check after the write catches it.
    std::filesystem::create_directories(file->parent_path(), ec);
    // Lies in the same folder as its target, so the rename stays on one file system and replaces
    // the file in one step. The fixed name relies on Mutex to keep two writers in this process
    // apart.
    const std::filesystem::path temp = file->string() + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Flushed before the test so that a full disk shows in the stream's state; the destructor
        // would hide the failure. The enclosing block closes the file before the rename.
        out.flush();
        if (!out) {
            std::filesystem::remove(temp, ec);
            Debug::LogError("BundleCache: could not write " + file->string());
            return false;
        }
    }
    std::filesystem::rename(temp, *file, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        Debug::LogError("BundleCache: could not write " + file->string());
        return false;
    }
    return true;
}

std::optional<std::filesystem::path> BundleCache::DownloadPath(std::string_view name,
                                                               const ContentHash& hash) {
    // Gives simultaneous downloads of one version separate files: the first ends in ".1.download",
    // the next in ".2.download".
    static std::atomic<std::uint64_t> serial{0};
    auto file = PathOf(name, hash);
    if (!file) return std::nullopt;
    std::error_code ec;
    std::filesystem::create_directories(file->parent_path(), ec);
    return std::filesystem::path(file->string() + "." + std::to_string(++serial) + ".download");
}

bool BundleCache::StoreFile(std::string_view name, const ContentHash& hash, std::uint64_t size,
                            const std::filesystem::path& downloaded) {
    std::error_code ec;
    const auto file = PathOf(name, hash);
    const auto length = std::filesystem::file_size(downloaded, ec);
    std::string refusal;
    // Cheapest checks first: a file of the wrong length is never read for its hash. An empty
    // refusal afterwards means that every check passed and that the path has a value.
    if (!file)
        refusal = "refused the bundle name '" + std::string(name) + "'";
    else if (ec || length != size || size > MaxBundleSize)
        refusal =
            "refused to store " + std::string(name) + " (" + hash.ToHex() + "): the size does not match";
    else if (ContentHash::OfFile(downloaded) != hash)
        refusal =
            "refused to store " + std::string(name) + " (" + hash.ToHex() + "): the hash does not match";
    if (refusal.empty()) {
        std::lock_guard lock(Mutex());
        // Only the move needs the lock. It relies on the download lying on the cache's file
        // system, as DownloadPath names do; from another one the rename fails and the download is
        // removed below.
        std::filesystem::rename(downloaded, *file, ec);
        if (!ec) return true;
        refusal = "could not write " + file->string();
    }
    std::filesystem::remove(downloaded, ec);
    Debug::LogError("BundleCache: " + refusal);
    return false;
}

std::uint64_t BundleCache::FreeSpace() {
    std::error_code ec;
    std::filesystem::path folder = Folder();
    // Space can only be asked of an existing path, so before the first download this climbs from
    // the missing bundle folder to the nearest parent that exists. The root is its own parent,
    // hence the equality test that ends the loop.
    while (!folder.empty() && !std::filesystem::exists(folder, ec)) {
        if (folder == folder.parent_path()) break;
        folder = folder.parent_path();
    }
    const auto space = std::filesystem::space(folder, ec);
    return ec ? std::numeric_limits<std::uint64_t>::max() : space.available;
}

void BundleCache::RemoveOtherVersions(std::string_view name, const ContentHash& keep) {
    if (!IsValidName(name)) return;
    std::lock_guard lock(Mutex());
    const std::filesystem::path folder = Folder() / std::string(name);
    const std::string kept = keep.ToHex();
    std::error_code ec;
    // Whatever is not named exactly as the kept hash goes, including ".part" and ".download"
    // files, so no download of this bundle should be under way. If the folder is missing, the
    // iterator starts at its end and nothing happens.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().filename() != kept) std::filesystem::remove(entry.path(), ec);
}

} // namespace Motor
