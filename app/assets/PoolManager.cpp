/*
 * Recycles copies of a template by moving them between the pool's transform and a caller's parent.
 * Being a child of the pool is what marks a copy as idle, so no separate list has to be kept in
 * step.
 */
#include "app/assets/PoolManager.h"

#include "core/Logger.h"

namespace Tarnwick::Skarvo::Client {

void PoolManager::Awake() {
    UIMonoObject::Awake();
    instance = transform();
    transform()->SetLocalScale(Motor::Vector3::one);
}

int PoolManager::Count() const {
    Motor::Transform* own = instance.Get();
    // Before Awake has set the reference this is 0, so PullObject makes a new copy and never
    // reaches GetChild on a null pool.
    return own != nullptr ? own->childCount() : 0;
}

Motor::Transform* PoolManager::PullObject(Motor::Transform* parent) {
    Motor::Transform* templ = prefab.Get();
    if (templ == nullptr) {
        Logger::Error("====== Error - PoolManager::PullObject - Not Setup Manager - (Prefab NULL)", {});
        return nullptr;
    }
    Motor::Transform* object = Count() == 0 ? Motor::Object::Instantiate(templ->gameObject())->transform()
                                            : instance.Get()->GetChild(0);
    object->SetLocalScale(Motor::Vector3::one);
    // Leaving the pool's children is what takes the copy off the idle count.
    object->SetParent(parent, false);
    object->gameObject()->SetActive(true);
    return object;
}

void PoolManager::ReturnObject(Motor::Transform* trans) {
    // Destroyed objects and returns without a live pool are ignored.
    if (!Motor::IsAlive(trans) || instance.Get() == nullptr) return;
    trans->gameObject()->SetName("[Return Object]");
    trans->SetParent(instance.Get(), false);
    trans->SetLocalScale(Motor::Vector3::one);
    trans->gameObject()->SetActive(false);
}

} // namespace Tarnwick::Skarvo::Client
