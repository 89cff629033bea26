/*
 * Resolves a link node to the object that carries its emblem, and gets or adds the flag preset
 * component there.
 */
#include "alliance/AllianceFlagLink.h"

#include "engine/GameObject.h"
#include "hud/widgets/AllianceFlagPreset.h"
#include "ui/effects/UIPrefabInstantiator.h"

namespace Tarnwick::Skarvo::Client {

UIAllianceFlagPreset* AttachFlagPreset(Motor::Transform* link) {
    if (link == nullptr) return nullptr;
    Motor::GameObject* emblem = link->gameObject();
    // While the placeholder has no instance, the component goes on the link node.
    if (auto* placeholder = emblem->GetComponent<UIPrefabInstantiator>())
        if (Motor::GameObject* instance = placeholder->Instance()) emblem = instance;
    return emblem->GetOrAddComponent<UIAllianceFlagPreset>();
}

} // namespace Tarnwick::Skarvo::Client
