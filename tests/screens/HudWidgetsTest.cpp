// The HUD's smaller widgets: the profile's gauges and points, the refresh button and countdown, the lord's
// progress figures, the march alarm's count, the divine-power shortcut (its badge and the use of a skill),
// the flying collect icon and the throne war's alarm.

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controllers/ThroneController.h"
#include "controllers/WorldController.h"
#include "core/TriggerManager.h"
#include "data/DivinePower.h"
#include "data/Player.h"
#include "data/Prerequisite.h"
#include "data/TextKey.h"
#include "data/Translator.h"
#include "engine/ui/Image.h"
#include "hud/FlyingCollect.h"
#include "hud/LordProgress.h"
#include "hud/UIBaseHUD.h"
#include "hud/UIHUDWidgets.h"
#include "hud/UIUserProfile.h"
#include "model/records/GameStates.h"
#include "model/records/MarchAlert.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserBarterComponent.h"
#include "model/user/UserDivinePowerComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/world/Throne.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/SampleAtlases.h"
#include "tests/support/SampleTables.h"
#include "tests/support/ScreenFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::UIBaseHUD;

std::string TextOf(Client::Label* label) {
    return label != nullptr ? label->Text().value_or(std::string()) : std::string("<none>");
}

// Each test gets its own HUD, opened from the sample template under the login and clock of
// ScreenFixture. The helpers take paths relative to the HUD's root, and the fixture only borrows
// the pointer to the HUD.
class HudWidgetsTest : public ScreenFixture {
protected:
    void SetUp() override {
        // The lord level and divine-power tables; loaded once for the process, read-only afterwards.
        static const bool tables = (SampleTables::Load(), true);
        (void)tables;
        ScreenFixture::SetUp();
        // A failed ASSERT in the base SetUp leaves just that function, so without this check the
        // code below would open the HUD on a half-built fixture.
        if (HasFatalFailure()) return;
        // Open is given the same path, so the template has to be registered before it.
        AddSampleTemplate(UIBaseHUD::AssetPath);
        hud = Open<UIBaseHUD>(UIBaseHUD::AssetPath);
        ASSERT_NE(hud, nullptr);
    }

    // Looks the user up on each call and dereferences it unchecked, so it needs a logged-in user.
    Model::User& Player() { return *Hub().CurrentUser(); }
    Motor::Transform* HudNode(std::string_view path) { return hud->transform()->Find(path); }
    std::string TextAt(std::string_view path) {
        Motor::Transform* node = HudNode(path);
        auto* text = node != nullptr ? node->GetComponent<Motor::Text>() : nullptr;
        return text != nullptr ? text->text() : "<none>";
    }
    // Asks for activity in the whole hierarchy, so a node under a hidden parent counts as hidden.
    // A path that finds nothing gives false as well, which means a false result alone does not
    // prove the node exists.
    bool Shown(std::string_view path) {
        Motor::Transform* node = HudNode(path);
        return node != nullptr && node->gameObject()->activeInHierarchy();
    }
    // A bare UI node with the widget W on it, from a template.
    template <class W> W* Widget(const std::string& path, std::string_view json) {
        // The template is registered under the path it is loaded from. A failed load comes back as
        // null, which the caller has to assert on.
        AddTemplate(path, json);
        Motor::GameObject* made = Load(path);
        return made != nullptr ? made->AddComponent<W>() : nullptr;
    }

    static constexpr const char* Profile = "Group_Top/btn_User_Profile";
    static constexpr const char* LordSkill = "Group_Left/Group_Common/Group_LordSkill";

    UIBaseHUD* hud = nullptr;
};

TEST_F(HudWidgetsTest, TheProfileGaugesFillByTheirShareAndThePointsBadgeShowsOnlyPoints) {
    Client::UIUserProfile* profile = hud->UserProfile();
    ASSERT_NE(profile, nullptr);
    // Reads the fill of the image under the named gauge, a share between 0 and 1.
    auto fill = [&](const char* gauge) {
        return HudNode(std::string(Profile) + "/" + gauge + "/Gauge")
            ->GetComponent<Motor::Image>()
            ->fillAmount();
    };
    // The left gauge shows the experience: 30 of 120 fills a quarter, 0.25.
    profile->SetExperiencePoint(30, 120);
    // A maximum of zero has no share to compute, so the right gauge has to read empty instead of
    // showing the result of 5 / 0.
    profile->SetActingPoint(5, 0);
    EXPECT_FLOAT_EQ(fill("Gauge_L"), 0.25f);
    EXPECT_FLOAT_EQ(fill("Gauge_R"), 0.0f) << "a gauge without a maximum is empty";

    profile->SetDivinePowerPoint(3);
    EXPECT_TRUE(Shown(std::string(Profile) + "/Num_Count"));
    EXPECT_EQ(TextAt(std::string(Profile) + "/Num_Count/Text"), "3");
    // The badge was visible a moment ago, so finding it hidden now shows that zero points switch
    // it off.
    profile->SetDivinePowerPoint(0);
    EXPECT_FALSE(Shown(std::string(Profile) + "/Num_Count"));

    profile->SetUserLevel(17);
    EXPECT_EQ(TextAt(std::string(Profile) + "/Level/Text"), "17");
    profile->ActiveEquipmentTag(true);
    EXPECT_TRUE(Shown(std::string(Profile) + "/RedDot"));
}

TEST_F(HudWidgetsTest, TheRefreshButtonWritesThousandsAndTheCountdownPicksItsUnit) {
    auto* button =
        Widget<Client::UIRefreshButton>("UI_Prefabs/Test/Refresh", R"({"name": "Refresh", "ui": true,
      "components": [{"type": "Image"}, {"type": "Button"}],
      "children": [{"name": "Cash", "ui": true, "children": [{"name": "Num", "ui": true, "components": [{"type": "Text"}]}]}]})");
    ASSERT_NE(button, nullptr);
    button->SetCount(1500);
    EXPECT_EQ(button->Number()->Text(), "1,500");

    auto* countdown =
        Widget<Client::UIRefreshTime>("UI_Prefabs/Test/RefreshTime", R"({"name": "RefreshTime", "ui": true,
      "children": [{"name": "Text", "ui": true, "components": [{"type": "Text"}]}]})");
    ASSERT_NE(countdown, nullptr);
    struct Case {
        int64_t remainingSeconds;
        std::string shown;
    };
    // One case per unit. A time already past falls back to the bare seconds text. 59 * 60 + 59 is
    // 3599 seconds, one short of an hour, and is cut down to 59 minutes. 25 hours is one day and
    // an hour, and the hour is dropped.
    const std::vector<Case> cases = {
        {-30, TextKey::Get("translateTimeBySec")},
        {59 * 60 + 59, TextKey::Get("translateTimeByMin", {59})},
        {25 * 3600, TextKey::Get("translateTimeByDay", {1})},
    };
    for (const Case& c : cases) {
        // The target is set relative to the player's own clock, so the remaining time equals the
        // case's seconds at this moment.
        Player().Barter().freeTicketRefreshTime =
            Player().Now().AddSeconds(static_cast<double>(c.remainingSeconds));
        // Nobody tells the widget about the new time; it picks the value up from the model during
        // a frame.
        Frame();
        EXPECT_EQ(countdown->Time()->Text(), c.shown) << c.remainingSeconds;
    }
}

TEST_F(HudWidgetsTest, TheLordProgressCountsWithinTheLevelAndReadsTheModelAnew) {
    const auto& top = Model::Player::MaxData();
    ASSERT_NE(top, nullptr);
    // The test plays at level 2 and needs level 3 to work out the span, so a shorter table could
    // not carry it.
    ASSERT_GE(top->Level(), 3) << "the sample lord table has a few levels";
    auto& general = Player().General();
    const auto second = Model::Player::Get(2);
    const auto third = Model::Player::Get(3);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(third, nullptr);
    // Experience is a running total, and this is the total at which level 2 begins.
    const int32_t threshold = second->Prerequisite()->LordXP();

    // The same object serves all the checks below, so any value it kept from an earlier read would
    // show up as a wrong number.
    const Client::PlayerFactor lord;
    general.SetLevel(2);
    general.SetExp(threshold + 5);
    EXPECT_EQ(lord.Level(), 2);
    EXPECT_EQ(lord.CurrentExp(), 5) << "counted from the level's threshold";
    // The span of a level is the next level's threshold less its own, here level 3 less level 2.
    EXPECT_EQ(lord.CurrentMaxExp(), third->Prerequisite()->LordXP() - threshold);
    general.SetExp(threshold + 9);
    EXPECT_EQ(lord.CurrentExp(), 9) << "nothing is cached";

    general.SetLevel(top->Level());
    // The 1000 points above the last threshold make sure that surplus experience does not produce
    // a span where no next level exists.
    general.SetExp(top->Prerequisite()->LordXP() + 1000);
    EXPECT_EQ(lord.CurrentMaxExp(), 0) << "the highest level has no span";
}

TEST_F(HudWidgetsTest, TheAlarmCountTopsAtNinetyNinePlus) {
    const std::string count = "Group_Alarm/Num_Count/Text";
    // Sets the number directly, without any march in the model. That is why the text changes while
    // the alarm group stays hidden and the trait stays None, as checked at the end.
    hud->SetAlertCount(150);
    EXPECT_EQ(TextAt(count), "99+");
    hud->SetAlertCount(99);
    EXPECT_EQ(TextAt(count), "99");
    EXPECT_FALSE(Shown("Group_Alarm")) << "no incoming march";
    EXPECT_EQ(hud->CurrentAlertTrait(), Model::MarchAlertTrait::None);
}

TEST_F(HudWidgetsTest, ThePrisonButtonShowsWhileHeroesAreHeldAndRechecksAtTheLatestRelease) {
    const std::string prison = "Group_Right/Group_Common/Group_Prison";
    EXPECT_FALSE(Shown(prison));
    // The scheduler runs on the player's clock from the login on.
    Hub().Hooks().StartScheduler(Hub().CurrentUser());
    // The scheduler may already hold other tasks, so the checks below compare with this count and
    // not with zero.
    const int32_t pendingBefore = TaskScheduler().Count();
    int32_t family = 0;
    // Gives two heroes, 9001 and 9002, released after 60 and 120 seconds, so the latest release
    // differs from the first.
    for (int32_t seconds : {60, 120}) {
        auto hero = std::make_shared<Model::Hero>(9000 + ++family, 1, 1, 0, &Player());
        hero->SetStatus(Model::HeroStatus::Captured);
        hero->SetAvailableTime(Clock().AddSeconds(seconds));
        Player().Hero().Add(hero);
    }
    // The button reacts to the trigger, so the heroes are added first and the trigger sent
    // afterwards.
    Client::TriggerManager::DispatchTrigger(Client::TriggerType::HeroCaptured, {});
    EXPECT_TRUE(Shown(prison));
    // A second trigger with the same heroes must swap the pending recheck for a new one. Were it
    // to add another, the count would be two above the start.
    Client::TriggerManager::DispatchTrigger(Client::TriggerType::HeroCaptured, {});
    EXPECT_EQ(TaskScheduler().Count(), pendingBefore + 1) << "one recheck, replaced by the next check";

    // After 61 seconds the first hero's time has run out, while the second is held until 120.
    Advance(61);
    EXPECT_TRUE(Shown(prison)) << "one hero is still held";
    // Now 121 seconds have gone by, past the latest release. No trigger is sent here, so the
    // button can be hidden only by the scheduled recheck.
    Advance(60);
    EXPECT_FALSE(Shown(prison));
    EXPECT_EQ(TaskScheduler().Count(), pendingBefore) << "no recheck left";
}

TEST_F(HudWidgetsTest, TheMostUrgentIncomingMarchShowsTheAlarmUntilTheLastOneEnds) {
    // End times count from the player's clock, which this test moves by hand with SetNow.
    auto alert = [this](int64_t march, Model::MarchAlertTrait trait, int seconds) {
        auto made = std::make_shared<Model::MarchAlert>();
        made->MarchID = march;
        made->Trait = trait;
        made->EndTime = Player().Now().AddSeconds(seconds);
        return made;
    };
    // The scout stands first in the list and ends later, so neither list order nor remaining time
    // may be mistaken for urgency.. the trait decides.
    Hub().World().AddAlert(
        {alert(1, Model::MarchAlertTrait::Scout, 60), alert(2, Model::MarchAlertTrait::Attack, 30)});
    hud->UpdateAlert();
    EXPECT_TRUE(Shown("Group_Alarm"));
    EXPECT_EQ(TextAt("Group_Alarm/Num_Count/Text"), "2");
    EXPECT_EQ(hud->CurrentAlertTrait(), Model::MarchAlertTrait::Attack) << "the attack outranks the scout";

    // At 45 seconds the attack, which ended at 30, no longer counts, and the scout with its 60
    // seconds is left as the one march.
    Player().SetNow(Player().Now().AddSeconds(45));
    hud->UpdateAlert();
    EXPECT_EQ(hud->CurrentAlertTrait(), Model::MarchAlertTrait::Scout);
    EXPECT_EQ(TextAt("Group_Alarm/Num_Count/Text"), "1");
    // Adds to the clock already moved, 45 + 30 = 75 seconds, which is past the scout's end too.
    Player().SetNow(Player().Now().AddSeconds(30));
    hud->UpdateAlert();
    EXPECT_FALSE(Shown("Group_Alarm"));
    EXPECT_EQ(hud->CurrentAlertTrait(), Model::MarchAlertTrait::None);
}

// The HUD's alarm by the war's state: the crown, what happens now, the captor's tag only in the second phase
// and the time left of the phase; its two effects change with the state, and without a war it keeps what it
// showed last with both effects off.
TEST_F(HudWidgetsTest, TheThroneAlarmShowsEachPhasesCrownTextAndTimeLeft) {
    using Model::World::Throne;
    // Ticks in one second; DateTime is built from ticks, so second counts are multiplied by this.
    constexpr int64_t Second = 10'000'000;
    // Fixes the two periods at one and two hours for this test. The times expected in the table
    // below are worked out from them.
    ScopedConstants periods(
        {{std::string(Throne::OutbreakKey), 3600}, {std::string(Throne::DefenseKey), 7200}});
    LoadSampleAtlas("spriteatlas.ui_icon");
    auto throne = std::make_shared<Throne>();
    // The test and the game state share one Throne, so later changes through the local pointer
    // reach the alarm without assigning it again.
    Hub().GameStates()->Throne = throne;
    // The update time lies one day before the start. With 1800 seconds to go it has already
    // passed, which gives the preparation; with seven days to go it is still six days ahead, and
    // no war state applies.
    const auto startIn = [&](int64_t seconds) {
        throne->startTime = DateTime(Clock().Ticks() + seconds * Second);
        throne->updateTime = DateTime(throne->startTime.Ticks() - 86400 * Second);
    };
    startIn(1800);
    auto* alarm = Motor::Object::FindObjectOfType<Client::UIHUDThroneAlarm>(true);
    ASSERT_NE(alarm, nullptr);
    alarm->gameObject()->SetActive(true); // as the preparation notice shows it
    Motor::Transform* crownNode = Client::AssetAssist::FindObject("Icon_Node", alarm->transform());
    ASSERT_NE(crownNode, nullptr);
    auto* crown = crownNode->GetComponent<Motor::Image>();
    ASSERT_NE(crown, nullptr);
    auto crownName = [crown] { return crown->sprite() ? crown->sprite()->name() : std::string("<none>"); };

    // Without a captor the update time equals the start. With one it is the moment the flag
    // arrives: positive seconds mean it is still on its way, negative ones that it arrived that
    // long ago.
    const auto war = [&](int64_t startedAgo, int32_t captor, int64_t flagArrivesIn) {
        throne->startTime = DateTime(Clock().Ticks() - startedAgo * Second);
        throne->updateTime =
            captor != 0 ? DateTime(Clock().Ticks() + flagArrivesIn * Second) : throne->startTime;
        throne->capturedAllianceID = captor;
        throne->capturedAllianceShortName = "CAP";
    };
    // The state is kept as a function and not as data, so its times are taken from the clock when
    // the case runs, after the frames of the earlier cases.
    struct Case {
        const char* name;
        std::function<void()> set;
        Model::World::ThroneStateTrait state;
        const char* crown;
        std::string status;
        bool captor;
        const char* time;
        bool firstFx, secondFx;
    };
    using S = Model::World::ThroneStateTrait;
    // The times follow from the periods: 1800 seconds to the start is 00:30:00; 3600 - 600 = 3000
    // is 00:50:00; the flag's 300 seconds are 00:05:00; and 7200 - 60 = 7140 is 01:59:00, since
    // the defence counts from the flag's arrival, not from the start.
    const Case cases[] = {
        {"preparation", [] {}, S::Preparation, "Crown_Hud_01", Localization::Translator::Get("$$남은 시간"),
         false, "00:30:00", false, false},
        {"phase 1", [&] { war(600, 0, 0); }, S::Phase1, "Crown_Hud_02", TextKey::Get("HolyWar_CatchCrown"),
         false, "00:50:00", true, false},
        {"carrying", [&] { war(900, 41, 300); }, S::CarryingFlag, "Crown_Hud_03",
         Localization::Translator::Get("$$이동 중"), false, "00:05:00", false, true},
        {"phase 2", [&] { war(900, 41, -60); }, S::Phase2, "Crown_Hud_03",
         TextKey::Get("HolyWar_CrownDefense"), true, "01:59:00", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        // Checks the model before the widget, so a wrongly set up war stops the test here and is
        // not taken for a display error.
        ASSERT_EQ(Hub().WarOfThrone().GetStateTrait(), c.state);
        Frame();
        EXPECT_EQ(crownName(), c.crown);
        EXPECT_EQ(TextOf(alarm->Status()), c.status);
        EXPECT_EQ(TextOf(alarm->EventTime()), c.time);
        EXPECT_EQ(alarm->CapturedAlliance()->gameObject()->activeSelf(), c.captor);
        if (c.captor) {
            EXPECT_EQ(TextOf(alarm->CapturedAlliance()), "[CAP]");
        }
        EXPECT_EQ(alarm->Effect(0)->activeSelf(), c.firstFx);
        EXPECT_EQ(alarm->Effect(1)->activeSelf(), c.secondFx);
    }
    // The war over and the next one far off: the last texts stay, the effects go.
    throne->capturedAllianceID = 0;
    startIn(7 * 86400);
    ASSERT_EQ(Hub().WarOfThrone().GetStateTrait(), S::None);
    Frame();
    // These are the values of the table's last case, phase 2. If another case is put at the end,
    // the expectations here have to change with it.
    EXPECT_EQ(crownName(), "Crown_Hud_03");
    EXPECT_EQ(TextOf(alarm->Status()), TextKey::Get("HolyWar_CrownDefense"));
    EXPECT_EQ(TextOf(alarm->EventTime()), "01:59:00");
    EXPECT_FALSE(alarm->Effect(0)->activeSelf());
    EXPECT_FALSE(alarm->Effect(1)->activeSelf());
}

// The first skill of the sample divine-power table, learned by the player.
int32_t LearnedSkill(Model::User& user) {
    // Empty entries and powers without skills are passed over, and the search ends at the first
    // skill found.
    for (const auto& power : Model::DivinePower::All())
        if (power != nullptr && power->Skills())
            for (const auto& skill : *power->Skills())
                if (skill != nullptr) {
                    user.DivinePower().LearnSkill(skill->ID());
                    return skill->ID();
                }
    // Zero stands for "no skill found"; the caller asserts against it before equipping anything.
    return 0;
}

TEST_F(HudWidgetsTest, ASkillInTwoTablesCountsOnceAndOnlyASuccessfulUseIsAnimated) {
    const int32_t skill = LearnedSkill(Player());
    ASSERT_NE(skill, 0) << "the sample table has a skill";
    // The same skill goes into slot 0 of one table and slot 2 of the other. Two slots are filled,
    // yet the badge has to read 1.
    ASSERT_TRUE(Player().DivinePower().EquipSkill(0, 0, skill));
    ASSERT_TRUE(Player().DivinePower().EquipSkill(1, 2, skill));
    Frame();
    EXPECT_TRUE(Shown(std::string(LordSkill) + "/Num_Count"));
    EXPECT_EQ(TextAt(std::string(LordSkill) + "/Num_Count/Text"), "1");

    // The bar opens from its icon.
    EXPECT_FALSE(Shown(std::string(LordSkill) + "/Skill_Bar"));
    Tap(std::string(LordSkill) + "/Icon");
    EXPECT_TRUE(Shown(std::string(LordSkill) + "/Skill_Bar"));

    std::vector<int32_t> asked;
    // Holds the callback of the latest request, so the test itself decides when a use ends and
    // whether it succeeded.
    Client::UIBaseHUD::DivinePowerUseDone answer;
    hud->OpenDivinePowerUsePopup = [&](int32_t id, Client::UIBaseHUD::DivinePowerUseDone done) {
        asked.push_back(id);
        answer = std::move(done);
    };
    int made = 0;
    hud->MakeDivinePowerFx = [&](int32_t, Motor::Transform* root) -> Client::DivinePowerAnimation* {
        ++made;
        Motor::GameObject* fx = Motor::GameObject::CreateUI("Fx");
        fx->transform()->SetParent(root, false);
        // Starts hidden, so seeing it later proves that the HUD switched the effect on after the
        // successful answer.
        fx->SetActive(false);
        auto* animation = fx->AddComponent<Client::DivinePowerAnimation>();
        // The forty frames run further down must together last longer than this one second.
        animation->Duration = 1.0f;
        return animation;
    };
    Client::DivinePowerSkillShortcut* bar = hud->DivinePowerSkillShortcutBar();
    ASSERT_NE(bar, nullptr);
    EventArgs<int32_t> slot(0);
    bar->ClickedSkillButton(bar, slot);
    ASSERT_EQ(asked, std::vector<int32_t>{skill});
    // A refusal must leave everything as it was: no effect is made and the bar stays open for
    // another try.
    answer(false, nullptr);
    EXPECT_EQ(made, 0) << "a refused use plays nothing";
    EXPECT_TRUE(Shown(std::string(LordSkill) + "/Skill_Bar"));

    // The second click asks again and replaces the stored callback, so the answer below belongs to
    // this request.
    bar->ClickedSkillButton(bar, slot);
    answer(true, nullptr);
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(Shown(std::string(LordSkill) + "/Skill_Bar")) << "the bar closes for the animation";
    EXPECT_TRUE(Shown("LordSkill_Ani/Fx"));
    for (int i = 0; i < 40; ++i)
        Frame();
    EXPECT_FALSE(Shown("LordSkill_Ani/Fx")) << "hidden after its duration";

    // An empty slot ignores the click.
    EventArgs<int32_t> empty(3);
    bar->ClickedSkillButton(bar, empty);
    // Both requests came from slot 0; the click on the empty slot 3 added none.
    EXPECT_EQ(asked.size(), 2u);
}

// Builds on the HUD fixture because the icons need its root as parent and one of its buttons as
// destination.
class FlyingCollectTest : public HudWidgetsTest {
protected:
    // An icon under the HUD's root flying to the gold button's icon.
    Client::UICollectDirectionModel* Icon(int32_t delay, float size, Motor::Vector3 burst = {}) {
        Motor::GameObject* object = Motor::GameObject::CreateUI("CollectIcon");
        object->transform()->SetParent(hud->transform(), false);
        auto* model = object->AddComponent<Client::UICollectDirectionModel>();
        // The delay is passed counting from zero but kept as a step counting from one: 0 becomes 1
        // and 3 becomes 4.
        model->SetDelayTime(delay);
        model->Size = size;
        model->DirectionTarget = burst;
        return model;
    }
    Motor::Transform* Gold() { return HudNode("Group_Top/btn_SoulStone/Icon"); }
};

TEST_F(FlyingCollectTest, TheDelayStepSetsTheBurstAndTheGrowIn) {
    auto* first = Icon(0, 10.0f);
    EXPECT_EQ(first->DelayTime, 1);
    EXPECT_FLOAT_EQ(first->scaleTimeFlag(), 1.0f);
    auto* fourth = Icon(3, 10.0f);
    EXPECT_EQ(fourth->DelayTime, 4);
    // The grow-in factor is one divided by the step, so the fourth icon gets 1 / 4 = 0.25 and the
    // first gets 1.
    EXPECT_FLOAT_EQ(fourth->scaleTimeFlag(), 0.25f);
}

TEST_F(FlyingCollectTest, AnIconWithoutATargetStaysStill) {
    auto* icon = Icon(0, 10.0f);
    for (int i = 0; i < 10; ++i)
        Frame();
    // SetTarget was not called, so ten frames must not even start the icon's time running.
    EXPECT_FLOAT_EQ(icon->AccumulateTime, 0.0f);
    EXPECT_FALSE(icon->Playing);
}

TEST_F(FlyingCollectTest, TheBurstLastsTheSquareRootOfItsStepAndTheIconArrivesOnce) {
    auto* icon = Icon(0, 10.0f);
    int arrivals = 0;
    icon->CollectEndAction = [&arrivals](Client::UICollectDirectionModel&) { ++arrivals; };
    icon->SetTarget(hud, Gold());
    float burst = 0.0f;
    // Playing turns true when the burst ends and the flight begins. The limit of two seconds lets
    // an icon that stays in its burst fail the check below instead of looping forever.
    while (!icon->Playing && burst < 2.0f) {
        Frame();
        burst += FrameSeconds;
    }
    // Step 1 stands for 0.1, whose root is about 0.316. Time is counted here in whole frames,
    // hence the tolerance of two.
    EXPECT_NEAR(burst, std::sqrt(0.1f), 2 * FrameSeconds) << "step 1 bursts for about 0.32 seconds";
    // Stops at the first arrival; 600 frames are the upper limit for an icon that does not get
    // there.
    for (int i = 0; i < 600 && arrivals == 0; ++i)
        Frame();
    EXPECT_EQ(arrivals, 1);
    // Arrival means coming within half the icon's size, and half of 10 is 5.
    EXPECT_LT(Motor::Vector3::Distance(icon->transform()->position(), Gold()->position()), 5.0f);
    // Kept to show that the further frames neither move the icon nor call the end action again.
    const Motor::Vector3 resting = icon->transform()->position();
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_EQ(arrivals, 1) << "an arrived icon reports no more";
    EXPECT_EQ(icon->DirectionTimer(), nullptr);
    EXPECT_EQ(icon->transform()->position(), resting);
}

TEST_F(FlyingCollectTest, AnIconStartingWithinHalfItsSizeArrivesInTheFirstFrameOfItsFlight) {
    // Half of this size is 50,000 units, far more than the distance to the gold icon, so the icon
    // counts as arrived wherever it starts.
    auto* icon = Icon(0, 100000.0f);
    int arrivals = 0;
    icon->CollectEndAction = [&arrivals](Client::UICollectDirectionModel&) { ++arrivals; };
    icon->SetTarget(hud, Gold());
    while (!icon->Playing)
        Frame();
    // The frame that ends the burst does not test for arrival yet; that happens in the next one,
    // the first of the flight.
    EXPECT_EQ(arrivals, 0);
    Frame();
    EXPECT_EQ(arrivals, 1);
}

TEST_F(FlyingCollectTest, TheReleaserDestroysItsObjectOnce) {
    Motor::GameObject* clone = Motor::GameObject::CreateUI("IconEffectClone");
    Client::UIDirectionReleaser releaser(clone);
    EXPECT_TRUE(releaser.IsAlive());
    releaser.EndDirection();
    // The repeated call must do no harm, as the object is already given up by then.
    releaser.EndDirection();
    // The object's end is checked after a frame, so that a destruction put off to the frame's end
    // has taken place.
    Frame();
    EXPECT_FALSE(releaser.IsAlive());
    EXPECT_FALSE(releaser.DirectionObject);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
