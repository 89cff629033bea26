// The city HUD on the sample HUD template: the city look, the construction queue buttons with their
// countdown and free finish, the quest tip, the collect animation on the resource bar and the mis-touch
// burst. The HUD only raises its events; nothing is sent.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/animation/AnimationAssist.h"
#include "app/animation/AnimationTypes.h"
#include "city/screens/UICityHUD.h"
#include "data/MagicValue.h"
#include "engine/Animator.h"
#include "engine/Input.h"
#include "engine/ui/Text.h"
#include "hud/FlyingCollect.h"
#include "model/user/CityQueue.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "tests/support/MotorTest.h"
#include "tests/support/ScreenFixture.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::UIBuildingQueueButton;
using Client::UICityHUD;
using QueuePtr = std::shared_ptr<Model::CityQueue>;

// The fixture opens one HUD and keeps what its queue buttons raise in `clicks`. A test registers
// queues, moves the clock with Advance, lets Frame redraw, and reads the outcome back from the
// node tree through Shown and TextAt. Queue lengths are built around FreeSeconds, because a button
// changes its look at that threshold and the value comes from the player's data, not from the
// test.
class CityHudTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // A fatal assertion leaves just the function it stands in, so a failure inside the base
        // set-up still returns here. Without this check the lines below would go on to use a
        // player that may not exist.
        if (HasFatalFailure()) return;
        // The login flow's start of the scheduler, which moves the player's clock with the game clock.
        TaskScheduler().SetUserAndStart(Hub().CurrentUser());
        // Queues are stamped with the player's time, so it has to agree with the game clock before
        // the first queue is made. Otherwise the remaining seconds on the buttons would be off by
        // the difference.
        Player().SetNow(Clock());
        Client::AnimationTypes::Register();
        AddSampleTemplate(UICityHUD::AssetPath);
        AddSampleTemplate("UI_Prefabs/HUD/HUD_FlyingText");
        AddSampleTemplate("UI_Prefabs/00_Effect/UI_Particle_Tail");
        AddSampleTemplate(UICityHUD::MistouchAssetPath);
        hud = Open<UICityHUD>(UICityHUD::AssetPath);
        ASSERT_NE(hud, nullptr);
        // The sender is kept as a bare pointer, to be compared with a button's address. The queue
        // is kept as a shared pointer, so a click can still be checked after the button has let go
        // of its queue.
        hud->ConstructionQueueClick.Add([this](void* sender, EventArgs<QueuePtr>& args) {
            clicks.push_back({sender, args.Value()});
        });
        Frame();
        // A baseline, since opening the HUD may send requests of its own. Tests compare the later
        // count with this one rather than with zero.
        sentAtOpening = Requests().Calls().size();
    }

    Model::User& Player() { return *Hub().CurrentUser(); }
    int32_t FreeSeconds() { return Player().City().GetFreeConstructionSecond(); }
    // A construction on `key` with `seconds` left.
    QueuePtr Queue(int32_t key, int32_t seconds) {
        return std::make_shared<Model::CityQueue>(key, key, Player().Time(),
                                                  std::make_shared<Model::Cost>(seconds, 0, 0, 0, 0), 0);
    }
    // Hidden parents count: a node that is active itself reads false under an inactive group. A
    // path that is not in the template reads false too.
    bool Shown(std::string_view path) {
        Motor::Transform* node = hud->transform()->Find(path);
        return node != nullptr && node->gameObject()->activeInHierarchy();
    }
    std::string TextAt(std::string_view path) {
        Motor::Transform* node = hud->transform()->Find(path);
        auto* text = node != nullptr ? node->GetComponent<Motor::Text>() : nullptr;
        return text != nullptr ? text->text() : "<none>";
    }
    UIBuildingQueueButton& Button(size_t i) { return *hud->QueueButtons().at(i); }

    static constexpr const char* Build = "Group_Left/Group_City/Group_Build";
    // Node names count from one and the button list from zero: BuildButton(1) ends in "01_btn" and
    // is the node of Button(0). The fixed "0" in front limits this to the numbers 1 to 9.
    static std::string BuildButton(int i) { return std::string(Build) + "/0" + std::to_string(i) + "_btn"; }

    struct Click {
        void* sender;
        QueuePtr queue;
    };
    UICityHUD* hud = nullptr;
    std::vector<Click> clicks;
    size_t sentAtOpening = 0;
};

TEST_F(CityHudTest, TheSharedTemplateTakesItsCityLook) {
    EXPECT_TRUE(Shown("Group_Left/Group_City"));
    EXPECT_FALSE(Shown("Group_Left/Group_World"));
    EXPECT_FALSE(Shown("Group_Right/Group_World"));
    EXPECT_FALSE(Shown("Group_Bottom/Group_World"));
    ASSERT_EQ(hud->QueueButtons().size(), 2u);
    EXPECT_EQ(Button(0).gameObject()->name(), "01_btn");
    EXPECT_EQ(Button(1).gameObject()->name(), "02_btn");
    EXPECT_NE(hud->GroupEvent(), nullptr);
    // Idle buttons: the idle look, no time.
    for (int i = 1; i <= 2; ++i) {
        EXPECT_TRUE(Shown(BuildButton(i) + "/Inactive_Effect"));
        EXPECT_FALSE(Shown(BuildButton(i) + "/Active_Effect"));
        EXPECT_FALSE(Shown(BuildButton(i) + "/Text_Node"));
    }
    EXPECT_FALSE(Shown("Group_Left/Group_City/Group_Tip")) << "no tip until the city chooses a quest";
}

TEST_F(CityHudTest, QueuesTakeTheFirstIdleButtonsAndCountDown) {
    ASSERT_GT(FreeSeconds(), 0);
    // A thousand seconds above the free threshold keeps these queues counting for the whole test.
    // After the 10 s below, 990 s still lie above the threshold, which is why `freed` can be
    // expected to be empty at the end.
    const int32_t seconds = FreeSeconds() + 1000;
    QueuePtr a = Queue(501, seconds), b = Queue(502, seconds), c = Queue(503, seconds);
    std::vector<QueuePtr> freed;
    auto onFree = [&freed](QueuePtr queue) { freed.push_back(queue); };

    hud->RegisterQueueButton(a, onFree);
    Frame();
    EXPECT_EQ(Button(0).Queue(), a);
    EXPECT_TRUE(Shown(BuildButton(1) + "/Active_Effect"));
    EXPECT_FALSE(Shown(BuildButton(1) + "/Inactive_Effect"));
    EXPECT_TRUE(Shown(BuildButton(1) + "/Text_Node"));
    EXPECT_EQ(TextAt(BuildButton(1) + "/Text_Node/Text"), Client::UITextExtension::AsSimpleTime(seconds));
    Advance(10);
    Frame(); // the buttons read the clock the frame before moved
    EXPECT_EQ(TextAt(BuildButton(1) + "/Text_Node/Text"),
              Client::UITextExtension::AsSimpleTime(seconds - 10));

    {
        // The capture has a block of its own, so its count covers this one call. A second
        // registration of `a` logs a single error and takes no further button.
        MotorTest::EngineLogCapture log;
        hud->RegisterQueueButton(a, onFree);
        EXPECT_EQ(log.Count(Motor::LogType::Error), 1);
        EXPECT_TRUE(log.Contains(Motor::LogType::Error, "(CityQueue overlap)"));
    }
    EXPECT_EQ(Button(0).Queue(), a);
    EXPECT_EQ(Button(1).Queue(), nullptr) << "the same queue shows once";

    hud->RegisterQueueButton(b, onFree);
    EXPECT_EQ(Button(1).Queue(), b);
    {
        MotorTest::EngineLogCapture log;
        hud->RegisterQueueButton(c, onFree);
        EXPECT_EQ(log.Count(Motor::LogType::Error), 0) << "every button busy: nothing said";
    }
    EXPECT_EQ(Button(0).Queue(), a);
    EXPECT_EQ(Button(1).Queue(), b);

    // A tap passes the button's queue; an idle button passes none.
    Tap(BuildButton(2));
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].queue, b);
    EXPECT_EQ(clicks[0].sender, &Button(1));

    hud->UnregisterQueueButton(501);
    EXPECT_EQ(Button(0).Queue(), nullptr);
    EXPECT_EQ(Button(1).Queue(), b) << "only the key's buttons go idle";
    EXPECT_TRUE(Shown(BuildButton(1) + "/Inactive_Effect"));
    Tap(BuildButton(1));
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[1].queue, nullptr);
    EXPECT_TRUE(freed.empty());
    EXPECT_EQ(Requests().Calls().size(), sentAtOpening) << "the queue buttons send nothing";
}

TEST_F(CityHudTest, TheFreeFinishIsOfferedOncePerQueueFromTheFreeSecondsOn) {
    const int32_t free = FreeSeconds();
    // `free - 1` serves as a remaining time below. With more than 2 free seconds it is at least 2,
    // so those queues have not ended when their looks are read.
    ASSERT_GT(free, 2);
    std::vector<QueuePtr> freed;
    auto onFree = [&freed](QueuePtr queue) { freed.push_back(queue); };

    // One second more than the free time: the time counts; at the free time it is free ("Btn_Free").
    QueuePtr a = Queue(501, free + 1);
    hud->RegisterQueueButton(a, onFree);
    EXPECT_TRUE(freed.empty());
    EXPECT_TRUE(Shown(BuildButton(1) + "/Text_Node"));
    EXPECT_FALSE(Shown(BuildButton(1) + "/Free"));
    Advance(1);
    Frame();
    ASSERT_EQ(freed.size(), 1u) << "the remaining time equal to the free seconds counts as free";
    EXPECT_EQ(freed[0], a);
    EXPECT_TRUE(Shown(BuildButton(1) + "/Free"));
    EXPECT_FALSE(Shown(BuildButton(1) + "/Text_Node"));
    Advance(1);
    EXPECT_EQ(freed.size(), 1u) << "once per registration";

    // A later registration starts again.
    hud->UnregisterQueueButton(501);
    // One second under the threshold, so the free action runs inside the registration call:
    // `freed` grows to 2 without a frame in between. The key 501 is the same as before, so the
    // once-per-registration mark must have gone with the unregistering.
    QueuePtr again = Queue(501, free - 1);
    hud->RegisterQueueButton(again, onFree);
    ASSERT_EQ(freed.size(), 2u);
    EXPECT_EQ(freed[1], again);

    // Without a free action the free look shows and the time keeps counting.
    QueuePtr b = Queue(502, free - 1);
    hud->RegisterQueueButton(b, nullptr);
    Frame();
    EXPECT_TRUE(Shown(BuildButton(2) + "/Free"));
    EXPECT_TRUE(Shown(BuildButton(2) + "/Text_Node"));
    EXPECT_EQ(TextAt(BuildButton(2) + "/Text_Node/Text"), Client::UITextExtension::AsSimpleTime(free - 1));
}

TEST_F(CityHudTest, AQueueWithLessThanASecondLeftGoesIdleAtOnce) {
    // Both queues get no free action, so what is tested is the end of the time alone: 0 s never
    // occupies the button, and 2 s are over after the advance of 2.5 s.
    QueuePtr ended = Queue(501, 0);
    hud->RegisterQueueButton(ended, nullptr);
    EXPECT_EQ(Button(0).Queue(), nullptr);
    EXPECT_FALSE(Button(0).IsWorking());
    EXPECT_TRUE(Shown(BuildButton(1) + "/Inactive_Effect"));

    // A running queue that ends goes idle by itself.
    QueuePtr shortOne = Queue(502, 2);
    hud->RegisterQueueButton(shortOne, nullptr);
    EXPECT_EQ(Button(0).Queue(), shortOne);
    Advance(2.5);
    EXPECT_EQ(Button(0).Queue(), nullptr);
}

TEST_F(CityHudTest, TheTipShowsItsQuestAndPlaysTheCompletionOnce) {
    auto* animator = hud->GroupTip() != nullptr ? hud->GroupTip()->GetComponent<Motor::Animator>() : nullptr;
    ASSERT_NE(animator, nullptr);
    // The quest reads this local through a reference, so it has to outlive the checks below. At 5
    // of 5 the quest is complete from the start, and the first CheckTip already finds it done.
    int64_t progress = 5;
    auto quest = std::make_shared<Client::QuestTipFactor>();
    quest->Desc = "Build a farm";
    quest->MaxCount = 5;
    quest->Progress = [&progress] { return progress; };

    std::vector<std::shared_ptr<Client::QuestTipFactor>> tapped;
    hud->ClickTip.Add([&tapped](void*, EventArgs<std::shared_ptr<Client::QuestTipFactor>>& args) {
        tapped.push_back(args.Value());
    });
    const std::string label = "Group_Left/Group_City/Group_Tip/Text_Node/Text_Node/Text";
    hud->ShowTip(quest);
    EXPECT_TRUE(Shown("Group_Left/Group_City/Group_Tip"));
    EXPECT_EQ(TextAt(label), "Build a farm") << "the bare description until the next check";
    EXPECT_TRUE(animator->IsTriggerSet("Reset"));

    hud->CheckTip();
    EXPECT_EQ(TextAt(label), "Build a farm (5/5)");
    EXPECT_TRUE(animator->IsTriggerSet("Complete"));
    EXPECT_FALSE(animator->IsTriggerSet("Reset"));
    // The trigger is cleared by hand, so that a second "Complete" from the next check could be
    // told from the first.
    animator->ResetTrigger("Complete");
    hud->CheckTip();
    EXPECT_FALSE(animator->IsTriggerSet("Complete")) << "played once";

    Tap("Group_Left/Group_City/Group_Tip/Character_Img");
    ASSERT_EQ(tapped.size(), 1u);
    EXPECT_EQ(tapped[0], quest);

    hud->HideTip();
    EXPECT_FALSE(Shown("Group_Left/Group_City/Group_Tip"));
    hud->CheckTip();
    EXPECT_EQ(TextAt(label), "Build a farm (5/5)") << "no quest: nothing";
    hud->ShowTip(quest);
    hud->CheckTip();
    EXPECT_TRUE(animator->IsTriggerSet("Complete")) << "a new showing plays it again";
}

TEST_F(CityHudTest, ACollectFliesOneFourOrEightIconsByTheStoresShare) {
    Client::UIDirectionResourceBar* bar = hud->DirectionResourceBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->Food(), nullptr);
    ASSERT_NE(bar->Food()->FlyingResourceTemplate(), nullptr);
    const int32_t rate1 = Model::MagicValue::Get("magic.InitValue.RssStorageRate1");
    const int32_t rate2 = Model::MagicValue::Get("magic.InitValue.RssStorageRate2");
    ASSERT_LT(rate1, rate2);

    auto* origin = Motor::GameObject::Create("Farm")->transform();
    // The count takes in the whole scene, inactive objects included. Icons of earlier cases may
    // still be in flight, so each case compares the count before and after its own call.
    auto flying = [] {
        return static_cast<int>(
            Motor::Object::FindObjectsOfType<Client::UICollectDirectionModel>(true).size());
    };
    struct Case {
        int32_t amount, capacity, icons;
    };
    // Percent of a capacity of 100 is the amount itself; the capacity of 0 flies none.
    for (const Case c : {Case{rate1 - 1, 100, 1}, Case{rate1, 100, 4}, Case{rate2 - 1, 100, 4},
                         Case{rate2, 100, 8}, Case{500, 0, 0}}) {
        const int before = flying();
        hud->CollectResource(static_cast<int32_t>(Model::ResourceType::Food), c.amount, c.capacity, origin);
        EXPECT_EQ(flying() - before, c.icons) << c.amount << " of " << c.capacity;
    }
    EXPECT_EQ(Client::UIDirectionResourceButton::FlyingIconCount(1'000'000, 10), 8) << "above the capacity";
    // The flying text shows the amount in full.
    Motor::Transform* link = bar->Food()->FlyingTextParent();
    // The newest text is the last child. It belongs to the last case above, 500 with a capacity of
    // 0, so the amount is written even where no icon flies.
    ASSERT_NE(link, nullptr);
    auto* text =
        link->GetChild(link->childCount() - 1)->gameObject()->GetComponentInChildren<Motor::Text>(true);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "500");

    const int before = flying();
    hud->CollectResource(7, 100, 100, origin);
    EXPECT_EQ(flying(), before) << "no such resource";
}

// The collected amount floats up and goes: the harvest number does not stay on screen.
TEST_F(CityHudTest, TheCollectedAmountLeavesTheScreen) {
    auto* origin = Motor::GameObject::Create("Farm")->transform();
    Motor::Transform* link = hud->DirectionResourceBar()->Food()->FlyingTextParent();
    ASSERT_NE(link, nullptr);
    const int standing = link->childCount();
    hud->CollectResource(static_cast<int32_t>(Model::ResourceType::Food), 223, 1000, origin);
    ASSERT_EQ(link->childCount(), standing + 1) << "the amount shows";
    // A frame is a thirtieth of a second, so this allows the text four seconds to leave.
    for (int i = 0; i < 30 * 4; ++i)
        Frame();
    EXPECT_EQ(link->childCount(), standing) << "and leaves";
}

// Each arriving icon pulses the button's icon once, and the pulse ends, so the button never stays
// covered by it.
TEST_F(CityHudTest, TheIconsArriveAndEachPulsesTheIconBriefly) {
    auto* origin = Motor::GameObject::Create("Farm")->transform();
    Client::UIDirectionResourceButton* wood = hud->DirectionResourceBar()->Wood();
    ASSERT_NE(wood, nullptr);
    const int before = wood->transform()->childCount();
    std::set<Motor::GameObject*> pulses;
    wood->FlyingIconDirectionStart(4, origin);
    for (int i = 0; i < 30 * 8; ++i) {
        Frame();
        // Children beyond the starting count are the pulses. One pulse can live through several
        // frames, so a set keeps it from being counted twice.
        for (int c = before; c < wood->transform()->childCount(); ++c) {
            pulses.insert(wood->transform()->GetChild(c)->gameObject());
        }
        if (Motor::Object::FindObjectsOfType<Client::UICollectDirectionModel>(true).empty() &&
            wood->transform()->childCount() == before)
            break;
    }
    EXPECT_TRUE(Motor::Object::FindObjectsOfType<Client::UICollectDirectionModel>(true).empty())
        << "every icon arrives";
    EXPECT_GE(pulses.size(), 1u) << "an arrival pulses the icon";
    EXPECT_EQ(wood->transform()->childCount(), before) << "and every pulse ends";
}

TEST_F(CityHudTest, AMistouchAtTheScreensCentreBurstsAtTheHudsCentre) {
    Motor::Input::mousePosition = Motor::Vector3(ScreenWidth / 2.0f, ScreenHeight / 2.0f, 0.0f);
    hud->ShowMistouch();
    Motor::GameObject* burst = hud->LastMistouch();
    ASSERT_NE(burst, nullptr);
    EXPECT_NEAR(burst->transform()->localPosition().x, 0.0f, 0.5f);
    EXPECT_NEAR(burst->transform()->localPosition().y, 0.0f, 0.5f);
    EXPECT_FLOAT_EQ(burst->transform()->localScale().x, 0.4f);
    // Nine frames make 0.3 s, before the burst's end; the three after them bring it to 0.4 s, past
    // it.
    for (int i = 0; i < 9; ++i)
        Frame();
    EXPECT_NE(hud->LastMistouch(), nullptr) << "still there after 0.3 s";
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(hud->LastMistouch(), nullptr) << "gone after 0.34 s";
}

// The template holds a third button and little else. The HUD has to open without its other groups
// and take its queue buttons from the group's children, not from a fixed number of two.
TEST_F(CityHudTest, EveryChildOfTheBuildGroupIsAQueueButton) {
    AddTemplate("UI_Prefabs/Test/HUD_ThreeQueues",
                R"({"name": "HUD", "ui": true, "components": [{"type": "Canvas"}],
      "children": [{"name": "Group_Left", "ui": true, "children": [{"name": "Group_City", "ui": true, "children": [
        {"name": "Group_Build", "ui": true, "children": [
          {"name": "01_btn", "ui": true, "components": [{"type": "Image"}, {"type": "Button"}]},
          {"name": "02_btn", "ui": true, "components": [{"type": "Image"}, {"type": "Button"}]},
          {"name": "03_btn", "ui": true, "components": [{"type": "Image"}, {"type": "Button"}]}]}]}]}]})");
    auto* three = Open<UICityHUD>("UI_Prefabs/Test/HUD_ThreeQueues");
    ASSERT_NE(three, nullptr);
    ASSERT_EQ(three->QueueButtons().size(), 3u);
    EXPECT_EQ(three->QueueButtons()[2]->gameObject()->name(), "03_btn");
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
