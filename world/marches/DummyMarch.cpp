/*
 * Moves a test march from a start to an end object while a textured guide line scrolls between
 * them. DummyMarch runs Walk every LateUpdate: idle, it waits for the key release, then makes or
 * reuses the DummyMarchGuide and shows the figures; marching, it steps towards the end until
 * ArrivalDistance hides both. The guide scrolls its own texture in its own LateUpdate.
 */
#include "world/marches/DummyMarch.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Quaternion.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/Material.h"

namespace Tarnwick::Skarvo::Client {

void DummyMarchGuide::Awake() {
    render = gameObject()->GetOrAddComponent<Motor::LineRenderer>();
    // One material serves all guides, so the offset set in Scroll moves the texture of each of
    // them.
    static const auto shared = std::make_shared<Motor::Material>(MaterialPath);
    render->SetSharedMaterial(shared);
    render->textureMode = Motor::LineRenderer::TextureMode::Tile;
    render->startWidth = render->endWidth = 0.3f;
}

void DummyMarchGuide::SetStartPosition(Motor::Vector3 p) {
    if (render != nullptr) render->SetPosition(0, Motor::Vector3(p.x, 0.1f, p.z));
}

void DummyMarchGuide::SetEndPosition(Motor::Vector3 p) {
    if (render != nullptr) render->SetPosition(render->positionCount() - 1, Motor::Vector3(p.x, 0.1f, p.z));
}

void DummyMarchGuide::Scroll(float deltaTime) {
    if (render == nullptr) return;
    // The sum comes down to adding the clamped frame time: 0.5 s adds 0.5, while a 3 s stall adds
    // only 1.
    count = count + (count + 1.0f - count) * std::clamp(deltaTime, 0.0f, 1.0f);
    if (const auto& material = render->sharedMaterial())
        material->SetMainTextureOffset(Motor::Vector2(-count, 0));
    if (count > 360.0f) count = 0.0f;
}

void DummyMarchGuide::LateUpdate() {
    Scroll(Motor::Time::deltaTime());
}

void DummyMarch::Awake() {
    // Only the children are hidden; the object itself stays active so that LateUpdate can still
    // notice the key.
    SetActiveChilds(false);
}

void DummyMarch::SetActiveChilds(bool active) {
    Motor::Transform* self = transform();
    for (int i = 0; i < self->childCount(); ++i)
        self->GetChild(i)->gameObject()->SetActive(active);
}

void DummyMarch::Walk(float deltaTime, bool keyReleased) {
    Motor::Transform* end = endObject.Get();
    Motor::Transform* start = startObject.Get();
    if (isMarching) {
        if (end == nullptr) return;
        const float distance = Motor::Vector3::Distance(transform()->position(), end->position());
        if (distance < ArrivalDistance) {
            isMarching = false;
            if (DummyMarchGuide* g = guide.Get()) g->gameObject()->SetActive(false);
            SetActiveChilds(false);
        }
        gameObject()->SetName("troop>>" + std::to_string(distance));
        if (DummyMarchGuide* g = guide.Get()) g->SetStartPosition(transform()->position());
        const Motor::Vector3 look = end->position() - transform()->position();
        // Once the two positions coincide there is no direction to look in, so the last rotation
        // is kept.
        if (look.sqrMagnitude() > 0.0f) transform()->SetRotation(Motor::Quaternion::LookRotation(look));
        // Each step covers a fraction of the remaining distance: with 100 units left, speed 1 and
        // a 0.02 s frame it moves 0.05. The walk slows as it nears the end, which is why arrival
        // is tested by distance.
        transform()->SetPosition(
            Motor::Vector3::Lerp(transform()->position(), end->position(), deltaTime * walkSpeed * 0.025f));
        return;
    }
    if (!keyReleased || start == nullptr || end == nullptr) return;
    if (guide.Get() == nullptr) {
        Motor::GameObject* object = Motor::GameObject::Create("[MarchGuide]");
        guide = object->AddComponent<DummyMarchGuide>();
        guide->SetStartPosition(start->position());
        guide->SetEndPosition(end->position());
    }
    transform()->SetPosition(start->position());
    guide->gameObject()->SetActive(true);
    SetActiveChilds(true);
    isRun = false;
    isMarching = true;
}

void DummyMarch::LateUpdate() {
    Walk(Motor::Time::deltaTime(), Motor::Input::GetKeyUp(Motor::KeyCode::Q));
}

} // namespace Tarnwick::Skarvo::Client
