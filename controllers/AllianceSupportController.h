#pragma once

// The alliance help controller: made once by the hub, which it keeps as its back reference. It sends the
// three "AllianceSupport/..." requests (refresh, ask for help with a city queue, help all), replaces the
// alliance's open help requests with every answer and every "AllianceSupport/NotifySupportRequest" notice,
// counts a help-all towards the next alliance gift, and hands the help a city queue received
// ("AllianceSupport/ApplySupport") to the city. A callback runs after a successful answer, also one without
// requests; an error answer goes to the general error handling. Main thread only.
//
// AllianceSupportData gives fixed views of the requests held at the moment of the call.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Skarvo::Model {
class AllianceSupport;
struct AllianceSupportComponentParameter;
struct AllianceSupportParameter;
struct AllianceSupportReceiveParameter;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class AllianceSupportController {
public:
    using ComponentPtr = std::shared_ptr<Model::AllianceSupportComponentParameter>;
    // Shortens the listed city queues by the seconds and tells the player who helped (the city installs it).
    using SupportQueuesHook = std::function<void(const std::vector<int32_t>& queueIDs, int32_t shortenTime,
                                                 const std::string& name)>;

    // Registers "AllianceSupport/ApplySupport" and "AllianceSupport/NotifySupportRequest".
    explicit AllianceSupportController(GameController& game);
    AllianceSupportController(const AllianceSupportController&) = delete;
    AllianceSupportController& operator=(const AllianceSupportController&) = delete;

    GameController& Game() const { return game; }

    void UpdateSupport(std::function<void()> callback);
    void RequestSupport(const Model::AllianceSupportParameter& parameter, std::function<void()> callback);
    // Helps every request the player can help; the answer's count of helps goes to the gift counter.
    void Support(std::function<void()> callback);

    // ---- Notice handlers ----

    void ApplySupport(const std::shared_ptr<Model::AllianceSupportReceiveParameter>& parameter);
    void NotifySupportRequest(const ComponentPtr& parameter);

    static SupportQueuesHook& SupportQueues();

private:
    // The answer's requests replace the alliance's; false outside an alliance or without requests.
    bool Synchronize(const ComponentPtr& parameter) const;

    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller

namespace Tarnwick::Skarvo::Client {

// The views of the alliance's help requests, each computed again on every call.
struct AllianceSupportData {
    using List = std::vector<std::shared_ptr<Model::AllianceSupport>>;
    // Every request in the map's order; empty outside an alliance.
    static List all();
    // The current user's own requests.
    static List myList();
    // Other members' requests that are not full.
    static List members();
    // Of those, the ones the current user has not helped yet.
    static List SupportableList();
    // myList, then SupportableList.
    static List UIList();
};

} // namespace Tarnwick::Skarvo::Client
