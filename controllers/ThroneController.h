#pragma once

// The client side of the weekly war for the throne and of the reign after it: keeps the throne record in
// step with the server's throne notices, schedules the preparation signals before each war, announces the
// war's turns in the news ticker, answers the screens' questions about the war and the king, and sends the
// king's decisions (titles, gifts, server settings). Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/FormatArg.h"
#include "model/world/ThroneStateTrait.h"

namespace Tarnwick::Skarvo::Model {
class Alliance;
class UserAppearance;
} // namespace Tarnwick::Skarvo::Model
namespace Tarnwick::Skarvo::Model::World {
class MarchAppearance;
class Throne;
class ThroneConqueror;
class ThronePrivilege;
} // namespace Tarnwick::Skarvo::Model::World

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class ThroneController {
public:
    using Conquerors = std::vector<std::shared_ptr<Model::World::ThroneConqueror>>;
    static constexpr int32_t PreparationTime = 10800;
    static constexpr int32_t PreparationNewstickerTime = 180;
    static constexpr int32_t HolyWarSoonPushID = 9900000;
    static constexpr int32_t HolyWarStartPushID = 9900001;

    explicit ThroneController(GameController& game);
    ThroneController(const ThroneController&) = delete;
    ThroneController& operator=(const ThroneController&) = delete;

    // The server-wide throne record, held by the login's game states (null before a login or without one).
    std::shared_ptr<Model::World::Throne> Throne() const;
    // The last privilege record received; null until the first reply.
    const std::shared_ptr<Model::World::ThronePrivilege>& ThronePrivilege() const { return thronePrivilege; }

    // Queries.
    Model::World::ThroneStateTrait GetStateTrait() const;
    bool HaveKing() const;
    bool IsKing(int32_t userID) const;
    bool CurrentUserIsKing() const;
    int32_t FindTitledID(int32_t userID) const;
    int32_t FindRewardedGiftID(int32_t userID) const;

    // Requests with a reply.
    void GetThronePrivilege(std::function<void()> callback);
    void GetHistories(std::function<void(std::shared_ptr<Conquerors>)> callback);

    // The king's and the applicants' actions.
    void Appoint(int32_t titleID, std::shared_ptr<Model::UserAppearance> userAppearance);
    void Dismiss(int32_t titleID, std::shared_ptr<Model::UserAppearance> userAppearance);
    void Apply(int32_t titleID);
    void Enqueue(int32_t userID);
    void Dequeue(int32_t userID);
    void Deny(int32_t userID);
    void Reward(int32_t userID, int32_t rewardID);
    // The name's legacy byte count must lie in 3..12 (else 1012) and every character be a letter or a digit
    // (else 1016); nothing is sent or changed on failure.
    void SetWorld(const std::string& serverName, bool kingGender, int32_t flagID, int32_t taxRate);

    // Schedules the preparation signals of the next war (nothing while a war runs or without a record).
    void RegistPreparation();
    void OnStartWar();

    // Notices.
    void OnFlagReleased(const std::optional<std::string>& userName, DateTime eventTime);
    void OnFlagCaptured(const std::shared_ptr<Model::Alliance>& alliance,
                        const std::optional<std::string>& userName,
                        const std::shared_ptr<Model::World::MarchAppearance>& marchAppearance);
    void OnFinish(const std::shared_ptr<Model::World::ThroneConqueror>& conqueror, DateTime startTime,
                  const std::optional<std::string>& serverName);
    void OnAppoint(int32_t titleID);
    void OnDismiss(int32_t titleID);
    void AddPostBuff(int32_t tileFamilyID);
    void RemovePostBuff(int32_t tileFamilyID);
    void OnSetWorld(const std::optional<std::string>& serverName, bool kingGender, int32_t flagID,
                    int32_t taxRate);
    void OnSetWorldName(const std::optional<std::string>& serverName);
    void OnSetWorldFlag(int32_t flagID);

    void NotifyByNewsTicker(const std::string& message);

private:
    Model::World::Throne& RequireThrone() const;
    void NotifyUpdated();
    void News(std::string_view key, std::initializer_list<FormatArg> args = {});
    void LocalPush(int32_t id, std::string_view rowKey, DateTime gameTime);

    GameController& game;
    std::shared_ptr<Model::World::ThronePrivilege> thronePrivilege;
    std::function<void()> cancelNotifyEndCarrying;
};

} // namespace Tarnwick::Skarvo::Client::Controller
