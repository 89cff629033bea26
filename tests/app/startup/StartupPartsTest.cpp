// The start-up's parts on their own: versions, configuration, addresses, the hash list, the funnel
// milestones, the downloading screen, the application object's escape stack, restart and log hook, the
// development panel, the splash, template components and the HTTP helper.

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "app/assets/AssetAssist.h"
#include "app/scenes/SceneManager.h"
#include "app/startup/App.h"
#include "app/startup/AppParams.h"
#include "app/startup/AssetBundleTests.h"
#include "app/startup/BundlePatcher.h"
#include "app/startup/BundleRequest.h"
#include "app/startup/CI.h"
#include "app/startup/ConfigManager.h"
#include "app/startup/DeviceInfo.h"
#include "app/startup/DownloadingScreen.h"
#include "app/startup/EditorLoginPanel.h"
#include "app/startup/StartupHooks.h"
#include "app/startup/VersionChecker.h"
#include "app/startup/WWWHelper.h"
#include "app/startup/WebRequest.h"
#include "client/ClientRun.h"
#include "engine/BundleCache.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UITypes.h"
#include "platform/FunnelManager.h"
#include "tests/app/startup/StartupFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::Config;
using Client::ConfigManager;
using Version = Client::VersionChecker::Version;

// Gives each test the engine, resources, hooks and funnel in a fresh state, without the servers
// and folders that StartupFixture brings up. These are process-wide, so they are reset both before
// a test and after it. A test that needs a server makes its own.
class StartupParts : public ::testing::Test {
protected:
    void SetUp() override {
        Motor::Runtime::Reset();
        Motor::Debug::Reset();
        Motor::Debug::SetConsoleOutput(false);
        Motor::Resources::Clear();
        Motor::Resources::SetFolder(SKARVO_BUILTIN_RESOURCES_DIR);
        Motor::RegisterUITypes();
        Client::AssetAssist::InstallDataSources();
        Client::FunnelManager::Release();
        // An empty hooks object replaces whatever was installed. The tests then fill in just the
        // hooks they want to observe.
        Client::StartupHooks::Current() = {};
        // Nothing listens there: a launch sequence in these tests never leaves the machine.
        ASSERT_TRUE(Client::AppParams::SetContentOrigin("http://127.0.0.1:1"));
    }
    // The hooks, listeners and input keys set in a test body are shared by the whole process, so a
    // leftover would act on the frames of the next test.
    void TearDown() override {
        Motor::Input::keysUp.clear();
        Motor::Runtime::Reset();
        Motor::Resources::Clear();
        // The hooks installed by the tests are lambdas that capture locals of the test body by
        // reference. Those locals are gone once the body returns, so the hooks must not stay
        // installed for the next test.
        Client::StartupHooks::Current() = {};
        Client::AppParams::ResetContentOrigin();
        Client::FunnelManager::Release();
    }
    // Runs n frames of 20 ms simulated time back to back, without waiting in real time. A loop
    // that waits for a transfer or a launch therefore calls it with 1 and sleeps a millisecond
    // between frames; otherwise the frames would be used up before another thread had progressed.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Motor::Runtime::Tick(0.02f);
    }
};

TEST_F(StartupParts, VersionsCompareByNumbers) {
    struct Case {
        const char* left;
        const char* right;
        int compare;
    } cases[] = {{"1.10.0", "1.9.9", 1}, {"2.0", "2.0.0", 0},     {"1.2.3", "1.3.0", -1},
                 {"1.2.3", "1.2.3", 0},  {"1.x.3", "1.0.3", 0},   {" 1 . 2 . 3 ", "1.2.3", 0},
                 {"", "0.0.0", 0},       {"1.2.3.9", "1.2.3", 0}, {"1.2.3", "1.2.4", -1}};
    // The result is matched exactly, so Compare has to return -1, 0 or 1 and not merely a value of
    // the right sign.
    for (const auto& c : cases)
        EXPECT_EQ(Version::Compare(Version(c.left), Version(c.right)), c.compare)
            << c.left << " vs " << c.right;
    EXPECT_TRUE(Version("1.2.3") < Version("1.2.4"));
    EXPECT_TRUE(Version("2.0") == Version("2.0.0"));
}

TEST_F(StartupParts, OnlyAHeadlessLaunchOrAnAskedTimeoutIsBounded) {
    // In a window the player may leave the download question open as long as they like.
    EXPECT_EQ(Client::LaunchBound(std::nullopt, true), std::nullopt);
    // The first argument is the timeout asked for, the second tells whether there is a window.
    // Without a request, the headless launch gets the built-in bound. A request wins in both
    // modes, as the next two lines show with 60 and 30.
    EXPECT_EQ(Client::LaunchBound(std::nullopt, false), Client::HeadlessLaunchBound);
    EXPECT_EQ(Client::LaunchBound(60.0, true), 60.0);
    EXPECT_EQ(Client::LaunchBound(30.0, false), 30.0);
}

// A key that is absent keeps its default, so a file with one key is a complete configuration. The
// result is empty when no usable object was found, which the caller has to tell apart from an
// object full of defaults.
TEST_F(StartupParts, ConfigurationReadsTheFirstObjectOverTheDefaults) {
    auto only = ConfigManager::ParseConfig(R"({"DLThreadCount": 8})");
    ASSERT_TRUE(only);
    EXPECT_EQ(only->DLThreadCount, 8);
    EXPECT_EQ(only->DLAbortLimit, 128);
    EXPECT_EQ(only->TargetFrameRate, 30);
    EXPECT_EQ(only->DistributorAddr, "") << "an object was read: the fallback address is not used";
    EXPECT_EQ(only->DistributorPort, 0);
    EXPECT_EQ(only->OriginURL, Client::AppParams::ContentOrigin());

    // Text before the object is skipped, and the brace inside the quoted "}" does not end it. The
    // object therefore closes after "x", DLAbortLimit is 5, and the second object with its 7 is
    // not looked at.
    auto two = ConfigManager::ParseConfig(R"(junk {"DLAbortLimit": 5, "x": "}"} {"DLAbortLimit": 7})");
    ASSERT_TRUE(two);
    EXPECT_EQ(two->DLAbortLimit, 5);

    // These give no configuration at all: empty text, an array without an object, a value of the
    // wrong type and an object that is never closed. One wrong type discards the whole object
    // instead of leaving that key at its default.
    EXPECT_FALSE(ConfigManager::ParseConfig(""));
    EXPECT_FALSE(ConfigManager::ParseConfig("[1, 2]"));
    EXPECT_FALSE(ConfigManager::ParseConfig(R"({"DLThreadCount": "many"})"))
        << "falls back like a failed download";
    EXPECT_FALSE(ConfigManager::ParseConfig(R"({"DLThreadCount": 8)"));

    // The fallback takes its distributor from the arguments, unlike a parsed object, which leaves
    // the address empty and the port 0 when they are absent.
    const Config fallback = ConfigManager::Fallback("10.0.0.7", 23001);
    EXPECT_EQ(fallback.DistributorAddr, "10.0.0.7");
    EXPECT_EQ(fallback.DistributorPort, 23001);
    EXPECT_EQ(fallback.DLThreadCount, 4);
    EXPECT_FALSE(fallback.LogEnabled);
}

TEST_F(StartupParts, ContentAddressesMustBeHttpsOutsideLoopback) {
    // Each address is judged by itself. The plain-HTTP origin outside loopback gives way to the
    // application's own content origin, while the loopback bundle address beside it is kept.
    auto config = ConfigManager::ParseConfig(
        R"({"OriginURL": "http://content.example.com", "BundlesURL": "http://127.0.0.1:8080"})");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->OriginURL, Client::AppParams::ContentOrigin());
    EXPECT_EQ(config->BundlesURL, "http://127.0.0.1:8080");

    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {{"https://content.example.com/a", true},
                 {"http://content.example.com/a", false},
                 {"http://127.0.0.1:80/a", true},
                 {"http://127.8.9.10/", true},
                 {"http://localhost/x", true},
                 {"http://[::1]:8080/x", true},
                 {"http://127.0.0.1.example.com/", false},
                 {"http://user@127.0.0.1/", false},
                 {"ftp://127.0.0.1/", false},
                 {"file:///etc/passwd", false},
                 {"127.0.0.1/x", false},
                 {"http://127.0.0.1/a b", false},
                 {"http://1270.0.0.1/", false},
                 {"HTTPS://Example.com/", true}};
    for (const auto& c : cases)
        EXPECT_EQ(Client::WebRequest::IsAllowedUrl(c.url), c.allowed) << c.url;
    // A refused address gives a request that is already finished when Get returns. No frame is run
    // here, so callers can read its result and error at once.
    auto refused = Client::WebRequest::Get("http://example.com/x");
    ASSERT_TRUE(refused->isDone());
    EXPECT_EQ(refused->result(), Client::WebRequest::Result::ConnectionError);
    EXPECT_NE(refused->error().find("loopback"), std::string::npos);
    // Refusal is reported by the return value, which is why the fixtures assert on this call
    // before anything else depends on the origin.
    EXPECT_FALSE(Client::AppParams::SetContentOrigin("http://content.example.com"));
}

// The distributor address names folders of the content addresses and is the host of a plain-HTTP
// lookup that carries the account key: only a plain host is taken.
TEST_F(StartupParts, DistributorAddressMustBeAPlainHost) {
    // A colon is accepted as part of an IPv6 address (fe80::1:2) but not as a port after a name
    // (evil.example.com:80). Labels between dots may not be empty or start or end with a hyphen.
    // Slashes, blanks, line breaks, @ and % are refused because they could change a path, a
    // request line or the host it goes to.
    struct Case {
        const char* addr;
        bool plain;
    } cases[] = {{"127.0.0.1", true},
                 {"dist.example.com", true},
                 {"a-b.c1", true},
                 {"::1", true},
                 {"fe80::1:2", true},
                 {"", false},
                 {"..", false},
                 {"../../x", false},
                 {"evil.example.com/steal?x=", false},
                 {"evil.example.com:80", false},
                 {"user@host", false},
                 {"host name", false},
                 {"host\r\nX-Injected: 1", false},
                 {"-host", false},
                 {"host-.com", false},
                 {"a..b", false},
                 {"%2e%2e", false}};
    for (const auto& c : cases)
        EXPECT_EQ(ConfigManager::IsPlainHost(c.addr), c.plain) << c.addr;
    // DNS allows 63 characters in a label and 253 in a name. The 300 letters without a dot break
    // both limits, the 64 letters before ".com" just the first.
    EXPECT_FALSE(ConfigManager::IsPlainHost(std::string(300, 'a')));
    EXPECT_FALSE(ConfigManager::IsPlainHost(std::string(64, 'a') + ".com")) << "a label of 64";

    // The second argument is the address used in place of a refused one. Port 70000 is above
    // 65535, the highest TCP port, so the default port replaces it. Unlike a value of the wrong
    // type, a refused address or port does not cost the rest of the object.
    auto refused = ConfigManager::ParseConfig(
        R"({"DistributorAddr": "evil.example.com/x?k=", "DistributorPort": 70000, "DLThreadCount": 2})",
        "10.0.0.7");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->DistributorAddr, "10.0.0.7") << "the built-in address takes its place";
    EXPECT_EQ(refused->DistributorPort, ConfigManager::DefaultPort);
    EXPECT_EQ(refused->DLThreadCount, 2) << "the rest of the file is kept";
    auto kept =
        ConfigManager::ParseConfig(R"({"DistributorAddr": "dist.example.com", "DistributorPort": 8080})");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->DistributorAddr, "dist.example.com");
    EXPECT_EQ(kept->DistributorPort, 8080);
    // An absent address is not a refused one: it stays empty, so the two cases can be told apart.
    EXPECT_EQ(ConfigManager::ParseConfig("{}")->DistributorAddr, "") << "absent: the file's own default";
}

TEST_F(StartupParts, BuiltInServerInformation) {
    struct Case {
        const char* text;
        const char* address;
        std::int32_t port;
    } cases[] = {
        {R"([{"Address": "10.1.2.3", "Port": 24000}, {"Address": "x", "Port": 1}])", "10.1.2.3", 24000},
        {R"([{"Address": "10.1.2.3", "Port": 0}])", "10.1.2.3", 23000},
        {R"([{"Port": 24000}])", "127.0.0.1", 24000},
        {"[]", "127.0.0.1", 23000},
        {"not json", "127.0.0.1", 23000}};
    for (const auto& c : cases) {
        // Each case registers its text under the same resource name, so the new text has to
        // replace the one before it. The address and port start out empty and 0, which shows that
        // LoadServerInfo fills in both.
        Motor::Resources::AddText("ServerInfo", c.text);
        std::string address;
        std::int32_t port = 0;
        ConfigManager::LoadServerInfo(address, port);
        EXPECT_EQ(address, c.address) << c.text;
        EXPECT_EQ(port, c.port) << c.text;
    }
}

TEST_F(StartupParts, HashListAndPatchVersion) {
    const std::string hash = "0123456789abcdef0123456789ABCDEF";
    // A line is name, hash and size, separated by colons. A line that lacks a part, has a hash
    // that is not valid hexadecimal, or names something outside the folder is dropped without
    // spoiling the rest, so the six filled lines leave two entries. Pieces after the size are
    // ignored, which also covers the carriage return here.
    const auto entries = Client::BundlePatcher::ParseHashes(
        "prefab.ui:" + hash + ":2027\n" + "nocolons\n" + "two:" + hash + "\n" + "../escape:" + hash + ":5\n" +
        "bad:xyz:5\n" + "extra:" + hash + ":12:more:pieces\r\n" + "\n");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "prefab.ui");
    EXPECT_EQ(entries[0].size, 2027);
    // The hash is compared as a value: the mixed-case input comes back in lower case.
    EXPECT_EQ(entries[0].hash.ToHex(), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(entries[1].name, "extra");
    EXPECT_EQ(entries[1].size, 12);

    // A size bounds the download, so one beyond the largest bundle taken is not believed.
    const std::string largest = std::to_string(Motor::BundleCache::MaxBundleSize);
    // The limit itself is still accepted and one byte more is not. The other lines hold 2 to the
    // power of 62, a negative size and a number too long for 64 bits. They are dropped rather than
    // cut down to a size that fits, so just "most" remains.
    const auto sized = Client::BundlePatcher::ParseHashes(
        "huge:" + hash + ":4611686018427387904\n" + "over:" + hash + ":" +
        std::to_string(Motor::BundleCache::MaxBundleSize + 1) + "\n" + "most:" + hash + ":" + largest + "\n" +
        "negative:" + hash + ":-1\n" + "past64:" + hash + ":99999999999999999999\n");
    ASSERT_EQ(sized.size(), 1u);
    EXPECT_EQ(sized[0].name, "most");
    using Entry = Client::BundlePatcher::BundleHash;
    const std::int64_t nine = 9'000'000'000'000'000'000;
    // Twice nine quintillion is 18 quintillion, above the signed 64-bit maximum of about 9.22
    // quintillion, so the sum is reported as missing instead of wrapping round to a wrong total.
    // Nine quintillion plus 7 still fits, and an empty list adds up to 0, which is a valid sum.
    EXPECT_EQ(Client::BundlePatcher::SumOfSizes({Entry{"a", {}, nine}, Entry{"b", {}, nine}}), std::nullopt);
    EXPECT_EQ(Client::BundlePatcher::SumOfSizes({Entry{"a", {}, nine}, Entry{"b", {}, 7}}), nine + 7);
    EXPECT_EQ(Client::BundlePatcher::SumOfSizes({}), 0);

    // Blanks and a line break around the number are accepted, since a downloaded text file often
    // ends with one. A blank inside, no digits, or a value beyond 32 bits gives no version rather
    // than a partial one.
    EXPECT_EQ(Client::BundlePatcher::ParsePatchVersion(" 42 \n"), 42);
    EXPECT_FALSE(Client::BundlePatcher::ParsePatchVersion("4 2"));
    EXPECT_FALSE(Client::BundlePatcher::ParsePatchVersion(""));
    EXPECT_FALSE(Client::BundlePatcher::ParsePatchVersion("99999999999"));

    // A bundle name from the list never leaves the cache folder, and a listed size is checked again
    // before it bounds a transfer.
    Client::BundleRequest escape("http://127.0.0.1:1/x", "../escape", Motor::ContentHash{}, 5);
    EXPECT_TRUE(escape.isDone());
    EXPECT_TRUE(escape.failed());
    Client::BundleRequest oversized("http://127.0.0.1:1/x", "huge", Motor::ContentHash{}, 1ull << 62);
    EXPECT_TRUE(oversized.isDone());
    EXPECT_NE(oversized.error().find("beyond the largest bundle"), std::string::npos) << oversized.error();
}

TEST_F(StartupParts, ProgressMilestonesMoveUpToFourInOneCall) {
    auto* patcher = Client::BundlePatcher::Instance();
    // A progress of 0.1 lies below the first milestone of 20 percent, so nothing is sent. The jump
    // to 0.9 then passes 20, 40, 60 and 80 in a single call, and each is sent in order instead of
    // just the highest.
    patcher->SendDownloadProgressFunnel(0.1f, 5);
    EXPECT_TRUE(Client::FunnelManager::Instance().SentFunnels().empty());
    patcher->SendDownloadProgressFunnel(0.9f, 5);
    EXPECT_EQ(Client::FunnelManager::Instance().SentFunnels(),
              (std::vector<std::string>{"downloadprogress20", "downloadprogress40", "downloadprogress60",
                                        "downloadprogress80"}));
    // This is the last milestone reached, not the progress itself: 0.9 gives 80.
    EXPECT_EQ(patcher->Percentage(), "80");
}

TEST_F(StartupParts, DownloadingScreenStates) {
    auto* screen =
        Client::AssetAssist::Instantiate<Client::DownloadingScreen>(Client::DownloadingScreen::AssetPath);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->LoadingGauge(), nullptr);
    ASSERT_NE(screen->ProgressLabel(), nullptr);
    ASSERT_NE(screen->FillImage(), nullptr);
    EXPECT_FALSE(screen->GaugeShown());
    EXPECT_FALSE(screen->LabelShown());

    // Values above 1 are limited to 1 for the gauge and the text alike. The percentage is
    // right-aligned in three places, which accounts for the additional blank before 50 in the next
    // label.
    screen->SetProgress("Loading...", 1.7f);
    EXPECT_TRUE(screen->GaugeShown());
    EXPECT_FLOAT_EQ(screen->GaugeValue(), 1.0f);
    EXPECT_EQ(screen->LabelText(), "Loading...  100%");
    screen->SetProgress("Loading...", 0.5f);
    EXPECT_EQ(screen->LabelText(), "Loading...   50%");
    // A negative value is limited to 0. While connecting, the label carries the message without a
    // percentage.
    screen->SetConnecting("Connecting...", -0.5f);
    EXPECT_FLOAT_EQ(screen->GaugeValue(), 0.0f);
    EXPECT_EQ(screen->LabelText(), "Connecting...");
    // A total of 0 has to give 0.0/0.0 even at half progress. With a total of 4 * 1048576 bytes, a
    // progress of 0.25 is 1048576 bytes, shown as 1.0 of 4.0 MB.
    screen->SetDownloadProgress("Downloading...", 0.5f, 0);
    EXPECT_EQ(screen->LabelText(), "Downloading... 0.0/0.0 MB");
    screen->SetDownloadProgress("Downloading...", 0.25f, 4 * 1048576);
    EXPECT_EQ(screen->LabelText(), "Downloading... 1.0/4.0 MB");
    // A status message hides the gauge but keeps the label, so a gauge from an earlier step does
    // not stay beside it. SetEmpty then hides the label as well.
    screen->SetStatusMessage("Preparing...");
    EXPECT_FALSE(screen->GaugeShown());
    EXPECT_TRUE(screen->LabelShown());
    EXPECT_EQ(screen->LabelText(), "Preparing...");
    screen->SetEmpty();
    EXPECT_FALSE(screen->LabelShown());
}

// Stands in as the current scene and counts the escape presses that reach it, so that a press can
// be told to have gone to the scene or to the popup.
class CountingScene : public Client::Scene {
public:
    void OnInputEscape() override { ++escapes; }
    int escapes = 0;
};

TEST_F(StartupParts, EscapeGoesToTheStackOnlyAfterTheTutorial) {
    Client::App* app = Client::App::Create();
    // The launch sequence ends with a change to the title scene: let it happen before a scene of the
    // test's own is made current.
    for (int i = 0; i < 5000 && !(app->Launched() && !Client::SceneManager::Instance()->IsChanging()); ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(app->Launched());
    ASSERT_EQ(Client::App::Instance(), app);
    ASSERT_NE(app->Windowbox(), nullptr) << "the letter-box frame is built in: it stands before any bundle";
    ASSERT_NE(app->UICamera(), nullptr);
    EXPECT_EQ(app->UICamera()->gameObject()->name(), "(UI Camera)");
    auto* scene = Client::Scene::Create<CountingScene>(0);
    Client::SceneManager::Instance()->SetCurrentScene(scene);
    bool finished = false;
    // The hook reads the local by reference, so setting it further down ends the tutorial without
    // installing another hook.
    Client::StartupHooks::Current().CurrentUserFinishedTutorial = [&] { return finished; };
    int popupCloses = 0;
    auto close = app->PushEscapeAction([&] { ++popupCloses; });
    // The key counts as released for one frame and is then cleared by hand, so that one call is
    // one press.
    auto escape = [] {
        Motor::Input::keysUp.insert(Motor::KeyCode::Escape);
        Motor::Runtime::Tick(0.02f);
        Motor::Input::keysUp.clear();
    };

    escape();
    EXPECT_EQ(scene->escapes, 1) << "still in the tutorial: the scene, not the popup";
    EXPECT_EQ(popupCloses, 0);
    finished = true;
    // Invoking an action leaves it on the stack, hence the size of 1 below. The scene's count of 2
    // at the end also shows that this press did not reach the scene.
    escape();
    EXPECT_EQ(popupCloses, 1);
    EXPECT_EQ(app->EscapeActions().size(), 1u) << "the owner removes its action";

    // Removing what is not there, or nothing, changes nothing; a twice-pushed action goes once.
    app->RemoveEscapeAction(std::make_shared<std::function<void()>>([] {}));
    app->RemoveEscapeAction(nullptr);
    EXPECT_EQ(app->EscapeActions().size(), 1u);
    // Pushing the same handle again makes a second entry, and each removal takes out one: the size
    // goes from 1 to 2, back to 1, then to 0.
    app->PushEscapeAction(close);
    app->RemoveEscapeAction(close);
    EXPECT_EQ(app->EscapeActions().size(), 1u);
    app->RemoveEscapeAction(close);
    EXPECT_TRUE(app->EscapeActions().empty());
    escape();
    EXPECT_EQ(scene->escapes, 2) << "an empty stack goes to the scene";
}

TEST_F(StartupParts, RestartTearsDownOnceAndTheLogHookTakesOnlyTheGameExceptionWithOneColon) {
    Client::App* app = Client::App::Create();
    int cleared = 0, released = 0;
    std::vector<ExceptionCode> codes;
    // A reference, not a copy: the assignments below have to reach the hooks that the application
    // object uses.
    auto& hooks = Client::StartupHooks::Current();
    hooks.ClearActions = [&] { ++cleared; };
    hooks.ReleaseUIManager = [&] { ++released; };
    hooks.ProcessClientException = [&](ExceptionCode code) { codes.push_back(code); };
    // The second call comes before any frame has run, so it is the restarting state set by the
    // first that has to stop it. A second teardown would release the UI manager twice.
    app->Restart();
    app->Restart();
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(app->Restarting());

    // Of these four, just the first is passed on, with the blanks around the name trimmed. The
    // others fail on a second colon, on a log type other than Exception, and on a different
    // exception name.
    app->OnLogMessageReceived("SkarvoException:  NetInvalidPacket ", "", Motor::LogType::Exception);
    app->OnLogMessageReceived("SkarvoException: a: b", "", Motor::LogType::Exception);
    app->OnLogMessageReceived("SkarvoException: NetInvalidPacket", "", Motor::LogType::Error);
    app->OnLogMessageReceived("InvalidOperationException: NetInvalidPacket", "", Motor::LogType::Exception);
    EXPECT_EQ(codes, std::vector<ExceptionCode>{ExceptionCode::NetInvalidPacket});
    // A game exception with a message of its own, or a code without a name, is the unknown code.
    codes.clear();
    // One colon is enough for these to be taken as game exceptions, so they are reported as
    // Unknown instead of being dropped like the text with two colons.
    for (const char* text :
         {"SkarvoException: Not enough gold", "SkarvoException: 123456", "SkarvoException:"})
        app->OnLogMessageReceived(text, "", Motor::LogType::Exception);
    EXPECT_EQ(codes, std::vector<ExceptionCode>(3, ExceptionCode::Unknown));
}

TEST_F(StartupParts, ParametersAndTheDeveloperOverlay) {
    Client::AppParams params = Client::AppParams::DefaultArgs();
    EXPECT_EQ(params.AssetTrait, Client::AssetTrait::Editor);
    EXPECT_EQ(params.ConfigUri, "http://127.0.0.1:1/config/");
    // Update lays the mobile arguments over the defaults: the asset trait changes from Editor to
    // Develop, and the overlay stays off until Ready sees the configuration.
    params.Update(Client::AppParams::GetMobilePlatformArgs());
    EXPECT_EQ(params.AssetTrait, Client::AssetTrait::Develop);
    EXPECT_FALSE(params.IsOnDoodleUI);

    Client::App* app = Client::App::Create();
    Config config;
    config.NeedDoodleUI = true;
    // The configuration is put in place directly, so Ready finds it without a download. It must be
    // there before Ready is called.
    ConfigManager::Instance()->SetLoaded(std::make_shared<const Config>(config));
    int overlays = 0;
    Client::StartupHooks::Current().CreateDoodleUI = [&](Motor::Transform* parent) {
        ++overlays;
        return parent;
    };
    app->Ready();
#if SKARVO_DEVELOPER_BUILD
    EXPECT_EQ(overlays, 1);
    EXPECT_TRUE(app->Params().IsOnDoodleUI);
#else
    EXPECT_EQ(overlays, 0) << "a downloaded switch cannot bring the overlay into a player build";
    EXPECT_FALSE(app->Params().IsOnDoodleUI);
#endif
    EXPECT_EQ(Client::ResourceManager::CurrentAssetTrait(), Client::AssetTrait::Develop);
    // The trait is static and neither SetUp nor TearDown restores it, so without this line later
    // tests would run with Develop.
    Client::ResourceManager::SetAssetTrait(Client::AssetTrait::Editor);
}

TEST_F(StartupParts, DevelopmentLoginPanelPassesOnlyTheAccount) {
    // The panel's template comes from the sample content, so its text is registered under the
    // asset path before Instantiate looks it up.
    Motor::Resources::AddText(
        std::string(Client::EditorLoginPanel::AssetPath),
        ReadAll(SKARVO_SAMPLE_CONTENT_DIR "/UI_Prefabs/Common/Popup_DummyTextField.prefab"));
    auto* panel =
        Client::AssetAssist::Instantiate<Client::EditorLoginPanel>(Client::EditorLoginPanel::AssetPath);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->ID(), nullptr);
    ASSERT_NE(panel->Password(), nullptr);
    EXPECT_TRUE(panel->ID()->isFocused());
    std::vector<std::string> confirmed;
    int cancels = 0;
    panel->Confirm += [&](void*, EventArgs<std::string>& e) { confirmed.push_back(e.Value()); };
    panel->Cancel += [&](void*, EventArgs<>&) { ++cancels; };
    // Confirming with nothing typed still raises the event, with an empty account; that is the
    // first entry of the expected list. The second comes from the Return key after Tab has moved
    // the focus to the password, and it carries "aldric" but not the password.
    panel->OnConfirm();
    panel->ID()->SetText("aldric");
    panel->Password()->SetText("secret");
    Motor::Input::keysUp.insert(Motor::KeyCode::Tab);
    Frames(1);
    Motor::Input::keysUp.clear();
    EXPECT_TRUE(panel->Password()->isFocused());
    Motor::Input::keysUp.insert(Motor::KeyCode::Return);
    Frames(1);
    Motor::Input::keysUp.clear();
    EXPECT_EQ(confirmed, (std::vector<std::string>{"", "aldric"}));
    panel->OnCancel();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(panel->ID()->text(), "");
    EXPECT_EQ(panel->Password()->text(), "") << "the password is emptied too";
}

TEST_F(StartupParts, SplashIsSkippedWhenTheParametersSaySo) {
    Client::App* app = Client::App::Create();
    app->Params().SkipCI = true;
    auto* ci = Client::AssetAssist::Instantiate<Client::CI>(Client::CI::AssetPath);
    ASSERT_NE(ci, nullptr);
    ASSERT_NE(ci->Animation(), nullptr);
    // The object starts inactive so that the coroutine switching it on can be seen. With the skip
    // set, it is still inactive after two frames.
    ci->gameObject()->SetActive(false);
    app->StartCoroutine(ci->PlayCI());
    Frames(2);
    EXPECT_FALSE(ci->gameObject()->activeSelf());
    app->Params().SkipCI = false;
    // No frame is run before the next check: a coroutine runs up to its first wait inside
    // StartCoroutine, and the object has to be active by then.
    app->StartCoroutine(ci->PlayCI());
    EXPECT_TRUE(ci->gameObject()->activeSelf());
}

TEST_F(StartupParts, TemplateComponentsComeFromAKeptCopyThatNeverWakes) {
    Motor::Resources::AddText("UI_Prefabs/Common/Probe",
                              R"({"name": "Probe", "ui": true, "children": [{"name": "Slider", "ui": true,
                                  "components": [{"type": "Slider", "fields": {"value": 0.25}}]}]})");
    Motor::Resources::AddText(
        "UI_Prefabs/Common/Bar",
        R"({"name": "Bar", "ui": true, "components": [{"type": "Slider", "fields": {"value": 0.5}}]})");
    auto* slider = Client::AssetAssist::LoadComponent<Motor::Slider>("UI_Prefabs/Common/Bar");
    ASSERT_NE(slider, nullptr);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_FALSE(slider->gameObject()->activeInHierarchy());
    EXPECT_EQ(Client::AssetAssist::LoadComponent<Motor::Slider>("UI_Prefabs/Common/Bar"), slider)
        << "kept once";
    // Probe does have a slider, but on a child, and children are not searched. The result is null,
    // as it is for a template that does not exist.
    EXPECT_EQ(Client::AssetAssist::LoadComponent<Motor::Slider>("UI_Prefabs/Common/Probe"), nullptr)
        << "the component on the template's own object";
    EXPECT_EQ(Client::AssetAssist::LoadComponent<Motor::Slider>("UI_Prefabs/Common/Missing"), nullptr);
}

TEST_F(StartupParts, HttpHelperReportsEveryRequestUnderItsNumber) {
    Tools::LocalContentServer::Options options;
    Tools::LocalContentServer server(options);
    auto* helper = Client::WWWHelper::Instance();
    std::vector<std::pair<int, std::string>> reports;
    helper->AddOnHttpRequest([&](std::int32_t number, const Client::WebRequest& request) {
        reports.emplace_back(number, request.text());
    });
    // Both requests use the number 7 on purpose: it is the caller's label and need not be unique,
    // so neither request may replace the other.
    helper->get(7, server.Origin() + "/ver/a/version_info");
    helper->get(7, server.Origin() + "/game/a/ShopPackages.json");
    for (int i = 0; i < 2000 && reports.size() < 2; ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].first, 7);
    EXPECT_EQ(reports[1].first, 7);
    // An empty value is kept as an empty string, and a quote inside a value is escaped so that the
    // text stays valid JSON.
    EXPECT_EQ(Client::WWWHelper::dicToJSON({{"a", ""}, {"b", "x\"y"}}), R"({"a":"","b":"x\"y"})");
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

namespace Tarnwick::Skarvo::Testing {
namespace {

TEST_F(StartupParts, BundleTestComponentsFetchOrFailWithTheirMessages) {
    Tools::LocalContentServer::Options options;
    options.BundlesFolder = SKARVO_SAMPLE_BUNDLES_DIR;
    Tools::LocalContentServer server(options);
    auto* object = Motor::GameObject::Create("BundleTests");
    auto* load = object->AddComponent<Client::LoadAssetBundleTest>();
    // The address is set after the component is added but before the first frame, and the test
    // relies on the component not using it sooner. The caching component keeps its own address,
    // which is the one refused below.
    load->BundleURL = server.Origin() + "/patchAOS/a/0.1.0/1/prefab.ui_prefabs";
    auto* caching = object->AddComponent<Client::CachingDownloadTest>();
    std::vector<std::string> exceptions;
    const auto listener = Motor::Application::AddLogMessageListener(
        [&](const std::string& condition, const std::string&, Motor::LogType type) {
            if (type == Motor::LogType::Exception) exceptions.push_back(condition);
        });
    // Waits for both outcomes, the load and the logged failure, since they need not arrive in the
    // same frame. The limit of 2000 rounds ends the wait if one never comes.
    for (int i = 0; i < 2000 && !(load->Loaded() && !exceptions.empty()); ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The listener writes to a local vector, so it is removed before the assertions: a failed
    // ASSERT leaves the function at once and would leave the listener behind.
    Motor::Application::RemoveLogMessageListener(listener);
    EXPECT_TRUE(load->Loaded());
    EXPECT_FALSE(caching->Finished()) << "a file address is not requested";
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_NE(exceptions[0].find("WWW download error : Refused address"), std::string::npos) << exceptions[0];
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

namespace Tarnwick::Skarvo::Testing {
namespace {

// Has no behaviour of its own; it is a component on which StartCoroutine can be called.
class Owner : public Motor::Behaviour {};

// One version check against the local content server, the popups recorded instead of shown. Its attempts
// run on an object of its own, gone with it.
struct VersionRun {
    Owner* owner = Motor::GameObject::Create("Owner")->AddComponent<Owner>();
    std::unique_ptr<Tools::LocalContentServer> server;
    // The fields are title, message, confirm action and cancel action, so the checks below call
    // index 2 to accept and index 3 to decline.
    std::vector<std::tuple<std::string, std::string, std::function<void()>, std::function<void()>>> popups;
    int nexts = 0;
    std::vector<std::string> opened;
    std::unique_ptr<Client::VersionChecker> checker;

    VersionRun(const std::string& latest, const std::string& minimum) {
        Tools::LocalContentServer::Options options;
        options.LatestVersion = latest;
        options.MinimumVersion = minimum;
        server = std::make_unique<Tools::LocalContentServer>(options);
        Config config;
        config.OriginURL = server->Origin();
        config.DistributorAddr = "127.0.0.1";
        // With the configuration already loaded, the checker takes its origin from it, and that
        // origin is this run's own server.
        ConfigManager::Instance()->SetLoaded(std::make_shared<const Config>(config));
        Client::StartupHooks::Current().CreateUnmanagedBasicPopup =
            [this](const std::string& title, const std::string& message, const std::string&,
                   const std::string&, std::function<void()> ok, std::function<void()> cancel,
                   bool) { popups.emplace_back(title, message, std::move(ok), std::move(cancel)); };
        // This is the installed version in every case below; what differs is the latest and
        // minimum version the server gives.
        Client::DeviceInfo::Current().applicationVersion = "1.2.3";
        Client::DeviceInfo::Current().openURL = [this](const std::string& url) { opened.push_back(url); };
        checker = std::make_unique<Client::VersionChecker>([this] { ++nexts; });
    }
    // The owner is destroyed and one more frame is run while the checker and the attempt still
    // exist, because the coroutine refers to both. Resetting the device information then drops the
    // openURL function, which holds a pointer to this object.
    ~VersionRun() {
        Motor::Object::Destroy(owner->gameObject());
        Motor::Runtime::Tick(0.02f);
        Client::DeviceInfo::Reset();
    }

    // Runs Check attempts (as the title scene does) for `frames` frames at most.
    void Run(int frames) {
        for (int i = 0; i < frames && !checker->IsVersionChecked(); ++i) {
            // A new attempt starts once the one before has finished. An unfinished one is kept
            // between calls of Run, so a later call continues it instead of starting a second
            // check beside it.
            if (!running || running->Done()) running = std::make_unique<Attempt>(owner, *checker);
            Motor::Runtime::Tick(0.02f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // The coroutine is a member function and writes to this object when it ends, so the attempt
    // must stay at its address until then. That is why it is held by pointer and replaced after
    // Done.
    struct Attempt {
        bool done = false;
        Attempt(Motor::Behaviour* owner, Client::VersionChecker& checker) {
            owner->StartCoroutine(Body(checker));
        }
        Motor::Routine Body(Client::VersionChecker& checker) {
            co_await checker.Check();
            done = true;
        }
        bool Done() const { return done; }
    };
    std::unique_ptr<Attempt> running;
};

TEST_F(StartupParts, VersionCheckDecisions) {
    {
        // Installed 1.2.3 lies between the minimum 1.2.0 and the latest 1.3.0, so the update is
        // offered but may be declined. Declining completes the check at once, without another
        // frame, and calls the next step a single time.
        VersionRun run("1.3.0", "1.2.0");
        run.Run(500);
        ASSERT_EQ(run.popups.size(), 1u);
        EXPECT_EQ(std::get<0>(run.popups[0]), "Notice");
        EXPECT_EQ(std::get<1>(run.popups[0]), Client::VersionChecker::NEED_TO_UPDATE);
        EXPECT_FALSE(run.checker->IsVersionChecked());
        std::get<3>(run.popups[0])(); // "No"
        EXPECT_TRUE(run.checker->IsVersionChecked());
        EXPECT_EQ(run.nexts, 1);
        EXPECT_EQ(Client::VersionChecker::latestVersion, "1.3.0");
        EXPECT_EQ(Client::FunnelManager::Instance().SentFunnels(), std::vector<std::string>{"version"});
    }
    {
        // The minimum 1.2.4 is above the installed 1.2.3, so the update is required. The cancel
        // action is empty, and accepting opens the store without completing the check.
        VersionRun run("1.3.0", "1.2.4");
        run.Run(100);
        ASSERT_EQ(run.popups.size(), 1u);
        EXPECT_EQ(std::get<1>(run.popups[0]), Client::VersionChecker::HAVE_TO_UPDATE);
        EXPECT_FALSE(std::get<3>(run.popups[0])) << "no way past it but the store";
        std::get<2>(run.popups[0])();
        EXPECT_EQ(run.opened, std::vector<std::string>{"market://details?id=com.tarnwick.skarvo"});
        run.Run(500);
        EXPECT_EQ(run.popups.size(), 2u) << "back from the store, still too old: asked again";
        EXPECT_EQ(run.nexts, 0);
    }
    {
        // The installed version equals the latest, so the check passes without a question.
        VersionRun run("1.2.3", "1.0.0");
        run.Run(500);
        EXPECT_TRUE(run.popups.empty());
        EXPECT_EQ(run.nexts, 1);
    }
    {
        VersionRun run("1.2.3", "1.0.0");
        // The first two answers are replaced by a file with a single line, which lacks one of the
        // two versions although its status is 200. The third request gets the real file, hence the
        // count of 3.
        run.server->SetFault("version_info", {200, "1.2.3", 2});
        const double start = Motor::Time::realtimeSinceStartupAsDouble();
        run.Run(1000);
        EXPECT_EQ(run.server->Count("version_info"), 3) << "a file of one line is fetched again";
        EXPECT_EQ(run.nexts, 1);
        // Two failed fetches mean two pauses, so at least 2.0 seconds in total means an average of
        // one second or more for each.
        EXPECT_GE(Motor::Time::realtimeSinceStartupAsDouble() - start, 2.0)
            << "each time after the pause of a failed fetch";
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
