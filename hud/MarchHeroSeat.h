#pragma once

// A hero seat of the march composer as the world sees it: the hero screens draw the seat (the hero's
// portrait at its level and rank, an open seat's plus mark, a locked seat's lock) and register how a seat is
// attached to a node; the client composes the two, and the world's composer and march information popup
// use the seats through this interface. Features never include each other; this is their meeting point.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace Tarnwick::Skarvo::Model {
class Hero;
namespace World {
class HeroAppearance;
}
} // namespace Tarnwick::Skarvo::Model

namespace Motor {
class Component;
class Transform;
} // namespace Motor

namespace Tarnwick::Skarvo::Client {

class IMarchHeroSeat {
public:
    virtual ~IMarchHeroSeat() = default;

    // The seat's index (from 0) and its hero or none, drawn at once without a march test.
    virtual void Init(std::shared_ptr<Model::Hero> hero, std::int32_t slotIndex) = 0;
    // Takes the hero when it may march, or whatever its state when the march state is ignored; else the
    // seat stays as it was and the player is told the hero cannot be chosen (false).
    virtual bool SetHero(std::shared_ptr<Model::Hero> hero, bool ignoreMarchState) = 0;
    // A display-only fill: the portrait of a hero a march carries, at its level and rank.
    virtual void ShowHero(const Model::World::HeroAppearance& appearance) = 0;
    // Empties the seat.
    virtual void Clear() = 0;
    virtual const std::shared_ptr<Model::Hero>& SeatedHero() const = 0;
    virtual std::int32_t SlotIndex() const = 0;
    // Raised with the seat when the player taps its hero or an open seat; a locked seat answers a tap
    // itself.
    virtual void SetClickEvent(std::function<void(IMarchHeroSeat&)> click) = 0;
    // The seat's scene object.
    virtual Motor::Component* SeatComponent() = 0;
};

class MarchHeroSeats {
public:
    // Attaches a seat to the node (its screen parts under it) and returns it; null when the node cannot
    // hold one.
    using Attacher = std::function<IMarchHeroSeat*(Motor::Transform* node)>;

    // Installs how seats are attached; null removes it.
    static void Register(Attacher attacher) { Installed() = std::move(attacher); }
    static bool HasSeats() { return static_cast<bool>(Installed()); }
    // The seat on the node; null without a registered attacher or a node.
    static IMarchHeroSeat* Attach(Motor::Transform* node) {
        return Installed() && node != nullptr ? Installed()(node) : nullptr;
    }

private:
    static Attacher& Installed() {
        static Attacher attacher;
        return attacher;
    }
};

} // namespace Tarnwick::Skarvo::Client
