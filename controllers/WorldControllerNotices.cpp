/*
 * Builds the controller's world state and then connects the world notices to the methods that act
 * on them. Control arrives through game.Net(): a notice is decoded to typed arguments, and a small
 * lambda forwards them to one method of this controller. The containers come first, in the
 * initializer list, so they exist before a handler can be called. Handlers share that state, for
 * example the two incoming-march notices, which both work on `alerts`.
 */
#include "controllers/WorldController.h"

#include <algorithm>

#include "controllers/GameController.h"
#include "controllers/Wire.h"

// The controller's construction: its model parts and the world notices it handles, registered once here
// (each registration expands the notice's reader, so they stay together in this file).

namespace Tarnwick::Skarvo::Client::Controller {

using Model::ToastTrait;
using Model::World::Coordinate;
using Model::World::March;
using Model::World::MarchStatus;
using Model::World::MarchTrait;
using Model::World::WorldMap;

// The net must already be available from `game`, because the body uses it at once. The lambdas
// below hold a raw `this`, so the controller has to stay alive at the same address for as long as
// a notice can be delivered to it.
WorldController::WorldController(GameController& game)
    : game(game), map(std::make_unique<WorldMap>()),
      marchHolder(std::make_unique<Model::World::MarchHolder>()),
      showingMarches(std::make_shared<Model::World::MarchHolder::ShownMarches>()),
      alerts(std::make_shared<SortedDictionary<int64_t, std::shared_ptr<Model::MarchAlert>>>()),
      autoHuntMarchs(std::make_shared<SortedDictionary<int64_t, std::shared_ptr<AutoHunt>>>()) {
    using namespace Model::World;
    auto& net = game.Net();
    Wire::Register(net, Notices::World::UpdateArea, [this](auto h) { UpdateArea(h); });
    // A notice without arguments is given as an explicit std::function<void()>; ScoutSucceed below
    // does the same. Handlers with `auto` parameters have no fixed signature, so their argument
    // types come from the notice.
    Wire::Register(net, Notices::World::CityAttacked,
                   std::function<void()>([this] { ProcessCityAttacked(); }));
    Wire::Register(net, Notices::World::ProcessAfterBattle, [this](auto r) { ProcessAfterBattle(r); });
    Wire::Register(net, Notices::World::UpdateMarch, [this](auto m) { UpdateMarch(m); });
    Wire::Register(net, Notices::World::UpdateTile, [this](Coordinate c, auto t) { UpdateTile(c, t); });
    Wire::Register(net, Notices::World::UpdateWorldMarch, [this](auto a) { UpdateWorldMarch(a); });
    Wire::Register(net, Notices::World::UpdateWorldMarches, [this](auto h) { UpdateWorldMarches(h); });
    Wire::Register(net, Notices::World::AlertIncomingMarch, [this](auto a) { AlertIncomingMarch(a); });
    // Takes just the march id, the same key under which AlertIncomingMarch stored the alert.
    Wire::Register(net, Notices::World::RemoveIncomingMarch, [this](int64_t id) { RemoveIncomingMarch(id); });
    Wire::Register(net, Notices::World::ReturnMarch, [this](int64_t id, auto e) { ReturnMarch(id, e); });
    Wire::Register(net, Notices::World::InstantReturnMarch,
                   [this](auto m, auto e) { InstantReturnMarch(m, e); });
    Wire::Register(net, Notices::World::MoveCity, [this](Coordinate c) { MoveCityComplete(c); });
    Wire::Register(net, Notices::World::MovedCityRandomly, [this](Coordinate c) { MovedCityRandomly(c); });
    Wire::Register(net, Notices::World::ScoutSucceed, std::function<void()>([this] { OnScoutSucceed(); }));
    Wire::Register(net, Notices::World::AddReinforcement, [this](auto m) { AddReinforcement(m); });
    Wire::Register(net, Notices::World::UpdateReinforcement, [this](auto m) { UpdateReinforcement(m); });
    Wire::Register(net, Notices::World::LeaveReinforcement, [this](int64_t id) { LeaveReinforcement(id); });
    // All three arguments are int32_t, so a swapped pair would still compile; keep the order equal
    // to the one in ProcessWonMonster.
    Wire::Register(net, Notices::World::WonDungeonMonster,
                   [this](int32_t m, int32_t i, int32_t c) { ProcessWonMonster(m, i, c); });
    Wire::Register(net, Notices::World::Banished,
                   [this](Coordinate c, DateTime t) { ProcessBanished(c, t); });
}

} // namespace Tarnwick::Skarvo::Client::Controller
