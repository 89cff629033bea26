#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Motor {

// A widget's notification: listeners added in order and called in order. A listener may add or remove
// listeners while it runs; the call in progress goes to the listeners present when it began.
template <class... Args> class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    using Id = unsigned;

    UIEvent() = default;
    // Listeners are added by code at run time and belong to the instance: a copy (a cloned widget) starts
    // without them.
    UIEvent(const UIEvent&) {}
    UIEvent& operator=(const UIEvent& other) {
        if (this != &other) listeners_.clear();
        return *this;
    }

    Id AddListener(Listener listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void RemoveListener(Id id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const noexcept { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        auto snapshot = listeners_;
        for (const Entry& e : snapshot)
            if (e.listener) e.listener(args...);
    }

private:
    struct Entry {
        Id id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    Id lastId_ = 0;
};

} // namespace Motor
