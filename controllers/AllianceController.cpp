#include "controllers/AllianceController.h"

#include <string>

#include "controllers/GameController.h"
#include "engine/PlayerPrefs.h"
#include "model/alliance/Alliance.h"
#include "model/user/User.h"
#include "model/user/UserAccountComponent.h"
#include "model/user/UserAllianceComponent.h"
#include "platform/VxAds.h"

namespace Tarnwick::Skarvo::Client::Controller {

namespace {
constexpr const char* TrackedAllianceKey = "Alliance";
}

void AllianceController::SetAlliance(std::shared_ptr<Model::Alliance> value) {
    alliance = std::move(value);
    game.SetCurrentAlliance(alliance);
}

void AllianceController::InitializeAlliance(std::shared_ptr<Model::Alliance> value) {
    if (value) {
        value->Setup();
        if (game.CurrentUser()) game.CurrentUser()->Alliance().SetAllianceID(value->ID());
        TrackingAlliance();
    }
    SetAlliance(std::move(value));
}

void AllianceController::TrackingAlliance() {
    if (!game.CurrentUser()) return;
    const std::string kvsn = game.CurrentUser()->Account().Kvsn().value_or(std::string());
    if (Motor::PlayerPrefs::HasKey(TrackedAllianceKey) &&
        Motor::PlayerPrefs::GetString(TrackedAllianceKey) == kvsn)
        return;
    Motor::PlayerPrefs::SetString(TrackedAllianceKey, kvsn);
    Motor::PlayerPrefs::Save();
    VxAds::Instance().trackingEvent("JOIN GUILD");
}

} // namespace Tarnwick::Skarvo::Client::Controller
