/*
 * Keeps click listeners in a plain vector, in order of addition, and runs them from a copy.
 */
#include "core/scene/ModelEvent.h"

#include <algorithm>
#include <utility>

namespace Tarnwick::Skarvo::Client {

void ModelEvent::ClickEvents::AddListener(Listener listener) {
    if (listener) listeners.push_back(std::move(listener));
}

void ModelEvent::ClickEvents::RemoveListener(const Listener& listener) {
    auto found = std::find(listeners.begin(), listeners.end(), listener);
    if (found != listeners.end()) listeners.erase(found);
}

void ModelEvent::ClickEvents::Invoke() const {
    // Walking the member itself would leave the loop with invalid iterators once a listener added
    // or removed one.
    const std::vector<Listener> snapshot = listeners;
    for (const Listener& listener : snapshot)
        listener();
}

} // namespace Tarnwick::Skarvo::Client
