/*
 * Holds compile-time constants and no executable code: a declaration pairs a wire name with a C++
 * signature, and the signature lives only in the constant's type. A call site passes the constant
 * to a typed send, request or registration, which takes the text from Name and can check its
 * arguments with RouteTakes or read the reply as Route::Reply. Notices run the other way: their
 * parameter list fixes the types and the order in which NoticeHandler reads values for a handler.
 * Nothing here is mutable and no call order is needed, but changing a type or a string changes
 * what both directions exchange.
 */
#pragma once

// Every route of the game server and every notice it pushes, each declared once with its name exactly as it
// travels and the types it carries: `Routes::<Feature>::<Name>` is a `Route<Reply(Arguments...)>` (a void
// reply: the route is only sent), `Notices::<Feature>::<Name>` a `Notice<Parameters...>`. The controllers
// send, request and register through these declarations, the tests' recording front and the local game server
// name their routes by them. The types are only declared here; who sends or reads a value includes its
// record.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/connection/Route.h"

namespace Tarnwick::Skarvo {
// DateTime is used by value below, as in a route answering DateTime, although it is incomplete
// here. That is legal because a function type may name incomplete parameter and return types; the
// full class is needed only where a value is made, sent or read.
class DateTime;
// This one sits directly in Tarnwick::Skarvo rather than in Model, so the route that answers with
// it names it without the Model prefix.
class ProtobufDummy;
// Compare has no default here, so a use in this header must spell out all three arguments, as the
// hero/captured notice does with std::less<int32_t>. A default may be given only once in a scope,
// so adding one here would clash with a definition that also gives one.
template <class K, class V, class Compare> class SortedDictionary;
} // namespace Tarnwick::Skarvo

namespace Tarnwick::Skarvo::Model {
// From inside Routes::Alliance or Notices::Alliance the bare word Alliance finds the feature
// namespace, not this class. The declarations below therefore write Model::Alliance, and the same
// holds for Hero and TroopFormation.
class Alliance;
class AllianceApplicant;
class AllianceBattleLog;
// Keep struct or class the same as in the type's definition. The language accepts a mismatch, but
// some compilers warn about it, and Microsoft's ABI encodes the keyword in symbol names, so a
// mismatch can surface as a link error.
struct AllianceConfigParameter;
class AllianceDiplomacyResponse;
struct AllianceResearchProgress;
struct AllianceSupportComponentParameter;
struct AllianceSupportParameter;
struct AllianceSupportReceiveParameter;
struct AllianceCreateParameter;
struct AllianceLeaflet;
class AllianceMarchInfo;
class AllianceMember;
class AllianceMembersParameter;
struct AlliancePreferenceData;
class AlliancePreferencesParameter;
class AuctionStatus;
struct BailListItemInfo;
struct BookMarkData;
class Captive;
class Cost;
class CraftMaterial;
class DivinePowerPurgeResult;
class EquipmentItem;
struct GachaParameter;
class Hero;
class LoginParameter;
struct LoginResult;
class MarchAlert;
class MissionStatus;
class PaymentParameter;
struct PaymentPurchaseResponse;
class PlayerInfo;
class RankingEntity;
class Resource;
class ServerInfo;
class TreatmentParameter;
class TroopFormation;
class UserAppearance;
class UserBlockInfo;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Model::Chatting {
class ChatMessage;
}

namespace Tarnwick::Skarvo::MiniGame::FiveCardDraw {
// Routes has a MiniGame namespace of its own that hides this outer one, so the Betting route must
// name Card from the global scope with a leading double colon. Shortening that path would make the
// lookup start in Routes::MiniGame and fail.
struct Card;
} // namespace Tarnwick::Skarvo::MiniGame::FiveCardDraw

namespace Tarnwick::Skarvo::Model::UserComponents {
class MiniGameDealResponse;
} // namespace Tarnwick::Skarvo::Model::UserComponents

namespace Tarnwick::Skarvo::Model::Mails {
class Mail;
struct UnreadMailCategory;
} // namespace Tarnwick::Skarvo::Model::Mails

namespace Tarnwick::Skarvo::Model::World {
class AreaHistory;
class AreaSubscription;
class BattleLog;
class BattleResult;
struct Coordinate;
class DungeonEncounterLog;
// RequiredInNotice is specialised for a shared_ptr to exactly this class. A notice declared with
// another wrapper around it, such as an optional, would not match that specialisation, and an
// absent value would then reach the handler instead of raising ProtocolException.
class March;
// A separate type from March, so the rule that a march must be present does not extend to it:
// absent from a notice, it arrives as a null pointer.
class MarchAppearance;
class MarchExtraData;
struct MarchHistory;
class MarchParameter;
class MarchResultParameter;
class MarchTroopInfo;
class ThroneConqueror;
class ThronePrivilege;
class Tile;
class WarRally;
class WarRallyParticipant;
} // namespace Tarnwick::Skarvo::Model::World

namespace Tarnwick::Skarvo::Model::World::TileDetails {
class ElitePlantationSummary;
}

namespace Tarnwick::Skarvo::Routes {

using Model::Net::Route;
// An alias, not a new type: Ptr<T> and std::shared_ptr<T> are interchangeable in argument checks
// and template specialisations. A shared_ptr to an incomplete type may be named and copied freely,
// which lets this header do without the records' definitions.
template <class T> using Ptr = std::shared_ptr<T>;

namespace Account {
// The braces initialise Name, the only member. Being inline and constexpr, the constant is one
// object across all translation units and is ready before any dynamic initialisation, and its
// string_view points at a literal that lives as long as the program.
inline constexpr Route<Ptr<Model::UserBlockInfo>(int32_t)> AddBlockUser{"account/AddBlockUser"};
// A void reply type means the route is only sent, so a caller has no typed answer to wait for and
// cannot learn the outcome from this declaration.
inline constexpr Route<void(int32_t)> AddCash{"account/addCash"};
inline constexpr Route<void(int32_t)> ChangeTutorialPhase{"account/ChangeTutorialPhase"};
inline constexpr Route<Model::World::Coordinate()> CompleteTutorial{"account/CompleteTutorial"};
// A string literal may be passed for a std::string parameter, since ArgumentFits asks
// non-arithmetic types only for an implicit conversion. AsParameter then turns it into a real
// std::string, so the value kept does not point into the caller's buffer.
inline constexpr Route<bool(std::string, std::string, int32_t)> ConnectOrChange{"account/ConnectOrChange"};
// The list itself is behind a pointer, so the type can express no list at all as well as an empty
// one. Check the outer pointer before iterating, and the elements too, as they are pointers
// themselves.
inline constexpr Route<Ptr<std::vector<Ptr<Model::ServerInfo>>>()> GetServerList{"account/GetServerList"};
inline constexpr Route<Ptr<Model::LoginResult>(Ptr<Model::LoginParameter>)> Login{"account/Login"};
// Login and LoginDevelop have the same C++ type, because only the signature is part of it. Using
// one in place of the other compiles without a word; Name alone tells them apart at run time.
inline constexpr Route<Ptr<Model::LoginResult>(Ptr<Model::LoginParameter>)> LoginDevelop{
    "account/LoginDevelop"};
inline constexpr Route<bool()> LumoLogout{"account/LumoLogout"};
inline constexpr Route<void(int32_t)> RemoveBlockUser{"account/RemoveBlockUser"};
inline constexpr Route<Ptr<std::vector<Ptr<Model::UserAppearance>>>(std::string)> SearchUserAppearances{
    "account/SearchUserAppearances"};
// Both parameters are std::string, so the compiler cannot notice them being swapped. The order of
// the arguments at the call site is the order in the signature.
inline constexpr Route<bool(std::string, std::string)> Validate{"account/Validate"};
} // namespace Account

namespace Alliance {
inline constexpr Route<Ptr<Model::AllianceLeaflet>(int32_t)> Apply{"Alliance/Apply"};
inline constexpr Route<void(int32_t)> Approve{"Alliance/Approve"};
// The two widths catch a swap. With an int64_t variable given first, int32_t{a} would narrow,
// ArgumentFits is false for that parameter and RouteTakes yields false. The reverse direction is
// fine: an int32_t given for the int64_t widens without loss.
inline constexpr Route<void(int32_t, int64_t)> ApproveInvitation{"Alliance/ApproveInvitation"};
// Two parameters of the same type give no such protection: exchanged arguments still satisfy
// RouteTakes.
inline constexpr Route<void(int32_t, int32_t)> ChangeGrade{"Alliance/ChangeGrade"};
inline constexpr Route<void(int32_t, std::string)> ChangeGradeName{"Alliance/ChangeGradeName"};
inline constexpr Route<void(int32_t)> ChangeMaster{"Alliance/ChangeMaster"};
inline constexpr Route<bool(std::string)> CheckNameDuplicated{"Alliance/CheckNameDuplicated"};
inline constexpr Route<bool(std::string)> CheckShortNameDuplicated{"Alliance/CheckShortNameDuplicated"};
inline constexpr Route<void()> ClearUnopenableGifts{"Alliance/ClearUnopenableGifts"};
inline constexpr Route<Ptr<Model::Alliance>(Ptr<Model::AllianceCreateParameter>)> Create{"Alliance/Create"};
inline constexpr Route<bool()> Destroy{"Alliance/Destroy"};
// Here the list is returned by value, so the caller gets a vector that may be empty but is never a
// null pointer. The routes that answer Ptr<std::vector<...>> need a null check first; do not copy
// handling code from one kind to the other unchanged.
inline constexpr Route<std::vector<Ptr<Model::UserAppearance>>(int32_t)> GetInvitationUsers{
    "Alliance/GetInvitationUsers"};
inline constexpr Route<Ptr<Model::AllianceLeaflet>(int32_t)> GetLeaflet{"Alliance/GetLeaflet"};
inline constexpr Route<Ptr<Model::AllianceMembersParameter>(int32_t)> GetMembers{"Alliance/GetMembers"};
inline constexpr Route<Ptr<std::vector<Ptr<Model::AllianceLeaflet>>>(int32_t)> GetRecommendedDiplomacyList{
    "Alliance/GetRecommendedDiplomacyList"};
inline constexpr Route<Ptr<std::vector<Ptr<Model::AllianceLeaflet>>>(int32_t)> GetRecommendedJoinList{
    "Alliance/GetRecommendedJoinList"};
inline constexpr Route<bool(int32_t)> Invite{"Alliance/Invite"};
inline constexpr Route<bool(int32_t)> Kick{"Alliance/Kick"};
inline constexpr Route<bool()> Leave{"Alliance/Leave"};
inline constexpr Route<void(int32_t)> OpenGift{"Alliance/OpenGift"};
inline constexpr Route<void(int32_t)> Refuse{"Alliance/Refuse"};
inline constexpr Route<void()> RefuseAll{"Alliance/RefuseAll"};
inline constexpr Route<void(int32_t, int64_t)> RefuseInvitation{"Alliance/RefuseInvitation"};
inline constexpr Route<void(int32_t)> RemoveGift{"Alliance/RemoveGift"};
inline constexpr Route<std::vector<Ptr<Model::UserAppearance>>(std::string, int32_t)> SearchInvitationUsers{
    "Alliance/SearchInvitationUsers"};
inline constexpr Route<Ptr<std::vector<Ptr<Model::AllianceLeaflet>>>(std::string, int32_t)> SearchJoinList{
    "Alliance/SearchJoinList"};
// The first segment is lower case here, unlike the other names in this group. The text is sent as
// written, so do not bring it in line with its neighbours.
inline constexpr Route<bool(Ptr<Model::AllianceConfigParameter>)> SetConfig{"alliance/SetConfig"};
inline constexpr Route<void(int32_t, int32_t, int32_t)> SetFlagPreset{"Alliance/SetFlagPreset"};
// The same wire name also exists as a notice, Notices::Alliance::Update, with a different payload:
// this route answers a whole Model::Alliance, while the notice carries an AllianceConfigParameter.
// Name text alone does not identify the types.
inline constexpr Route<Ptr<Model::Alliance>()> Update{"Alliance/Update"};
// A braced list has no type that a deduced argument pack could take, so an empty id list has to be
// written as std::vector<int32_t>{} wherever the arguments are deduced.
inline constexpr Route<Ptr<std::vector<Ptr<Model::AllianceBattleLog>>>(int32_t, std::vector<int32_t>)>
    UpdateBattleLog{"Alliance/UpdateBattleLog"};
inline constexpr Route<Ptr<Model::AlliancePreferenceData>(int32_t)> UpdatePreference{
    "Alliance/UpdatePreference"};
// The same record type travels both ways, as the argument and as the reply. They are separate
// values: the reply is read into its own type and is not the object that was passed in.
inline constexpr Route<Ptr<Model::AlliancePreferencesParameter>(Ptr<Model::AlliancePreferencesParameter>)>
    UpdatePreferenceList{"Alliance/UpdatePreferenceList"};
} // namespace Alliance

// The relations between alliances. A relation change answers what it removed and added; a union request
// answers its result as the number of an AllianceDiplomacyRequestUnionTrait; the sites of the united
// alliances come in the map holder's site lists (ProtobufDummy's dic2).
namespace AllianceDiplomacy {
inline constexpr Route<Ptr<Model::AllianceDiplomacyResponse>(int32_t)> AcceptUnion{
    "AllianceDiplomacy/AcceptUnion"};
inline constexpr Route<Ptr<Model::AllianceLeaflet>(int32_t)> GetAllianceLeaflet{
    "AllianceDiplomacy/GetAllianceLeaflet"};
inline constexpr Route<Ptr<ProtobufDummy>()> GetUnionTerritory{"AllianceDiplomacy/GetUnionTerritory"};
inline constexpr Route<bool()> RemoveRequestAll{"AllianceDiplomacy/RemoveRequestAll"};
// The reply is a plain number, not the AllianceDiplomacyResponse that the neighbouring relation
// changes give, so code shared between them cannot treat the answers alike.
inline constexpr Route<int32_t(int32_t)> RequestUnion{"AllianceDiplomacy/RequestUnion"};
inline constexpr Route<Ptr<Model::AllianceDiplomacyResponse>(int32_t)> SetEnemy{"AllianceDiplomacy/SetEnemy"};
inline constexpr Route<Ptr<Model::AllianceDiplomacyResponse>(int32_t)> SetFriendly{
    "AllianceDiplomacy/SetFriendly"};
inline constexpr Route<Ptr<Model::AllianceDiplomacyResponse>(int32_t)> SetNeutral{
    "AllianceDiplomacy/SetNeutral"};
} // namespace AllianceDiplomacy

// The alliance research: a donation answers the family's progress; a recharge and a goal change answer true
// once the server has taken them.
namespace AllianceResearch {
// The progress is returned by value, so reading this reply needs the full definition of
// AllianceResearchProgress, which this header only forward declares. A translation unit that
// merely mentions the route does not need it.
inline constexpr Route<Model::AllianceResearchProgress(int32_t)> Contribute{"AllianceResearch/Contribute"};
inline constexpr Route<Model::AllianceResearchProgress(int32_t)> ContributeCash{
    "AllianceResearch/ContributeCash"};
inline constexpr Route<bool()> Recharge{"AllianceResearch/Recharge"};
inline constexpr Route<bool(int32_t)> SetGoal{"AllianceResearch/SetGoal"};
} // namespace AllianceResearch

// The alliance help requests: each answers the alliance's open requests (and, to a help-all, how many
// helps it gave).
namespace AllianceSupport {
// RequestSupport, Support and UpdateSupport share one reply type, so a single completion can
// handle the three. Only this one takes an argument.
inline constexpr Route<Ptr<Model::AllianceSupportComponentParameter>(Ptr<Model::AllianceSupportParameter>)>
    RequestSupport{"AllianceSupport/RequestSupport"};
inline constexpr Route<Ptr<Model::AllianceSupportComponentParameter>()> Support{"AllianceSupport/Support"};
inline constexpr Route<Ptr<Model::AllianceSupportComponentParameter>()> UpdateSupport{
    "AllianceSupport/UpdateSupport"};
} // namespace AllianceSupport

namespace Attendance {
// With no parameters and a void reply, RouteTakes holds for an empty argument list alone; passing
// even one value makes the sizes differ and gives false.
inline constexpr Route<void()> Check{"Attendance/Check"};
} // namespace Attendance

namespace Auction {
// Both numbers are int32_t, and a wider value is refused even if it would fit: 5 passed as int64_t
// fails, because the check looks at the type of a forwarded argument, not at its value.
inline constexpr Route<Ptr<Model::AuctionStatus>(int32_t, int32_t)> Bid{"Auction/Bid"};
inline constexpr Route<std::vector<Ptr<Model::AuctionStatus>>()> GetAll{"Auction/GetAll"};
inline constexpr Route<std::vector<Ptr<Model::AuctionStatus>>()> GetClosedList{"Auction/GetClosedList"};
inline constexpr Route<void(int32_t)> RetrieveCash{"Auction/RetrieveCash"};
} // namespace Auction

namespace Barter {
inline constexpr Route<int32_t(int32_t)> Buy{"Barter/Buy"};
// The caller must supply the time; it is an ordinary argument of the route. The reply is a bare
// int32_t, so it has no separate state for an absent value.
inline constexpr Route<int32_t(DateTime)> GetDailyPickItem{"Barter/GetDailyPickItem"};
inline constexpr Route<std::vector<int32_t>()> Refresh{"Barter/Refresh"};
} // namespace Barter

namespace Chat {
inline constexpr Route<std::vector<std::string>()> GetAllianceMessages{"Chat/GetAllianceMessages"};
// The reply is an ordered map from a string to a list of strings. Looking a key up with operator[]
// would insert an empty list for a missing key, so use find or at when absence matters.
inline constexpr Route<std::map<std::string, std::vector<std::string>>(std::string)> GetChatAuthToken{
    "Chat/GetChatAuthToken"};
inline constexpr Route<std::vector<std::string>()> GetPublicMessages{"Chat/GetPublicMessages"};
inline constexpr Route<Ptr<Model::UserAppearance>(int32_t)> InvitePrivateRoom{"Chat/InvitePrivateRoom"};
inline constexpr Route<void(int32_t)> ReadPrivateMessage{"Chat/ReadPrivateMessage"};
inline constexpr Route<void(std::string)> SendAlliance{"Chat/SendAlliance"};
inline constexpr Route<void(int32_t, std::string)> SendPrivateMessage{"Chat/SendPrivateMessage"};
inline constexpr Route<void(std::string)> SendPublic{"Chat/SendPublic"};
// bool counts as arithmetic, so an int is refused for the second parameter: bool{a} narrows for a
// value that is not a constant, even if it is 0 or 1. Pass a real bool, for instance the result of
// a comparison.
inline constexpr Route<void(int64_t, bool)> ShareBattleReport{"Chat/ShareBattleReport"};
inline constexpr Route<void(int64_t)> ShareScoutReport{"Chat/ShareScoutReport"};
// The coordinate travels by value, so there is no null case to handle, but the caller must include
// the definition of Coordinate to build one.
inline constexpr Route<void(Model::World::Coordinate)> ShareTargetCoordinate{"Chat/ShareTargetCoordinate"};
inline constexpr Route<std::string(std::string)> Translate{"Chat/Translate"};
} // namespace Chat

namespace City {
inline constexpr Route<void()> ShownBanishedPopup{"City/ShownBanishedPopup"};
} // namespace City

namespace Competition {
inline constexpr Route<int32_t(int32_t)> GetPhaseRank{"Competition/GetPhaseRank"};
inline constexpr Route<std::vector<std::string>(int32_t)> GetPrevFinalRankers{
    "Competition/GetPrevFinalRankers"};
inline constexpr Route<std::vector<std::string>(int32_t, int32_t)> GetPrevPhaseRankers{
    "Competition/GetPrevPhaseRankers"};
inline constexpr Route<int32_t(int32_t)> GetTotalRank{"Competition/GetTotalRank"};
} // namespace Competition

namespace Construction {
inline constexpr Route<void(int32_t)> Cancel{"construction/Cancel"};
inline constexpr Route<void(int32_t)> Collect{"construction/Collect"};
inline constexpr Route<void(int32_t)> Complete{"construction/Complete"};
// A query with a bool answer next to routes that are only sent. Start takes the same two int32_t
// arguments but gives no reply, so the two constants have different types and a typed request for
// one cannot be assigned to the other.
inline constexpr Route<bool(int32_t, int32_t)> ConstructionPossibleForFree{
    "construction/ConstructionPossibleForFree"};
inline constexpr Route<void(int32_t)> Demolition{"construction/Demolition"};
inline constexpr Route<void(int32_t)> Destroy{"construction/Destroy"};
inline constexpr Route<void(int32_t, int32_t)> Instant{"construction/Instant"};
// The constant's spelling and the wire text differ in case here. Name is a literal and is not
// derived from the identifier, so renaming the constant leaves the wire text alone, and the text
// must not be rebuilt from the identifier.
inline constexpr Route<void(int32_t)> InstantUpgrade{"construction/instantupgrade"};
inline constexpr Route<void(int32_t)> OpenProductionBuildingSlot{"construction/OpenProductionBuildingSlot"};
inline constexpr Route<void(int32_t)> Shorten{"construction/Shorten"};
inline constexpr Route<void(int32_t, int32_t)> Start{"construction/Start"};
inline constexpr Route<bool()> UpdateEffectCastleLevel{"construction/UpdateEffectCastleLevel"};
inline constexpr Route<void(int32_t)> Upgrade{"construction/Upgrade"};
inline constexpr Route<bool(int32_t)> UpgradeableForFree{"construction/UpgradeableForFree"};
} // namespace Construction

namespace DivinePower {
inline constexpr Route<bool()> ResetAll{"DivinePower/ResetAll"};
inline constexpr Route<bool(int32_t)> LearnSkill{"DivinePower/LearnSkill"};
inline constexpr Route<bool(int32_t)> LearnSubSkill{"DivinePower/LearnSubSkill"};
inline constexpr Route<bool(int32_t)> MaxLevelSubSkill{"DivinePower/MaxLevelSubSkill"};
// Table index, slot index, skill id.
inline constexpr Route<bool(int32_t, int32_t, int32_t)> EquipSkill{"DivinePower/EquipSkill"};
inline constexpr Route<bool(int32_t)> UseSkill{"DivinePower/UseSkill"};
} // namespace DivinePower

namespace Equipment {
inline constexpr Route<Ptr<Model::EquipmentItem>()> CompleteCraft{"equipment/CompleteCraft"};
// The materials are held by value in the vector. Naming the vector of an incomplete element type
// is fine here because nothing instantiates it, but a caller that builds or copies the list needs
// CraftMaterial in full.
inline constexpr Route<void(int32_t, std::vector<Model::CraftMaterial>)> Craft{"equipment/Craft"};
inline constexpr Route<void()> CraftFirstEquipment{"equipment/CraftFirstEquipment"};
inline constexpr Route<void(int32_t, int32_t)> Equip{"equipment/Equip"};
// The changed item comes back as a pointer, like the reply of CompleteCraft, whereas Craft is only
// sent and answers nothing.
inline constexpr Route<Ptr<Model::EquipmentItem>(int32_t, std::vector<int32_t>)> Reinforce{
    "equipment/Reinforce"};
inline constexpr Route<void(int32_t)> SetPreset{"equipment/SetPreset"};
inline constexpr Route<void()> Shorten{"equipment/Shorten"};
inline constexpr Route<void(int32_t)> UnEquip{"equipment/UnEquip"};
} // namespace Equipment

namespace Happening {
inline constexpr Route<void(int32_t)> CompleteHappening{"Happening/CompleteHappening"};
inline constexpr Route<void(DateTime)> SetInitialTime{"Happening/SetInitialTime"};
} // namespace Happening

namespace Hero {
// Three int32_t values in a row: any permutation of the arguments compiles, so the order has to be
// checked by hand at each call.
inline constexpr Route<void(int32_t, int32_t, int32_t)> AddGem{"hero/addgem"};
inline constexpr Route<void()> Cancel{"hero/cancel"};
inline constexpr Route<void()> CompleteEventSummon{"hero/CompleteEventSummon"};
inline constexpr Route<void()> CompleteRankUp{"hero/completerankup"};
inline constexpr Route<void()> CompleteRevive{"hero/completerevive"};
inline constexpr Route<void()> CompleteSummon{"hero/completesummon"};
inline constexpr Route<void(int32_t, int32_t, int32_t)> FeedExpItem{"hero/feedexpitem"};
inline constexpr Route<void(int32_t)> InstantRankUp{"hero/instantrankup"};
inline constexpr Route<void(int32_t)> InstantRevive{"hero/instantrevive"};
inline constexpr Route<void(int32_t)> InstantSummon{"hero/instantsummon"};
inline constexpr Route<void(int32_t, int32_t)> RemoveGem{"hero/removegem"};
inline constexpr Route<void(int32_t, int32_t)> RestoreGem{"hero/restoregem"};
inline constexpr Route<void(int32_t, int32_t)> SetNomination{"hero/setnomination"};
inline constexpr Route<void()> Shorten{"hero/shorten"};
inline constexpr Route<void(int32_t)> StartEventQueue{"hero/StartEventQueue"};
inline constexpr Route<void(int32_t)> StartRankUp{"hero/startrankup"};
inline constexpr Route<void(int32_t)> StartRevive{"hero/startrevive"};
inline constexpr Route<void(int32_t)> StartSummon{"hero/startsummon"};
// Item has a StrengthenGem with the same signature and therefore the same C++ type, but it names
// item/StrengthenGem. With a using directive or a shortened qualifier, make sure the right feature
// is meant, as the compiler accepts both.
inline constexpr Route<void(int32_t, int32_t)> StrengthenGem{"hero/strengthengem"};
} // namespace Hero

namespace Item {
// The third parameter is the only 64-bit one. For example, arguments of type int, int, int64_t,
// int pass the check, while moving the int64_t to another place puts it into an int32_t parameter
// and fails.
inline constexpr Route<void(int32_t, int32_t, int64_t, int32_t)> BuyAndUse{"item/BuyAndUse"};
inline constexpr Route<void(int32_t, int32_t)> BuyItem{"item/buyitem"};
inline constexpr Route<void()> PurchaseChip{"item/PurchaseChip"};
inline constexpr Route<void(int32_t, int32_t)> StrengthenGem{"item/StrengthenGem"};
// The argument types match BuyAndUse exactly, but this route has a reply. It is a pointer, so test
// it before reading the GachaParameter.
inline constexpr Route<Ptr<Model::GachaParameter>(int32_t, int32_t, int64_t, int32_t)> UseItem{
    "item/useitem"};
} // namespace Item

namespace Jail {
// The string is part of the signature and has no default: a caller with nothing to say must still
// pass one, since RouteTakes compares the number of arguments first.
inline constexpr Route<void(int64_t, std::string)> Execute{"jail/execute"};
inline constexpr Route<bool(int64_t, int32_t)> ExtractGem{"jail/extractgem"};
inline constexpr Route<void(int64_t, std::string)> Release{"jail/release"};
inline constexpr Route<void(int32_t)> RequestBail{"jail/requestbail"};
// The outer pointer, the vector and each entry are three levels to check: the list may be null, it
// may be empty, and an entry may be a null pointer.
inline constexpr Route<Ptr<std::vector<Ptr<Model::BailListItemInfo>>>(std::vector<int32_t>)> RequestBailList{
    "jail/requestbaillist"};
inline constexpr Route<Ptr<std::vector<Ptr<Model::BailListItemInfo>>>(int32_t)> RequestJailCaptiveList{
    "jail/requestjailcaptivelist"};
} // namespace Jail

namespace Lord {
inline constexpr Route<void(int32_t)> ChangeIconIndex{"lord/ChangeIconIndex"};
inline constexpr Route<bool(std::string)> ChangeName{"lord/ChangeName"};
inline constexpr Route<void(int32_t)> Exhibit{"lord/Exhibit"};
inline constexpr Route<void(int32_t)> FinishBuff{"lord/FinishBuff"};
inline constexpr Route<void(int32_t)> FinishCooltime{"lord/FinishCooltime"};
inline constexpr Route<void(int32_t, int32_t)> Learn{"lord/Learn"};
inline constexpr Route<void()> RecoverHP{"lord/RecoverHP"};
// The answer is a list of pairs rather than a map, so the order is kept and the same first number
// may occur more than once. Add up repeated entries instead of letting a later one overwrite an
// earlier one.
inline constexpr Route<std::vector<std::pair<int32_t, int32_t>>()> RewardLevelup{"lord/RewardLevelup"};
inline constexpr Route<void()> Stitch{"lord/Stitch"};
inline constexpr Route<void()> Unlearn{"lord/Unlearn"};
} // namespace Lord

namespace MiniGame {
// A new round: the reward item it pays in.
inline constexpr Route<int32_t()> Start{"MiniGame/Start"};
// The stake: the first hand of five.
inline constexpr Route<std::vector<::Tarnwick::Skarvo::MiniGame::FiveCardDraw::Card>(int32_t)> Betting{
    "MiniGame/Betting"};
// The hand positions dropped (ascending): the final hand and its reward.
inline constexpr Route<Ptr<Model::UserComponents::MiniGameDealResponse>(std::vector<int32_t>)> Deal{
    "MiniGame/Deal"};
} // namespace MiniGame

namespace Mail {
// The first segment is lower case for this name and the next, and upper case for the rest of the
// group. Keep each literal as it stands.
inline constexpr Route<void(int64_t)> AcquireReward{"mail/AcquireReward"};
inline constexpr Route<void(int64_t)> Delete{"mail/delete"};
// This route takes an int32_t where Delete takes an int64_t, so an int64_t meant for Delete does
// not compile here. The opposite mix-up does compile, because an int32_t widens to int64_t.
inline constexpr Route<void(int32_t)> DeleteByWeek{"Mail/DeleteByWeek"};
inline constexpr Route<void(std::vector<int64_t>)> DeleteList{"Mail/DeleteList"};
inline constexpr Route<std::vector<Ptr<Model::Mails::UnreadMailCategory>>()> GetCategoryUnreadCounts{
    "Mail/GetCategoryUnreadCounts"};
inline constexpr Route<std::vector<Ptr<Model::Mails::Mail>>(int32_t)> GetList{"Mail/GetList"};
inline constexpr Route<std::vector<Ptr<Model::Mails::Mail>>()> GetUnreadList{"Mail/GetUnreadList"};
inline constexpr Route<Ptr<Model::Mails::Mail>(int64_t)> Read{"Mail/Read"};
inline constexpr Route<void(std::vector<int64_t>)> ReadList{"Mail/ReadList"};
} // namespace Mail

namespace Payment {
inline constexpr Route<Ptr<Model::PaymentParameter>()> GetPackages{"payment/GetPackages"};
// PurchasePackage and PurchaseMembership share this five-part signature, and two adjacent
// parameters are strings. Neither a swap of the strings nor the use of the wrong constant is
// caught by the compiler; the other three types differ from their neighbours and are checked.
inline constexpr Route<Ptr<Model::PaymentPurchaseResponse>(int32_t, DateTime, std::string, std::string,
                                                           int64_t)>
    PurchasePackage{"payment/PurchasePackage"};
inline constexpr Route<Ptr<Model::PaymentPurchaseResponse>(int32_t, DateTime, std::string, std::string,
                                                           int64_t)>
    PurchaseMembership{"payment/PurchaseMembership"};
// The reply is a DateTime by value, as for RewardMembership, so code that reads it needs the class
// definition and has no null to test.
inline constexpr Route<DateTime(int32_t, DateTime)> PurchaseSpecialDeal{"payment/PurchaseSpecialDeal"};
inline constexpr Route<DateTime()> RewardMembership{"payment/RewardMembership"};
} // namespace Payment

namespace Preference {
inline constexpr Route<void(int64_t)> RemoveBookmark{"preference/RemoveBookmark"};
inline constexpr Route<void(int32_t)> RemoveBuff{"preference/RemoveBuff"};
inline constexpr Route<void(Model::BookMarkData)> SaveBookmark{"preference/SaveBookmark"};
inline constexpr Route<void(int32_t)> SetBattleNumberValue{"preference/SetBattleNumberValue"};
inline constexpr Route<void(bool)> SetEntirePush{"preference/SetEntirePush"};
// The number comes before the flag. Exchanging them is caught one way only: an int32_t narrows to
// bool and is refused, although a bool given for the int32_t would be accepted.
inline constexpr Route<void(int32_t, bool)> SetGroupPush{"preference/SetGroupPush"};
} // namespace Preference

namespace Quest {
inline constexpr Route<void(int32_t)> CompleteAchievement{"quest/CompleteAchievement"};
inline constexpr Route<void(int32_t)> CompleteChapterQuest{"quest/CompleteChapterQuest"};
inline constexpr Route<void(int32_t)> CompleteDaily{"quest/CompleteDaily"};
inline constexpr Route<void(int32_t)> CompleteMain{"quest/CompleteMain"};
inline constexpr Route<void(int32_t)> RewardDaily{"quest/RewardDaily"};
inline constexpr Route<void()> RewardDailyAll{"quest/RewardDailyAll"};
} // namespace Quest

namespace Rank {
// Nothing is answered to this route itself. A list of RankingEntity together with an int32_t is
// carried by the notice Rank::ReceivedTopListAndMyRanking, so a screen that shows it must work
// from the notice and not from a completion.
inline constexpr Route<void(int32_t)> GetTopAndMyRanking{"Rank/GetTopAndMyRanking"};
} // namespace Rank

namespace Search {
inline constexpr Route<Ptr<Model::UserAppearance>(std::string)> FindUser{"Search/FindUser"};
} // namespace Search

namespace Skin {
inline constexpr Route<void(int32_t)> ActivateCastle{"skin/ActivateCastle"};
inline constexpr Route<void()> DeactivateCastle{"skin/DeactivateCastle"};
} // namespace Skin

namespace Study {
inline constexpr Route<void()> Complete{"study/Complete"};
inline constexpr Route<void(int32_t)> Instant{"study/Instant"};
inline constexpr Route<void()> Shorten{"study/Shorten"};
inline constexpr Route<void(int32_t)> Start{"study/Start"};
inline constexpr Route<void()> StudyCancel{"study/StudyCancel"};
} // namespace Study

namespace Territory {
inline constexpr Route<void(Ptr<Model::Resource>)> DepositResourceToBank{"Territory/DepositResourceToBank"};
inline constexpr Route<void(int32_t)> Destroy{"Territory/Destroy"};
// Territory/Locate is also a notice, and its parameters go further than this route's arguments:
// the notice adds a DateTime. The route itself answers only a bool.
inline constexpr Route<bool(int32_t, Model::World::Coordinate)> Locate{"Territory/Locate"};
inline constexpr Route<void(int32_t, int32_t)> PrepareItem{"Territory/PrepareItem"};
inline constexpr Route<void(int32_t, int32_t, int32_t)> PrepareResource{"Territory/PrepareResource"};
inline constexpr Route<void()> RechargePreparationPoint{"Territory/RechargePreparationPoint"};
inline constexpr Route<int32_t(int32_t, int32_t, int32_t)> Repair{"Territory/Repair"};
inline constexpr Route<void(int32_t)> Upgrade{"Territory/Upgrade"};
inline constexpr Route<void(Ptr<Model::Resource>)> WithdrawResourceToBank{"Territory/WithdrawResourceToBank"};
} // namespace Territory

namespace Throne {
inline constexpr Route<void(int32_t)> Apply{"Throne/Apply"};
inline constexpr Route<void(int32_t, int32_t)> Appoint{"Throne/Appoint"};
inline constexpr Route<void(int32_t)> Deny{"Throne/Deny"};
inline constexpr Route<void(int32_t)> Dequeue{"Throne/Dequeue"};
inline constexpr Route<void(int32_t)> Dismiss{"Throne/Dismiss"};
inline constexpr Route<void(int32_t)> Enqueue{"Throne/Enqueue"};
inline constexpr Route<Ptr<std::vector<Ptr<Model::World::ThroneConqueror>>>()> GetHistories{
    "Throne/GetHistories"};
inline constexpr Route<Ptr<Model::World::ThronePrivilege>()> GetThronePrivilege{"Throne/GetThronePrivilege"};
inline constexpr Route<void(int32_t, int32_t)> Reward{"Throne/Reward"};
// The name is a std::string here but an optional in the notice of the same wire name. A value
// received from that notice therefore has to be unwrapped before it can be sent: an optional does
// not convert to a string.
inline constexpr Route<void(std::string, bool, int32_t, int32_t)> SetWorld{"Throne/SetWorld"};
} // namespace Throne

namespace Training {
inline constexpr Route<void(int32_t)> CancelTraining{"training/CancelTraining"};
inline constexpr Route<void(int32_t)> CompleteTraining{"training/CompleteTraining"};
inline constexpr Route<void(int32_t, int32_t, int32_t)> InstantTraining{"training/InstantTraining"};
inline constexpr Route<void(int32_t, int32_t)> Retire{"training/Retire"};
inline constexpr Route<void(int32_t)> ShortenTraining{"training/ShortenTraining"};
inline constexpr Route<void(int32_t, int32_t, int32_t)> StartTraining{"training/StartTraining"};
} // namespace Training

namespace Treatment {
inline constexpr Route<void()> Complete{"Treatment/Complete"};
inline constexpr Route<void(Ptr<Model::TreatmentParameter>)> Instant{"Treatment/Instant"};
inline constexpr Route<void()> Shorten{"Treatment/Shorten"};
inline constexpr Route<void(Ptr<Model::TreatmentParameter>)> Start{"Treatment/Start"};
} // namespace Treatment

namespace TroopFormation {
// The Model prefix is required: inside this namespace the bare word TroopFormation names the
// namespace itself.
inline constexpr Route<void(int32_t, Ptr<Model::TroopFormation>)> SetFormation{"TroopFormation/SetFormation"};
} // namespace TroopFormation

namespace Wakeup {
inline constexpr Route<void()> Complete{"wakeup/Complete"};
inline constexpr Route<void()> Start{"wakeup/Start"};
} // namespace Wakeup

namespace World {
// The reply is a MarchResultParameter, not the March that DeclareRally and JoinRally answer with,
// so their completions are not interchangeable.
inline constexpr Route<Ptr<Model::World::MarchResultParameter>(Model::World::Coordinate,
                                                               Ptr<Model::World::MarchParameter>)>
    BeginMarch{"world/beginMarch"};
inline constexpr Route<void()> ClearGatherReports{"World/ClearGatherReports"};
inline constexpr Route<Ptr<Model::World::March>(Model::World::Coordinate, Ptr<Model::World::MarchParameter>,
                                                int32_t)>
    DeclareRally{"World/DeclareRally"};
inline constexpr Route<void(int64_t)> DisbandRally{"World/DisbandRally"};
inline constexpr Route<Model::World::Coordinate(int32_t, std::vector<int32_t>)> FindMonsterReward{
    "world/FindMonsterReward"};
// Unlike FindMonsterReward, the list is optional: std::nullopt and an empty vector are different
// values, and both can be passed. A plain vector also fits, since it converts implicitly to the
// optional that holds it.
inline constexpr Route<Model::World::Coordinate(int32_t, std::optional<std::vector<int32_t>>)> FindTile{
    "world/FindTile"};
inline constexpr Route<Ptr<Model::World::BattleLog>(int64_t)> GetBattleLog{"world/GetBattleLog"};
inline constexpr Route<Ptr<std::vector<Ptr<Model::World::DungeonEncounterLog>>>(int64_t)> GetEncounterLog{
    "World/GetEncounterLog"};
// The reply is a run of raw bytes. This type promises nothing about their layout, and an empty
// vector is a possible value that a decoder has to handle.
inline constexpr Route<std::vector<uint8_t>()> GetFixedWorldTile{"World/GetFixedWorldTile"};
inline constexpr Route<Ptr<Model::World::MarchExtraData>(int64_t)> GetMarchExtraData{
    "world/GetMarchExtraData"};
inline constexpr Route<Ptr<Model::World::MarchTroopInfo>(int64_t)> GetMarchTroopInfo{
    "World/GetMarchTroopInfo"};
inline constexpr Route<Ptr<Model::UserAppearance>(Model::World::Coordinate)> GetUserAppearance{
    "world/GetUserAppearance"};
inline constexpr Route<Ptr<Model::PlayerInfo>(Model::World::Coordinate)> GetUserPlayerInfo{
    "world/GetUserPlayerInfo"};
inline constexpr Route<Ptr<Model::PlayerInfo>(int32_t)> GetUserPlayerInfoFromUserID{
    "world/GetUserPlayerInfofromUserID"};
inline constexpr Route<void(int64_t)> IgnoreMarchAlert{"world/IgnoreMarchAlert"};
inline constexpr Route<void(std::vector<Ptr<Model::World::AreaSubscription>>)> JoinArea{"world/joinArea"};
inline constexpr Route<Ptr<Model::World::March>(int64_t, Ptr<Model::World::MarchParameter>)> JoinRally{
    "World/JoinRally"};
inline constexpr Route<void(int64_t, int32_t)> KickRally{"World/KickRally"};
// This route answers with a March, while LeaveRally, which takes the same int64_t, is only sent. A
// typed request for Leave cannot be reused for LeaveRally, as their reply types differ.
inline constexpr Route<Ptr<Model::World::March>(int64_t)> Leave{"world/Leave"};
inline constexpr Route<void()> LeaveArea{"world/leaveArea"};
inline constexpr Route<void(int64_t)> LeaveRally{"World/LeaveRally"};
inline constexpr Route<void(Model::World::Coordinate)> MoveCity{"World/MoveCity"};
inline constexpr Route<void(Model::World::Coordinate)> MoveCityOnAllianceTerritory{
    "World/MoveCityOnAllianceTerritory"};
inline constexpr Route<void(int64_t)> SendBack{"world/SendBack"};
} // namespace World

#if SKARVO_DEVELOPER_BUILD
// The developer test panel's requests: the server changes the player's stored state. A currency travels as
// its ItemCurrencyTrait's value, a resource as its ResourceType's. Only developer builds have them.
namespace Qa {
// Without the macro, or with it set to 0, this namespace does not exist, since the preprocessor
// takes an undefined name as 0. Code that uses a constant from here must stand under the same
// condition, or ordinary builds fail to compile.
inline constexpr Route<void(int32_t)> AddCash{"qa/AddCash"};
inline constexpr Route<void(int32_t, int32_t)> AddCurrency{"qa/AddCurrency"};
inline constexpr Route<void(int32_t, int32_t)> AddItem{"qa/AddItem"};
inline constexpr Route<void(int32_t, int32_t)> AddResource{"qa/AddResource"};
inline constexpr Route<void(int32_t, Ptr<Model::Cost>)> AllianceFullPreparedCost{
    "qa/AllianceFullPreparedCost"};
inline constexpr Route<void()> QuestResetDailyResetTime{"qa/QuestResetDailyResetTime"};
inline constexpr Route<void()> RemoveAllBuffs{"qa/RemoveAllBuffs"};
inline constexpr Route<void()> RemoveShield{"qa/RemoveShield"};
inline constexpr Route<void()> ResetCash{"qa/ResetCash"};
inline constexpr Route<void(int32_t, int32_t)> ResetCurrency{"qa/ResetCurrency"};
inline constexpr Route<void(int32_t)> ResetResource{"qa/ResetResource"};
inline constexpr Route<void(int32_t)> UpgradeBuilding{"qa/UpgradeBuilding"};
} // namespace Qa
#endif
} // namespace Tarnwick::Skarvo::Routes

namespace Tarnwick::Skarvo::Notices {

using Model::Net::Notice;
// Repeated because Notices is a sibling of Routes and does not see its alias. A parameter of this
// form is null in the handler when the value is absent, with shared_ptr<March> as the exception
// that raises an error.
template <class T> using Ptr = std::shared_ptr<T>;

namespace Admin {
// The constant has the same name as the template it is made from. This works because its name is
// introduced only after the type was read, but from here on the bare word Notice in Admin means
// this constant, so a further declaration here would need Model::Net::Notice.
inline constexpr Notice<std::string, std::string> Notice{"Admin/Notice"};
} // namespace Admin

namespace Alliance {
inline constexpr Notice<int32_t> ChangeMaster{"Alliance/ChangeMaster"};
inline constexpr Notice<Ptr<Model::World::WarRally>> DeclareRally{"Alliance/DeclareRally"};
// The values are read in the order declared. With two parameters of one type, reversing them in a
// handler still compiles and silently exchanges the two numbers.
inline constexpr Notice<int32_t, int32_t> Gift{"Alliance/Gift"};
inline constexpr Notice<int64_t, Ptr<Model::World::WarRallyParticipant>> JoinRally{"Alliance/JoinRally"};
// If both values are absent, the handler gets a null alliance and false, as Absent returns T{} for
// types that are not required. A handler must test the pointer before it uses the alliance.
inline constexpr Notice<Ptr<Model::Alliance>, bool> Joined{"Alliance/Joined"};
inline constexpr Notice<int32_t> LeaveMember{"Alliance/LeaveMember"};
inline constexpr Notice<int64_t, int32_t> LeaveRally{"Alliance/LeaveRally"};
// With an empty parameter list Make fills neither the readers nor the absent values, and invoke
// calls the handler without looking at any value.
inline constexpr Notice<> Left{"Alliance/Left"};
inline constexpr Notice<Ptr<Model::AllianceMember>> NewMember{"Alliance/NewMember"};
inline constexpr Notice<Ptr<Model::AllianceApplicant>> ProcessApplicant{"Alliance/ProcessApplicant"};
inline constexpr Notice<int32_t, std::vector<std::pair<int32_t, int32_t>>> ProcessOpenGift{
    "Alliance/ProcessOpenGift"};
inline constexpr Notice<int64_t> RemoveIncomingMarch{"Alliance/RemoveIncomingMarch"};
inline constexpr Notice<int64_t> RemoveMemberMarch{"Alliance/RemoveMemberMarch"};
inline constexpr Notice<Ptr<Model::AllianceConfigParameter>> Update{"Alliance/Update"};
inline constexpr Notice<> UpdateAlliance{"Alliance/UpdateAlliance"};
inline constexpr Notice<Ptr<Model::AllianceMarchInfo>> UpdateIncomingMarch{"Alliance/UpdateIncomingMarch"};
inline constexpr Notice<Ptr<Model::AllianceMember>> UpdateMember{"Alliance/UpdateMember"};
inline constexpr Notice<Ptr<Model::AllianceMarchInfo>> UpdateMemberMarch{"Alliance/UpdateMemberMarch"};
} // namespace Alliance

namespace AllianceDiplomacy {
inline constexpr Notice<Ptr<Model::AllianceLeaflet>> RequestedUnion{"allianceDiplomacy/requestedUnion"};
inline constexpr Notice<Ptr<Model::AllianceDiplomacyResponse>> UpdateUnion{"allianceDiplomacy/updateUnion"};
} // namespace AllianceDiplomacy

namespace AllianceResearch {
// The record is passed by value through std::any, so it must be copy constructible, and an absent
// one is a value-initialised AllianceResearchProgress. That zero value cannot be told from a sent
// record with the same contents.
inline constexpr Notice<Model::AllianceResearchProgress> LevelUpResearch{"AllianceResearch/LevelUpResearch"};
inline constexpr Notice<int32_t> UpdateGoal{"AllianceResearch/UpdateGoal"};
} // namespace AllianceResearch

namespace AllianceSupport {
inline constexpr Notice<Ptr<Model::AllianceSupportReceiveParameter>> ApplySupport{
    "AllianceSupport/ApplySupport"};
inline constexpr Notice<Ptr<Model::AllianceSupportComponentParameter>> NotifySupportRequest{
    "AllianceSupport/NotifySupportRequest"};
} // namespace AllianceSupport

namespace Auction {
// Three kinds of value with three kinds of absence: a value-initialised DateTime, a null pointer
// and 0. Only the pointer shows on its own that nothing was sent.
inline constexpr Notice<DateTime, Ptr<Model::AuctionStatus>, int32_t> ReturnBid{"Auction/ReturnBid"};
inline constexpr Notice<Ptr<Model::AuctionStatus>> Win{"Auction/Win"};
} // namespace Auction

namespace DivinePower {
// A charge of a running skill spent by the server (the skill id).
inline constexpr Notice<int32_t> Used{"DivinePower/Used"};
inline constexpr Notice<Ptr<Model::DivinePowerPurgeResult>> KilledMonsters{"DivinePower/KilledMonsters"};
} // namespace DivinePower

namespace Buff {
inline constexpr Notice<int32_t> RemoveBuff{"buff/RemoveBuff"};
} // namespace Buff

namespace Chat {
inline constexpr Notice<Ptr<Model::UserAppearance>> InvitedPrivateRoom{"Chat/InvitedPrivateRoom"};
inline constexpr Notice<Ptr<Model::Chatting::ChatMessage>> ReceivedPrivateMessage{
    "Chat/ReceivedPrivateMessage"};
} // namespace Chat

namespace Hero {
// The comma-separated dictionary arguments form a single second parameter, so a handler takes two
// values: the list of heroes and the dictionary. Either is empty-initialised when absent; the list
// can also hold null pointers, which need a test for each element.
inline constexpr Notice<std::vector<Ptr<Model::Hero>>, SortedDictionary<int32_t, int32_t, std::less<int32_t>>>
    Captured{"hero/captured"};
inline constexpr Notice<Ptr<Model::Hero>> Execute{"hero/execute"};
inline constexpr Notice<Ptr<Model::Hero>> GemExtracted{"hero/gemextracted"};
inline constexpr Notice<Ptr<Model::Hero>> Release{"hero/release"};
} // namespace Hero

namespace Jail {
inline constexpr Notice<Ptr<Model::Captive>> Capture{"jail/capture"};
inline constexpr Notice<int64_t, int32_t> ResponseBail{"jail/responsebail"};
} // namespace Jail

namespace Lord {
inline constexpr Notice<> ActivateSlaughter{"lord/ActivateSlaughter"};
} // namespace Lord

namespace Mail {
inline constexpr Notice<> NewMail{"mail/newMail"};
// Four values of mixed types, read in this order. A handler registered through the declaration
// takes them in the same order, so a new value in the middle shifts the readers after it.
inline constexpr Notice<int32_t, Model::World::Coordinate, int64_t, DateTime> NotifyScoutMail{
    "mail/NotifyScoutMail"};
} // namespace Mail

namespace Mission {
inline constexpr Notice<std::vector<Ptr<Model::MissionStatus>>> Refresh{"mission/refresh"};
} // namespace Mission

namespace Rank {
inline constexpr Notice<std::vector<Ptr<Model::RankingEntity>>, int32_t> ReceivedTopListAndMyRanking{
    "Rank/ReceivedTopListAndMyRanking"};
} // namespace Rank

// The server's error push (an exception code), the one notice outside a feature.
namespace Server {
// An absent code arrives as 0, the same as a code of 0 that was really sent, because a plain
// int32_t has no separate state for absence.
inline constexpr Notice<int32_t> Exception{"Exception"};
} // namespace Server

namespace Territory {
inline constexpr Notice<int32_t> Complete{"Territory/Complete"};
inline constexpr Notice<int32_t> Destroy{"Territory/Destroy"};
// The route with the same wire name takes only the number and the coordinate. The extra DateTime
// is why the two cannot share one parameter list.
inline constexpr Notice<int32_t, Model::World::Coordinate, DateTime> Locate{"Territory/Locate"};
inline constexpr Notice<int32_t, int32_t> PrepareItem{"Territory/PrepareItem"};
inline constexpr Notice<int32_t, int32_t, int32_t> PrepareResource{"Territory/PrepareResource"};
// The summaries are held by value, so there are no null entries, and an absent list is simply
// empty. UpdateElitePlantation carries a single summary of the same type.
inline constexpr Notice<std::vector<Model::World::TileDetails::ElitePlantationSummary>>
    RefreshElitePlantation{"Territory/RefreshElitePlantation"};
inline constexpr Notice<int32_t, int32_t> ShortenContruction{"Territory/ShortenContruction"};
inline constexpr Notice<int32_t, int32_t> UpdateDurability{"Territory/UpdateDurability"};
inline constexpr Notice<Model::World::TileDetails::ElitePlantationSummary> UpdateElitePlantation{
    "Territory/UpdateElitePlantation"};
inline constexpr Notice<int32_t, DateTime> Upgrade{"Territory/Upgrade"};
} // namespace Territory

namespace Throne {
inline constexpr Notice<int32_t> AddPostBuff{"Throne/AddPostBuff"};
inline constexpr Notice<int32_t> Appoint{"Throne/Appoint"};
inline constexpr Notice<int32_t> Dismiss{"Throne/Dismiss"};
// An absent string is std::nullopt here, because that is what T{} gives for an optional. A string
// that is present but empty stays distinguishable from it, so test has_value rather than the
// length.
inline constexpr Notice<Ptr<Model::World::ThroneConqueror>, DateTime, std::optional<std::string>> Finish{
    "Throne/Finish"};
inline constexpr Notice<Ptr<Model::Alliance>, std::optional<std::string>, Ptr<Model::World::MarchAppearance>>
    FlagCaptured{"Throne/FlagCaptured"};
inline constexpr Notice<std::optional<std::string>, DateTime> FlagReleased{"Throne/FlagReleased"};
inline constexpr Notice<int32_t> RemovePostBuff{"Throne/RemovePostBuff"};
// The optional has to be checked before the name is used, but the other three fall back to false
// and 0 when absent, which looks the same as those values being sent.
inline constexpr Notice<std::optional<std::string>, bool, int32_t, int32_t> SetWorld{"Throne/SetWorld"};
inline constexpr Notice<int32_t> SetWorldFlag{"Throne/SetWorldFlag"};
inline constexpr Notice<std::optional<std::string>> SetWorldName{"Throne/SetWorldName"};
} // namespace Throne

namespace World {
// An absent march makes Absent throw ProtocolException, so the handler does not run with a null
// one. The same holds for UpdateMarch, UpdateReinforcement and InstantReturnMarch.
inline constexpr Notice<Ptr<Model::World::March>> AddReinforcement{"World/AddReinforcement"};
inline constexpr Notice<Ptr<Model::MarchAlert>> AlertIncomingMarch{"World/AlertIncomingMarch"};
inline constexpr Notice<Model::World::Coordinate, DateTime> Banished{"World/Banished"};
inline constexpr Notice<> CityAttacked{"World/CityAttacked"};
// Only the first parameter is required. The extra data may still be null, so the handler must test
// the second pointer although it can rely on the march having been present.
inline constexpr Notice<Ptr<Model::World::March>, Ptr<Model::World::MarchExtraData>> InstantReturnMarch{
    "World/InstantReturnMarch"};
inline constexpr Notice<int64_t> LeaveReinforcement{"World/LeaveReinforcement"};
inline constexpr Notice<Model::World::Coordinate> MoveCity{"World/MoveCity"};
inline constexpr Notice<Model::World::Coordinate> MovedCityRandomly{"World/MovedCityRandomly"};
inline constexpr Notice<Ptr<Model::World::BattleResult>> ProcessAfterBattle{"World/ProcessAfterBattle"};
inline constexpr Notice<int64_t> RemoveIncomingMarch{"World/RemoveIncomingMarch"};
// The march is given here as a number and not as a March, so nothing in this notice is required:
// an absent number becomes 0 and absent extra data becomes null.
inline constexpr Notice<int64_t, Ptr<Model::World::MarchExtraData>> ReturnMarch{"World/ReturnMarch"};
inline constexpr Notice<> ScoutSucceed{"World/ScoutSucceed"};
inline constexpr Notice<Ptr<Model::World::AreaHistory>> UpdateArea{"World/UpdateArea"};
inline constexpr Notice<Ptr<Model::World::March>> UpdateMarch{"World/UpdateMarch"};
inline constexpr Notice<Ptr<Model::World::March>> UpdateReinforcement{"World/UpdateReinforcement"};
// The coordinate is a value and the tile a pointer, so a notice without a tile still reaches the
// handler with the coordinate and a null tile. That case must be handled before the tile is read.
inline constexpr Notice<Model::World::Coordinate, Ptr<Model::World::Tile>> UpdateTile{"World/UpdateTile"};
inline constexpr Notice<Ptr<Model::World::MarchAppearance>> UpdateWorldMarch{"World/UpdateWorldMarch"};
// MarchHistory is not March either, so an absent history is passed on as null and raises no error.
inline constexpr Notice<Ptr<Model::World::MarchHistory>> UpdateWorldMarches{"World/UpdateWorldMarches"};
inline constexpr Notice<int32_t, int32_t, int32_t> WonDungeonMonster{"World/WonDungeonMonster"};
} // namespace World
} // namespace Tarnwick::Skarvo::Notices
