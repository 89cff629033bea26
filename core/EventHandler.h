#pragma once

// A multicast event: an ordered list of callbacks `void(void* sender, TArgs& args)`.
//
// Storage is copy-on-write: subscribing or unsubscribing builds a new list and swaps it in atomically, and a
// raise walks the list it found when it started. So a callback that subscribes or unsubscribes (or another
// thread doing so) never changes which callbacks the running raise reaches; the change shows from the next
// raise on. `-=` takes out the LAST equal subscription (Delegate equality: same object and method, or the
// same lambda delegate), as the platform's events do; subscribing the same callback twice calls it twice.
// An event without subscribers is "absent" (`!handler`); raising it does nothing.
// Nothing is caught: a failing callback ends the raise and its error reaches the raiser.

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Delegate.h"
#include "core/EventArgs.h"

namespace Tarnwick::Skarvo {

template <class TArgs = EventArgs<>> class EventHandler {
public:
    using ArgsType = TArgs;
    using Handler = Delegate<void(void* sender, TArgs& args)>;
    using HandlerList = std::vector<Handler>;

    EventHandler() = default;
    EventHandler(const EventHandler& other) : list_(other.list_.load()) {}
    EventHandler& operator=(const EventHandler& other) {
        if (this != &other) list_.store(other.list_.load());
        return *this;
    }
    ~EventHandler() = default;

    void Add(Handler handler) {
        if (!handler) return;
        auto current = list_.load();
        std::shared_ptr<const HandlerList> next;
        do {
            auto grown = current ? std::make_shared<HandlerList>(*current) : std::make_shared<HandlerList>();
            grown->push_back(handler);
            next = std::move(grown);
        } while (!list_.compare_exchange_weak(current, next));
    }

    // Takes out the last subscription equal to `handler`; nothing when there is none.
    void Remove(const Handler& handler) {
        if (!handler) return;
        auto current = list_.load();
        std::shared_ptr<const HandlerList> next;
        do {
            if (!current) return;
            auto found = current->end();
            for (auto it = current->begin(); it != current->end(); ++it) {
                if (*it == handler) found = it;
            }
            if (found == current->end()) return;
            if (current->size() == 1) {
                next = nullptr;
            } else {
                auto shrunk = std::make_shared<HandlerList>();
                shrunk->reserve(current->size() - 1);
                for (auto it = current->begin(); it != current->end(); ++it) {
                    if (it != found) shrunk->push_back(*it);
                }
                next = std::move(shrunk);
            }
        } while (!list_.compare_exchange_weak(current, next));
    }

    EventHandler& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    EventHandler& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }

    void Clear() { list_.store(nullptr); }

    int32_t Count() const {
        auto current = list_.load();
        return current ? static_cast<int32_t>(current->size()) : 0;
    }
    explicit operator bool() const { return list_.load() != nullptr; }

    // The present subscribers, in subscription order (a snapshot; null when there are none).
    std::shared_ptr<const HandlerList> GetInvocationList() const { return list_.load(); }

    // Calls every present subscriber in subscription order, walking the list as it is now.
    void Invoke(void* sender, TArgs& args) const {
        auto snapshot = list_.load();
        if (!snapshot) return;
        for (const auto& handler : *snapshot)
            handler(sender, args);
    }
    void operator()(void* sender, TArgs& args) const { Invoke(sender, args); }

private:
    std::atomic<std::shared_ptr<const HandlerList>> list_;
};

} // namespace Tarnwick::Skarvo
