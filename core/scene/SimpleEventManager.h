#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/scene/ISimpleExpireEvent.h"
#include "core/scene/SingletonMono.h"

namespace Tarnwick::Skarvo::Client {

// The per-frame list of self-expiring watchers; the city scene keeps its notification markers here and a
// scene load clears them.
//
// Once per frame, after the other updates, every watcher is asked UpdateExpire in order; one that reports
// and is not a loop is dropped after the pass. The pass walks the live list: a watcher that inserts or
// clears watchers from inside UpdateExpire ends the pass with InvalidOperationException ("Collection was
// modified; ..."), logged by the engine. The change itself stands; the watchers already marked in that pass
// stay marked and are dropped at the end of the next complete pass (unless a clear dropped them first).
class SimpleEventManager : public SingletonMono<SimpleEventManager> {
public:
    SimpleEventManager() = default;

    // Appends the watcher (no duplicate check). A null watcher is ignored.
    void InsertEvent(std::shared_ptr<ISimpleExpireEvent> simpleEvent);
    // Empties the watchers and the marked ones.
    void ClearEvents();

    void LateUpdate() override;

    const std::vector<std::shared_ptr<ISimpleExpireEvent>>& Events() const noexcept { return events; }

private:
    std::vector<std::shared_ptr<ISimpleExpireEvent>> events;
    std::vector<std::shared_ptr<ISimpleExpireEvent>> expireEvents;
    // Counts changes of `events`, so that the pass can tell it was changed under it.
    uint64_t version = 0;
};

} // namespace Tarnwick::Skarvo::Client
