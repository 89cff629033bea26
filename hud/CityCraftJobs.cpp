/*
 * Keeps both makers in one function-local static, built on first use. Register replaces the two
 * together, and Registered is true only when neither is empty. Craft and FirstEquipment return
 * references into that store, so a later Register changes what they refer to.
 */
#include "hud/CityCraftJobs.h"

#include <utility>

namespace Tarnwick::Skarvo::Client {

namespace {

struct Makers {
    CityCraftJobs::CraftMaker craft;
    CityCraftJobs::FirstEquipmentMaker firstEquipment;
};

Makers& Current() {
    static Makers makers;
    return makers;
}

} // namespace

void CityCraftJobs::Register(CraftMaker craft, FirstEquipmentMaker firstEquipment) {
    Current().craft = std::move(craft);
    Current().firstEquipment = std::move(firstEquipment);
}

bool CityCraftJobs::Registered() {
    return static_cast<bool>(Current().craft) && static_cast<bool>(Current().firstEquipment);
}

const CityCraftJobs::CraftMaker& CityCraftJobs::Craft() {
    return Current().craft;
}

const CityCraftJobs::FirstEquipmentMaker& CityCraftJobs::FirstEquipment() {
    return Current().firstEquipment;
}

} // namespace Tarnwick::Skarvo::Client
