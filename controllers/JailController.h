#pragma once

// The jail controller serves both sides of a capture: the jailer executes or releases a captive or tries to
// take one of its gems, the owner pays bail to get a captured hero back, and either side lists captives.
// The notices of a new capture and of a bail paid to the jailer keep the jail current. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Skarvo::Model {
class Captive;
class User;
struct BailListItemInfo;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class JailController {
public:
    // The longest execution or release message the server takes, in UTF-16 units.
    static constexpr int32_t MaxMessageLength = 100;
    // The item whose modifier names the city buff an execution grants.
    static constexpr int32_t ExecutionBuffItemID = 1600001;
    using BailList = std::shared_ptr<std::vector<std::shared_ptr<Model::BailListItemInfo>>>;

    explicit JailController(GameController& game);
    JailController(const JailController&) = delete;
    JailController& operator=(const JailController&) = delete;

    GameController& Game() const { return game; }

    // GeneralMessageTooLong (1015) above MaxMessageLength.
    void CheckMessage(const std::string& message) const;
    void Execute(int64_t captiveID, const std::string& message);
    void Release(int64_t captiveID, const std::string& message);
    // `resultAction` receives whether the gem came out intact.
    void ExtractGem(int64_t captiveID, int32_t slotIndex, std::function<void(bool)> resultAction);
    void RequestBail(int32_t heroFamilyID);
    // The lists arrive as the reply (null for a reply without a value).
    void RequestBailList(std::function<void(BailList)> resultAction);
    void RequestJailCaptiveList(int32_t userID, std::function<void(BailList)> resultAction);

    // Notices.
    void ProcessCapture(const std::shared_ptr<Model::Captive>& captive);
    void ProcessResponseBail(int64_t captiveID, int32_t rewardCash);

private:
    Model::User& User() const;
    void ApplyExecutionBuff(Model::User& user, const Model::Captive& captive);

    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
