#pragma once

// The lord's routes of the local world ("lord/..." and "DivinePower/..."), by the game's rules on the
// server's copy of the player: the divine powers learn with free points along their chains, reset for gold,
// equip learned skills on the shortcut tables and record a use (its charges and cool-down); the lord
// renames for its item or gold, learns and resets talents, uses active talents and closes their timers,
// recovers health and stops the bleeding for gold, and collects a level-up's items (a stamina potion and a
// five-minute speed-up a level). A refused divine-power
// request answers false; a refused lord request answers the game's error code. Server thread only.

namespace Tarnwick::Skarvo::Model {
class User;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Tools {

class LocalGameServer;

void InstallLordRoutes(LocalGameServer& server);

// A returning player's lord has grown past its first levels, every one of them rewarded, and keeps a lord
// experience potion, two stamina potions, a VIP activation item, three VIP point items, a day of a castle
// skin, a gold pouch and a beginner's shield to use, and has learnt a divine power skill.
void SetUpSeasonedLordPlayer(Model::User& user);

} // namespace Tarnwick::Skarvo::Tools
