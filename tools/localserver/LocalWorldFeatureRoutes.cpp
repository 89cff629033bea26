/*
 * Answers the march, jail and bail requests from the server's own copy of a player, and seeds two
 * captivities for those routes to show. InstallWorldFeatureRoutes registers one handler for each
 * request; a handler reads its arguments, looks up the march, captive or hero, refuses by
 * throwing, and changes the player after its checks have passed. The two set-up functions build
 * opposite ends of the same situation: one marks a hero of the player as taken by the neighbour,
 * the other puts a neighbour's hero in the player's jail. The bail list later follows the captor
 * id stored by the first, and the jail routes find the captive stored by the second.
 */
#include "tools/localserver/LocalWorldFeatureRoutes.h"

#include <memory>
#include <string>
#include <vector>

#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
#include "data/HeroFamily.h"
#include "data/MagicValue.h"
#include "model/common/Gem.h"
#include "model/common/UserAppearance.h"
#include "model/records/ServerRecords.h"
#include "model/user/Captive.h"
#include "model/user/GameStatistics.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserAppearanceExtension.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserJailComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/DungeonEncounterLog.h"
#include "model/world/March.h"
#include "model/world/MarchExtraData.h"
#include "net/codec/HeroCodecs.h"
#include "net/codec/MailCodecs.h"
#include "net/codec/ReportCodecs.h"
#include "net/codec/WorldMarchCodecs.h"
#include "net/connection/Routes.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalRouteValues.h"
#include "tools/localserver/LocalWorldAreas.h"

namespace Tarnwick::Skarvo::Tools {
namespace {

using Model::HeroStatus;
using RouteValues::Arg;
using RouteValues::Body;
using RouteValues::Refused;
using LogList = std::vector<std::shared_ptr<Model::World::DungeonEncounterLog>>;
using BailList = std::vector<std::shared_ptr<Model::BailListItemInfo>>;

// Ends the handler by throwing the game's error code. Being noreturn, it lets a handler use a
// pointer straight after the check that refuses a null one, with no else branch.
[[noreturn]] void Refuse(ExceptionCode code) {
    throw SkarvoException(code);
}

// One entry of a bail list: the captured hero and the lord named with it.
std::shared_ptr<Model::BailListItemInfo> Entry(const Model::User& lord, int32_t ownerID,
                                               std::shared_ptr<Model::Hero> hero) {
    // Two people meet in one entry: the owner id is that of the hero's owner, while the name,
    // castle level and location are the captor's.
    auto info = std::make_shared<Model::BailListItemInfo>();
    info->OwnerID = ownerID;
    info->Name = lord.General().Name();
    info->CastleLevel = lord.City().CastleLevel();
    info->CityLocation = lord.World().CityLocation();
    // Read before the hero is moved into the entry on the next line; after the move the pointer
    // would be null and the family would come out as 0.
    info->HeroFamilyID = hero ? hero->FamilyID() : 0;
    info->Hero = std::move(hero);
    return info;
}

// The entry of a hero the neighbour beside `player`'s castle holds.
std::shared_ptr<Model::BailListItemInfo> NeighbourEntry(const Model::User& player, bool allied,
                                                        std::shared_ptr<Model::Hero> hero) {
    // The neighbour is built as an appearance rather than a Model::User, so Entry cannot describe
    // him. His look is made anew from the player's for each entry.
    const Model::UserAppearance look = Model::UserAppearanceExtension::From(player);
    const auto neighbour = LocalWorldAreas::Neighbour(look, allied);
    auto info = std::make_shared<Model::BailListItemInfo>();
    info->OwnerID = player.ID();
    info->AllianceID = neighbour->allianceID;
    info->Name = neighbour->name;
    info->CastleLevel = neighbour->castleLevel;
    // Worked out from the castle's present place, so after a teleport the list names the
    // neighbour's new tile too.
    info->CityLocation = LocalWorldAreas::NeighbourLocation(player.World().CityLocation());
    info->HeroFamilyID = hero ? hero->FamilyID() : 0;
    info->Hero = std::move(hero);
    return info;
}

} // namespace

void SetUpCapturedHeroPlayer(Model::User& user) {
    constexpr int32_t TakenHero = 1401002;
    constexpr int32_t CapturedSecondsAgo = 3600;
    const auto family = Model::HeroFamily::Get(TakenHero);
    // An unknown family or a hero the player already has leaves him untouched, so a second call
    // neither replaces the hero nor restarts his term.
    if (!family || user.Hero().Get(TakenHero)) return;
    auto hero = std::make_shared<Model::Hero>(family, HeroStatus::Captured, &user);
    const DateTime captured = user.Now() - TimeSpan::FromSeconds(CapturedSecondsAgo);
    // The term counts from the capture, not from now: with a period of P seconds the hero becomes
    // available P - 3600 seconds from now.
    hero->SetAvailableTime(
        captured + TimeSpan::FromSeconds(Model::MagicValue::Get("magic.InitValue.HeroImprisonPeriodValue")));
    user.Hero().Add(hero);
    // The bail list walks these captor ids rather than the heroes, so without this record the
    // captured hero would not be listed.
    user.Hero().SetPillageUserID(TakenHero, LocalWorldAreas::NeighbourID);
}

void SetUpJailerPlayer(Model::User& user) {
    constexpr int32_t HeldHero = 1401007;
    constexpr int32_t HeldHeroLevel = 10;
    constexpr int32_t HeldHeroRank = 2;
    constexpr int32_t CapturedSecondsAgo = 1800;
    const auto family = Model::HeroFamily::Get(HeldHero);
    // The captive's id is derived from the captor's side of the data, the owner's id and the
    // hero's family, so the same pair gives the same id and the check below recognises a captive
    // already held.
    const int64_t id = Model::Captive::MakeCaptiveID(LocalWorldAreas::NeighbourID, HeldHero);
    if (!family || user.Jail().Get(id)) return;
    // Made without an owning user, unlike the player's own captured hero above, because the
    // neighbour has no Model::User to point to.
    auto hero = std::make_shared<Model::Hero>(family, HeroStatus::Captured, nullptr);
    hero->SetLevel(HeldHeroLevel);
    hero->SetRank(HeldHeroRank);
    const DateTime captured = user.Now() - TimeSpan::FromSeconds(CapturedSecondsAgo);
    // One term serves both the hero's available time and the captive record, so the two agree on
    // when the captivity ends: the period less 1800 seconds from now.
    const TimeSpan term =
        TimeSpan::FromSeconds(Model::MagicValue::Get("magic.InitValue.HeroImprisonPeriodValue"));
    // Held until his term ends, as his own record reads it.
    hero->SetAvailableTime(captured + term);
    const auto neighbour = LocalWorldAreas::Neighbour(Model::UserAppearanceExtension::From(user), false);
    user.Jail().Add(std::make_shared<Model::Captive>(neighbour->userID, neighbour->lordIconIndex,
                                                     neighbour->name, std::nullopt, neighbour->castleLevel,
                                                     std::move(hero), captured, term, 0));
}

void InstallWorldFeatureRoutes(LocalGameServer& server, bool alliedNeighbour) {
    // The handlers are kept by the server and run after this function has returned, so they
    // capture this pointer by value; it stays valid as long as the server does.
    LocalGameServer* self = &server;
    // A handler on the asking player's copy; a refusal is the game's error, anything else a general one.
    const auto guarded = [self](RouteValues::PlayerHandler handler) {
        return RouteValues::OnPlayer(*self, std::move(handler));
    };
    namespace World = Routes::World;
    namespace Jail = Routes::Jail;

    // ---- marches and alerts ----
    server.SetRoute(World::GetEncounterLog, guarded([](Model::User& player, const ReceivedRequest& request) {
                        // A march that is not found, or one without extra data, is answered with
                        // an empty list rather than an error. Null entries are left out.
                        auto log = std::make_shared<LogList>();
                        const auto march = player.World().GetMarch(Arg<int64_t>(request, 0).value_or(0));
                        if (march && march->ExtraData())
                            for (const auto& [time, entry] : march->ExtraData()->EncounterLogs())
                                if (entry) log->push_back(entry);
                        return ServerReply::Value(Body(log));
                    }));
    server.SetRoute(World::GetMarchExtraData,
                    guarded([](Model::User& player, const ReceivedRequest& request) {
                        const auto march = player.World().GetMarch(Arg<int64_t>(request, 0).value_or(0));
                        if (!march) Refuse(ExceptionCode::MarchInvalidID);
                        // A known march without extra data gets a fresh, empty object for the
                        // reply, which is not stored on the march. Only an unknown march is
                        // refused.
                        auto extra = march->ExtraData() ? march->ExtraData()
                                                        : std::make_shared<Model::World::MarchExtraData>();
                        return ServerReply::Value(Body(extra));
                    }));
    server.SetRoute(World::IgnoreMarchAlert, guarded([](Model::User& player, const ReceivedRequest& request) {
                        // The id is recorded with the current time and is not compared with the
                        // player's marches: the alert concerns someone else's march.
                        player.World().AddIgnoreAlert(RouteValues::Required<int64_t>(request, 0),
                                                      player.Now());
                        return ServerReply::None();
                    }));

    // ---- the jailer ----
    server.SetRoute(Jail::Release, guarded([](Model::User& player, const ReceivedRequest& request) {
                        const int64_t id = Arg<int64_t>(request, 0).value_or(0);
                        const auto captive = player.Jail().Get(id);
                        // A captive without a hero is refused here, as the count below needs the
                        // hero's rank. Execution accepts such a captive and merely leaves it
                        // uncounted.
                        if (!captive || !captive->Hero()) Refuse(ExceptionCode::JailInvalidCaptiveID);
                        player.Jail().Remove(id);
                        // Counted as the jailer's client counts it.
                        player.Statistics().Release(captive->Hero()->Rank());
                        return ServerReply::None();
                    }));
    server.SetRoute(Jail::Execute, guarded([](Model::User& player, const ReceivedRequest& request) {
                        const int64_t id = Arg<int64_t>(request, 0).value_or(0);
                        const auto captive = player.Jail().Get(id);
                        if (!captive) Refuse(ExceptionCode::JailInvalidCaptiveID);
                        // The wait runs from the capture, and the exact moment it ends is already
                        // allowed: a captive taken at time T can be executed from T plus the
                        // duration onward.
                        if (player.Now() <
                            captive->CapturedTime() + Model::Captive::ImpossibleExecuteDuration)
                            Refuse(ExceptionCode::JailInvalidExecutionTime);
                        player.Jail().Remove(id);
                        if (captive->Hero()) player.Statistics().Excute(captive->Hero()->Rank());
                        return ServerReply::None();
                    }));
    // The attempt comes out intact when its chance (without the jailer's bonus) is at least even.
    server.SetRoute(Jail::ExtractGem, guarded([](Model::User& player, const ReceivedRequest& request) {
                        const int64_t id = Arg<int64_t>(request, 0).value_or(0);
                        const int32_t slot = Arg<int32_t>(request, 1).value_or(-1);
                        const auto captive = player.Jail().Get(id);
                        if (!captive) Refuse(ExceptionCode::JailInvalidCaptiveID);
                        const auto& hero = captive->Hero();
                        // Checked before the gem is looked up, so a hero who is missing or no
                        // longer captured gives the hero's error whatever slot was asked for.
                        if (!hero || hero->Status() != HeroStatus::Captured)
                            Refuse(ExceptionCode::HeroInvalidStatus);
                        const auto* gem = hero->Gems().TryGet(slot);
                        // An empty slot and an attempt before the extraction time share one error.
                        // The state is tested afterwards, so a damaged gem gives its own error
                        // only once the wait is over.
                        if (gem == nullptr || !*gem || player.Now() < captive->GemExtractionTime())
                            Refuse(ExceptionCode::JailExtractionGemInvalid);
                        if ((*gem)->State() != Model::GemState::Installed)
                            Refuse(ExceptionCode::JailExtractionGemInvalidState);
                        // No dice are rolled, so the same gem gives the same result on each run:
                        // 0.5 comes out intact, 0.49 is damaged.
                        const bool intact = (*gem)->GetExtractionPercent() >= 0.5f;
                        // The attempt is counted whatever its outcome; the success has a counter
                        // of its own.
                        player.Statistics().Increase(Model::GameStatistics::TriedExtractCaptiveGem, 1);
                        if (intact)
                            player.Statistics().Increase(Model::GameStatistics::SucceedExtractCaptiveGem, 1);
                        if (intact) {
                            // The item id is taken before RemoveGem empties the slot that the gem
                            // pointer was looked up from. On failure the gem stays in its slot as
                            // damaged, and the state check above then refuses another try.
                            const int32_t item = (*gem)->ItemID();
                            hero->RemoveGem(slot);
                            player.Inventory().AddItem(item, 1);
                        } else {
                            (*gem)->SetState(Model::GemState::Damaged);
                        }
                        // Success and failure both start the wait again. It belongs to the
                        // captive, not the slot, so it holds back his other gems as well.
                        captive->SetGemExtractionTime(
                            player.Now() + TimeSpan::FromSeconds(Model::Captive::JewelExtractPeriod()));
                        return ServerReply::Value(Body(intact));
                    }));

    // ---- the owner ----
    server.SetRoute(Jail::RequestBailList,
                    guarded([self, alliedNeighbour](Model::User& player, const ReceivedRequest&) {
                        auto list = std::make_shared<BailList>();
                        for (const auto& [family, captor] : player.Hero().PillageUserIDs()) {
                            auto hero = player.Hero().Get(family);
                            // A captor record may outlast the captivity; the hero's own status
                            // decides whether he is listed.
                            if (!hero || hero->Status() != HeroStatus::Captured) continue;
                            // A captor the server knows as a player comes first, then the sample
                            // neighbour. For any other id the entry carries the player's own name
                            // and castle, so the hero still appears and can be bailed.
                            if (const auto lord = self->Player(captor))
                                list->push_back(Entry(*lord, player.ID(), hero));
                            else if (captor == LocalWorldAreas::NeighbourID)
                                list->push_back(NeighbourEntry(player, alliedNeighbour, hero));
                            else
                                list->push_back(Entry(player, player.ID(), hero));
                        }
                        return ServerReply::Value(Body(list));
                    }));
    server.SetRoute(Jail::RequestJailCaptiveList,
                    guarded([self](Model::User&, const ReceivedRequest& request) {
                        auto list = std::make_shared<BailList>();
                        // The jail shown is that of the user id in the request, not the asking
                        // player's. An unknown user gives an empty list, and captives without a
                        // hero are skipped.
                        if (const auto lord = self->Player(Arg<int32_t>(request, 0).value_or(0)))
                            for (const auto& [id, captive] : lord->Jail().Captives())
                                if (captive && captive->Hero())
                                    list->push_back(Entry(*lord, captive->OwnerUserID(), captive->Hero()));
                        return ServerReply::Value(Body(list));
                    }));
    server.SetRoute(Jail::RequestBail, guarded([](Model::User& player, const ReceivedRequest& request) {
                        const auto hero = player.Hero().Get(Arg<int32_t>(request, 0).value_or(0));
                        if (!hero) Refuse(ExceptionCode::HeroNotExist);
                        if (hero->Status() != HeroStatus::Captured) Refuse(ExceptionCode::HeroInvalidStatus);
                        // Priced from the hero's current rank and level on the server's copy, so
                        // the request carries no price. Gold equal to the cost is enough.
                        const int32_t cost = Model::UserComponents::UserJailComponent::GetCalculatedBailCost(
                            hero->Rank(), hero->Level());
                        if (player.Inventory().Gold() < cost) Refuse(ExceptionCode::GeneralInsufficientCash);
                        player.Inventory().PayGold(cost, false, true);
                        // The status and the captor record change together, after the payment: the
                        // status makes a second bail of this hero refused, and dropping the record
                        // takes him off the bail list's walk.
                        hero->SetStatus(HeroStatus::Normal);
                        player.Hero().RemovePillageUserID(hero->FamilyID());
                        return ServerReply::None();
                    }));
}

} // namespace Tarnwick::Skarvo::Tools
