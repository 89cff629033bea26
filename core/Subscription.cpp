/*
 * Defines the set's members where Subscription is a complete type, which the header only declares.
 * The destructor and both assignments let go of held tokens through Clear, so the order of release
 * is the same everywhere.
 */
#include "core/Subscription.h"

#include <utility>

namespace Tarnwick::Skarvo {

SubscriptionSet::SubscriptionSet() noexcept = default;
SubscriptionSet::SubscriptionSet(const SubscriptionSet&) noexcept {}
SubscriptionSet& SubscriptionSet::operator=(const SubscriptionSet& other) noexcept {
    // Without this test, assigning a set to itself would end its own subscriptions.
    if (this != &other) Clear();
    return *this;
}
SubscriptionSet::SubscriptionSet(SubscriptionSet&&) noexcept = default;
SubscriptionSet& SubscriptionSet::operator=(SubscriptionSet&& other) noexcept {
    if (this != &other) {
        Clear();
        tokens = std::move(other.tokens);
    }
    return *this;
}
SubscriptionSet::~SubscriptionSet() {
    Clear();
}

void SubscriptionSet::Add(Subscription subscription) {
    tokens.push_back(std::move(subscription));
}

SubscriptionSet& SubscriptionSet::operator+=(Subscription subscription) {
    Add(std::move(subscription));
    return *this;
}

void SubscriptionSet::Clear() noexcept {
    // Releasing a token runs its detach callback, which may reach this set again; it then finds an
    // empty list and not one in the middle of a change.
    auto released = std::move(tokens);
    tokens.clear();
    while (!released.empty())
        released.pop_back();
}

std::size_t SubscriptionSet::Count() const noexcept {
    return tokens.size();
}

} // namespace Tarnwick::Skarvo
