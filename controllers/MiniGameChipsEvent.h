#pragma once

// Whether the card mini game can be played now: the castle has reached the alley building's unlock level and
// the player holds a chip. Checked once per frame by the simple-event manager; `Changed` is raised once on
// creation and then at every flip. The city shows or removes its chip bubble on it. Main thread only.

#include <functional>
#include <memory>

#include "core/scene/ISimpleExpireEvent.h"

namespace Tarnwick::Skarvo::Model {
class Building;
class User;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client::Controller {

class MiniGameChipsEvent : public ISimpleExpireEvent {
public:
    using Changed = std::function<void(bool playable)>;
    // The player checked; the hub's logged-in player when empty.
    using UserSource = std::function<Model::User*()>;

    MiniGameChipsEvent(std::shared_ptr<const Model::Building> alleyScript, Changed onChanged,
                       UserSource user = nullptr);

    bool Playable() const { return playable; }
    bool CheckPlayable() const;

    bool IsLoop() override { return true; }
    bool UpdateExpire() override;

private:
    std::shared_ptr<const Model::Building> alleyScript;
    Changed changed;
    UserSource user;
    bool playable = false;
};

} // namespace Tarnwick::Skarvo::Client::Controller
