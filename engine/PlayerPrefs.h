#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

namespace Motor {

// A persistent key-to-value store (texts, 32-bit integers, floats) in one file, prefs.dat, in a storage
// folder (by default $XDG_DATA_HOME/skarvo, else ~/.local/share/skarvo).
//
// The file is read lazily on first access. Changes stay in memory until Save, which, holding an exclusive
// lock on "prefs.dat.lock" (flock, shared by every process using the folder), reads the file again,
// applies this process's changes on top (so keys another process saved meanwhile are kept), writes a new
// unique temporary file (created exclusively: a planted file or link is never opened), flushes it, renames
// it over the old file and flushes the folder: a crash at any point leaves either the old file or the new
// one, never a mixture.
//
// The file is untrusted input. Damaged content (see kMaxFileSize) is set aside as
// "prefs.dat.damaged-<seconds>-<pid>" and the store starts empty with a warning, never a crash. A file that
// cannot be read (too many open files, an I/O error) is not damaged: it is kept, never saved over, and read
// again at the next access; until then reads see only this process's changes, and Save fails keeping them.
//
// A value has one type; reading it as another type gives the default (like a missing key). Thread-safe.
class PlayerPrefs {
public:
    static constexpr const char* kFileName = "prefs.dat";
    // Larger files are treated as damaged, and a Save that would exceed it fails.
    static constexpr std::uintmax_t kMaxFileSize = 16u * 1024u * 1024u;

    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static bool HasKey(std::string_view key);
    // No effect for an absent key.
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes pending changes now; true when the file holds them (also when there were none). A failure
    // (logged as an error) keeps the changes in memory and the previous file untouched.
    static bool Save();

    static std::filesystem::path DefaultStorageFolder();
    // Changes the folder; the in-memory copy (with unsaved changes) is dropped and the next access loads
    // from the new folder.
    static void SetStorageFolder(const std::filesystem::path& folder);
    static std::filesystem::path storageFolder();
    static std::filesystem::path filePath();

    // Test hooks.
    // Drops the in-memory copy (unsaved changes too), as if the process had ended.
    static void Unload();
    // A Save that "crashes" before the rename: writes the first bytesWritten bytes of the new content to a
    // temporary file (all of it by default), stops, and drops the in-memory copy like a process death. True
    // when the temporary file was written.
    static bool SimulateCrashDuringSave(std::size_t bytesWritten = std::numeric_limits<std::size_t>::max());
    // Whether bytes decode as a preferences file (the fuzz target's entry to the decoder).
    static bool DecodeForTesting(std::string_view bytes);
};

} // namespace Motor
