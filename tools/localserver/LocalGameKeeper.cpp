/*
 * Maps accounts to player objects in memory and mirrors them, with the registered parts, into a
 * store of named byte records. Restore fills that state from the store, Save writes back the
 * difference, and Revert rebuilds the state from `written`, the copy of the bodies the store last
 * took. Parts and restore actions have to be registered before Restore, which works from the lists
 * as they then stand. The mutex is not recursive, so callbacks that may call back into the keeper
 * are copied out under it and run after it is released.
 */
#include "tools/localserver/LocalGameKeeper.h"

#include <algorithm>
#include <exception>
#include <set>
#include <stdexcept>

#include "core/Logger.h"
#include "core/TimeHelper.h"
#include "model/user/User.h"
#include "net/codec/LoginCodecs.h"
#include "tools/localserver/LocalRouteValues.h"

namespace Tarnwick::Skarvo::Tools {

namespace {

using RouteValues::Body;
namespace Wire = Model::Net;

// Names in the store are "player/" + account, "part/" + part + "/" + record, and the one counter.
// Changing a prefix makes Restore meet names it does not know in an existing file, and it then
// sets the whole file aside.
constexpr const char* PlayerPrefix = "player/";
constexpr const char* PartPrefix = "part/";
constexpr const char* NextUserRecord = "game/next-user";

// A text shorter than the prefix compares unequal rather than throwing: "part" does not start with
// "part/".
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

// A bound of 0 is raised to 1, so at least one account can be adopted.
LocalGameKeeper::LocalGameKeeper(std::size_t maxAccounts)
    : maxAccounts(std::max<std::size_t>(maxAccounts, 1)) {}

LocalGameKeeper::~LocalGameKeeper() = default;

// Only prepares the store; the game in it is read by Restore. Without this call Restore answers
// nothing and Save reports success without encoding.
void LocalGameKeeper::UseFile(const std::filesystem::path& file, bool fresh, std::size_t maxBytes) {
    store = std::make_unique<LocalGameStore>(file, fresh, maxBytes);
}

// Does not mark the player as touched: a caller that goes on to change him calls Touch, or the
// next save may pass him over.
std::shared_ptr<Model::User> LocalGameKeeper::Kept(const std::string& account) const {
    std::lock_guard lock(mutex);
    const auto found = accounts.find(account);
    return found == accounts.end() ? nullptr : found->second;
}

// A second part of the same name replaces the first. The name must hold no '/', since reading back
// splits at the first one: a part "a/b" would return as part "a". Record names within the part may
// hold slashes.
void LocalGameKeeper::AddPart(const std::string& name, KeptPart part) {
    std::lock_guard lock(mutex);
    parts[name] = std::move(part);
}

// The actions run in the order they were added, and only in a Restore that reads its file through;
// with no store, or one set aside as damaged, they do not run.
void LocalGameKeeper::AfterRestore(std::function<void()> action) {
    std::lock_guard lock(mutex);
    restored.push_back(std::move(action));
}

std::shared_ptr<Model::User> LocalGameKeeper::Returning(const std::string& account) {
    std::lock_guard lock(mutex);
    const auto found = accounts.find(account);
    if (found == accounts.end()) return nullptr;
    // Removing before appending keeps one entry per account, the newest login last.
    loginOrder.remove(account);
    loginOrder.push_back(account);
    // A login brings the player to now and fills him in.
    if (!allTouched) touched.insert(found->second.get());
    return found->second;
}

// The answer holds only for the moment it is given; Adopt checks the bound again under its own
// lock.
bool LocalGameKeeper::HasRoom() const {
    std::lock_guard lock(mutex);
    return accounts.size() < maxAccounts;
}

// The bound stops new accounts only: with a bound of 2 and two accounts kept, a third is refused,
// while either of the two may still have its player replaced. `player` must not be null, as the
// lookups by id dereference each entry.
bool LocalGameKeeper::Adopt(const std::string& account, std::shared_ptr<Model::User> player) {
    std::lock_guard lock(mutex);
    if (!accounts.count(account) && accounts.size() >= maxAccounts) return false;
    // Taken before the move below, which leaves `player` empty.
    if (!allTouched) touched.insert(player.get());
    accounts[account] = std::move(player);
    loginOrder.remove(account);
    loginOrder.push_back(account);
    return true;
}

std::shared_ptr<Model::User> LocalGameKeeper::Player(int32_t userID) const {
    std::lock_guard lock(mutex);
    for (const auto& [account, player] : accounts)
        if (player->ID() == userID) return player;
    return nullptr;
}

std::vector<std::shared_ptr<Model::User>> LocalGameKeeper::Players() const {
    std::lock_guard lock(mutex);
    std::vector<std::shared_ptr<Model::User>> found;
    for (const auto& [account, player] : accounts)
        found.push_back(player);
    // The map is ordered by account name, which says nothing of the ids.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a->ID() < b->ID(); });
    return found;
}

// Works in two phases. Whatever may throw is first decoded into locals, so a damaged file leaves
// accounts, parts and `written` as they were; only then is the result moved into the members.
std::optional<int32_t> LocalGameKeeper::Restore() {
    if (!store) return std::nullopt;
    std::map<std::string, std::shared_ptr<Model::User>> players;
    std::vector<std::function<void()>> takeIn;
    std::optional<int32_t> nextUser;
    LocalGameStore::Records records;
    try {
        records = store->Load();
        std::map<std::string, KeptRecords> partRecords;
        for (const auto& [name, body] : records) {
            if (StartsWith(name, PlayerPrefix)) {
                auto player = Wire::TopLevel<std::shared_ptr<Model::User>>::Read(body);
                if (!player) throw std::runtime_error("no player in " + name);
                players[name.substr(std::string(PlayerPrefix).size())] = std::move(player);
            } else if (StartsWith(name, PartPrefix)) {
                // For example "part/account-tokens/bindings" becomes part "account-tokens", record
                // "bindings".
                const std::string rest = name.substr(std::string(PartPrefix).size());
                const auto slash = rest.find('/');
                if (slash == std::string::npos)
                    throw std::runtime_error("a record without its part: " + name);
                partRecords[rest.substr(0, slash)][rest.substr(slash + 1)] = body;
            } else if (name == NextUserRecord) {
                nextUser = Wire::TopLevel<int32_t>::Read(body);
            } else {
                throw std::runtime_error("a record of no kind this server keeps: " + name);
            }
        }
        std::lock_guard lock(mutex);
        // Records of a part nobody registered are not an error: they stay in `records`, pass into
        // `written`, and so remain in the file untouched.
        for (const auto& [name, part] : parts) {
            const auto found = partRecords.find(name);
            if (found != partRecords.end()) takeIn.push_back(part.Read(found->second));
        }
    } catch (const std::exception& e) {
        store->SetAsideDamaged(std::string("a record cannot be read: ") + e.what());
        return std::nullopt;
    }
    std::vector<std::function<void()>> actions;
    {
        std::lock_guard lock(mutex);
        const DateTime now = TimeHelper::UtcNow();
        for (auto& [account, player] : players) {
            // A file without its counter still never hands out a kept player's id again.
            nextUser = std::max(nextUser.value_or(0), player->ID());
            if (player->Now() < now) player->SetNow(now);
            // What a player's record leaves out (his factors, the production records' rates and
            // capacities) is worked out again, as the client's login does with the copy it reads.
            player->Setup();
            accounts[account] = player;
            loginOrder.push_back(account);
        }
        // Save compares against these bytes, so they must be the file's own. The change counts
        // belong to a running process, not to the file; with them cleared, the first save encodes
        // each part once.
        written = std::move(records);
        writtenChanges.clear();
        // Brought to now, and what the restore actions change: the first save looks at every player.
        allTouched = true;
        touched.clear();
        actions = restored;
    }
    // The parts are taken in before the actions run, so an action finds both players and parts in
    // place.
    for (const auto& apply : takeIn)
        apply();
    for (const auto& action : actions)
        action();
    if (!players.empty())
        Logger::Info("Local game server: the game of {0} goes on ({1} players)",
                     {FormatArg(store->File().string()), FormatArg(static_cast<int32_t>(players.size()))});
    // The server takes the larger of this and its own counter and increments before use: a counter
    // of 1003 with a kept player 1007 gives 1007 here, and 1008 to the next new player.
    return nextUser;
}

// Save only compares the pointer with the kept players' addresses and never follows it. While
// everyone is marked the set stays empty.
void LocalGameKeeper::Touch(const Model::User* player) {
    if (!player) return;
    std::lock_guard lock(mutex);
    if (!allTouched) touched.insert(player);
}

void LocalGameKeeper::TouchAll() {
    std::lock_guard lock(mutex);
    allTouched = true;
    touched.clear();
}

LocalGameKeeper::SaveCounts LocalGameKeeper::LastSave() const {
    std::lock_guard lock(mutex);
    return lastSave;
}

// Picks the work under the lock, encodes and writes outside it, and commits to `written` only
// after the store took the changes. A failure puts the marks back, and the caller is expected to
// follow with Revert.
bool LocalGameKeeper::Save(int32_t nextUserID) {
    if (!store) return true;
    std::map<std::string, std::optional<std::vector<uint8_t>>> changes;
    // Being picked does not mean being written: a body equal to the file's adds no change.
    const auto put = [&](const std::string& name, std::vector<uint8_t> body) {
        const auto found = written.find(name);
        if (found == written.end() || found->second != body) changes[name] = std::move(body);
    };
    std::vector<std::pair<std::string, std::shared_ptr<Model::User>>> encode;
    std::map<std::string, KeptPart> kept;
    std::set<const Model::User*> taken;
    bool tookAll = false;
    {
        std::lock_guard lock(mutex);
        tookAll = allTouched;
        // The swap leaves `touched` empty, so a player touched while this save encodes is marked
        // for the next one.
        taken.swap(touched);
        allTouched = false;
        for (const auto& [account, player] : accounts)
            if (tookAll || taken.count(player.get())) encode.emplace_back(PlayerPrefix + account, player);
        // A player the file holds and the game no more (none but after a revert) goes from the file.
        for (auto it = written.lower_bound(PlayerPrefix);
             it != written.end() && StartsWith(it->first, PlayerPrefix); ++it)
            if (!accounts.count(it->first.substr(std::string(PlayerPrefix).size())))
                changes[it->first] = std::nullopt;
        kept = parts;
    }
    SaveCounts counts;
    std::map<std::string, uint64_t> partChanges;
    // Runs only on success. It moves the bodies out of `changes`, and copies `counts`, which must
    // be complete by then.
    const auto keep = [&] {
        for (auto& [name, body] : changes) {
            if (body)
                written[name] = std::move(*body);
            else
                written.erase(name);
        }
        for (const auto& [name, count] : partChanges)
            writtenChanges[name] = count;
        std::lock_guard lock(mutex);
        lastSave = counts;
    };
    // A player or a part that cannot be encoded fails the save as a failed write does: the step is refused
    // and the game goes back to the file's, rather than the fault ending the session or the server.
    bool encoded = false;
    try {
        counts.PlayersEncoded = encode.size();
        for (const auto& [name, player] : encode)
            put(name, Body(player));
        put(NextUserRecord, Body(nextUserID));
        for (const auto& [name, part] : kept) {
            const std::string prefix = PartPrefix + name + "/";
            if (part.Changes) {
                // The count is read before the part is encoded. A change falling between the two
                // moves the count past the one noted, so the next save encodes the part again;
                // read afterwards, it could hide that change.
                const uint64_t count = part.Changes();
                partChanges[name] = count;
                if (const auto found = writtenChanges.find(name);
                    found != writtenChanges.end() && found->second == count)
                    continue;
            }
            ++counts.PartsEncoded;
            std::set<std::string> now;
            for (auto& [record, body] : part.Save()) {
                now.insert(prefix + record);
                put(prefix + record, std::move(body));
            }
            // A record of the part it holds no more goes; one of a part this server does not hold (a later
            // server's) stays as it is.
            for (auto it = written.lower_bound(prefix); it != written.end() && StartsWith(it->first, prefix);
                 ++it)
                if (!now.count(it->first)) changes[it->first] = std::nullopt;
        }
        // From here on a failure is one of writing, which the handlers below use to choose their
        // message.
        encoded = true;
        // Even with nothing to write the part counts are noted: a count moved from 7 to 9 by mere
        // reading is kept as 9, and the next save skips that part.
        if (changes.empty()) {
            keep();
            return true;
        }
        store->Apply(changes);
        counts.RecordsWritten = changes.size();
        keep();
        return true;
    } catch (const LocalGameStore::WriteFailed& e) {
        if (e.DiskFull)
            Logger::Error("Local game server: the disk is full: the game could not be written to {0} ({1}); "
                          "the step is refused and the game stays as last written",
                          {FormatArg(store->File().string()), FormatArg(std::string(e.what()))});
        else
            Logger::Error("Local game server: the game could not be written to {0}: {1}; the step is refused "
                          "and the game stays as last written",
                          {FormatArg(store->File().string()), FormatArg(std::string(e.what()))});
    } catch (const std::exception& e) {
        if (encoded)
            Logger::Error("Local game server: the game could not be written to {0}: {1}; the step is refused "
                          "and the game stays as last written",
                          {FormatArg(store->File().string()), FormatArg(std::string(e.what()))});
        else
            Logger::Error(
                "Local game server: the game could not be encoded for {0}: {1}; the step is refused "
                "and the game stays as last written",
                {FormatArg(store->File().string()), FormatArg(std::string(e.what()))});
    }
    // Nothing of it is kept: the next save encodes the same players again.
    std::lock_guard lock(mutex);
    // A TouchAll that came in during the save already covers the players taken, so they are merged
    // back only when it did not.
    if (tookAll) {
        allTouched = true;
        touched.clear();
    } else if (!allTouched) {
        touched.insert(taken.begin(), taken.end());
    }
    // RecordsWritten is still 0 here, as it is set only after the store has taken the changes.
    lastSave = counts;
    return false;
}

// Decodes from `written` in memory rather than reading the file again. The restore actions are not
// repeated. Player pointers handed out earlier now belong to no account, so their holders must
// fetch the new ones.
void LocalGameKeeper::Revert() {
    if (!store) return;
    std::map<std::string, std::shared_ptr<Model::User>> players;
    std::map<std::string, KeptRecords> partRecords;
    std::vector<std::function<void()>> takeIn;
    {
        std::lock_guard lock(mutex);
        // What the file last got was read or written by this server: it reads back.
        for (const auto& [name, body] : written) {
            if (StartsWith(name, PlayerPrefix)) {
                if (auto player = Wire::TopLevel<std::shared_ptr<Model::User>>::Read(body))
                    players[name.substr(std::string(PlayerPrefix).size())] = std::move(player);
            } else if (StartsWith(name, PartPrefix)) {
                const std::string rest = name.substr(std::string(PartPrefix).size());
                const auto slash = rest.find('/');
                if (slash != std::string::npos)
                    partRecords[rest.substr(0, slash)][rest.substr(slash + 1)] = body;
            }
        }
        const DateTime now = TimeHelper::UtcNow();
        for (auto& [account, player] : players) {
            if (player->Now() < now) player->SetNow(now);
            player->Setup();
        }
        // Brings the order in line with the accounts that come back; both steps look into
        // `players`, so they stand before it is moved away.
        std::erase_if(loginOrder, [&](const std::string& account) { return !players.count(account); });
        for (const auto& [account, player] : players)
            if (std::find(loginOrder.begin(), loginOrder.end(), account) == loginOrder.end())
                loginOrder.push_back(account);
        accounts = std::move(players);
        // The objects are new, so addresses marked before would match none of them.
        allTouched = true;
        touched.clear();
        // A part the file holds nothing of yet keeps what it has (its sample content).
        for (const auto& [name, part] : parts)
            if (const auto found = partRecords.find(name); found != partRecords.end())
                takeIn.push_back(part.Read(found->second));
    }
    for (const auto& apply : takeIn)
        apply();
}

} // namespace Tarnwick::Skarvo::Tools
