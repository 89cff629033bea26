/*
 * A pure interface without state: a class that implements it must define each of these methods,
 * even the ones it has no use for, before it can be instantiated.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "core/EventArgs.h"

namespace Tarnwick::Skarvo::Model::Chatting {
// The fixed underlying type makes this a complete type, so the enum passes by value without its
// header; the definition must name the same type.
enum class ChatChannelTrait : std::int32_t;
} // namespace Tarnwick::Skarvo::Model::Chatting
namespace Tarnwick::Skarvo::Model::World {
// Enough to declare a by-value parameter; calling or defining MoveToWorldWithCoordinate needs the
// full struct.
struct Coordinate;
} // namespace Tarnwick::Skarvo::Model::World

namespace Tarnwick::Skarvo::Client::Controller {

// Handler of the scene event fan-out (SceneHelper): Resources, profile, alliance membership and other content
// changes.
class IContentControlHandler {
public:
    // Virtual, so deleting an implementer through this interface runs its own destructor.
    virtual ~IContentControlHandler() = default;
    virtual void UpdateProfile() = 0;
    virtual void UpdateResource() = 0;
    virtual void UpdatedVIP() = 0;
    virtual void UpdateAllianceMember() = 0;
    virtual void LeaveAlliance(std::int32_t leavedAllianceID) = 0;
    virtual void CheckJailCollector() = 0;
    virtual void AttachItemCraft() = 0;
    virtual void OnCompleteItemCraft(void* sender, EventArgs<>& e) = 0;
    virtual void EndExpeditionDungeon() = 0;
    virtual void MoveToWorldWithCoordinate(Model::World::Coordinate focusTileCoordinate) = 0;
    virtual void UpdateAllianceResearch(std::int32_t researchFamilyID) = 0;
    virtual void UpdateDiplomacies(std::int32_t allianceID) = 0;
    virtual void UpdateUnion() = 0;
    virtual void UpdatePackage() = 0;
    virtual void UpdateCityBuff() = 0;
    virtual void ChangedChatChannel(Model::Chatting::ChatChannelTrait trait) = 0;
};

} // namespace Tarnwick::Skarvo::Client::Controller
