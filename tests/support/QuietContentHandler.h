#pragma once

#include <cstdint>

#include "app/scenes/handlers/IContentControlHandler.h"
#include "core/EventArgs.h"
#include "model/world/Coordinate.h"

namespace Tarnwick::Skarvo::Testing {

// A scene's content handler that lets every change pass unheard; a test's scene overrides only the changes
// it listens for.
class QuietContentHandler : public Client::Controller::IContentControlHandler {
public:
    void UpdateProfile() override {}
    void UpdateResource() override {}
    void UpdatedVIP() override {}
    void UpdateAllianceMember() override {}
    void LeaveAlliance(std::int32_t) override {}
    void CheckJailCollector() override {}
    void AttachItemCraft() override {}
    void OnCompleteItemCraft(void*, EventArgs<>&) override {}
    void EndExpeditionDungeon() override {}
    void MoveToWorldWithCoordinate(Model::World::Coordinate) override {}
    void UpdateAllianceResearch(std::int32_t) override {}
    void UpdateDiplomacies(std::int32_t) override {}
    void UpdateUnion() override {}
    void UpdatePackage() override {}
    void UpdateCityBuff() override {}
    void ChangedChatChannel(Model::Chatting::ChatChannelTrait) override {}
};

} // namespace Tarnwick::Skarvo::Testing
