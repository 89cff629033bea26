#include "engine/PlayerPrefs.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <variant>
#include <vector>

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

std::string ErrnoText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// The temporary files of a save are "prefs.dat.tmp-XXXXXX", each made new (never an existing file or
// link) so that two processes never write into one and a planted link is not followed.
constexpr const char* kTempInfix = ".tmp-";

// Writes data to a new unique file beside `file` and flushes it; its path, or an error text.
std::optional<std::string> WriteTempSynced(const std::filesystem::path& file, std::string_view data,
                                           std::filesystem::path& temp) {
    std::string pattern = file.string() + kTempInfix + "XXXXXX";
    int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return "cannot create a temporary file (" + ErrnoText(errno) + ")";
    temp = pattern;
    bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    const int error = errno;
    if (::close(fd) != 0) ok = false;
    if (!ok) return "cannot write " + temp.string() + " (" + ErrnoText(error) + ")";
    return std::nullopt;
}

void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// An exclusive lock on "prefs.dat.lock" beside the file, held across processes while the file is read
// or replaced (flock: released by the kernel when the process dies).
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& file) {
        std::filesystem::path path = file;
        path += ".lock";
        fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd_ < 0) {
            error_ = "cannot open the lock file " + path.string() + " (" + ErrnoText(errno) + ")";
            return;
        }
        while (::flock(fd_, LOCK_EX) != 0) {
            if (errno == EINTR) continue;
            error_ = "cannot lock " + path.string() + " (" + ErrnoText(errno) + ")";
            ::close(fd_);
            fd_ = -1;
            return;
        }
    }
    ~FileLock() {
        if (fd_ >= 0) ::close(fd_); // closing releases the lock
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    const std::optional<std::string>& error() const { return error_; }

private:
    int fd_ = -1;
    std::optional<std::string> error_;
};

// A change made in memory and not yet saved: set (with a value) or delete (without); a cleared store is
// its own kind. Saving re-reads the file and applies the changes on top, so keys another process saved
// meanwhile are kept.
struct Change {
    enum class Kind { Set, Delete, Clear } kind;
    std::string key;
    Value value;
};

void Apply(const std::vector<Change>& changes, Entries& entries) {
    for (const Change& change : changes) {
        switch (change.kind) {
        case Change::Kind::Set:
            entries.insert_or_assign(change.key, change.value);
            break;
        case Change::Kind::Delete:
            entries.erase(change.key);
            break;
        case Change::Kind::Clear:
            entries.clear();
            break;
        }
    }
}

// What reading the file gave.
struct ReadResult {
    enum class Status { Read, Missing, Damaged, Failed } status = Status::Missing;
    Entries entries;
    std::string reason; // for Damaged and Failed
};

// Reads and decodes the file. A read that fails (the file could not be opened, sized or read: too many
// open files, an I/O error, ...) is told apart from content that is damaged.
ReadResult ReadFile(const std::filesystem::path& path) {
    ReadResult result;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        if (errno == ENOENT) return result;
        result.status = errno == ELOOP ? ReadResult::Status::Damaged : ReadResult::Status::Failed;
        result.reason = errno == ELOOP ? "it is a symbolic link" : "cannot be opened: " + ErrnoText(errno);
        return result;
    }
    struct stat info {};
    std::string bytes;
    if (::fstat(fd, &info) != 0) {
        result.status = ReadResult::Status::Failed;
        result.reason = "cannot be sized: " + ErrnoText(errno);
    } else if (!S_ISREG(info.st_mode)) {
        result.status = ReadResult::Status::Failed;
        result.reason = "is not a regular file";
    } else if (static_cast<std::uintmax_t>(info.st_size) > PlayerPrefs::kMaxFileSize) {
        result.status = ReadResult::Status::Damaged;
        result.reason = "too large";
    } else {
        bytes.resize(static_cast<std::size_t>(info.st_size));
        std::size_t done = 0;
        while (done < bytes.size()) {
            ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                result.status = ReadResult::Status::Failed;
                result.reason = "cannot be read: " + ErrnoText(errno);
                break;
            }
            if (n == 0) break;
            done += static_cast<std::size_t>(n);
        }
        bytes.resize(done);
    }
    ::close(fd);
    if (result.status == ReadResult::Status::Failed || result.status == ReadResult::Status::Damaged)
        return result;
    if (auto reason = Decode(bytes, result.entries)) {
        result.entries.clear();
        result.status = ReadResult::Status::Damaged;
        result.reason = *reason;
        return result;
    }
    result.status = ReadResult::Status::Read;
    return result;
}

// Moves a damaged file to "prefs.dat.damaged-<seconds>-<pid>" so that what it held can still be looked
// at; its path, or nothing when it could not be moved.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path aside = path;
        aside += ".damaged-" + std::to_string(static_cast<long long>(::time(nullptr))) + "-" +
                 std::to_string(static_cast<long long>(::getpid())) +
                 (attempt == 0 ? "" : "-" + std::to_string(attempt));
        // link + unlink: never replaces an earlier copy.
        if (::link(path.c_str(), aside.c_str()) == 0) {
            ::unlink(path.c_str());
            return aside;
        }
        if (errno != EEXIST) break;
    }
    return std::nullopt;
}

// Removes the temporary files of saves that died before their rename (only ever called under the lock,
// when no other process is in the middle of a save).
void RemoveStaleTemps(const std::filesystem::path& file) {
    std::error_code ec;
    const std::string prefix = file.filename().string() + kTempInfix;
    for (std::filesystem::directory_iterator it(file.parent_path(), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) == 0) std::filesystem::remove(it->path(), ec);
    }
}

struct Store {
    std::mutex mutex;
    std::optional<std::filesystem::path> folder;
    Entries entries;             // the file as last read, with `changes` applied
    std::vector<Change> changes; // made since the last read or save
    bool loaded = false;         // the file was read (or found missing or damaged and set aside)
};

Store& S() {
    static Store* store = new Store();
    return *store;
}

std::filesystem::path FolderLocked(Store& s) {
    if (!s.folder) s.folder = PlayerPrefs::DefaultStorageFolder();
    return *s.folder;
}

// Reads the file under the lock. Damaged content is set aside and counts as empty; a failed read leaves
// nothing loaded. Returns the warning to log once the store's mutex is released.
std::optional<std::string> ReadLocked(Store& s, Entries& entries, bool& ok) {
    std::filesystem::path path = FolderLocked(s) / PlayerPrefs::kFileName;
    ok = false;
    std::error_code ec;
    if (!std::filesystem::is_directory(path.parent_path(), ec)) {
        ok = true; // nothing was ever saved here
        entries.clear();
        return std::nullopt;
    }
    FileLock lock(path);
    if (lock.error())
        return "PlayerPrefs: the preferences file " + path.string() + " could not be read (" + *lock.error() +
               "); it is kept and read again later";
    ReadResult read = ReadFile(path);
    switch (read.status) {
    case ReadResult::Status::Read:
    case ReadResult::Status::Missing:
        ok = true;
        entries = std::move(read.entries);
        return std::nullopt;
    case ReadResult::Status::Failed:
        return "PlayerPrefs: the preferences file " + path.string() + " could not be read (" + read.reason +
               "); it is kept, not saved over, and read again later";
    case ReadResult::Status::Damaged: {
        const auto aside = SetAside(path);
        if (!aside && ::access(path.c_str(), F_OK) == 0) {
            return "PlayerPrefs: the preferences file " + path.string() + " is damaged (" + read.reason +
                   ") and could not be set aside; it is kept and not saved over";
        }
        ok = true;
        entries.clear();
        return "PlayerPrefs: the preferences file " + path.string() + " is damaged (" + read.reason +
               "); starting with empty preferences" +
               (aside ? " (the damaged file was kept as " + aside->string() + ")" : "");
    }
    }
    return std::nullopt;
}

// Loads the file when not yet loaded; returns a warning to log once the lock is released. Changes made
// while the file could not be read stay pending and are applied once it can.
std::optional<std::string> EnsureLoaded(Store& s) {
    if (s.loaded) return std::nullopt;
    Entries entries;
    bool ok = false;
    auto warning = ReadLocked(s, entries, ok);
    if (!ok) {
        // Until the file can be read, the store shows the pending changes alone.
        s.entries.clear();
        Apply(s.changes, s.entries);
        return warning;
    }
    Apply(s.changes, entries);
    s.entries = std::move(entries);
    s.loaded = true;
    return warning;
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

void Record(Store& s, Change change) {
    Apply({change}, s.entries);
    if (change.kind == Change::Kind::Clear) s.changes.clear();
    s.changes.push_back(std::move(change));
}

template <class T> void Set(std::string_view key, T value) {
    WithStore([&](Store& s) {
        Record(s, Change{Change::Kind::Set, std::string(key), Value(std::move(value))});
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
        if (s.entries.find(key) == s.entries.end() && s.loaded) return;
        Record(s, Change{Change::Kind::Delete, std::string(key), Value()});
    });
}

void PlayerPrefs::DeleteAll() {
    WithStore([&](Store& s) { Record(s, Change{Change::Kind::Clear, std::string(), Value()}); });
}

bool PlayerPrefs::Save() {
    std::optional<std::string> error;
    std::optional<std::string> warning;
    bool ok = WithStore([&](Store& s) {
        if (s.changes.empty()) return true;
        std::filesystem::path folder = FolderLocked(s);
        std::filesystem::path file = folder / kFileName;
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        // Under the lock: read what is there now (another process may have saved), apply our changes,
        // write a new temporary file and rename it over the old one.
        FileLock lock(file);
        if (lock.error()) {
            error = "PlayerPrefs::Save: " + *lock.error() + "; nothing was written";
            return false;
        }
        Entries entries;
        ReadResult read = ReadFile(file);
        switch (read.status) {
        case ReadResult::Status::Read:
        case ReadResult::Status::Missing:
            entries = std::move(read.entries);
            break;
        case ReadResult::Status::Failed:
            error = "PlayerPrefs::Save: " + file.string() + " could not be read (" + read.reason +
                    "); it is not saved over, the changes are kept";
            return false;
        case ReadResult::Status::Damaged:
            if (!SetAside(file) && ::access(file.c_str(), F_OK) == 0) {
                error = "PlayerPrefs::Save: " + file.string() +
                        " is damaged and could not be set aside; it is "
                        "not saved over";
                return false;
            }
            warning = "PlayerPrefs: the preferences file " + file.string() + " was damaged (" + read.reason +
                      ") and was set aside before saving";
            break;
        }
        Apply(s.changes, entries);
        std::string bytes = Encode(entries);
        if (bytes.size() > kMaxFileSize) {
            error = "PlayerPrefs::Save: the preferences exceed the size limit; nothing was written";
            return false;
        }
        RemoveStaleTemps(file);
        std::filesystem::path temp;
        if (auto failure = WriteTempSynced(file, bytes, temp)) {
            if (!temp.empty()) std::filesystem::remove(temp, ec);
            error = "PlayerPrefs::Save: could not write " + file.string() + ": " + *failure;
            return false;
        }
        if (::rename(temp.c_str(), file.c_str()) != 0) {
            const int renameError = errno;
            std::filesystem::remove(temp, ec);
            error =
                "PlayerPrefs::Save: could not write " + file.string() + " (" + ErrnoText(renameError) + ")";
            return false;
        }
        SyncFolder(folder);
        s.entries = std::move(entries);
        s.changes.clear();
        s.loaded = true;
        return true;
    });
    if (warning) Debug::LogWarning(*warning);
    if (error) Debug::LogError(*error);
    return ok;
}

bool PlayerPrefs::DecodeForTesting(std::string_view bytes) {
    Entries entries;
    return !Decode(bytes, entries).has_value();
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
    s.changes.clear();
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
    s.changes.clear();
    s.entries.clear();
}

bool PlayerPrefs::SimulateCrashDuringSave(std::size_t bytesWritten) {
    bool written = WithStore([&](Store& s) {
        std::string bytes = Encode(s.entries);
        std::filesystem::path folder = FolderLocked(s);
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        std::string_view part(bytes.data(), std::min(bytesWritten, bytes.size()));
        std::filesystem::path temp;
        return !WriteTempSynced(folder / kFileName, part, temp).has_value();
    });
    Unload();
    return written;
}

} // namespace Motor
