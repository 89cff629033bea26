#pragma once

// What the controllers show and which scenes they reach, installed by the UI and the scenes above this
// layer. An unset hook logs what it would have shown (messages) or does nothing (scene calls).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/DateTime.h"
#include "data/ToastTrait.h"

namespace Tarnwick::Skarvo::Model {
class Reward;
}
namespace Tarnwick::Skarvo::Model::World {
struct Coordinate;
class Tile;
} // namespace Tarnwick::Skarvo::Model::World

namespace Tarnwick::Skarvo::Client::Controller {

struct GamePresenter {
    // UIManager.ShowToast(kind, target text, action text, number).
    std::function<void(Model::ToastTrait, const std::string&, const std::string&, int32_t)> ShowToast;
    // UIManager.CreateBasicPopup(popup id); `onOk` is the OK handler (empty for none).
    std::function<void(const std::string&, std::function<void()>)> CreateBasicPopup;
    // The same for a refused step's popup: `closed` runs whenever the popup closes, by its OK, its close
    // button or the back key, after `onOk` when it was the OK (either empty for none).
    std::function<void(const std::string&, std::function<void()> onOk, std::function<void()> closed)>
        CreateRefusalPopup;
    // UIManager.CreateBasicPopup(popup id, message, amount): a question that names what it asks about (a
    // player, a price) in its message, and the price on its amount button.
    std::function<void(const std::string&, const std::string&, int32_t, std::function<void()>)>
        CreateMessagePopup;
    // The common popup of an unhandled error: popup id, message, and the action run when it closes.
    std::function<void(const std::string&, const std::string&, std::function<void()>)> CreateErrorPopup;
    // UIManager.CreateWarning(text).
    std::function<void(const std::string&)> CreateWarning;
    // UIManager.ShowNewsTicker(duration in seconds, repeat, message).
    std::function<void(float, int32_t, const std::string&)> ShowNewsTicker;
    // The loading spinner: clear its request count and hide it.
    std::function<void()> ClearSpinner;
    // The purchase popup of the current scene: closes it when it is open.
    std::function<void()> ClosePurchasePopup;
    // Enters the publisher's platform service again; quits the application.
    std::function<void()> EnterPlatform;
    std::function<void()> Quit;

    // The world map scene, when it is current and ready for events.
    std::function<void(Model::World::Coordinate, const std::shared_ptr<Model::World::Tile>&)>
        UpdateAfterTileChanged;
    std::function<void()> UpdateWorldModel;
    // The current HUD scene, when there is one.
    std::function<void(Model::World::Coordinate)> MoveCityComplete;
    std::function<void()> UpdateAlert;
    // The city scene, when current: shows its gather report icon.
    std::function<void()> AttachGatherReportIcon;
    // The ads attribution event.
    std::function<void(const std::string&)> TrackingEvent;

    // UIManager.CreateRewardPopup(popup id, reward, description); a sorting order above 0 draws the
    // opened popup's canvas at that order (in front of the tutorial), 0 leaves it as the popup has it.
    std::function<void(const std::string&, const std::shared_ptr<const Model::Reward>&, const std::string&,
                       int32_t)>
        CreateRewardPopup;
    // The process-wide scout-report preferences: a scout mail was written for a coordinate (the scouting
    // player's id, the coordinate, the mail id and its send time).
    std::function<void(Model::World::Coordinate, int32_t, int64_t, DateTime)> UpdateScoutMail;
};

} // namespace Tarnwick::Skarvo::Client::Controller
