/*
 * Answers throne requests from one Reign object, which holds the throne record, the sample lords
 * and the world's settings. Install registers the routes and the game file's part; each handler
 * that changes the reign is wrapped in `ruled`, which counts the step and turns a thrown rule into
 * a refusal. The king's handlers check that their arguments are there, call RequireKing, and then
 * let the throne apply its own rule. FillLogin hands the record to logins and, under the sample
 * reign, makes the login's player the king. Kept and Restored carry the state over a restart and
 * must agree on the record names.
 */
#include "tools/localserver/LocalThroneRoutes.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
#include "core/StringHelper.h"
#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "core/UniformRandom.h"
#include "data/MagicValue.h"
#include "data/NationalFlag.h"
#include "model/common/UserAppearance.h"
#include "model/records/GameStates.h"
#include "model/records/LoginResult.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserAppearanceExtension.h"
#include "model/user/UserGeneralComponent.h"
#include "model/world/Throne.h"
#include "model/world/ThroneConqueror.h"
#include "model/world/ThronePrivilege.h"
#include "model/world/ThroneTitleState.h"
#include "net/codec/AppearanceCodecs.h"
#include "net/codec/LoginCodecs.h"
#include "net/codec/ThroneRecordCodecs.h"
#include "net/connection/Routes.h"
#include "tools/localserver/LocalGameKeeper.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalRouteValues.h"
#include "tools/localserver/LocalWorldAreas.h"

namespace Tarnwick::Skarvo::Tools {
namespace {

namespace Wire = Model::Net;
using Model::UserAppearance;
using Model::World::Throne;
using RouteValues::Arg;
using RouteValues::Body;
using RouteValues::Refused;
using Conquerors = std::vector<std::shared_ptr<Model::World::ThroneConqueror>>;

// The alliance the sample king leads when the player has none of his own.
constexpr int32_t SampleAllianceID = 7001;
constexpr int32_t BuilderTitle = 2;
constexpr int32_t SlackerTitle = 3;
// The sample alliance's Elder (tools/localserver/LocalAllianceRoutes.cpp).
constexpr int32_t TitledMemberID = 92002;

// The one level serves for both castle and lord. NoUpgrade has to be set by hand, since a finish
// time of 0 would read as an upgrade already done and show the castle one level higher.
std::shared_ptr<UserAppearance> Sample(int32_t id, const char* name, int32_t level, int32_t power) {
    auto appearance = std::make_shared<UserAppearance>();
    appearance->userID = id;
    appearance->name = name;
    appearance->castleLevel = level;
    appearance->castleUpgradeFinishTime = UserAppearance::NoUpgrade;
    appearance->lordLevel = level;
    appearance->power = power;
    appearance->lordIconIndex = 9400001;
    return appearance;
}

// The alliance's long name is built from the short one: "NRD" gives "NRD Vanguard". The generation
// also becomes the key in the throne's history, so two conquerors must not share one.
std::shared_ptr<Model::World::ThroneConqueror> Conqueror(int32_t generation, const char* king,
                                                         const char* shortName, DateTime when) {
    auto conqueror = std::make_shared<Model::World::ThroneConqueror>();
    conqueror->generation = generation;
    conqueror->kingName = king;
    conqueror->allianceName = std::string(shortName) + " Vanguard";
    conqueror->allianceShortName = shortName;
    conqueror->kingIconIndex = 9400001;
    conqueror->conqueredTime = when;
    return conqueror;
}

// The server's handlers and game-file hooks hold a bare `this`, so the object has to live as long
// as the server may call them; InstallThroneRoutes returns the owning pointer for that.
class Reign final : public LocalThrone {
public:
    explicit Reign(bool sample) : sample(sample), throne(std::make_shared<Throne>()) {}

    // Without game states there is nothing to fill, and the login is not counted as a change. Any
    // other login counts, because it may set the war's start or the king even when no route was
    // called.
    void FillLogin(Model::LoginResult& result) override {
        if (!result.GameStates) return;
        ++changes;
        result.GameStates->Throne = throne;
        // The world's name is the same for every login, as the server list gives it.
        result.GameStates->SetServerName(serverName);
        const DateTime now = TimeHelper::Now();
        // A world nobody reigns over yet waits for its first war, as a throne newly placed does: its start
        // a coming Saturday, past the first war's delay. (An empty throne would read as a war begun in the
        // year one, whose end lies thousands of days off.)
        if (throne->startTime == DateTime() && throne->updateTime == DateTime()) {
            // Runs once for an untouched throne: the start it sets makes the test above fail for
            // later logins, so they all see the same war date instead of a newly drawn one.
            Model::UniformRandom random;
            throne->startTime = Throne::GetWarStartTime(now + Throne::FirstWarDelayDuration(), random);
        }
        // An ordinary throne is finished here. What follows is the sample reign, and it needs the
        // login's user to crown.
        if (!sample || !result.User) return;
        const Model::User& king = *result.User;
        // An empty history means the reign was never seeded. One brought back from the game file
        // has its conquerors, so titles and applicants the king has since changed are not
        // overwritten.
        if (throne->histories->Count() == 0) Seed(now);
        const int32_t allianceID = king.Alliance().AllianceID();
        // The alliance must not be 0, or Reigns would deny the king his throne; a player outside
        // an alliance therefore reigns under SampleAllianceID. Alliance and master are written on
        // each sample login, so the latest player to log in is the king.
        throne->conqueredAllianceID = allianceID != 0 ? allianceID : SampleAllianceID;
        throne->conqueredAllianceMasterID = king.ID();
        // The next war a few days off: the reign runs, nobody prepares yet.
        throne->startTime = DateTime(now.Ticks() + 3 * TimeSpan::TicksPerDay);
        // With a login at noon on a Wednesday the update time is Tuesday noon and the war starts
        // on Saturday noon. Both move along with each new login, so the war stays three days away.
        throne->updateTime = DateTime(now.Ticks() - TimeSpan::TicksPerDay);
        result.GameStates->SetKingName(king.General().Name());
        result.GameStates->SetKingGender(kingGender);
        result.GameStates->SetFlagID(flagID);
        result.GameStates->SetTaxRate(taxRate);
    }

    std::string WorldName() const override { return serverName; }
    int32_t ConqueredAllianceID() const override { return throne->ConqueredAllianceID(); }
    int32_t TaxRate() const override { return taxRate; }

    // The zero checks matter on a throne nobody holds: its master is 0 too, and user 0 would
    // otherwise match it. During a war nobody reigns, even though the master's ID is still on
    // record.
    bool Reigns(int32_t userID) const override {
        return userID != 0 && throne->conqueredAllianceID != 0 &&
               throne->conqueredAllianceMasterID == userID && !throne->WarActive();
    }

    void Install(LocalGameServer& server) {
        LocalGameServer* host = &server;
        namespace T = Routes::Throne;
        // The reign goes into the game file (the throne, its past kings, its titles with their applicants and
        // the gifts given, the sample lords, the world's settings), so a restart brings back what the king
        // did. The throne's own record carries its times and holders; its maps go as the routes send them.
        server.KeepPart("throne", {[this] { return Kept(); },
                                   [this](const KeptRecords& records) { return Restored(records); },
                                   [this] { return changes.load(); }});
        // The requester's own appearance, or any player's the server or the throne knows.
        const auto appearanceOf = [this, host](int32_t userID) -> std::shared_ptr<UserAppearance> {
            // A player the server knows comes first, so his appearance is built fresh from his
            // present state. Title holders and sample lords that exist only as appearances are
            // found by the two searches below.
            if (const auto player = host->Player(userID))
                return std::make_shared<UserAppearance>(Model::UserAppearanceExtension::From(*player));
            // Finds lords who appear in a title's own list but not among the samples, such as the
            // seeded builder Torvald, who is never added to `samples`.
            for (const auto& [id, state] : *throne->titleStates)
                if (state)
                    if (const auto* found = state->UserAppearances().TryGet(userID)) return *found;
            for (const auto& each : samples)
                if (each->UserID() == userID) return each;
            // Null stands for an unknown user; the handlers that use this lookup answer it with
            // GeneralInvalidUserID before they touch the throne.
            return nullptr;
        };
        // A rule that refuses answers the game's code; nothing has changed then.
        const auto ruled = [this](std::function<ServerReply(const ReceivedRequest&)> handler) {
            return [this, handler = std::move(handler)](const ReceivedRequest& request) {
                // A step of the reign (refused ones too: the file is only written again).
                ++changes;
                // The game's own exception is caught first so that its code reaches the client;
                // any other standard exception is answered as General. Neither may leave the
                // handler, as RequireKing and the throne's rules report a refusal by throwing.
                try {
                    return handler(request);
                } catch (const SkarvoException& e) {
                    return Refused(e.Code());
                } catch (const std::exception&) {
                    return Refused(ExceptionCode::General);
                }
            };
        };
        // Open to any requester, and not wrapped in `ruled`: reading changes nothing, so the game
        // file need not be written again.
        server.SetRoute(T::GetThronePrivilege, [this](const ReceivedRequest&) {
            return ServerReply::Value(
                Body(std::make_shared<Model::World::ThronePrivilege>(throne->GetPrivilege())));
        });
        // Only the conquerors are sent, in the map's order; each carries its generation itself, so
        // the key is not lost.
        server.SetRoute(T::GetHistories, [this](const ReceivedRequest&) {
            auto list = std::make_shared<Conquerors>();
            for (const auto& [generation, conqueror] : *throne->histories)
                list->push_back(conqueror);
            return ServerReply::Value(Body(list));
        });
        server.SetRoute(T::Appoint, ruled([this, appearanceOf](const ReceivedRequest& request) {
                            const auto title = Arg<int32_t>(request, 0);
                            const auto user = Arg<int32_t>(request, 1);
                            // A missing user argument and an unknown user both end as a null
                            // appearance, so the single test below covers them.
                            const auto appearance = user ? appearanceOf(*user) : nullptr;
                            if (!title || !appearance) return Refused(ExceptionCode::GeneralInvalidUserID);
                            // Throws for anyone but the king, which `ruled` turns into an answer.
                            // It must stand before the throne is touched, as nothing undoes a step
                            // already taken.
                            RequireKing(request);
                            throne->Appoint(*title, appearance, TimeHelper::Now());
                            return ServerReply::None();
                        }));
        server.SetRoute(T::Dismiss, ruled([this](const ReceivedRequest& request) {
                            const auto title = Arg<int32_t>(request, 0);
                            if (!title) return Refused(ExceptionCode::General);
                            RequireKing(request);
                            throne->Dismiss(*title);
                            return ServerReply::None();
                        }));
        // The applicant is the requester himself, taken from the request's UserID and not from an
        // argument, so nobody can apply in another's name. This is the one changing route that
        // does not ask for the king.
        server.SetRoute(T::Apply, ruled([this, appearanceOf](const ReceivedRequest& request) {
                            const auto title = Arg<int32_t>(request, 0);
                            const auto appearance = appearanceOf(request.UserID);
                            if (!title || !appearance) return Refused(ExceptionCode::GeneralInvalidUserID);
                            throne->Apply(appearance, *title);
                            return ServerReply::None();
                        }));
        // The common frame of the king's three actions on an applicant: argument 0 names the user,
        // his appearance is looked up, the king is checked, and then `rule` runs. As this happens
        // inside `ruled`, a rule may throw to refuse.
        const auto onApplicant = [this, appearanceOf,
                                  ruled](std::function<void(std::shared_ptr<UserAppearance>)> rule) {
            return ruled([this, appearanceOf, rule](const ReceivedRequest& request) {
                const auto user = Arg<int32_t>(request, 0);
                const auto appearance = user ? appearanceOf(*user) : nullptr;
                if (!appearance) return Refused(ExceptionCode::GeneralInvalidUserID);
                RequireKing(request);
                rule(appearance);
                return ServerReply::None();
            });
        };
        // Queueing into a title due for replacement appoints at once, as the king's popup shows it.
        server.SetRoute(T::Enqueue, onApplicant([this](std::shared_ptr<UserAppearance> appearance) {
                            // The request names only the applicant; the title comes from his own
                            // application. He is appointed at once only if that title lists him as
                            // an applicant and is due for a new holder; otherwise he joins the
                            // queue.
                            const int32_t title = throne->GetAppliedTitleID(appearance->UserID());
                            const auto state = throne->GetTitleState(title);
                            if (state->AppliedUserIds().ContainsKey(appearance->UserID()) &&
                                state->AppointImmediatelyAfterEnqueue())
                                throne->Appoint(title, appearance, TimeHelper::Now());
                            else
                                throne->EnqueueApplicant(appearance);
                        }));
        server.SetRoute(T::Dequeue, onApplicant([this](std::shared_ptr<UserAppearance> appearance) {
                            throne->DequeueApplicant(appearance);
                        }));
        server.SetRoute(T::Deny, onApplicant([this](std::shared_ptr<UserAppearance> appearance) {
                            throne->RemoveApplicant(appearance->UserID());
                        }));
        // The recipient is passed on by ID alone, without the appearance lookup the title routes
        // make; whether he may have the gift is left to RewardItem.
        server.SetRoute(T::Reward, ruled([this](const ReceivedRequest& request) {
                            const auto user = Arg<int32_t>(request, 0);
                            const auto gift = Arg<int32_t>(request, 1);
                            if (!user || !gift) return Refused(ExceptionCode::General);
                            RequireKing(request);
                            throne->RewardItem(*user, *gift);
                            return ServerReply::None();
                        }));
        // All four settings are sent together and checked before the first is stored, so a refusal
        // never leaves a new name beside an old tax rate.
        server.SetRoute(T::SetWorld, ruled([this](const ReceivedRequest& request) {
                            const auto name = Arg<std::string>(request, 0);
                            const auto gender = Arg<bool>(request, 1);
                            const auto flag = Arg<int32_t>(request, 2);
                            const auto tax = Arg<int32_t>(request, 3);
                            if (!name || !gender || !flag || !tax) return Refused(ExceptionCode::General);
                            RequireKing(request);
                            // The world's name by the rule the client checks it by; a flag of the flags'
                            // table; a tax within the design's bounds.
                            StringHelper::CheckWorldName(*name);
                            if (!Model::NationalFlag::Get(*flag)) return Refused(ExceptionCode::General);
                            // Both bounds are themselves allowed: with a minimum of 5 and a
                            // maximum of 20, the rates 5 and 20 pass while 4 and 21 are refused.
                            if (*tax < Model::MagicValue::Get("magic.InitValue.MinTaxRates") ||
                                *tax > Model::MagicValue::Get("magic.InitValue.MaxTaxRates"))
                                return Refused(ExceptionCode::General);
                            // The name goes out with every later login that has game states.
                            // Gender, flag and tax are written to a login only under the sample
                            // reign, but TaxRate gives the tax at any time.
                            serverName = *name;
                            kingGender = *gender;
                            flagID = *flag;
                            taxRate = *tax;
                            return ServerReply::None();
                        }));
    }

private:
    // Histories and privilege are records of their own because the throne's record leaves its maps
    // out. The history is flattened to a list, from which Restored rebuilds the keys by each
    // conqueror's generation.
    KeptRecords Kept() const {
        std::vector<std::shared_ptr<Model::World::ThroneConqueror>> past;
        for (const auto& [generation, conqueror] : *throne->histories)
            past.push_back(conqueror);
        // These names are the keys Restored looks up. Renaming one on this side alone would make
        // the saved value count as absent, and the default would stay.
        return KeptRecords{
            {"throne", Body(throne)},
            {"histories", Body(past)},
            {"privilege", Body(std::make_shared<Model::World::ThronePrivilege>(throne->GetPrivilege()))},
            {"samples", Body(samples)},
            {"serverName", Body(serverName)},
            {"kingGender", Body(kingGender)},
            {"flagID", Body(flagID)},
            {"taxRate", Body(taxRate)}};
    }

    // Works in two stages: every record is decoded here, and the returned function puts the values
    // in place. If decoding throws, the running reign is still as it was.
    std::function<void()> Restored(const KeptRecords& records) {
        // The type to decode follows from the optional passed in. A name that is not in the
        // records leaves the optional empty, which later means "keep the present value".
        const auto read = [&records]<class T>(const char* name, std::optional<T>& into) {
            if (const auto found = records.find(name); found != records.end())
                into = Wire::TopLevel<T>::Read(found->second);
        };
        // Two kinds of empty are possible: no optional value when the record is absent, and a null
        // pointer inside it when the record holds none. The function below tests for both.
        std::optional<std::shared_ptr<Throne>> kept;
        std::optional<std::vector<std::shared_ptr<Model::World::ThroneConqueror>>> past;
        std::optional<std::shared_ptr<Model::World::ThronePrivilege>> privilege;
        std::optional<std::vector<std::shared_ptr<UserAppearance>>> lords;
        std::optional<std::string> name;
        std::optional<bool> gender;
        std::optional<int32_t> flag, tax;
        read("throne", kept);
        read("histories", past);
        read("privilege", privilege);
        read("samples", lords);
        read("serverName", name);
        read("kingGender", gender);
        read("flagID", flag);
        read("taxRate", tax);
        // The decoded values are captured by copy, since this function runs after Restored has
        // returned and its locals are gone.
        return [this, kept, past, privilege, lords, name, gender, flag, tax] {
            if (kept && *kept) {
                throne = *kept;
                // The maps start out empty and are filled from the other two records, so no entry
                // of the replaced throne survives. Without a throne record those two are ignored.
                throne->histories = std::make_shared<Throne::HistoryMap>();
                throne->rewardedGifts = std::make_shared<Throne::GiftMap>();
                throne->titleStates = std::make_shared<Throne::TitleStateMap>();
                // Cleared together with the maps, so that neither keeps a value from before the
                // refill below.
                throne->givenGiftCount.reset();
                throne->titleAppliedUserIds.reset();
                if (past)
                    for (const auto& conqueror : *past)
                        if (conqueror) throne->histories->Set(conqueror->Generation(), conqueror);
                if (privilege && *privilege) {
                    for (const auto& [user, gift] : (*privilege)->RewardedGifts())
                        throne->rewardedGifts->Set(user, gift);
                    for (const auto& [title, state] : (*privilege)->TitleStates())
                        if (state) throne->titleStates->Set(title, state);
                }
            }
            // An empty saved list replaces the present one as well; only an absent record leaves
            // `samples` alone.
            if (lords) samples = *lords;
            if (name) serverName = *name;
            if (gender) kingGender = *gender;
            if (flag) flagID = *flag;
            if (tax) taxRate = *tax;
            ++changes;
        };
    }

    // A master of 0 means an unheld throne and refuses everyone, including a request whose user ID
    // is 0. Only the master's ID is compared; the war that Reigns looks at plays no part.
    void RequireKing(const ReceivedRequest& request) const {
        if (throne->conqueredAllianceMasterID == 0 || throne->conqueredAllianceMasterID != request.UserID)
            throw SkarvoException(ExceptionCode::GeneralInvalidUserID);
    }

    // Two earlier reigns, applicants for the builder's title and the holders of both titles.
    void Seed(DateTime now) {
        const int64_t day = TimeSpan::TicksPerDay;
        for (const auto& conqueror : {Conqueror(1, "Hallvard", "NRD", DateTime(now.Ticks() - 14 * day)),
                                      Conqueror(2, "Sigrun", "ASH", DateTime(now.Ticks() - 7 * day))})
            throne->histories->Set(conqueror->Generation(), conqueror);
        // Matches the later of the two conquerors just entered.
        throne->generation = 2;
        // Has to be filled before the calls below, which take the lords by index: the first three
        // apply for the builder's title, and the fourth is given the slacker's.
        samples = {Sample(LocalWorldAreas::NeighbourID, "Ostvik", 3, LocalWorldAreas::NeighbourPower),
                   Sample(900002, "Brenna", 5, 87'500), Sample(900003, "Torleif", 4, 61'200),
                   Sample(900004, "Yrsa", 2, 15'300)};
        throne->Apply(samples[0], BuilderTitle);
        throne->Apply(samples[1], BuilderTitle);
        throne->Apply(samples[2], BuilderTitle);
        throne->Appoint(SlackerTitle, samples[3], DateTime(now.Ticks() - 2 * day));
        // The builder's title is held by a member of the sample alliance (Torvald, its Elder), whom the king
        // finds among his alliance's members to dismiss.
        throne->Appoint(BuilderTitle, Sample(TitledMemberID, "Torvald", 11, 64'000),
                        DateTime(now.Ticks() - 3 * day));
    }

    bool sample;
    // Never null: it is made in the constructor and replaced only by a decoded throne that is
    // there. Handlers reach it through `this` on each call, because a restore swaps the whole
    // object and a stored pointer would go stale.
    std::shared_ptr<Throne> throne;
    // Empty until Seed or a restore fills it; without the sample reign it may stay so.
    std::vector<std::shared_ptr<UserAppearance>> samples;
    // This and the three settings below hold the defaults of a new world, until the king's
    // SetWorld or a restore replaces them.
    std::string serverName = "Skarvo";
    bool kingGender = true;
    int32_t flagID = 1;
    int32_t taxRate = 0;
    // Counts the reign's changes, so the game file encodes it again only after one.
    std::atomic<uint64_t> changes{0};
};

} // namespace

// Install runs after make_shared, not in the constructor, so the handlers capture a fully built
// object. The caller has to keep the result for as long as the server runs.
std::shared_ptr<LocalThrone> InstallThroneRoutes(LocalGameServer& server, bool sampleReign) {
    auto reign = std::make_shared<Reign>(sampleReign);
    reign->Install(server);
    return reign;
}

} // namespace Tarnwick::Skarvo::Tools
