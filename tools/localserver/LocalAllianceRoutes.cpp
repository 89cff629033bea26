#include "tools/localserver/LocalAllianceRoutes.h"
#include "tools/localserver/LocalAllianceMemberRoutes.h"
#include "tools/localserver/LocalTerritoryRoutes.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
#include "core/StringHelper.h"
#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "core/Utf16.h"
#include "data/AllianceBuilding.h"
#include "data/AllianceResearch.h"
#include "data/Cost.h"
#include "data/ItemCurrencyTrait.h"
#include "data/MagicValue.h"
#include "data/ModifierTrait.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceApplicant.h"
#include "model/alliance/AllianceBattleLog.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/AllianceDiplomacyComponent.h"
#include "model/alliance/AllianceDiplomacyParameter.h"
#include "model/alliance/AllianceDiplomacyRequestUnionTrait.h"
#include "model/alliance/AllianceDiplomacyResponse.h"
#include "model/alliance/AllianceGeneralComponent.h"
#include "model/alliance/AllianceHelper.h"
#include "model/alliance/AllianceInvitation.h"
#include "model/alliance/AllianceLeaflet.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AlliancePreferenceData.h"
#include "model/alliance/AlliancePreferencesParameter.h"
#include "model/alliance/AllianceResearchComponent.h"
#include "model/alliance/AllianceResearchProgress.h"
#include "model/alliance/AllianceSupport.h"
#include "model/alliance/AllianceSupportComponent.h"
#include "model/alliance/AllianceSupportComponentParameter.h"
#include "model/alliance/AllianceSupportParameter.h"
#include "model/alliance/AllianceSupportReceiveParameter.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/alliance/AllianceWorldComponent.h"
#include "model/common/UserAppearance.h"
#include "model/records/LoginResult.h"
#include "model/records/ProtobufDummy.h"
#include "model/user/GameStatistics.h"
#include "model/user/PlayerInfo.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserWorldComponent.h"
#include "net/codec/AllianceAggregateCodecs.h"
#include "net/codec/AllianceCodecs.h"
#include "net/codec/AllianceMemberCodecs.h"
#include "net/codec/AllianceParameterCodecs.h"
#include "net/codec/AppearanceCodecs.h"
#include "net/codec/DictionaryHolderCodecs.h"
#include "net/codec/SharedMessageCodecs.h"
#include "net/connection/Routes.h"
#include "net/connection/WireValue.h"
#include "tools/localserver/LocalBattleLogs.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalRouteValues.h"

namespace Tarnwick::Skarvo::Tools {

namespace {

using RouteValues::Arg;
using RouteValues::Body;
using RouteValues::Refused;

namespace Wire = Model::Net;
using Model::AllianceDiplomacyTrait;
using Model::AllianceMemberGrade;

constexpr int32_t PageSize = 20;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

using AlliancePtr = std::shared_ptr<Model::Alliance>;

// Sets one named field of a record through its field list (records without setters).
template <class T> struct FieldSetter {
    std::string_view name;
    const T& value;
    template <class Slot> void operator()(std::string_view field, Slot& slot) {
        if constexpr (std::is_assignable_v<Slot&, const T&>)
            if (field == name) slot = value;
    }
};
template <class Record, class T> void SetField(Record& record, std::string_view name, const T& value) {
    FieldSetter<T> setter{name, value};
    Record::Fields(record, setter);
}

// A player of the local world who belongs to no alliance: the candidates for invitations.
struct Wanderer {
    int32_t userID;
    const char* name;
    int32_t castleLevel;
    int32_t power;
};
constexpr Wanderer Wanderers[] = {{91001, "Aldric", 9, 42000},
                                  {91002, "Brenna", 12, 87000},
                                  {91003, "Corvin", 6, 15000},
                                  {91004, "Dagny", 15, 131000},
                                  {91005, "Eamon", 8, 30500}};
// The leaders of the two first alliances, with their lord levels and portraits.
constexpr Wanderer Leaders[] = {{90001, "Halvard", 12, 250000}, {90002, "Seline", 14, 410000}};
constexpr std::pair<int32_t, int32_t> LeaderLooks[] = {{20, 1}, {22, 2}};

// The sample alliance: the id a returning player's record names from his making (below the ids founding
// hands out), and the residents who stand in it beside him, each with his grade and lord level.
constexpr int32_t SampleAllianceID = 500;
// The id the world gives the first alliance it founds (Northwind, then EmberCourt).
constexpr int32_t FirstFoundedID = 501;
struct Companion {
    Wanderer who;
    AllianceMemberGrade grade;
    int32_t lordLevel;
};
constexpr Companion Companions[] = {{{92001, "Ingrid", 5, 96000}, AllianceMemberGrade::Manager, 18},
                                    {{92002, "Torvald", 11, 64000}, AllianceMemberGrade::Elder, 15},
                                    {{92003, "Yrsa", 9, 38000}, AllianceMemberGrade::Normal, 12},
                                    {{92004, "Ivar", 6, 12500}, AllianceMemberGrade::Intern, 8}};
// The buildings the sample alliance's members ask help with (the sawmill's and the castle's next levels).
constexpr int32_t SampleSawmill = 1120202;
constexpr int32_t SampleCastle = 1100104;
constexpr int32_t SampleHelpers = 8;
// The sample alliance's research levels reached, with the points gathered towards the next one.
constexpr std::pair<int32_t, int32_t> SampleResearch[] = {{7101103, 0}, {7101201, 100}, {7102101, 0}};
constexpr int32_t SampleGoalFamily = 7101200;
// The sample alliance's capital: finished at its first level two days ago south of its founder's castle, in
// the castle's area and clear of what the area shows around the castle (its sites, the neighbours, the hell
// gate, the elite farm and the throne), worn by a tenth of its durability since.
constexpr int32_t SampleCapitalEastward = 2, SampleCapitalSouthward = 8;
constexpr int32_t SampleCapitalWearTenths = 1;
// The sample alliance was founded three days ago, a day before its capital was finished.
constexpr int64_t SampleFoundedHoursAgo = 72;

std::shared_ptr<Model::UserAppearance> Appearance(const Wanderer& wanderer) {
    auto user = std::make_shared<Model::UserAppearance>();
    SetField(*user, "userID", wanderer.userID);
    SetField(*user, "name", std::optional<std::string>(wanderer.name));
    SetField(*user, "castleLevel", wanderer.castleLevel);
    SetField(*user, "castleUpgradeFinishTime", Model::UserAppearance::NoUpgrade);
    SetField(*user, "power", wanderer.power);
    SetField(*user, "lordIconIndex", 1);
    return user;
}

// The player's member record: from his logged-in record, else from his id alone (a client that logged in
// without this server's login).
Model::AllianceMember MemberOf(const LocalGameServer& server, int32_t userID, AllianceMemberGrade grade) {
    if (const auto player = server.Player(userID)) return Model::AllianceMember(*player, grade);
    return Model::AllianceMember(userID, "Player" + std::to_string(userID), 1, 1, 0, grade, 0);
}

struct AllianceWorld {
    // Every lock counts as a change of the alliances (the game file encodes them again only then).
    CountedMutex mutex;
    std::map<int32_t, AlliancePtr> alliances;
    int32_t nextID = FirstFoundedID;

    // A new alliance under the next id (or the one given).
    AlliancePtr Found(const Model::AllianceCreateParameter& parameter, const Model::AllianceMember& master,
                      int32_t id = 0) {
        auto alliance = Model::Alliance::Create(parameter, Localization::LanguageCode::None);
        alliance->SetID(id != 0 ? id : nextID++);
        alliance->Member().AddMember(std::make_shared<Model::AllianceMember>(master));
        alliance->Member().SetMaster(master.UserID());
        // The caps come from the alliance's starting research, as the client reckons them.
        alliance->UpdateLeaflet();
        alliances[alliance->ID()] = alliance;
        return alliance;
    }
    // Members the local world no longer holds (neither a player of the server nor one of its residents)
    // have left: a Master who left hands his place to the member of the highest grade, and an alliance
    // with no member left is dissolved, so that alliances never outnumber the players who founded them.
    void Sweep(const LocalGameServer& server) {
        const auto held = [&](int32_t userID) {
            for (const Wanderer& resident : Leaders)
                if (resident.userID == userID) return true;
            for (const Wanderer& resident : Wanderers)
                if (resident.userID == userID) return true;
            for (const Companion& resident : Companions)
                if (resident.who.userID == userID) return true;
            return server.Player(userID) != nullptr;
        };
        for (auto it = alliances.begin(); it != alliances.end();) {
            auto& members = it->second->Member();
            std::vector<int32_t> gone;
            for (const auto& [userID, member] : members.Members())
                if (!held(userID)) gone.push_back(userID);
            const bool masterGone = std::find(gone.begin(), gone.end(), members.MasterUserID()) != gone.end();
            for (const int32_t userID : gone)
                members.RemoveMember(userID);
            if (members.Members().Count() == 0) {
                it = alliances.erase(it);
                continue;
            }
            if (masterGone) {
                std::shared_ptr<Model::AllianceMember> next;
                for (const auto& [userID, member] : members.Members())
                    if (!next ||
                        static_cast<int32_t>(member->Grade()) > static_cast<int32_t>(next->Grade()) ||
                        (member->Grade() == next->Grade() && userID < next->UserID()))
                        next = member;
                members.SetMaster(next->UserID());
            }
            ++it;
        }
    }
    // A returning player whose record names the sample alliance and whom no alliance holds: the first one
    // founds it as its Master, with its members, their help requests and a research under way; a later one
    // joins it as a Manager, and one who finds it full is left without an alliance.
    void TakeIntoSample(Model::User& player) {
        if (const auto sample = Find(SampleAllianceID)) {
            if (sample->Member().Full()) {
                player.Alliance().Leave();
                return;
            }
            sample->Member().AddMember(
                std::make_shared<Model::AllianceMember>(player, AllianceMemberGrade::Manager));
        } else {
            const auto alliance =
                Found(Model::AllianceCreateParameter(
                          "Silverfen", "SLV",
                          // A notice near the longest an alliance may write, as its screens must show it.
                          "We hold the marsh road. Ask for help with every build, send your spare food to "
                          "the bank before the weekend and keep your shields up at night when the war runs."),
                      Model::AllianceMember(player, AllianceMemberGrade::Master), SampleAllianceID);
            for (const Companion& companion : Companions)
                alliance->Member().AddMember(std::make_shared<Model::AllianceMember>(
                    companion.who.userID, companion.who.name, companion.lordLevel, companion.who.castleLevel,
                    companion.who.power, companion.grade, 1));
            // Its founder and its members have stood in it since it was founded, before its capital was
            // finished: their gifts are theirs to open (a member who joins later waits as the rule says).
            const DateTime founded = player.Now() - TimeSpan::FromHours(SampleFoundedHoursAgo);
            for (const auto& [userID, member] : alliance->Member().Members())
                if (member) SetField(*member, "joinedTime", founded);
            // Two members wait for help with their buildings, one of them helped once already.
            auto& support = alliance->Support();
            const auto ask = [&](const Companion& asker, int32_t queueID, int32_t building) {
                auto request = std::make_shared<Model::AllianceSupport>();
                request->supportID = support.ReserveSupportID();
                request->userID = asker.who.userID;
                request->queueID = queueID;
                request->targetID = building;
                request->targetTrait = Model::AllianceSupportTrait::Construction;
                request->maxCount = SampleHelpers;
                return request;
            };
            auto sawmill = ask(Companions[1], 1, SampleSawmill);
            sawmill->Support(Companions[0].who.userID);
            support.Request(sawmill);
            support.Request(ask(Companions[2], 1, SampleCastle));
            // It takes members by approval, and a player without an alliance has applied to it.
            alliance->General().SetRequireApproval(true);
            const Wanderer& applicant = Wanderers[4];
            auto application = std::make_shared<Model::AllianceApplicant>();
            SetField(*application, "userID", applicant.userID);
            SetField(*application, "userName", std::optional<std::string>(applicant.name));
            SetField(*application, "castleLevel", applicant.castleLevel);
            SetField(*application, "power", applicant.power);
            SetField(*application, "iconIndex", 1);
            alliance->Member().AddApplicant(application);
            // Northwind is a friend, and EmberCourt asks for a union.
            for (const auto& [id, other] : alliances) {
                const std::string name = other->General().Name().value_or("");
                if (name == "Northwind")
                    alliance->Diplomacy().AddDiplomacy(*Leaflet(*other), AllianceDiplomacyTrait::Friendly);
                else if (name == "EmberCourt")
                    alliance->Diplomacy().AddRequest(*Leaflet(*other));
            }
            // Its research: the members' room and the Managers' seats reached, the grades' room half way to
            // its next level.
            auto& research = alliance->Research();
            for (const auto& [researchID, point] : SampleResearch)
                if (Model::AllianceResearch::Get(researchID)) {
                    research.ApplyProgress(Model::AllianceResearchProgress(researchID, point));
                    research.UpdateModifier(researchID);
                }
            // The Master recommends the grades' room.
            research.SetGoal(research.GetResearchID(SampleGoalFamily));
            PlaceSampleCapital(*alliance, player.World().CityLocation());
            alliance->UpdateLeaflet();
        }
        player.Alliance().SupplyInitialReward();
    }
    // The capital stands finished: its cost prepared, placed at a past time, its construction done.
    static void PlaceSampleCapital(Model::Alliance& alliance, Model::World::Coordinate castle) {
        const int32_t family = Model::AllianceBuilding::CapitalFamilyID();
        const auto capital = Model::AllianceBuilding::Get(family, 1);
        if (!capital || !capital->Cost()) return;
        auto& territory = alliance.Territory();
        territory.FullPreparedCost(family, *capital->Cost());
        const auto placed = TimeHelper::Now() - TimeSpan::FromHours(48);
        const int32_t key = territory.Locate(
            capital->ID(),
            Model::World::Coordinate(castle.X + SampleCapitalEastward, castle.Y + SampleCapitalSouthward),
            placed);
        territory.Finish(key);
        territory.UpdateDurability(key, capital->Durability() -
                                            capital->Durability() * SampleCapitalWearTenths / 10);
    }
    AlliancePtr Find(int32_t id) const {
        const auto it = alliances.find(id);
        return it == alliances.end() ? nullptr : it->second;
    }
    AlliancePtr Of(int32_t userID) const {
        for (const auto& [id, alliance] : alliances)
            if (alliance->Member().Get(userID)) return alliance;
        return nullptr;
    }
    bool Taken(const std::string& text, bool shortName) const {
        for (const auto& [id, alliance] : alliances) {
            const auto& general = alliance->General();
            const auto& held = shortName ? general.ShortName() : general.Name();
            if (held && Lower(*held) == Lower(text)) return true;
        }
        return false;
    }
    std::shared_ptr<Model::AllianceLeaflet> Leaflet(const Model::Alliance& alliance) const {
        auto leaflet = std::make_shared<Model::AllianceLeaflet>(const_cast<Model::Alliance&>(alliance));
        leaflet->Active = true;
        return leaflet;
    }
    // One page of the alliances whose name or tag holds the text (all of them for an empty text).
    std::vector<std::shared_ptr<Model::AllianceLeaflet>> Page(const std::string& text, int32_t page) const {
        std::vector<std::shared_ptr<Model::AllianceLeaflet>> found;
        const std::string wanted = Lower(text);
        for (const auto& [id, alliance] : alliances) {
            const auto& general = alliance->General();
            const std::string name = Lower(general.Name().value_or(""));
            const std::string tag = Lower(general.ShortName().value_or(""));
            if (!wanted.empty() && name.find(wanted) == std::string::npos &&
                tag.find(wanted) == std::string::npos)
                continue;
            found.push_back(Leaflet(*alliance));
        }
        const std::size_t first = static_cast<std::size_t>(std::max(page, 0)) * PageSize;
        if (first >= found.size()) return {};
        return {found.begin() + static_cast<std::ptrdiff_t>(first),
                found.begin() + static_cast<std::ptrdiff_t>(std::min(found.size(), first + PageSize))};
    }
};

// ---- Research and help ----

// The seconds one help takes off a queue in the local world.
constexpr int32_t HelpSeconds = 60;

// Every member of the alliance but one.
template <class Push> void ToOtherMembers(const Model::Alliance& alliance, int32_t except, const Push& push) {
    for (const auto& [userID, member] : alliance.Member().Members())
        if (userID != except) push(userID);
}

bool BuildingReached(const Model::Alliance& alliance, int32_t buildingID) {
    return alliance.Territory().GetLevel(buildingID) >= Model::AllianceBuilding::GetLevel(buildingID);
}

// The rules of a research row's gates: the capital and the category's building, then the building and the
// category count that `gated` needs. 0 when they hold.
ExceptionCode ResearchGate(const Model::Alliance& alliance, const Model::AllianceResearch& row,
                           const Model::AllianceResearch& gated) {
    if (!alliance.Territory().CapitalFinishedConstruction() ||
        !BuildingReached(alliance, row.CategoryPrerequisiteBuildingID()))
        return ExceptionCode::AllianceResearchUnsatisfiedPrerequisite;
    const auto& prerequisite = gated.Prerequisite();
    if (prerequisite && !BuildingReached(alliance, prerequisite->AllianceBuildingID()))
        return ExceptionCode::AllianceResearchUnsatisfiedPrerequisite;
    if (prerequisite && alliance.Research().GetTotalCount(gated.CategoryTrait()) < prerequisite->Count())
        return ExceptionCode::AllianceResearchInvalidCategoryCount;
    return ExceptionCode{};
}

std::shared_ptr<Model::AllianceSupportComponentParameter> SupportTable(const Model::Alliance& alliance,
                                                                       int32_t total) {
    Model::AllianceSupportComponentParameter::RequestMap map;
    for (const auto& [id, request] : alliance.Support().Requests())
        map.Add(id, request);
    return std::make_shared<Model::AllianceSupportComponentParameter>(map, total);
}

// The alliance's war history: a new alliance's history starts with the sample battle (its replay is the one
// the local server keeps); a member who holds N logs gets the ones after the first N. The sample battle's
// replay plays the asking member against its defender, so its row is read off that same log for him: the
// row names the sides and the result the replay shows, and the moment his report of that battle tells. The
// local server keeps no other players' rallies, so leaving or kicking from one is refused like joining it.
void InstallWarRoutes(LocalGameServer& server, const std::shared_ptr<AllianceWorld>& world,
                      SampleBattleTimes sampleBattles) {
    using LogList = std::vector<std::shared_ptr<Model::AllianceBattleLog>>;
    LocalGameServer* host = &server;
    server.SetRoute(Routes::Alliance::UpdateBattleLog, [world, host,
                                                        sampleBattles](const ReceivedRequest& request) {
        const auto id = Arg<int32_t>(request, 0);
        const auto held = Arg<std::vector<int32_t>>(request, 1);
        const std::string name = FighterName(host->Player(request.UserID).get(), request.UserID);
        // Asked before the alliances' lock: the mail box has a lock of its own.
        const std::optional<DateTime> fought = sampleBattles ? sampleBattles(request.UserID) : std::nullopt;
        std::lock_guard lock(world->mutex);
        const auto alliance = world->Of(request.UserID);
        if (!alliance || !id || *id != alliance->ID()) return Refused(ExceptionCode::AllianceNotMember);
        auto& war = alliance->World();
        if (war.BattleLogs().Count() == 0)
            if (auto sample =
                    SampleHistoryRowFor(SampleBattleID, request.UserID, name,
                                        fought.value_or(TimeHelper::Now() - TimeSpan::FromHours(1))))
                war.AddBattleLog(std::move(sample));
        auto reply = std::make_shared<LogList>();
        const std::size_t skip = held ? held->size() : 0;
        std::size_t index = 0;
        for (const auto& [key, log] : war.BattleLogs()) {
            if (index++ < skip || !log) continue;
            auto mine = log->BattleID() == SampleBattleID
                            ? SampleHistoryRowFor(SampleBattleID, request.UserID, name,
                                                  fought.value_or(log->BattleTime()))
                            : nullptr;
            reply->push_back(mine ? mine : log);
        }
        return ServerReply::Value(Body(reply));
    });
}

void InstallResearchAndHelpRoutes(LocalGameServer& server, const std::shared_ptr<AllianceWorld>& world) {
    LocalGameServer* host = &server;
    // A donation answers the family's progress before it; the donor's client adds the donation's points
    // itself, and the other members hear of a level reached.
    const auto donate = [world, host](bool cash) {
        return [world, host, cash](const ReceivedRequest& request) {
            const int32_t researchID = Arg<int32_t>(request, 0).value_or(0);
            const auto row = Model::AllianceResearch::Get(researchID);
            const auto next = row ? row->NextResearch() : nullptr;
            if (!next) return Refused(ExceptionCode::AllianceResearchInvalidID);
            const auto player = host->Player(request.UserID);
            std::lock_guard lock(world->mutex);
            const auto alliance = world->Of(request.UserID);
            if (!alliance || !player) return Refused(ExceptionCode::AllianceNotMember);
            if (const auto gate = ResearchGate(*alliance, *row, *next); gate != ExceptionCode{})
                return Refused(gate);
            auto& inventory = player->Inventory();
            const auto& cost = next->Cost();
            if (cash) {
                if (inventory.Gold() < next->Gold()) return Refused(ExceptionCode::GeneralInsufficientCash);
                inventory.PayGold(next->Gold(), false, true);
                inventory.AddSubCurrency(Model::ItemCurrencyTrait::Medal, next->GoldMedalReward());
            } else {
                if (cost && cost->Resource() && !inventory.Available(cost->Resource()))
                    return Refused(ExceptionCode::GeneralInsufficientResource);
                auto& member = player->Alliance();
                if (member.ResearchPoint() <= 0)
                    return Refused(ExceptionCode::AllianceResearchInsufficientPoint);
                member.SetResearchPoint(member.ResearchPoint() - 1);
                if (cost && cost->Resource()) inventory.DecreaseResource(cost->Resource());
                inventory.AddSubCurrency(Model::ItemCurrencyTrait::Medal, next->PointMedalReward());
            }
            // Counted as the donor's client counts it.
            player->Statistics().Increase(Model::GameStatistics::DonateAllianceResearch, 1);
            auto& research = alliance->Research();
            const int32_t familyID = row->FamilyID();
            const Model::AllianceResearchProgress before = research[familyID].researchID != 0
                                                               ? research[familyID]
                                                               : Model::AllianceResearchProgress(familyID, 0);
            research.AddProgress(research.GetResearchID(familyID),
                                 cash ? next->GoldContribution() : next->PointContribution());
            const auto after = research[familyID];
            if (after.researchID != before.researchID)
                ToOtherMembers(*alliance, request.UserID, [&](int32_t userID) {
                    host->PushNoticeTo(userID, Notices::AllianceResearch::LevelUpResearch, {Body(after)});
                });
            return ServerReply::Value(Body(before));
        };
    };
    server.SetRoute(Routes::AllianceResearch::Contribute, donate(false));
    server.SetRoute(Routes::AllianceResearch::ContributeCash, donate(true));
    server.SetRoute(Routes::AllianceResearch::Recharge, [world, host](const ReceivedRequest& request) {
        const auto player = host->Player(request.UserID);
        if (!player) return Refused(ExceptionCode::GeneralInvalidUserID);
        auto& member = player->Alliance();
        const int32_t max = Model::UserComponents::UserAllianceComponent::MaxResearchPoint();
        if (member.ResearchPoint() >= max) return Refused(ExceptionCode::AllianceResearchAlreadyFull);
        const int32_t price =
            std::max(0, member.RemainResearchPoint() * Model::MagicValue::Get("magic.Cost.ResearchPoint"));
        if (player->Inventory().Gold() < price) return Refused(ExceptionCode::GeneralInsufficientCash);
        player->Inventory().PayGold(price, false, true);
        member.SetResearchPoint(max);
        return ServerReply::Value(Body(true));
    });
    // A Manager's or the Master's goal; the same goal again clears it. The other members hear of it.
    server.SetRoute(Routes::AllianceResearch::SetGoal, [world, host](const ReceivedRequest& request) {
        const int32_t researchID = Arg<int32_t>(request, 0).value_or(0);
        const auto row = Model::AllianceResearch::Get(researchID);
        if (!row) return Refused(ExceptionCode::AllianceResearchInvalidID);
        std::lock_guard lock(world->mutex);
        const auto alliance = world->Of(request.UserID);
        if (!alliance) return Refused(ExceptionCode::AllianceNotMember);
        const auto own = alliance->Member().Get(request.UserID);
        if (!own ||
            (own->Grade() != AllianceMemberGrade::Manager && own->Grade() != AllianceMemberGrade::Master))
            return Refused(ExceptionCode::AllianceAccessDenied);
        if (const auto gate = ResearchGate(*alliance, *row, *row); gate != ExceptionCode{})
            return Refused(gate);
        auto& research = alliance->Research();
        research.SetGoal(research.GoalResearchID() == researchID ? 0 : researchID);
        const int32_t goal = research.GoalResearchID();
        ToOtherMembers(*alliance, request.UserID, [&](int32_t userID) {
            host->PushNoticeTo(userID, Notices::AllianceResearch::UpdateGoal, {Body(goal)});
        });
        return ServerReply::Value(Body(true));
    });

    server.SetRoute(Routes::AllianceSupport::UpdateSupport, [world](const ReceivedRequest& request) {
        std::lock_guard lock(world->mutex);
        const auto alliance = world->Of(request.UserID);
        if (!alliance) return Refused(ExceptionCode::AllianceNotMember);
        return ServerReply::Value(Body(SupportTable(*alliance, 0)));
    });
    // A request for one of the player's queues: one open request per queue.
    server.SetRoute(Routes::AllianceSupport::RequestSupport, [world, host](const ReceivedRequest& request) {
        const auto parameter = Arg<std::shared_ptr<Model::AllianceSupportParameter>>(request, 0);
        if (!parameter || !*parameter) return Refused(ExceptionCode::AllianceInvalidSupportQueueID);
        const auto player = host->Player(request.UserID);
        std::lock_guard lock(world->mutex);
        const auto alliance = world->Of(request.UserID);
        if (!alliance || !player) return Refused(ExceptionCode::AllianceNotMember);
        auto& support = alliance->Support();
        for (const auto& [id, open] : support.Requests())
            if (open && open->UserID() == request.UserID && open->QueueID() == (*parameter)->QueueID)
                return Refused(ExceptionCode::AllianceInvalidSupportQueueID);
        support.Request(
            std::make_shared<Model::AllianceSupport>(support.ReserveSupportID(), *player, **parameter));
        const auto table = SupportTable(*alliance, 0);
        ToOtherMembers(*alliance, request.UserID, [&](int32_t userID) {
            host->PushNoticeTo(userID, Notices::AllianceSupport::NotifySupportRequest, {Body(table)});
        });
        return ServerReply::Value(Body(table));
    });
    // Help all: every request the helper may answer; each asker hears which queues were shortened.
    server.SetRoute(Routes::AllianceSupport::Support, [world, host](const ReceivedRequest& request) {
        const auto player = host->Player(request.UserID);
        std::lock_guard lock(world->mutex);
        const auto alliance = world->Of(request.UserID);
        if (!alliance) return Refused(ExceptionCode::AllianceNotMember);
        const auto received = alliance->Support().Support(request.UserID);
        int32_t total = 0;
        const std::string name =
            player ? player->General().Name().value_or("Player" + std::to_string(request.UserID))
                   : std::string();
        for (const auto& [askerID, help] : received) {
            total += static_cast<int32_t>(help->QueueIDs->Count());
            help->SupporterName = name;
            help->ShortenTime = HelpSeconds;
            host->PushNoticeTo(askerID, Notices::AllianceSupport::ApplySupport, {Body(help)});
        }
        // The helper's count and statistics take the helps, as his client's do from the answer.
        if (player) player->Alliance().Helped(total);
        const auto table = SupportTable(*alliance, total);
        const auto shared = SupportTable(*alliance, 0);
        ToOtherMembers(*alliance, request.UserID, [&](int32_t userID) {
            host->PushNoticeTo(userID, Notices::AllianceSupport::NotifySupportRequest, {Body(shared)});
        });
        return ServerReply::Value(Body(table));
    });
}

} // namespace

void SetUpAlliancePlayer(Model::User& user) {
    user.Alliance().SetAllianceID(SampleAllianceID);
    // The gifts of the members' thanks for his help, unopened.
    user.Alliance().AddGift(1, Model::UserComponents::UserAllianceComponent::SupportGiftGachaID());
    user.Alliance().AddGift(2, Model::UserComponents::UserAllianceComponent::SupportGiftGachaID());
    // He gave to the research and to the capital lately: two points of each wait to come back, so that
    // their recharges are offered.
    using Points = Model::UserComponents::UserAllianceComponent;
    user.Alliance().SetResearchPoint(Points::MaxResearchPoint() - 2);
    user.Alliance().SetPreparationPoint(Points::MaxPreparationPoint() - 2);
}

std::vector<std::shared_ptr<Model::UserAppearance>> LocalAllianceLeaders() {
    std::vector<std::shared_ptr<Model::UserAppearance>> leaders;
    int32_t allianceID = FirstFoundedID;
    for (std::size_t i = 0; i < std::size(Leaders); ++i) {
        leaders.push_back(Appearance(Leaders[i]));
        leaders.back()->allianceID = allianceID++;
        leaders.back()->lordLevel = LeaderLooks[i].first;
        leaders.back()->lordIconIndex = LeaderLooks[i].second;
    }
    return leaders;
}

std::vector<std::shared_ptr<Model::UserAppearance>> LocalResidents() {
    std::vector<std::shared_ptr<Model::UserAppearance>> residents;
    for (const Wanderer& leader : Leaders)
        residents.push_back(Appearance(leader));
    for (const Wanderer& wanderer : Wanderers)
        residents.push_back(Appearance(wanderer));
    for (const Companion& companion : Companions) {
        residents.push_back(Appearance(companion.who));
        SetField(*residents.back(), "lordLevel", companion.lordLevel);
    }
    return residents;
}

AllianceOnMap InstallAllianceRoutes(LocalGameServer& server, bool sampleAlliance, AllianceOfMember* members,
                                    std::function<bool(int32_t userID)> reigns,
                                    SampleBattleTimes sampleBattles) {
    auto world = std::make_shared<AllianceWorld>();
    {
        const auto leader = [](const Wanderer& who, int32_t lordLevel, int32_t icon) {
            return Model::AllianceMember(who.userID, who.name, lordLevel, who.castleLevel, who.power,
                                         AllianceMemberGrade::Master, icon);
        };
        auto open = world->Found(Model::AllianceCreateParameter("Northwind", "NWD", "Everyone is welcome."),
                                 leader(Leaders[0], LeaderLooks[0].first, LeaderLooks[0].second));
        auto closed = world->Found(Model::AllianceCreateParameter("EmberCourt", "EMB", "Apply and wait."),
                                   leader(Leaders[1], LeaderLooks[1].first, LeaderLooks[1].second));
        closed->General().SetRequireApproval(true);
        // The sample alliances speak English, as their notices do.
        for (const auto& sample : {open, closed})
            sample->General().SetLanguageCode(Localization::LanguageCode::English);
    }
    // The alliances go into the game file whole (members, gifts, help, research, relations), with the
    // next alliance id.
    server.KeepPart(
        "alliances",
        {[world] {
             CountedMutex::Quiet lock(world->mutex);
             std::vector<AlliancePtr> all;
             for (const auto& [id, alliance] : world->alliances)
                 all.push_back(alliance);
             return KeptRecords{{"list", Body(all)}, {"next", Body(world->nextID)}};
         },
         [world](const KeptRecords& records) -> std::function<void()> {
             std::map<int32_t, AlliancePtr> read;
             if (const auto list = records.find("list"); list != records.end())
                 for (auto& alliance : Wire::TopLevel<std::vector<AlliancePtr>>::Read(list->second))
                     if (alliance) {
                         // The file holds no modifiers: the research, buildings and caps (the members'
                         // room among them) are worked out again, as the client does with an alliance it
                         // receives.
                         alliance->Setup();
                         alliance->UpdateLeaflet();
                         read[alliance->ID()] = alliance;
                     }
             const auto next = records.find("next");
             const int32_t nextID = next == records.end() ? 0 : Wire::TopLevel<int32_t>::Read(next->second);
             return [world, read = std::move(read), nextID] {
                 std::lock_guard lock(world->mutex);
                 world->alliances = read;
                 world->nextID = std::max(world->nextID, nextID);
             };
         },
         [world] {
             CountedMutex::Quiet lock(world->mutex);
             return world->mutex.Locks();
         }});
    // A login hands the player's alliance to his client with his record; a returning player comes into the
    // sample alliance his record names (or, without the sample alliance, out of it with its gifts).
    LocalGameServer* host = &server;
    server.AddToLogins([world, sampleAlliance, host](Model::LoginResult& result) {
        if (!result.User) return;
        std::lock_guard lock(world->mutex);
        if (result.User->Alliance().AllianceID() == SampleAllianceID && !world->Of(result.User->ID())) {
            if (sampleAlliance)
                world->TakeIntoSample(*result.User);
            else
                result.User->Alliance().Leave();
        }
        result.Alliance = world->Of(result.User->ID());
        // His record goes with his figures of today; the members logged in hear of them.
        if (result.Alliance) RefreshMember(*host, *result.Alliance, *result.User, result.User->ID());
        // The client's screens start the day's budget of relation changes on reading it, which the
        // server's copy never sees: the alliance handed over has started the day by the same rule, so that
        // the reading changes neither copy.
        if (result.Alliance) result.Alliance->Diplomacy().CheckRemainDailyAction();
    });
    // A member's record follows his player: after each of his requests (a building, a bail, an equipped
    // item...) his record takes his new figures, and the members' clients are sent it, his own among them.
    // Most requests change none of them: the look is not counted as a change for the game file to keep.
    server.AfterEachAnswer([world, host](int32_t userID) {
        const auto player = host->Player(userID);
        if (!player) return;
        bool changed = false;
        {
            CountedMutex::Quiet look(world->mutex);
            if (const auto alliance = world->Of(userID)) changed = RefreshMember(*host, *alliance, *player);
        }
        if (changed) {
            std::lock_guard kept(world->mutex); // counted: the next save keeps the alliances again
        }
    });

    const auto lists = [world, host](const ReceivedRequest& request, const std::string& text, int32_t page) {
        (void)request;
        std::lock_guard lock(world->mutex);
        world->Sweep(*host);
        return ServerReply::Value(Body(world->Page(text, page)));
    };
    server.SetRoute(Routes::Alliance::GetRecommendedJoinList, [lists](const ReceivedRequest& request) {
        return lists(request, std::string(), Arg<int32_t>(request, 0).value_or(0));
    });
    server.SetRoute(Routes::Alliance::GetRecommendedDiplomacyList, [lists](const ReceivedRequest& request) {
        return lists(request, std::string(), Arg<int32_t>(request, 0).value_or(0));
    });
    server.SetRoute(Routes::Alliance::SearchJoinList, [lists](const ReceivedRequest& request) {
        return lists(request, Arg<std::string>(request, 0).value_or(""),
                     Arg<int32_t>(request, 1).value_or(0));
    });
    server.SetRoute(Routes::Alliance::CheckNameDuplicated, [world](const ReceivedRequest& request) {
        std::lock_guard lock(world->mutex);
        return ServerReply::Value(Body(world->Taken(Arg<std::string>(request, 0).value_or(""), false)));
    });
    server.SetRoute(Routes::Alliance::CheckShortNameDuplicated, [world](const ReceivedRequest& request) {
        std::lock_guard lock(world->mutex);
        return ServerReply::Value(Body(world->Taken(Arg<std::string>(request, 0).value_or(""), true)));
    });
    server.SetRoute(Routes::Alliance::GetLeaflet, [world](const ReceivedRequest& request) {
        std::lock_guard lock(world->mutex);
        const auto alliance = world->Find(Arg<int32_t>(request, 0).value_or(0));
        return alliance ? ServerReply::Value(Body(world->Leaflet(*alliance))) : ServerReply::Empty();
    });
    server.SetRoute(Routes::AllianceDiplomacy::GetAllianceLeaflet, [world](const ReceivedRequest& request) {
        std::lock_guard lock(world->mutex);
        const auto alliance = world->Find(Arg<int32_t>(request, 0).value_or(0));
        return alliance ? ServerReply::Value(Body(world->Leaflet(*alliance))) : ServerReply::Empty();
    });
    // Founding: not in an alliance, the founding rules, names not taken, the founding price in gold (taken
    // from the server's copy as the client takes it from its own). The answer is the alliance.
    server.SetRoute(Routes::Alliance::Create, [world, host](const ReceivedRequest& request) {
        const auto parameter = Arg<std::shared_ptr<Model::AllianceCreateParameter>>(request, 0);
        if (!parameter || !*parameter || !request.UserID) return Refused(ExceptionCode::GeneralInvalidUserID);
        try {
            CheckAllianceTexts(**parameter);
        } catch (const SkarvoException& e) {
            return ServerReply::Error(static_cast<int32_t>(e.Code()));
        }
        std::lock_guard lock(world->mutex);
        world->Sweep(*host);
        if (world->Of(request.UserID)) return Refused(ExceptionCode::AllianceAlreadyMember);
        if (world->Taken((*parameter)->Name.value_or(""), false))
            return Refused(ExceptionCode::AllianceNameDuplicated);
        if (world->Taken((*parameter)->ShortName.value_or(""), true))
            return Refused(ExceptionCode::AllianceShortNameDuplicated);
        const auto founder = host->Player(request.UserID);
        const int32_t price = Model::MagicValue::Get("magic.Cost.AllianceCreate");
        if (founder && price > 0) {
            if (founder->Inventory().Gold() < price) return Refused(ExceptionCode::GeneralInsufficientCash);
            founder->Inventory().PayGold(price, false, true);
        }
        auto alliance =
            world->Found(**parameter, MemberOf(*host, request.UserID, AllianceMemberGrade::Master));
        if (founder) {
            // The founder's own record names the alliance, as the look of his castle on the map does.
            founder->Alliance().SetAllianceID(alliance->ID());
            founder->Alliance().SupplyInitialReward(); // the first alliance's bonus, as the client's
        }
        alliance->Diplomacy().CheckRemainDailyAction(); // the day started, as at a login
        return ServerReply::Value(Body(alliance));
    });
    server.SetRoute(Routes::Alliance::Update, [world](const ReceivedRequest& request) {
        std::lock_guard lock(world->mutex);
        const auto alliance = world->Of(request.UserID);
        return alliance ? ServerReply::Value(Body(alliance)) : ServerReply::Empty();
    });
    // Applying: an alliance that wants approval records the applicant and answers nothing; an open one takes
    // the player in as an intern (none of his marches out), answers its card and tells the player's client
    // that he joined and the members that he came.
    server.SetRoute(Routes::Alliance::Apply, [world, host](const ReceivedRequest& request) {
        if (!request.UserID) return Refused(ExceptionCode::GeneralInvalidUserID);
        const auto player = host->Player(request.UserID);
        std::lock_guard lock(world->mutex);
        const auto alliance = world->Find(Arg<int32_t>(request, 0).value_or(0));
        if (!alliance) return Refused(ExceptionCode::AllianceInvalidID);
        if (world->Of(request.UserID)) return Refused(ExceptionCode::AllianceAlreadyMember);
        if (alliance->Member().Full()) return Refused(ExceptionCode::AllianceMemberFull);
        if (alliance->General().RequireApproval()) {
            if (alliance->Member().Applicants().ContainsKey(request.UserID))
                return Refused(ExceptionCode::AllianceAlreadyApplied);
            alliance->Member().AddApplicant(player ? std::make_shared<Model::AllianceApplicant>(*player)
                                                   : std::make_shared<Model::AllianceApplicant>());
            // The player's list of applications takes it, as the client's takes an answered one.
            if (player) player->Alliance().AddApply(alliance->ID());
            return ServerReply::Empty();
        }
        if (!player) return Refused(ExceptionCode::GeneralInvalidUserID);
        // A march out left under the alliance the player had (none): he joins once every march is home.
        if (player->World().Marches().Count() > 0) return Refused(ExceptionCode::AllianceCanNotJoinOnMarch);
        const auto joined = std::make_shared<Model::AllianceMember>(*player, AllianceMemberGrade::Intern);
        alliance->Member().AddMember(joined);
        player->Alliance().AddApply(alliance->ID());
        player->Alliance().SetAllianceID(alliance->ID());
        player->Alliance().SupplyInitialReward();
        alliance->Diplomacy().CheckRemainDailyAction(); // the day started, as at a login
        host->PushNoticeTo(request.UserID, Notices::Alliance::Joined, {Body(alliance), Body(false)});
        ToOtherMembers(*alliance, request.UserID, [&](int32_t userID) {
            host->PushNoticeTo(userID, Notices::Alliance::NewMember, {Body(joined)});
        });
        return ServerReply::Value(Body(world->Leaflet(*alliance)));
    });
    // Leaving: a member below Master; the client is told it left.
    server.SetRoute(Routes::Alliance::Leave, [world, host](const ReceivedRequest& request) {
        std::lock_guard lock(world->mutex);
        const auto alliance = world->Of(request.UserID);
        if (!alliance) return Refused(ExceptionCode::AllianceNotMember);
        if (alliance->Member().MasterUserID() == request.UserID)
            return Refused(ExceptionCode::AllianceAccessDenied);
        // Troops in one of the alliance's rallies (or a rally or march of the player's own under way) keep
        // the player in it.
        const auto leaver = host->Player(request.UserID);
        if (!alliance->World().CheckAllianceMarchUsers(request.UserID) ||
            (leaver && !leaver->World().CheckAllianceMarchUsers()))
            return ServerReply::Value(Body(false));
        alliance->Member().RemoveMember(request.UserID);
        if (const auto player = host->Player(request.UserID)) player->Alliance().SetAllianceID(0);
        host->PushNoticeTo(request.UserID, Notices::Alliance::Left, {});
        return ServerReply::Value(Body(true));
    });
    // Dissolving: the Master alone in the alliance, unless he holds the throne.
    server.SetRoute(Routes::Alliance::Destroy, [world, host, reigns](const ReceivedRequest& request) {
        std::lock_guard lock(world->mutex);
        const auto alliance = world->Of(request.UserID);
        if (!alliance) return Refused(ExceptionCode::AllianceNotMember);
        if (alliance->Member().MasterUserID() != request.UserID)
            return Refused(ExceptionCode::AllianceAccessDenied);
        if (alliance->Member().Members().Count() != 1) return Refused(ExceptionCode::AllianceNotEmpty);
        if (reigns && reigns(request.UserID)) return Refused(ExceptionCode::AllianceCanNotDestroyHasKing);
        world->alliances.erase(alliance->ID());
        if (const auto player = host->Player(request.UserID)) player->Alliance().SetAllianceID(0);
        return ServerReply::Value(Body(true));
    });

    // ---- Invitations and applications ----
    // The candidates without an alliance whose name holds the text (all for an empty text), one page.
    const auto candidates = [world](const std::string& text, int32_t page) {
        std::lock_guard lock(world->mutex);
        std::vector<std::shared_ptr<Model::UserAppearance>> found;
        for (const Wanderer& wanderer : Wanderers)
            if (!world->Of(wanderer.userID) &&
                (text.empty() || Lower(wanderer.name).find(Lower(text)) != std::string::npos))
                found.push_back(Appearance(wanderer));
        const std::size_t first = static_cast<std::size_t>(std::max(page, 0)) * PageSize;
        if (first >= found.size())
            found.clear();
        else
            found.erase(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(first));
        return ServerReply::Value(Body(found));
    };
    server.SetRoute(Routes::Alliance::GetInvitationUsers, [candidates](const ReceivedRequest& request) {
        return candidates(std::string(), Arg<int32_t>(request, 0).value_or(0));
    });
    server.SetRoute(Routes::Alliance::SearchInvitationUsers, [candidates](const ReceivedRequest& request) {
        return candidates(Arg<std::string>(request, 0).value_or(""), Arg<int32_t>(request, 1).value_or(0));
    });
    // The player's alliance when his grade is Elder or above; an error code otherwise.
    const auto officerOf = [world](int32_t userID, AlliancePtr& found) -> std::optional<ExceptionCode> {
        found = world->Of(userID);
        if (!found) return ExceptionCode::AllianceNotMember;
        const auto me = found->Member().Get(userID);
        if (!me || static_cast<int32_t>(me->Grade()) < static_cast<int32_t>(AllianceMemberGrade::Elder))
            return ExceptionCode::AllianceAccessDenied;
        return std::nullopt;
    };
    // Inviting: true for a candidate who has no alliance; false for anyone else. Either way the alliance
    // records the invitation as the inviter's client records it on the answer.
    server.SetRoute(Routes::Alliance::Invite, [world, host, officerOf](const ReceivedRequest& request) {
        std::lock_guard lock(world->mutex);
        AlliancePtr own;
        if (const auto code = officerOf(request.UserID, own)) return Refused(*code);
        const int32_t target = Arg<int32_t>(request, 0).value_or(0);
        const bool candidate = std::any_of(std::begin(Wanderers), std::end(Wanderers),
                                           [target](const Wanderer& w) { return w.userID == target; });
        const auto inviter = host->Player(request.UserID);
        Model::RecordInvitation(*own, target, inviter ? inviter->Now() : TimeHelper::UtcNow());
        return ServerReply::Value(Body(candidate && !world->Of(target)));
    });
    // Approving: an applicant of a not-full alliance becomes an intern; he is no one's applicant afterwards.
    server.SetRoute(Routes::Alliance::Approve, [world, host, officerOf](const ReceivedRequest& request) {
        std::lock_guard lock(world->mutex);
        AlliancePtr own;
        if (const auto code = officerOf(request.UserID, own)) return Refused(*code);
        const int32_t target = Arg<int32_t>(request, 0).value_or(0);
        auto& members = own->Member();
        if (!members.Applicants().ContainsKey(target)) return Refused(ExceptionCode::AllianceNotApplicant);
        if (members.Full()) return Refused(ExceptionCode::AllianceMemberFull);
        const auto applicant = members.Applicants()[target];
        if (world->Of(target)) {
            members.RemoveApplicant(target);
            return Refused(ExceptionCode::AllianceAlreadyMember);
        }
        if (const auto player = host->Player(target)) {
            members.AddMember(std::make_shared<Model::AllianceMember>(*player, AllianceMemberGrade::Intern));
            player->Alliance().SetAllianceID(own->ID());
        } else {
            members.AddMember(std::make_shared<Model::AllianceMember>(
                target, applicant->UserName(), 1, applicant->CastleLevel(), applicant->Power(),
                AllianceMemberGrade::Intern, applicant->IconIndex()));
        }
        for (auto& [id, alliance] : world->alliances)
            alliance->Member().RemoveApplicant(target);
        if (const auto joiner = host->Player(target)) {
            joiner->Alliance().SupplyInitialReward();
            own->Diplomacy().CheckRemainDailyAction(); // the day started, as at a login
            host->PushNoticeTo(target, Notices::Alliance::Joined, {Body(own), Body(false)});
        }
        // The members, the approver among them, hear of the new one.
        if (const auto joined = members.Get(target))
            ToOtherMembers(*own, target, [&](int32_t userID) {
                host->PushNoticeTo(userID, Notices::Alliance::NewMember, {Body(joined)});
            });
        return ServerReply::Empty();
    });
    server.SetRoute(Routes::Alliance::Refuse, [world, officerOf](const ReceivedRequest& request) {
        std::lock_guard lock(world->mutex);
        AlliancePtr own;
        if (const auto code = officerOf(request.UserID, own)) return Refused(*code);
        own->Member().RemoveApplicant(Arg<int32_t>(request, 0).value_or(0));
        return ServerReply::Empty();
    });
    server.SetRoute(Routes::Alliance::RefuseAll, [world, officerOf](const ReceivedRequest& request) {
        std::lock_guard lock(world->mutex);
        AlliancePtr own;
        if (const auto code = officerOf(request.UserID, own)) return Refused(*code);
        std::vector<int32_t> ids;
        for (const auto& [id, applicant] : own->Member().Applicants())
            ids.push_back(id);
        for (int32_t id : ids)
            own->Member().RemoveApplicant(id);
        return ServerReply::Empty();
    });

    // ---- Relations: the Master's alone ----
    struct Sides {
        AlliancePtr own, other;
    };
    // The player's alliance as its Master and the other alliance; an error code when either fails.
    const auto sides = [world](const ReceivedRequest& request, Sides& found) -> std::optional<ExceptionCode> {
        found.own = world->Of(request.UserID);
        if (!found.own) return ExceptionCode::AllianceNotMember;
        if (found.own->Member().MasterUserID() != request.UserID) return ExceptionCode::AllianceAccessDenied;
        found.other = world->Find(Arg<int32_t>(request, 0).value_or(0));
        if (!found.other || found.other == found.own) return ExceptionCode::AllianceInvalidID;
        return std::nullopt;
    };
    const auto change = [world, sides](AllianceDiplomacyTrait trait) {
        return [world, sides, trait](const ReceivedRequest& request) {
            std::lock_guard lock(world->mutex);
            Sides found;
            if (const auto code = sides(request, found)) return Refused(*code);
            auto& diplomacy = found.own->Diplomacy();
            if (!diplomacy.CheckRemainDailyAction())
                return Refused(ExceptionCode::AllianceDiplomacyDailyLimit);
            auto response = std::make_shared<Model::AllianceDiplomacyResponse>();
            if (diplomacy.Exist(found.other->ID())) response->RemovedDiplomacy(found.other->ID());
            if (trait != AllianceDiplomacyTrait::Neutral)
                response->AddedDiplomacy(
                    Model::AllianceDiplomacyParameter::GetAddedParamter(world->Leaflet(*found.other), trait));
            diplomacy.Apply(*response);
            return ServerReply::Value(Body(response));
        };
    };
    server.SetRoute(Routes::AllianceDiplomacy::SetNeutral, change(AllianceDiplomacyTrait::Neutral));
    server.SetRoute(Routes::AllianceDiplomacy::SetFriendly, change(AllianceDiplomacyTrait::Friendly));
    server.SetRoute(Routes::AllianceDiplomacy::SetEnemy, change(AllianceDiplomacyTrait::Enemy));
    server.SetRoute(Routes::AllianceDiplomacy::RequestUnion, [world, sides](const ReceivedRequest& request) {
        std::lock_guard lock(world->mutex);
        Sides found;
        if (const auto code = sides(request, found)) return Refused(*code);
        using Result = Model::AllianceDiplomacyRequestUnionTrait;
        Result result = Result::Success;
        if (found.own->Diplomacy().IsUnion(found.other->ID()) ||
            found.other->Diplomacy().RequestedDiplomacies().ContainsKey(found.own->ID()))
            result = Result::AlreadyRequested;
        else if (found.own->Diplomacy().GetRemainUnionCount() < 1)
            result = Result::MyUnionFull;
        else if (found.other->Diplomacy().GetRemainUnionCount() < 1)
            result = Result::TargetUnionFull;
        else
            found.other->Diplomacy().AddRequest(*world->Leaflet(*found.own));
        return ServerReply::Value(Body(static_cast<int32_t>(result)));
    });
    server.SetRoute(Routes::AllianceDiplomacy::AcceptUnion, [world, sides](const ReceivedRequest& request) {
        std::lock_guard lock(world->mutex);
        Sides found;
        if (const auto code = sides(request, found)) return Refused(*code);
        auto& mine = found.own->Diplomacy();
        if (!mine.RequestedDiplomacies().ContainsKey(found.other->ID()))
            return Refused(ExceptionCode::AllianceNotRequestedUnion);
        auto response = std::make_shared<Model::AllianceDiplomacyResponse>();
        using Accept = Model::AllianceDiplomacyAcceptUnionTrait;
        if (mine.GetRemainUnionCount() < 1) {
            response->SetAcceptUnionResult(Accept::MyUnionFull);
        } else if (found.other->Diplomacy().GetRemainUnionCount() < 1) {
            response->SetAcceptUnionResult(Accept::TargetUnionFull);
        } else {
            if (mine.Exist(found.other->ID())) response->RemovedDiplomacy(found.other->ID());
            response->AddedDiplomacy(Model::AllianceDiplomacyParameter::GetAddedParamter(
                world->Leaflet(*found.other), AllianceDiplomacyTrait::Union));
            response->AddRemovedRequest(found.other->ID());
            response->SetAcceptUnionResult(Accept::Success);
            // The other side holds the union too.
            auto& theirs = found.other->Diplomacy();
            if (theirs.Exist(found.own->ID())) theirs.RemoveDiplomacy(found.own->ID());
            theirs.AddDiplomacy(*world->Leaflet(*found.own), AllianceDiplomacyTrait::Union);
        }
        mine.Apply(*response);
        return ServerReply::Value(Body(response));
    });
    server.SetRoute(Routes::AllianceDiplomacy::RemoveRequestAll, [world](const ReceivedRequest& request) {
        std::lock_guard lock(world->mutex);
        const auto own = world->Of(request.UserID);
        if (!own || own->Member().MasterUserID() != request.UserID) return ServerReply::Value(Body(false));
        own->Diplomacy().RemoveRequestAll();
        return ServerReply::Value(Body(true));
    });
    // The united alliances' sites: the local world has none built, so each union lists no site.
    server.SetRoute(Routes::AllianceDiplomacy::GetUnionTerritory, [world](const ReceivedRequest& request) {
        std::lock_guard lock(world->mutex);
        auto reply = std::make_shared<ProtobufDummy>();
        reply->dic2 = std::make_shared<ProtobufDummy::SiteListMap>();
        if (const auto own = world->Of(request.UserID))
            for (const auto& relation : own->Diplomacy().GetDiplomacies(AllianceDiplomacyTrait::Union))
                reply->dic2->Add(relation->AllianceID(),
                                 std::make_shared<List<std::shared_ptr<Model::World::AllianceSite>>>());
        return ServerReply::Value(Body(reply));
    });
    // An alliance's public record (name, tag, tax, flag), which the client's labels name it by: one
    // alliance, or a table of the asked ids with each known one's record (null for an unknown id).
    server.SetRoute(Routes::Alliance::UpdatePreference, [world](const ReceivedRequest& request) {
        std::lock_guard lock(world->mutex);
        const auto alliance = world->Find(Arg<int32_t>(request, 0).value_or(0));
        if (!alliance) return ServerReply::Empty();
        return ServerReply::Value(Body(std::make_shared<Model::AlliancePreferenceData>(*alliance)));
    });
    server.SetRoute(Routes::Alliance::UpdatePreferenceList, [world](const ReceivedRequest& request) {
        using Table = std::shared_ptr<Model::AlliancePreferencesParameter>;
        auto reply = std::make_shared<Model::AlliancePreferencesParameter>();
        const Table asked = Arg<Table>(request, 0).value_or(nullptr);
        if (!asked) return ServerReply::Value(Body(reply));
        std::lock_guard lock(world->mutex);
        for (const auto& [id, record] : asked->Table()) {
            if (reply->table->ContainsKey(id)) continue;
            const auto alliance = world->Find(id);
            reply->table->Add(id, alliance ? std::make_shared<Model::AlliancePreferenceData>(*alliance)
                                           : nullptr);
        }
        return ServerReply::Value(Body(reply));
    });
    // A member who never logs in has a player card too, from his member record: his alliance's tag and his
    // grade's name with it. Anyone else's card is the world's.
    const auto memberCard = [world](int32_t userID) -> std::shared_ptr<Model::PlayerInfo> {
        std::lock_guard lock(world->mutex);
        const auto alliance = world->Of(userID);
        const auto member = alliance ? alliance->Member().Get(userID) : nullptr;
        if (!member) return nullptr;
        auto card = std::make_shared<Model::PlayerInfo>();
        card->SetName(member->UserName());
        card->SetIconIndex(member->IconIndex());
        card->SetLordLevel(member->LordLevel());
        card->SetCastleLevel(member->CastleLevel());
        card->SetBattlePower(member->BattlePower());
        card->SetAllianceID(alliance->ID());
        card->SetAllianceShortName(alliance->General().ShortName());
        const int32_t index = static_cast<int32_t>(member->Grade()) - 1;
        const auto& names = alliance->Member().GradeNames();
        if (names && index >= 0 && index < names->Count()) card->SetPosition((*names)[index]);
        return card;
    };
    const auto cards = server.Handler(std::string(Routes::World::GetUserPlayerInfoFromUserID.Name));
    server.SetRoute(Routes::World::GetUserPlayerInfoFromUserID,
                    [host, memberCard, cards](const ReceivedRequest& request) {
                        if (const auto id = Arg<int32_t>(request, 0); id && !host->Player(*id))
                            if (const auto card = memberCard(*id)) return ServerReply::Value(Body(card));
                        return cards ? cards(request) : ServerReply::Empty();
                    });
    InstallResearchAndHelpRoutes(server, world);
    InstallWarRoutes(server, world, std::move(sampleBattles));
    InstallTerritoryRoutes(
        server, [world](int32_t userID) { return world->Of(userID); }, world->mutex);
    AllianceDirectory directory;
    directory.Of = [world](int32_t userID) { return world->Of(userID); };
    directory.Find = [world](int32_t allianceID) { return world->Find(allianceID); };
    directory.Taken = [world](const std::string& text, bool shortName, int32_t allianceID) {
        for (const auto& [id, alliance] : world->alliances) {
            const auto& general = alliance->General();
            const auto& held = shortName ? general.ShortName() : general.Name();
            if (id != allianceID && held && Lower(*held) == Lower(text)) return true;
        }
        return false;
    };
    directory.Mutex = &world->mutex;
    directory.Reigns = reigns;
    InstallAllianceMemberRoutes(server, std::move(directory));
    if (members != nullptr)
        *members = [world](int32_t userID, const std::function<void(Model::Alliance*)>& use) {
            std::lock_guard lock(world->mutex);
            use(world->Of(userID).get());
        };
    // The map only reads the alliance: its look-ups change nothing to keep.
    return [world](int32_t userID, const std::function<void(const Model::World::MapAlliance*)>& use) {
        CountedMutex::Quiet lock(world->mutex);
        const auto alliance = world->Of(userID);
        use(alliance.get());
    };
}

namespace {
bool WellFormed(const std::optional<std::string>& text) {
    return !text || StringHelper::IsWellFormedUtf8(*text);
}
} // namespace

void CheckAllianceTexts(const Model::AllianceCreateParameter& texts) {
    if (!WellFormed(texts.Name) || !WellFormed(texts.ShortName) || !WellFormed(texts.Notice))
        throw SkarvoException(ExceptionCode::GeneralMessageInvalidCharacter);
    Model::AllianceHelper::Validate(texts);
}

void CheckGradeName(std::string_view name) {
    const std::optional<std::string> text{std::string(name)};
    if (!WellFormed(text)) throw SkarvoException(ExceptionCode::GeneralMessageInvalidCharacter);
    if (StringHelper::GetLegacyByteCount(name) > Model::AllianceHelper::MaxNameLength)
        throw SkarvoException(ExceptionCode::GeneralMessageTooLong);
    bool valid = true;
    Utf16::ForEachUnit(
        name, [&](char16_t c) { valid = valid && Model::AllianceHelper::IsValidateNoticeCharacter(c); });
    if (!valid) throw SkarvoException(ExceptionCode::GeneralMessageInvalidCharacter);
}

} // namespace Tarnwick::Skarvo::Tools
