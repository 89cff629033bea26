#pragma once

// The fixture of the city's slot and building tests: the screen fixture's hub with a logged-in player, a
// city scene that is current and ready, the sample building and effect assets, a "slot" object whose
// children are named by slot id, and a recording stand-in for the city queue manager with scripted jobs.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/assets/AssetAssist.h"
#include "app/scenes/Model.h"
#include "app/scenes/SceneManager.h"
#include "city/buildings/CityQueueAccess.h"
#include "city/buildings/SlotModels.h"
#include "city/scene/CityScene.h"
#include "data/Building.h"
#include "data/BuildingFamily.h"
#include "data/BuildingSlot.h"
#include "data/DataLoader.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "model/user/CityQueue.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/ScreenFixture.h"

namespace Tarnwick::Skarvo::Testing {

// A city scene that is ready at once (its own start loads the 3D city and more).
class ReadyCityScene : public Client::CityScene {
public:
    Motor::Routine StartSequence() override {
        ReadyToHandler = true;
        co_return;
    }
};

// A job as the manager reports it.
struct ScriptedJob : Client::ICityQueueJob {
    bool queueing = true;
    std::int32_t target = 0;
    std::int32_t count = 0;
    std::int32_t remain = 0;
    bool IsQueueing() const override { return queueing; }
    int32_t RemainTime() const override { return remain; }
    int32_t FreeSeconds() const override { return 0; }
    std::int32_t TargetID() const override { return target; }
    std::int32_t Count() const override { return count; }
};

// Records what the buildings ask of the manager; each start files a job (unless one is filed) and calls
// back ProcessAfterStart, as the manager does.
class RecordingQueues : public Client::ICityQueueAccess {
public:
    struct Start {
        std::string kind;
        std::int32_t key = 0;
        std::int32_t target = 0;
        std::int32_t count = 0;
    };

    std::shared_ptr<Client::ICityQueueJob> GetJob(std::int32_t key) const override {
        const auto found = jobs.find(key);
        return found != jobs.end() ? found->second : nullptr;
    }
    void SetInvoker(Client::IProcessorAfterInvoker* invoker) override {
        invokers[invoker->GetBuildingKey()] = invoker;
        ++setInvokers;
    }
    void StartConstruction(std::shared_ptr<Model::CityQueue> queue,
                           Client::IProcessorAfterInvoker* invoker) override {
        Started("construction", invoker, queue ? queue->TargetID() : 0, 0);
    }
    void StartTraining(Client::IProcessorAfterInvoker* invoker, std::int32_t target,
                       std::int32_t count) override {
        Started("training", invoker, target, count);
    }
    void AdoptTreatment(Client::IProcessorAfterInvoker* invoker) override {
        Started("treatment", invoker, 0, 0);
    }
    void StartResearch(Client::IProcessorAfterInvoker* invoker, std::int32_t target) override {
        Started("research", invoker, target, 0);
    }
    void StartWakeup(Client::IProcessorAfterInvoker* invoker, std::int32_t target) override {
        Started("wakeup", invoker, target, 0);
    }
    void StartSummonEventHero(Client::IProcessorAfterInvoker* invoker, std::int32_t target) override {
        Started("summon", invoker, target, 0);
    }
    void StartCraft(Client::IProcessorAfterInvoker* invoker, std::int32_t target,
                    const std::vector<Model::CraftMaterial>*) override {
        Started("craft", invoker, target, 0);
    }
    void CompleteQueue(std::int32_t key) override { completed.push_back(key); }
    void StartHeroJob(Client::IProcessorAfterInvoker* invoker, std::int32_t kind,
                      std::int32_t target) override {
        Started("hero job " + std::to_string(kind), invoker, target, 0);
    }
    void ShortenQueue(std::int32_t key) override { shortened.push_back(key); }
    void CancelQueue(std::int32_t key) override { cancelled.push_back(key); }

    // A job under the key.
    ScriptedJob& Job(std::int32_t key, std::int32_t target = 0, std::int32_t count = 0) {
        auto job = std::make_shared<ScriptedJob>();
        job->target = target;
        job->count = count;
        jobs[key] = job;
        return *job;
    }

    std::map<std::int32_t, std::shared_ptr<ScriptedJob>> jobs;
    std::map<std::int32_t, Client::IProcessorAfterInvoker*> invokers;
    std::vector<Start> starts;
    std::vector<std::int32_t> completed, shortened, cancelled;
    int setInvokers = 0;

private:
    void Started(const std::string& kind, Client::IProcessorAfterInvoker* invoker, std::int32_t target,
                 std::int32_t count) {
        const std::int32_t key = invoker->GetBuildingKey();
        starts.push_back({kind, key, target, count});
        if (!jobs.count(key)) Job(key, target, count);
        invoker->ProcessAfterStart();
    }
};

class CityModelsFixture : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        Motor::Resources::AddText("AssetBundleNames", R"([
          {"ResourceTrait": 2, "LabelTrait": 0, "RootFolder": "UI_Prefabs", "FileExtensions": ["prefab"], "IsMulti": true},
          {"ResourceTrait": 2, "LabelTrait": 0, "RootFolder": "Building_Prefab", "FileExtensions": ["prefab"], "IsMulti": true},
          {"ResourceTrait": 2, "LabelTrait": 0, "RootFolder": "3D_Effect_Prefab", "FileExtensions": ["prefab"], "IsMulti": true}
        ])");
        Client::AssetAssist::InstallDataSources();
        AddSampleFolder("Building_Prefab");
        AddSampleFolder("3D_Effect_Prefab");
        Client::Scenes::Model::SetCurrentUserSource([this] { return Hub().CurrentUser(); });
        Client::CityQueueAccess::Install(&queues);
        city = Client::Scene::Create<ReadyCityScene>(0);
        Client::SceneManager::Instance()->SetCurrentScene(city);
        Frame();
    }
    void TearDown() override {
        Client::CityQueueAccess::Install(nullptr);
        Client::Scenes::Model::SetCurrentUserSource(nullptr);
        ScreenFixture::TearDown();
    }

    // Every sample template under the content folder, by its path without the extension.
    static void AddSampleFolder(const std::string& folder) {
        const std::filesystem::path root(SampleContentDir());
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".prefab") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            auto path = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
            Motor::Resources::AddText(path, text.str());
        }
    }

    Model::User& Player() { return *Hub().CurrentUser(); }
    Model::UserComponents::UserCityComponent& City() { return Player().City(); }

    // The building `buildingID` under `key` on slot `slotID` (in place of what stood there).
    void Place(std::int32_t slotID, std::int32_t key, std::int32_t buildingID) {
        if (City().Slots().TryGet(slotID) != nullptr) City().ClearSlot(slotID);
        City().SetSlot(slotID, key);
        City().SetBuilding(key, buildingID);
    }

    // A "slot" object with one child per slot id (every design row when none are given), and its directory.
    Client::SlotModels* MakeCity(std::vector<std::int32_t> ids = {}) {
        if (ids.empty())
            for (const auto& row : Model::BuildingSlot::All())
                ids.push_back(row->ID());
        auto* root = Motor::GameObject::Create("slot");
        for (const std::int32_t id : ids)
            Motor::GameObject::Create(std::to_string(id))->transform()->SetParent(root->transform(), false);
        return root->AddComponent<Client::SlotModels>();
    }

    // The family `familyID` with `levels` level rows (copies of its last sample level), unlocked from
    // `unlockCityLevel` (its sample value when 0); under the id `asFamilyID` when given (a copy of the
    // sample family that the factory makes another kind of).
    void WithLevels(std::int32_t familyID, std::int32_t levels, std::int32_t unlockCityLevel = 0,
                    std::int32_t asFamilyID = 0) {
        auto families = Model::DataLoader::Load<Model::BuildingFamily>("Building");
        std::shared_ptr<Model::BuildingFamily> source;
        for (const auto& family : families)
            if (family && family->ID() == familyID) source = family;
        ASSERT_TRUE(source) << "no sample family " << familyID;
        auto family = std::make_shared<Model::BuildingFamily>(*source);
        if (asFamilyID != 0) {
            FieldOf<int32_t>(*family, "ID") = asFamilyID;
            familyID = asFamilyID;
        }
        if (unlockCityLevel > 0) FieldOf<int32_t>(*family, "UnlockCityLevel") = unlockCityLevel;
        auto& info =
            FieldOf<std::optional<std::vector<std::shared_ptr<const Model::Building>>>>(*family, "LevelInfo");
        const auto sample = info.value_or(std::vector<std::shared_ptr<const Model::Building>>());
        ASSERT_FALSE(sample.empty());
        std::vector<std::shared_ptr<const Model::Building>> rows;
        for (std::int32_t level = 1; level <= levels; ++level) {
            const auto& from =
                level <= static_cast<std::int32_t>(sample.size()) ? sample[level - 1] : sample.back();
            auto row = std::make_shared<Model::Building>(*from);
            row->id = familyID + level;
            row->level = level;
            // Prerequisites name sample levels that may not stand in the test's city.
            row->prerequisite = nullptr;
            rows.push_back(row);
        }
        info = rows;
        // Each extension starts from the sample file: the families extended before go along.
        std::erase_if(extended, [&](const auto& f) { return f->ID() == familyID; });
        extended.push_back(family);
        tables.Extend<Model::BuildingFamily, Model::Building>("Building", extended);
    }

    RecordingQueues queues;
    std::vector<std::shared_ptr<Model::BuildingFamily>> extended;
    ScopedTables tables;
    ReadyCityScene* city = nullptr;
};

} // namespace Tarnwick::Skarvo::Testing
