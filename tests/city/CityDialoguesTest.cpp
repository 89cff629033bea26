// The city's dialogues and idle hint over the sample city, with the tutorial's own dialogue popup and
// guidance processor: the soulstone's start and the queue buildings' lines, the event hero's summon only
// after its dialogue, the soulstone's end, the castle level-up show waiting on a building's unlock story,
// and the finger on the HUD's guide element after the player has left the screen alone.

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/camera/CameraTypes.h"
#include "app/camera/TouchCamera.h"
#include "app/scenes/SceneManager.h"
#include "city/buildings/BuildingModel.h"
#include "city/buildings/QueueBuildingKinds.h"
#include "city/buildings/SlotModel.h"
#include "city/buildings/SlotModels.h"
#include "city/happenings/CityHappenings.h"
#include "city/happenings/CitySpecialEffects.h"
#include "city/interaction/UIBuildingGauge.h"
#include "city/scene/CityScene.h"
#include "city/screens/CityBuildingScreens.h"
#include "city/screens/UICityBuildingModelContextMenu.h"
#include "city/screens/UICityHUD.h"
#include "data/BuildingFamily.h"
#include "data/DataLoader.h"
#include "data/Dialogue.h"
#include "data/FunctionType.h"
#include "data/Guidance.h"
#include "data/Quest.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/graphics/RenderBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "hud/GuidanceTracker.h"
#include "hud/HudScreenFactories.h"
#include "hud/bubbles/BubbleIndicator.h"
#include "hud/bubbles/UIBubble.h"
#include "model/user/CityQueue.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserQuestComponent.h"
#include "net/connection/Routes.h"
#include "tests/city/CityQueueFixture.h"
#include "tests/city/SampleCity.h"
#include "tests/support/ModelTesting.h"
#include "tutorial/DialogueUI.h"
#include "tutorial/GuidanceFinger.h"
#include "tutorial/GuidanceProcessor.h"
#include "ui/controls/Label.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::CityScene;
using Model::FunctionType;

constexpr std::int32_t Castle = 1100100;
constexpr std::int32_t Academy = 1101300;
constexpr std::int32_t TradingPort = 1010300; // unlocked at castle level 2
constexpr std::int32_t Soulstone = 1102300;   // a family of its own, made from the academy's
constexpr std::int32_t Infirmary = 1101100;
constexpr std::int32_t PortStory = 5500001;

class CityDialoguesTest : public CityQueueFixture {
protected:
    void SetUp() override {
        CityQueueFixture::SetUp();
        if (HasFatalFailure()) return;
        SampleCity::Install(SampleContentDir());
        if (HasFatalFailure()) return;
        for (const char* path : {Client::DialogueUI::AssetPath, Client::DialogueSkeletonUI::AssetPath,
                                 Client::GuidanceProcessor::FingerPath})
            AddSampleTemplate(path);
        Client::CityBuildingScreens::Register(Client::HudScreenFactories::Current());
        Client::DialogueUI::Register(Client::HudScreenFactories::Current());
        Client::GuidanceProcessor::Register(Client::HudScreenFactories::Current());
        Client::GuidanceTracker::Register();
        Client::CameraTypes::Register();
        Client::Scenes::Model::SetCurrentUserSource([this] { return Hub().CurrentUser(); });

        // The sample dialogues and the city's own.
        std::vector<std::shared_ptr<Model::Dialogue>> lines =
            Model::DataLoader::Load<Model::Dialogue>("Dialogue");
        for (const auto& [id, text] : std::vector<std::pair<int32_t, std::string>>{
                 {CityScene::SoulstoneStartDialogue, "$$The stone wakes"},
                 {CityScene::SoulstoneQueueDialogue, "$$The stone hums"},
                 {CityScene::WakeupQueueDialogue, "$$The dragon stirs"},
                 {PortStory, "$$Ships at last"}})
            lines.push_back(Line(id, text));
        tables.Replace<Model::Dialogue>("Dialogue", lines);
        ExtendBuildings();

        Place(1, 501, Castle + 1);
        Place(2, 502, Academy + 1);
        Place(23, 523, Soulstone + 1);
    }
    void TearDown() override {
        Client::HudScreenFactories::Current().Clear();
        Client::Scenes::Model::SetCurrentUserSource(nullptr);
        CityQueueFixture::TearDown();
    }

    static std::shared_ptr<Model::Dialogue> Line(int32_t id, const std::string& text) {
        auto line = std::make_shared<Model::DialogueStep>();
        line->name = Model::TranslatedText::FromKey("$$Herald");
        line->desc = Model::TranslatedText::FromKey(text);
        line->AfterRead();
        auto row = std::make_shared<Model::Dialogue>();
        row->id = id;
        row->text = std::vector<std::shared_ptr<Model::DialogueStep>>{line};
        return row;
    }
    // The soulstone's family (the academy's rows under its id) and the trading port with an unlock story.
    void ExtendBuildings() {
        std::vector<std::shared_ptr<Model::BuildingFamily>> extra;
        for (const auto& family : Model::DataLoader::Load<Model::BuildingFamily>("Building")) {
            if (!family) continue;
            if (family->ID() == TradingPort) {
                auto port = std::make_shared<Model::BuildingFamily>(*family);
                FieldOf<int32_t>(*port, "UnlockDialogue") = PortStory;
                extra.push_back(port);
            }
            if (family->ID() != Academy) continue;
            auto stone = std::make_shared<Model::BuildingFamily>(*family);
            FieldOf<int32_t>(*stone, "ID") = Soulstone;
            auto& info = FieldOf<std::optional<std::vector<std::shared_ptr<const Model::Building>>>>(
                *stone, "LevelInfo");
            std::vector<std::shared_ptr<const Model::Building>> rows;
            for (const auto& from : info.value_or(std::vector<std::shared_ptr<const Model::Building>>())) {
                auto row = std::make_shared<Model::Building>(*from);
                row->id = Soulstone + from->Level();
                row->prerequisite = nullptr;
                rows.push_back(row);
            }
            info = rows;
            extra.push_back(stone);
        }
        ASSERT_EQ(extra.size(), 2u);
        tables.Extend<Model::BuildingFamily, Model::Building>("Building", extra);
    }
    void Place(std::int32_t slotID, std::int32_t key, std::int32_t buildingID) {
        SampleCity::Place(*user, slotID, key, buildingID);
    }
    // The buildings the sample's took the slots of stand on no slot: gone, as a city keeps none such.
    void DropUnplacedBuildings() {
        std::vector<std::int32_t> unplaced;
        for (const auto& [key, id] : user->City().Buildings())
            if (user->City().FindSlotID(key) == 0) unplaced.push_back(key);
        for (const std::int32_t key : unplaced)
            user->City().ClearBuilding(key);
    }
    CityScene* StartCity() {
        city = SampleCity::Start([this] { Frame(); });
        front->Clear();
        return city;
    }
    // Back to the city from another scene in the same login: the scene manager builds a new city scene.
    CityScene* ReturnToCity() {
        CityScene* left = city;
        Client::SceneManager::Instance()->ChangeScene<CityScene>();
        for (int i = 0;
             i < 200 && (city = dynamic_cast<CityScene*>(Client::SceneManager::Instance()->CurrentScene()),
                        city == nullptr || city == left || !city->ReadyToHandler);
             ++i)
            Frame();
        EXPECT_TRUE(city != nullptr && city != left && city->ReadyToHandler) << "the city started again";
        return city != left ? city : nullptr;
    }
    // The buildings' pictures under the quest tip's face or line, as the camera stands now.
    std::vector<std::string> UnderTip() const {
        Client::UICityHUD* hud = city->CityHUD();
        EXPECT_TRUE(hud != nullptr && hud->GroupTip() != nullptr && hud->GroupTip()->activeInHierarchy())
            << "the first quest's tip shows";
        std::vector<std::string> found;
        if (hud == nullptr) return found;
        for (const Motor::Rect& place : hud->TipPlaces())
            for (const Motor::Rect& picture : city->BuildingAreas()) {
                const float w =
                    std::min(picture.xMax(), place.xMax()) - std::max(picture.xMin(), place.xMin());
                const float h =
                    std::min(picture.yMax(), place.yMax()) - std::max(picture.yMin(), place.yMin());
                if (w > 3.0f && h > 3.0f)
                    found.push_back(std::to_string(picture.x) + "," + std::to_string(picture.y) + " " +
                                    std::to_string(picture.width) + "x" + std::to_string(picture.height));
            }
        return found;
    }
    // Once the camera's glide has ended, the target stands on the screen with a wide square around it clear
    // of the HUD's bands, buttons, builders' buttons and quest tip.
    void Framed(Client::Scenes::Model* target, const std::string& what) {
        Advance(3.0); // the glide's end
        Client::UICityHUD* hud = city->CityHUD();
        auto* root = hud != nullptr ? dynamic_cast<Motor::RectTransform*>(hud->transform()) : nullptr;
        ASSERT_NE(root, nullptr);
        const Motor::Rect screen = Motor::RectTransformUtility::WorldRect(*root);
        const Motor::Vector3 at = city->Camera->GetWorldToScreenPostion(
            target->Position(), Motor::Vector2(screen.width, screen.height));
        const Motor::Vector2 point = screen.center() + Motor::Vector2(at.x, at.y);
        const Motor::Rect around(point.x - 110.0f, point.y - 110.0f, 220.0f, 220.0f);
        EXPECT_TRUE(screen.Contains(point)) << what << " off the screen at " << point.x << "," << point.y;
        for (const Motor::Rect& area : city->HudAreas())
            EXPECT_FALSE(around.Overlaps(area))
                << what << " at " << point.x << "," << point.y << " lies under the HUD's " << area.x << ","
                << area.y << " " << area.width << "x" << area.height;
    }
    // The city started with its own buildings only, and the finger its guidance points with (none when the
    // city has no guidance).
    Client::GuidanceFinger* StartCityWithItsFinger() {
        DropUnplacedBuildings();
        StartCity();
        auto* processor = dynamic_cast<Client::GuidanceProcessor*>(city->GuidanceProcessor());
        return processor != nullptr ? processor->Finger() : nullptr;
    }
    Client::BuildingModel* ModelOn(std::int32_t slotID) const {
        Client::SlotModel* slot = (*city->Slots())[slotID];
        return slot != nullptr ? slot->GetBuildingModel() : nullptr;
    }
    Client::DialogueUI* Dialogue() const {
        for (Client::DialogueUI* popup : Motor::Object::FindObjectsOfType<Client::DialogueUI>(true))
            return popup;
        return nullptr;
    }
    // The line the open dialogue shows; empty while none is open.
    std::string ShownLine() const {
        Client::DialogueUI* popup = Dialogue();
        if (popup == nullptr || !popup->IsOpen) return "";
        for (Client::Label* label : popup->GetComponentsInChildren<Client::Label>(true))
            if (label->gameObject()->name() == "Text_Dialogue") return label->Text().value_or("");
        return "<no label>";
    }
    // The last line read: the popup closes after its animation.
    void ReadToTheEnd() {
        Client::DialogueUI* popup = Dialogue();
        ASSERT_NE(popup, nullptr);
        popup->OnTap();
        for (int i = 0; i < 5; ++i)
            Frame();
        ASSERT_FALSE(popup->IsOpen);
    }

    ScopedTables tables;
    CityScene* city = nullptr;
};

TEST_F(CityDialoguesTest, TheQueueFunctionsOfTheSoulstoneAndTheWakeupBuildingOpenTheirLines) {
    StartCity();
    struct Case {
        FunctionType type;
        const char* line;
    };
    for (const Case c : {Case{FunctionType::SoulstoneQueue, "$$The stone hums"},
                         Case{FunctionType::WakeupDragonQueue, "$$The dragon stirs"}}) {
        city->FunctionHandler(c.type)(ModelOn(23));
        Frame();
        EXPECT_EQ(ShownLine(), c.line) << Model::ToString(c.type);
        ReadToTheEnd();
    }
    EXPECT_TRUE(Requests().Calls().empty());
}

// A dialogue over the city quiets its citizens: a line shown when it opens is out of sight until it closes
// (the dialogue's speaker stood over its words).
TEST_F(CityDialoguesTest, ACitizensLineIsOutOfSightWhileADialogueIsOpen) {
    Motor::RegisterAnimatorType();
    AddSampleTemplate(Client::UIRandomDialogue::AssetPath);
    StartCity();
    // A line comes once its pause has run with the HUD shown.
    for (int frames = (Client::UIRandomDialogue::IntervalTime() + 1) * 30; frames > 0; --frames)
        Frame();
    Client::UIRandomDialogue* line = city->RandomDialogue();
    ASSERT_TRUE(line != nullptr && line->Showing());
    line->WorldToCanvas = [](Motor::Vector3) { return Motor::Vector3(0.0f, -300.0f, 0.0f); };
    Frame();
    ASSERT_FALSE(line->Covered()) << "the line has a clear place before the dialogue";

    city->OpenDialogueUI(Line(PortStory, "$$Ships at last"));
    Frame();
    ASSERT_EQ(ShownLine(), "$$Ships at last");
    EXPECT_TRUE(line->Showing() && line->Covered()) << "out of sight, its time still running";
    ReadToTheEnd();
    Frame();
    EXPECT_FALSE(line->Covered()) << "back once the dialogue closed";
}

TEST_F(CityDialoguesTest, TheSoulstoneSummonsTheEventHeroOnlyOnceItsDialogueIsRead) {
    StartCity();
    auto* stone = dynamic_cast<Client::SoulstoneModel*>(ModelOn(23));
    ASSERT_NE(stone, nullptr);
    // Not the stone: nothing at all.
    city->OnSoulstone(ModelOn(2));
    Frame();
    EXPECT_EQ(ShownLine(), "");

    city->OnSoulstone(stone);
    city->OnSoulstone(stone); // a second tap while the first dialogue is up adds nothing
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_EQ(ShownLine(), "$$The stone wakes");
    EXPECT_TRUE(Requests().To(Routes::Hero::StartEventQueue).empty()) << "not before the dialogue is read";
    ReadToTheEnd();
    Frame();
    EXPECT_EQ(Requests().To(Routes::Hero::StartEventQueue).size(), 1u);
    ASSERT_TRUE(user->Hero().EventQueue());

    // With the summon running a tap opens nothing more.
    front->Clear();
    city->OnSoulstone(stone);
    Frame();
    EXPECT_EQ(ShownLine(), "");
    EXPECT_TRUE(Requests().Calls().empty());
}

TEST_F(CityDialoguesTest, TheSoulstonesEndRemovesItsBubbleAndSlotAfterItsDyingAnimation) {
    StartCity();
    auto* stone = dynamic_cast<Client::SoulstoneModel*>(ModelOn(23));
    ASSERT_NE(stone, nullptr);
    Client::SlotModel* slot = stone->OwnSlotModel();
    Client::BubbleIndicator* bubbles = city->Bubbles();
    ASSERT_NE(bubbles, nullptr);
    bubbles->AttachFunctional({}, slot, [] {});
    int completed = 0;
    city->DestroySoulstone(523, [&completed] { ++completed; });
    EXPECT_EQ(completed, 1) << "the completion runs at once";
    EXPECT_NE(city->Slots()->FindSlotModel<Client::SoulstoneModel>(), nullptr) << "until the stone has died";

    stone->DestroySelf(); // the dying animation's end
    Frame();
    EXPECT_EQ(bubbles->Find({slot, Client::BubbleTypes::Functional}), nullptr);
    EXPECT_EQ(city->Slots()->FindSlotModel<Client::SoulstoneModel>(), nullptr);

    // Without a stone the completion still runs.
    city->DestroySoulstone(523, [&completed] { ++completed; });
    EXPECT_EQ(completed, 2);
}

TEST_F(CityDialoguesTest, TheCastleShowTellsTheUnlockedBuildingsStoryAndWaitsForItBeforeTheServer) {
    Place(1, 501, Castle + 2);
    Place(4, 504, TradingPort + 1);
    user->City().SetEffectCastleLevel(1);
    StartCity();
    bool told = false;
    for (int i = 0; i < 600 && !told; ++i) {
        Frame();
        told = ShownLine() == "$$Ships at last";
    }
    ASSERT_TRUE(told) << "the trading port's story never showed";
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_EQ(ShownLine(), "$$Ships at last") << "the dialogue stays until read";
    EXPECT_TRUE(Requests().To(Routes::Construction::UpdateEffectCastleLevel).empty())
        << "the show waits on the dialogue";
    ReadToTheEnd();
    bool sent = false;
    for (int i = 0; i < 600 && !sent; ++i) {
        Frame();
        sent = !Requests().To(Routes::Construction::UpdateEffectCastleLevel).empty();
    }
    EXPECT_TRUE(sent) << "the show went on to the server after the story";
}

TEST_F(CityDialoguesTest, TheIdleHintPointsAtTheHudsGuideAfterTwelveQuietSecondsAndATouchTakesItAway) {
    user->Quest().AddMainQuests(); // the quest tip the hint points at
    StartCity();
    auto* processor = dynamic_cast<Client::GuidanceProcessor*>(city->GuidanceProcessor());
    ASSERT_NE(processor, nullptr);
    Client::GuidanceFinger* finger = processor->Finger();
    ASSERT_NE(finger, nullptr);
    Motor::Transform* guideNode = city->CityHUD()->transform()->Find("Guide");
    ASSERT_NE(guideNode, nullptr);
    auto* guide = guideNode->GetComponent<Client::GuidanceTracker>();
    ASSERT_NE(guide, nullptr);

    Advance(11.5);
    EXPECT_NE(finger->Tracker(), guide) << "not before the idle time";
    Advance(1.0);
    EXPECT_EQ(finger->Tracker(), guide);
    // It points at the tip from beside it: the finger's picture stands whole on the screen, off the tip's
    // face and line.
    {
        auto* root = dynamic_cast<Motor::RectTransform*>(city->CityHUD()->transform());
        auto* picture = dynamic_cast<Motor::RectTransform*>(finger->FingerTransform());
        ASSERT_TRUE(root != nullptr && picture != nullptr);
        const Motor::Rect screen = Motor::RectTransformUtility::WorldRect(*root);
        const Motor::Rect drawn = Motor::RectTransformUtility::WorldRect(*picture);
        EXPECT_TRUE(drawn.xMin() >= screen.xMin() && drawn.xMax() <= screen.xMax() &&
                    drawn.yMin() >= screen.yMin() && drawn.yMax() <= screen.yMax())
            << "the finger at " << drawn.x << "," << drawn.y << " " << drawn.width << "x" << drawn.height
            << " cut by the screen's edge";
        for (const Motor::Rect& place : city->CityHUD()->TipPlaces())
            EXPECT_FALSE(place.Overlaps(drawn)) << "the finger over the tip's " << place.x << "," << place.y
                                                << " " << place.width << "x" << place.height;
    }

    // A touch start on the city puts it off again.
    ASSERT_TRUE(city->Camera->OnTouchDown);
    city->Camera->OnTouchDown();
    Advance(0.5);
    EXPECT_NE(finger->Tracker(), guide);

    // While the HUD is hidden the hint is not checked.
    city->CityHUD()->gameObject()->SetActive(false);
    Advance(13.0);
    EXPECT_NE(finger->Tracker(), guide);
    city->CityHUD()->gameObject()->SetActive(true);
    Advance(0.5);
    EXPECT_EQ(finger->Tracker(), guide);

    // No hint over a hidden tip (while the first-time tutorial runs, or with no quest to show).
    city->Camera->OnTouchDown();
    city->CityHUD()->HideTip();
    Advance(13.0);
    EXPECT_NE(finger->Tracker(), guide) << "the hint points where no tip is shown";

    // The tutorial's end shows the tip and makes the hint due at once.
    city->Camera->OnTouchDown();
    Advance(0.5);
    ASSERT_NE(finger->Tracker(), guide);
    city->CompleteTutorial();
    Advance(0.5);
    EXPECT_EQ(finger->Tracker(), guide);
}

// The idle hint's hand hangs over the city under the quest tip: wherever the player has panned the city,
// no building's gauge, bubble or happening's icon stands under it (a working building's timer there was
// hidden by it).
TEST_F(CityDialoguesTest, NoGaugeBubbleOrIconStandsUnderTheIdleHintsFinger) {
    AddSampleTemplate(Client::UICanvasBuildingGauge::AssetPath);
    AddSampleTemplate(Client::UIHappeningCanvas::AssetPath);
    user->Quest().AddMainQuests();
    StartCity();
    auto* processor = dynamic_cast<Client::GuidanceProcessor*>(city->GuidanceProcessor());
    ASSERT_NE(processor, nullptr);
    Client::GuidanceFinger* finger = processor->Finger();
    Client::UICanvasBuildingGauge* gauges = city->BuildingGaugeCanvas();
    Client::BubbleIndicator* bubbles = city->Bubbles();
    ASSERT_TRUE(finger != nullptr && gauges != nullptr && bubbles != nullptr &&
                city->Happenings() != nullptr);
    Client::UIHappeningCanvas* happenings = city->Happenings()->GetHappeningCanvas();
    ASSERT_NE(happenings, nullptr);
    // Every building at work, with a bubble over it and a happening at it.
    auto job = std::make_shared<Model::CityQueue>(9, 9, user->Time(),
                                                  std::make_shared<Model::Cost>(6000, 0, 0, 0, 0), 0);
    for (Client::SlotModel* slot : city->Slots()->All())
        if (slot != nullptr && slot->GetBuildingModel() != nullptr) {
            gauges->Show(slot, "job", job);
            bubbles->AttachNotify(nullptr, slot, {});
            happenings->Attach(slot->GetBuildingModel(), Model::ControlTrait::repeat, [] {});
        }
    Advance(12.5);
    ASSERT_TRUE(finger->Showing()) << "the idle hint shows";
    auto* picture = dynamic_cast<Motor::RectTransform*>(finger->FingerTransform());
    ASSERT_NE(picture, nullptr);
    // The city panned over its whole area, each gauge and bubble read where it stands.
    Client::TouchCamera* rig = city->Camera.Get();
    ASSERT_TRUE(rig != nullptr && rig->Anchor() != nullptr);
    const Motor::Vector4 area = rig->CameraMoveArea();
    const Motor::Vector3 start = rig->Anchor()->position();
    int read = 0;
    for (float x = area.y; x <= area.x + 0.01f; x += 3.0f)
        for (float z = area.w; z <= area.z + 0.01f; z += 3.0f) {
            rig->Anchor()->SetPosition(Motor::Vector3(x, start.y, z));
            Frame();
            ASSERT_TRUE(finger->Showing()) << "a pan is no touch";
            const Motor::Rect hand = Motor::RectTransformUtility::WorldRect(*picture);
            std::vector<std::pair<std::string, Motor::Rect>> shown;
            for (const Motor::Rect& gauge : gauges->ShownAreas())
                shown.emplace_back("a gauge", gauge);
            for (const auto& [key, bubble] : bubbles->Bubbles())
                if (Client::UIBubble* each = bubble.Get();
                    each != nullptr && !each->IsHide() && each->gameObject()->activeInHierarchy())
                    shown.emplace_back("a bubble",
                                       Motor::RectTransformUtility::WorldRect(*each->RectTransform()));
            for (const Motor::Rect& icon : happenings->ShownAreas())
                shown.emplace_back("an icon", icon);
            for (const auto& [what, where] : shown) {
                ++read;
                EXPECT_FALSE(where.Overlaps(hand))
                    << what << " at " << where.x << "," << where.y << " " << where.width << "x"
                    << where.height << " under the finger at " << hand.x << "," << hand.y
                    << " with the city at " << x << "," << z;
            }
        }
    EXPECT_GT(read, 0);
}

// A guided main quest's "Go" leads somewhere: the sample quests' goals each have a way in the city. The
// research quest's, from the quest screen as its "Go" starts it, points at the academy and, once the
// player has tapped it, at its ring's research button, where the research is started.
TEST_F(CityDialoguesTest, AResearchQuestsGoLeadsToTheAcademysResearch) {
    Model::Guidance::LoadData(Model::DataLoader::Load<Model::Guidance>("Guidance"));
    for (const auto& quest : Model::DataLoader::Load<Model::Quest>("Quest")) {
        if (!quest || !quest->ExposeGuidance()) continue;
        const auto way = Model::Guidance::Get(quest->GoalTrait());
        EXPECT_TRUE(way && way->TargetSequence() && way->TargetSequence()->size() > 1)
            << "quest " << quest->ID() << "'s Go leads nowhere";
    }
    Client::GuidanceFinger* finger = StartCityWithItsFinger();
    ASSERT_NE(finger, nullptr);
    city->OnStartGuidance(nullptr, static_cast<std::int32_t>(Model::GoalTrait::StartResearch), 0);
    Advance(0.5);
    ASSERT_NE(finger->Tracker(), nullptr) << "the finger points at nothing";
    EXPECT_EQ(finger->Tracker()->TargetName, "Building502") << "not at the academy";

    Client::BuildingModel* academy = ModelOn(2);
    ASSERT_NE(academy, nullptr);
    ASSERT_TRUE(city->Camera->OnClick3DModel && city->Camera->OnTouchUp);
    city->Camera->OnClick3DModel(academy->gameObject());
    city->Camera->OnTouchUp(academy->gameObject());
    Advance(0.5);
    ASSERT_NE(finger->Tracker(), nullptr) << "the finger left after the academy's tap";
    EXPECT_EQ(finger->Tracker()->TargetName, "ContextResearch");
    Model::Guidance::LoadData(std::vector<std::shared_ptr<Model::Guidance>>{});
}

// The tap a "Go" asks for reaches the building its finger points at: no bubble of that building or of a
// neighbour stands over the finger or round its point (the infirmary's heal bubble over the barracks took
// the training quest's tap and opened the infirmary).
TEST_F(CityDialoguesTest, NoBubbleStandsWhereAGosFingerPoints) {
    Model::Guidance::LoadData(Model::DataLoader::Load<Model::Guidance>("Guidance"));
    Client::GuidanceFinger* finger = StartCityWithItsFinger();
    ASSERT_NE(finger, nullptr);
    Client::BubbleIndicator* bubbles = city->Bubbles();
    ASSERT_NE(bubbles, nullptr);
    // A bubble over every building of the city, the academy's own and its neighbours'.
    for (Client::SlotModel* slot : city->Slots()->All())
        if (slot != nullptr && slot->GetBuildingModel() != nullptr) bubbles->AttachNotify(nullptr, slot, {});
    city->OnStartGuidance(nullptr, static_cast<std::int32_t>(Model::GoalTrait::StartResearch), 0);
    Advance(1.0);
    ASSERT_NE(finger->Tracker(), nullptr) << "the finger points at nothing";
    ASSERT_EQ(finger->Tracker()->TargetName, "Building502");
    const std::vector<Motor::Rect> pointed = finger->PointedAreas();
    ASSERT_FALSE(pointed.empty()) << "the finger points into the city but tells no place";
    int shown = 0;
    for (const auto& [key, bubble] : bubbles->Bubbles()) {
        Client::UIBubble* each = bubble.Get();
        if (each == nullptr || each->IsHide() || !each->gameObject()->activeInHierarchy()) continue;
        ++shown;
        const Motor::Rect area = Motor::RectTransformUtility::WorldRect(*each->RectTransform());
        for (const Motor::Rect& place : pointed)
            EXPECT_FALSE(area.Overlaps(place))
                << "the bubble over " << key.Model->gameObject()->name() << " stands where the finger points";
    }
    EXPECT_GT(shown, 0) << "every bubble put out of sight";
    Model::Guidance::LoadData(std::vector<std::shared_ptr<Model::Guidance>>{});
}

// A "Go" towards a building or a slot of the city shows its finger there: the finger pointing into the scene
// is drawn (it stood under no canvas, so the castle upgrade's and the farm's "Go" only moved the camera).
// From the quest tip's tap (the first quest's empty resource slot) and from the quest screen's "Go" (the
// castle's upgrade, the academy's research).
TEST_F(CityDialoguesTest, AGoIntoTheCityDrawsItsFingerOnTheTarget) {
    Model::Guidance::LoadData(Model::DataLoader::Load<Model::Guidance>("Guidance"));
    user->Quest().AddMainQuests();
    Client::GuidanceFinger* finger = StartCityWithItsFinger();
    ASSERT_NE(finger, nullptr);
    auto* picture = finger->FingerTransform() != nullptr
                        ? finger->FingerTransform()->gameObject()->GetComponent<Motor::Image>()
                        : nullptr;
    ASSERT_NE(picture, nullptr);
    auto drawn = [picture] {
        Motor::RenderFrame frame;
        frame.screenWidth = Motor::Screen::width();
        frame.screenHeight = Motor::Screen::height();
        Motor::RenderBackend::BuildCameras(frame);
        for (const Motor::DrawCommand& command : frame.commands)
            if (command.source == picture) return true;
        return false;
    };
    Client::UICityHUD* hud = city->CityHUD();
    ASSERT_NE(hud, nullptr);
    Motor::GameObject* tip = hud->GroupTip();
    Motor::Transform* line = tip != nullptr ? tip->transform()->Find("Text_Node") : nullptr;
    Motor::Button* press = line != nullptr ? line->GetComponentInChildren<Motor::Button>() : nullptr;
    ASSERT_NE(press, nullptr);
    const std::string slot =
        "Slot" + std::to_string(user->City().GetEmptySlotID(Model::BuildingSlotCategory::Resource));
    const struct {
        const char* how;
        std::function<void()> go;
        std::string target;
    } ways[] = {
        {"the quest tip's tap", [press] { press->onClick.Invoke(); }, slot},
        {"the castle upgrade's Go",
         [this] {
             city->OnStartGuidance(nullptr, static_cast<std::int32_t>(Model::GoalTrait::UpgradeBuilding),
                                   Castle);
         },
         "Building501"},
        {"the research's Go",
         [this] {
             city->OnStartGuidance(nullptr, static_cast<std::int32_t>(Model::GoalTrait::StartResearch), 0);
         },
         "Building502"},
    };
    for (const auto& way : ways) {
        way.go();
        Advance(0.5);
        ASSERT_NE(finger->Tracker(), nullptr) << way.how << ": the finger points at nothing";
        EXPECT_EQ(finger->Tracker()->TargetName, way.target) << way.how;
        EXPECT_TRUE(finger->Showing()) << way.how;
        EXPECT_TRUE(drawn()) << way.how << ": the finger pointing at " << way.target << " is not drawn";
    }
    Model::Guidance::LoadData(std::vector<std::shared_ptr<Model::Guidance>>{});
}

// An open ring's building is in sight: a neighbour's bubble stands off its picture while its ring shows
// (the farm's and the forge's bubbles lay on the academy between its Details and Research). The neighbour is
// set down on the building, where its bubble would lie on the building's picture.
TEST_F(CityDialoguesTest, NoNeighboursBubbleCoversABuildingWhoseRingIsOpen) {
    DropUnplacedBuildings();
    StartCity();
    Client::BubbleIndicator* bubbles = city->Bubbles();
    ASSERT_NE(bubbles, nullptr);
    ASSERT_TRUE(city->Camera->OnClick3DModel);
    Client::SlotModel* ringed = nullptr;
    Client::SlotModel* neighbour = nullptr;
    for (Client::SlotModel* slot : city->Slots()->All()) {
        Client::BuildingModel* model = slot != nullptr ? slot->GetBuildingModel() : nullptr;
        if (model == nullptr) continue;
        if (ringed == nullptr && city->FunctionTableOf(model->ContextID()).size() >= 2)
            ringed = slot;
        else if (neighbour == nullptr)
            neighbour = slot;
    }
    ASSERT_NE(ringed, nullptr);
    ASSERT_NE(neighbour, nullptr);
    // Set down in front of the building (nearer the camera), where its bubble floats on the building.
    neighbour->transform()->SetPosition(ringed->transform()->position() + Motor::Vector3(0.0f, 0.0f, -3.0f));
    Client::UIBubble* over = bubbles->AttachNotify(nullptr, neighbour, {});
    ASSERT_NE(over, nullptr);
    city->Camera->OnClick3DModel(ringed->GetBuildingModel()->gameObject());
    Advance(3.0); // the glide's end
    Client::UICityBuildingModelContextMenu* ring = city->BuildingContextMenu.Get();
    ASSERT_TRUE(ring != nullptr && ring->IsShow) << "the tap opened no ring";
    const std::optional<Motor::Rect> picture = city->RingedBuildingArea();
    ASSERT_TRUE(picture.has_value()) << "the ring has no building";
    if (!over->IsCovered()) {
        const Motor::Rect area = Motor::RectTransformUtility::WorldRect(*over->RectTransform());
        EXPECT_FALSE(area.Overlaps(*picture)) << "the neighbour's bubble covers the ringed building";
    }
}

// A "Go" frames its target where the HUD leaves it free: the castle from the quest screen's upgrade quest,
// and the empty slot the quest tip's building quest leads to, each end their glide with a wide square
// around them clear of the HUD's bands, buttons, builders' buttons and quest tip.
// A ring opened by a tap on a building never stands over the quest tip: its buttons and the tip's face and
// line take taps of their own (the castle's "Lord's health" covered the tip's line).
TEST_F(CityDialoguesTest, ARingOpenedOverTheQuestTipLeavesNothingUnderTheOther) {
    user->Quest().AddMainQuests();
    DropUnplacedBuildings();
    StartCity();
    Client::UICityHUD* hud = city->CityHUD();
    ASSERT_NE(hud, nullptr);
    ASSERT_FALSE(hud->TipAreas().empty()) << "the first quest's tip shows";
    ASSERT_TRUE(city->Camera->OnClick3DModel);
    int rings = 0;
    for (Client::SlotModel* slot : city->Slots()->All()) {
        Client::BuildingModel* model = slot != nullptr ? slot->GetBuildingModel() : nullptr;
        if (model == nullptr || city->FunctionTableOf(model->ContextID()).size() < 2) continue;
        city->Camera->OnClick3DModel(model->gameObject());
        Advance(3.0); // the glide's end
        Client::UICityBuildingModelContextMenu* ring = city->BuildingContextMenu.Get();
        if (ring == nullptr || !ring->IsShow) continue;
        ++rings;
        const std::vector<Motor::Rect> tip = hud->TipAreas();
        for (Motor::Button* button : ring->GetComponentsInChildren<Motor::Button>()) {
            auto* rect = dynamic_cast<Motor::RectTransform*>(button->transform());
            if (!button->isActiveAndEnabled() || rect == nullptr) continue;
            const Motor::Rect area = Motor::RectTransformUtility::WorldRect(*rect);
            for (const Motor::Rect& under : tip)
                EXPECT_FALSE(area.Overlaps(under))
                    << "the ring of building " << slot->BuildingKey() << ": " << button->name() << " at "
                    << area.x << "," << area.y << " over the quest tip's " << under.x << "," << under.y << " "
                    << under.width << "x" << under.height;
        }
        city->HideContextMenu();
        Frame();
        EXPECT_FALSE(hud->TipAreas().empty())
            << "the tip is back once the ring of building " << slot->BuildingKey() << " closed";
    }
    EXPECT_GT(rings, 0);
}

TEST_F(CityDialoguesTest, AGrownCityOpensWithNoBuildingUnderTheQuestTipOnEveryReturn) {
    // The sample player's city grown round its castle: a building on every town slot by the tip's row.
    user->Quest().AddMainQuests();
    DropUnplacedBuildings();
    Place(1, 501, Castle + 3);
    Place(3, 503, Infirmary + 1);
    Place(4, 504, TradingPort + 1);
    Place(6, 506, Academy + 1);
    Place(11, 511, Infirmary + 1);
    Place(18, 518, TradingPort + 1);
    StartCity();
    EXPECT_NE(city->Camera->CameraPosition(), Motor::Vector3()) << "the start view framed off the scene's";
    EXPECT_GE(city->BuildingAreas().size(), 7u) << "the grown city's buildings in sight";
    EXPECT_EQ(UnderTip(), std::vector<std::string>{})
        << "buildings' pictures under the tip in the start view";
    const Motor::Vector4 area = city->Camera->CameraMoveArea();
    const Motor::Vector3 at = city->Camera->CameraPosition();
    EXPECT_TRUE(at.x <= area.x + 0.01f && at.x >= area.y - 0.01f && at.z <= area.z + 0.01f &&
                at.z >= area.w - 0.01f)
        << "the start view's anchor " << at.x << "," << at.z << " within the pan";
    // Each building the scene's own view shows whole and clear of the HUD (the tip aside) stays so.
    Client::UICityHUD* hud = city->CityHUD();
    ASSERT_NE(hud, nullptr);
    auto* root = dynamic_cast<Motor::RectTransform*>(hud->transform());
    ASSERT_NE(root, nullptr);
    const Motor::Rect screen = Motor::RectTransformUtility::WorldRect(*root);
    std::vector<Motor::Rect> fixed = hud->BandAreas();
    const std::vector<Motor::Rect> tip = hud->TipPlaces();
    for (const Motor::Rect& button : hud->ButtonAreas())
        if (std::none_of(tip.begin(), tip.end(),
                         [&](const Motor::Rect& place) { return place.Overlaps(button); }))
            fixed.push_back(button);
    const auto clear = [&] {
        std::vector<bool> seen;
        for (const Motor::Rect& picture : city->BuildingAreas())
            seen.push_back(picture.xMin() >= screen.xMin() && picture.xMax() <= screen.xMax() &&
                           picture.yMin() >= screen.yMin() && picture.yMax() <= screen.yMax() &&
                           std::none_of(fixed.begin(), fixed.end(), [&](const Motor::Rect& part) {
                               const float w = std::min(part.xMax(), picture.xMax()) -
                                               std::max(part.xMin(), picture.xMin());
                               const float h = std::min(part.yMax(), picture.yMax()) -
                                               std::max(part.yMin(), picture.yMin());
                               return w > 3.0f && h > 3.0f;
                           }));
        return seen;
    };
    const std::vector<bool> framed = clear();
    city->Camera->Anchor()->SetPosition(Motor::Vector3());
    const std::vector<bool> own = clear();
    city->Camera->Anchor()->SetPosition(at);
    ASSERT_EQ(framed.size(), own.size());
    for (std::size_t i = 0; i < own.size(); ++i)
        EXPECT_TRUE(!own[i] || framed[i])
            << "building " << i << " clear in the scene's view, hidden in the start view";

    // Back from another scene in the same login (the world map, a screen that hid the scene), the city
    // opens at the same framed view, the tip over no building.
    for (int back = 1; back <= 2; ++back) {
        ASSERT_NE(ReturnToCity(), nullptr);
        EXPECT_EQ(UnderTip(), std::vector<std::string>{})
            << "buildings' pictures under the tip at return " << back;
        EXPECT_EQ(city->Camera->CameraPosition(), at) << "the start view at return " << back;
    }
}

// A small city, whose scene's own view shows no building under the quest tip, opens there at the login and
// at every return: the view a player's and a test's taps know stays put.
TEST_F(CityDialoguesTest, ACityClearOfTheQuestTipOpensAtTheScenesOwnViewOnEveryReturn) {
    // The soulstone alone: the castle's and the academy's slots by the tip's row left empty (an empty
    // slot's pad may lie under the tip).
    user->Quest().AddMainQuests();
    for (const std::int32_t slot : {1, 2}) {
        user->City().ClearSlot(slot);
        user->City().ClearBuilding(500 + slot);
    }
    DropUnplacedBuildings();
    StartCity();
    ASSERT_FALSE(city->BuildingAreas().empty()) << "the small city's buildings in sight";
    for (int back = 0; back <= 2; ++back) {
        if (back > 0) {
            ASSERT_NE(ReturnToCity(), nullptr);
        }
        EXPECT_EQ(UnderTip(), std::vector<std::string>{}) << "at start " << back;
        EXPECT_EQ(city->Camera->CameraPosition(), Motor::Vector3())
            << "the scene's own view at start " << back;
    }
}

TEST_F(CityDialoguesTest, AGoFramesItsTargetClearOfTheHud) {
    Model::Guidance::LoadData(Model::DataLoader::Load<Model::Guidance>("Guidance"));
    user->Quest().AddMainQuests();
    DropUnplacedBuildings();
    StartCity();
    Client::UICityHUD* hud = city->CityHUD();
    ASSERT_NE(hud, nullptr);
    city->OnStartGuidance(nullptr, static_cast<std::int32_t>(Model::GoalTrait::UpgradeBuilding), Castle);
    Framed(ModelOn(1), "the castle");

    // The tip's quest is the first quest's: a farm on an empty resource slot.
    ASSERT_TRUE(hud->CurrentQuestFactor());
    Motor::GameObject* tip = hud->GroupTip();
    ASSERT_NE(tip, nullptr);
    Motor::Transform* face = tip->transform()->Find("Character_Img");
    Motor::Button* press = face != nullptr ? face->GetComponentInChildren<Motor::Button>() : nullptr;
    ASSERT_NE(press, nullptr);
    press->onClick.Invoke();
    const std::int32_t slotID = user->City().GetEmptySlotID(Model::BuildingSlotCategory::Resource);
    ASSERT_NE(slotID, 0);
    Client::SlotModel* slot = (*city->Slots())[slotID];
    ASSERT_NE(slot, nullptr);
    Framed(slot, "the empty slot");
    Model::Guidance::LoadData(std::vector<std::shared_ptr<Model::Guidance>>{});
}

// A tap on an empty slot opens the construction screen over the city and glides to the slot where the HUD
// leaves it free: the site the player builds there is not left under the quest tip once the screen closes
// (a glide to the screen's middle parked the new farm under the tip).
TEST_F(CityDialoguesTest, AnEmptySlotTappedForABuildIsFramedClearOfTheHud) {
    user->Quest().AddMainQuests();
    DropUnplacedBuildings();
    // The castle's first resource slots cleared of their forest, as a returning player's are.
    FieldOf<int32_t>(user->City(), "openedProductionBuildingSlotsCount") = 4;
    StartCity();
    ASSERT_FALSE(city->CityHUD()->TipAreas().empty()) << "the first quest's tip shows";
    ASSERT_TRUE(city->Camera->OnClick3DModel);
    const std::int32_t slotID = user->City().GetEmptySlotID(Model::BuildingSlotCategory::Resource);
    ASSERT_NE(slotID, 0);
    Client::BuildingModel* empty = ModelOn(slotID);
    ASSERT_NE(empty, nullptr);
    city->Camera->OnClick3DModel(empty->gameObject());
    Framed(empty, "the empty slot tapped");
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
