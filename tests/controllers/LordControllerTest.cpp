// The lord controller over the recording front: portrait and rename, the talent tree, the active talents
// with their effects and timers, the slaughter notice, the reset, health and the level-up reward, and the
// refusals that leave the lord as it was.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controllers/ConstructionController.h"
#include "controllers/LordController.h"
#include "controllers/Wire.h"
#include "data/Item.h"
#include "data/Prerequisite.h"
#include "data/Resource.h"
#include "data/Reward.h"
#include "data/Talent.h"
#include "data/TalentCategory.h"
#include "data/TalentTier.h"
#include "data/Troop.h"
#include "data/TroopFamily.h"
#include "model/common/SimpleQueue.h"
#include "model/user/GameStatistics.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserProductionBuilding.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserTalentComponent.h"
#include "net/codec/ProtoReader.h"
#include "net/codec/ProtoWriter.h"
#include "tests/controllers/ControllerFixture.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/TalentFixtures.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::Controller::LordController;
using Model::ModifierTrait;
using TalentList = std::optional<std::vector<std::shared_ptr<const Model::Talent>>>;
using Tiers = std::optional<std::vector<std::shared_ptr<const Model::TalentTier>>>;

// One category: a passive talent, the five kinds of active talent, and a second tier that needs five levels.
constexpr int32_t Passive = 100101;
constexpr int32_t Stamina = 100102;
constexpr int32_t Golem = 100103;
constexpr int32_t Harvest = 100104;
constexpr int32_t Slaughter = 100105;
constexpr int32_t Gathering = 100106;
constexpr int32_t Upper = 100201;
// Passive and Upper both raise this one trait, and the status keeps the shares apart by talent id,
// so the tests can read the share of Passive alone.
constexpr ModifierTrait PassiveTrait = ModifierTrait::EnchantAPAllRate;
// Sample item 1600002 renames the lord (300 gold); the fixture gives the sample reset item its own price.
constexpr int32_t RenameItem = 1600002;
constexpr int32_t ResetItem = 1600004; // the sample talent reset, its price set by the fixture

// Builds one tier row. The prerequisite count is the number of levels that must be held before the
// tier opens: 0 leaves the first tier open from the start, 5 keeps Upper closed until Passive has
// reached level 5.
std::shared_ptr<Model::TalentTier> Tier(int32_t id, int32_t tier, int32_t count, TalentList talents) {
    auto row = std::make_shared<Model::TalentTier>();
    row->id = id;
    row->tier = tier;
    auto prerequisite = std::make_shared<Model::Prerequisite>();
    prerequisite->SetCount(count);
    row->prerequisite = prerequisite;
    row->talents = std::move(talents);
    return row;
}

// Sets just the id, the trait and the gold price; everything else in the row keeps its default.
// The price of 200 given to the reset item is what takes the gold from 1000 to 800 when the item
// is not held.
std::shared_ptr<Model::Item> ItemRow(int32_t id, ModifierTrait trait, int32_t cash) {
    auto item = std::make_shared<Model::Item>();
    item->id = id;
    item->modifierTrait = trait;
    item->cash = cash;
    return item;
}

// The golem the golem talent adds (the sample has none).
std::shared_ptr<Model::TroopFamily> GolemFamily() {
    auto troop = std::make_shared<Model::Troop>();
    troop->id = 2205001;
    troop->tier = 1;
    troop->power = 10;
    // An empty cost is set rather than a null one, so code that reads the cost of this troop finds
    // an object.
    troop->cost = std::make_shared<Model::Cost>();
    auto family = std::make_shared<Model::TroopFamily>();
    family->id = 2205000;
    family->category = Model::TroopCategory::Golem;
    family->trait = Model::TroopTrait::Golem;
    family->tierTroops = std::vector<std::shared_ptr<const Model::Troop>>{troop};
    return family;
}

// What a refused action must leave alone.
struct LordState {
    // Id and level of each talent, in the order the component's container yields them. Two
    // snapshots of an unchanged lord therefore compare equal pair by pair.
    std::vector<std::pair<int32_t, int32_t>> talents;
    int32_t points;
    int32_t gold;
    int32_t renameItems;
    int32_t resetItems;
    int32_t stamina;
    int32_t hp;
    int32_t icon;
    std::optional<std::string> name;
    // The two queues are compared by their number of entries, which is enough to show that a
    // refused action neither added nor removed one.
    int32_t buffs;
    int32_t cooltimes;
    // The share of PassiveTrait that comes from Passive, so a refused reset that had already taken
    // the share away would show up here.
    int32_t passiveShare;
    // The defaulted comparison covers every field, so a field added to the struct joins all the
    // refusal checks at once. It must also be filled in State, at the same position.
    bool operator==(const LordState&) const = default;
};

// Shared ground for the lord tests: a small talent table, a user with known amounts, and recorders
// in place of the talent timers. Tests that run through a table of cases call Fresh for each row
// where a row must not see what the one before it did.
class LordControllerTest : public ControllerTest {
protected:
    // The rows must be in place before Fresh logs a user in and hands him items and points that
    // refer to them. The base set-up comes first because game, front and the clock are used from
    // here on.
    void SetUp() override {
        ControllerTest::SetUp();
        // The value of Passive counts per level: 15 gives a share of 30 at level 2 and 45 at level
        // 3. Gathering is the one talent with a non-zero number before its last, and the one that
        // starts a buff; the other active talents go straight to their cool-down or, for
        // Slaughter, wait for a notice.
        auto category = std::make_shared<Model::TalentCategory>();
        category->id = 100000;
        category->trait = Model::TalentCategoryTrait::War;
        category->tiers = Tiers::value_type{
            Tier(100100, 1, 0,
                 TalentList::value_type{
                     TalentRow(Passive, PassiveTrait, 15, false),
                     TalentRow(Stamina, ModifierTrait::AddLordStaminaValue, 20, true, 0, 600),
                     TalentRow(Golem, ModifierTrait::TalentActiveGolem, 5, true, 0, 600),
                     TalentRow(Harvest, ModifierTrait::TalentActiveResource, 500, true, 0, 600),
                     TalentRow(Slaughter, ModifierTrait::TalentActiveSlaughter, 0, true, 0, 300),
                     TalentRow(Gathering, ModifierTrait::GatherAllRate, 100, true, 60, 600)}),
            Tier(100200, 2, 5, TalentList::value_type{TalentRow(Upper, PassiveTrait, 10, false)})};
        // The talent table is replaced, so the category above is all there is and 100999 is sure
        // to be unknown; troops and items are added to the sample rows. The prices set here fix
        // the refusal cases, which hold one gold too little: 199 for the reset, 49 for recovery
        // and 39 for stitching.
        tables.Replace<Model::TalentCategory, Model::Talent>("Talent", {category})
            .Extend<Model::TroopFamily, Model::Troop>("Troop", {GolemFamily()})
            .Extend<Model::Item>("Item", {ItemRow(ResetItem, ModifierTrait::ResetTalent, 200)})
            .Constants({{"magic.InitValue.CostOfRecoveryLordHP", 50},
                        {"magic.InitValue.RecoveryLordHPValue", 30},
                        {"magic.InitValue.CostOfPreventBleeding", 40}});
        Fresh();
    }
    void TearDown() override {
        // The recorders capture this fixture, so they are dropped while the controller can still
        // be reached and before the fixture is destroyed.
        Lord().TalentQueue() = {};
        // The user is released before the base class takes down what he was logged in to.
        user.reset();
        ControllerTest::TearDown();
    }
    // Logs a new user in and gives him the amounts the expected values are counted from. Since
    // user is replaced, a reference taken from the old one must not be used after this call.
    void Fresh() {
        user = Login(UserBuilder().At(now).Loaded());
        Inv().DepositGold(1'000, 0);
        Inv().IncreaseResource(Model::Resource(10'000, 10'000, 10'000, 10'000));
        Inv().AddItem(RenameItem, 1);
        Inv().AddItem(ResetItem, 1);
        // Ten points are more than any talent here can take, so learning six levels of Passive is
        // refused for its maximum and not for want of points.
        Talents().SetUsableTalentPoint(10);
        // 150 leaves room for the 20 of the stamina talent, giving 170; at 200 the same talent is
        // refused as full.
        user->General().SetLastUpdatedStamina(150);
        // Whatever the login or an earlier row recorded is dropped, so a test sees its own steps
        // and toasts alone.
        steps.clear();
        shown.toasts.clear();
        // The recorder stands where a real timer would be started, so no effect or cool-down ends
        // by itself; a test ends one by calling FinishBuff or FinishCooltime.
        Lord().TalentQueue().StartBuff = [this](int32_t id) {
            steps.push_back("buff " + std::to_string(id));
        };
        Lord().TalentQueue().StartCooltime = [this](int32_t id) {
            steps.push_back("cooltime " + std::to_string(id));
        };
        Lord().TalentQueue().ClearBuffs = [this] { steps.push_back("clear"); };
    }
    LordController& Lord() { return game->Lord(); }
    Model::UserComponents::UserInventoryComponent& Inv() { return user->Inventory(); }
    Model::UserComponents::UserTalentComponent& Talents() { return user->Talent(); }
    // The user keeps a time of his own, so both clocks have to move; with the fixture clock alone,
    // his health would still be worked out for the old time.
    void Pass(int32_t seconds) {
        Advance(seconds);
        user->SetNow(now);
    }
    // Pays out all the gold held before depositing, so the result is the exact amount, whatever
    // the user had.
    void SetGold(int32_t gold) {
        Inv().PayGold(Inv().Gold(), false, false);
        Inv().DepositGold(gold, 0);
    }
    // Takes the snapshot that the refusal tests compare before and after an action.
    LordState State() {
        // The values are matched to the fields of LordState by position. Many of them are plain
        // int32_t, so two swapped lines would still compile. The talents start empty and are
        // filled by the loop below.
        LordState state{{},
                        Talents().UsableTalentPoint(),
                        Inv().Gold(),
                        Inv().GetItemCount(RenameItem),
                        Inv().GetItemCount(ResetItem),
                        user->General().CurrentStamina(),
                        user->General().LastUpdatedHP(),
                        user->General().IconIndex(),
                        user->General().Name(),
                        Talents().BuffQueues().Count(),
                        Talents().CooltimeQueues().Count(),
                        user->Status().FindStatusValue(PassiveTrait, Passive)};
        for (const auto& [id, level] : Talents().Talents())
            state.talents.emplace_back(id, level);
        return state;
    }
    // The counter tells a used talent from a refused one: it stands at 1 after a successful
    // Exhibit on a fresh user and at 0 after one that ended in a toast.
    int64_t UsedActiveSkills() {
        return user->Statistics().Get(static_cast<int32_t>(Model::GameStatistics::UsedActiveSkill));
    }

    // Members are destroyed after TearDown has run and in reverse order, so the table rows outlive
    // both the user and the recorded steps.
    ScopedTables tables;
    std::shared_ptr<Model::User> user;
    std::vector<std::string> steps;
};

// Each row names an action, the state it needs and the code it must raise. Seven wide letters fail
// on length although the eight of Ashgrove pass in the rename test, so the limit is not a plain
// count of letters. The reset at 199 gold is refused even though Fresh has handed out the reset
// item: the price must be at hand in either case.
TEST_F(LordControllerTest, RefusedActionsSendNothingAndLeaveTheLord) {
    // Returns a step to run later, not the learning itself: Fresh replaces the user for each row,
    // so the talent has to be added after it. The id is captured by value because the parameter is
    // gone by then. AddTalent writes to the model directly, without points or a request.
    auto learned = [&](int32_t id) { return [&, id] { Talents().AddTalent(id, 1); }; };
    const struct {
        const char* what;
        std::function<void()> prepare;
        std::function<void()> action;
        ExceptionCode code;
    } cases[] = {
        {"unknown portrait", nullptr, [&] { Lord().ChangeIconIndex(999); },
         ExceptionCode::LordInvalidIconIndex},
        {"name with a space", nullptr, [&] { Lord().ChangeName("Lord Ash", nullptr); },
         ExceptionCode::GeneralStringInvalidChar},
        {"name with a bracket", nullptr, [&] { Lord().ChangeName("[Ash]", nullptr); },
         ExceptionCode::GeneralStringInvalidChar},
        {"name of 13 letters", nullptr, [&] { Lord().ChangeName("Abcdefghijklm", nullptr); },
         ExceptionCode::GeneralStringLength},
        {"name of 7 wide letters", nullptr, [&] { Lord().ChangeName("가나다라마바사", nullptr); },
         ExceptionCode::GeneralStringLength},
        {"name with a right-to-left override", nullptr, [&] { Lord().ChangeName("Ash\u202Eorg", nullptr); },
         ExceptionCode::GeneralStringInvalidChar},
        {"name with a zero-width space", nullptr, [&] { Lord().ChangeName("Ash\u200Bgrove", nullptr); },
         ExceptionCode::GeneralStringInvalidChar},
        {"learn of no talent", nullptr, [&] { Lord().Learn(100999, 1); }, ExceptionCode::TalentInvalidID},
        {"learn above the levels held", nullptr, [&] { Lord().Learn(Upper, 1); },
         ExceptionCode::TalentPrerequisiteCountInvalid},
        {"learn beyond the points", [&] { Talents().SetUsableTalentPoint(2); },
         [&] { Lord().Learn(Passive, 3); }, ExceptionCode::TalentUsablePointInvalid},
        {"learn of no level", nullptr, [&] { Lord().Learn(Passive, 0); }, ExceptionCode::TalentLevelInvalid},
        {"learn past the maximum", nullptr, [&] { Lord().Learn(Passive, 6); },
         ExceptionCode::TalentLevelInvalid},
        {"use of no talent", nullptr, [&] { Lord().Exhibit(100999); }, ExceptionCode::TalentInvalidID},
        {"use unlearned", nullptr, [&] { Lord().Exhibit(Stamina); }, ExceptionCode::TalentDoNotLearningYet},
        {"use of a passive talent", learned(Passive), [&] { Lord().Exhibit(Passive); },
         ExceptionCode::TalentInvalidActiveType},
        {"use while cooling down",
         [&] { learned(Stamina)(), Talents().StartCooltime(*Model::Talent::Get(Stamina)); },
         [&] { Lord().Exhibit(Stamina); }, ExceptionCode::TalentCooltimeQueueInvalid},
        {"use while its effect runs",
         [&] { learned(Gathering)(), Talents().StartBuff(*Model::Talent::Get(Gathering)); },
         [&] { Lord().Exhibit(Gathering); }, ExceptionCode::TalentBuffQueueInvalid},
        {"end of no effect", nullptr, [&] { Lord().FinishBuff(Gathering); },
         ExceptionCode::TalentBuffQueueInvalid},
        {"end of no cool-down", nullptr, [&] { Lord().FinishCooltime(Stamina); },
         ExceptionCode::TalentCooltimeQueueInvalid},
        {"end of an unknown talent", nullptr, [&] { Lord().FinishBuff(100999); },
         ExceptionCode::TalentInvalidID},
        {"reset below its price with the item held", [&] { learned(Passive)(), SetGold(199); },
         [&] { Lord().Unlearn(); }, ExceptionCode::TalentUnlearnCashInvalid},
        {"recovery without the gold", [&] { SetGold(49); }, [&] { Lord().RecoverHP(); },
         ExceptionCode::GeneralInsufficientCash},
        {"stitching without the gold", [&] { SetGold(39); }, [&] { Lord().Stitch(); },
         ExceptionCode::GeneralInsufficientCash},
    };
    for (const auto& c : cases) {
        Fresh();
        // Rows that need no preparation hold a null function, and calling an empty std::function
        // throws.
        if (c.prepare) c.prepare();
        // Taken after the preparation, so that talents, gold or queues set up for the row do not
        // count as a change.
        const auto before = State();
        ExpectRefusedUnsent(c.code, c.action, c.what);
        EXPECT_TRUE(before == State()) << c.what << ": the lord changed";
        EXPECT_TRUE(steps.empty()) << c.what << ": no timer may start";
    }
}

// Here the refusal is not an exception: Exhibit returns normally, shows one toast and sends
// nothing. Both rows learn the talent first, since an unlearned one would raise
// TalentDoNotLearningYet instead.
TEST_F(LordControllerTest, TalentsThatRefuseShowAToastAndStartNoTimer) {
    const struct {
        const char* what;
        int32_t talent;
        std::function<void()> prepare;
        Model::ToastTrait toast;
    } cases[] = {
        {"stamina at its hard maximum", Stamina, [&] { user->General().SetLastUpdatedStamina(200); },
         Model::ToastTrait::ActiveTalentStaminaFull},
        {"golems at home at the capacity", Golem,
         [&] {
             // A capacity of 10 with 10 golems at home leaves no room for the 5 the talent would
             // add. The success test uses the same capacity with no golems and gets all 5.
             user->Status().UpdateValue(ModifierTrait::CapacityGolemValue, 1, 10);
             user->Army().AddTroops(2205001, 10);
         },
         Model::ToastTrait::ActiveTalentGolemFull},
    };
    for (const auto& c : cases) {
        Fresh();
        Talents().AddTalent(c.talent, 1);
        c.prepare();
        front->Clear();
        const auto before = State();
        Lord().Exhibit(c.talent);
        // An assertion that stops the test, because the next line reads the first toast.
        ASSERT_EQ(1u, shown.toasts.size()) << c.what;
        EXPECT_EQ(c.toast, shown.toasts[0].first) << c.what;
        EXPECT_TRUE(front->Calls().empty()) << c.what;
        EXPECT_TRUE(before == State()) << c.what;
        EXPECT_TRUE(steps.empty()) << c.what;
        EXPECT_EQ(0, UsedActiveSkills()) << c.what;
    }
}

// The second argument of Learn is the number of levels to add, not the level to reach: 2, then 1,
// then 2 bring Passive to 5.
TEST_F(LordControllerTest, LearningReplacesThePassiveShareUpToTheMaximum) {
    Lord().Learn(Passive, 2);
    ASSERT_EQ(1u, front->Calls().size());
    EXPECT_EQ(Routes::Lord::Learn.Name, front->Last().route);
    EXPECT_EQ(Passive, front->Last().Arg<int32_t>(0));
    EXPECT_EQ(2, front->Last().Arg<int32_t>(1));
    EXPECT_EQ(30, user->Status().FindStatusValue(PassiveTrait, Passive));
    Lord().Learn(Passive, 1);
    // Three levels of 15 make 45. The share of level 2 was replaced; had the new one been added to
    // it, the result would be 30 + 45 = 75.
    EXPECT_EQ(45, user->Status().FindStatusValue(PassiveTrait, Passive));
    EXPECT_EQ(3, Talents().GetTalentLevel(Passive));
    // One point is spent per level: 10 - 3 = 7.
    EXPECT_EQ(7, Talents().UsableTalentPoint());
    Lord().Learn(Passive, 2);
    EXPECT_EQ(5, Talents().GetTalentLevel(Passive));
    // Five points are still left at this moment, so the refusal comes from the maximum level.
    EXPECT_EQ(ExceptionCode::TalentLevelInvalid, CodeOf([&] { Lord().Learn(Passive, 1); }));
    // Five levels in the category open the second tier; an active talent gets no standing share.
    Lord().Learn(Upper, 1);
    EXPECT_EQ(1, Talents().GetTalentLevel(Upper));
}

// Runs every active talent once on a fresh user and checks all the effects in every row, so a
// talent that also set off the effect of another would be caught.
TEST_F(LordControllerTest, ActiveTalentsApplyTheirEffectAndStartTheirTimers) {
    const struct {
        const char* what;
        int32_t talent;
        // Compared as a whole list, so an extra timer or a different order fails as well.
        // Gathering records its buff alone although its cool-down queue already exists; Slaughter
        // records nothing until the server's notice arrives.
        std::vector<std::string> steps;
        bool buff;
        bool cooltime;
    } cases[] = {
        {"stamina", Stamina, {"cooltime 100102"}, false, true},
        {"golems", Golem, {"cooltime 100103"}, false, true},
        {"harvest", Harvest, {"cooltime 100104"}, false, true},
        {"slaughter", Slaughter, {}, false, false},
        {"gathering", Gathering, {"buff 100106"}, true, true},
    };
    for (const auto& c : cases) {
        Fresh();
        Talents().AddTalent(c.talent, 1);
        // Without a capacity the golem talent could have no room for its 5 golems; it is set in
        // each row because Fresh has replaced the user.
        user->Status().UpdateValue(ModifierTrait::CapacityGolemValue, 1, 10);
        std::vector<std::shared_ptr<const Model::Reward>> rewards;
        game->Presenter().CreateRewardPopup = [&](const std::string& id,
                                                  const std::shared_ptr<const Model::Reward>& reward,
                                                  const std::string&, int32_t) {
            EXPECT_EQ("Reward", id);
            rewards.push_back(reward);
        };
        // Two farms of base rate 1234 each yield 617 food to the harvest talent of interval 500.
        for (int32_t slot : {21, 22}) {
            // Instant puts the building up at once and returns the key under which the city keeps
            // it. The base rate is then overwritten, so the yield does not depend on the sample
            // data.
            const int32_t key = game->Construction().Instant(slot, 1120100);
            (*user->City().ProductionBuildings().TryGet(key))->SetBaseProductionRate(1234);
        }
        // Read after the farms are built, so that nothing the building did to the stock enters the
        // sum.
        const int32_t food = Inv().Resource().food;
        // Drops the calls made while building; the request of Exhibit must then be the single one.
        front->Clear();
        Lord().Exhibit(c.talent);
        ASSERT_EQ(1u, front->Calls().size()) << c.what;
        EXPECT_EQ(Routes::Lord::Exhibit.Name, front->Last().route) << c.what;
        EXPECT_EQ(c.talent, front->Last().Arg<int32_t>(0)) << c.what;
        EXPECT_EQ(c.steps, steps) << c.what;
        EXPECT_EQ(c.buff, Talents().BuffQueues().ContainsKey(c.talent)) << c.what;
        EXPECT_EQ(c.cooltime, Talents().CooltimeQueues().ContainsKey(c.talent)) << c.what;
        EXPECT_EQ(1, UsedActiveSkills()) << c.what;
        EXPECT_EQ(c.talent == Stamina ? 170 : 150, user->General().CurrentStamina()) << c.what;
        EXPECT_EQ(c.talent == Golem ? 5 : 0, user->Army().GetTroopCount(2205001)) << c.what;
        EXPECT_EQ(c.talent == Slaughter, Talents().SlaughterActivate()) << c.what;
        // Two farms at 617 each make 1234, and every other talent leaves the food as it was.
        EXPECT_EQ(food + (c.talent == Harvest ? 1234 : 0), Inv().Resource().food) << c.what;
        // The harvest of both farms is shown as one popup with the total, not one per farm.
        ASSERT_EQ(c.talent == Harvest ? 1u : 0u, rewards.size()) << c.what;
        if (!rewards.empty()) {
            EXPECT_EQ(1234, rewards[0]->Resource()->food);
        }
        // The popup callback refers to the rewards list of this pass, which is about to be
        // destroyed.
        game->Presenter().CreateRewardPopup = nullptr;
    }
}

// Exhibit merely arms the slaughter talent; its cool-down begins when the server reports that it
// was set off. A notice that arrives unarmed is refused and must not leave a queue behind.
TEST_F(LordControllerTest, SlaughterNoticeStartsTheCooldownOnlyWhenArmed) {
    front->Notice("LORD/ActivateSlaughter", {});
    // Notice just hands the message over. It is handled in Frame, so that is where the exception
    // comes out.
    EXPECT_EQ(ExceptionCode::TalentSlaughterInactivate, CodeOf([&] { Frame(); }));
    EXPECT_FALSE(Talents().CooltimeQueues().ContainsKey(Slaughter));

    Talents().AddTalent(Slaughter, 1);
    Lord().Exhibit(Slaughter);
    front->Notice(Notices::Lord::ActivateSlaughter);
    Frame();
    EXPECT_TRUE(Talents().CooltimeQueues().ContainsKey(Slaughter));
    EXPECT_EQ(std::vector<std::string>{"cooltime 100105"}, steps);
}

TEST_F(LordControllerTest, TimerEndsRemoveTheirQueuesAndRaiseTheirEvents) {
    std::vector<std::string> raised;
    // The handlers write to a local list, which is why both events are emptied at the end of the
    // test.
    Lord().ActiveSkillFinish += [&](void*, EventArgs<>&) { raised.push_back("effect"); };
    Lord().CooltimeFinish += [&](void*, EventArgs<>&) { raised.push_back("cooltime"); };
    Talents().AddTalent(Gathering, 1);
    Lord().Exhibit(Gathering);
    front->Clear();
    Lord().FinishBuff(Gathering);
    EXPECT_EQ(Routes::Lord::FinishBuff.Name, front->Last().route);
    EXPECT_EQ(Gathering, front->Last().Arg<int32_t>(0));
    EXPECT_FALSE(Talents().BuffQueues().ContainsKey(Gathering));
    // The effect and the cool-down are separate queues: ending the first leaves the second running
    // until FinishCooltime is called for it.
    EXPECT_TRUE(Talents().CooltimeQueues().ContainsKey(Gathering));
    Lord().FinishCooltime(Gathering);
    EXPECT_EQ(Routes::Lord::FinishCooltime.Name, front->Last().route);
    EXPECT_FALSE(Talents().CooltimeQueues().ContainsKey(Gathering));
    EXPECT_EQ((std::vector<std::string>{"effect", "cooltime"}), raised);
    Lord().ActiveSkillFinish = {};
    Lord().CooltimeFinish = {};
}

// With the item held, the item goes and the gold stays at 1000; without it, 200 gold is paid and
// 800 remains. Everything else about the reset has to come out the same in both rows.
TEST_F(LordControllerTest, ResetUsesTheItemOrItsPriceAndClearsEveryTalent) {
    const struct {
        const char* what;
        bool holdsItem;
        int32_t gold;
        int32_t items;
    } cases[] = {{"with the item", true, 1'000, 0}, {"without it", false, 800, 0}};
    for (const auto& c : cases) {
        Fresh();
        if (!c.holdsItem) Inv().RemoveItem(ResetItem, 1);
        // The level decides the points after the reset: the user ends with 2, not with the 10 he
        // was given, so the points are worked out anew and not paid back.
        user->General().SetLevel(3);
        Lord().Learn(Passive, 2);
        Talents().AddTalent(Gathering, 1);
        Lord().Exhibit(Gathering);
        Talents().SetSlaughterActivate(true);
        // Exhibit has just recorded the start of the buff; dropping it leaves the clear of the
        // reset as the one expected step.
        steps.clear();
        front->Clear();
        Lord().Unlearn();
        EXPECT_EQ(Routes::Lord::Unlearn.Name, front->Last().route) << c.what;
        EXPECT_EQ(c.gold, Inv().Gold()) << c.what;
        EXPECT_EQ(c.items, Inv().GetItemCount(ResetItem)) << c.what;
        EXPECT_EQ(0, Talents().Talents().Count()) << c.what;
        EXPECT_EQ(0, user->Status().FindStatusValue(PassiveTrait, Passive)) << c.what;
        EXPECT_EQ(0, Talents().BuffQueues().Count()) << c.what;
        EXPECT_TRUE(Talents().CooltimeQueues().ContainsKey(Gathering)) << c.what << ": cool-downs stay";
        EXPECT_FALSE(Talents().SlaughterActivate()) << c.what;
        EXPECT_EQ(2, Talents().UsableTalentPoint()) << c.what << ": the points of lord level 3";
        EXPECT_EQ(std::vector<std::string>{"clear"}, steps) << c.what;
    }
}

// The maximum is 100 and one recovery gives 30: from 50 the lord reaches 80, from 90 he stops at
// 100 instead of 120.
TEST_F(LordControllerTest, HealthRecoveryStopsAtTheMaximumAndStitchingEndsTheBleeding) {
    user->Status().UpdateValue(ModifierTrait::MaxDurabilityValue, 1, 100);
    auto& general = user->General();
    const struct {
        int32_t hp;
        int32_t after;
    } cases[] = {{50, 80}, {90, 100}};
    for (const auto& c : cases) {
        general.SetLastUpdatedHP(c.hp);
        // With the update time at this very moment, no health has been lost or regained by the
        // clock when the recovery is added.
        general.SetHPUpdateTime(now);
        general.SetBleedingEndTime(now.AddSeconds(3600));
        // Read in each pass because the user is not renewed here, so the second recovery starts
        // from gold already lowered by the first. The full 50 is charged even where just 10 health
        // is gained.
        const int32_t gold = Inv().Gold();
        front->Clear();
        Lord().RecoverHP();
        EXPECT_EQ(Routes::Lord::RecoverHP.Name, front->Last().route);
        EXPECT_EQ(c.after, general.LastUpdatedHP()) << c.hp;
        EXPECT_EQ(gold - 50, Inv().Gold());
    }
    Pass(60);
    // Taken before stitching and after a minute of bleeding. Stitch must store this worked-out
    // value and move both times to now, so that the minute is not counted a second time.
    const int32_t hp = general.CurrentHP();
    Lord().Stitch();
    EXPECT_EQ(Routes::Lord::Stitch.Name, front->Last().route);
    EXPECT_EQ(hp, general.LastUpdatedHP());
    EXPECT_EQ(now, general.BleedingEndTime());
    EXPECT_EQ(now, general.HPUpdateTime());
}

// The rename is sent first and applied when the answer is handled, so the name, the price, the
// item and the callback all have to wait for it.
TEST_F(LordControllerTest, ARenameIsAppliedOnlyWhenTheServerAcceptsIt) {
    const struct {
        const char* what;
        bool holdsItem;
        int32_t gold;
        std::optional<bool> reply; // none: an "ex" answer
        bool renamed;
        int32_t goldAfter;
        int32_t itemsAfter;
        // The code expected from Frame. The error answer carries GeneralStringInvalidChar, yet
        // this row expects Unknown: the server's code is not raised again out of Frame.
        ExceptionCode failure;
    } cases[] = {
        {"accepted, item held", true, 1'000, true, true, 1'000, 0, ExceptionCode::Unknown},
        {"accepted, paid in gold", false, 1'000, true, true, 700, 0, ExceptionCode::Unknown},
        {"refused", true, 1'000, false, false, 1'000, 1, ExceptionCode::Unknown},
        {"error answer", true, 1'000, std::nullopt, false, 1'000, 1, ExceptionCode::Unknown},
        {"accepted, neither item nor gold", false, 299, true, false, 299, 0,
         ExceptionCode::ItemCashInsufficient},
    };
    for (const auto& c : cases) {
        Fresh();
        if (!c.holdsItem) Inv().RemoveItem(RenameItem, 1);
        // 299 is one short of the price of 300. The request still goes out, and the shortage is
        // raised when the accepted answer is applied, with the name left unset.
        SetGold(c.gold);
        int callbacks = 0;
        Lord().ChangeName("Ashgrove", [&] { ++callbacks; });
        ASSERT_EQ(1u, front->Calls().size()) << c.what;
        EXPECT_EQ(Routes::Lord::ChangeName.Name, front->Last().route) << c.what;
        EXPECT_EQ("Ashgrove", front->Last().Arg<std::string>(0)) << c.what;
        EXPECT_FALSE(user->General().Name().has_value()) << c.what << ": nothing before the answer";
        if (c.reply)
            front->Reply(front->Last(), std::any(*c.reply));
        else
            front->ReplyError(front->Last(), ExceptionCode::GeneralStringInvalidChar);
        // The reply is worked through in Frame; until then the lord is unchanged.
        EXPECT_EQ(c.failure, CodeOf([&] { Frame(); })) << c.what;
        EXPECT_EQ(c.renamed ? std::optional<std::string>("Ashgrove") : std::nullopt, user->General().Name())
            << c.what;
        // The callback reports success alone: it stays silent on a refusal, on an error answer and
        // when the price cannot be paid.
        EXPECT_EQ(c.renamed ? 1 : 0, callbacks) << c.what;
        EXPECT_EQ(c.goldAfter, Inv().Gold()) << c.what;
        EXPECT_EQ(c.itemsAfter, Inv().GetItemCount(RenameItem)) << c.what;
    }

    // An empty name is only a toast.
    front->Clear();
    Lord().ChangeName("", nullptr);
    EXPECT_TRUE(front->Calls().empty());
    ASSERT_FALSE(shown.toasts.empty());
    EXPECT_EQ(Model::ToastTrait::EmptyName, shown.toasts.back().first);
}

// The portrait is set at once, without waiting for an answer, whereas the level-up reward is taken
// from what the server replies.
TEST_F(LordControllerTest, PortraitAndLevelUpReward) {
    Lord().ChangeIconIndex(2);
    EXPECT_EQ(Routes::Lord::ChangeIconIndex.Name, front->Last().route);
    EXPECT_EQ(2, front->Last().Arg<int32_t>(0));
    EXPECT_EQ(2, user->General().IconIndex());

    user->General().SetLevel(3);
    // Pairs of item id and count.
    const LordController::RewardList items = {{1700001, 2}, {1400001, 1}};
    // The count before the reward, so that the check below measures the 2 that were added and not
    // what the login had already given.
    const int32_t held = Inv().GetItemCount(1700001);
    LordController::RewardList received;
    front->Clear();
    Lord().RewardLevelup([&](const LordController::RewardList& list) { received = list; });
    ASSERT_EQ(1u, front->Calls().size());
    EXPECT_EQ(Routes::Lord::RewardLevelup.Name, front->Last().route);
    // The request carries no arguments: the client does not tell the server which level or which
    // items it expects.
    EXPECT_TRUE(front->Last().values.empty());
    front->Reply(front->Last(), std::any(items));
    Frame();
    EXPECT_EQ(items, received);
    EXPECT_EQ(held + 2, Inv().GetItemCount(1700001));
    // The lord's present level is noted as rewarded once the answer has been applied.
    EXPECT_EQ(3, user->General().LastRewardedLevel());
}

TEST_F(LordControllerTest, TheRewardListTravelsAsMapEntries) {
    // The negative count shows that the sign survives being written and read back.
    const LordController::RewardList items = {{1700001, 2}, {1400001, -1}};
    Net::ProtoWriter writer;
    Model::Net::TopLevel<LordController::RewardList>::Write(items, writer);
    const auto body = writer.Bytes();
    EXPECT_EQ(items, Model::Net::TopLevel<LordController::RewardList>::Read(body));
    // An empty body is a valid message and reads as an empty list, not as an error.
    EXPECT_TRUE(Model::Net::TopLevel<LordController::RewardList>::Read({}).empty());
    // A number where an entry belongs is refused.
    const std::vector<uint8_t> wrong = {0x08, 0x05};
    EXPECT_THROW(Model::Net::TopLevel<LordController::RewardList>::Read(wrong), Net::ProtocolException);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
