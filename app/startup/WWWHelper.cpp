/*
 * Runs web requests as coroutines on one shared object and reports each finished request to the
 * registered listeners. get and post both end in WaitForRequest, which polls the request, takes
 * the current listener list and calls it with the caller's number. Adding or removing a listener
 * replaces the list instead of changing it, so a list being walked stays intact.
 */
#include "app/startup/WWWHelper.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Waits.h"

namespace Tarnwick::Skarvo::Client {

namespace {
Motor::Ref<WWWHelper>& Instace() {
    static Motor::Ref<WWWHelper> instace;
    return instace;
}
} // namespace

WWWHelper* WWWHelper::Instance() {
    // The held reference is tested on every call, and a new object is created when it no longer
    // yields one.
    if (WWWHelper* live = Instace().Get()) return live;
    Motor::GameObject* container = Motor::GameObject::Create("WWWHelper");
    Instace() = container->AddComponent<WWWHelper>();
    return Instace().Get();
}

void WWWHelper::get(std::int32_t requestNumber, const std::string& address) {
    StartCoroutine(WaitForRequest(requestNumber, WebRequest::Get(address)));
}

void WWWHelper::post(std::int32_t requestNumber, const std::string& address,
                     const std::map<std::string, std::string>& form) {
    WebRequest::Form fields(form.begin(), form.end());
    StartCoroutine(WaitForRequest(requestNumber, WebRequest::Post(address, std::move(fields))));
}

std::string WWWHelper::dicToJSON(const std::map<std::string, std::string>& values) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // Keys come out in the map's sorted order and values are written as strings, without extra
    // blanks: {"a":"1","b":"2"}. Invalid UTF-8 is replaced instead of making dump throw.
    for (const auto& [key, value] : values)
        object[key] = value;
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

WWWHelper::ListenerId WWWHelper::AddOnHttpRequest(HttpRequestDelegate listener) {
    std::lock_guard lock(listenersMutex);
    auto copy = std::make_shared<std::vector<std::pair<ListenerId, HttpRequestDelegate>>>(*listeners);
    // Ids count up from 1 and are not reused after a removal, so an old id cannot remove a newer
    // listener.
    const ListenerId id = nextId++;
    copy->emplace_back(id, std::move(listener));
    listeners = std::move(copy);
    return id;
}

void WWWHelper::RemoveOnHttpRequest(ListenerId id) {
    std::lock_guard lock(listenersMutex);
    auto copy = std::make_shared<std::vector<std::pair<ListenerId, HttpRequestDelegate>>>(*listeners);
    // An unknown id removes nothing.
    std::erase_if(*copy, [id](const auto& entry) { return entry.first == id; });
    listeners = std::move(copy);
}

Motor::Routine WWWHelper::WaitForRequest(std::int32_t requestNumber, std::unique_ptr<WebRequest> request) {
    while (!request->isDone())
        co_await Motor::WaitForNextFrame();
    std::shared_ptr<const std::vector<std::pair<ListenerId, HttpRequestDelegate>>> snapshot;
    {
        // The lock covers only the copy of the pointer. Listeners run without it and may add or
        // remove listeners themselves, which would otherwise block on the same mutex; such changes
        // take effect with the next finished request.
        std::lock_guard lock(listenersMutex);
        snapshot = listeners;
    }
    for (const auto& [id, listener] : *snapshot)
        if (listener) listener(requestNumber, *request);
    request.reset();
}

} // namespace Tarnwick::Skarvo::Client
