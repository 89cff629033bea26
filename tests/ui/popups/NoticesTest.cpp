/*
 * Tests the request spinner, the loading screen, toasts and the news ticker by stepping time with
 * Frames and checking what is visible at chosen moments. The spinner has a signed count beside its
 * record of open requests; both are checked, because clears and late replies can move them apart.
 * Toasts and the ticker end only in the first frame after their time has passed, and the frame
 * counts here depend on that.
 */
#include "data/Toast.h"
#include "data/Translator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/ui/popups/PopupTest.h"
#include "ui/popups/LoadingScreen.h"
#include "ui/popups/LoadingSpinner.h"
#include "ui/popups/NewsTickerMessage.h"
#include "ui/popups/ToastMessage.h"

namespace {

using namespace PopupTest;
using Tarnwick::Skarvo::Model::ToastTrait;

class NoticesTest : public ::PopupTest::PopupTest {
protected:
    void SetUp() override {
        ::PopupTest::PopupTest::SetUp();
        Motor::Resources::AddText("UI_Prefabs/Common/Loading_Spinner",
                                  R"({"name": "Loading_Spinner", "ui": true,
            "components": [{"type": "Canvas"}], "children": [
              {"name": "Bg", "ui": true, "components": [{"type": "Image"}]},
              {"name": "Group", "ui": true}]})");
        // The slider runs to 100, so its value reads as a percentage. The children of Bg carry the
        // names under which the tests look up the backgrounds.
        Motor::Resources::AddText("UI_Prefabs/Common/Loading_Scene", R"({"name": "Loading_Scene", "ui": true,
            "components": [{"type": "Canvas"}], "children": [
              {"name": "Slider", "ui": true, "components": [{"type": "Slider", "fields": {"maxValue": 100}}]},
              {"name": "Bg", "ui": true, "children": [{"name": "Title", "ui": true}, {"name": "City", "ui": true},
                                                      {"name": "World", "ui": true}, {"name": "Battle", "ui": true}]},
              )" + TextNode("Loading_Text") + "]}");
        Motor::Resources::AddText("UI_Prefabs/Common/Popup_NewsTicker",
                                  R"({"name": "Popup_NewsTicker", "ui": true,
            "components": [{"type": "Canvas"}], "children": [{"name": "Group_NewsTicker", "ui": true, "children": [
              )" + TextNode("Text") + "]}]}");
    }
    static bool SymbolShown(LoadingSpinner* s) { return s->IsSymbolShown(); }
    // Tells the two stages apart: alpha is 0 while the screen is blocked but nothing is drawn, and
    // 1 once the symbol shows.
    static float BgAlpha(LoadingSpinner* s) {
        return s->FindChild("Bg")->gameObject()->GetComponent<Motor::Image>()->color.a;
    }
};

TEST_F(NoticesTest, ARequestAnsweredWithinHalfASecondNeverShowsTheSymbol) {
    LoadingSpinner* spinner = UI()->Spinner();
    ASSERT_NE(spinner, nullptr);
    EXPECT_FALSE(spinner->ActiveSelf());
    spinner->IncreaseRequestCount("Mail/GetList");
    EXPECT_TRUE(spinner->ActiveSelf()) << "the screen is blocked at once";
    EXPECT_FALSE(SymbolShown(spinner));
    EXPECT_FLOAT_EQ(BgAlpha(spinner), 0.0f);
    // 0.4 s in all, still short of the half second after which the symbol appears.
    Frames(4, 0.1f);
    spinner->DecreaseRequestCount("Mail/GetList");
    EXPECT_FALSE(spinner->ActiveSelf());
    // A further second carries the time past the half second mark, where a delayed open that had
    // not been cancelled would fire.
    Frames(10, 0.1f);
    EXPECT_FALSE(spinner->ActiveSelf()) << "the cancelled open never comes";

    spinner->IncreaseRequestCount("Mail/GetList");
    spinner->IncreaseRequestCount("Hero/List");
    Frames(6, 0.1f);
    EXPECT_TRUE(SymbolShown(spinner)) << "shown after half a second";
    EXPECT_FLOAT_EQ(BgAlpha(spinner), 1.0f);
    // Two requests are open, so the count goes from 2 to 1 here and the screen stays blocked until
    // the second reply takes it to 0.
    spinner->DecreaseRequestCount("Hero/List");
    EXPECT_TRUE(spinner->ActiveSelf());
    spinner->DecreaseRequestCount("Mail/GetList");
    EXPECT_FALSE(spinner->ActiveSelf());
    EXPECT_EQ(spinner->RequestCount(), 0);
}

TEST_F(NoticesTest, ExcludedRequestsAndACountBelowZero) {
    LoadingSpinner* spinner = UI()->Spinner();
    spinner->AddExclusion("World/GetEncounterLog");
    // The exclusion was entered in one spelling and must catch all three, so the comparison
    // ignores case.
    for (const char* name : {"World/GetEncounterLog", "world/getencounterlog", "WORLD/GETENCOUNTERLOG"})
        spinner->IncreaseRequestCount(name);
    EXPECT_EQ(spinner->RequestCount(), 0);
    EXPECT_FALSE(spinner->ActiveSelf());

    spinner->IncreaseRequestCount("A");
    // The clear takes the count from 1 to 0, and the two replies then take it to -1 and -2.
    spinner->ClearRequestCount();
    spinner->DecreaseRequestCount("A"); // the reply of a request sent before the clear
    spinner->DecreaseRequestCount("B");
    EXPECT_EQ(spinner->RequestCount(), -2) << "the count is not held at 0";
    // C, D and E lift the count to -1, 0 and 1, so only E makes the spinner visible and its reply
    // hides it again.
    spinner->IncreaseRequestCount("C");
    EXPECT_FALSE(spinner->ActiveSelf()) << "invisible until the count climbs back to 1";
    spinner->IncreaseRequestCount("D");
    spinner->IncreaseRequestCount("E");
    EXPECT_TRUE(spinner->ActiveSelf());
    spinner->DecreaseRequestCount("E");
    EXPECT_FALSE(spinner->ActiveSelf());
    spinner->DecreaseRequestCount("C");
    spinner->DecreaseRequestCount("D");
    // C, D and E have been answered and A went with the clear, so no request is open although the
    // count is back at -2.
    EXPECT_EQ(spinner->OpenRequestCount(), 0u);
}

TEST_F(NoticesTest, ARequestThatNeverGetsAReplyIsGivenUp) {
    LoadingSpinner* spinner = UI()->Spinner();
    spinner->IncreaseRequestCount("Lost/Request");
    Frames(10, 1.0f);
    EXPECT_TRUE(SymbolShown(spinner));
    spinner->IncreaseRequestCount("Later/Request");
    // Lost/Request is now 61 s old and given up, while Later/Request, sent 10 s after it, is 51 s
    // old and kept. The limit lies between these two ages.
    Frames(51, 1.0f);
    EXPECT_TRUE(spinner->ActiveSelf()) << "one request is still within its time";
    EXPECT_EQ(spinner->RequestCount(), 1);
    // Later/Request reaches 61 s as well and is given up in its turn.
    Frames(10, 1.0f);
    EXPECT_FALSE(spinner->ActiveSelf()) << "no reply ever comes: the spinner does not stay up";
    EXPECT_EQ(spinner->RequestCount(), 0);
    EXPECT_EQ(spinner->OpenRequestCount(), 0u);
    // The late reply of a given-up request only counts down.
    spinner->DecreaseRequestCount("Lost/Request");
    EXPECT_EQ(spinner->RequestCount(), -1);
    EXPECT_FALSE(spinner->ActiveSelf());

    // Open shows at once, above every canvas beside it; the last reply hides it.
    spinner->ClearRequestCount();
    Motor::GameObject* other = Node("Other", spinner->transform()->parent());
    other->AddComponent<Motor::Canvas>()->SetSortingOrder(40);
    spinner->Open();
    EXPECT_TRUE(SymbolShown(spinner));
    // One more than the 40 of the canvas beside it.
    EXPECT_EQ(spinner->UICanvas()->sortingOrder(), 41);
    // The clear above brought the count from -1 back to 0, so X takes it to 1 and its reply to 0.
    // Without the clear it would go to 0 and -1 instead.
    spinner->IncreaseRequestCount("X");
    spinner->DecreaseRequestCount("X");
    EXPECT_FALSE(spinner->ActiveSelf());
}

TEST_F(NoticesTest, TheLoadingScreenFollowsItsRequestsAndItsProgress) {
    // Show requests are counted: after two of them the first hide leaves the screen up and the
    // second closes it.
    UI()->RequestShowLoading();
    UI()->RequestShowLoading();
    LoadingScreen* screen = UI()->Loading();
    EXPECT_TRUE(screen->ActiveSelf());
    UI()->RequestHideLoading();
    EXPECT_TRUE(screen->ActiveSelf());
    UI()->RequestHideLoading();
    EXPECT_FALSE(screen->ActiveSelf());
    // 0.45 must read as 50 percent, which is 0.45 / 0.9, and not as 45.
    UI()->CalcLoadingProgress(0.45f);
    EXPECT_FLOAT_EQ(screen->Gauge()->Value(), 50.0f);
    EXPECT_EQ(screen->ProgressLabel()->Text(),
              Localization::Translator::Get("$${0:F0}%... The dragon awakens!", {50.0f}));
    using Trait = LoadingScreen::LoadingTrait;
    // The first two cases differ only in the flag, which outranks the scene name.
    // TutorialWorldScene shows that World may stand inside a longer name, and an empty name falls
    // back to Title.
    const std::tuple<const char*, bool, Trait> cases[] = {{"CityScene", true, Trait::Title},
                                                          {"CityScene", false, Trait::City},
                                                          {"WorldScene", false, Trait::World},
                                                          {"TutorialWorldScene", false, Trait::World},
                                                          {"BattleReplayScene", false, Trait::Battle},
                                                          {"TitleScene", false, Trait::Title},
                                                          {"", false, Trait::Title}};
    for (auto [target, fromTitle, trait] : cases)
        EXPECT_EQ(LoadingScreen::TraitOf(target, fromTitle), trait) << target;
    screen->SetBg(Trait::World);
    EXPECT_TRUE(screen->FindChild("Bg/World")->gameObject()->activeSelf());
    EXPECT_FALSE(screen->FindChild("Bg/Title")->gameObject()->activeSelf());
}

TEST_F(NoticesTest, ToastsFormatByKindAndStayAtLeastASecond) {
    // The kind decides which arguments fill the placeholders: {0} is the number for PowerUp but
    // the first text for UnderAttack, and {1} is the number for ItemBuy but the second text for
    // AllianceHelpProvided. NoQueue leaves the format as it is, braces included.
    const std::tuple<ToastTrait, const char*, const char*> cases[] = {
        {ToastTrait::PowerUp, "+{0}", "+1500"},
        {ToastTrait::UnderAttack, "{0} attacks", "Bob attacks"},
        {ToastTrait::ItemBuy, "{0} x{1}", "Bob x1500"},
        {ToastTrait::AllianceHelpProvided, "{0} {1}", "Bob heal"},
        {ToastTrait::AllySupport, "{0}/{1}/{2}", "Bob/heal/1500"},
        {ToastTrait::NoQueue, "plain {0}", "plain {0}"}};
    for (auto [trait, format, shown] : cases)
        EXPECT_EQ(ToastMessage::Format(trait, format, "Bob", "heal", 1500), shown) << format;

    loader->PutRows("Toast", std::vector<std::shared_ptr<Tarnwick::Skarvo::Model::Toast>>{[] {
                        auto row = std::make_shared<Tarnwick::Skarvo::Model::Toast>();
                        row->trait = ToastTrait::NoQueue;
                        row->icon = "Warning";
                        row->titleType = "Toast_Title";
                        row->closeTime = 0.3f;
                        return row;
                    }()});
    // Has to come after PutRows, whose row it reads, and before the Show by kind, which takes its
    // time from that row.
    Tarnwick::Skarvo::Model::Toast::LoadData("Toast");
    ToastMessage* toast = UI()->Toast();
    UI()->Show(ToastTrait::NoQueue, "first");
    EXPECT_FLOAT_EQ(toast->LifeTime(), 1.0f) << "0.3 s is raised to 1 s";
    // 0.75 s, so the first toast is still up when the second replaces it.
    Frames(3, 0.25f);
    UI()->Show("second");
    EXPECT_EQ(toast->Description()->Text(), "second") << "a new toast replaces the one on screen";
    // Four frames bring the second toast to exactly 1 s, which still counts as open; the next, at
    // 1.25 s, ends it. Steps of 0.25 are exact in binary floating point, so this edge is stable.
    Frames(4, 0.25f);
    EXPECT_TRUE(toast->Opened) << "and restarts the time";
    Frames(1, 0.25f);
    EXPECT_FALSE(toast->Opened);
    EXPECT_TRUE(toast->ActiveSelf()) << "the closing animation hides the banner";
    // The template has no animator to close it: the banner is hidden at its end, and shown by the next.
    Motor::GameObject* banner = toast->FindChild("Group_Toast")->gameObject();
    EXPECT_FALSE(banner->activeSelf()) << "the ended toast stays on the screen";
    UI()->Show("third");
    EXPECT_TRUE(banner->activeSelf());
    EXPECT_TRUE(toast->Opened);

    UI()->ShowToast(ToastTrait::Invalid, "", "", 0);
    // An enum variable can hold a number that has no enumerator. It must end in the same error as
    // Invalid, hence two messages in the log.
    UI()->ShowToast(static_cast<ToastTrait>(244), "", "", 0);
    const auto errors = log.Messages(LogLevel::Error);
    EXPECT_EQ(
        std::count(errors.begin(), errors.end(), "====== Error - ToastMessage::ShowToast - (parameter)"), 2);
}

TEST_F(NoticesTest, TheTickerShowsEveryLineForItsTimeAndRepeatsTheSet) {
    // In these literals \\n is a backslash followed by an n, the written form that splits a line.
    // \\r\\n counts as one break, so no empty line appears between A and B.
    EXPECT_EQ(NewsTickerMessage::SplitLines("A\\nB"), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(NewsTickerMessage::SplitLines("A\\r\\nB\\rC"), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(NewsTickerMessage::SplitLines("A\nB"), (std::vector<std::string>{"A\nB"}))
        << "a real break stays";
    // An empty text gives one empty line, not an empty list.
    EXPECT_EQ(NewsTickerMessage::SplitLines(""), (std::vector<std::string>{""}));

    // Five seconds for each line, and the set of two lines shown twice.
    UI()->ShowNewsTicker(5, 2, "A\\nB");
    NewsTickerMessage* ticker = UI()->NewsTicker();
    std::vector<std::string> shown;
    int frames = 0;
    // The frame limit makes a ticker that never closes fail the test instead of hanging it.
    while (ticker->Opened && frames < 1000) {
        const std::string line = ticker->Description()->Text().value_or("");
        // A line is recorded only when it differs from the last one, so shown lists the changes
        // and not the frames.
        if (shown.empty() || shown.back() != line) shown.push_back(line);
        Frames(1, 0.5f);
        ++frames;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"A", "B", "A", "B"}));
    // Ten frames of 0.5 s reach 5 s exactly and the eleventh passes it, for each of the four lines
    // shown.
    EXPECT_EQ(frames, 4 * 11) << "each line for 5 seconds";

    UI()->ShowNewsTicker(0.2f, 0, "only");
    frames = 0;
    while (ticker->Opened && frames < 100) {
        Frames(1, 0.25f);
        ++frames;
    }
    // Four frames of 0.25 s reach the raised time of 1 s and the fifth ends it. A repeat count of
    // 0 still shows the set once.
    EXPECT_EQ(frames, 5) << "raised to one second, shown once";
}

} // namespace
