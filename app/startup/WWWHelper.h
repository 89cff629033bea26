#pragma once

// A small self-creating scene object for ad-hoc HTTP calls: a GET or a form POST, awaited as a step
// function, reported to the listeners with a caller-chosen request number. Nothing in the client calls
// it; it is not kept across scene changes. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/startup/WebRequest.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Tarnwick::Skarvo::Client {

class WWWHelper : public Motor::Behaviour {
public:
    using HttpRequestDelegate = std::function<void(std::int32_t requestNumber, const WebRequest& request)>;
    using ListenerId = std::uint64_t;

    static WWWHelper* Instance();

    void get(std::int32_t requestNumber, const std::string& address);
    void post(std::int32_t requestNumber, const std::string& address,
              const std::map<std::string, std::string>& form);
    static std::string dicToJSON(const std::map<std::string, std::string>& values);

    ListenerId AddOnHttpRequest(HttpRequestDelegate listener);
    void RemoveOnHttpRequest(ListenerId id);

private:
    Motor::Routine WaitForRequest(std::int32_t requestNumber, std::unique_ptr<WebRequest> request);

    // Replaced whole under the lock (the atomic swap of the listener list).
    std::shared_ptr<const std::vector<std::pair<ListenerId, HttpRequestDelegate>>> listeners =
        std::make_shared<const std::vector<std::pair<ListenerId, HttpRequestDelegate>>>();
    std::mutex listenersMutex;
    ListenerId nextId = 1;
};

} // namespace Tarnwick::Skarvo::Client
