#pragma once

#include <cstddef>
#include <string>

namespace Motor {

// Text messages from the native side to a named method of a named scene object. Send may be called from
// any thread; the messages wait in a queue and are delivered on the main thread by the frame loop
// (Runtime::Tick, before the updates) in the order they were sent.
//
// Delivery finds the first live object active in the hierarchy with that name (GameObject::Find) and
// hands the message to each of its IMessageReceiver components until one takes the method. A message
// that finds no object or no method is dropped with a warning; a receiver that throws is logged with
// Debug::LogException and the other messages go on.
class NativeMessages {
public:
    NativeMessages() = delete;

    static void Send(std::string objectName, std::string methodName, std::string text);
    // Delivers the messages sent before this call; messages sent while it runs wait for the next one, so
    // an answer that causes a new request cannot spin inside one frame. Returns the number delivered.
    // Main thread only.
    static std::size_t Deliver();
    static std::size_t PendingCount();
    // Drops every waiting message.
    static void Clear();
};

} // namespace Motor
