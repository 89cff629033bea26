#include "engine/PlayerPrefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <variant>

#include "engine/Debug.h"

namespace Motor {

namespace {

using Value = std::variant<std::string, std::int32_t, float>;
using Entries = std::map<std::string, Value, std::less<>>;

// File layout (little endian):
//   "SKPF"  u32 version  u32 count  entry*count  u32 crc32(everything before it)
//   entry:  u8 type (1 text, 2 int, 3 float)  u32 key length  key  value
//   value:  text: u32 length + bytes; int: 4 bytes two's complement; float: 4 bytes IEEE bits
constexpr char kMagic[4] = {'S', 'K', 'P', 'F'};
constexpr std::uint32_t kVersion = 1;
constexpr std::size_t kHeaderSize = 12;
constexpr std::size_t kTrailerSize = 4;
constexpr std::size_t kMinEntrySize = 1 + 4 + 4; // type, empty key, 4-byte value

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();

std::uint32_t Crc32(std::string_view data) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (char ch : data)
        c = kCrcTable[(c ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void PutU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
}

std::string Encode(const Entries& entries) {
    std::string out(kMagic, sizeof kMagic);
    PutU32(out, kVersion);
    PutU32(out, static_cast<std::uint32_t>(entries.size()));
    for (const auto& [key, value] : entries) {
        out.push_back(static_cast<char>(value.index() + 1));
        PutU32(out, static_cast<std::uint32_t>(key.size()));
        out += key;
        if (const auto* text = std::get_if<std::string>(&value)) {
            PutU32(out, static_cast<std::uint32_t>(text->size()));
            out += *text;
        } else if (const auto* number = std::get_if<std::int32_t>(&value)) {
            PutU32(out, static_cast<std::uint32_t>(*number));
        } else {
            PutU32(out, std::bit_cast<std::uint32_t>(std::get<float>(value)));
        }
    }
    PutU32(out, Crc32(out));
    return out;
}

// Reads from untrusted bytes: every length is checked against what is left before anything is taken.
class Reader {
public:
    explicit Reader(std::string_view data) : data_(data) {}
    std::size_t left() const { return data_.size() - pos_; }
    bool U8(std::uint8_t& v) {
        if (left() < 1) return false;
        v = static_cast<std::uint8_t>(data_[pos_++]);
        return true;
    }
    bool U32(std::uint32_t& v) {
        if (left() < 4) return false;
        v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<std::uint32_t>(static_cast<unsigned char>(data_[pos_ + i])) << (8 * i);
        pos_ += 4;
        return true;
    }
    bool Bytes(std::size_t n, std::string& out) {
        if (left() < n) return false;
        out.assign(data_.substr(pos_, n));
        pos_ += n;
        return true;
    }

private:
    std::string_view data_;
    std::size_t pos_ = 0;
};

// The reason the bytes are damaged, or nothing when they decoded into entries.
std::optional<std::string> Decode(std::string_view bytes, Entries& entries) {
    if (bytes.size() < kHeaderSize + kTrailerSize) return "too short";
    if (bytes.substr(0, 4) != std::string_view(kMagic, 4)) return "not a preferences file";
    std::string_view body = bytes.substr(0, bytes.size() - kTrailerSize);
    Reader trailer(bytes.substr(bytes.size() - kTrailerSize));
    std::uint32_t crc = 0;
    trailer.U32(crc);
    if (crc != Crc32(body)) return "checksum mismatch";

    Reader r(body.substr(4));
    std::uint32_t version = 0, count = 0;
    r.U32(version);
    r.U32(count);
    if (version != kVersion) return "unknown version";
    if (count > r.left() / kMinEntrySize) return "entry count larger than the file";
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint8_t type = 0;
        std::uint32_t keyLength = 0, word = 0;
        std::string key;
        if (!r.U8(type) || !r.U32(keyLength) || !r.Bytes(keyLength, key) || !r.U32(word))
            return "truncated entry";
        switch (type) {
        case 1: {
            std::string text;
            if (!r.Bytes(word, text)) return "truncated text";
            entries[std::move(key)] = std::move(text);
            break;
        }
        case 2:
            entries[std::move(key)] = static_cast<std::int32_t>(word);
            break;
        case 3:
            entries[std::move(key)] = std::bit_cast<float>(word);
            break;
        default:
            return "unknown value type";
        }
    }
    if (r.left() != 0) return "trailing bytes";
    return std::nullopt;
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Writes data to path and flushes it to the device.
bool WriteFileSynced(const std::filesystem::path& path, std::string_view data) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    return ok;
}

void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

struct Store {
    std::mutex mutex;
    std::optional<std::filesystem::path> folder;
    Entries entries;
    bool loaded = false;
    bool dirty = false;
};

Store& S() {
    static Store* store = new Store();
    return *store;
}

std::filesystem::path FolderLocked(Store& s) {
    if (!s.folder) s.folder = PlayerPrefs::DefaultStorageFolder();
    return *s.folder;
}

std::filesystem::path TempPath(const std::filesystem::path& file) {
    std::filesystem::path temp = file;
    temp += ".tmp";
    return temp;
}

// Loads the file when not yet loaded; returns a warning to log once the lock is released.
std::optional<std::string> EnsureLoaded(Store& s) {
    if (s.loaded) return std::nullopt;
    s.loaded = true;
    s.dirty = false;
    s.entries.clear();
    std::filesystem::path path = FolderLocked(s) / PlayerPrefs::kFileName;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    std::uintmax_t size = std::filesystem::file_size(path, ec);
    std::optional<std::string> reason;
    if (ec) {
        reason = "cannot be sized";
    } else if (size > PlayerPrefs::kMaxFileSize) {
        reason = "too large";
    } else {
        std::ifstream in(path, std::ios::binary);
        std::string bytes(static_cast<std::size_t>(size), '\0');
        if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
            reason = "cannot be read";
        else
            reason = Decode(bytes, s.entries);
    }
    if (!reason) return std::nullopt;
    s.entries.clear();
    return "PlayerPrefs: the preferences file " + path.string() + " is damaged (" + *reason +
           "); starting with empty preferences";
}

template <class F> auto WithStore(F&& f) {
    Store& s = S();
    std::optional<std::string> warning;
    if constexpr (std::is_void_v<decltype(f(s))>) {
        {
            std::lock_guard<std::mutex> lock(s.mutex);
            warning = EnsureLoaded(s);
            f(s);
        }
        if (warning) Debug::LogWarning(*warning);
    } else {
        decltype(f(s)) result{};
        {
            std::lock_guard<std::mutex> lock(s.mutex);
            warning = EnsureLoaded(s);
            result = f(s);
        }
        if (warning) Debug::LogWarning(*warning);
        return result;
    }
}

template <class T> void Set(std::string_view key, T value) {
    WithStore([&](Store& s) {
        auto it = s.entries.find(key);
        if (it == s.entries.end())
            s.entries.try_emplace(std::string(key), std::in_place_type<T>, std::move(value));
        else
            it->second.template emplace<T>(std::move(value));
        s.dirty = true;
    });
}

template <class T> T Get(std::string_view key, T defaultValue) {
    return WithStore([&](Store& s) -> T {
        auto it = s.entries.find(key);
        if (it == s.entries.end()) return defaultValue;
        const T* value = std::get_if<T>(&it->second);
        return value != nullptr ? *value : defaultValue;
    });
}

} // namespace

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Get(key, std::string(defaultValue));
}
void PlayerPrefs::SetInt(std::string_view key, int value) {
    Set(key, static_cast<std::int32_t>(value));
}
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Get(key, static_cast<std::int32_t>(defaultValue));
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Get(key, defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return WithStore([&](Store& s) { return s.entries.find(key) != s.entries.end(); });
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    WithStore([&](Store& s) {
        auto it = s.entries.find(key);
        if (it == s.entries.end()) return;
        s.entries.erase(it);
        s.dirty = true;
    });
}

void PlayerPrefs::DeleteAll() {
    WithStore([&](Store& s) {
        s.entries.clear();
        s.dirty = true;
    });
}

bool PlayerPrefs::Save() {
    std::optional<std::string> error;
    bool ok = WithStore([&](Store& s) {
        if (!s.dirty) return true;
        std::string bytes = Encode(s.entries);
        if (bytes.size() > kMaxFileSize) {
            error = "PlayerPrefs::Save: the preferences exceed the size limit; nothing was written";
            return false;
        }
        std::filesystem::path folder = FolderLocked(s);
        std::filesystem::path file = folder / kFileName;
        std::filesystem::path temp = TempPath(file);
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (!WriteFileSynced(temp, bytes) || ::rename(temp.c_str(), file.c_str()) != 0) {
            std::filesystem::remove(temp, ec);
            error = "PlayerPrefs::Save: could not write " + file.string();
            return false;
        }
        SyncFolder(folder);
        s.dirty = false;
        return true;
    });
    if (error) Debug::LogError(*error);
    return ok;
}

std::filesystem::path PlayerPrefs::DefaultStorageFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && *xdg != '\0' && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "skarvo";
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return std::filesystem::path(home) / ".local" / "share" / "skarvo";
    std::error_code ec;
    return std::filesystem::current_path(ec) / ".skarvo";
}

void PlayerPrefs::SetStorageFolder(const std::filesystem::path& folder) {
    Store& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.folder = folder;
    s.loaded = false;
    s.dirty = false;
    s.entries.clear();
}

std::filesystem::path PlayerPrefs::storageFolder() {
    Store& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    return FolderLocked(s);
}

std::filesystem::path PlayerPrefs::filePath() {
    return storageFolder() / kFileName;
}

void PlayerPrefs::Unload() {
    Store& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.loaded = false;
    s.dirty = false;
    s.entries.clear();
}

bool PlayerPrefs::SimulateCrashDuringSave(std::size_t bytesWritten) {
    bool written = WithStore([&](Store& s) {
        std::string bytes = Encode(s.entries);
        std::filesystem::path folder = FolderLocked(s);
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        std::string_view part(bytes.data(), std::min(bytesWritten, bytes.size()));
        return WriteFileSynced(TempPath(folder / kFileName), part);
    });
    Unload();
    return written;
}

} // namespace Motor
