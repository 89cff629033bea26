#include "tools/localserver/LocalGameStore.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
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

// A file only its owner may read and write, made empty when there is none.
void MakePrivateFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        throw std::runtime_error("Cannot make the game file " + file.string() + ": " +
                                 std::generic_category().message(errno));
    ::fchmod(fd, 0600);
    ::close(fd);
}

class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* operator*() const { return statement; }

private:
    sqlite3_stmt* statement = nullptr;
};

} // namespace

LocalGameStore::LocalGameStore(std::filesystem::path path, bool fresh, std::size_t maxBytes)
    : file(std::move(path)), maxBytes(maxBytes) {
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    if (fresh && std::filesystem::exists(file, ignored)) MoveAside("old", "a new game was asked for");
    std::string why;
    bool otherVersion = false;
    if (TryOpen(why, otherVersion)) return;
    MoveAside(otherVersion ? "other-version" : "damaged", why);
    if (!TryOpen(why, otherVersion))
        throw std::runtime_error("Cannot start a game file at " + file.string() + ": " + why);
}

LocalGameStore::~LocalGameStore() {
    Close();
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
        throw WriteFailed(message, (sqlite3_extended_errcode(db) & 0xFF) == SQLITE_FULL);
    }
}

void LocalGameStore::Fail() const {
    throw WriteFailed(sqlite3_errmsg(db), (sqlite3_extended_errcode(db) & 0xFF) == SQLITE_FULL);
}

bool LocalGameStore::TryOpen(std::string& why, bool& otherVersion) {
    otherVersion = false;
    Close();
    try {
        MakePrivateFile(file);
    } catch (const std::exception& e) {
        why = e.what();
        return false;
    }
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        why = db ? sqlite3_errmsg(db) : "out of memory";
        Close();
        return false;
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
    if (ec) {
        // A file that cannot even be renamed is removed, so that the game can start at all.
        std::filesystem::remove(file, ec);
        target.clear();
    }
    for (const char* companion : Companions) {
        std::error_code missing;
        const auto from = WithSuffix(file, companion);
        if (!std::filesystem::exists(from, missing)) continue;
        if (target.empty())
            std::filesystem::remove(from, missing);
        else
            std::filesystem::rename(from, WithSuffix(target, companion), missing);
    }
    setAside = target.empty() ? std::nullopt : std::optional<std::filesystem::path>(target);
    Logger::Warning("Local game server: the game file {0} is set aside as {1} ({2}); a new game starts",
                    {FormatArg(file.string()),
                     FormatArg(target.empty() ? std::string("nothing (removed)") : target.string()),
                     FormatArg(why)});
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
