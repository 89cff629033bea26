// The HUD as the client composes it, from where a returning player starts: the local servers over loopback,
// the real wiring, HUD slots and screen factories, and taps made through the engine's input.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/camera/CameraTypes.h"
#include "app/scenes/SceneManager.h"
#include "app/sound/BGMAudioSource.h"
#include "app/sound/SoundManager.h"
#include "city/interaction/UIBuildingGauge.h"
#include "city/queues/CityQueueManager.h"
#include "city/scene/CityScene.h"
#include "controllers/ChatController.h"
#include "controllers/GameController.h"
#include "controllers/WorldController.h"
#include "core/TimeHelper.h"
#include "core/scene/Scheduler.h"
#include "data/Cost.h"
#include "data/ModifierTrait.h"
#include "data/PlayerIcon.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/RenderBackend.h"
#include "engine/input/InputScript.h"
#include "engine/ui/CanvasRendering.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "heroes/lord/DivinePowerPopups.h"
#include "heroes/lord/DivinePowerUsedFx.h"
#include "hud/DivinePowerSkillShortcut.h"
#include "hud/HudScene.h"
#include "hud/HudScreenFactories.h"
#include "hud/UIBaseHUD.h"
#include "hud/bubbles/BubbleIndicator.h"
#include "model/records/MarchAlert.h"
#include "model/user/CityQueue.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserDivinePowerComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserWorldComponent.h"
#include "net/connection/Routes.h"
#include "social/chat/UIChatPopupMenu.h"
#include "tests/app/startup/StartupFixture.h"
#include "tools/localserver/LocalRouteValues.h"
#include "ui/controls/Image.h"
#include "ui/controls/InputField.h"
#include "ui/controls/Label.h"
#include "ui/popups/UIPopupTypes.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

class HudWiringEndToEnd : public StartupFixture {
protected:
    // The castle starts quiet: the tests announce the attacks they look at.
    HudWiringEndToEnd() {
        returningPlayers = true;
        sampleAttack = false;
    }

    static Client::CityScene* City() {
        return Client::SceneManager::Verify()
                   ? Client::SceneManager::Instance()->SceneCast<Client::CityScene>()
                   : nullptr;
    }
    // Launches with the screens and runs until the returning player's city is ready under its HUD.
    void EnterCity() {
        Launch(true, true, [] {
            Client::RegisterUIPopupTypes();
            Client::CameraTypes::Register();
        });
        ASSERT_TRUE(RunUntil([&] { return logins > 0; }));
        ASSERT_TRUE(RunUntil([&] { return City() != nullptr && City()->HUD() != nullptr; }));
        RunFor(0.5f);
        // The day's attendance reward covers the city: the player puts it away first.
        for (int i = 0; i < 5; ++i) {
            Client::CommonPopupBase* top = Client::UIManager::Instance()->StackTop();
            Motor::Transform* close = top != nullptr && top->IsOpen ? top->FindChild("btn_Close") : nullptr;
            if (close == nullptr) break;
            Tap(close);
            RunFor(0.2f);
        }
    }
    // A finger pressed and lifted on the middle of the node, over two frames.
    void Tap(Motor::Transform* node) {
        auto* rect = dynamic_cast<Motor::RectTransform*>(node);
        ASSERT_NE(rect, nullptr);
        const Motor::Vector2 point = Motor::RectTransformUtility::WorldRect(*rect).center();
        input.TouchBegin(0, point);
        Motor::Runtime::Tick(0.02f);
        input.Next();
        input.TouchEnd(0);
        Motor::Runtime::Tick(0.02f);
        input.Next();
    }
    // The active node of that name under the node, depth first.
    static Motor::Transform* FindActive(Motor::Transform* node, const std::string& name) {
        if (node == nullptr || !node->gameObject()->activeInHierarchy()) return nullptr;
        if (node->gameObject()->name() == name) return node;
        for (int i = 0; i < node->childCount(); ++i)
            if (Motor::Transform* found = FindActive(node->GetChild(i), name)) return found;
        return nullptr;
    }
    // The node of that name under the node, shown or not, depth first.
    static Motor::Transform* FindAny(Motor::Transform* node, const std::string& name) {
        if (node == nullptr) return nullptr;
        if (node->gameObject()->name() == name) return node;
        for (int i = 0; i < node->childCount(); ++i)
            if (Motor::Transform* found = FindAny(node->GetChild(i), name)) return found;
        return nullptr;
    }
    // The HUD's skill bar, opened by its icon: its first slot's button when a power stands there.
    Client::DivinePowerSkillButton* OpenFirstPowerSlot(Client::UIBaseHUD* hud) {
        Motor::Transform* group = FindAny(hud->transform(), "Group_LordSkill");
        if (group == nullptr || group->Find("Icon") == nullptr) return nullptr;
        Tap(group->Find("Icon"));
        RunFor(0.2f);
        Client::DivinePowerSkillButton* slot = hud->DivinePowerSkillShortcutBar()->SkillButton(0);
        return slot != nullptr && slot->Cache() ? slot : nullptr;
    }
    std::vector<Tools::ReceivedRequest> Sent(std::string_view route) const {
        std::vector<Tools::ReceivedRequest> found;
        for (const auto& request : gameServer->Requests())
            if (request.Route == route) found.push_back(request);
        return found;
    }

    Motor::InputScript input;
};

// What the client's wiring leaves to no one: every HUD slot has its screen factory, the presenter hooks the
// controllers call are installed, and the HUD's chat line can name the sender's alliance.
TEST_F(HudWiringEndToEnd, EveryHudSlotHasAFactoryAndEveryPresenterHookIsInstalled) {
    EnterCity();
    std::vector<std::string> missing;
    for (const auto& slot : Client::HudScene::Slots()) {
        // The battle-power toast makes itself.
        if (slot.screen->kind == Client::HudScreenLoadKind::Own) continue;
        if (!Client::HudScreenFactories::Current().Has(slot.screen->popupType))
            missing.emplace_back(slot.screen->popupType);
    }
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);

    auto& presenter = Game()->Presenter();
    EXPECT_TRUE(presenter.ShowToast && presenter.CreateBasicPopup && presenter.CreateErrorPopup &&
                presenter.CreateWarning && presenter.ShowNewsTicker && presenter.ClearSpinner &&
                presenter.CreateRewardPopup && presenter.UpdateScoutMail);
    EXPECT_TRUE(presenter.EnterPlatform) << "1023 renews the platform token";
    EXPECT_TRUE(presenter.Quit) << "1024 quits";
    EXPECT_TRUE(presenter.ClosePurchasePopup) << "4308's OK closes the purchase screen";
    EXPECT_TRUE(presenter.UpdateAlert) << "an incoming march refreshes the alarm";
    EXPECT_TRUE(presenter.AttachGatherReportIcon);
    EXPECT_TRUE(presenter.TrackingEvent);
    ASSERT_TRUE(Game()->Chat().CashShop);
    EXPECT_TRUE(Game()->Chat().CashShop()) << "the city has a cash shop to offer";
    EXPECT_TRUE(City()->HUD()->RequestAllianceShortName);
}

// A tap on the HUD's chat line opens the chat; a banned word typed there goes out masked, though nothing
// else has made the word filter yet.
TEST_F(HudWiringEndToEnd, ABannedWordTypedInTheChatGoesOutMasked) {
    EnterCity();
    Motor::Transform* line = FindActive(City()->HUD()->transform(), "Group_Chatting");
    ASSERT_NE(line, nullptr);
    Tap(FindActive(line, "Text"));
    RunFor(0.3f);
    auto* chat = City()->UIChatPopup
                     ? dynamic_cast<Client::UIChatPopupMenu*>(City()->UIChatPopup->CreatedValue())
                     : nullptr;
    ASSERT_NE(chat, nullptr) << "the chat line opens nothing";
    ASSERT_TRUE(chat->IsOpen);
    ASSERT_NE(chat->ChatInput(), nullptr);
    chat->ChatInput()->SetText("hello Frog there");
    Tap(FindActive(chat->transform(), "Send_Btn"));
    ASSERT_TRUE(RunUntil([&] { return !Sent(Routes::Chat::SendPublic.Name).empty(); }));
    const auto sent = Sent(Routes::Chat::SendPublic.Name);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Tools::RouteValues::Arg<std::string>(sent[0], 0).value_or(""), "hello **** there");
}

// The HUD's profile shows the player's own portrait, and a building queue at rest says so.
TEST_F(HudWiringEndToEnd, TheProfileShowsThePlayersPortraitAndAnIdleQueueSaysIdle) {
    EnterCity();
    Motor::Transform* profile = FindAny(City()->HUD()->transform(), "btn_User_Profile");
    ASSERT_NE(profile, nullptr);
    auto* face = profile->Find("Photo/Photo_mask/Face_Img");
    ASSERT_NE(face, nullptr);
    const auto* image = face->gameObject()->GetComponent<Motor::Image>();
    ASSERT_TRUE(image != nullptr && image->sprite());
    const auto row = Model::PlayerIcon::Get(Game()->CurrentUser()->General().IconIndex());
    ASSERT_NE(row, nullptr) << "a new player's portrait is in the table";
    EXPECT_EQ(image->sprite()->name(), row->Icon());

    Motor::Transform* queue = FindAny(City()->HUD()->transform(), "Group_Build");
    ASSERT_NE(queue, nullptr);
    Motor::Transform* idle = FindActive(queue, "Idle_Text");
    ASSERT_NE(idle, nullptr) << "an idle queue shows its word";
    const auto* word = idle->gameObject()->GetComponent<Motor::Text>();
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->text(), "Idle");
}

// A returning player put the divine power he learned on his first table: the HUD's skill bar, opened by its
// icon, shows it in the first slot, and a tap there offers the use that the server then keeps.
TEST_F(HudWiringEndToEnd, TheLearnedDivinePowerStandsOnTheHudsSkillBarAndIsUsedFromIt) {
    EnterCity();
    Client::UIBaseHUD* hud = City()->HUD();
    Motor::Transform* group = FindAny(hud->transform(), "Group_LordSkill");
    ASSERT_NE(group, nullptr);
    Motor::Transform* toggle = group->Find("Icon");
    ASSERT_NE(toggle, nullptr);
    Tap(toggle);
    RunFor(0.2f);
    ASSERT_TRUE(hud->DivinePowerSkillShortcutActivated());
    Client::DivinePowerSkillShortcut* bar = hud->DivinePowerSkillShortcutBar();
    ASSERT_NE(bar, nullptr);
    Client::DivinePowerSkillButton* slot = bar->SkillButton(0);
    ASSERT_NE(slot, nullptr);
    const auto& powers = Game()->CurrentUser()->DivinePower();
    ASSERT_EQ(powers.Skills().Count(), 1) << "the returning player learned one power";
    ASSERT_TRUE(slot->Cache()) << "the first slot is empty";
    EXPECT_TRUE(powers.Skills().ContainsKey(slot->Cache()->ID()));
    Client::Image* icon = slot->IconImage();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->gameObject()->activeInHierarchy());
    ASSERT_NE(icon->MGUIImage(), nullptr);
    EXPECT_TRUE(icon->MGUIImage()->sprite()) << "the slot shows the power's picture";
    for (int k = 1; k < Client::DivinePowerSkillShortcut::SlotCount; ++k)
        EXPECT_FALSE(bar->SkillButton(k)->Cache()) << k;

    Tap(slot->transform());
    RunFor(0.2f);
    auto* popup = Motor::Object::FindObjectOfType<Client::UIDivinePowerLearnSkillPopup>();
    ASSERT_NE(popup, nullptr) << "a tap on the slot offers its use";
    EXPECT_EQ(popup->Trait(), Client::UIDivinePowerLearnSkillPopup::ButtonTrait::Use);
    Motor::Transform* use = popup->FindChild("Content/Btn");
    ASSERT_NE(use, nullptr);
    Tap(use);
    ASSERT_TRUE(RunUntil([&] { return !Sent(Routes::DivinePower::UseSkill.Name).empty(); }));
    EXPECT_EQ(Tools::RouteValues::Arg<int32_t>(Sent(Routes::DivinePower::UseSkill.Name)[0], 0).value_or(0),
              slot->Cache()->ID());
    ASSERT_TRUE(RunUntil([&] { return powers.UsedInfos().ContainsKey(slot->Cache()->ID()); }))
        << "the kept use is on the client";
}

// The returning player's castle is being upgraded when he uses his time control from the HUD's bar: the
// popup says how many seconds the use takes off, and the kept use takes them off the running construction
// on both copies, the client's timer with it.
TEST_F(HudWiringEndToEnd, ATimeControlFromTheBarTakesItsSecondsOffTheRunningConstructionOnBothCopies) {
    constexpr int32_t Work = 7200;
    int32_t castle = 0;
    afterLogin = [&] {
        Model::User& client = *Game()->CurrentUser();
        const auto server = gameServer->Player(client.ID());
        ASSERT_TRUE(server);
        castle = client.City().CastleBuildingKey();
        ASSERT_FALSE(client.City().Constructions().ContainsKey(castle));
        const int32_t queueID = server->ReserveServerObjectID();
        const int32_t start = TimeHelper::ToShort(TimeHelper::UtcNow());
        for (Model::User* side : {&client, server.get()})
            side->City().AddQueue(std::make_shared<Model::CityQueue>(
                queueID, castle, start, std::make_shared<Model::Cost>(Work, 0, 0, 0, 0), 0));
    };
    EnterCity();
    Client::DivinePowerSkillButton* slot = OpenFirstPowerSlot(City()->HUD());
    ASSERT_NE(slot, nullptr) << "no power in the skill bar's first slot";
    const int32_t skill = slot->Cache()->ID();
    Model::User& client = *Game()->CurrentUser();
    const auto server = gameServer->Player(client.ID());
    const auto end = [castle](Model::User& side) {
        const auto* queue = side.City().Constructions().TryGet(castle);
        return queue != nullptr && *queue ? (*queue)->EndTime() : 0;
    };
    const int32_t clientEnd = end(client);
    ASSERT_NE(clientEnd, 0) << "the castle's upgrade runs";
    ASSERT_EQ(end(*server), clientEnd);
    const auto abilities = client.DivinePower().GetSkillAbilities(skill);
    const int32_t* cut = abilities.TryGet(Model::ModifierTrait::ShortenConstructionValue);
    ASSERT_TRUE(cut != nullptr && *cut > 0) << "the sample time control shortens constructions";
    const int32_t seconds = *cut;
    const auto taskEnd = [castle] {
        const Client::CityQueueItem* item = Client::CityQueueManager::Instance()->GetItem(castle);
        return item != nullptr ? Game()->TaskScheduler().GetEndTicks(item->TaskKey) : INT64_MIN;
    };
    const int64_t timerBefore = taskEnd();
    ASSERT_NE(timerBefore, INT64_MIN) << "the city times the castle's upgrade";

    Tap(slot->transform());
    RunFor(0.2f);
    auto* popup = Motor::Object::FindObjectOfType<Client::UIDivinePowerLearnSkillPopup>();
    ASSERT_TRUE(popup != nullptr && !popup->ModifierItems().empty());
    Client::DivinePowerSkillModifierItem* own = popup->ModifierItems().front();
    EXPECT_EQ(own->Name(), "Seconds off construction");
    EXPECT_NE(own->Value().find(std::to_string(seconds)), std::string::npos) << own->Value();
    Tap(popup->FindChild("Content/Btn"));
    ASSERT_TRUE(RunUntil([&] { return client.DivinePower().UsedInfos().ContainsKey(skill); }))
        << "the kept use is on the client";
    EXPECT_EQ(end(client), clientEnd - seconds);
    EXPECT_EQ(end(*server), clientEnd - seconds) << "the server's copy agrees";
    // A moved task lands on the first free tick at or after its new end.
    EXPECT_NEAR(static_cast<double>(timerBefore - taskEnd()), static_cast<double>(seconds) * 1e7, 100.0)
        << "the castle's timer runs to the new end";
}

// Another player's attack on the castle, as the server announces it: the HUD's alarm shows with its count
// and the alarm music plays; the server's withdrawal of the march puts the alarm away and the city's music
// back.
TEST_F(HudWiringEndToEnd, AnAttackOnTheCastleRaisesTheHudsAlarmUntilTheServerWithdrawsIt) {
    EnterCity();
    Motor::Transform* alarm = FindAny(City()->HUD()->transform(), "Group_Alarm");
    ASSERT_NE(alarm, nullptr);
    auto* count = FindAny(FindAny(alarm, "Num_Count"), "Text");
    ASSERT_NE(count, nullptr);
    auto music = [] {
        auto* main = ::SoundManager::Verify() && ::SoundManager::Instance()->BgmAudioSource()
                         ? ::SoundManager::Instance()->BgmAudioSource()->Main()
                         : nullptr;
        return main != nullptr && main->clip ? std::string(main->clip->name()) : std::string();
    };
    auto shown = [&] {
        auto* label = count->gameObject()->GetComponent<Client::Label>();
        return label != nullptr ? label->Text().value_or("") : std::string("(no label)");
    };
    EXPECT_FALSE(alarm->gameObject()->activeSelf());

    auto alert = std::make_shared<Model::MarchAlert>();
    alert->MarchID = 555001;
    alert->Trait = Model::MarchAlertTrait::Attack;
    alert->Name = "Ostvik";
    alert->Origin = Model::World::Coordinate(114, 111);
    alert->Destination = Game()->CurrentUser()->World().CityLocation();
    alert->UpdateTime = TimeHelper::Now();
    alert->EndTime = TimeHelper::Now().AddMinutes(5);
    gameServer->PushNoticeTo(Game()->CurrentUser()->ID(), Notices::World::AlertIncomingMarch,
                             {Tools::RouteValues::Body(alert)});
    ASSERT_TRUE(RunUntil([&] { return Game()->World().ValidAlertCount() == 1; }, std::chrono::seconds(5)));
    RunFor(0.1f);
    EXPECT_TRUE(alarm->gameObject()->activeInHierarchy());
    EXPECT_EQ(shown(), "1");
    EXPECT_EQ(music(), "BGM_Alert");

    gameServer->PushNoticeTo(Game()->CurrentUser()->ID(), Notices::World::RemoveIncomingMarch,
                             {Tools::RouteValues::Body(alert->MarchID)});
    ASSERT_TRUE(RunUntil([&] { return Game()->World().ValidAlertCount() == 0; }, std::chrono::seconds(5)));
    RunFor(0.1f);
    EXPECT_FALSE(alarm->gameObject()->activeSelf());
    EXPECT_EQ(shown(), "0");
    EXPECT_EQ(music(), "BGM_City");
}

// The returning player uses his time control from the HUD's bar while the city's bubbles and gauges stand
// where its name flies: the name is drawn after all of them, on a dark band of its own under its letters,
// so it reads over a bubble's light plate as over the grass.
TEST_F(HudWiringEndToEnd, AUsedPowersNameFliesOverTheCitysBubblesAndGaugesOnABandOfItsOwn) {
    EnterCity();
    Client::DivinePowerSkillButton* slot = OpenFirstPowerSlot(City()->HUD());
    ASSERT_NE(slot, nullptr) << "no power in the skill bar's first slot";
    Tap(slot->transform());
    RunFor(0.2f);
    auto* popup = Motor::Object::FindObjectOfType<Client::UIDivinePowerLearnSkillPopup>();
    ASSERT_NE(popup, nullptr);
    Tap(popup->FindChild("Content/Btn"));
    Client::DivinePowerUsedFx* fx = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        fx = Motor::Object::FindObjectOfType<Client::DivinePowerUsedFx>();
        return fx != nullptr && fx->gameObject()->activeInHierarchy();
    })) << "the used power's name flies";
    ASSERT_FALSE(fx->Text().empty());

    Motor::RenderFrame frame;
    Motor::CanvasRendering::Build(frame);
    const auto under = [](const Motor::Object* source, const Motor::Transform* root) {
        const auto* graphic = dynamic_cast<const Motor::Graphic*>(source);
        for (const Motor::Transform* t = graphic != nullptr ? graphic->transform() : nullptr; t != nullptr;
             t = t->parent())
            if (t == root) return true;
        return false;
    };
    ASSERT_NE(City()->Bubbles(), nullptr);
    ASSERT_NE(City()->BuildingGaugeCanvas(), nullptr);
    const std::vector<const Motor::Transform*> floating{City()->Bubbles()->transform(),
                                                        City()->BuildingGaugeCanvas()->transform()};
    std::ptrdiff_t lastFloating = -1, firstName = -1;
    const Motor::DrawCommand* name = nullptr;
    for (std::size_t i = 0; i < frame.commands.size(); ++i) {
        const Motor::DrawCommand& cmd = frame.commands[i];
        for (const Motor::Transform* root : floating)
            if (under(cmd.source, root)) lastFloating = static_cast<std::ptrdiff_t>(i);
        if (!under(cmd.source, fx->transform())) continue;
        if (firstName < 0) firstName = static_cast<std::ptrdiff_t>(i);
        if (cmd.kind == Motor::DrawCommand::Kind::Text && !cmd.text.empty()) name = &cmd;
    }
    ASSERT_GE(lastFloating, 0) << "the returning player's city shows bubbles";
    ASSERT_NE(name, nullptr) << "the name is drawn";
    EXPECT_GT(firstName, lastFloating) << "every bubble and gauge is drawn before the flying name";

    // A band of the effect's own, drawn before the name, lies under all of its line.
    bool banded = false;
    for (const Motor::DrawCommand& cmd : frame.commands) {
        if (&cmd == name) break;
        if (cmd.kind != Motor::DrawCommand::Kind::Triangles || cmd.vertices.empty() ||
            !under(cmd.source, fx->transform()))
            continue;
        float x0 = cmd.vertices[0].position.x, x1 = x0, y0 = cmd.vertices[0].position.y, y1 = y0;
        float alpha = 1.0f;
        for (const Motor::DrawVertex& v : cmd.vertices) {
            x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
            alpha = std::min(alpha, v.color.a);
        }
        const Motor::Vector2 middle = name->rect.center();
        banded = banded || (alpha >= 0.6f && x0 <= middle.x - 200.0f && x1 >= middle.x + 200.0f &&
                            y0 <= name->rect.yMin() + 1.0f && y1 >= name->rect.yMax() - 1.0f);
    }
    EXPECT_TRUE(banded) << "the name stands on a band of its own";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
