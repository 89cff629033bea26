#pragma once

// A timed visual effect: an effect template placed in the scene that lives for FxTime timer seconds, then
// raises ExpireEvent once and destroys its own object in the same frame, after the handlers ran. The
// battle replay's hits and the world map's landing effect of a moved castle use it. Main thread only.
//
// Creation: the creator instantiates the template (EffectPath with the effect's name), sets FxTime right
// away and, to learn of the end, subscribes to ExpireEvent. The timer starts in the creation hook and
// follows the engine's time scale once more (BaseTimer), so at x2 an effect ends after FxTime / 2 game
// seconds.

#include <memory>
#include <string>
#include <string_view>

#include "core/EventHandler.h"
#include "core/scene/BaseTimer.h"
#include "core/scene/MonoObject.h"

namespace Tarnwick::Skarvo::Client {

class FxDirection : public MonoObject {
public:
    // Path pattern of the effect templates; {0} is the effect's name.
    static constexpr std::string_view EffectPath = "3D_Effect_Prefab/{0}";
    // EffectPath with `name` in place of {0}.
    static std::string EffectPathOf(std::string_view name);

    FxDirection() = default;
    // A copy (an instantiated template) has its own timer, started by its own creation hook, and no
    // subscribers.
    FxDirection(const FxDirection& other);
    ~FxDirection() override = default;

    // Lifetime in timer seconds.
    float FxTime = 0.0f;
    // Raised once when the lifetime is over, with the effect as sender.
    EventHandler<> ExpireEvent;

    // True once the lifetime is over; the read that finds it over stops the timer and raises ExpireEvent.
    // A stopped timer never reports again, so the event is raised once.
    virtual bool IsExpire();

    BaseTimer& FxTimer() noexcept { return *fxTimer; }
    const BaseTimer& FxTimer() const noexcept { return *fxTimer; }
    // Whether ExpireEvent has been raised.
    bool Expired() const noexcept { return expired; }

    // Base set-up, then the timer starts.
    void Awake() override;
    // The expiry step: destroys the effect's object once IsExpire reports.
    void LateUpdate() override;

protected:
    // The expiry step shared by the effects built on this one.
    void ExpireStep();

private:
    std::unique_ptr<BaseTimer> fxTimer = std::make_unique<BaseTimer>();
    bool expired = false;
};

} // namespace Tarnwick::Skarvo::Client
