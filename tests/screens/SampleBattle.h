#pragma once

// The battle replay on the screen fixtures: the replay's templates, figures and effects from the sample
// content, battle logs built from their records, and the replay scene started and stepped.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/assets/AssetAssist.h"
#include "app/assets/ResourceManager.h"
#include "app/camera/CameraTypes.h"
#include "app/scenes/SceneManager.h"
#include "battle/BattleReplayScene.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "model/world/BattleLog.h"
#include "tests/support/SampleContent.h"

namespace Tarnwick::Skarvo::Testing::SampleBattle {

using BattleLog = Model::World::BattleLog;
using Model::World::Coordinate;

// Sample troops and monsters (sample Troop and Monster tables).
inline constexpr int32_t InfantryT1 = 4010101;
inline constexpr int32_t InfantryT2 = 4010102;
inline constexpr int32_t CavalryT1 = 4010201;
inline constexpr int32_t MagesT1 = 4010401;
inline constexpr int32_t Wolf = 6000001;

using SampleContent::AddFolder;
using SampleContent::ReadFile;

inline void Install(const std::string& contentDir) {
    // The sceneries' camera rig, which the replay finds on its "Main Camera".
    Client::CameraTypes::Register();
    SampleContent::AddTemplateBundles({"UI_Prefabs", "character_prefab", "3D_Effect_Prefab"});
    Client::AssetAssist::InstallDataSources();
    // The resource store reads the package table when it starts: started already, it reads it again.
    if (Client::ResourceManager::Verify()) Client::ResourceManager::Instance()->Initialize();
    AddFolder(contentDir, "character_prefab");
    AddFolder(contentDir, "3D_Effect_Prefab");
    AddFolder(contentDir, "UI_Prefabs/Replay");
    // The hero items' portraits are the hero screens' thumbnails.
    AddFolder(contentDir, "UI_Prefabs/Hero");
    for (const char* scene : {"Battle_Replay", "Battle_Replay_monster", "Battle_Replay_hellgate"}) {
        std::shared_ptr<const Motor::Prefab> content = Motor::Prefab::Parse(
            ReadFile(std::filesystem::path(contentDir) / (std::string("Scenes/") + scene + ".scene")),
            std::string("Scenes/") + scene);
        if (!content) continue;
        Motor::SceneManager::RegisterBuiltinScene(scene, [content](Motor::Scene) {
            for (const Motor::PrefabNode& node : content->root().children)
                Motor::Prefab(node, content->path()).Instantiate(nullptr, &node.name);
        });
    }
}

// ---- records ----

inline std::shared_ptr<BattleLog::TroopPlacement> Place(int32_t troopID, int32_t count, Coordinate at) {
    return std::make_shared<BattleLog::TroopPlacement>(troopID, count, at);
}

inline std::shared_ptr<BattleLog::Participant>
Side(int32_t userID, std::optional<std::string> name, bool attacker,
     std::vector<std::shared_ptr<BattleLog::TroopPlacement>> troops,
     std::vector<std::shared_ptr<BattleLog::HeroArrival>> heroes = {}) {
    auto troopList = std::make_shared<BattleLog::Participant::TroopList>();
    for (auto& t : troops)
        troopList->Add(t);
    std::shared_ptr<BattleLog::Participant::HeroList> heroList;
    if (!heroes.empty()) {
        heroList = std::make_shared<BattleLog::Participant::HeroList>();
        for (auto& h : heroes)
            heroList->Add(h);
    }
    return std::make_shared<BattleLog::Participant>(userID, std::move(name), attacker, heroList, troopList);
}

// A turn as a test writes it: its number, then (each may be left out) who takes part, who moves and who hits.
struct TurnSpec {
    struct Hit {
        Coordinate from, to;
        int32_t count;
    };
    using Moves = std::vector<std::pair<Coordinate, Coordinate>>;

    TurnSpec(int32_t turnNo, std::vector<std::shared_ptr<BattleLog::Participant>> participants = {},
             Moves moves = {}, std::vector<Hit> attacks = {})
        : turnNo(turnNo), participants(std::move(participants)), moves(std::move(moves)),
          attacks(std::move(attacks)) {}

    int32_t turnNo = 1;
    std::vector<std::shared_ptr<BattleLog::Participant>> participants;
    Moves moves;
    std::vector<Hit> attacks;
};

inline std::shared_ptr<BattleLog::Turn> Turn(const TurnSpec& spec) {
    auto participants = std::make_shared<List<std::shared_ptr<BattleLog::Participant>>>();
    for (auto& p : spec.participants)
        participants->Add(p);
    auto moves = std::make_shared<List<std::shared_ptr<BattleLog::Movement>>>();
    for (auto& [from, to] : spec.moves)
        moves->Add(std::make_shared<BattleLog::Movement>(from, to));
    auto attacks = std::make_shared<List<std::shared_ptr<BattleLog::Attack>>>();
    for (auto& a : spec.attacks)
        attacks->Add(std::make_shared<BattleLog::Attack>(a.from, a.to, a.count, nullptr));
    return std::make_shared<BattleLog::Turn>(spec.turnNo, nullptr, participants, moves, attacks);
}

inline std::shared_ptr<BattleLog> Log(std::vector<std::shared_ptr<BattleLog::Turn>> turns) {
    auto list = std::make_shared<List<std::shared_ptr<BattleLog::Turn>>>();
    for (auto& t : turns)
        list->Add(t);
    return std::make_shared<BattleLog>(1, DateTime(), list);
}

// The sample battle: two players' infantry and mages meet, fight for a few turns, a second attacker joins.
inline std::shared_ptr<BattleLog> Sample(int turns = 8) {
    std::vector<std::shared_ptr<BattleLog::Turn>> list;
    list.push_back(
        Turn({1,
              {Side(101, "Aldric", true, {Place(InfantryT1, 12000, {5, 8}), Place(MagesT1, 6000, {4, 9})}),
               Side(202, "Brenna", false, {Place(InfantryT2, 9000, {5, 3}), Place(CavalryT1, 5000, {6, 2})})},
              {},
              {}}));
    list.push_back(Turn({61, {}, {{{5, 8}, {5, 6}}, {{5, 3}, {5, 5}}}, {}}));
    for (int i = 2; i < turns; ++i) {
        TurnSpec spec{
            60 * i + 1, {}, {}, {{{5, 6}, {5, 5}, 700}, {{5, 5}, {5, 6}, 600}, {{4, 9}, {5, 5}, 300}}};
        if (i == 3) spec.participants.push_back(Side(103, "Corvin", true, {Place(InfantryT1, 4000, {5, 8})}));
        list.push_back(Turn(spec));
    }
    return Log(list);
}

// Starts the replay of `log` as the current scene and runs `frame` until its set-up is over.
template <class Frame>
Client::BattleReplayScene* Start(std::shared_ptr<const BattleLog> log, Frame frame, bool success = true,
                                 std::string scenery = "Battle_Replay") {
    Client::BattleReplayScene::ReplayLog() = std::move(log);
    Client::BattleReplayScene::isSuccess() = success;
    Client::BattleReplayScene::sceneName() = std::move(scenery);
    auto* scene = Client::Scene::Create<Client::BattleReplayScene>(0);
    Client::SceneManager::Instance()->SetCurrentScene(scene);
    for (int i = 0; i < 20 && !scene->ReadyToHandler; ++i)
        frame();
    return scene;
}

} // namespace Tarnwick::Skarvo::Testing::SampleBattle
