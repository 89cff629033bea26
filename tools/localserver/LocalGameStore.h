#pragma once

// The file the local game server keeps its game in between runs: an SQLite database of named records,
// each record's body in the form the protocol already has (what the codecs write, the codecs read back),
// so the wire and the file share one format. The file is the user's alone (0600). Every write is one
// transaction: a process killed in the middle of one leaves the file as the last whole write left it.
//
// A file this server cannot read is never read wrongly: a file made by another version of the schema, or one
// that is damaged or not a database at all, is set aside (renamed beside itself, said in the log) and a new,
// empty game starts in its place. One the machine keeps it from using (a file or folder it may only read, a
// read-only file system, a link or something else than a file in its place) stops the server with a message
// saying so, and is left as it is. One server plays a file at a time: a
// second one on the same file does not start (the lock beside it names the server that holds it).

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace Tarnwick::Skarvo::Tools {

class LocalGameStore {
public:
    // The version of the records' layout this server writes and reads.
    static constexpr int32_t SchemaVersion = 1;

    using Records = std::map<std::string, std::vector<uint8_t>>;

    // A write the file could not take; `DiskFull`: for want of room (the file system's, or the file's own
    // bound).
    struct WriteFailed : std::runtime_error {
        WriteFailed(const std::string& what, int code)
            : std::runtime_error(what), Code(code), DiskFull((code & 0xFF) == 13 /* SQLITE_FULL */) {}
        int Code; // SQLite's (extended) result code
        bool DiskFull;
    };
    // A file the server cannot use at all where it stands (one it may not write, a link, something that
    // is not a file, a folder it may not write in): the constructor throws it and leaves all as it was.
    struct Unusable : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Opens the file, or makes it (and its folder) when there is none; `fresh` sets an existing file
    // aside first, for a new game. `maxBytes` bounds the file's records (0: the disk's room only): a
    // write past it fails as a full disk's does. Throws only when no usable file can be made at that place
    // at all.
    explicit LocalGameStore(std::filesystem::path file, bool fresh = false, std::size_t maxBytes = 0);
    ~LocalGameStore();
    LocalGameStore(const LocalGameStore&) = delete;
    LocalGameStore& operator=(const LocalGameStore&) = delete;

    const std::filesystem::path& File() const { return file; }
    // Where the file found at the start went when it was set aside (nothing when it was used, or new).
    const std::optional<std::filesystem::path>& SetAside() const { return setAside; }

    // Every record of the file, by name.
    Records Load() const;

    // One write: records put (a body) or removed (none), all or nothing; a failed one throws WriteFailed
    // and leaves the file as it was.
    class Write {
    public:
        explicit Write(LocalGameStore& store);
        ~Write(); // rolls back unless committed
        Write(const Write&) = delete;
        Write& operator=(const Write&) = delete;
        void Put(const std::string& name, const std::vector<uint8_t>& body);
        void Remove(const std::string& name);
        void Commit();

    private:
        LocalGameStore& store;
        bool open = false;
    };
    void Apply(const std::map<std::string, std::optional<std::vector<uint8_t>>>& changes);

    // Sets the file aside as damaged (a record in it the server could not read, `reason` says which) and
    // starts an empty one in its place.
    void SetAsideDamaged(const std::string& reason);

private:
    // Opens the file as a database of this schema; false (with `why`) when it is not one.
    bool TryOpen(std::string& why, bool& otherVersion);
    void Close();
    void MoveAside(const std::string& kind, const std::string& why);
    void Exec(const char* sql);
    [[noreturn]] void Fail() const;

    std::filesystem::path file;
    std::optional<std::filesystem::path> setAside;
    std::size_t maxBytes = 0;
    int lock = -1;
    sqlite3* db = nullptr;
};

} // namespace Tarnwick::Skarvo::Tools
