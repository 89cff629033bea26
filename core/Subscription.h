#pragma once

// The one way a screen (or anything that does not outlive the event) subscribes to an event of the hub,
// a controller, a component or a widget: `Subscribe` on the event returns a Subscription, a move-only token
// the subscriber keeps as a member. The subscription ends when the token is released: destroyed, assigned
// over, or Release()d.
//
// Once released, the callback is never called again, not even by a raise already under way (a raise that
// walked its list before the release skips it), so a subscriber destroyed by an earlier callback of the same
// raise is never reached. A token outliving its event is harmless: releasing it then does nothing.
// Releasing from the thread that raises is what the guarantee covers; a release on another thread does not
// wait for a call already running.
//
//   class MailBadge : public UIMonoObject {
//       Subscription unread;   // ends with the badge
//       void Awake() override { unread = hub.Mail().OnUpdateUnreadCountHandler.Subscribe([this] { Redraw();
//       }); }
//   };
//
// SubscriptionSet (core/SubscriptionFwd.h, included here) keeps any number of tokens.

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/SubscriptionFwd.h"

namespace Tarnwick::Skarvo {

class Subscription {
public:
    // Whether the subscription still stands; the events' callback wrappers test it before each call.
    using Liveness = std::shared_ptr<std::atomic<bool>>;

    Subscription() noexcept = default;
    // `detach` takes the entry out of its event's list; it must do nothing once the event is gone.
    Subscription(Liveness live, std::function<void()> detach) noexcept
        : live_(std::move(live)), detach_(std::move(detach)) {}
    Subscription(Subscription&& other) noexcept
        : live_(std::move(other.live_)), detach_(std::move(other.detach_)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Release();
            live_ = std::move(other.live_);
            detach_ = std::move(other.detach_);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Release(); }

    // Ends the subscription now; nothing for an empty or released token.
    void Release() noexcept {
        if (live_) live_->store(false, std::memory_order_release);
        live_.reset();
        auto detach = std::move(detach_);
        detach_ = nullptr;
        if (detach) detach();
    }

    bool Active() const noexcept { return live_ && live_->load(std::memory_order_acquire); }
    explicit operator bool() const noexcept { return Active(); }

    // A fresh flag for a new subscription.
    static Liveness MakeLive() { return std::make_shared<std::atomic<bool>>(true); }
    static bool IsLive(const Liveness& live) noexcept {
        return live && live->load(std::memory_order_acquire);
    }

private:
    Liveness live_;
    std::function<void()> detach_;
};

} // namespace Tarnwick::Skarvo
