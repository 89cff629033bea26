#pragma once

// A sample city with the castle and one building whose bubble opens another feature's screen: that screen is
// registered as a plain popup that records the template it was made from (`made`).

#include <cstdint>
#include <string>
#include <vector>

#include "city/buildings/SlotModels.h"
#include "city/scene/CityScene.h"
#include "hud/HudScreenFactories.h"
#include "hud/bubbles/BubbleIndicator.h"
#include "hud/bubbles/UIBubble.h"
#include "tests/city/CityQueueFixture.h"
#include "tests/city/SampleCity.h"
#include "ui/popups/PopupMenuBase.h"

namespace Tarnwick::Skarvo::Testing {

class CityBubbleFixture : public CityQueueFixture {
protected:
    static constexpr std::int32_t Castle = 1100100;

    // The castle at level 1 on slot 1, `buildingID` on `slotID` under `key`, and `screen` recorded.
    void SetUpCity(std::int32_t slotID, std::int32_t key, std::int32_t buildingID,
                   const std::string& screen) {
        SampleCity::Install(SampleContentDir());
        if (HasFatalFailure()) return;
        Client::Scenes::Model::SetCurrentUserSource([this] { return Hub().CurrentUser(); });
        SampleCity::Place(*user, 1, 501, Castle + 1);
        SampleCity::Place(*user, slotID, key, buildingID);
        Client::HudScreenFactories::Current().Register(
            screen, [this, screen](const Client::HudScreenLoad& load) -> Motor::Component* {
                made.emplace_back(load.path);
                auto* object = Motor::GameObject::Create(screen);
                object->transform()->SetParent(load.parent);
                return object->AddComponent<Client::PopupMenuBase>();
            });
    }
    void TearDown() override {
        Client::HudScreenFactories::Current().Clear();
        Client::Scenes::Model::SetCurrentUserSource(nullptr);
        CityQueueFixture::TearDown();
    }
    Client::UIBubble* BubbleOn(std::int32_t slotID, Client::BubbleTypes type) const {
        Client::SlotModel* slot = (*city->Slots())[slotID];
        return slot != nullptr ? city->Bubbles()->Find({slot, type}) : nullptr;
    }

    Client::CityScene* city = nullptr;
    std::vector<std::string> made;
};

} // namespace Tarnwick::Skarvo::Testing
