// The divine-power controller over the recording front: the six requests and what a true or false answer
// does, the factors of a use, the use effects (time control, instant skills and their charges), the skills
// followed while they cool down, and the two notices.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/scenes/Scene.h"
#include "app/scenes/SceneManager.h"
#include "app/scenes/handlers/IDivinePowerHandler.h"
#include "controllers/DivinePowerController.h"
#include "data/DivinePower.h"
#include "data/DivinePowerSkill.h"
#include "data/DivinePowerSkillTier.h"
#include "data/DivinePowerSubSkill.h"
#include "data/Reward.h"
#include "model/records/ServerRecords.h"
#include "model/user/CityQueue.h"
#include "model/user/GameStatistics.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserDivinePowerComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserResearchComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "tests/controllers/ControllerFixture.h"
#include "tests/support/ModelTesting.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::Controller::DivinePowerController;
using Model::DivinePowerSkillTrait;
using Model::ModifierTrait;

constexpr int32_t TimeSkill = 9000101;     // time control: constructions 600 s, its sub-skill trainings
constexpr int32_t TeleportSkill = 9000102; // instant, 2 charges, 600 s
constexpr int32_t WindsSkill = 9000103;    // not instant, 1 charge
constexpr int32_t TrainSub = 9010101;      // ShortenTrainValue 600 per level
constexpr int32_t ChanceSub = 9010201;     // +1 charge per level, 5 levels
constexpr int32_t CooltimeSub = 9010202;   // 400 s shorter per level

// Builds a sub-skill row whose interval counts once per level learnt, up to 5 levels. The 5 is
// fixed for each row built here, and the max-level test computes with it.
std::shared_ptr<Model::DivinePowerSubSkill> Sub(int32_t id, ModifierTrait trait, int32_t interval) {
    auto row = std::make_shared<Model::DivinePowerSubSkill>();
    row->id = id;
    row->maxPoint = 5;
    row->modifierTrait = trait;
    row->modifierInterval = interval;
    return row;
}

// Builds a skill row with a single tier that holds the given sub-skills. Each skill gets the same
// 600 s cool-down, so a test that wants a skill ready again passes 601 s.
std::shared_ptr<Model::DivinePowerSkill>
Skill(int32_t id, int32_t order, DivinePowerSkillTrait trait, ModifierTrait ability, int32_t value,
      int32_t chance, std::vector<std::shared_ptr<const Model::DivinePowerSubSkill>> subs) {
    auto tier = std::make_shared<Model::DivinePowerSkillTier>();
    // The tier's id is the skill's id with a 1 appended: 9000101 gives 90001011, which still fits
    // an int32_t.
    tier->id = id * 10 + 1;
    tier->tier = 1;
    tier->subSkills = std::move(subs);
    auto row = std::make_shared<Model::DivinePowerSkill>();
    row->id = id;
    row->order = order;
    row->trait = trait;
    row->modifierTrait = ability;
    row->modifierInterval = value;
    row->activeChance = chance;
    row->activeCooltime = 600;
    row->tiers = std::vector<std::shared_ptr<const Model::DivinePowerSkillTier>>{tier};
    return row;
}

// A scene that records the divine-power scene events.
class RecordingScene : public Client::Scene, public Client::Controller::IDivinePowerHandler {
public:
    void FinishSkill(int32_t skillID) override { finished.push_back(skillID); }
    void OnPurgeResult(const std::shared_ptr<const Model::DivinePowerPurgeResult>& result) override {
        purges.push_back(result);
    }
    // Keeps the order of the calls and any repeats, because a skill followed twice is expected to
    // finish twice.
    std::vector<int32_t> finished;
    std::vector<std::shared_ptr<const Model::DivinePowerPurgeResult>> purges;
};

// Puts a three-skill table, a logged-in user and a recording scene around the controller. Requests
// stop at the front until Answer replies, so a test can look at the model between a request and
// its answer.
class DivinePowerControllerTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        auto power = std::make_shared<Model::DivinePower>();
        power->trait = Model::DivinePowerTrait::Development;
        power->skills = std::vector<std::shared_ptr<const Model::DivinePowerSkill>>{
            Skill(TimeSkill, 1, DivinePowerSkillTrait::TimeControl, ModifierTrait::ShortenConstructionValue,
                  600, 1, {Sub(TrainSub, ModifierTrait::ShortenTrainValue, 600)}),
            Skill(TeleportSkill, 2, DivinePowerSkillTrait::MassTeleport, ModifierTrait::None, 0, 2,
                  {Sub(ChanceSub, ModifierTrait::IncreaseDivinePowerChanceValue, 1),
                   Sub(CooltimeSub, ModifierTrait::ShortenDivinePowerCooltimeValue, 400)}),
            Skill(WindsSkill, 3, DivinePowerSkillTrait::WindsofWar, ModifierTrait::None, 0, 1, {})};
        // The rows go in before the user is built and logged in, so that whatever looks up a skill
        // from then on finds these three and not other data.
        tables.Replace<Model::DivinePower>("DivinePower", {power});
        user = Login(UserBuilder().At(now).Loaded());
        // Free points for the tests to learn with. The sub-skill test later cuts what remains to 3
        // to reach the bound.
        user->DivinePower().AddPoint(20);
        scheduler.SetUserAndStart(user);
        scene = Client::Scene::Create<RecordingScene>(0);
        scene->ReadyToHandler = true;
        Client::SceneManager::Instance()->SetCurrentScene(scene);
    }
    void TearDown() override {
        // The scene manager is a singleton that outlasts the test, so it must let go of this
        // test's scene before the next one sets its own.
        Client::SceneManager::Instance()->SetCurrentScene(nullptr);
        user.reset();
        ControllerTest::TearDown();
    }
    DivinePowerController& Divine() { return game->DivinePower(); }
    Model::UserComponents::UserDivinePowerComponent& Powers() { return user->DivinePower(); }
    // Reads the charges left in the skill's use record. The record is dereferenced unchecked, so
    // the skill must have been used first; for a skill that may have none, ask ContainsKey
    // instead.
    int32_t Charges(int32_t skillID) { return Powers().UsedInfos()[skillID]->ActiveChance(); }
    // Answers the last request and runs the frame that hands the answer over.
    void Answer(bool accepted) {
        // Replies to the latest request, so a test with several requests must answer each before
        // it sends the next. The value is wrapped as a plain bool.
        front->Reply(front->Last(), std::any(accepted));
        Frame();
    }
    // Moves the fixture's clock and the user's own time together; with one of them left behind,
    // cool-downs would be judged against a stale time. A negative value takes both back.
    void Pass(double seconds) {
        Advance(seconds);
        user->SetNow(now);
    }
    // A whole accepted use: the request, a true answer and the frame that delivers it. When it
    // returns, the effects and the charge spent can be checked.
    void Use(int32_t skillID) {
        Divine().RequestUseSkill(skillID, nullptr);
        Answer(true);
    }

    ScopedTables tables;
    std::shared_ptr<Model::User> user;
    RecordingScene* scene = nullptr;
};

TEST_F(DivinePowerControllerTest, RequestsSendTheirArgumentsAndChangeTheModelOnlyOnTrue) {
    struct Case {
        const char* route;
        std::function<void(DivinePowerController::Callback)> send;
        std::vector<int32_t> args;
        std::function<bool()> applied;
    };
    // Learnt up front because the equip case below needs a skill to put in the slot.
    Powers().LearnSkill(WindsSkill);
    // The order matters, since the cases share one user: TrainSub belongs to TimeSkill, which the
    // first case learns, and ResetAll stands last because it empties what the others built up.
    const std::vector<Case> cases = {
        {"DivinePower/LearnSkill",
         [&](auto cb) { Divine().RequestLearnSkill(TimeSkill, cb); },
         {TimeSkill},
         [&] { return Powers().Skills().ContainsKey(TimeSkill); }},
        {"DivinePower/LearnSubSkill",
         [&](auto cb) { Divine().RequestLearnSubSkill(TrainSub, cb); },
         {TrainSub},
         [&] { return Powers().SubSkills().ContainsKey(TrainSub); }},
        {"DivinePower/EquipSkill",
         [&](auto cb) { Divine().RequestEquipSkill(1, 2, WindsSkill, cb); },
         {1, 2, WindsSkill},
         [&] {
             int32_t id = 0;
             return Powers().TryGetEquippedSkillID(1, 2, id) && id == WindsSkill;
         }},
        {"DivinePower/ResetAll",
         [&](auto cb) { Divine().RequestResetAll(cb); },
         {},
         [&] { return Powers().Skills().Count() == 0; }},
    };
    for (const auto& c : cases) {
        // The refusal goes first, while the change is still absent from the model; after an
        // acceptance, applied() would be true whatever a refusal did. The accepted round then
        // leaves its change for the next case.
        for (bool accepted : {false, true}) {
            // Forgets the earlier rounds' requests, so that the count of 1 below speaks for this
            // request alone.
            front->Clear();
            std::vector<bool> answers;
            c.send([&](bool answer) { answers.push_back(answer); });
            ASSERT_EQ(front->Calls().size(), 1u) << c.route;
            EXPECT_EQ(front->Last().route, c.route);
            ASSERT_EQ(front->Last().values.size(), c.args.size()) << c.route;
            for (std::size_t i = 0; i < c.args.size(); ++i)
                EXPECT_EQ(front->Last().Arg<int32_t>(i), c.args[i]) << c.route;
            EXPECT_TRUE(answers.empty()) << c.route << ": nothing before the answer";
            Answer(accepted);
            // The callback runs once and receives the answer itself, so a refusal reaches the
            // caller as false and is not swallowed.
            EXPECT_EQ(answers, std::vector<bool>{accepted}) << c.route;
            EXPECT_EQ(c.applied(), accepted) << c.route << (accepted ? " accepted" : " refused");
        }
    }
    // A request without a callback is fine.
    Divine().RequestLearnSkill(TeleportSkill, nullptr);
    EXPECT_NO_THROW(Answer(true));
}

TEST_F(DivinePowerControllerTest, SubSkillAnswersFollowTheLearnStatusAtTheAnswer) {
    Powers().LearnSkill(TeleportSkill);
    // Learnable: level 1, then one more level.
    Divine().RequestLearnSubSkill(ChanceSub, nullptr);
    Answer(true);
    Divine().RequestLearnSubSkill(ChanceSub, nullptr);
    Answer(true);
    EXPECT_EQ(Powers().SubSkills()[ChanceSub], 2);
    // Max level: the rest of MaxPoint 5, bounded by the free points.
    Divine().RequestMaxLevelSubSkill(ChanceSub, nullptr);
    Answer(true);
    // From level 2, the 3 levels missing to 5 are added in one answer.
    EXPECT_EQ(Powers().SubSkills()[ChanceSub], 5);
    // Leaves exactly 3 free points: with 12 remaining, for example, it adds -(12 - 3) = -9.
    // CooltimeSub lacks 5 levels, so the points set the limit and it stops at 3.
    Powers().AddPoint(-(Powers().RemainPoint() - 3));
    Divine().RequestMaxLevelSubSkill(CooltimeSub, nullptr);
    Answer(true);
    EXPECT_EQ(Powers().SubSkills()[CooltimeSub], 3);
    // A sub-skill learnable no more by the time the answer comes stays as it is.
    Powers().Reset();
    Divine().RequestLearnSubSkill(ChanceSub, nullptr);
    Answer(true);
    // A true answer is not enough by itself: the reset took away TeleportSkill, to which ChanceSub
    // belongs, and the model refuses the level.
    EXPECT_FALSE(Powers().SubSkills().ContainsKey(ChanceSub));
}

TEST_F(DivinePowerControllerTest, SkillFactorsAddChargesAndClampTheCooltime) {
    int32_t chance = 0, cooltime = 0;
    // A skill not yet learnt still has factors, the plain ones of its row: 2 charges and 600 s.
    ASSERT_TRUE(Divine().GetSkillFactors(TeleportSkill, chance, cooltime));
    EXPECT_EQ(chance, 2);
    EXPECT_EQ(cooltime, 600);
    Powers().LearnSkill(TeleportSkill);
    Powers().MaxLevelSubSkill(ChanceSub, 3);
    Powers().MaxLevelSubSkill(CooltimeSub, 2); // 800 s off a 600 s cool-down
    Divine().GetSkillFactors(TeleportSkill, chance, cooltime);
    // The row's 2 charges and 1 for each of the 3 levels make 5.
    EXPECT_EQ(chance, 5);
    // 600 - 2 * 400 would be -200; the cool-down stops at 0 instead of going negative.
    EXPECT_EQ(cooltime, 0);
    // An id without a row is reported by the return value, so callers must check it before they
    // use the two outputs.
    EXPECT_FALSE(Divine().GetSkillFactors(123, chance, cooltime));
}

TEST_F(DivinePowerControllerTest, TimeControlShortensConstructionsAndTrainingsButNotResearch) {
    auto construction = std::make_shared<Model::CityQueue>();
    auto training = std::make_shared<Model::CityQueue>();
    auto research = std::make_shared<Model::CityQueue>();
    user->City().constructions->Set(101, construction);
    user->Army().AddTraining(201, training);
    user->Research().SetStudy(research);
    std::vector<std::pair<Model::CityQueue*, int32_t>> shortened;
    // Replaces the controller's hook, so the queues are only noted and not shortened. Raw pointers
    // serve as identities here; the three local shared pointers keep them valid.
    Divine().ShortenQueue = [&](const std::shared_ptr<Model::CityQueue>& queue, int32_t seconds) {
        shortened.emplace_back(queue.get(), seconds);
    };
    Powers().LearnSkill(TimeSkill);
    Powers().LearnSubSkill(TrainSub);
    Use(TimeSkill);
    // Constructions come before trainings. The 600 s of the first come from the skill itself,
    // those of the second from TrainSub at level 1; the study's queue must not appear at all.
    const std::vector<std::pair<Model::CityQueue*, int32_t>> expected = {{construction.get(), 600},
                                                                         {training.get(), 600}};
    EXPECT_EQ(shortened, expected);
    // Its one charge went at once: nothing to follow.
    EXPECT_EQ(Charges(TimeSkill), 0);
    EXPECT_TRUE(Divine().Handler().TargetSkills().empty());
    EXPECT_EQ(user->Statistics().Get(static_cast<int32_t>(Model::GameStatistics::UsedActiveSkill)), 1);
}

TEST_F(DivinePowerControllerTest, InstantSkillsAreFollowedOncePerChargeAbove1) {
    Powers().LearnSkill(TeleportSkill);
    Powers().LearnSkill(WindsSkill);
    // Teleport's 2 charges leave 1 to follow, and with one extra charge 3 leave 2. WindsSkill has
    // a single charge and is not instant, so none is followed.
    const struct {
        int32_t skill;
        int32_t extraCharges;
        std::size_t followed;
    } cases[] = {{TeleportSkill, 0, 1}, {TeleportSkill, 1, 2}, {WindsSkill, 0, 0}};
    for (const auto& c : cases) {
        // The cases share one user, so use times, skills and sub-skill levels of the case before
        // are dropped, or its charges would count into this one.
        Powers().ClearTimes();
        Powers().Reset();
        Powers().LearnSkill(TeleportSkill);
        Powers().LearnSkill(WindsSkill);
        if (c.extraCharges) Powers().MaxLevelSubSkill(ChanceSub, c.extraCharges);
        scene->finished.clear();
        Divine().Apply();
        Use(c.skill);
        EXPECT_EQ(Divine().Handler().TargetSkills().size(), c.followed) << c.skill << " +" << c.extraCharges;
        // The cool-down runs out: every occurrence leaves with its own FinishSkill.
        Pass(601);
        Frame();
        EXPECT_TRUE(Divine().Handler().TargetSkills().empty());
        // The parentheses ask for c.followed copies of the id, and for an empty list when that is
        // 0; braces would mean a list of the two values.
        EXPECT_EQ(scene->finished, std::vector<int32_t>(c.followed, c.skill));
        // Takes the clock back, so that the next case starts at the same moment as this one.
        Pass(-601);
    }
}

TEST_F(DivinePowerControllerTest, UsedNoticeSpendsAChargeAndTheCheckEndsTheSkill) {
    Powers().LearnSkill(WindsSkill);
    Powers().MaxLevelSubSkill(ChanceSub, 0);
    // Writes the use record directly with 2 charges, although the skill's row gives 1: what is
    // spent below comes from the record, not from the row.
    Powers().UseSkill(WindsSkill, 2, 600);
    // The login's step follows every skill that has a use record.
    Login(user);
    // Login follows the skill once for its record, not once for each of the 2 charges.
    ASSERT_EQ(Divine().Handler().TargetSkills(), std::vector<int32_t>{WindsSkill});
    front->Notice(Notices::DivinePower::Used, WindsSkill);
    Frame();
    EXPECT_EQ(Charges(WindsSkill), 1);
    EXPECT_TRUE(scene->finished.empty());
    front->Notice(Notices::DivinePower::Used, WindsSkill);
    // The first frame hands over the notice, which takes the last charge; the second gives the
    // check its turn to find the skill spent and finish it.
    Frame();
    Frame();
    EXPECT_EQ(scene->finished, std::vector<int32_t>{WindsSkill});
    // A skill never used has no record: the notice is ignored.
    front->Notice(Notices::DivinePower::Used, TeleportSkill);
    EXPECT_NO_THROW(Frame());
    EXPECT_FALSE(Powers().UsedInfos().ContainsKey(TeleportSkill));
}

// Adding a cooling skill follows it once more without spending a charge; adding it as used spends one first,
// and once the charges are gone it is no longer followed.
TEST_F(DivinePowerControllerTest, AddingASkillFollowsItWithOrWithoutACharge) {
    Powers().LearnSkill(WindsSkill);
    Powers().MaxLevelSubSkill(ChanceSub, 0);
    Powers().UseSkill(WindsSkill, 2, 600);
    Login(user);
    auto& handler = Divine().Handler();
    ASSERT_EQ(handler.TargetSkills().size(), 1u);
    // The same skill may be listed more than once: Add appends another entry and leaves the
    // record's 2 charges alone.
    handler.Add(WindsSkill);
    EXPECT_EQ(handler.TargetSkills().size(), 2u);
    EXPECT_EQ(Charges(WindsSkill), 2);
    // The charge goes from 2 to 1 before the skill is listed, and as one is left, a third entry is
    // added. The next call brings it to 0 and adds none.
    handler.AddAndUsed(WindsSkill);
    EXPECT_EQ(handler.TargetSkills().size(), 3u);
    EXPECT_EQ(Charges(WindsSkill), 1);
    handler.AddAndUsed(WindsSkill);
    EXPECT_EQ(Charges(WindsSkill), 0);
    EXPECT_EQ(handler.TargetSkills().size(), 3u) << "no charge left: not followed";
    handler.Add(TeleportSkill);
    EXPECT_EQ(handler.TargetSkills().size(), 3u) << "a skill without a use record is not followed";
}

TEST_F(DivinePowerControllerTest, PurgeResultAddsItsRewardsAndTellsTheScene) {
    std::vector<std::string> rewards;
    game->Presenter().CreateRewardPopup = [&](const std::string& id,
                                              const std::shared_ptr<const Model::Reward>& reward,
                                              const std::string&, int32_t) {
        // Items().Count() counts the kinds of item, not the pieces: 2 pieces of one item read as
        // "items 1".
        rewards.push_back(id + " xp " + std::to_string(reward->LordXP()) + " items " +
                          std::to_string(reward->Items().Count()));
    };
    user->General().SetLastUpdatedStamina(50);
    const int32_t item = 1600002;
    // The count is compared with what the user already held, so the test does not depend on the
    // starting inventory.
    const int32_t before = user->Inventory().GetItemCount(item);
    // One result with stamina spent and one without. Both give their 2 items, hence 4 in the end,
    // but the popup appears just for the first.
    for (int32_t stamina : {10, 0}) {
        auto result = std::make_shared<Model::DivinePowerPurgeResult>(stamina, 30);
        result->AddReward(item, 2);
        front->Notice(Notices::DivinePower::KilledMonsters, result);
        Frame();
    }
    EXPECT_EQ(user->Inventory().GetItemCount(item), before + 4);
    EXPECT_EQ(rewards, std::vector<std::string>{"Reward xp 30 items 1"});
    // No stamina spent: a toast instead of the popup, and the scene still hears of it.
    ASSERT_EQ(shown.toasts.size(), 1u);
    EXPECT_EQ(shown.toasts[0].first, Model::ToastTrait::ComingSoon);
    // Both results reach the scene, whichever way the player was told of them.
    EXPECT_EQ(scene->purges.size(), 2u);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
