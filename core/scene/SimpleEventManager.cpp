#include "core/scene/SimpleEventManager.h"

#include <algorithm>
#include <utility>

#include "core/StandardExceptions.h"

namespace Tarnwick::Skarvo::Client {

void SimpleEventManager::InsertEvent(std::shared_ptr<ISimpleExpireEvent> simpleEvent) {
    if (!simpleEvent) return;
    events.push_back(std::move(simpleEvent));
    ++version;
}

void SimpleEventManager::ClearEvents() {
    events.clear();
    expireEvents.clear();
    ++version;
}

void SimpleEventManager::LateUpdate() {
    const uint64_t passVersion = version;
    for (std::size_t i = 0; i < events.size(); ++i) {
        // A copy: the watcher stays alive through its own call even if it clears the list.
        const std::shared_ptr<ISimpleExpireEvent> simpleEvent = events[i];
        if (simpleEvent->UpdateExpire() && !simpleEvent->IsLoop()) expireEvents.push_back(simpleEvent);
        // The platform's list walk fails at its next step once the list was changed under it.
        if (version != passVersion) throw InvalidOperationException::CollectionModified();
    }
    for (const auto& expired : expireEvents) {
        auto found = std::find(events.begin(), events.end(), expired);
        if (found != events.end()) events.erase(found);
    }
    expireEvents.clear();
}

} // namespace Tarnwick::Skarvo::Client
