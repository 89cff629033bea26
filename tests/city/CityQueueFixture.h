#pragma once

// The city's queue tests on the screen fixture: the queue manager over the hub and the recording front,
// a view standing in for a building model, and a recorder of the scene events under the scene's popup
// layer, where the scene event fan-out finds its handlers.

#include <memory>
#include <string>
#include <vector>

#include "app/scenes/UILayer.h"
#include "app/scenes/handlers/ICollectorHandler.h"
#include "app/scenes/handlers/IConstructionControlHandler.h"
#include "city/queues/CityQueueManager.h"
#include "core/scene/MonoObject.h"
#include "model/user/User.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "tests/support/ScreenFixture.h"

namespace Tarnwick::Skarvo::Testing {

// A building's view: what the manager told it, in order.
class ViewLog : public Client::IProcessorAfterInvoker {
public:
    explicit ViewLog(int32_t key) : key(key) {}
    int32_t GetBuildingKey() const override { return key; }
    void ProcessAfterStart() override { calls.emplace_back("start"); }
    void ProcessAfterStartDemolition() override { calls.emplace_back("demolition"); }
    void ProcessAfterCancel() override { calls.emplace_back("cancel"); }
    void ProcessAfterFinish() override { calls.emplace_back("finish"); }
    void ProcessAfterComplete() override { calls.emplace_back("complete"); }
    void ProcessAfterSupported(const std::string& name) override { calls.push_back("supported " + name); }

    int32_t key;
    std::vector<std::string> calls;
};

// The scene events, in order ("QueueFinish 7", "Complete 7", "AttachTrainingCollector 7").
class HookRecorder : public MonoObject,
                     public Client::Controller::IConstructionControlHandler,
                     public Client::Controller::ICollectorHandler {
public:
    void Complete(int32_t key, bool isCastle) override { Log("Complete", key, isCastle ? " castle" : ""); }
    void QueueStart(int32_t key) override { Log("QueueStart", key); }
    void QueueCancel(int32_t key) override { Log("QueueCancel", key); }
    void QueueComplete(int32_t key) override { Log("QueueComplete", key); }
    void QueueFinish(int32_t key) override { Log("QueueFinish", key); }
    void UpdateCollector(int32_t key) override { Log("UpdateCollector", key); }
    void AttachHeroCollector() override { events.emplace_back("AttachHeroCollector"); }
    void RefreshEmptyNominationBubble() override {}
    void AttachEventHeroBubble() override { events.emplace_back("AttachEventHeroBubble"); }
    void AttachTreatmentCollector() override { events.emplace_back("AttachTreatmentCollector"); }
    void AttachTrainingCollector(int32_t key) override { Log("AttachTrainingCollector", key); }
    void AttachAuctionCollector() override {}
    void AttachWakeupBubble() override { events.emplace_back("AttachWakeupBubble"); }

    std::vector<std::string> events;

private:
    void Log(const char* what, int32_t key, const char* more = "") {
        events.push_back(std::string(what) + " " + std::to_string(key) + more);
    }
};

class CityQueueFixture : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        user = game->CurrentUser();
        // The login flow's start of the scheduler, which the hub's login alone leaves out.
        scheduler.SetUserAndStart(user);
        user->SetNow(now);
        user->General().SetTutorialPhase(8);
        user->Inventory().IncreaseResource(Model::Resource(100'000, 100'000, 100'000, 100'000));
        user->Inventory().DepositGold(10'000, 0);
        auto* holder = Motor::GameObject::Create("Hooks");
        holder->transform()->SetParent(CurrentScene().PopupLayer()->transform());
        hooks = holder->AddComponent<HookRecorder>();
        manager = Client::CityQueueManager::Instance();
        front->Clear();
    }
    void TearDown() override {
        if (Client::CityQueueManager::Verify()) Client::CityQueueManager::Instance()->Release();
        user.reset();
        ScreenFixture::TearDown();
    }

    // The clock moved by whole seconds in one step, then one frame (the scheduler's run).
    void Pass(int32_t seconds) {
        now = DateTime(now.Ticks() + static_cast<int64_t>(seconds) * TimeSpan::TicksPerSecond);
        Frame();
    }
    // The routes sent since the record was last cleared.
    std::vector<std::string> Routes() const {
        std::vector<std::string> routes;
        for (const auto& call : front->Calls())
            routes.push_back(call.route);
        return routes;
    }

    std::shared_ptr<Model::User> user;
    HookRecorder* hooks = nullptr;
    Client::CityQueueManager* manager = nullptr;
};

} // namespace Tarnwick::Skarvo::Testing
