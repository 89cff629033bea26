// The HUD canvas on its sample template: the figures it reads from the player, its badges, the package
// countdown, the battle-power roll, the chat line and the taps that reach the scene's handlers.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/animation/AnimationTypes.h"
#include "controllers/ChatController.h"
#include "controllers/MailController.h"
#include "engine/Application.h"
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "hud/BattlePowerUpdateEvent.h"
#include "hud/UIBaseHUD.h"
#include "hud/UIHUDBattlePower.h"
#include "hud/UIHUDWidgets.h"
#include "model/common/UserAppearance.h"
#include "model/records/MailNotices.h"
#include "model/user/ChatMessage.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserAppearanceExtension.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserVipComponent.h"
#include "net/connection/Routes.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/UserBuilder.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::UIBaseHUD;

// Each test opens its own HUD, pushes figures in by calling the canvas's methods or by answering
// recorded requests, then reads the result back through node paths. The tests therefore depend on
// the node names in the sample template as much as on the HUD's code.
class HudCanvasTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the template would be loaded onto a fixture that never finished.
        if (HasFatalFailure()) return;
        // The templates' animators play, as in the client (the battle power's banner clip).
        Client::AnimationTypes::Register();
        // The template is added under the same path that Open uses on the next line, so the order
        // matters.
        AddSampleTemplate(UIBaseHUD::AssetPath);
        hud = Open<UIBaseHUD>(UIBaseHUD::AssetPath);
        ASSERT_NE(hud, nullptr);
    }

    Model::User& Player() { return *Hub().CurrentUser(); }
    // The text of the label at `path` below the HUD; "<none>" without one.
    std::string TextAt(std::string_view path) {
        Motor::Transform* node = hud->transform()->Find(path);
        auto* text = node != nullptr ? node->GetComponent<Motor::Text>() : nullptr;
        return text != nullptr ? text->text() : "<none>";
    }
    // Frames for `seconds` of the engine's game time (the battle-power roll runs on it).
    void Run(double seconds) {
        // Adding FrameSeconds repeatedly can end a hair below the target. The 1e-6 keeps that
        // rounding error from costing an extra frame, which matters to tests that stop just before
        // or after 1.85 s.
        for (double t = 0.0; t < seconds - 1e-6; t += FrameSeconds)
            Frame();
    }
    // The whole parent chain must be active, so a node that is itself on counts as hidden under a
    // parent that is off. A path that finds nothing gives false as well.
    bool Shown(std::string_view path) {
        Motor::Transform* node = hud->transform()->Find(path);
        return node != nullptr && node->gameObject()->activeInHierarchy();
    }

    static constexpr const char* Top = "Group_Top";
    static constexpr const char* Resources = "Group_Top/Bar/resources";
    static constexpr const char* Menu = "Group_Bottom/Group_Common/Group_Menu";
    static constexpr const char* Package = "Group_Right/Group_Common/Group_Event";
    static constexpr const char* Figure = "Group_Top/Bar/Feame_BattlePoint/Text_BattlePoint";
    static constexpr const char* Flying = "Group_Top/Bar/Feame_BattlePoint/FlyingText_Group";
    static constexpr const char* ChatLine = "Group_Bottom/Group_Common/Group_Chatting/Text";

    UIBaseHUD* hud = nullptr;
};

TEST_F(HudCanvasTest, GoldIsWrittenInFullAndResourcesInTheShortForm) {
    auto& inventory = Player().Inventory();
    // DepositGold adds to the balance, so the difference is deposited: whatever the player starts
    // with, the sum comes to 1,234,567.
    inventory.DepositGold(1234567 - inventory.Gold(), 0);
    inventory.Resource().SetFood(1234567);
    inventory.Resource().SetWood(12345);
    inventory.Resource().SetIron(9999);
    inventory.Resource().SetMana(0);
    hud->UpdateResource();

    EXPECT_EQ(TextAt(std::string(Top) + "/btn_SoulStone/Text"), "1,234,567");
    // The four amounts cover each form: 1,234,567 becomes 1.2M, 12,345 becomes 12.3K, 9,999 is
    // still written in full with its comma, and zero is a plain 0 rather than an empty label.
    EXPECT_EQ(TextAt(std::string(Resources) + "/01_btn/Text"), "1.2M");
    EXPECT_EQ(TextAt(std::string(Resources) + "/02_btn/Text"), "12.3K");
    EXPECT_EQ(TextAt(std::string(Resources) + "/03_btn/Text"), "9,999");
    EXPECT_EQ(TextAt(std::string(Resources) + "/04_btn/Text"), "0");
}

// UpdateCash is called after a rise of 50, after a fall of 20 and with no change. Its effect and
// its log line depend on how the balance moved since the previous call, so each step needs its own
// call.
TEST_F(HudCanvasTest, RisingGoldReplaysTheDepositEffectAndOnlyFallingGoldReportsASpend) {
    int spends = 0;
    const auto listener = Motor::Application::AddLogMessageListener(
        [&](const std::string& text, const std::string&, Motor::LogType) {
            // Both phrases must stand in the same message, so other log lines, including other
            // tracking events, leave the count alone.
            if (text.find("trackingEvent") != std::string::npos &&
                text.find("PREMIUM CURRENCY SPEND") != std::string::npos)
                ++spends;
        });
    const std::string effect = std::string(Top) + "/btn_SoulStone/GoldPlus_Effect";
    EXPECT_FALSE(Shown(effect)) << "nothing plays at creation";
    auto& inventory = Player().Inventory();
    inventory.DepositGold(50, 0);
    hud->UpdateCash();
    EXPECT_TRUE(Shown(effect));
    EXPECT_EQ(spends, 0);
    // The effect is still on from the rise. Switching it off by hand makes the next check
    // meaningful: if it were showing after the fall, the fall must have started it.
    hud->transform()->Find(effect)->gameObject()->SetActive(false);
    inventory.PayGold(20, false, false);
    hud->UpdateCash();
    EXPECT_FALSE(Shown(effect));
    EXPECT_EQ(spends, 1);
    // The expected text is built from the current balance because this test never sets an absolute
    // amount, only +50 and then -20.
    EXPECT_EQ(TextAt(std::string(Top) + "/btn_SoulStone/Text"),
              Client::UITextExtension::AsCommaString(inventory.Gold()));
    hud->UpdateCash();
    EXPECT_EQ(spends, 1) << "an unchanged amount reports nothing";
    // The listener writes to the local `spends` through a reference, so it has to be removed
    // before the test returns.
    Motor::Application::RemoveLogMessageListener(listener);
}

TEST_F(HudCanvasTest, BadgesShowTheCountOrNinetyNinePlusAndHideAtZero) {
    const std::string alliance = std::string(Menu) + "/05_btn/New";
    // The node that is switched on and off here is itself called Text and holds its label in a
    // child also called Text, so the figure is read at a path ending in Text/Text.
    const std::string quest = std::string(Menu) + "/01_btn/Num_Count/Text";
    EXPECT_FALSE(Shown(alliance));
    // 100 has three digits and is capped to "99+", while 7 further down is written as it is.
    hud->RefreshAlliance(100);
    EXPECT_TRUE(Shown(alliance));
    EXPECT_EQ(TextAt(alliance + "/Text"), "99+");
    hud->RefreshAlliance(0);
    EXPECT_FALSE(Shown(alliance));

    hud->RefreshQuest(7);
    EXPECT_TRUE(Shown(quest));
    EXPECT_EQ(TextAt(quest + "/Text"), "7");
    hud->RefreshQuest(0);
    EXPECT_FALSE(Shown(quest));
}

// The VIP level stands beside its crown (as the gold counter's figure beside its coin), never printed
// across the crown's picture.
TEST_F(HudCanvasTest, TheVipLevelStandsBesideItsCrownOnBothPanels) {
    for (const char* panel : {"Group_Top/Bar/Btn_Vip_Active", "Group_Top/Bar/Btn_Vip_Inactive"}) {
        SCOPED_TRACE(panel);
        Motor::Transform* root = hud->transform()->Find(panel);
        ASSERT_NE(root, nullptr);
        // Either panel may be off for this player, so each is switched on before its contents are
        // measured.
        root->gameObject()->SetActive(true);
        Motor::Transform* level = root->Find("Text");
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(TextAt(std::string(panel) + "/Text"), std::to_string(Player().Vip().Level()));
        std::vector<Motor::Image*> crowns;
        // Passing true includes inactive children, so a second crown that is merely hidden would
        // also be counted.
        for (Motor::Image* image : root->GetComponentsInChildren<Motor::Image>(true))
            if (image->spriteName().starts_with("UI_HUD/Hud_Vip")) crowns.push_back(image);
        // This has to be fatal, because front() on an empty vector below is undefined.
        ASSERT_EQ(crowns.size(), 1u) << "one crown on the panel";
        const Motor::Rect crown = Motor::RectTransformUtility::WorldRect(*crowns.front()->rectTransform());
        const Motor::Rect figure =
            Motor::RectTransformUtility::WorldRect(*dynamic_cast<Motor::RectTransform*>(level));
        // Both rectangles are in world space, so they can be compared although the crown and the
        // label may have different parents.
        EXPECT_FALSE(crown.Overlaps(figure)) << "the level is printed over the crown";
    }
}

TEST_F(HudCanvasTest, TheMailBadgeFollowsTheServersCountsAndKeepsItsTextWhileHidden) {
    const std::string badge = std::string(Menu) + "/03_btn/Num_Count";
    // Replies to the latest unread-count request with a single row for the Battle category, then
    // runs a frame so the HUD can take it in. The fatal assertion inside leaves only the lambda,
    // not the test.
    auto answer = [this](int32_t count) {
        const auto asked = Requests().To(Routes::Mail::GetCategoryUnreadCounts);
        ASSERT_FALSE(asked.empty()) << "the HUD asks for the unread counts";
        auto row = std::make_shared<Model::Mails::UnreadMailCategory>();
        row->MailCategory = Model::Mails::MailCategory::Battle;
        row->Count = count;
        // std::any gives its value back only as the exact type stored, so the row is wrapped in
        // the controller's own UnreadRows type.
        Requests().Reply(asked.back(), std::any(Client::Controller::MailController::UnreadRows{row}));
        Frame();
    };
    answer(120);
    EXPECT_TRUE(Shown(badge));
    EXPECT_EQ(TextAt(badge + "/Text"), "99+");
    Hub().Mail().UpdateCategroyUnreadCount({});
    answer(0);
    EXPECT_FALSE(Shown(badge));
    // A zero count switches the node off without rewriting its label, so "99+" from the first
    // answer is still there to be read.
    EXPECT_EQ(TextAt(badge + "/Text"), "99+") << "the hidden badge keeps its text";
}

TEST_F(HudCanvasTest, ThePackageCountsDownRoundedUpAndAFarEndHasNoCountdown) {
    // Taken once, so that every end time and every update below is measured from the same instant.
    const DateTime now = Player().Now();
    EXPECT_FALSE(Shown(Package)) << "no package offered";

    // A tick is 100 ns, so 12,000,000 ticks are 1.2 s. Rounded up to whole seconds that is 2,
    // hence "00:00:02"; rounding down would show 1.
    hud->SetPackage(Client::PackageFactor{42, "", DateTime(now.Ticks() + 12'000'000)}); // 1.2 s
    EXPECT_TRUE(Shown(Package));
    EXPECT_TRUE(Shown(std::string(Package) + "/Text_Node"));
    // No update has run yet, so SetPackage itself must write the first countdown text.
    EXPECT_EQ(TextAt(std::string(Package) + "/Text_Node/Text"), "00:00:02") << "the countdown shows empty";
    hud->UpdatePackage(now);
    EXPECT_EQ(TextAt(std::string(Package) + "/Text_Node/Text"), "00:00:02");

    std::vector<int32_t> clicked;
    hud->ClickCashDetail.Add([&clicked](void*, EventArgs<int32_t>& id) { clicked.push_back(id.Value()); });
    Tap(std::string(Package));
    // The click carries the first field of the package, 42, not its position or its end time.
    EXPECT_EQ(clicked, std::vector<int32_t>{42});

    // Past its end the offer goes on the next frame's update.
    hud->UpdatePackage(DateTime(now.Ticks() + 13'000'000));
    // The update was given a time 1.3 s after `now`, 0.1 s past the end. It must both hide the
    // button and drop the stored package.
    EXPECT_FALSE(Shown(Package));
    EXPECT_FALSE(hud->Package().has_value());

    // The countdown shows below 3,650 days ahead, a year ahead included.
    struct Far {
        int64_t seconds;
        bool countdown;
    };
    constexpr int64_t Day = 86'400;
    // The limit is exclusive: 3650 days are 315,360,000 s, so 315,359,999 s ahead still counts
    // down and exactly 315,360,000 s does not.
    for (const Far f : {Far{365 * Day, true}, Far{3650 * Day - 1, true}, Far{3650 * Day, false}}) {
        hud->SetPackage(Client::PackageFactor{7, "", now + TimeSpan::FromSeconds(f.seconds)});
        EXPECT_TRUE(Shown(Package));
        // Only the countdown node depends on the distance; the offer itself stays visible and can
        // be tapped in all three cases.
        EXPECT_EQ(Shown(std::string(Package) + "/Text_Node"), f.countdown) << f.seconds << " s ahead";
    }

    // Without a package a click reports 0.
    hud->SetPackage(std::nullopt);
    // A tap needs an active node, and the button is not shown without a package, so it is switched
    // on by hand to reach the click handler.
    hud->transform()->Find(Package)->gameObject()->SetActive(true);
    Tap(std::string(Package));
    EXPECT_EQ(clicked.back(), 0);
}

// Two separate objects work here: the detector decides whether a change is a rise and by how much,
// and the widget rolls the figure. Neither drives the other in this test, so each new value is
// given to both.
TEST_F(HudCanvasTest, ARiseShowsTheIncreaseAndTheFigureRollsThenSettlesAtOnePointEightFiveSeconds) {
    Client::UIHUDBattlePower* power = hud->BattelPower();
    ASSERT_NE(power, nullptr);
    // Setting 1000 starts a roll too. Two seconds outlast its 1.85 s, so the rise to 1500 starts
    // from a settled figure.
    power->UpdateBattlePower(1000);
    Run(2.0);
    ASSERT_EQ(TextAt(Figure), "1,000");

    int reported = 0;
    // The detector starts at 1000, so 1500 is a rise of 500 and calls the handler once; the
    // handler here only counts.
    Client::BattlePowerUpdateEvent detector(1000, [&](void*, EventArgs<>&) { ++reported; });
    detector.UpdateExpire(1500);
    ASSERT_EQ(reported, 1);
    hud->PlayIncleaseBattlePowerDirection(detector.IncleaseBattlePower());
    power->UpdateBattlePower(1500);
    EXPECT_TRUE(Shown(Flying));
    EXPECT_EQ(TextAt(std::string(Flying) + "/FlyingText"), "500");

    Run(0.9);
    EXPECT_EQ(TextAt(Figure), "1,000") << "the figure waits a second";
    std::vector<std::string> rolled;
    // The loop follows the widget's own timer rather than a frame count, so sampling begins in the
    // waiting second and stops shortly before the figure settles.
    while (power->IncleaseDirectionTimer().RunTime() < 1.8f) {
        Frame();
        rolled.push_back(TextAt(Figure));
    }
    // Fails if every sample still reads "1,000". An empty list fails too, since 0 equals 0.
    EXPECT_NE(std::count(rolled.begin(), rolled.end(), "1,000"), static_cast<std::ptrdiff_t>(rolled.size()))
        << "the figure rolls";
    for (const std::string& value : rolled) {
        // std::stoi stops at a comma, so the text is joined around it: "1,234" becomes "1" + "234"
        // and reads as 1234. Values from 1000 to 1499 have exactly one comma.
        const int shown = std::stoi(value.substr(0, value.find(',')) + value.substr(value.find(',') + 1));
        EXPECT_GE(shown, 1000) << value;
        // The final 1,500 may appear only when the roll settles, so the highest value allowed
        // while rolling is 1499.
        EXPECT_LE(shown, 1499) << value;
    }
    Run(0.1);
    EXPECT_EQ(TextAt(Figure), "1,500");
    // The HUD's banner clip has ended with the roll: the flying increase is gone.
    EXPECT_FALSE(Shown(Flying));

    // A fall rolls and settles without a report; the next rise counts from the fallen value.
    detector.UpdateExpire(1200);
    power->UpdateBattlePower(1200);
    EXPECT_EQ(reported, 1);
    // The fall moved the detector's base down to 1200. That is why 1300 counts as a rise of 100
    // below, although it is still under the earlier 1500.
    EXPECT_EQ(detector.OrginBattlePower(), 1200);
    Run(1.9);
    EXPECT_EQ(TextAt(Figure), "1,200");
    detector.UpdateExpire(1300);
    EXPECT_EQ(reported, 2);
    EXPECT_EQ(detector.IncleaseBattlePower(), 100);
}

// A refresh during a roll restarts the timing. The second comes at 0.5 s, so the figure settles
// 1.85 s after that, at 2.35 s, and not at 1.85 s.
TEST_F(HudCanvasTest, TwoRefreshesHalfASecondApartSettleOnePointEightFiveSecondsAfterTheSecond) {
    Client::UIHUDBattlePower* power = hud->BattelPower();
    ASSERT_NE(power, nullptr);
    power->UpdateBattlePower(2000);
    Run(2.0);
    power->UpdateBattlePower(3000);
    Run(0.5);
    power->UpdateBattlePower(4000);
    Run(1.7);
    // At this point 2.2 s have passed since the first refresh but only 1.7 s since the second, so
    // 4,000 must not show yet. The next 0.3 s bring the second to 2.0 s, past its end.
    EXPECT_NE(TextAt(Figure), "4,000");
    Run(0.3);
    EXPECT_EQ(TextAt(Figure), "4,000");
}

TEST_F(HudCanvasTest, TheBannerShowsTheIncreaseWithThousandsSeparators) {
    AddSampleTemplate(Client::UIToastMessageIncleaseBattlePower::AssetPath);
    auto* banner = Client::UIToastMessageIncleaseBattlePower::Create(UI());
    ASSERT_NE(banner, nullptr);
    Client::UIIncleaseBattlePowerMessage* message = banner->IncleaseMessage();
    ASSERT_NE(message, nullptr);
    // Create makes the banner with its message switched off; PlayIncleaseDirection turns it on and
    // writes the number.
    EXPECT_FALSE(message->gameObject()->activeSelf()) << "hidden until played";
    banner->PlayIncleaseDirection(12345);
    EXPECT_TRUE(message->gameObject()->activeSelf());
    EXPECT_EQ(message->Message()->Text(), "12,345");
    // The sample banner's clip plays its 1.85 s and its end hides the banner again.
    Run(1.5);
    // 1.5 s lies inside the 1.85 s clip and 2.0 s beyond it, so the two checks bracket the moment
    // of hiding.
    EXPECT_TRUE(message->gameObject()->activeSelf());
    Run(0.5);
    EXPECT_FALSE(message->gameObject()->activeSelf());
    // The next rise plays it again.
    banner->PlayIncleaseDirection(7);
    // The second play must replace the old number and run for its full length again, so the same
    // two waits apply.
    EXPECT_EQ(message->Message()->Text(), "7");
    Run(1.5);
    EXPECT_TRUE(message->gameObject()->activeSelf());
    Run(0.5);
    EXPECT_FALSE(message->gameObject()->activeSelf());
}

// The limit is on the length of the content alone, without the sender's name. Reaching it appends
// "..." after the text, and the coloured line's closing tag stays in front of the dots.
TEST_F(HudCanvasTest, TheChatLineCutsPlainTextFromTwentyFiveAndColouredTextFromFortyOne) {
    struct Case {
        std::string content;
        std::string shown;
    };
    const std::string plain24(24, 'a');
    const std::string plain25(25, 'b');
    // Markup counts towards the length: the opening tag has 15 characters and the closing one 8,
    // so 17 letters make 40 and 18 make 41.
    const std::string coloured40 = "<color=#FF0000>" + std::string(17, 'c') + "</color>";
    const std::string coloured41 = "<color=#FF0000>" + std::string(18, 'd') + "</color>";
    const std::vector<Case> cases = {
        {plain24, "Ann: " + plain24},
        {plain25, "Ann: " + plain25 + "..."},
        {coloured40, "Ann: " + coloured40},
        {coloured41, "Ann: <color=#FF0000>" + std::string(18, 'd') + "</color>..."},
    };
    // Guards the hand-counted tag lengths, since the coloured cases only test the limit if this
    // string is exactly 40 long.
    ASSERT_EQ(coloured40.size(), 40u);
    for (const Case& c : cases) {
        hud->SetLastChatMessage("", "Ann", c.content);
        EXPECT_EQ(TextAt(ChatLine), c.shown) << c.content;
    }
    // With a tag the line gets brackets and no space before the name; the empty tag in the cases
    // above leaves no brackets at all.
    hud->SetLastChatMessage("WOLF", "Ann", "hi");
    EXPECT_EQ(TextAt(ChatLine), "[WOLF]Ann: hi");
}

// A world line sent by `name` of alliance `allianceID`, as the channel carries it.
std::string WorldLine(const std::string& name, int32_t allianceID, const std::string& text) {
    // The sender is a separate user from the player whose HUD is under test.
    auto sender = UserBuilder().Loaded();
    sender->id = 5;
    sender->General().SetName(name);
    sender->Alliance().SetAllianceID(allianceID);
    // The message is serialized because OnChannelEvent takes the line in its text form, so the
    // tests also go through the parsing.
    return Model::Chatting::ChatMessage::CreateUserMessage(*sender, UserBuilder::DefaultNow(), text)
        ->Serialize();
}

TEST_F(HudCanvasTest, AnArrivingWorldLineIsPreviewedAndRedrawnWhenItsAllianceNameArrives) {
    std::vector<int32_t> asked;
    std::function<void(const std::string&)> arrived;
    // Returning an empty string says the name is not known yet. The callback is kept instead of
    // being called, so the test decides when the name arrives.
    hud->RequestAllianceShortName = [&](int32_t alliance, std::function<void(const std::string&)> later) {
        asked.push_back(alliance);
        arrived = std::move(later);
        return std::string();
    };
    Hub().Chat().OnChannelEvent(Model::Chatting::ChatChannelTrait::World, WorldLine("Ann", 0, "hello world"));
    Frame();
    EXPECT_EQ(TextAt(ChatLine), "Ann: hello world");
    EXPECT_TRUE(asked.empty()) << "no alliance, no name asked for";

    Hub().Chat().OnChannelEvent(Model::Chatting::ChatChannelTrait::World, WorldLine("Bob", 31, "rally now"));
    Frame();
    EXPECT_EQ(TextAt(ChatLine), "Bob: rally now") << "shown at once without the uncached name";
    ASSERT_EQ(asked, std::vector<int32_t>{31});
    // No frame runs between this call and the check, so the callback itself must redraw the line.
    arrived("WOLF");
    EXPECT_EQ(TextAt(ChatLine), "[WOLF]Bob: rally now");

    // An alliance line does not replace the world preview.
    Hub().Chat().OnChannelEvent(Model::Chatting::ChatChannelTrait::Alliance, WorldLine("Cid", 0, "ally"));
    Frame();
    EXPECT_EQ(TextAt(ChatLine), "[WOLF]Bob: rally now");
}

// Each line asks for its name with its own callback, and the answers may come after a newer line
// is drawn. A callback may only redraw the strip if its own line is still the one shown.
TEST_F(HudCanvasTest, ALateAllianceNameNeverBringsBackTheOlderLineItWasAskedFor) {
    std::vector<std::function<void(const std::string&)>> arrivals;
    hud->RequestAllianceShortName = [&](int32_t, std::function<void(const std::string&)> later) {
        arrivals.push_back(std::move(later));
        return std::string();
    };
    Hub().Chat().OnChannelEvent(Model::Chatting::ChatChannelTrait::World, WorldLine("Bob", 31, "older"));
    Frame();
    Hub().Chat().OnChannelEvent(Model::Chatting::ChatChannelTrait::World, WorldLine("Cid", 32, "newer"));
    Frame();
    ASSERT_EQ(arrivals.size(), 2u);
    arrivals[0]("WOLF");
    EXPECT_EQ(TextAt(ChatLine), "Cid: newer") << "Bob's tag came after Cid's line";
    // Cid's line is still on the strip, so this answer is applied while Bob's was ignored.
    arrivals[1]("BEAR");
    EXPECT_EQ(TextAt(ChatLine), "[BEAR]Cid: newer");
}

// A private line shows only on the private channel, whose icon then is the private entry's: it never stands
// under the world channel's look.
TEST_F(HudCanvasTest, APrivateLineStaysOnThePrivateChannelWhoseIconTheStripThenWears) {
    const std::string icon = "Group_Bottom/Group_Common/Group_Chatting/Chat_Icon";
    const auto colourOf = [this](const std::string& path) {
        return hud->transform()->Find(path)->gameObject()->GetComponent<Motor::Image>()->color;
    };
    // The expected colours are read from the channel entries in the template, so a changed palette
    // does not break the test.
    const Motor::Color world = colourOf(icon + "/Group_Function/Bg_Chat/Chat_01");
    const Motor::Color secret = colourOf(icon + "/Group_Function/Bg_Chat/Chat_03");
    // If the two colours were equal, the icon checks below could not tell the channels apart.
    ASSERT_NE(world, secret);
    hud->BindChannelTrait(Model::Chatting::ChatChannelTrait::World);
    Hub().Chat().OnChannelEvent(Model::Chatting::ChatChannelTrait::World, WorldLine("Ann", 0, "public"));
    Frame();
    auto partner = UserBuilder().Loaded();
    partner->id = 6;
    partner->General().SetName("Eve");
    // The invitation comes before the message, so that the private room exists when the line for
    // it is received.
    Hub().Chat().ProcessInvitedPrivateRoom(
        std::make_shared<Model::UserAppearance>(Model::UserAppearanceExtension::From(*partner)));
    Hub().Chat().ProcessReceivedPrivateMessage(
        Model::Chatting::ChatMessage::CreateUserMessage(*partner, UserBuilder::DefaultNow(), "secret"));
    Frame();
    EXPECT_EQ(TextAt(ChatLine), "Ann: public") << "the private line is not shown on the world channel";
    EXPECT_EQ(colourOf(icon), world);

    hud->BindChannelTrait(Model::Chatting::ChatChannelTrait::Private);
    // Binding a channel redraws text and icon at once; no frame runs in between.
    EXPECT_EQ(TextAt(ChatLine), "Eve: secret");
    EXPECT_EQ(colourOf(icon), secret) << "the strip says it shows the private channel";
    hud->BindChannelTrait(Model::Chatting::ChatChannelTrait::World);
    // The world line was kept while the private one was on the strip, so switching back needs no
    // new message.
    EXPECT_EQ(TextAt(ChatLine), "Ann: public");
    EXPECT_EQ(colourOf(icon), world);
}

// The SetInvoke methods hold one handler each and replace it, whereas ClickedResource and
// ProfileClick are events that handlers are added to.
TEST_F(HudCanvasTest, TapsReachTheInstalledHandlersAndTheResourceEvent) {
    std::vector<std::string> opened;
    hud->SetInvokeInvetory([&](void*, EventArgs<>&) { opened.push_back("inventory"); });
    hud->SetInvokeMailBox([&](void*, EventArgs<>&) { opened.push_back("mail"); });
    hud->SetInvokeRanking([&](void*, EventArgs<>&) { opened.push_back("ranking"); });
    hud->SetInvokeChatting([&](void*, EventArgs<>&) { opened.push_back("chat"); });
    std::vector<Model::ResourceType> resources;
    hud->ClickedResource.Add(
        [&](void*, EventArgs<Model::ResourceType>& type) { resources.push_back(type.Value()); });
    int profiles = 0;
    hud->ProfileClick.Add([&](void*, EventArgs<>&) { ++profiles; });

    Tap(std::string(Menu) + "/02_btn");
    Tap(std::string(Menu) + "/03_btn");
    Tap(std::string(Menu) + "/04_btn");
    Tap(ChatLine);
    Tap(std::string(Resources) + "/01_btn");
    Tap(std::string(Top) + "/btn_User_Profile");
    // The order matters: it matches the order of the taps, so buttons wired to each other's
    // handlers would fail.
    EXPECT_EQ(opened, (std::vector<std::string>{"inventory", "mail", "ranking", "chat"}));
    EXPECT_EQ(resources, std::vector<Model::ResourceType>{Model::ResourceType::Food});
    EXPECT_EQ(profiles, 1);

    // A replaced handler is the only one; a cleared one leaves the tap without effect.
    hud->SetInvokeInvetory([&](void*, EventArgs<>&) { opened.push_back("inventory again"); });
    hud->SetInvokeMailBox(nullptr);
    Tap(std::string(Menu) + "/02_btn");
    Tap(std::string(Menu) + "/03_btn");
    EXPECT_EQ(opened.back(), "inventory again");
    // Four entries came from the first round and one from the new inventory handler. A sixth would
    // mean that the replaced handler or the cleared mail handler still ran.
    EXPECT_EQ(opened.size(), 5u);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
