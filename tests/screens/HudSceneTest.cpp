#include <memory>
#include <string>
#include <vector>

#include "app/assets/AssetAssist.h"
#include "app/camera/TouchCamera.h"
#include "app/scenes/SceneManager.h"
#include "app/scenes/SceneServices.h"
#include "controllers/LordController.h"
#include "core/RequestCounter.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "hud/BattlePowerUpdateEvent.h"
#include "hud/HudScene.h"
#include "hud/HudSceneFx.h"
#include "hud/HudScreenFactories.h"
#include "hud/UIBaseHUD.h"
#include "hud/UIHUDBattlePower.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/world/ThronePrivilege.h"
#include "net/connection/Routes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScreenFixture.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/PopupMenuBase.h"
#include "ui/popups/UIRewardPopup.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::HudRewardList;
using Client::HudScene;
using Client::HudScreenFactories;
using Client::HudScreenLoad;
using Client::HudScreenLoadKind;

// A HUD scene as the city and world scenes make one: it queues the lord show on the lord trigger, plays its
// queue each frame, and is ready for shows while nothing covers the screen. It has no HUD canvas.
class TestHudScene : public HudScene {
public:
    // The HUD template the scene loads; none: the scene has no HUD.
    static inline const char* HudPath = nullptr;

    Client::UIBaseHUD* HUD() const override { return canvas.Get(); }
    bool OnLoadHUD() override {
        if (HudPath == nullptr) return false;
        canvas = Client::UIManager::Instance()->LoadUI<Client::UIBaseHUD>(HudPath, MainLayer()->transform());
        return canvas.Get() != nullptr;
    }
    void OnLoadCollector() override { ++collectors; }
    void OnPutDownAllianceBuildingCapital(const std::shared_ptr<const Model::AllianceBuilding>&) override {}
    void OnPutDownAllianceBuildingFlag() override {}
    void OnWorldCameraMove(EventArgs<>&) override {}
    void OnHudSceneFxTrigger(HudSceneFxTrigger trigger) override {
        triggers.push_back(trigger);
        if (trigger == HudSceneFxTrigger::LevelUpLord && fx)
            fx->Insert(std::make_shared<Client::LevelUpLordFxComponent>(*this));
    }
    bool CheckReadyToFx() override { return ScreenUncovered(); }
    void Awake() override {
        HudScene::Awake();
        fx = std::make_unique<Client::HudSceneFx>(*this);
    }
    Motor::Routine StartSequence() override {
        co_await HudScene::StartSequence();
        ReadyToHandler = true;
    }
    void LateUpdate() override {
        if (fx) fx->Update();
    }

    Motor::Ref<Client::UIBaseHUD> canvas;
    std::unique_ptr<Client::HudSceneFx> fx;
    std::vector<HudSceneFxTrigger> triggers;
    int collectors = 0;
};

// Another HUD scene (a scene class lives on the object of its own name).
class OtherHudScene : public TestHudScene {};

// A screen behind a slot: a popup that takes the lord level-up rewards.
class TestPopup : public Client::PopupMenuBase, public Client::HudScreens::ILordLevelUpPopup {
public:
    void Bind(const HudRewardList& rewards) override { binds.push_back(rewards); }
    std::vector<HudRewardList> binds;
};

constexpr const char* kCanvas = R"({"name": "Screen", "ui": true, "components": [{"type": "Canvas"}]})";

class HudSceneTest : public ScreenFixture {
protected:
    struct Made {
        std::string type;
        std::string path;
        Motor::Transform* parent;
        HudScreenLoadKind kind;
        HudScene* scene;
    };

    void SetUp() override {
        ScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        HudScreenFactories::Current().Clear();
        HudScreenFactories::ConnectSceneServices();
        for (const auto& slot : HudScene::Slots())
            if (!slot.screen->path.empty()) AddTemplate(std::string(slot.screen->path), kCanvas);
        AddTemplate("UI_Prefabs/Lord/Lord_DetailInfo", kCanvas);
        AddTemplates();
        user = Hub().CurrentUser().get();
        user->General().SetLevel(5);
        user->General().SetLastRewardedLevel(5);
        user->City().SetEffectCastleLevel(user->City().CastleLevel());
        hud = Client::Scene::Create<TestHudScene>(0);
        Client::SceneManager::Instance()->SetCurrentScene(hud);
        Frame();
        ASSERT_TRUE(hud->ReadyToHandler);
    }
    void TearDown() override {
        Client::LevelUpLordFxComponent::StartLordLevelUpTutorial() = nullptr;
        HudScreenFactories::Current().Clear();
        Client::SceneServices::Current().LoadPopupUI = nullptr;
        ScreenFixture::TearDown();
    }

    // The templates a scene needs before it starts.
    virtual void AddTemplates() {}
    // A factory that records what it was asked and makes a TestPopup (a template load, or a bare object for
    // the binders and the shared toast).
    void Record(const std::string& type) {
        HudScreenFactories::Current().Register(type, [this](const HudScreenLoad& load) -> Motor::Component* {
            made.push_back(
                {std::string(load.popupType), std::string(load.path), load.parent, load.kind, load.scene});
            if (load.kind == HudScreenLoadKind::Popup || load.kind == HudScreenLoadKind::UI)
                return HudScreenFactories::Load<TestPopup>(load);
            return Client::AssetAssist::CreateInstance<TestPopup>(std::string(load.popupType), load.parent);
        });
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    // Two lord levels gained with two profile updates between them.
    void GainTwoLevels() {
        user->General().SetLevel(6);
        hud->UpdateProfile();
        user->General().SetLevel(7);
        hud->UpdateProfile();
    }
    TestPopup* LordPopup() const { return dynamic_cast<TestPopup*>(hud->LordLevelUpPopup->CreatedValue()); }
    int UIBlocks() { return UI().UIBlockRequest().Count(); }
    int MainLayerHides() { return UI().MainLayerHideRequest().Count(); }

    Model::User* user = nullptr;
    TestHudScene* hud = nullptr;
    std::vector<Made> made;
};

TEST_F(HudSceneTest, EachSlotIsMadeOnceOnItsFirstReadByItsTypesFactory) {
    for (const auto& slot : HudScene::Slots())
        Record(std::string(slot.screen->popupType));
    EXPECT_TRUE(made.empty()) << "defining the slots made a screen";
    EXPECT_EQ(hud->collectors, 1);

    for (const auto& entry : HudScene::Slots()) {
        const Client::ScreenDeclaration& slot = *entry.screen;
        SCOPED_TRACE(std::string(slot.popupType));
        // The battle-power toast is made by its own class (the HUD's), not by a factory.
        if (slot.kind == HudScreenLoadKind::Own) continue;
        auto holder = hud->SlotOf(slot.popupType);
        ASSERT_TRUE(holder);
        made.clear();
        Motor::Component* first = holder->Value();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(holder->Value(), first);
        // The slots made with a slot also (the elite site's alliance screens, the chat's mail screens) come
        // first; the slot's own load is the last.
        ASSERT_FALSE(made.empty());
        const Made& own = made.back();
        EXPECT_EQ(own.type, slot.popupType);
        EXPECT_EQ(own.path, slot.path);
        EXPECT_EQ(own.kind, slot.kind);
        EXPECT_EQ(own.scene, slot.shared ? nullptr : hud);
        if (slot.kind == HudScreenLoadKind::Own)
            EXPECT_EQ(own.parent, nullptr);
        else
            EXPECT_EQ(own.parent, hud->PopupLayer()->transform());
        // A popup exists closed; a UI template stays as it is.
        if (slot.kind == HudScreenLoadKind::Popup) {
            EXPECT_FALSE(first->gameObject()->activeSelf());
        }
        if (slot.kind == HudScreenLoadKind::UI) {
            EXPECT_TRUE(first->gameObject()->activeSelf());
        }
        // Only the table's slots are reached through the scene's popup table.
        EXPECT_EQ(hud->GetPopupLazy(slot.popupType) == holder, slot.inTable);
    }
}

TEST_F(HudSceneTest, SlotsMadeTogetherAndUnderTheCurrentScenesPopupLayer) {
    for (const char* type : {"UIEliteResourceInformationPopup", "AllianceUIBind", "UIChatPopupMenu",
                             "MailBoxUIBind", "UIWatchtowerInfoPopup", "UIAllianceLeafletPopup"})
        Record(type);
    // Opening the elite resource site makes the alliance screens; opening the chat the mail screens.
    hud->UIEliteResourceInformationPopup->Value();
    EXPECT_TRUE(hud->AllianceUI->IsValueCreated());
    EXPECT_FALSE(hud->MailUI->IsValueCreated());
    hud->UIChatPopup->Value();
    EXPECT_TRUE(hud->MailUI->IsValueCreated());
    // The watchtower and alliance card go under the popup layer of the scene current when first read.
    Client::SceneManager::Instance()->SetCurrentScene(&CurrentScene());
    made.clear();
    hud->WatchtowerInfoPopup->Value();
    hud->AllianceLeafletPopup->Value();
    ASSERT_EQ(made.size(), 2u);
    for (const Made& m : made)
        EXPECT_EQ(m.parent, CurrentScene().PopupLayer()->transform()) << m.type;
    Client::SceneManager::Instance()->SetCurrentScene(hud);
}

TEST_F(HudSceneTest, ATypeWithoutAFactoryGivesNoScreenAndIsLoggedOnce) {
    LogCapture log;
    EXPECT_EQ(hud->Inventory->Value(), nullptr);
    EXPECT_EQ(hud->Inventory->Value(), nullptr);
    HudScreenFactories::Current().Create(HudScreenLoad{"UIInventoryPopup", "", nullptr});
    std::size_t lines = 0;
    for (const auto& line : log.Lines())
        if (line.text.find("UIInventoryPopup") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1u);
    // The actions on a missing screen do nothing, and never fail.
    hud->OnClickInventory();
    hud->CallLordUI();
    hud->OpenCityBuffDetailsForVIP();
    hud->UpdateResource();
    hud->LeaveAlliance(3);
    EXPECT_TRUE(Presented().popups.empty());
    // A factory registered twice is a wiring fault.
    Record("UIInventoryPopup");
    EXPECT_THROW(Record("UIInventoryPopup"), std::logic_error);
}

TEST_F(HudSceneTest, TheBasePopupsOfEveryScenesComeFromTheFactoriesToo) {
    Record("UIAbilityDetailPopup");
    auto slot = hud->GetPopupLazy("UIAbilityDetailPopup");
    ASSERT_TRUE(slot);
    Motor::Component* popup = slot->Value();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].path, "UI_Prefabs/Lord/Lord_DetailInfo");
    EXPECT_EQ(made[0].parent, hud->PopupLayer()->transform());
    EXPECT_FALSE(popup->gameObject()->activeSelf()) << "a base popup exists closed";
}

TEST_F(HudSceneTest, ProfileUpdatesFireTheLevelUpTriggers) {
    using T = HudScene::HudSceneFxTrigger;
    hud->fx.reset(); // triggers only
    // One level: one lord trigger; the next update with the same level fires nothing.
    user->General().SetLevel(6);
    hud->UpdateProfile();
    hud->UpdateProfile();
    EXPECT_EQ(hud->triggers, std::vector<T>{T::LevelUpLord});
    // Two levels between two updates: one trigger.
    hud->triggers.clear();
    user->General().SetLevel(8);
    hud->UpdateProfile();
    EXPECT_EQ(hud->triggers, std::vector<T>{T::LevelUpLord});
    // A castle whose shown level lags fires at every update until the shown level catches up.
    hud->triggers.clear();
    user->City().SetEffectCastleLevel(user->City().CastleLevel() - 1);
    hud->UpdateProfile();
    hud->UpdateProfile();
    user->City().SetEffectCastleLevel(user->City().CastleLevel());
    hud->UpdateProfile();
    EXPECT_EQ(hud->triggers, (std::vector<T>{T::LevelUpCastle, T::LevelUpCastle}));
}

TEST_F(HudSceneTest, TwoLordLevelUpsUnderARewardPopupGiveOneShowAfterItCloses) {
    Record("UILordLevelUpPopup");
    std::vector<int32_t> lessons;
    Client::LevelUpLordFxComponent::StartLordLevelUpTutorial() = [&](int32_t previousRewarded) {
        lessons.push_back(previousRewarded);
    };
    const int32_t rewardedBefore = user->General().LastRewardedLevel();
    auto* rewardObject = Motor::GameObject::Create("RewardPopup");
    rewardObject->AddComponent<Client::UIRewardPopup>();
    GainTwoLevels();
    ASSERT_EQ(hud->fx->ProcessList().size(), 1u) << "the second level-up was queued again";
    Frames(10);
    EXPECT_FALSE(hud->fx->ProcessingEffect()) << "a show started under the reward popup";
    EXPECT_TRUE(Requests().To(Routes::Lord::RewardLevelup).empty());

    rewardObject->SetActive(false);
    Frames(3);
    ASSERT_TRUE(hud->fx->ProcessingEffect());
    EXPECT_EQ(UIBlocks(), 1);
    EXPECT_EQ(MainLayerHides(), 1);
    const auto sent = Requests().To(Routes::Lord::RewardLevelup);
    ASSERT_EQ(sent.size(), 1u);
    Requests().Reply(sent[0], std::any(Client::Controller::LordController::RewardList{}));
    Frames(2);
    ASSERT_NE(LordPopup(), nullptr);
    EXPECT_TRUE(LordPopup()->IsOpen);
    EXPECT_EQ(LordPopup()->binds.size(), 1u);
    EXPECT_EQ(UIBlocks(), 0) << "the popup is shown: the UI takes taps again";
    EXPECT_EQ(user->General().LastRewardedLevel(), 7);
    EXPECT_EQ(lessons, std::vector<int32_t>{rewardedBefore}) << "the lesson hears the level rewarded before";
    // The show lasts while the popup is open; closing it brings the HUD back and ends the show.
    Frames(5);
    EXPECT_TRUE(hud->fx->ProcessingEffect());
    hud->HideLordLevelUpPopup();
    Frames(3);
    EXPECT_FALSE(hud->fx->ProcessingEffect());
    EXPECT_TRUE(hud->fx->ProcessList().empty());
    EXPECT_EQ(MainLayerHides(), 0);
    EXPECT_TRUE(hud->MainLayer()->Activate);
    EXPECT_EQ(Requests().To(Routes::Lord::RewardLevelup).size(), 1u);
    Motor::Object::Destroy(rewardObject);
}

TEST_F(HudSceneTest, ALevelAlreadyRewardedShowsThePopupWithoutARequest) {
    Record("UILordLevelUpPopup");
    user->General().SetLevel(6);
    user->General().SetLastRewardedLevel(6);
    hud->UpdateProfile();
    Frames(3);
    EXPECT_TRUE(Requests().To(Routes::Lord::RewardLevelup).empty());
    ASSERT_NE(LordPopup(), nullptr);
    ASSERT_EQ(LordPopup()->binds.size(), 1u);
    EXPECT_TRUE(LordPopup()->binds[0].empty());
}

// A reward request that fails or is never answered: the show gives up after its bounded wait, gives back
// the UI and the main layer, and leaves the queue free; a late answer shows nothing.
TEST_F(HudSceneTest, AShowWhoseRewardNeverArrivesEndsAfterABoundedWait) {
    for (const bool fails : {true, false}) {
        SCOPED_TRACE(fails ? "the request fails" : "the request is never answered");
        HudScreenFactories::Current().Clear();
        Record("UILordLevelUpPopup");
        Requests().Clear();
        user->General().SetLastRewardedLevel(user->General().Level());
        GainTwoLevels();
        Frames(3);
        const auto sent = Requests().To(Routes::Lord::RewardLevelup);
        ASSERT_EQ(sent.size(), 1u);
        if (fails) Requests().ReplyError(sent[0], ExceptionCode::Unknown);
        Advance(Client::LevelUpLordFxComponent::RewardReplyTimeout - 1.0);
        EXPECT_TRUE(hud->fx->ProcessingEffect()) << "the show gave up early";
        EXPECT_EQ(UIBlocks(), 1);
        Advance(2.0);
        EXPECT_FALSE(hud->fx->ProcessingEffect());
        EXPECT_TRUE(hud->fx->ProcessList().empty());
        EXPECT_EQ(UIBlocks(), 0);
        EXPECT_EQ(MainLayerHides(), 0);
        EXPECT_TRUE(hud->MainLayer()->Activate);
        if (!fails) {
            Requests().Reply(sent[0], std::any(Client::Controller::LordController::RewardList{}));
            Frames(2);
        }
        EXPECT_TRUE(LordPopup() == nullptr || LordPopup()->binds.empty()) << "a late answer opened the popup";
        user->General().SetLevel(user->General().Level() - 2);
        hud->LordLevelCache = user->General().Level();
    }
}

TEST_F(HudSceneTest, AnExitOrADestroyedSceneMidShowGivesBackEveryBlock) {
    auto* cameraObject = Motor::GameObject::Create("TouchCamera");
    auto* camera = cameraObject->AddComponent<Client::TouchCamera>();
    ASSERT_TRUE(camera->InputBlockRequest);
    hud->Camera = camera;
    Record("UILordLevelUpPopup");
    GainTwoLevels();
    Frames(3);
    ASSERT_TRUE(hud->fx->ProcessingEffect());
    EXPECT_EQ(UIBlocks(), 1);
    EXPECT_EQ(MainLayerHides(), 1);
    EXPECT_EQ(camera->InputBlockRequest->Count(), 1);

    hud->Exit();
    EXPECT_EQ(UIBlocks(), 0);
    EXPECT_EQ(MainLayerHides(), 0);
    EXPECT_EQ(camera->InputBlockRequest->Count(), 0);
    EXPECT_TRUE(hud->MainLayer()->Activate);
    // The stopped show's answer, when it comes, shows nothing.
    const auto sent = Requests().To(Routes::Lord::RewardLevelup);
    ASSERT_EQ(sent.size(), 1u);
    Requests().Reply(sent[0], std::any(Client::Controller::LordController::RewardList{}));
    Frames(2);
    EXPECT_TRUE(LordPopup() == nullptr || LordPopup()->binds.empty());

    // A scene object that goes away without its exit gives back the same.
    auto* second = Client::Scene::Create<OtherHudScene>(0);
    Client::SceneManager::Instance()->SetCurrentScene(second);
    Frame();
    second->Camera = camera;
    user->General().SetLevel(9);
    second->UpdateProfile();
    Frames(3);
    ASSERT_TRUE(second->fx->ProcessingEffect());
    EXPECT_EQ(UIBlocks(), 1);
    Motor::Object::Destroy(second->gameObject());
    Frame();
    EXPECT_EQ(UIBlocks(), 0);
    EXPECT_EQ(MainLayerHides(), 0);
    EXPECT_EQ(camera->InputBlockRequest->Count(), 0);
    Client::SceneManager::Instance()->SetCurrentScene(hud);
    Motor::Object::Destroy(cameraObject);
}

TEST_F(HudSceneTest, ShowsOfTwoKindsPlayOneAfterTheOther) {
    // A show of another kind that lasts until it is told to end.
    struct Held : Client::HudSceneFxComponent {
        explicit Held(HudScene& scene) : HudSceneFxComponent(scene, 7) {}
        Motor::Routine Execute() override {
            const auto told = [this] { return done; };
            co_await Motor::WaitUntil(told);
        }
        Motor::Routine End() override { co_return; }
        bool done = false;
    };
    Record("UILordLevelUpPopup");
    auto held = std::make_shared<Held>(*hud);
    hud->fx->Insert(held);
    hud->fx->Insert(std::make_shared<Held>(*hud)); // the same kind: dropped
    user->General().SetLevel(6);
    hud->UpdateProfile();
    ASSERT_EQ(hud->fx->ProcessList().size(), 2u);
    Frames(5);
    EXPECT_EQ(hud->fx->ProcessingEffect(), held);
    EXPECT_TRUE(Requests().To(Routes::Lord::RewardLevelup).empty());
    held->done = true;
    Frames(4);
    EXPECT_EQ(Requests().To(Routes::Lord::RewardLevelup).size(), 1u) << "the lord show follows the first";
}

// The same scene with the HUD canvas of the sample content.
class HudSceneWithHudTest : public HudSceneTest {
protected:
    void AddTemplates() override {
        AddSampleTemplate(Client::UIBaseHUD::AssetPath);
        AddSampleTemplate(Client::UIToastMessageIncleaseBattlePower::AssetPath);
        TestHudScene::HudPath = Client::UIBaseHUD::AssetPath;
    }
    void TearDown() override {
        TestHudScene::HudPath = nullptr;
        HudSceneTest::TearDown();
    }
    // A tap on a node of the HUD.
    void TapHud(std::string_view path) {
        Motor::Transform* node = hud->HUD()->transform()->Find(path);
        auto* rect = dynamic_cast<Motor::RectTransform*>(node);
        ASSERT_NE(rect, nullptr) << "no HUD node " << path;
        TapAt(Motor::RectTransformUtility::WorldRect(*rect).center());
    }
};

TEST_F(HudSceneWithHudTest, TheHudsButtonsOpenTheScenesScreensAndTheJoinNoticeFollowsTheReward) {
    ASSERT_NE(hud->HUD(), nullptr);
    Record("UIInventoryPopup");
    EXPECT_FALSE(hud->Inventory->IsValueCreated()) << "the inventory was made before it was asked for";
    TapHud("Group_Bottom/Group_Common/Group_Menu/02_btn");
    auto* inventory = dynamic_cast<TestPopup*>(hud->Inventory->CreatedValue());
    ASSERT_NE(inventory, nullptr);
    EXPECT_TRUE(inventory->IsOpen);

    Motor::GameObject* notice = hud->HUD()->NotifyJoinAlliancePanel();
    ASSERT_NE(notice, nullptr);
    user->Alliance().SetReceivedInitialReward(false);
    hud->AllianceJoinedOrCreated(12);
    EXPECT_TRUE(notice->activeSelf());
    // The notice says what its button is for.
    Motor::Transform* words = notice->transform()->Find("Text");
    auto* text = words != nullptr ? words->gameObject()->GetComponent<Motor::Text>() : nullptr;
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->text().find("alliance"), std::string::npos)
        << "the join notice reads \"" << text->text() << "\"";
    user->Alliance().SetReceivedInitialReward(true);
    hud->CheckAllianceReceivedInitialReward();
    EXPECT_FALSE(notice->activeSelf());
}

// The join notice stands over the chat line at the menu's right: a tap on it or its button joins, where the
// chat line drawn over it took the tap and opened the chat.
TEST_F(HudSceneWithHudTest, TheJoinNoticesButtonOpensTheAllianceOverTheChatLine) {
    ASSERT_NE(hud->HUD(), nullptr);
    Motor::GameObject* notice = hud->HUD()->NotifyJoinAlliancePanel();
    ASSERT_NE(notice, nullptr);
    user->Alliance().SetReceivedInitialReward(false);
    hud->AllianceJoinedOrCreated(12);
    ASSERT_TRUE(notice->activeInHierarchy());
    int alliance = 0, chat = 0;
    hud->HUD()->SetInvokeAlliance([&alliance](void*, EventArgs<>&) { ++alliance; });
    hud->HUD()->SetInvokeChatting([&chat](void*, EventArgs<>&) { ++chat; });
    Frame();
    TapHud("Group_Bottom/Group_Common/Group_Menu/NoticeInfo/Btn");
    EXPECT_EQ(alliance, 1) << "the notice's button joins";
    EXPECT_EQ(chat, 0) << "the chat line took the notice's tap";
    TapHud("Group_Bottom/Group_Common/Group_Menu/NoticeInfo/Text");
    EXPECT_EQ(alliance, 2) << "the notice's words join as its button does";
    EXPECT_EQ(chat, 0) << "the chat line took the tap on the notice's words";
    // Still the chat line's own tap where the notice leaves it.
    TapHud("Group_Bottom/Group_Common/Group_Chatting/Text");
    EXPECT_EQ(chat, 1);
}

// The alliance screens and the throne manager as the scene reaches them.
class TestAllianceBind : public ::MonoObject, public Client::HudScreens::IAllianceUIBind {
public:
    void RequestUI() override { calls.push_back("RequestUI"); }
    void OpenGift() override { calls.push_back("OpenGift"); }
    void OpenGift(std::int32_t key) override { calls.push_back("OpenGift " + std::to_string(key)); }
    void ReceiveGift(std::int32_t key) override { calls.push_back("ReceiveGift " + std::to_string(key)); }
    void UpdateTerritory() override { calls.push_back("UpdateTerritory"); }
    void UpdateAllianceMember() override { calls.push_back("UpdateAllianceMember"); }
    void UpdateAllianceSupportList() override { calls.push_back("UpdateAllianceSupportList"); }
    bool IsOpenAllianceUI() const override { return false; }
    void CloseWhenOpen() override { calls.push_back("CloseWhenOpen"); }
    std::int32_t NotifyCount() const override { return 0; }
    void SupportAll() override { calls.push_back("SupportAll"); }
    void UpdateResearch(std::int32_t id) override { calls.push_back("UpdateResearch " + std::to_string(id)); }
    void OnUpdateUnion() override { calls.push_back("OnUpdateUnion"); }
    void OnUpdateDiplomacies() override { calls.push_back("OnUpdateDiplomacies"); }
    void RequestAllianceSimpleList(const std::vector<std::int32_t>&) override {
        calls.push_back("RequestAllianceSimpleList");
    }
    std::vector<std::string> calls;
};

class TestThroneManager : public Client::PopupMenuBase, public Client::HudScreens::IThroneManager {
public:
    void Open(std::int32_t tab) override { tabs.push_back(tab); }
    void OpenTitle(std::shared_ptr<Model::UserAppearance>) override { tabs.push_back(-1); }
    std::vector<std::int32_t> tabs;
};

TEST_F(HudSceneTest, ForwardingHandlersNeverMakeTheAllianceScreensAndTheOthersDo) {
    HudScreenFactories::Current().Register(
        "AllianceUIBind", [](const HudScreenLoad& load) -> Motor::Component* {
            return Client::AssetAssist::CreateInstance<TestAllianceBind>("AllianceUIBind", load.parent);
        });
    hud->UpdateAllianceMember();
    hud->UpdateAllianceSupportList();
    hud->LeaveAlliance(3);
    hud->RefreshNotify();
    EXPECT_FALSE(hud->AllianceUI->IsValueCreated());
    hud->OpenGift(4);
    hud->ReceiveGift(5);
    hud->RefershAllianceTerritoryUI();
    hud->UpdateAllianceMember();
    hud->LeaveAlliance(3); // the alliance screens are closed: no popup
    auto* bind = dynamic_cast<TestAllianceBind*>(hud->AllianceUI->CreatedValue());
    ASSERT_NE(bind, nullptr);
    EXPECT_EQ(bind->calls, (std::vector<std::string>{"OpenGift 4", "ReceiveGift 5", "UpdateTerritory",
                                                     "UpdateAllianceMember"}));
    EXPECT_TRUE(Presented().popups.empty());
}

TEST_F(HudSceneTest, ThroneManagementOpensOnItsSettingTabOnceThePrivilegesArrive) {
    HudScreenFactories::Current().Register<TestThroneManager>("UIThroneManager");
    hud->OnClickedManageThrone();
    const auto sent = Requests().To(Routes::Throne::GetThronePrivilege);
    ASSERT_EQ(sent.size(), 1u);
    Frames(2);
    EXPECT_FALSE(hud->ThroneManagerPopup->IsValueCreated()) << "opened before the privileges arrived";
    Requests().Reply(sent[0], std::any(std::make_shared<Model::World::ThronePrivilege>()));
    Frame();
    auto* manager = dynamic_cast<TestThroneManager*>(hud->ThroneManagerPopup->CreatedValue());
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->tabs, std::vector<std::int32_t>{Client::HudScreens::IThroneManager::SettingTab});
}

TEST_F(HudSceneWithHudTest, ARiseInBattlePowerUnderAFullPopupPlaysTheBannerInsteadOfTheHud) {
    constexpr const char* kBanner = "BattlePoint_Banner(Clone)";
    Client::BattlePowerUpdateEvent* tracker = hud->BattlePowerUpdater();
    ASSERT_NE(tracker, nullptr) << "the start made no battle-power tracker";
    const std::int32_t origin = tracker->OrginBattlePower();
    // With the HUD in view the HUD plays the rise; the banner is never made.
    tracker->UpdateExpire(origin + 300);
    EXPECT_EQ(Client::AssetAssist::FindObject(kBanner), nullptr);
    // A full popup hides the main layer: the banner shows the rise.
    UI().RequestHideMainLayer();
    ASSERT_FALSE(hud->MainLayer()->Activate);
    tracker->UpdateExpire(origin + 800);
    Motor::Transform* banner = Client::AssetAssist::FindObject(kBanner);
    ASSERT_NE(banner, nullptr);
    Motor::Transform* number = banner->Find("BattlePoint_Message/Text_Group/Text_Num");
    ASSERT_NE(number, nullptr);
    EXPECT_TRUE(number->gameObject()->activeInHierarchy());
    EXPECT_EQ(number->gameObject()->GetComponent<Motor::Text>()->text(), "500");
    UI().RequestShowMainLayer();
}

// The HUD's figure is the player's battle power whatever moved it: troops back from a march raise it with no
// profile update, and a HUD made afterwards (the other scene's) shows the same figure.
TEST_F(HudSceneWithHudTest, TheBattlePowerFigureFollowsThePlayersPowerWithoutAProfileUpdate) {
    Client::UIHUDBattlePower* power = hud->HUD()->BattelPower();
    ASSERT_NE(power, nullptr);
    const auto figure = [](Client::UIHUDBattlePower* widget) {
        return widget->BattlePower() ? widget->BattlePower()->Text().value_or("") : std::string();
    };
    const int64_t before = user->TotalPower();
    EXPECT_EQ(figure(power), Client::UITextExtension::AsCommaString(before));
    user->Army().AddTroops(4010101, 500);
    ASSERT_GT(user->TotalPower(), before);
    // The next reading of the figure, then its roll.
    Frames(static_cast<int>(
        (Client::UIHUDBattlePower::WatchPeriod + Client::UIHUDBattlePower::RollEnd + 0.2f) / FrameSeconds));
    const std::string shown = figure(power);
    EXPECT_EQ(shown, Client::UITextExtension::AsCommaString(user->TotalPower()));

    auto* other = Client::Scene::Create<OtherHudScene>(0);
    Client::SceneManager::Instance()->SetCurrentScene(other);
    Frame();
    ASSERT_NE(other->HUD(), nullptr);
    ASSERT_NE(other->HUD()->BattelPower(), nullptr);
    EXPECT_EQ(figure(other->HUD()->BattelPower()), shown);
}

// The forge and its craft-result popup.
class TestForgeBind : public ::MonoObject, public Client::HudScreens::IForgeUIBind {
public:
    void OpenPopupMenu() override {}
    void OpenEquipmentPopup(void*, Model::EquipmentSlot) override {}
    void OnEquipInventory(Model::EquipmentSlot, std::int32_t) override {}
    void OnResultRefreshItemList(const Client::EquipmentResult& result) override {
        refreshed.push_back(result.EquipmentID);
    }
    bool IsReinforcePopup(const void* sender) const override { return sender == &reinforce; }
    int reinforce = 0; // the reinforce screen stands in as its address
    std::vector<std::int32_t> refreshed;
};

class TestCraftResultPopup : public Client::PopupMenuBase, public Client::HudScreens::ICraftResultPopup {
public:
    void OpenItemResult(const Client::EquipmentResult& result, std::function<void()> completed) override {
        results.push_back(result.EquipmentID);
        previousQualities.push_back(result.PreviousQuality);
        completions.push_back(std::move(completed));
    }
    std::vector<std::int32_t> results;
    std::vector<std::int32_t> previousQualities;
    std::vector<std::function<void()>> completions;
};

TEST_F(HudSceneTest, AFinishedCraftShowsItsResultAndAReinforceRefreshesTheForgeWhenTheResultCompletes) {
    HudScreenFactories::Current().Register("ForgeUIBind", [](const HudScreenLoad& load) -> Motor::Component* {
        return Client::AssetAssist::CreateInstance<TestForgeBind>("ForgeUIBind", load.parent);
    });
    HudScreenFactories::Current().Register<TestCraftResultPopup>("UICraftResultPopup");
    auto* forge = dynamic_cast<TestForgeBind*>(hud->ForgeUI->Value());
    ASSERT_NE(forge, nullptr);
    // Arguments of another kind are no craft.
    EventArgs<std::int32_t> other(5);
    hud->OnCompleteItemCraft(nullptr, other);
    EXPECT_FALSE(hud->CraftResultPopup->IsValueCreated());

    EventArgs<std::int32_t, bool> crafted(41, true);
    hud->OnCompleteItemCraft(nullptr, crafted); // the equipment controller's craft
    Client::ReinforceResultArgs reinforced(42, 4);
    hud->OnCompleteItemCraft(&forge->reinforce, reinforced);
    auto* popup = dynamic_cast<TestCraftResultPopup*>(hud->CraftResultPopup->CreatedValue());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->results, (std::vector<std::int32_t>{41, 42}));
    EXPECT_EQ(popup->previousQualities, (std::vector<std::int32_t>{0, 4})) << "the reinforcement's start";
    ASSERT_EQ(popup->completions.size(), 2u);
    EXPECT_FALSE(popup->completions[0]) << "a craft outside the reinforce screen has no completion";
    ASSERT_TRUE(popup->completions[1]);
    EXPECT_TRUE(forge->refreshed.empty());
    popup->completions[1]();
    EXPECT_EQ(forge->refreshed, std::vector<std::int32_t>{42});
}

// A scene's requests are let go when it ends: a reply that comes later still lands in the player's state
// (the controller's part) but calls nothing the scene handed over. A scene over another owns the requests
// made while it is on top; once it closed, the one below owns the next ones again.
TEST_F(HudSceneTest, RequestsAnsweredAfterTheirSceneEndedChangeThePlayerButCallNothing) {
    using Rewards = Client::Controller::LordController::RewardList;
    static constexpr std::int32_t itemID = 1700001;
    auto& lord = Hub().Lord();
    const auto rewardAsked = [this](int count) {
        const auto sent = Requests().To(Routes::Lord::RewardLevelup);
        EXPECT_EQ(sent.size(), static_cast<size_t>(count));
        return sent.empty() ? RecordingFront::Call{} : sent.back();
    };
    const auto answer = [this](const RecordingFront::Call& call, int items) {
        Requests().Reply(call, std::any(Rewards{{itemID, items}}));
        Frames(2);
    };
    user->General().SetLevel(6);
    hud->LordLevelCache = 6;
    const std::int32_t held = user->Inventory().GetItemCount(itemID);
    int overlayCalls = 0;
    int hudCalls = 0;
    Requests().Clear();

    auto* over = Client::Scene::Create<OtherHudScene>(1);
    Client::SceneManager::Instance()->SetCurrentScene(over);
    Frame();
    lord.RewardLevelup([&overlayCalls](const Rewards&) { ++overlayCalls; });
    const auto fromOverlay = rewardAsked(1);
    over->Exit();
    Client::SceneManager::Instance()->SetCurrentScene(hud);
    hud->Restore();
    answer(fromOverlay, 2);
    EXPECT_EQ(overlayCalls, 0) << "the closed scene's completion ran";
    EXPECT_EQ(user->Inventory().GetItemCount(itemID), held + 2) << "the reply was lost with its scene";
    EXPECT_EQ(user->General().LastRewardedLevel(), 6);

    lord.RewardLevelup([&hudCalls](const Rewards&) { ++hudCalls; });
    answer(rewardAsked(2), 1);
    EXPECT_EQ(hudCalls, 1) << "the restored scene's request was let go";

    lord.RewardLevelup([&hudCalls](const Rewards&) { ++hudCalls; });
    const auto pending = rewardAsked(3);
    hud->Exit();
    answer(pending, 1);
    EXPECT_EQ(hudCalls, 1);
    EXPECT_EQ(user->Inventory().GetItemCount(itemID), held + 4);
    Motor::Object::Destroy(over->gameObject());
    Frame();
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
