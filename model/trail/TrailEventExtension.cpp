/*
 * Holds a fixed table of which parameters belong to which trail event and answers membership
 * questions about it. The first call to Parameters runs Build, which fills a ParameterDictionary
 * through Add, one row per event; the finished table is then shared by later callers.
 * ContainsParameter goes through Parameters, then operator[], then a set lookup. Add and
 * operator[] are both strict: a repeated event or an event without a row ends in an exception, not
 * in a silent overwrite or an empty set.
 */
#include "model/trail/TrailEventExtension.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

namespace Tarnwick::Skarvo::Model {

// Registers an event's whole set in one call; nothing is merged, so its parameters have to be
// given together. The list becomes an unordered set, so its order carries no meaning and a
// parameter written twice counts once.
void ParameterDictionary::Add(TrailEvent trailEvent, std::initializer_list<UserParameter> parameters) {
    // Checked first because emplace on an existing key would quietly keep the old set and drop the
    // new list. A second row for the same event therefore throws out of Build and so out of
    // Parameters.
    if (sets.contains(trailEvent)) {
        throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                    ToString(trailEvent));
    }
    sets.emplace(trailEvent, std::unordered_set<UserParameter>(parameters.begin(), parameters.end()));
}

// Returns a reference into the table, not a copy, so it must not outlive this dictionary. Being
// const, the lookup cannot insert an empty row for an unknown event the way the operator[] of
// std::map does.
const std::unordered_set<UserParameter>& ParameterDictionary::operator[](TrailEvent trailEvent) const {
    const auto found = sets.find(trailEvent);
    if (found == sets.end()) {
        throw std::out_of_range("The given key '" + ToString(trailEvent) +
                                "' was not present in the dictionary.");
    }
    return found->second;
}

namespace {

// A new event needs its own row here before it can be queried without an exception, and each event
// may appear only once.
ParameterDictionary Build() {
    using E = TrailEvent;
    using P = UserParameter;
    ParameterDictionary table;
    table.Add(E::User_QuestComplete, {P::Quest, P::QuestType, P::ExpGet, P::ItemGet, P::UserLevel, P::Exp,
                                      P::ResourceGet, P::CashMoneyGet});
    table.Add(E::User_ItemGet, {P::Cause, P::ItemBox, P::ItemBoxCnt, P::UserLevel, P::ItemGet});
    table.Add(E::User_ExpGet, {P::Type, P::ExpGet, P::Cause, P::Exp, P::UserLevel, P::ExpMax});
    // The change is listed as Before and After here, while User_ItemUpgrade and User_SkillUpgrade
    // list ChangeBefore and Change. A query for After is true on this row and false on those.
    table.Add(E::User_Levelup, {P::Type, P::Before, P::After, P::ExpGet, P::Exp, P::ExpMax, P::UserLevel});
    table.Add(E::User_FieldMove, {P::UserLevel, P::PosXYZ, P::PosXYZBefore, P::Type});
    table.Add(E::User_CharacterEnchant,
              {P::CharId, P::Type, P::Item, P::GemType, P::Before, P::After, P::UserLevel});
    // The two kinds of money use separate keys: CashMoneyGet with CashMoney here, PrimiumCashGet
    // with PrimiumCashMoney in the next row. Only that next row also lists IAPPackage.
    table.Add(E::User_CashMoneyGet, {P::CashMoneyGet, P::Cause, P::CashMoney, P::UserLevel});
    table.Add(E::User_CashPrimiumMoneyGet,
              {P::PrimiumCashGet, P::Cause, P::IAPPackage, P::PrimiumCashMoney, P::UserLevel});
    table.Add(E::User_CashMoneyUse, {P::CashMoneyUse, P::Cause, P::CashMoney, P::UserLevel});
    table.Add(E::User_CashPrimiumMoneyUse, {P::PrimiumCashUse, P::Cause, P::PrimiumCashMoney, P::UserLevel});
    table.Add(E::User_ItemOpen, {P::ItemBox, P::ItemBoxCnt, P::ItemBoxStackCnt, P::ItemGet, P::UserLevel,
                                 P::ResourceGet, P::CashMoneyGet});
    table.Add(E::User_ItemCreate, {P::Kind, P::Cost, P::ItemGet, P::ItemGetUID, P::UserLevel,
                                   P::EquipmentQuality, P::EquipmentStat});
    table.Add(E::User_ItemUpgrade, {P::Item, P::ItemUID, P::ChangeBefore, P::Change, P::Cost,
                                    P::CostEquipment, P::EquipmentStat, P::UserLevel});
    table.Add(E::User_SkillUse, {P::Skill, P::UserLevel, P::SkillStat});
    table.Add(E::User_SkillUpgrade, {P::Skill, P::ChangeBefore, P::Change, P::UserLevel, P::PointsUse});
    table.Add(E::User_NameChange, {P::NameBefore, P::Name, P::UserLevel});
    table.Add(E::User_ProfileChange, {P::ProfileBefore, P::Profile, P::UserLevel});
    table.Add(E::User_CashShopEnter, {P::UserPrimiumCash, P::UserFreeCash, P::UserLevel});
    table.Add(E::User_CashShopBuy,
              {P::PurchaseSN, P::Result, P::CashUseSN, P::Receipt_key, P::Receipt, P::Market, P::Pay_type,
               P::Currency_type, P::Item, P::ItemUID, P::PurchasePrice, P::UserPrimiumCash, P::UserFreeCash,
               P::UserLevel, P::CashShopType});
    // The guild rows share GuildId, GuildType, Quota, MasterId, UserLevel, GuildAbbreviation and
    // GuildName. User_GuildDestroy has just these; the others add their own, such as ApproverId
    // for joining and ExpellerId for leaving.
    table.Add(E::User_GuildCreate, {P::GuildId, P::GuildType, P::Quota, P::MasterId, P::UserLevel,
                                    P::GuildAbbreviation, P::GuildName, P::GuildDesc, P::JoiningCondition});
    table.Add(E::User_GuildDestroy, {P::GuildId, P::GuildType, P::Quota, P::MasterId, P::UserLevel,
                                     P::GuildAbbreviation, P::GuildName});
    table.Add(E::User_GuildInvited, {P::GuildId, P::GuildType, P::Quota, P::MasterId, P::InviterId,
                                     P::UserLevel, P::GuildAbbreviation, P::GuildName, P::InvitedId});
    table.Add(E::User_GuildJoin, {P::GuildId, P::GuildType, P::Quota, P::MasterId, P::ApproverId,
                                  P::UserLevel, P::GuildAbbreviation, P::GuildName});
    table.Add(E::User_GuildLeave, {P::GuildId, P::GuildType, P::Quota, P::MasterId, P::ExpellerId,
                                   P::UserLevel, P::GuildAbbreviation, P::GuildName});
    table.Add(E::User_MailSend, {P::MailId, P::ReceiverId, P::UserLevel});
    table.Add(E::User_MailDestroy, {P::MailId, P::UserName, P::UserLevel});
    table.Add(E::User_MailRead, {P::MailId, P::MailType, P::UserName, P::UserLevel, P::ItemGet});
    table.Add(E::Char_ExpGet, {P::ExpGet, P::Exp, P::ExpMax, P::CharacterName, P::CharacterLevel, P::HeroId,
                               P::CharacterLevelBefore});
    table.Add(E::Char_TitleEquip, {P::Title, P::Change, P::CharacterName, P::CharacterLevel, P::Class});
    table.Add(E::User_VIPLevelUp, {P::Cause, P::BeforeVIPLevel, P::CurrentVIPLevel, P::VIPPointGet,
                                   P::VIPPoint, P::VIPPointMax, P::UserLevel});
    table.Add(E::User_VIPPointGet,
              {P::Cause, P::CurrentVIPLevel, P::VIPPointGet, P::VIPPoint, P::VIPPointMax, P::UserLevel});
    // UserLevel is absent, so asking for it returns false; the lookup itself succeeds because the
    // row exists.
    table.Add(E::User_Create, {P::Country, P::OsType, P::OsVersion, P::Market, P::Language});
    table.Add(E::User_BanStatusChange, {P::BanStatusBefore, P::BanStatus, P::UserLevel});
    table.Add(E::User_CharacterCreate, {P::CharacterName, P::Class, P::UserLevel, P::CharacterLevel});
    table.Add(E::User_ItemUse, {P::UsingType, P::UserLevel, P::ItemUse});
    // The same seven parameters as Char_ExpGet plus UserLevel, which is false for that row and
    // true for this one.
    table.Add(E::Char_LevelUp, {P::ExpGet, P::Exp, P::ExpMax, P::CharacterName, P::CharacterLevel, P::HeroId,
                                P::CharacterLevelBefore, P::UserLevel});
    // Connect and disconnect list the same nine parameters. The rows are independent sets, so a
    // parameter added to one has to be added to the other to keep them alike.
    table.Add(E::User_AccessConnect, {P::ClientIPAddr, P::Country, P::OsType, P::OsVersion, P::Market,
                                      P::Language, P::UserPrimiumCash, P::UserFreeCash, P::UserLevel});
    table.Add(E::User_AccessDisconnect, {P::ClientIPAddr, P::Country, P::OsType, P::OsVersion, P::Market,
                                         P::Language, P::UserPrimiumCash, P::UserFreeCash, P::UserLevel});
    table.Add(E::User_StageEnd,
              {P::StageId, P::Result, P::UserLevel, P::PartyId, P::PlayerCnt, P::PosXYZ, P::MarchId});
    table.Add(E::User_DungeonStart, {P::DungeonId, P::PlayerCnt, P::UserLevel, P::PosXYZ, P::MarchId});
    table.Add(E::User_DungeonEnd, {P::DungeonId, P::FinishType, P::Record, P::ElapsedTime, P::PlayerCnt,
                                   P::UserLevel, P::PosXYZ, P::MarchId});
    table.Add(E::User_MileageGet, {P::MileageGet, P::Cause, P::Mileage, P::UserLevel, P::PosXYZ});
    table.Add(E::User_MileageUse, {P::MileageUse, P::Cause, P::Mileage, P::UserLevel, P::PosXYZ});
    table.Add(E::User_IngameShopBuy, {P::Item, P::Quantity, P::PurchaseCurrency, P::PurchasePrice,
                                      P::UserPrimiumCash, P::UserFreeCash, P::UserLevel, P::ShopId});
    table.Add(E::User_StackakbleItemChange,
              {P::UserLevel, P::ResourceGet, P::ResourceRemains, P::ResourceUse});
    // The four room rows share nine parameters and differ in the rest: creation adds
    // RallyCapacity, while the other three add Participants. Joining also has UserName, and
    // leaving has ExpellerId.
    table.Add(E::User_RoomCreate, {P::RoomId, P::Mode, P::RoomType, P::Quota, P::HostId, P::UserLevel,
                                   P::RallyCapacity, P::TargetPosXYZ, P::TargetId, P::PosXYZ});
    table.Add(E::User_RoomDestroy, {P::RoomId, P::Mode, P::RoomType, P::Quota, P::HostId, P::UserLevel,
                                    P::Participants, P::TargetPosXYZ, P::TargetId, P::PosXYZ});
    table.Add(E::User_RoomJoin, {P::RoomId, P::Mode, P::RoomType, P::Quota, P::HostId, P::UserName,
                                 P::UserLevel, P::Participants, P::TargetPosXYZ, P::TargetId, P::PosXYZ});
    table.Add(E::User_RoomLeave, {P::RoomId, P::Mode, P::RoomType, P::Quota, P::HostId, P::ExpellerId,
                                  P::UserLevel, P::Participants, P::TargetPosXYZ, P::TargetId, P::PosXYZ});
    table.Add(E::Char_Dead, {P::CharacterName, P::CharacterLevel, P::Class, P::GemInfo, P::HeroOwner});
    table.Add(E::User_StatPointGet, {P::Cause, P::StatPointGet, P::StatPoint, P::UserLevel});
    table.Add(E::User_ItemEquip, {P::Item, P::ItemUID, P::UserLevel, P::EquipmentQuality, P::EquipmentStat});
    table.Add(E::User_ItemDequip, {P::Item, P::ItemUID, P::UserLevel, P::EquipmentQuality, P::EquipmentStat});
    table.Add(E::User_BidAuction,
              {P::AuctionItemId, P::Component, P::BidPrice, P::LatestHighestBid, P::DelayTime, P::UserLevel});
    table.Add(E::User_WinAuction, {P::AuctionItemId, P::Component, P::FinalPrice, P::UserLevel});
    table.Add(E::User_VIPActivation,
              {P::Cause, P::AdditionalTime, P::EstimatedEndTime, P::VIPLevel, P::UserLevel});
    table.Add(E::Char_ItemEquip, {P::Item, P::CharacterName, P::CharacterLevel, P::Class, P::Type, P::GemType,
                                  P::SkillLevelBefore, P::SkillLevelAfter, P::UserLevel});
    // Unlike the User_ItemEquip and User_ItemDequip pair, whose sets are equal, this row has one
    // parameter more than its equip counterpart: Executor.
    table.Add(E::Char_ItemDequip,
              {P::Item, P::CharacterName, P::CharacterLevel, P::Class, P::Type, P::GemType,
               P::SkillLevelBefore, P::SkillLevelAfter, P::UserLevel, P::Executor});
    table.Add(E::AuctionMerchandiseUpdate, {P::AuctionItemId, P::Component, P::InitialPrice, P::MinBidPrice});
    table.Add(E::PrisonerReleased, {P::Type, P::HeroInfo, P::OwnerId, P::UserName, P::UserLevel});
    table.Add(E::User_BattleStart, {P::BattleID, P::TargetType, P::TargetId, P::TargetAllianceID,
                                    P::UserPosition, P::HP, P::UserLevel, P::PosXYZ, P::MarchId});
    table.Add(E::User_BattleEnd, {P::BattleID, P::TargetType, P::TargetId, P::TargetAllianceID,
                                  P::UserPosition, P::HP, P::UserLevel, P::PosXYZ, P::MarchId});
    table.Add(E::User_MonsterAttack,
              {P::Monster, P::MonsterLevel, P::UserLevel, P::PosXYZ, P::Result, P::MarchId, P::FirstKill});
    table.Add(E::MarchInfo, {P::UserLevel, P::MarchId, P::RallyId, P::HeroInfo, P::TroopAmount, P::TroopMax,
                             P::TroopInfo, P::Power, P::MarchPurpose, P::MarchStatus, P::StartPosXYZ,
                             P::TargetType, P::TargetId, P::TargetUser, P::EndPosXYZ, P::DelayTime});
    // Of the sixteen parameters in the MarchInfo row only MarchId is listed here, so it is the one
    // key the two rows have in common.
    table.Add(E::MarchEnd, {P::MarchId});
    table.Add(E::User_TroopMarched, {P::Type, P::MarchId, P::TroopInfo, P::IdleTroopInfo, P::UserLevel});
    table.Add(E::User_TroopWoundered,
              {P::Cause, P::WoundedTroop, P::WoundedTroopTotal, P::TroopTotal, P::TroopPower, P::UserLevel});
    table.Add(E::User_TroopLost, {P::Cause, P::TroopLost, P::TroopTotal, P::TroopPower, P::UserLevel});
    // This row and the two after it hold a single parameter each and leave out UserLevel.
    table.Add(E::User_HappeningEvent, {P::Type});
    table.Add(E::User_LoginReward, {P::ConsecutiveLogin});
    table.Add(E::User_RewardMembership, {P::MembershipID});
    // This row and the next use AllianceId, whereas the guild rows above use GuildId.
    table.Add(E::User_AllianceGiftRecived,
              {P::Type, P::GiftId, P::UserCastleLevel, P::UserLevel, P::AllianceId});
    table.Add(E::User_ServerMove, {P::ServerNameGoal, P::UserCastleLevel, P::UserLevel, P::AllianceId});
    return table;
}

} // namespace

const ParameterDictionary& TrailEventExtension::Parameters() {
    // Built on first use, and the language makes concurrent first calls wait until it is ready. If
    // Build throws, the static stays uninitialised and the next call runs Build again.
    static const ParameterDictionary parameters = Build();
    return parameters;
}

// False means the event has a row that lacks the parameter; an event with no row throws
// std::out_of_range instead. For example, MarchEnd with MarchId gives true and MarchEnd with
// UserLevel gives false.
bool TrailEventExtension::ContainsParameter(TrailEvent trailEvent, UserParameter parameter) {
    return Parameters()[trailEvent].contains(parameter);
}

} // namespace Tarnwick::Skarvo::Model
