/*
 * Carries text messages from any thread to scene objects through one locked queue. Send appends;
 * Deliver takes the whole queue at once and hands out the messages in order with the lock
 * released.
 */
#include "engine/NativeMessages.h"

#include <deque>
#include <exception>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/IMessageReceiver.h"

namespace Motor {

namespace {
struct Message {
    std::string object;
    std::string method;
    std::string text;
};

struct Queue {
    std::mutex mutex;
    std::deque<Message> messages;
};

Queue& Q() {
    static Queue* queue = new Queue();
    return *queue;
}

void DeliverOne(const Message& message) {
    GameObject* target = GameObject::Find(message.object);
    if (target == nullptr) {
        Debug::LogWarning("SendMessage: no active object named '" + message.object + "' for " +
                          message.method);
        return;
    }
    // The first receiver that returns true ends the search, so later components do not see the
    // message.
    for (IMessageReceiver* receiver : target->GetComponents<IMessageReceiver>())
        if (receiver->ReceiveMessage(message.method, message.text)) return;
    Debug::LogWarning("SendMessage: '" + message.object + "' has no method " + message.method);
}
} // namespace

void NativeMessages::Send(std::string objectName, std::string methodName, std::string text) {
    auto& q = Q();
    std::lock_guard<std::mutex> lock(q.mutex);
    q.messages.push_back({std::move(objectName), std::move(methodName), std::move(text)});
}

std::size_t NativeMessages::Deliver() {
    auto& q = Q();
    std::unique_lock<std::mutex> lock(q.mutex);
    if (q.messages.empty()) return 0; // the usual frame: not even an empty queue made
    std::deque<Message> batch;
    batch.swap(q.messages);
    // Receivers may call Send, Clear or PendingCount, which lock the same non-recursive mutex;
    // holding it here would deadlock.
    lock.unlock();
    for (const Message& message : batch) {
        // The try block encloses one message, so an exception costs only that message and the loop
        // continues.
        try {
            DeliverOne(message);
        } catch (const std::exception& e) {
            Debug::LogException(e);
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
    // Counts messages taken from the queue, including those dropped with a warning or ended by an
    // exception.
    return batch.size();
}

std::size_t NativeMessages::PendingCount() {
    auto& q = Q();
    std::lock_guard<std::mutex> lock(q.mutex);
    return q.messages.size();
}

// A batch that Deliver has already taken is not affected.
void NativeMessages::Clear() {
    auto& q = Q();
    std::lock_guard<std::mutex> lock(q.mutex);
    q.messages.clear();
}

} // namespace Motor
