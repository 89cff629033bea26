/*
 * Answers the competition, quest and ranking requests of the local world from one shared object
 * and the server's copies of the players. A login prepares the running competitions and missions
 * and receives them; the rank requests then look the competitions up by status ID and are refused
 * when none matches. Quest claims run the model's own rules on the player's copy and turn its
 * exceptions into error codes. The ranking lists are built anew for each request from a fixed
 * table of sample rankers and the asking player. Two free functions serve the same table's
 * appearances and set up a player in the second chapter.
 */
#include "tools/localserver/LocalEventRoutes.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "core/SkarvoException.h"
#include "core/TimeHelper.h"
#include "data/Achievement.h"
#include "data/ChapterQuest.h"
#include "data/Competition.h"
#include "data/DailyQuest.h"
#include "data/Quest.h"
#include "data/RankingData.h"
#include "data/Troop.h"
#include "model/common/UserAppearance.h"
#include "model/records/LoginResult.h"
#include "model/records/RankingEntity.h"
#include "model/user/CompetitionStatus.h"
#include "model/user/MissionStatus.h"
#include "model/user/User.h"
#include "model/user/UserAchievementComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserCompetitionComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserMissionComponent.h"
#include "model/user/UserQuestComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "net/codec/AppearanceCodecs.h"
#include "net/connection/Routes.h"
#include "tools/localserver/LocalKeptCityRoutes.h"
#include "tools/localserver/LocalRouteValues.h"

namespace Tarnwick::Skarvo::Tools {

namespace {

using namespace RouteValues;

constexpr int32_t RegularCompetitionID = 9100001;
// Weight of one castle level in the castle ranking, where a tenth of the power decides between
// equal levels. That tenth stays below one unit while the power is under 100,000,000. With the
// power at the cap set in TopList, the sum fits an int32_t up to level 212.
constexpr int32_t CastleLevelUnit = 10'000'000;

// The sample rankers of the local world: an id, a name and their points in every competition.
struct SampleRanker {
    int32_t ID;
    const char* Name;
    // Points of a single phase: Advance enters the same number for each phase reached, so the
    // total grows with the phase index.
    int32_t Points;
    int32_t Power;
    // Compared as plain experience in the lord level ranking; no level is derived from it.
    int32_t LordExp;
    int32_t CastleLevel;
};
// Keep the rows in descending order of points: RankerNames hands the names out in this order as a
// finished ranking, without sorting.
constexpr SampleRanker Rankers[] = {
    {900001, "Aldric", 160, 98'000, 42'000, 12}, {900002, "Brenna", 120, 87'500, 30'500, 11},
    {900003, "Corvin", 90, 64'200, 18'800, 9},   {900004, "Dagny", 45, 41'000, 9'600, 7},
    {900005, "Eskil", 20, 22'300, 3'100, 5},
};

std::vector<std::string> RankerNames() {
    std::vector<std::string> names;
    for (const auto& ranker : Rankers)
        names.emplace_back(ranker.Name);
    return names;
}

// The mutex guards `statuses` and `missions`. It is taken by FillLogin and the handlers; Prepare,
// Advance, Status and Enter expect it to be held already and must not lock it again, as std::mutex
// is not recursive.
class Events : public LocalEvents {
public:
    explicit Events(LocalGameServer& server) : server(server) {}

    void FillLogin(Model::LoginResult& result) override {
        std::lock_guard lock(mutex);
        Prepare();
        result.Competitions.clear();
        for (const auto& status : statuses) {
            // Each login gets its own copy at the phase running now: the client drives its phases on.
            auto copy = std::make_shared<Model::CompetitionStatus>(status->ID(), status->CompetitionID(),
                                                                   status->StartTime());
            // The copy gets the phase index but no points: the rankers' points stay in the
            // server's status, and the client learns its places through the rank routes.
            copy->SetCurrentPhaseIndex(status->CurrentPhaseIndex());
            result.Competitions.push_back(std::move(copy));
        }
        // Unlike the competitions, the missions go out as the server's own objects, so a change
        // made through the result would show here too.
        result.MissionStatuses = missions;
        // The player's copy marks where each running mission starts from, as the client's marks its own
        // when the login hands it the missions.
        if (result.User) result.User->Mission().Prepare(missions);
    }

    void Install();

private:
    // The running statuses, made on first use: the regular competition started two days and two hours
    // ago (in its second phase, the first lasting two days) and the two missions running for two days.
    void Prepare() {
        if (!statuses.empty()) return;
        // Whole seconds: the times travel in the message at that precision.
        const DateTime exact = TimeHelper::UtcNow();
        const DateTime now(exact.Ticks() - exact.Ticks() % TimeSpan::TicksPerSecond);
        // Without the competition's row in the game data no status is made, and the rank routes
        // refuse each ID.
        if (Model::Competition::Get(RegularCompetitionID))
            statuses.push_back(std::make_shared<Model::CompetitionStatus>(
                1, RegularCompetitionID, now - TimeSpan::FromSeconds(180'000)));
        for (const auto& status : statuses)
            Advance(*status, now);
        // Mission status IDs count from 1 on their own: 5000001 gets 1 and 5000002 gets 2. The
        // competition's status also has ID 1, but lives in a separate list.
        int32_t id = 0;
        for (const int32_t missionID : {5000001, 5000002}) {
            auto mission = std::make_shared<Model::MissionStatus>();
            mission->SetID(++id);
            mission->SetMissionID(missionID);
            // The start lies an hour back so that the missions are already running at the login
            // that creates them; with the end 48 hours ahead each lasts 49 hours.
            mission->SetStartTime(now - TimeSpan::FromSeconds(3'600));
            mission->SetEndTime(now + TimeSpan::FromSeconds(172'800));
            missions.push_back(std::move(mission));
        }
    }

    // The status moved to the phase running now, the sample rankers' points entered in each phase.
    void Advance(Model::CompetitionStatus& status, DateTime now) {
        const auto row = status.Competition();
        // A competition that has not started keeps its phase and gets no points.
        if (!row || now < status.StartTime()) return;
        // Counts the phases already over. A phase's end belongs to the next phase: 180,000 seconds
        // after the start, a first phase of 172,800 seconds is over and the index becomes 1. When
        // all phases are over the index equals their number.
        int32_t index = 0;
        for (const auto& phase : row->Phases()) {
            if (now < phase->GetEndTime(status.StartTime())) break;
            ++index;
        }
        // Replays the phases from the first to the current one; the second bound keeps the loop
        // within the phases when the competition is over.
        for (int32_t i = 0; i <= index && i < static_cast<int32_t>(row->Phases().size()); ++i) {
            // The phase is made current before its points are entered. UpdatePoint takes the
            // points of the earlier phases, then those of this one: in phase 1 Aldric has 160 and
            // 160, in phase 0 he has 0 and 160.
            status.SetCurrentPhaseIndex(i);
            for (const auto& ranker : Rankers)
                status.UpdatePoint(ranker.ID, ranker.Points * i, ranker.Points);
            // A ranking of names is stored for ended phases, not for the running one, so entry 0
            // belongs to phase 0. GetPrevPhaseRankers relies on that position.
            if (i < index) status.AddPhaseRankerNames(RankerNames());
        }
        // Needed after the loop for a finished competition, whose index lies one past the last
        // phase, where the loop does not go.
        status.SetCurrentPhaseIndex(index);
    }

    // Looks up the status's own ID (1 for the regular competition), not the competition's ID in
    // the game data. Null when there is none.
    std::shared_ptr<Model::CompetitionStatus> Status(int32_t id) const {
        for (const auto& status : statuses)
            if (status->ID() == id) return status;
        return nullptr;
    }

    // The player's points entered into the status's ranking from the server's copy of the player.
    void Enter(Model::CompetitionStatus& status, int32_t userID) {
        const auto player = server.Player(userID);
        // A player unknown to the server is left out of the ranking; the request goes on without
        // points for him.
        if (!player) return;
        const auto& progress = player->Competition();
        status.UpdatePoint(userID, progress.GetPrevPoint(status.ID()), progress.GetPhasePoint(status.ID()));
    }

    ServerReply Rank(const ReceivedRequest& request, bool total) {
        const auto id = Arg<int32_t>(request, 0);
        std::lock_guard lock(mutex);
        // A missing or unreadable argument is treated like an unknown ID.
        const auto status = id ? Status(*id) : nullptr;
        if (!status) return Refused(ExceptionCode::CompetitionNotOngoing);
        // Has to come before the rank is read: the player's points change in his own copy, and the
        // status learns of them here.
        Enter(*status, request.UserID);
        const int32_t rank =
            total ? status->GetTotalRank(request.UserID) : status->GetPhaseRank(request.UserID);
        return ServerReply::Value(Body(rank));
    }

    // A claim applied to the server's copy of the player at the moment the client made it; the model's
    // refusal answers its code, a claim taken the empty result (which a claim that waits for it shows).
    template <class F> ServerReply Claim(const ReceivedRequest& request, F apply) {
        const auto player = server.Player(request.UserID);
        if (!player) return Refused(ExceptionCode::GeneralInvalidUserID);
        // The clock is moved to the moment of the claim before the model judges it. A refusal puts
        // the old time back, a success keeps the new one. The clock is all that is restored, so
        // `apply` must throw before it changes anything on the player.
        const DateTime before = player->Now();
        player->SetNow(StepMoment(request, before));
        try {
            apply(*player);
        } catch (const SkarvoException& refused) {
            player->SetNow(before);
            return Refused(refused.Code());
        }
        return ServerReply::Empty();
    }

    // Every ranker of a kind with the player, best first.
    std::vector<std::shared_ptr<Model::RankingEntity>> TopList(Model::RankingTrait trait, int32_t userID) {
        std::vector<std::shared_ptr<Model::RankingEntity>> top;
        auto add = [&](int32_t id, const std::string& name, int32_t value, int32_t icon) {
            // The ranker's ID serves both as the entry's ID and as its target; the target is what
            // GetTopAndMyRanking compares to find the player's place.
            auto entity = std::make_shared<Model::RankingEntity>(id, trait, value);
            entity->targetID = id;
            auto appearance = std::make_shared<Model::UserAppearance>();
            appearance->userID = id;
            appearance->name = name;
            appearance->lordIconIndex = icon;
            entity->SetUserAppearance(std::move(appearance));
            top.push_back(std::move(entity));
        };
        auto valueOf = [trait](int32_t power, int32_t lordExp, int32_t castleLevel) {
            switch (trait) {
            case Model::RankingTrait::TotalPower:
                return power;
            case Model::RankingTrait::LordLevel:
                return lordExp;
            case Model::RankingTrait::CastleLevel:
                // Aldric, level 12 with a power of 98,000, gets 120,000,000 + 9,800 = 120,009,800,
                // ahead of Brenna's 110,008,750.
                return castleLevel * CastleLevelUnit + power / 10;
            default:
                // For other kinds all values tie, and the list keeps the table's order with the
                // player last.
                return 0;
            }
        };
        int32_t icon = 0;
        for (const auto& ranker : Rankers)
            add(ranker.ID, ranker.Name, valueOf(ranker.Power, ranker.LordExp, ranker.CastleLevel),
                icon++ % 2);
        if (const auto player = server.Player(userID)) {
            // The power is 64 bits wide and the entry's value 32, so it is capped at 214,748,364
            // before the cast, which also leaves room for the castle ranking's sum.
            const auto power = static_cast<int32_t>(std::min<int64_t>(player->TotalPower(), INT32_MAX / 10));
            add(userID, player->General().Name().value_or("Lord"),
                valueOf(power, player->General().Exp(), player->City().CastleLevel()), 0);
        }
        // The stable sort keeps tied entries in the order they were added, so a sample ranker
        // stands before a player with the same value.
        std::stable_sort(top.begin(), top.end(),
                         [](const auto& a, const auto& b) { return a->Value() > b->Value(); });
        // Cut after the sort, so that the best entries are the ones kept.
        if (top.size() > 100) top.resize(100);
        return top;
    }

    LocalGameServer& server;
    std::mutex mutex;
    std::vector<std::shared_ptr<Model::CompetitionStatus>> statuses;
    std::vector<std::shared_ptr<Model::MissionStatus>> missions;
};

// "Rank/GetAll1st": field 1 per kind ({1 the kind, 2 the first place}).
std::vector<uint8_t> FirstsBody(const std::vector<std::shared_ptr<Model::RankingEntity>>& firsts) {
    Model::Net::ProtoWriter writer;
    for (const auto& first : firsts) {
        writer.WriteTag(1, Net::WireType::LengthDelimited);
        // Each scope is a nested message and has to be closed in reverse order: the record inside
        // the entry first, then the entry.
        const std::size_t entry = writer.BeginScope();
        writer.WriteTag(1, Net::WireType::Varint);
        // Going through int64_t sign-extends a negative kind, the way protobuf writes enum values
        // as varints.
        writer.WriteVarint(static_cast<uint64_t>(static_cast<int64_t>(first->Trait())));
        writer.WriteTag(2, Net::WireType::LengthDelimited);
        const std::size_t record = writer.BeginScope();
        Net::RecordCodec<Model::RankingEntity>::Write(*first, writer);
        writer.EndScope(record);
        writer.EndScope(entry);
    }
    return writer.ToVector();
}

// The handlers capture the bare `this`, so the object must live as long as the server can call
// them.
void Events::Install() {
    server.SetRoute(Routes::Competition::GetPhaseRank,
                    [this](const ReceivedRequest& request) { return Rank(request, false); });
    server.SetRoute(Routes::Competition::GetTotalRank,
                    [this](const ReceivedRequest& request) { return Rank(request, true); });
    server.SetRoute(Routes::Competition::GetPrevFinalRankers, [this](const ReceivedRequest& request) {
        const auto id = Arg<int32_t>(request, 0);
        std::lock_guard lock(mutex);
        const auto status = id ? Status(*id) : nullptr;
        if (!status) return Refused(ExceptionCode::CompetitionNotOngoing);
        // The regular competition before this one ended with the sample rankers on top.
        std::vector<std::string> names = status->FinalRankerNames();
        // Names stored in the status itself take precedence; the samples fill in while it has
        // none.
        if (names.empty()) names = RankerNames();
        return ServerReply::Value(Body(names));
    });
    server.SetRoute(Routes::Competition::GetPrevPhaseRankers, [this](const ReceivedRequest& request) {
        const auto id = Arg<int32_t>(request, 0);
        const auto phase = Arg<int32_t>(request, 1);
        std::lock_guard lock(mutex);
        const auto status = id ? Status(*id) : nullptr;
        if (!status || !phase) return Refused(ExceptionCode::CompetitionNotOngoing);
        const auto& ended = status->PreviousPhaseRankerNames();
        std::vector<std::string> names;
        // A phase that has not ended, or a number out of range, answers an empty list and no
        // error. While phase 1 is running, phase 0 alone has names.
        if (*phase >= 0 && *phase < static_cast<int32_t>(ended.size())) names = ended[*phase].Names;
        return ServerReply::Value(Body(names));
    });

    server.SetRoute(Routes::Quest::CompleteMain, [this](const ReceivedRequest& request) {
        const auto id = Arg<int32_t>(request, 0);
        return Claim(request, [&](Model::User& user) {
            // Thrown inside the callback so that Claim turns it into the reply. The ID is checked
            // against the game data before the model is called, which also covers a missing
            // argument.
            if (!id || !Model::Quest::Get(*id)) throw SkarvoException(ExceptionCode::QuestInvalidID);
            user.Quest().CompleteMain(*id);
        });
    });
    server.SetRoute(Routes::Quest::CompleteAchievement, [this](const ReceivedRequest& request) {
        const auto id = Arg<int32_t>(request, 0);
        return Claim(request, [&](Model::User& user) {
            if (!id || !Model::Achievement::Get(*id))
                throw SkarvoException(ExceptionCode::AchievementInvalidID);
            user.Achievement().Complete(*id);
        });
    });
    server.SetRoute(Routes::Quest::CompleteDaily, [this](const ReceivedRequest& request) {
        const auto id = Arg<int32_t>(request, 0);
        return Claim(request, [&](Model::User& user) {
            if (!id || !Model::DailyQuest::Get(*id)) throw SkarvoException(ExceptionCode::QuestInvalidID);
            // Asked before completing, so a quest that cannot be rewarded is refused with its own
            // code and the player stays unchanged.
            if (!user.Quest().IsDailyRewardable(*id))
                throw SkarvoException(ExceptionCode::QuestInvalidDailyReward);
            user.Quest().CompleteDaily(*id);
        });
    });
    server.SetRoute(Routes::Quest::RewardDaily, [this](const ReceivedRequest& request) {
        const auto index = Arg<int32_t>(request, 0);
        return Claim(request, [&](Model::User& user) {
            if (!index || !user.Quest().IsBoxRewardable(*index))
                throw SkarvoException(ExceptionCode::QuestInvalidBoxReward);
            user.Quest().RewardDaily(*index);
        });
    });
    server.SetRoute(Routes::Quest::RewardDailyAll, [this](const ReceivedRequest& request) {
        return Claim(request, [](Model::User& user) {
            if (!user.Quest().IsDailyRewardableAll())
                throw SkarvoException(ExceptionCode::QuestNothingRewardable);
            user.Quest().RewardDailyAll();
        });
    });
    server.SetRoute(Routes::Quest::CompleteChapterQuest, [this](const ReceivedRequest& request) {
        const auto id = Arg<int32_t>(request, 0);
        return Claim(request, [&](Model::User& user) {
            if (!id || !Model::ChapterQuest::Get(*id))
                throw SkarvoException(ExceptionCode::ChapterQuestInvalidID);
            user.Quest().CompleteChapterQuest(*id);
        });
    });

    server.SetRoute("Rank/GetAll1st", [this](const ReceivedRequest& request) {
        std::vector<std::shared_ptr<Model::RankingEntity>> firsts;
        std::lock_guard lock(mutex);
        for (const auto& row : Model::RankingData::All()) {
            // The lists are computed for the asking player, so he can himself be the first of a
            // kind.
            const auto top = TopList(row->RankingTrait(), request.UserID);
            if (!top.empty()) firsts.push_back(top.front());
        }
        return ServerReply::Value(FirstsBody(firsts));
    });
    server.SetRoute(Routes::Rank::GetTopAndMyRanking, [this](const ReceivedRequest& request) {
        const auto trait = Arg<int32_t>(request, 0);
        // Only the rankings of the ranking table are kept.
        if (!trait || !Model::RankingData::Get(static_cast<Model::RankingTrait>(*trait)))
            return Refused(ExceptionCode::NetInvalidPacket);
        std::vector<std::shared_ptr<Model::RankingEntity>> top;
        {
            // The lock covers the building of the list alone and is released before the notice is
            // pushed.
            std::lock_guard lock(mutex);
            top = TopList(static_cast<Model::RankingTrait>(*trait), request.UserID);
        }
        // The place counts from 0, so the leader gets 0; -1 means that the player is not in the
        // list.
        int32_t mine = -1;
        for (std::size_t i = 0; i < top.size(); ++i)
            if (top[i]->TargetID() == request.UserID) mine = static_cast<int32_t>(i);
        // The result travels as a notice to the asking session, with the list and the place as its
        // two arguments; the request itself gets no reply value.
        server.PushNoticeToSession(request.Session,
                                   std::string(Notices::Rank::ReceivedTopListAndMyRanking.Name),
                                   {Body(top), Body(mine)});
        return ServerReply::None();
    });
}

} // namespace

// Null for an ID outside the sample table, so a caller can tell a sample ranker from a real
// player.
std::shared_ptr<Model::UserAppearance> LocalRanker(int32_t userID) {
    for (const auto& ranker : Rankers) {
        if (ranker.ID != userID) continue;
        auto appearance = std::make_shared<Model::UserAppearance>();
        appearance->userID = ranker.ID;
        appearance->name = ranker.Name;
        appearance->castleLevel = ranker.CastleLevel;
        appearance->castleUpgradeFinishTime = Model::UserAppearance::NoUpgrade;
        appearance->power = ranker.Power;
        return appearance;
    }
    return nullptr;
}

void SetUpChapterPlayer(Model::User& user) {
    constexpr int32_t SecondChapter = 2;
    constexpr int32_t TrainedSoldiers = 100;
    constexpr int32_t FirstInfantry = 4010101;
    // Without the second chapter in the game data the player is left as he was.
    if (!Model::ChapterQuest::Get(SecondChapter)) return;
    user.Quest().SetChapterQuestIndex(SecondChapter);
    // The soldiers are entered in the training statistics; no troops are added to the city here.
    if (const auto troop = Model::Troop::Get(FirstInfantry)) user.Statistics().Train(*troop, TrainedSoldiers);
}

// The caller has to keep the returned object: the server's routes point into it without owning it,
// and the logins are filled through it.
std::shared_ptr<LocalEvents> InstallEventRoutes(LocalGameServer& server) {
    auto events = std::make_shared<Events>(server);
    events->Install();
    return events;
}

} // namespace Tarnwick::Skarvo::Tools
