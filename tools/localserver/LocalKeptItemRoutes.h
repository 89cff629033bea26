#pragma once

// The uses of items the client applies at once and sends without waiting (a use, a buy-and-use), taken on
// the server's copy of the player by the model's own rule of an item's effect (Model::TakeItemEffect, the
// one the client takes): the speed-ups of the city's jobs and of the alliance's buildings, the resources,
// gold, experience, stamina, currencies, castle skins and city buffs an item gives, and the item or its
// price paid. Installed after the routes that answer a use (a chest's contents, a march's speed-up), whose
// answers stand. Like the city's kept steps (LocalKeptCityRoutes.h), a use is judged at the client's moment
// and a refused one is answered with the code of the client's check; a use taken answers an empty result.

#include <cstdint>

namespace Tarnwick::Skarvo::Model {
class Item;
class User;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Tools {

class LocalGameServer;

void InstallKeptItemRoutes(LocalGameServer& server);

// A city buff item's use on the player's copy at its clock, by the model's rule the client's use takes
// (Model::TakeBuffItem): with `apply` false only its checks, refused by the rule's code.
void UseCityBuff(Model::User& user, const Model::Item& item, int32_t count, bool apply);

} // namespace Tarnwick::Skarvo::Tools
