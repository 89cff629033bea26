#pragma once

#include "core/scene/UIMonoObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Tarnwick::Skarvo::Client {

// Hidden idle copies of one template, held as children of the pool's own object and handed out again.
// The pool keeps no list of the copies it handed out; they belong to the caller until ReturnObject.
class PoolManager : public UIMonoObject {
public:
    void Awake() override;

    void SetupPool(Motor::Transform* prefab) { this->prefab = prefab; }
    // The idle copies.
    int Count() const;
    // An idle copy (the first child) or a new copy of the template, scale 1, under `parent` with its local
    // placement, shown. Null, with an error line, when no template was set.
    Motor::Transform* PullObject(Motor::Transform* parent);
    // Renames the object "[Return Object]", moves it under the pool (local placement kept), scale 1, hidden.
    void ReturnObject(Motor::Transform* trans);

    Motor::Ref<Motor::Transform> instance;
    Motor::Ref<Motor::Transform> prefab;
};

} // namespace Tarnwick::Skarvo::Client
