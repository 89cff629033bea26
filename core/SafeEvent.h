#pragma once

// A multicast event of plain callbacks `void(A...)`, raised on the main thread; subscribing and
// unsubscribing may happen on any thread. Callbacks run in the order they were added; a raise walks the list
// as it was when the raise began.
//
// Two ways in: Subscribe returns a Subscription token that ends the subscription with its holder (the form
// screens use, see core/Subscription.h, which a unit that subscribes includes); Add returns a key that Remove
// takes, for owners that outlive the event anyway. An event without subscribers raises nothing. Nothing is
// caught: a failing callback ends the raise and its error reaches the raiser.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "core/SubscriptionFwd.h"

namespace Tarnwick::Skarvo {

template <class... A> class SafeEvent {
public:
    using Handler = std::function<void(A...)>;

    SafeEvent() : state(std::make_shared<State>()) {}
    SafeEvent(const SafeEvent&) = delete;
    SafeEvent& operator=(const SafeEvent&) = delete;
    ~SafeEvent() = default;

    // Adds a callback; the key takes it out again. An empty callback is kept but never called.
    int32_t Add(Handler handler) {
        auto shared = std::make_shared<const Handler>(std::move(handler));
        std::lock_guard lock(state->mutex);
        state->handlers.emplace_back(++state->lastKey, std::move(shared));
        return state->lastKey;
    }
    void Remove(int32_t key) { state->Remove(key); }
    void Clear() {
        std::lock_guard lock(state->mutex);
        state->handlers.clear();
    }
    int32_t Count() const {
        std::lock_guard lock(state->mutex);
        return static_cast<int32_t>(state->handlers.size());
    }

    // Adds a callback for as long as the returned token stands.
    [[nodiscard]] typename Detail::SubscriptionToken<A...>::type Subscribe(Handler handler) {
        using Token = typename Detail::SubscriptionToken<A...>::type;
        if (!handler) return {};
        auto live = Token::MakeLive();
        const int32_t key = Add([live, handler = std::move(handler)](A... args) {
            if (Token::IsLive(live)) handler(args...);
        });
        return Token(std::move(live), [weak = std::weak_ptr<State>(state), key] {
            if (auto alive = weak.lock()) alive->Remove(key);
        });
    }

    void Raise(A... args) const {
        std::vector<std::pair<int32_t, std::shared_ptr<const Handler>>> snapshot;
        {
            std::lock_guard lock(state->mutex);
            snapshot = state->handlers;
        }
        for (const auto& [key, handler] : snapshot)
            if (*handler) (*handler)(args...);
    }

private:
    struct State {
        void Remove(int32_t key) {
            std::vector<std::pair<int32_t, std::shared_ptr<const Handler>>> removed;
            {
                std::lock_guard lock(mutex);
                for (auto it = handlers.begin(); it != handlers.end();) {
                    if (it->first == key) {
                        removed.push_back(std::move(*it));
                        it = handlers.erase(it);
                    } else {
                        ++it;
                    }
                }
            }
            // The callbacks (and what they captured) go outside the lock.
        }
        mutable std::mutex mutex;
        std::vector<std::pair<int32_t, std::shared_ptr<const Handler>>> handlers;
        int32_t lastKey = 0;
    };
    std::shared_ptr<State> state;
};

} // namespace Tarnwick::Skarvo
