#pragma once

// What the local game server keeps of its game: each account's player (a new login of the account gets the
// same player back, as it stood, on any session), and, with a game file, all of the game between runs: the
// players and the parts of the world the route files hold (alliances, mail boxes, chat lines ...), each as
// the records its codecs write. After every request and every timed turn the server asks for a save: the
// records that changed since the last one go to the file in one write. A save encodes only the players the
// server handed out since the last one (Touch: the request's own, and any a route looked up) and the parts
// whose count of changes moved, so that its cost follows what the request reached, not the size of the
// game. A request is answered only once its save is written: one whose save fails (a full disk) is refused,
// and the game goes back to the file's.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/localserver/LocalGameStore.h"

namespace Tarnwick::Skarvo::Model {
class User;
}

namespace Tarnwick::Skarvo::Tools {

// A part's records by name (within the part), each a protocol body.
using KeptRecords = std::map<std::string, std::vector<uint8_t>>;

// A part of the world kept beside the players. `Save` writes its records; `Read` reads records back and
// answers how to take them in: reading throws on a record it cannot read and changes nothing, the taking
// in does not fail.
// `Changes`, when given, counts the part's changes: a save whose count is the one the file last got skips
// the part's Save (its records stand as written). Without it the part is encoded at every save.
// The lock of a part whose holders change it in many places: every lock counts as a change (a holder that
// only read costs the next save one encoding of the part, never a change it does not write), so the part's
// `Changes` is the count of its locks.
class CountedMutex {
public:
    void lock() {
        inner.lock();
        ++locks;
    }
    bool try_lock() {
        if (!inner.try_lock()) return false;
        ++locks;
        return true;
    }
    void unlock() { inner.unlock(); }
    // Under the lock: the count of locks so far.
    uint64_t Locks() const { return locks; }
    // A lock that does not count: the save's own, and the reading of the count.
    class Quiet {
    public:
        explicit Quiet(CountedMutex& mutex) : mutex(mutex) { mutex.inner.lock(); }
        ~Quiet() { mutex.inner.unlock(); }
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;

    private:
        CountedMutex& mutex;
    };

private:
    std::mutex inner;
    uint64_t locks = 0;
};

struct KeptPart {
    std::function<KeptRecords()> Save;
    std::function<std::function<void()>(const KeptRecords&)> Read;
    std::function<uint64_t()> Changes{};
};

class LocalGameKeeper {
public:
    // `maxAccounts` bounds the accounts kept: past it a new account gets no player (a kept one is never
    // dropped for a newcomer).
    explicit LocalGameKeeper(std::size_t maxAccounts);
    ~LocalGameKeeper();

    // Keeps the game in `file` from now on (`fresh`: a new game, the file found there set aside; `maxBytes`:
    // the file's bound, 0 for none).
    void UseFile(const std::filesystem::path& file, bool fresh, std::size_t maxBytes = 0);
    bool HasFile() const { return store != nullptr; }

    void AddPart(const std::string& name, KeptPart part);
    void AfterRestore(std::function<void()> action);

    // The account's player, or null for an account not seen before; a player newly made for an account is
    // adopted with Adopt, which answers false (keeping nothing) when the bound is reached. The server keeps
    // no player of a login that names no account.
    std::shared_ptr<Model::User> Returning(const std::string& account);
    bool HasRoom() const;
    bool Adopt(const std::string& account, std::shared_ptr<Model::User> player);
    // The kept player of a user id, and all of them in order of user id.
    std::shared_ptr<Model::User> Player(int32_t userID) const;
    std::vector<std::shared_ptr<Model::User>> Players() const;

    // Reads the file's game in (players, the parts, the next user id), then runs the AfterRestore actions.
    // A file whose records cannot be read is set aside as damaged and the game starts new. Answers the last
    // user id the game gave out (the file's counter, and at least each kept player's id; none for a new
    // game).
    std::optional<int32_t> Restore();
    // The player may have changed since the last save (the next one encodes it again); TouchAll: any may.
    void Touch(const Model::User* player);
    void TouchAll();
    // What the newest save did: the players and parts it encoded, the records it wrote (put or removed).
    struct SaveCounts {
        std::size_t PlayersEncoded = 0;
        std::size_t PartsEncoded = 0;
        std::size_t RecordsWritten = 0;
    };
    SaveCounts LastSave() const;

    // Writes what changed since the last save (no file: nothing); `nextUserID` is the server's counter.
    // Answers whether the game is kept: false when a player or a part could not be encoded or the write
    // failed (logged, saying so when the disk is full), the file then holding the last save's game.
    bool Save(int32_t nextUserID);
    // After a failed save: the players and the parts go back to the game the file holds, so that nothing
    // the file does not hold is played on. The players' objects are new ones (Kept finds them).
    void Revert();
    // The account's player as kept, without counting a login.
    std::shared_ptr<Model::User> Kept(const std::string& account) const;

private:
    std::size_t maxAccounts;
    mutable std::mutex mutex;
    std::map<std::string, std::shared_ptr<Model::User>> accounts;
    std::list<std::string> loginOrder; // oldest first
    std::map<std::string, KeptPart> parts;
    std::vector<std::function<void()>> restored;
    std::unique_ptr<LocalGameStore> store;
    // The bodies as the file last got them, to write only what changed.
    LocalGameStore::Records written;
    // The players handed out since the last kept save (all of them: everyone, as after a restore), and each
    // part's count of changes as the file last got it.
    std::set<const Model::User*> touched;
    bool allTouched = true;
    std::map<std::string, uint64_t> writtenChanges;
    SaveCounts lastSave;
};

} // namespace Tarnwick::Skarvo::Tools
