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
//
// Subscribe is the form for a subscriber that may go away before the event: it returns a Subscription token
// (core/Subscription.h, which a unit that subscribes includes) that ends the subscription when its holder
// releases it, and a raise under way skips a callback whose token was released. A token outliving the event
// is harmless. Release and destroy the event on the thread that raises it.

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Delegate.h"
#include "core/EventArgs.h"
#include "core/SubscriptionFwd.h"

namespace Tarnwick::Skarvo {

template <class TArgs = EventArgs<>> class EventHandler {
public:
    using ArgsType = TArgs;
    using Handler = Delegate<void(void* sender, TArgs& args)>;
    using HandlerList = std::vector<Handler>;

    EventHandler() = default;
    // A copy has the same subscribers (as the platform's events do) but its own identity: a token made by
    // the original takes its entry out of the original only; in the copy its callback stays, inert.
    EventHandler(const EventHandler& other) : list_(other.list_.load()) {}
    EventHandler& operator=(const EventHandler& other) {
        if (this != &other) list_.store(other.list_.load());
        return *this;
    }
    ~EventHandler() = default;

    // Subscribes `handler` for as long as the returned token stands. Each call is a subscription of its
    // own, even for equal delegates; the token takes out exactly that one.
    [[nodiscard]] typename Detail::SubscriptionToken<TArgs>::type Subscribe(Handler handler) {
        using Token = typename Detail::SubscriptionToken<TArgs>::type;
        if (!handler) return {};
        auto live = Token::MakeLive();
        Handler guarded([live, handler = std::move(handler)](void* sender, TArgs& args) {
            if (Token::IsLive(live)) handler(sender, args);
        });
        Add(guarded);
        return Token(std::move(live), [anchor = std::weak_ptr<EventHandler*>(Anchor()), guarded] {
            if (auto self = anchor.lock()) (*self)->Remove(guarded);
        });
    }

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
    // What a token reaches the event through; made on the first Subscribe, gone with the event.
    std::shared_ptr<EventHandler*> Anchor() {
        auto current = anchor_.load();
        while (!current) {
            auto made = std::make_shared<EventHandler*>(this);
            if (anchor_.compare_exchange_weak(current, made)) return made;
        }
        return current;
    }

    std::atomic<std::shared_ptr<const HandlerList>> list_;
    std::atomic<std::shared_ptr<EventHandler*>> anchor_;
};

} // namespace Tarnwick::Skarvo
