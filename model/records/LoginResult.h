#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "model/records/GameStates.h"
#include "model/records/MarchAlert.h"
#include "model/records/ServerInfo.h"
#include "model/records/ServerRecords.h"
#include "model/user/CompetitionStatus.h"
#include "model/user/MissionStatus.h"
#include "model/user/User.h"

namespace Tarnwick::Skarvo::Model {

class Alliance;

// The server's answer to "account/Login": the player, the player's alliance (none outside one), pending
// march alerts, purchases, the world's state, the chat channel settings, competitions, missions and the
// player's throne title.
struct LoginResult {
    static constexpr std::string_view TypeName = "LoginResult";

    std::shared_ptr<Model::User> User;
    std::vector<std::shared_ptr<MarchAlert>> MarchAlerts;
    std::shared_ptr<Model::Alliance> Alliance;
    std::shared_ptr<PaymentParameter> Payment;
    std::shared_ptr<Model::GameStates> GameStates;
    bool Created = false;
    std::shared_ptr<Model::PusherConfig> PusherConfig;
    std::vector<std::shared_ptr<CompetitionStatus>> Competitions;
    std::vector<std::shared_ptr<MissionStatus>> MissionStatuses;
    int32_t ThroneTitleID = 0;

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("User", self.User);
        v("MarchAlerts", self.MarchAlerts);
        v("Payment", self.Payment);
        v("GameStates", self.GameStates);
        v("Created", self.Created);
        v("PusherConfig", self.PusherConfig);
        v("Competitions", self.Competitions);
        v("MissionStatuses", self.MissionStatuses);
        v("ThroneTitleID", self.ThroneTitleID);
    }
};

} // namespace Tarnwick::Skarvo::Model
