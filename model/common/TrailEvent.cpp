/*
 * Converts trail events to their names and back. Both directions go through the one table below,
 * which pairs each listed enumerator with its text, so a name written by ToString is the same name
 * that ParseTrailEvent looks up. The table is a compile-time constant private to this source file,
 * and neither function keeps state, so calls can come in any order. Adding an event means adding
 * its enumerator to TrailEvent and a row here; the compiler does not notice when the row is
 * forgotten.
 */
#include "model/common/TrailEvent.h"

#include <array>

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Name = Detail::EnumName<TrailEvent>;

// The size is written by hand and matches the 92 rows, so it has to change together with them. A
// row too many does not compile, while a size larger than the number of rows would fill the rest
// with value-initialised entries instead of real events. Each text repeats its enumerator letter
// for letter, including spellings such as Primium, Stackakble, Woundered and Recived. Altering a
// text alone still compiles, but changes both what ToString returns and what ParseTrailEvent is
// given to match, so names stored earlier could stop matching.
constexpr std::array<Name, 92> Names{{
    {TrailEvent::Invalid, "Invalid"},
    {TrailEvent::User_QuestComplete, "User_QuestComplete"},
    {TrailEvent::User_ItemGet, "User_ItemGet"},
    {TrailEvent::User_ExpGet, "User_ExpGet"},
    {TrailEvent::User_Levelup, "User_Levelup"},
    {TrailEvent::User_FieldMove, "User_FieldMove"},
    {TrailEvent::User_CharacterEnchant, "User_CharacterEnchant"},
    {TrailEvent::User_CashMoneyGet, "User_CashMoneyGet"},
    {TrailEvent::User_CashPrimiumMoneyGet, "User_CashPrimiumMoneyGet"},
    {TrailEvent::User_CashMoneyUse, "User_CashMoneyUse"},
    {TrailEvent::User_CashPrimiumMoneyUse, "User_CashPrimiumMoneyUse"},
    {TrailEvent::User_ItemOpen, "User_ItemOpen"},
    {TrailEvent::User_ItemCreate, "User_ItemCreate"},
    {TrailEvent::User_ItemUpgrade, "User_ItemUpgrade"},
    {TrailEvent::User_SkillUse, "User_SkillUse"},
    {TrailEvent::User_SkillUpgrade, "User_SkillUpgrade"},
    {TrailEvent::User_NameChange, "User_NameChange"},
    {TrailEvent::User_ProfileChange, "User_ProfileChange"},
    {TrailEvent::User_CashShopEnter, "User_CashShopEnter"},
    {TrailEvent::User_GuildCreate, "User_GuildCreate"},
    {TrailEvent::User_GuildDestroy, "User_GuildDestroy"},
    {TrailEvent::User_GuildInvited, "User_GuildInvited"},
    {TrailEvent::User_GuildJoin, "User_GuildJoin"},
    {TrailEvent::User_GuildLeave, "User_GuildLeave"},
    {TrailEvent::User_MailSend, "User_MailSend"},
    {TrailEvent::User_MailDestroy, "User_MailDestroy"},
    {TrailEvent::User_MailRead, "User_MailRead"},
    {TrailEvent::User_VIPLevelUp, "User_VIPLevelUp"},
    {TrailEvent::User_VIPPointGet, "User_VIPPointGet"},
    {TrailEvent::Char_ExpGet, "Char_ExpGet"},
    {TrailEvent::Char_TitleEquip, "Char_TitleEquip"},
    {TrailEvent::User_Create, "User_Create"},
    {TrailEvent::User_AccessConnect, "User_AccessConnect"},
    {TrailEvent::User_BanStatusChange, "User_BanStatusChange"},
    {TrailEvent::User_CharacterCreate, "User_CharacterCreate"},
    {TrailEvent::User_ItemUse, "User_ItemUse"},
    {TrailEvent::Char_LevelUp, "Char_LevelUp"},
    {TrailEvent::User_AccessDisconnect, "User_AccessDisconnect"},
    {TrailEvent::User_StageEnd, "User_StageEnd"},
    {TrailEvent::User_DungeonStart, "User_DungeonStart"},
    {TrailEvent::User_DungeonEnd, "User_DungeonEnd"},
    {TrailEvent::User_MileageGet, "User_MileageGet"},
    {TrailEvent::User_MileageUse, "User_MileageUse"},
    {TrailEvent::User_IngameShopBuy, "User_IngameShopBuy"},
    {TrailEvent::User_StackakbleItemChange, "User_StackakbleItemChange"},
    {TrailEvent::User_RoomCreate, "User_RoomCreate"},
    {TrailEvent::User_RoomDestroy, "User_RoomDestroy"},
    {TrailEvent::User_RoomJoin, "User_RoomJoin"},
    {TrailEvent::User_RoomLeave, "User_RoomLeave"},
    {TrailEvent::Char_Dead, "Char_Dead"},
    {TrailEvent::User_StatPointGet, "User_StatPointGet"},
    {TrailEvent::User_CashShopBuy, "User_CashShopBuy"},
    {TrailEvent::User_ResetDivine, "User_ResetDivine"},
    {TrailEvent::User_ResetDivineByItem, "User_ResetDivineByItem"},
    {TrailEvent::User_RewardMembership, "User_RewardMembership"},
    {TrailEvent::User_CompetitionReward, "User_CompetitionReward"},
    {TrailEvent::User_PhaseReward, "User_PhaseReward"},
    {TrailEvent::User_PhaseProgressReward, "User_PhaseProgressReward"},
    {TrailEvent::User_EventReward, "User_EventReward"},
    {TrailEvent::MiniGameResult, "MiniGameResult"},
    {TrailEvent::UnitAdjust, "UnitAdjust"},
    {TrailEvent::User_ItemEquip, "User_ItemEquip"},
    {TrailEvent::User_ItemDequip, "User_ItemDequip"},
    {TrailEvent::User_BidAuction, "User_BidAuction"},
    {TrailEvent::User_WinAuction, "User_WinAuction"},
    {TrailEvent::User_VIPActivation, "User_VIPActivation"},
    {TrailEvent::Char_ItemEquip, "Char_ItemEquip"},
    {TrailEvent::Char_ItemDequip, "Char_ItemDequip"},
    {TrailEvent::AuctionMerchandiseUpdate, "AuctionMerchandiseUpdate"},
    {TrailEvent::PrisonerReleased, "PrisonerReleased"},
    {TrailEvent::User_BattleStart, "User_BattleStart"},
    {TrailEvent::User_BattleEnd, "User_BattleEnd"},
    {TrailEvent::User_MonsterAttack, "User_MonsterAttack"},
    {TrailEvent::MarchInfo, "MarchInfo"},
    {TrailEvent::MarchEnd, "MarchEnd"},
    {TrailEvent::User_TroopMarched, "User_TroopMarched"},
    {TrailEvent::User_TroopWoundered, "User_TroopWoundered"},
    {TrailEvent::User_TroopLost, "User_TroopLost"},
    {TrailEvent::User_TroopGain, "User_TroopGain"},
    {TrailEvent::User_HappeningEvent, "User_HappeningEvent"},
    {TrailEvent::User_LoginReward, "User_LoginReward"},
    {TrailEvent::User_GatherResource, "User_GatherResource"},
    {TrailEvent::User_CollectResource, "User_CollectResource"},
    {TrailEvent::AllianceBuildingDonate, "AllianceBuildingDonate"},
    {TrailEvent::AllianceBuildingRepair, "AllianceBuildingRepair"},
    {TrailEvent::AllianceBuildingPointRecharge, "AllianceBuildingPointRecharge"},
    {TrailEvent::DepositResourceToAllianceBank, "DepositResourceToAllianceBank"},
    {TrailEvent::WithdrawResourceToAllianceBank, "WithdrawResourceToAllianceBank"},
    {TrailEvent::AllianceResearchDonate, "AllianceResearchDonate"},
    {TrailEvent::AllianceResearchPointRecharge, "AllianceResearchPointRecharge"},
    {TrailEvent::User_AllianceGiftRecived, "User_AllianceGiftRecived"},
    {TrailEvent::User_ServerMove, "User_ServerMove"},
}};

} // namespace

// Looks the value up in Names, so the result is the enumerator's bare name with its prefix, for
// example "Char_Dead" for TrailEvent::Char_Dead. The text comes from the table and not from the
// enumerator itself, so renaming an enumerator leaves the output unchanged until its row's text is
// edited too.
std::string ToString(TrailEvent value) {
    return Detail::EnumToString<TrailEvent>(Names, value);
}

// Searches the same table by text. The optional result keeps a failed parse apart from
// TrailEvent::Invalid, which has a row of its own: the text "Invalid" names a listed event.
// Callers should therefore test whether a value is present before comparing it with Invalid.
std::optional<TrailEvent> ParseTrailEvent(std::string_view name) {
    return Detail::EnumParse<TrailEvent>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
