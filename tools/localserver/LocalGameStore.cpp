#include "tools/localserver/LocalGameStore.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sqlite3.h>

#include "core/Logger.h"

namespace Tarnwick::Skarvo::Tools {

namespace {

// The companions SQLite keeps beside a database in write-ahead mode: they belong to the file they were
// made with and go where it goes.
constexpr const char* Companions[] = {"-wal", "-shm", "-journal"};

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    return std::filesystem::path(file.string() + suffix);
}

std::string Stamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

// Why the file cannot be used at all (not as damage: nothing is set aside, the server stops).
[[noreturn]] void StopAt(const std::filesystem::path& file, const std::string& why) {
    throw LocalGameStore::Unusable("The game file " + file.string() + " " + why +
                                   "; the server stops and leaves it as it is");
}

std::string Reason(int error) {
    return std::generic_category().message(error);
}

// What stands at the game file's place (and at its companions') must be a file the server may write: not a
// link (whose target would be the one changed), not a FIFO or a device (which an open waits on or
// misreads), not a file or a folder it may only read. The companions are made the user's alone, as the file.
void CheckPlace(const std::filesystem::path& file) {
    const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        StopAt(file, "cannot be written: its folder " + folder.string() + " cannot (" + Reason(errno) + ")");
    std::vector<std::filesystem::path> places{file};
    for (const char* companion : {"-wal", "-shm", "-journal"})
        places.push_back(WithSuffix(file, companion));
    for (const auto& place : places) {
        struct stat st {};
        if (::lstat(place.c_str(), &st) != 0) {
            if (errno == ENOENT) continue;
            StopAt(file, "cannot be read (" + place.string() + ": " + Reason(errno) + ")");
        }
        if (S_ISLNK(st.st_mode))
            StopAt(file, "is reached through a symbolic link (" + place.string() +
                             "); give the file's own place instead");
        if (!S_ISREG(st.st_mode))
            StopAt(file, "is not a file (" + place.string() +
                             " is something else); move it away or give "
                             "another game file");
        const int fd = ::open(place.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) StopAt(file, "cannot be written (" + place.string() + ": " + Reason(errno) + ")");
        ::fchmod(fd, 0600);
        ::close(fd);
    }
}

// A file only its owner may read and write, made empty when there is none (CheckPlace has seen that
// nothing but such a file stands there).
void MakePrivateFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_CREAT | O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) StopAt(file, "cannot be made (" + Reason(errno) + ")");
    ::fchmod(fd, 0600);
    ::close(fd);
}

// An SQLite error that says the file is not a database of this server (set aside), rather than one the
// machine is in (a full disk, a read-only file system: the server stops).
bool IsDamage(int code) {
    code &= 0xFF;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR ||
           code == SQLITE_MISMATCH || code == SQLITE_FORMAT || code == SQLITE_SCHEMA;
}

class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
            throw LocalGameStore::WriteFailed(sqlite3_errmsg(db), sqlite3_extended_errcode(db));
    }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* operator*() const { return statement; }

private:
    sqlite3_stmt* statement = nullptr;
};

// The lock beside the game file ("<file>.lock", the user's alone): held by the one server playing the file,
// for as long as it runs (the system lets it go with the process however that ends), and naming that
// server's process for the next one to say.
int LockFile(const std::filesystem::path& file) {
    const auto path = WithSuffix(file, ".lock");
    const int fd = ::open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        throw std::runtime_error("Cannot lock the game file " + file.string() + " (" + path.string() +
                                 "): " + std::generic_category().message(errno));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        char text[32] = {};
        const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
        ::close(fd);
        std::string holder = n > 0 ? std::string(text, static_cast<std::size_t>(n)) : std::string();
        while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' '))
            holder.pop_back();
        throw std::runtime_error("The game file " + file.string() +
                                 " is in use by another local game server" +
                                 (holder.empty() ? std::string() : " (process " + holder + ")") +
                                 "; stop that one first, or give this one another game file");
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
        // The lock holds all the same; only the name of its holder is missing.
    }
    ::fchmod(fd, 0600);
    return fd;
}

} // namespace

LocalGameStore::LocalGameStore(std::filesystem::path path, bool fresh, std::size_t maxBytes)
    : file(std::move(path)), maxBytes(maxBytes) {
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    CheckPlace(file);
    lock = LockFile(file);
    try {
        if (fresh && std::filesystem::exists(file, ignored)) MoveAside("old", "a new game was asked for");
        std::string why;
        bool otherVersion = false;
        if (TryOpen(why, otherVersion)) return;
        MoveAside(otherVersion ? "other-version" : "damaged", why);
        if (!TryOpen(why, otherVersion))
            throw std::runtime_error("Cannot start a game file at " + file.string() + ": " + why);
    } catch (...) {
        Close();
        ::close(lock);
        throw;
    }
}

LocalGameStore::~LocalGameStore() {
    Close();
    if (lock >= 0) ::close(lock);
}

void LocalGameStore::Close() {
    if (db) sqlite3_close_v2(db);
    db = nullptr;
}

void LocalGameStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : sqlite3_errmsg(db);
        sqlite3_free(error);
        throw WriteFailed(message, sqlite3_extended_errcode(db));
    }
}

void LocalGameStore::Fail() const {
    throw WriteFailed(sqlite3_errmsg(db), sqlite3_extended_errcode(db));
}

bool LocalGameStore::TryOpen(std::string& why, bool& otherVersion) {
    otherVersion = false;
    Close();
    MakePrivateFile(file);
    if (const int opened =
            sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
        opened != SQLITE_OK) {
        const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        Close();
        if (!IsDamage(opened)) StopAt(file, "cannot be opened (" + message + ")");
        why = message;
        return false;
    }
    // SQLite opens a file it may not write for reading only, and would fail at the first write.
    if (sqlite3_db_readonly(db, "main") == 1) {
        Close();
        StopAt(file, "cannot be written");
    }
    try {
        sqlite3_busy_timeout(db, 2000);
        // Write-ahead: a write is whole once its commit is in the log, and a process killed before that
        // leaves nothing of it behind. Normal syncing holds against a killed process (not a power cut).
        Exec("PRAGMA journal_mode=WAL");
        Exec("PRAGMA synchronous=NORMAL");
        if (maxBytes > 0) {
            int32_t pageSize = 4096;
            {
                Statement read(db, "PRAGMA page_size");
                if (sqlite3_step(*read) == SQLITE_ROW) pageSize = std::max(sqlite3_column_int(*read, 0), 512);
            }
            const auto pages = std::max<std::size_t>(maxBytes / static_cast<std::size_t>(pageSize), 2);
            Exec(("PRAGMA max_page_count=" + std::to_string(pages)).c_str());
        }
        {
            Statement check(db, "PRAGMA quick_check");
            const auto* answer =
                sqlite3_step(*check) == SQLITE_ROW ? sqlite3_column_text(*check, 0) : nullptr;
            if (!answer || std::string(reinterpret_cast<const char*>(answer)) != "ok") {
                why = "the file fails its check";
                Close();
                return false;
            }
        }
        int32_t version = 0;
        {
            Statement read(db, "PRAGMA user_version");
            if (sqlite3_step(*read) == SQLITE_ROW) version = sqlite3_column_int(*read, 0);
        }
        int tables = 0;
        {
            Statement count(db, "SELECT count(*) FROM sqlite_master");
            if (sqlite3_step(*count) == SQLITE_ROW) tables = sqlite3_column_int(*count, 0);
        }
        if (version == 0 && tables == 0) {
            Exec("BEGIN IMMEDIATE");
            Exec("CREATE TABLE records (name TEXT PRIMARY KEY NOT NULL, body BLOB NOT NULL) WITHOUT ROWID");
            Exec(("PRAGMA user_version=" + std::to_string(SchemaVersion)).c_str());
            Exec("COMMIT");
            version = SchemaVersion;
        }
        if (version != SchemaVersion) {
            otherVersion = true;
            why = "it was made by another version of the local server (its layout " +
                  std::to_string(version) + ", this server's " + std::to_string(SchemaVersion) + ")";
            Close();
            return false;
        }
        Statement shape(db, "SELECT name, body FROM records LIMIT 0");
        // Records past the file's bound are no game this server wrote: the file is set aside before any
        // of them is read (their lengths come from the records' headers, not from reading them).
        if (maxBytes > 0) {
            Statement size(db, "SELECT coalesce(sum(length(name) + length(body)), 0) FROM records");
            const int64_t bytes = sqlite3_step(*size) == SQLITE_ROW ? sqlite3_column_int64(*size, 0) : 0;
            if (bytes < 0 || static_cast<uint64_t>(bytes) > maxBytes) {
                why = "its records hold " + std::to_string(bytes) + " bytes, past the bound of " +
                      std::to_string(maxBytes);
                Close();
                return false;
            }
        }
    } catch (const WriteFailed& e) {
        Close();
        if (!IsDamage(e.Code)) StopAt(file, std::string("cannot be used (") + e.what() + ")");
        why = e.what();
        return false;
    } catch (const std::exception& e) {
        why = e.what();
        Close();
        return false;
    }
    return true;
}

void LocalGameStore::MoveAside(const std::string& kind, const std::string& why) {
    Close();
    const std::string base = file.string() + "." + kind + "-" + Stamp();
    std::filesystem::path target = base;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(target, ec); ++n)
        target = base + "-" + std::to_string(n);
    std::filesystem::rename(file, target, ec);
    // A file that cannot be renamed is left as it is, and no new game takes its place.
    if (ec) StopAt(file, "cannot be set aside (" + ec.message() + ", when " + why + ")");
    for (const char* companion : Companions) {
        std::error_code missing;
        const auto from = WithSuffix(file, companion);
        if (std::filesystem::exists(from, missing))
            std::filesystem::rename(from, WithSuffix(target, companion), missing);
    }
    setAside = target;
    Logger::Warning("Local game server: the game file {0} is set aside as {1} ({2}); a new game starts",
                    {FormatArg(file.string()), FormatArg(target.string()), FormatArg(why)});
}

void LocalGameStore::SetAsideDamaged(const std::string& reason) {
    MoveAside("damaged", reason);
    std::string why;
    bool otherVersion = false;
    if (!TryOpen(why, otherVersion))
        throw std::runtime_error("Cannot start a game file at " + file.string() + ": " + why);
}

LocalGameStore::Records LocalGameStore::Load() const {
    Records records;
    Statement read(db, "SELECT name, body FROM records");
    int step;
    while ((step = sqlite3_step(*read)) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(*read, 0));
        const auto* body = static_cast<const uint8_t*>(sqlite3_column_blob(*read, 1));
        const int size = sqlite3_column_bytes(*read, 1);
        records[name ? name : ""] = std::vector<uint8_t>(body, body + (body ? size : 0));
    }
    if (step != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
    return records;
}

LocalGameStore::Write::Write(LocalGameStore& store) : store(store) {
    store.Exec("BEGIN IMMEDIATE");
    open = true;
}

LocalGameStore::Write::~Write() {
    if (open) sqlite3_exec(store.db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void LocalGameStore::Write::Put(const std::string& name, const std::vector<uint8_t>& body) {
    Statement put(store.db, "INSERT OR REPLACE INTO records (name, body) VALUES (?1, ?2)");
    sqlite3_bind_text(*put, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    // An empty body is an empty blob, not a missing one (an empty vector's data may be null).
    if (body.empty())
        sqlite3_bind_zeroblob(*put, 2, 0);
    else
        sqlite3_bind_blob(*put, 2, body.data(), static_cast<int>(body.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(*put) != SQLITE_DONE) store.Fail();
}

void LocalGameStore::Write::Remove(const std::string& name) {
    Statement remove(store.db, "DELETE FROM records WHERE name = ?1");
    sqlite3_bind_text(*remove, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(*remove) != SQLITE_DONE) store.Fail();
}

void LocalGameStore::Write::Commit() {
    store.Exec("COMMIT");
    open = false;
}

void LocalGameStore::Apply(const std::map<std::string, std::optional<std::vector<uint8_t>>>& changes) {
    if (changes.empty()) return;
    Write write(*this);
    for (const auto& [name, body] : changes) {
        if (body)
            write.Put(name, *body);
        else
            write.Remove(name);
    }
    write.Commit();
}

} // namespace Tarnwick::Skarvo::Tools
