/*
 * Drives the sound manager through its public calls and checks the resulting sources, volumes and
 * log lines. SetUp installs a recording audio backend, registers clips with chosen lengths and
 * loads a small sound table, and the manager builds its lookup tables from these. The tests then
 * start sounds and move time on with Tick, so an expected end, delay or fade follows from frame
 * count times kDt. SoundManagerTest covers effects, cycles, battle and scene sounds,
 * BGMAudioSourceTest reuses its fixture for the music, and SampleSoundsTest plays built-in sounds
 * from real files. The table, backend, resources and scene callbacks are shared state, so whatever
 * a test installs there has to be undone before the next one.
 */
#include "app/sound/SoundManager.h"

#include <memory>

#include "app/scenes/SceneServices.h"
#include "app/sound/AudioChaser.h"
#include "app/sound/BGMAudioSource.h"
#include "data/SoundData.h"
#include "engine/audio/AudioSource.h"
#include "tests/app/AppTest.h"
#include "tests/support/LogCapture.h"

namespace {

using Tarnwick::Skarvo::Client::AudioChaser;
using Tarnwick::Skarvo::Client::BGMAudioSource;
using Tarnwick::Skarvo::Model::GameData;
using Tarnwick::Skarvo::Model::SoundData;
using Tarnwick::Skarvo::Model::SoundTrait;
using Tarnwick::Skarvo::Testing::LogCapture;

// Length of one frame in seconds. Frame counts read as tenths of a second: Tick(6) is 0.6 s, just
// past a 0.5 s clip.
constexpr float kDt = 0.1f;

// Builds one sound table row. Volume is a percentage, so 50 is heard as 0.5, and cycle is in whole
// seconds.
std::shared_ptr<SoundData> Row(int order, const char* file, SoundTrait trait, int volume, bool loop = false,
                               int cycle = 0, int rate = 100, bool sound3D = false) {
    auto row = std::make_shared<SoundData>();
    row->order = order;
    row->fileName = file;
    row->soundTrait = trait;
    row->volume = volume;
    row->loop = loop;
    row->playCycle = cycle;
    row->playRate = rate;
    row->sound3D = sound3D;
    return row;
}

class SoundManagerTest : public AppTest::AppTest {
protected:
    // The clips and the table must be in place before the manager sets up, because its caches are
    // filled from them.
    void SetUp() override {
        AppTest::AppTest::SetUp();
        Motor::AudioBackend::Set(backend);
        // Only the first entry spells out std::pair: it fixes the list's element type, and the
        // other braces convert to it. The lengths matter to the tests: after 0.6 s a UI_Tap has
        // ended while a UI_Reward still plays.
        for (auto [path, length] : {std::pair{"Sound/BGM/BGM_Loading", 30.0f},
                                    {"Sound/BGM/BGM_City", 40.0f},
                                    {"Sound/BGM/BGM_Battle", 40.0f},
                                    {"Sound/SoundEffect/UI_Tap", 0.5f},
                                    {"Sound/SoundEffect/UI_Reward", 1.0f},
                                    {"Sound/SoundEffect/Scene_River", 3.0f},
                                    {"Sound/SoundEffect/Scene_AmbientBird", 2.0f}}) {
            const std::string p = path;
            // A clip is named by the last part of its path: "Sound/SoundEffect/UI_Tap" gives
            // "UI_Tap", the name the tests compare.
            Motor::Resources::AddAudioClip(
                p, std::make_shared<Motor::AudioClip>(p.substr(p.rfind('/') + 1), length));
        }
        // Two names collide on purpose: BGM_Loading is also a built-in sound, and UI_Tap stands in
        // rows 4 and 8 with different volumes.
        GameData<SoundData>::LoadData(
            std::vector<std::shared_ptr<SoundData>>{
                Row(1, "BGM_Loading", SoundTrait::BGM, 10), Row(2, "BGM_City", SoundTrait::BGM, 50, true),
                Row(3, "BGM_Battle", SoundTrait::BGM, 100, true), Row(4, "UI_Tap", SoundTrait::SE_Normal, 50),
                Row(5, "UI_Reward", SoundTrait::SE_Normal, 80),
                Row(6, "Scene_River", SoundTrait::SE_Ambient, 40, true, 0, 100, true),
                Row(7, "Scene_AmbientBird", SoundTrait::SE_Cycle, 60, false, 2, 100),
                Row(8, "UI_Tap", SoundTrait::SE_Normal, 10)},
            [](const SoundData& row) { return row.Order(); });
        sound = SoundManager::Instance();
        // Built-in entries go in before the table's rows. As the first entry of a name stays, the
        // other order would give BGM_Loading the row's 0.1 instead of 0.8.
        sound->SetupBuiltin();
        sound->SetupCaches();
    }
    // The table and the backend are set through static calls and would outlive the fixture, so
    // both are cleared before the base class tears down.
    void TearDown() override {
        GameData<SoundData>::SetData(nullptr);
        Motor::AudioBackend::Set(nullptr);
        AppTest::AppTest::TearDown();
    }
    static void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            Motor::Runtime::Tick(kDt);
    }
    // Counts the pool sources now playing; music, loops, ambient and battle sources are not part
    // of the pool.
    int Busy() const {
        int n = 0;
        for (auto* s : sound->PopSound())
            n += s->isPlaying() ? 1 : 0;
        return n;
    }

    // The fixture keeps its own reference, so a test can read the recorded events while the engine
    // uses the same backend.
    std::shared_ptr<Motor::RecordingAudioBackend> backend = std::make_shared<Motor::RecordingAudioBackend>();
    SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, TablesTakeTheFirstEntryOfAName) {
    EXPECT_EQ(sound->BgmSoundClip().at("BGM_Loading").clipName, "Sound/BGM/BGM_Loading");
    EXPECT_FLOAT_EQ(sound->BgmSoundClip().at("BGM_Loading").volume, 0.8f); // the built-in entry stays
    EXPECT_FLOAT_EQ(sound->EffectSoundClip().at("UI_Tap").volume, 0.5f);   // the first row wins
    EXPECT_EQ(sound->AmbientSoundClip().at("Scene_River").clipName, "Sound/SoundEffect/Scene_River");
    EXPECT_FLOAT_EQ(sound->AmbientSoundClip().at("Scene_River").sound3D, 1.0f);
    EXPECT_FLOAT_EQ(sound->CycleSoundClip().at("Scene_AmbientBird").cycleSecond, 2.0f);
    // No table row has this name, so the entry can only come from SetupBuiltin.
    EXPECT_TRUE(sound->EffectSoundClip().contains("UI_Tarnwick"));
}

TEST_F(SoundManagerTest, PopPoolDropsWhenFullAndReusesAFreedSource) {
    // Fills all ten sources: nine with the 1 s reward and the last with the 0.5 s tap, so that
    // index 9 is the first to come free.
    for (int i = 0; i < 10; ++i)
        sound->Play2DEffectPop(i < 9 ? "UI_Reward" : "UI_Tap", 0.5f);
    EXPECT_EQ(Busy(), 10);
    // The row's volume times the argument: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(sound->PopSound()[0]->volume(), 0.4f);
    const auto before = backend->events.size();
    sound->Play2DEffectPop("UI_Tap");
    EXPECT_EQ(backend->events.size(), before); // dropped silently
    Tick(6);                                   // the 0.5 s tap on the last source has ended
    EXPECT_EQ(Busy(), 9);
    sound->Play2DEffectPop("UI_Tap");
    EXPECT_TRUE(sound->PopSound()[9]->isPlaying());
    // Stopping goes by sound name: the nine rewards, still playing at 0.6 s, end, and the new tap
    // stays.
    sound->Stop2DEffect("UI_Reward");
    EXPECT_EQ(Busy(), 1);
}

TEST_F(SoundManagerTest, DelayedAndDoubleShotPopsWaitTheirTurn) {
    sound->Play2DEffectDoubleShot("UI_Tap", "UI_Reward", 1.0f);
    auto* first = sound->PopSound()[0];
    auto* second = sound->PopSound()[1];
    EXPECT_EQ(first->clip->name(), "UI_Tap");
    EXPECT_EQ(second->clip->name(), "UI_Reward");
    // The delay equals the length of the UI_Tap clip, so the second sound begins as the first
    // ends.
    EXPECT_FLOAT_EQ(backend->events.back().delay, 0.5f);
    EXPECT_FLOAT_EQ(second->volume(), 0.8f); // the second ignores the volume argument
    // At 0.6 s the tap is over and the reward is about 0.1 s in.
    Tick(6);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());
    EXPECT_GT(second->time(), 0.0f);
}

TEST_F(SoundManagerTest, EffectSwitchSilencesAndRestoresPersistentSources) {
    sound->PlaySourceBase("UI_Reward", 0.1f); // the argument is not applied
    sound->Play2DCycleEffect("Scene_AmbientBird");
    auto* base = sound->BaseSource("UI_Reward");
    auto* cycle = sound->BaseCycle("Scene_AmbientBird");
    ASSERT_NE(base, nullptr);
    ASSERT_NE(cycle, nullptr);
    EXPECT_FLOAT_EQ(base->volume(), 0.8f);
    sound->TurnEffect(false);
    EXPECT_FLOAT_EQ(base->volume(), 0.0f);
    EXPECT_FLOAT_EQ(cycle->volume(), 0.0f);
    // With effects off a pop still takes a source and plays, only at volume 0.
    sound->Play2DEffectPop("UI_Tap");
    EXPECT_TRUE(sound->PopSound()[0]->isPlaying());
    EXPECT_FLOAT_EQ(sound->PopSound()[0]->volume(), 0.0f);
    sound->TurnEffect(true);
    EXPECT_FLOAT_EQ(base->volume(), 0.8f);
    EXPECT_FLOAT_EQ(cycle->volume(), 0.6f);
    EXPECT_FLOAT_EQ(sound->PopSound()[0]->volume(), 0.0f); // pool sources keep their volume
}

TEST_F(SoundManagerTest, CyclesRetriggerByChanceButNotUnderAFullPopup) {
    int draw = 100;
    // The lambda holds draw by reference, so assigning to draw later decides the next chance.
    sound->Draw = [&] { return draw; };
    sound->Play2DCycleEffect("Scene_AmbientBird"); // rate 100: r 0..99 always fires
    sound->Play2DCycleEffect("Scene_AmbientBird"); // already running: no second one
    auto* cycle = sound->BaseCycle("Scene_AmbientBird");
    EXPECT_FALSE(cycle->isPlaying()); // never started directly
    // Cycle sounds go out as one-shots and leave isPlaying false, so they are counted from the
    // backend's events.
    auto shots = [&] {
        int n = 0;
        for (const auto& e : backend->events)
            n += e.kind == Motor::AudioEvent::Kind::PlayOneShot ? 1 : 0;
        return n;
    };
    Tick(19);
    EXPECT_EQ(shots(), 0); // the first chance comes after the first 2 s
    draw = 99;
    // Frames 20 and 21 carry the time from 1.9 s past the 2 s mark, and a draw of 99 is still
    // below the rate of 100.
    Tick(2);
    EXPECT_EQ(shots(), 1);
    sound->SetFullPopup(true);
    // Twenty frames span one more 2 s period, whose chance passes without a shot while the full
    // popup is up.
    Tick(20);
    EXPECT_EQ(shots(), 1);
    sound->SetFullPopup(false);
    Tick(20);
    EXPECT_EQ(shots(), 2);
    sound->Stop2DCycle();
    EXPECT_FALSE(sound->CycleRunning("Scene_AmbientBird"));
    // Four seconds would hold two more chances; a stopped cycle takes neither.
    Tick(40);
    EXPECT_EQ(shots(), 2);
}

TEST_F(SoundManagerTest, BattleSoundsShareOneSourcePerParentAndMissingNamesAreLogged) {
    LogCapture log;
    auto* group = Motor::GameObject::Create("Group");
    auto* a = Motor::GameObject::Create("A");
    auto* b = Motor::GameObject::Create("B");
    // The group is the key under which the source is kept, while the component itself sits on the
    // object of the given transform. Volume is 0.5 from the row times 0.5.
    sound->Play3DBattleSound("UI_Tap", group, a->transform(), 50, 5, 0.5f);
    auto* source = sound->BaseBattle(group);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->gameObject(), a);
    EXPECT_FLOAT_EQ(source->volume(), 0.25f);
    EXPECT_EQ(source->rolloffMode, Motor::AudioRolloffMode::Linear);
    // Lets the 0.5 s tap end, so that isPlaying below can only be true through the second call.
    Tick(6);
    sound->Play3DBattleSound("UI_Reward", group, b->transform(), 50, 5, 1.0f);
    EXPECT_EQ(b->GetComponent<Motor::AudioSource>(), nullptr);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip->name(), "UI_Tap"); // the first sound's source replays
    // A new group is needed here: the first one already has a source, which would replay as it did
    // for UI_Reward.
    sound->Play3DBattleSound("Nope", Motor::GameObject::Create("Other"), b->transform(), 50, 5, 1.0f);
    EXPECT_TRUE(log.Contains(Tarnwick::Skarvo::LogLevel::Error, "Can Not Found a Sound by Name -> Nope"));
    sound->Play2DEffectPop("Nope");
    sound->PlayBGM("Nope");
    // The battle source is still playing at this point but does not count, and the unknown names
    // took no pool source.
    EXPECT_EQ(Busy(), 0);
}

TEST_F(SoundManagerTest, StopAllLeavesTheMusicAndForgetsSceneSources) {
    sound->PlayBGM("BGM_City");
    auto* parent = Motor::GameObject::Create("City");
    auto* river = Motor::GameObject::Create("RiverMark");
    river->transform()->SetParent(parent->transform(), false);
    parent->transform()->SetPosition(Motor::Vector3(10, 0, 0));
    // The source is hung beside the mark, under its parent, and moved by the last three arguments:
    // (10, 0, 0) plus (0, 0, 5).
    sound->Play3DAmbient("Scene_River", river->transform(), 100, 10, 0, 0, 5);
    auto* ambient = sound->BaseAmbient("Scene_River");
    ASSERT_NE(ambient, nullptr);
    EXPECT_EQ(ambient->transform()->parent(), parent->transform());
    EXPECT_EQ(ambient->transform()->position(), Motor::Vector3(10, 0, 5));
    EXPECT_FLOAT_EQ(ambient->maxDistance, 100.0f);
    EXPECT_FLOAT_EQ(ambient->dopplerLevel, 0.0f);
    // A loop is kept under its own key, here "Waterfall", apart from the sound's name, and it
    // loops although the UI_Reward row does not.
    sound->Play3DEffectLoop("Waterfall", "UI_Reward", river->transform(), 100, 10, 0, 0, 0);
    EXPECT_TRUE(sound->BaseLoop("Waterfall")->loop);
    sound->Play2DEffectPop("UI_Tap");
    SoundManager::ConnectSceneServices();
    Tarnwick::Skarvo::Client::SceneServices::Current().StopAllSound(); // as the scene manager does
    // The callback lives in shared scene services, so it is cleared again for the tests that
    // follow.
    Tarnwick::Skarvo::Client::SceneServices::Current().StopAllSound = nullptr;
    EXPECT_TRUE(sound->BgmAudioSource()->Main()->isPlaying());
    EXPECT_EQ(Busy(), 0);
    EXPECT_EQ(sound->BaseAmbient("Scene_River"), nullptr);
    EXPECT_EQ(sound->BaseLoop("Waterfall"), nullptr);
    // Read through the pointer taken earlier, since the manager no longer hands this source out.
    EXPECT_FALSE(ambient->isPlaying());
}

TEST_F(SoundManagerTest, MissingClipAssetIsLoggedAndNothingPlays) {
    // The manager's tables from SetUp still know the names; only the clips behind them are gone.
    Motor::Resources::Clear();
    Motor::Resources::AddText("AssetBundleNames", ::AppTest::kPackageTable);
    LogCapture log;
    sound->Play2DEffectPop("UI_Tap");
    sound->PlayBGM("BGM_City");
    EXPECT_EQ(Busy(), 0);
    EXPECT_GE(log.Count(Tarnwick::Skarvo::LogLevel::Error) + log.Count(Tarnwick::Skarvo::LogLevel::Warning),
              1);
}

class BGMAudioSourceTest : public SoundManagerTest {};

TEST_F(BGMAudioSourceTest, FirstMusicIsFullAtOnceLaterOnesCrossFade) {
    BGMAudioSource* bgm = sound->BgmAudioSource();
    sound->PlayBGM("BGM_City");
    EXPECT_FLOAT_EQ(bgm->Main()->volume(), 0.5f);
    sound->PlayBGM("BGM_City"); // the same music: nothing
    EXPECT_FLOAT_EQ(bgm->Main()->volume(), 0.5f);
    EXPECT_EQ(bgm->Main()->clip->name(), "BGM_City");
    // A change swaps the two sources: the new piece becomes Main and rises from 0, the old one
    // becomes Sub and fades out.
    sound->PlayBGM("BGM_Battle");
    auto* battle = bgm->Main();
    auto* city = bgm->Sub();
    EXPECT_EQ(battle->clip->name(), "BGM_Battle");
    EXPECT_FLOAT_EQ(battle->volume(), 0.0f);
    Tick(1);
    // Fades are linear over 1.3 s. After one 0.1 s frame the battle music is at about 0.077 and
    // the city music at about 0.462.
    EXPECT_NEAR(battle->volume(), 1.0f * kDt / 1.3f, 1e-5f);
    EXPECT_NEAR(city->volume(), 0.5f - 0.5f * kDt / 1.3f, 1e-5f);
    Tick(5); // half-way: change again
    // Six frames in, this is about 0.46. It is read before the next change, because the fade-out
    // has to start from the reached level and not from the full 1.0.
    const float reached = battle->volume();
    sound->PlayBGM("BGM_City");
    EXPECT_EQ(bgm->Sub(), battle);
    EXPECT_FLOAT_EQ(bgm->SubVolume(), reached);
    EXPECT_FLOAT_EQ(bgm->Main()->volume(), 0.0f); // the old piece stops at once: its source takes the new one
    // 1.4 s, just longer than a whole fade.
    Tick(14);
    EXPECT_FLOAT_EQ(bgm->Main()->volume(), 0.5f);
    EXPECT_FLOAT_EQ(battle->volume(), 0.0f);
    EXPECT_TRUE(battle->isPlaying()); // faded out but still playing
}

TEST_F(BGMAudioSourceTest, MusicOffAtStartIsSilentUntilSwitchedOn) {
    sound->TurnBGM(false);
    sound->PlayBGM("BGM_City");
    BGMAudioSource* bgm = sound->BgmAudioSource();
    // Unlike a first piece with music on, this one does not start at its full 0.5.
    EXPECT_FLOAT_EQ(bgm->Main()->volume(), 0.0f);
    Tick(5);
    EXPECT_FLOAT_EQ(bgm->Main()->volume(), 0.0f);
    sound->TurnBGM(true);
    EXPECT_TRUE(bgm->Main()->isPlaying());
    // Switching on fades in from 0 instead of jumping: one frame gives about 0.038.
    Tick(1);
    EXPECT_NEAR(bgm->Main()->volume(), 0.5f * kDt / 1.3f, 1e-5f);
    Tick(20);
    EXPECT_FLOAT_EQ(bgm->Main()->volume(), 0.5f);
    sound->TurnBGM(false);
    // Switching off pauses the source, whereas a finished fade-out leaves it playing at volume 0.
    EXPECT_TRUE(bgm->Main()->isPaused());
}

TEST_F(SoundManagerTest, AudioChaserFollowsTheCameraAndFallsBackHome) {
    auto* app = Motor::GameObject::Create("App");
    app->transform()->SetPosition(Motor::Vector3(1, 2, 3));
    auto* listener = Motor::GameObject::Create("AudioChaser");
    // With no offset of its own, the listener's home is the App object's position, (1, 2, 3).
    listener->transform()->SetParent(app->transform(), false);
    listener->AddComponent<Motor::AudioListener>();
    auto* chaser = listener->AddComponent<AudioChaser>();
    auto* rig = Motor::GameObject::Create("Main Camera");
    rig->transform()->SetPosition(Motor::Vector3(50, 60, 70));
    chaser->Attach(rig->transform());
    Tick(1);
    EXPECT_EQ(listener->transform()->position(), Motor::Vector3(50, 60, 70));
    EXPECT_EQ(Motor::AudioListener::current(), listener->GetComponent<Motor::AudioListener>());
    Motor::Object::Destroy(rig);
    // The chaser notices the destroyed target during a frame, so one tick is needed before it lets
    // go and returns home.
    Tick(1);
    EXPECT_FALSE(chaser->Attached());
    EXPECT_EQ(listener->transform()->position(), Motor::Vector3(1, 2, 3));
}

} // namespace

namespace {

// Derives from the plain app fixture, so neither the recording backend nor the registered clips
// and table rows above are set up here.
class SampleSoundsTest : public AppTest::AppTest {};

TEST_F(SampleSoundsTest, BuiltInSoundsPlayFromTheShippedWavFiles) {
    Motor::Resources::SetFolder(SKARVO_BUILTIN_RESOURCES_DIR);
    Motor::Resources::AddText("AssetBundleNames", ::AppTest::kPackageTable);
    SoundManager* sound = SoundManager::Instance();
    sound->SetupBuiltin();
    sound->PlayBGM("BGM_Loading");
    auto* main = sound->BgmAudioSource()->Main();
    ASSERT_TRUE(main->clip);
    EXPECT_EQ(main->clip->name(), "BGM_Loading");
    // The length comes from the file itself; the other fixture registers this clip with 30 s.
    EXPECT_FLOAT_EQ(main->clip->length(), 1.0f);
    EXPECT_TRUE(main->loop);
    sound->Play2DEffectPop("UI_Tarnwick");
    ASSERT_TRUE(sound->PopSound()[0]->clip);
    EXPECT_FLOAT_EQ(sound->PopSound()[0]->clip->length(), 0.25f);
    // The resource folder is a static setting, so it is reset for later tests.
    Motor::Resources::SetFolder({});
}

} // namespace
