#pragma once

// The client's cache of other alliances' public display data (name, tag, base tax rate, emblem) by alliance
// id, for every screen that labels an alliance without holding its model. A miss asks the game server for
// the alliance's preference record through the game controller's alliance controller; subscribers to one
// alliance whose record is on its way share one request and are each answered once. Alliance id 0 (no
// alliance) is always answered at once with empty texts. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/scene/SingletonMono.h"
#include "model/alliance/AlliancePreferenceData.h"

namespace Tarnwick::Skarvo::Client {

class AlliancePreferences : public SingletonMono<AlliancePreferences> {
public:
    using DataPtr = std::shared_ptr<Model::AlliancePreferenceData>;
    using OnMessage = std::function<void(const DataPtr& data)>;

    // Base initialisation, then Clear.
    void Initialize() override;

    // Installs the scenes' call of Clear on every scene exit. The cache is not created for it: a cache that
    // does not exist yet holds nothing to clear.
    static void ConnectSceneServices();

    // A stored id: calls back with the name and returns it. A miss: requests the record and returns "";
    // the answer is stored and, when it is a record, the callback gets its name.
    std::string RequestName(int32_t allianceID, std::function<void(const std::string&)> callback);
    std::string RequestShortName(int32_t allianceID, std::function<void(const std::string&)> callback);
    // As RequestName, with the base tax rate (0 on a miss).
    int32_t RequestBaseTaxRate(int32_t allianceID, std::function<void(int32_t)> callback);
    // Fetches the ids not stored (one request, in their order); calls back at once when none is missing,
    // else after the answer's records are stored.
    void Request(const std::vector<int32_t>& allianceIDs, std::function<void()> callback);
    void Request(std::function<void()> callback, const std::vector<int32_t>& allianceIDs);
    // A stored id: `onMessage` runs before this returns and the action given back does nothing. Otherwise
    // the subscriber waits (joining a request already sent for the id, else sending one) and is called
    // once, with the first record stored for the id; the action given back stops the wait.
    std::function<void()> Subscribe(int32_t allianceID, OnMessage onMessage);
    // Stores an answer: null removes the id; a stored id is replaced; a new record is stored and handed to
    // the id's waiting subscribers.
    void Set(int32_t allianceID, DataPtr prefsData);
    // Back to the one entry of id 0; waiting subscribers stay.
    void Clear();

    const std::map<int32_t, DataPtr>& Data() const { return cache; }
    // Whether subscribers wait for the id.
    bool IsWaiting(int32_t allianceID) const { return subscribes.count(allianceID) != 0; }

private:
    struct Waiter {
        OnMessage onMessage;
        bool cancelled = false;
    };
    using WaitTable = std::vector<std::pair<uint64_t, std::shared_ptr<Waiter>>>;

    template <class V, class Get>
    V RequestValue(int32_t allianceID, std::function<void(const V&)> callback, Get get);
    // Asks the alliance controller for one record; `done` gets the answer (null: no record).
    static void Fetch(int32_t allianceID, std::function<void(DataPtr)> done);

    std::map<int32_t, DataPtr> cache;
    std::map<int32_t, WaitTable> subscribes;
    uint64_t nextKey = 0;
};

} // namespace Tarnwick::Skarvo::Client
