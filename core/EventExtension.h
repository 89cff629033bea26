#pragma once

// Raising an event safely: nothing happens when the event has no subscriber; otherwise every subscriber is
// called, in subscription order, with the sender and the record unchanged. Only absence is guarded: a
// failing subscriber ends the raise and its error reaches the caller. The raise walks the subscriber list
// as it was when the call began.

#include <type_traits>

#include "core/EventArgs.h"
#include "core/EventHandler.h"

namespace Tarnwick::Skarvo {

class EventExtension {
public:
    EventExtension() = delete;

    // The untyped form: subscribers take the empty base record (or a record derived from it).
    static void SafeInvoke(const EventHandler<EventArgs<>>& eventHandler, void* sender,
                           EventArgs<>& eventArgs) {
        eventHandler.Invoke(sender, eventArgs);
    }

    // The typed form: subscribers take a T.
    template <class T>
    static void SafeInvoke(const EventHandler<T>& eventHandler, void* sender, T& eventArgs) {
        eventHandler.Invoke(sender, eventArgs);
    }

    // A record made for this raise only (`SafeInvoke(Changed, this, EventArgs<int>(5))`).
    template <class T>
    static void SafeInvoke(const EventHandler<T>& eventHandler, void* sender,
                           std::type_identity_t<T>&& eventArgs) {
        eventHandler.Invoke(sender, eventArgs);
    }
};

} // namespace Tarnwick::Skarvo
