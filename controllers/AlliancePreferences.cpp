/*
 * Keeps one map of preference records by alliance id and a second map of subscribers waiting for a
 * record. The Request methods answer from the first map or send a request through the alliance
 * controller. Each answer goes through Set, the one place that both stores a record and serves the
 * waiting subscribers, so a plain name request can also end a subscriber's wait. Callbacks may
 * come back into this class while a record is being handed out, which is why Set and Subscribe
 * depend on the order of their steps.
 */
#include "controllers/AlliancePreferences.h"

#include "app/scenes/SceneServices.h"
#include "controllers/AllianceController.h"
#include "controllers/GameController.h"
#include "model/alliance/AlliancePreferencesParameter.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// Skips a callback that was not given; calling an empty std::function would throw
// std::bad_function_call.
template <class F, class... A> void SafeCall(const F& f, A&&... args) {
    if (f) f(std::forward<A>(args)...);
}

} // namespace

void AlliancePreferences::Initialize() {
    SingletonMono<AlliancePreferences>::Initialize();
    Clear();
}

void AlliancePreferences::ConnectSceneServices() {
    SceneServices::Current().ClearAlliancePreferences = [] {
        if (Verify()) Instance()->Clear();
    };
}

void AlliancePreferences::Fetch(int32_t allianceID, std::function<void(DataPtr)> done) {
    Controller::GameController::Instance()->Alliance().UpdatePreference(allianceID, std::move(done));
}

// Shared by the three single-value requests; `get` picks the field out of the record. On a hit the
// callback runs before the return, so a caller that uses both the callback and the result handles
// the value twice.
template <class V, class Get>
V AlliancePreferences::RequestValue(int32_t allianceID, std::function<void(const V&)> callback, Get get) {
    if (auto found = cache.find(allianceID); found != cache.end() && found->second) {
        V value = get(*found->second);
        SafeCall(callback, value);
        return value;
    }
    // The instance is looked up again when the answer comes: the callback may outlive this frame.
    Fetch(allianceID, [allianceID, callback = std::move(callback), get](DataPtr answer) {
        // Stored before the callback runs, so a callback that asks again for this id finds the
        // record; subscribers waiting for it are served first.
        Instance()->Set(allianceID, answer);
        if (answer) SafeCall(callback, get(*answer));
    });
    return V{};
}

std::string AlliancePreferences::RequestName(int32_t allianceID,
                                             std::function<void(const std::string&)> callback) {
    return RequestValue<std::string>(
        allianceID, std::move(callback),
        [](const Model::AlliancePreferenceData& d) { return d.AllianceName.value_or(std::string()); });
}

std::string AlliancePreferences::RequestShortName(int32_t allianceID,
                                                  std::function<void(const std::string&)> callback) {
    return RequestValue<std::string>(
        allianceID, std::move(callback),
        [](const Model::AlliancePreferenceData& d) { return d.ShortName.value_or(std::string()); });
}

int32_t AlliancePreferences::RequestBaseTaxRate(int32_t allianceID, std::function<void(int32_t)> callback) {
    // The wrapper is built only around a callback that is set. Wrapped empty, `call` itself would
    // count as set, pass SafeCall's test and throw when run.
    std::function<void(const int32_t&)> call;
    if (callback) call = [callback = std::move(callback)](const int32_t& rate) { callback(rate); };
    return RequestValue<int32_t>(allianceID, std::move(call),
                                 [](const Model::AlliancePreferenceData& d) { return d.BaseTaxRate; });
}

void AlliancePreferences::Request(const std::vector<int32_t>& allianceIDs, std::function<void()> callback) {
    Request(std::move(callback), allianceIDs);
}

void AlliancePreferences::Request(std::function<void()> callback, const std::vector<int32_t>& allianceIDs) {
    // With ids 0 and 7 stored, a request for 0, 7 and 9 asks for 9 alone. An id whose record is
    // still on its way counts as missing too, because the test looks at stored ids.
    std::vector<int32_t> missing;
    for (const int32_t id : allianceIDs)
        if (cache.count(id) == 0) missing.push_back(id);
    if (missing.empty()) {
        SafeCall(callback);
        return;
    }
    using Reply = std::shared_ptr<Model::AlliancePreferencesParameter>;
    Controller::GameController::Instance()->Alliance().UpdatePreferenceList(
        missing, [callback = std::move(callback)](Reply reply) {
            // A reply that is no table stores nothing; the caller is still answered, so that it does not
            // wait for ever.
            if (reply)
                for (const auto& [id, record] : reply->Table())
                    Instance()->Set(id, record);
            SafeCall(callback);
        });
}

std::function<void()> AlliancePreferences::Subscribe(int32_t allianceID, OnMessage onMessage) {
    if (auto found = cache.find(allianceID); found != cache.end()) {
        SafeCall(onMessage, found->second);
        return [] {};
    }
    // Read before the next line, since operator[] creates the entry and would make every
    // subscriber look like a later one.
    const bool waiting = subscribes.count(allianceID) != 0;
    WaitTable& table = subscribes[allianceID];
    // Identifies the entry for its removal; a position would not do, as the entries behind an
    // erased one move up.
    const uint64_t key = ++nextKey;
    auto waiter = std::make_shared<Waiter>(Waiter{std::move(onMessage), false});
    table.emplace_back(key, waiter);
    // Sent after the waiter is in the table, so even an answer given during the call would reach
    // it.
    if (!waiting)
        Fetch(allianceID, [allianceID](DataPtr answer) { Instance()->Set(allianceID, std::move(answer)); });
    std::weak_ptr<Waiter> weak = waiter;
    return [allianceID, key, weak] {
        // Also marks a subscriber whose record is being handed out right now, so that it is skipped.
        if (auto live = weak.lock()) live->cancelled = true;
        // The action may be run after the cache has gone, and must not bring it back just to
        // remove an entry.
        if (!Verify()) return;
        auto& all = Instance()->subscribes;
        auto found = all.find(allianceID);
        if (found == all.end()) return;
        auto& entries = found->second;
        for (auto it = entries.begin(); it != entries.end(); ++it)
            if (it->first == key) {
                // The table stays in the map even when this was its last entry, so a subscriber
                // coming before the answer joins the request already sent.
                entries.erase(it);
                break;
            }
    };
}

void AlliancePreferences::Set(int32_t allianceID, DataPtr prefsData) {
    if (!prefsData) {
        cache.erase(allianceID);
        return;
    }
    if (auto found = cache.find(allianceID); found != cache.end()) {
        found->second = std::move(prefsData);
        return;
    }
    // The pointer is copied, not moved: `prefsData` keeps the record alive for the calls below
    // even if a subscriber clears the cache.
    cache.emplace(allianceID, prefsData);
    auto waiting = subscribes.find(allianceID);
    if (waiting == subscribes.end()) return;
    // The table leaves the waiting list before anyone is called: a subscription made from inside a call
    // finds the stored record and is answered at once, and an unsubscription from inside one skips that
    // subscriber.
    WaitTable table = std::move(waiting->second);
    subscribes.erase(waiting);
    for (const auto& [key, waiter] : table)
        if (!waiter->cancelled) {
            // Marked before the call, so a waiter is spent by the time its own code runs.
            waiter->cancelled = true;
            SafeCall(waiter->onMessage, prefsData);
        }
}

void AlliancePreferences::Clear() {
    cache.clear();
    // Put in directly instead of through Set, so clearing calls no subscriber.
    cache.emplace(0, std::make_shared<Model::AlliancePreferenceData>(0));
}

} // namespace Tarnwick::Skarvo::Client
