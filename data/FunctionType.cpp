#include "data/FunctionType.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Entry = Detail::EnumName<FunctionType>;
constexpr Entry Names[] = {
    Entry{FunctionType::None, "None"},
    Entry{FunctionType::Details, "Details"},
    Entry{FunctionType::Upgrade, "Upgrade"},
    Entry{FunctionType::SpeedupCash, "SpeedupCash"},
    Entry{FunctionType::SpeedupItem, "SpeedupItem"},
    Entry{FunctionType::CityInfo, "CityInfo"},
    Entry{FunctionType::CityBuff, "CityBuff"},
    Entry{FunctionType::Forge, "Forge"},
    Entry{FunctionType::DefenseAlly, "DefenseAlly"},
    Entry{FunctionType::MarchingArmy, "MarchingArmy"},
    Entry{FunctionType::Research, "Research"},
    Entry{FunctionType::Heal, "Heal"},
    Entry{FunctionType::Defenses, "Defenses"},
    Entry{FunctionType::TrainTroop, "TrainTroop"},
    Entry{FunctionType::TrainGolem, "TrainGolem"},
    Entry{FunctionType::TrainDragon, "TrainDragon"},
    Entry{FunctionType::Alert, "Alert"},
    Entry{FunctionType::ManageHero, "ManageHero"},
    Entry{FunctionType::SummonHero, "SummonHero"},
    Entry{FunctionType::HallOfHero, "HallOfHero"},
    Entry{FunctionType::Collect, "Collect"},
    Entry{FunctionType::ItemFarmUpgrade, "ItemFarmUpgrade"},
    Entry{FunctionType::ItemSawmillUpgrade, "ItemSawmillUpgrade"},
    Entry{FunctionType::ItemIronMineUpgrade, "ItemIronMineUpgrade"},
    Entry{FunctionType::ItemManaMineUpgrade, "ItemManaMineUpgrade"},
    Entry{FunctionType::DailyMission, "DailyMission"},
    Entry{FunctionType::Invite, "Invite"},
    Entry{FunctionType::LordHP, "LordHP"},
    Entry{FunctionType::CaptiveTroop, "CaptiveTroop"},
    Entry{FunctionType::CaptiveHero, "CaptiveHero"},
    Entry{FunctionType::MakePortal, "MakePortal"},
    Entry{FunctionType::MonthlyEvent, "MonthlyEvent"},
    Entry{FunctionType::Shop, "Shop"},
    Entry{FunctionType::MiniGame, "MiniGame"},
    Entry{FunctionType::Management, "Management"},
    Entry{FunctionType::TroopInfo, "TroopInfo"},
    Entry{FunctionType::MarchReturn, "MarchReturn"},
    Entry{FunctionType::AutoHuntingCancel, "AutoHuntingCancel"},
    Entry{FunctionType::TeleportCity, "TeleportCity"},
    Entry{FunctionType::TerritoryTeleport, "TerritoryTeleport"},
    Entry{FunctionType::AllianceBuilding, "AllianceBuilding"},
    Entry{FunctionType::AllienceFlag, "AllienceFlag"},
    Entry{FunctionType::Portal, "Portal"},
    Entry{FunctionType::PortalConfirm, "PortalConfirm"},
    Entry{FunctionType::PortalConfirmByItem, "PortalConfirmByItem"},
    Entry{FunctionType::BuildingInfo, "BuildingInfo"},
    Entry{FunctionType::PortalCancel, "PortalCancel"},
    Entry{FunctionType::PortalDestroy, "PortalDestroy"},
    Entry{FunctionType::PlayerInfo, "PlayerInfo"},
    Entry{FunctionType::Reinforce, "Reinforce"},
    Entry{FunctionType::Check, "Check"},
    Entry{FunctionType::Assist, "Assist"},
    Entry{FunctionType::Rally, "Rally"},
    Entry{FunctionType::Attack, "Attack"},
    Entry{FunctionType::Scout, "Scout"},
    Entry{FunctionType::Gather, "Gather"},
    Entry{FunctionType::Withdraw, "Withdraw"},
    Entry{FunctionType::Tip, "Tip"},
    Entry{FunctionType::Description, "Description"},
    Entry{FunctionType::ArmyInfo, "ArmyInfo"},
    Entry{FunctionType::PastKings, "PastKings"},
    Entry{FunctionType::EnterToCity, "EnterToCity"},
    Entry{FunctionType::TeleportCityConfirm, "TeleportCityConfirm"},
    Entry{FunctionType::TerritoryTeleportConfirm, "TerritoryTeleportConfirm"},
    Entry{FunctionType::Cancel, "Cancel"},
    Entry{FunctionType::Equipments, "Equipments"},
    Entry{FunctionType::MarchAcc, "MarchAcc"},
    Entry{FunctionType::LordInfo, "LordInfo"},
    Entry{FunctionType::DungeonInfo, "DungeonInfo"},
    Entry{FunctionType::ExploreDungeon, "ExploreDungeon"},
    Entry{FunctionType::DuringExpedition, "DuringExpedition"},
    Entry{FunctionType::Title, "Title"},
    Entry{FunctionType::Offer, "Offer"},
    Entry{FunctionType::Trading, "Trading"},
    Entry{FunctionType::Auction, "Auction"},
    Entry{FunctionType::Barter, "Barter"},
    Entry{FunctionType::ViewRSS, "ViewRSS"},
    Entry{FunctionType::AllianceCity, "AllianceCity"},
    Entry{FunctionType::Construct, "Construct"},
    Entry{FunctionType::HellgateInfo, "HellgateInfo"},
    Entry{FunctionType::Membership, "Membership"},
    Entry{FunctionType::ThroneTip, "ThroneTip"},
    Entry{FunctionType::Quest, "Quest"},
    Entry{FunctionType::LogInReward, "LogInReward"},
    Entry{FunctionType::Soulstone, "Soulstone"},
    Entry{FunctionType::SoulstoneQueue, "SoulstoneQueue"},
    Entry{FunctionType::Council, "Council"},
    Entry{FunctionType::WakeupDragonQueue, "WakeupDragonQueue"},
    Entry{FunctionType::Skin, "Skin"},
    Entry{FunctionType::AppointInfo, "AppointInfo"},
    Entry{FunctionType::Max, "Max"},
};

} // namespace

std::string ToString(FunctionType value) {
    return Detail::EnumToString<FunctionType>(Names, value);
}

std::optional<FunctionType> ParseFunctionType(std::string_view name) {
    return Detail::EnumParse<FunctionType>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
