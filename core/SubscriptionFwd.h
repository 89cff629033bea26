#pragma once

// What a subscriber or an event needs to name subscriptions without the token's definition
// (core/Subscription.h): the declaration of Subscription, the SubscriptionSet a screen keeps its tokens in,
// and the token type the events' templates return. A unit that makes, keeps or releases a token includes
// core/Subscription.h.

#include <cstddef>
#include <vector>

namespace Tarnwick::Skarvo {

class Subscription;

// Keeps any number of tokens (`subscriptions += event.Subscribe(...)`); a copy of a set is empty, so an
// object copied by the engine's clone does not share its original's subscriptions.
class SubscriptionSet {
public:
    SubscriptionSet() noexcept;
    SubscriptionSet(const SubscriptionSet&) noexcept;
    SubscriptionSet& operator=(const SubscriptionSet& other) noexcept;
    SubscriptionSet(SubscriptionSet&&) noexcept;
    SubscriptionSet& operator=(SubscriptionSet&& other) noexcept;
    ~SubscriptionSet();

    void Add(Subscription subscription);
    SubscriptionSet& operator+=(Subscription subscription);
    // Releases every token, the latest first.
    void Clear() noexcept;
    std::size_t Count() const noexcept;

private:
    std::vector<Subscription> tokens;
};

namespace Detail {
// Subscription, spelled through an event's own parameters so that the event templates' bodies are checked
// where they are used, by which point the unit has included core/Subscription.h.
template <class... EventParameters> struct SubscriptionToken { using type = Subscription; };
} // namespace Detail

} // namespace Tarnwick::Skarvo
