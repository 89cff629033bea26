/*
 * Runs the clearing of the forest patches that cover unopened resource slots. CityForests::Load
 * queues one patch per covered rise, and a tap on the openable first patch sends the dragon. The
 * flight then reports a point, the fire starts there, and after a delay the forest plays its
 * vanish clip and is hidden. HideForest opens the slots and reports back to the queue, which drops
 * the patch and offers the next one. Each step is started by the callback of the one before, so a
 * callback that never comes stops the chain.
 */
#include "city/happenings/CityForest.h"

#include <algorithm>
#include <cmath>

#include "app/animation/AnimationAssist.h"
#include "app/assets/AssetAssist.h"
#include "app/sound/SoundManager.h"
#include "city/actors/CityRandom.h"
#include "city/buildings/ResourceSlotRises.h"
#include "controllers/ConstructionController.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "data/CityProperty.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics/BoxCollider.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"

namespace Tarnwick::Skarvo::Client {

using Motor::Vector3;

namespace {

// The box centre is local to the collider's object and has to be turned into a world position.
// Without a box the object's own position serves, and null gives the origin.
Vector3 ColliderCentre(Motor::Transform* object) {
    if (object == nullptr) return Vector3::zero;
    if (auto* box = object->gameObject()->GetComponentInChildren<Motor::BoxCollider>(true))
        return box->transform()->TransformPoint(box->center);
    return object->position();
}

void PlaySound(const char* name) {
    if (SoundManager::Verify()) SoundManager::Instance()->Play2DEffectPop(name, 1.0f);
}

} // namespace

// ---- the burn ----

std::vector<Motor::Ref<Motor::Transform>>& BurningForestDircetionModel::BurningEffectPool() {
    // One pool for all patches, so fires are reused from burn to burn. Entries can outlive their
    // objects, which is why PlayBurn tests each one it takes.
    static std::vector<Motor::Ref<Motor::Transform>> pool;
    return pool;
}

Motor::Transform* BurningForestDircetionModel::PoolParent() {
    static Motor::Ref<Motor::Transform> parent;
    // Made again when the earlier parent has been destroyed, for instance along with its scene.
    if (!parent) parent = Motor::GameObject::Create(PoolName)->transform();
    return parent.Get();
}

void BurningForestDircetionModel::Awake() {
    Client::Scenes::Model::Awake();
    PoolParent();
}

void BurningForestDircetionModel::PlayBurn(Motor::Transform* forest, std::function<void()> endEvent,
                                           Motor::Transform* flag) {
    gameObject()->SetActive(true);
    // A restart first returns the fires of the running burn, so they can be taken from the pool
    // again below. The earlier end callback is replaced and no longer called.
    if (burning) StopBurn();
    forestPosition = ColliderCentre(forest);
    onEndDirection = std::move(endEvent);
    auto& pool = BurningEffectPool();
    for (int32_t i = 0; i < burnFxCount; ++i) {
        Motor::Transform* effect = nullptr;
        // Entries whose object is gone are thrown away until a live one turns up; a new copy is
        // made when the pool has none.
        while (!pool.empty() && effect == nullptr) {
            effect = pool.back().Get();
            pool.pop_back();
        }
        if (effect == nullptr && fireTemplate) {
            Motor::GameObject* copy =
                Motor::Object::Instantiate(fireTemplate->gameObject(), PoolParent(), false);
            effect = copy != nullptr ? copy->transform() : nullptr;
        }
        // With neither a pooled fire nor a template the burn goes on with fewer fires, or none,
        // and still reports its end.
        if (effect == nullptr) continue;
        burningEffects.emplace_back(effect);
        const float angle = CityRandom::Value() * 6.2831853f;
        const Vector3 direction(std::cos(angle), 0.0f, std::sin(angle));
        // Steps of half a unit: with a radius of 6 a fire stands at most 3 units from the centre.
        // A negative step puts it on the opposite side.
        const int k = CityRandom::Range(-burnFxRadius, burnFxRadius);
        Vector3 at = forestPosition + direction * (static_cast<float>(k) * 0.5f);
        at.y = forestPosition.y;
        effect->SetPosition(at);
        // Without a flag all fires burn at once. With one they start hidden, and LateUpdate lights
        // them in turn.
        effect->gameObject()->SetActive(flag == nullptr);
    }
    accumulateTime = 0.0f;
    burnRunTime = 0.0f;
    hideRunTime = 0.0f;
    burning = true;
    hideDelayRunning = true;
    flagObject = flag;
    PlaySound(FireSound);
    if (flag != nullptr) {
        const Vector3 from = flag->position();
        // Nearest to the flag first, since LateUpdate lights the fires in list order and the fire
        // should spread from there. Each entry was placed just above, so it can be followed
        // without a null test.
        std::stable_sort(burningEffects.begin(), burningEffects.end(), [from](const auto& a, const auto& b) {
            return Vector3::Distance(a->position(), from) < Vector3::Distance(b->position(), from);
        });
    }
}

// Returns the live fires to the pool hidden and silences the sound. It leaves `burning` and the
// end callback alone; those belong to the caller.
void BurningForestDircetionModel::StopBurn() {
    auto& pool = BurningEffectPool();
    for (auto& effect : burningEffects)
        if (Motor::Transform* live = effect.Get()) {
            live->gameObject()->SetActive(false);
            pool.emplace_back(live);
        }
    burningEffects.clear();
    if (SoundManager::Verify()) SoundManager::Instance()->Stop2DEffect(FireSound);
}

void BurningForestDircetionModel::LateUpdate() {
    if (!burning) return;
    const float dt = Motor::Time::deltaTime();
    if (flagObject && burnRunTime >= accumulateTime)
        for (auto& effect : burningEffects)
            if (effect && !effect->gameObject()->activeSelf()) {
                effect->gameObject()->SetActive(true);
                // One fire per frame, so five fires take five frames to light.
                break;
            }
    accumulateTime += dt;
    burnRunTime += dt;
    if (hideDelayRunning) {
        hideRunTime += dt;
        // Comes once per burn, while the fires still burn, so that the forest vanishes behind
        // them. The delay must not be longer than burningRateTime: once `burning` is off this code
        // is no longer reached and the end would never be reported. Equal times work, because the
        // delay is tested first.
        if (hideRunTime >= forestHideDelayTime) {
            hideDelayRunning = false;
            if (onEndDirection) {
                // Called through a copy, since the callback may start another burn and so replace
                // the stored function while it runs.
                auto end = onEndDirection;
                end();
            }
        }
    }
    if (burnRunTime >= burningRateTime) {
        StopBurn();
        burning = false;
    }
}

// ---- a patch ----

void CityForestModel::Awake() {
    Client::Scenes::Model::Awake();
    // Each part is looked up just when it is not set yet, so parts assigned beforehand win over
    // the search by name.
    if (!forestTemplate) forestTemplate = transform()->Find("ForestTemplate");
    // The template stays hidden; ShowForest shows a copy of it.
    if (forestTemplate) forestTemplate->gameObject()->SetActive(false);
    if (!dragonDirection) dragonDirection = GetComponentInChildren<VelkaranDirection>(true);
    // A patch whose flight is only its points ("DragonDirection" with one child per point, the burning one
    // named "Burn") gets its curve and flight here, flown by the lord's dragon model.
    if (!dragonDirection)
        if (Motor::Transform* flight = transform()->Find("DragonDirection")) {
            Motor::GameObject* object = flight->gameObject();
            const bool wasActive = object->activeSelf();
            // Switched off while the curve and the flight are put together, so that neither starts
            // half built. The former state is restored at the end.
            object->SetActive(false);
            auto* curve = object->GetOrAddComponent<BezierCurve>();
            // A curve that already has points keeps them. Otherwise the order of the children is
            // the order of the path.
            if (curve->pointCount() == 0)
                for (int i = 0; i < flight->childCount(); ++i) {
                    Motor::Transform* point = flight->GetChild(i);
                    curve->AddPoint(point);
                    if (point->gameObject()->name() == "Burn")
                        point->gameObject()->GetOrAddComponent<VelkaranPathModel>()->isBurning = true;
                }
            auto* direction = object->GetOrAddComponent<VelkaranDirection>();
            if (Motor::Transform* dragon =
                    AssetAssist::LoadTemplateObject("character_prefab/player/Player_dragon"))
                direction->DragonTemplate = dragon->gameObject();
            object->SetActive(wasActive);
            dragonDirection = direction;
        }
    if (!burningDirectionModel)
        if (Motor::Transform* burn = transform()->Find("Burning")) {
            auto* model = burn->gameObject()->GetOrAddComponent<BurningForestDircetionModel>();
            model->burnFxCount = 5;
            if (Motor::Transform* fire = AssetAssist::LoadTemplateObject("3D_Effect_Prefab/ForestFire"))
                model->fireTemplate = fire;
            burningDirectionModel = model;
        }
    if (!burningDirectionModel)
        burningDirectionModel = GetComponentInChildren<BurningForestDircetionModel>(true);
}

void CityForestModel::Initialize(std::shared_ptr<const Skarvo::Model::CityProperty> property,
                                 std::function<void(CityForestModel*)> endEvent) {
    // IsOpenable stays false until a row is stored here, so an uninitialised patch can neither be
    // offered nor open slots.
    OwnProperty = std::move(property);
    OnEndDirection = std::move(endEvent);
}

void CityForestModel::ShowForest() {
    // The copy is made on the first call; later calls just switch it on again. Its renderers are
    // collected here for the flashing.
    if (!forestObject && forestTemplate) {
        Motor::GameObject* copy =
            Motor::Object::Instantiate(forestTemplate->gameObject(), transform(), false);
        if (copy != nullptr) {
            forestObject = copy->transform();
            forestAnimationAssist = copy->GetOrAddComponent<AnimationAssist>();
            for (Motor::MeshRenderer* renderer : copy->GetComponentsInChildren<Motor::MeshRenderer>(true))
                forestRenderers.emplace_back(renderer);
            // The callback holds a reference instead of `this`, because the clip's end may be
            // reported after the patch has been destroyed.
            Motor::Ref<CityForestModel> self(this);
            forestAnimationAssist->RegisterEndEvent(VanishClip, [self] {
                if (CityForestModel* patch = self.Get()) patch->HideForest();
            });
        }
    }
    if (forestObject) forestObject->gameObject()->SetActive(true);
}

bool CityForestModel::IsOpenable() const {
    Controller::GameController* game = Controller::RunningGame();
    if (game == nullptr || !game->CurrentUser() || !OwnProperty) return false;
    // With 3 slots opened and a row that grants 5 the patch can open; with 5 opened it cannot.
    return game->CurrentUser()->City().OpenedProductionBuildingSlotsCount() < OwnProperty->ResourceSlot();
}

Vector3 CityForestModel::Position() const {
    // Uses the forest's box when it has one, otherwise the patch's own position rather than that
    // of the forest object.
    if (forestObject)
        if (forestObject->gameObject()->GetComponentInChildren<Motor::BoxCollider>(true) != nullptr)
            return ColliderCentre(forestObject.Get());
    return transform()->position();
}

void CityForestModel::HideForest() {
    if (forestObject) forestObject->gameObject()->SetActive(false);
    Controller::GameController* game = Controller::RunningGame();
    // Asked again at the end of the show, because the counts may have changed since the tap. The
    // row's id is also the castle level it needs: row 6 opens from castle level 6.
    if (IsOpenable() && game != nullptr && OwnProperty &&
        game->CurrentUser()->City().CastleLevel() >= OwnProperty->ID()) {
        game->Construction().OpenProductionBuildingSlot(OwnProperty->ID());
        // Cleared before the callback, so the patch no longer counts as playing when the queue
        // reacts.
        openDirectionPlaying = false;
        if (OnEndDirection) {
            // The copy keeps the function alive should the callback replace it or destroy the
            // patch.
            auto end = OnEndDirection;
            end(this);
        }
        return;
    }
    openDirectionPlaying = false;
}

void CityForestModel::PlayDragonDirection() {
    VelkaranDirection* flight = dragonDirection.Get();
    if (flight == nullptr) return;
    // Stays set through flight, fire and vanish clip until HideForest clears it; meanwhile Tap
    // starts no second flight.
    openDirectionPlaying = true;
    PlaySound("Scene_DragonHowling");
    Motor::Ref<CityForestModel> self(this);
    flight->PlayDirection(
        [self](VelkaranPathModel* point) {
            if (CityForestModel* patch = self.Get()) patch->StartBurningForest(point);
        },
        nullptr);
}

void CityForestModel::StartBurningForest(VelkaranPathModel* pathPoint) {
    BurningForestDircetionModel* burn = burningDirectionModel.Get();
    if (burn == nullptr) return;
    Motor::Ref<CityForestModel> self(this);
    // The forest object marks where the fires stand, and the path point is the flag from which
    // they spread. Without a point all fires start together.
    burn->PlayBurn(
        forestObject.Get(),
        [self] {
            if (CityForestModel* patch = self.Get()) patch->EndBurningForest();
        },
        pathPoint != nullptr ? pathPoint->transform() : nullptr);
}

void CityForestModel::EndBurningForest() {
    AnimationAssist* animation = forestAnimationAssist.Get();
    // A forest without its vanish clip would never report its end and never open its slots: it goes at once.
    if (animation == nullptr || animation->GetAnimationClip(VanishClip) == nullptr) {
        HideForest();
        return;
    }
    // The end event that ShowForest registered for this clip then calls HideForest, so both
    // branches finish there.
    animation->SetTrigger(VanishClip);
}

void CityForestModel::SetForestColour(float grey) {
    for (auto& renderer : forestRenderers)
        if (Motor::MeshRenderer* live = renderer.Get())
            if (auto material = live->material()) material->color = Motor::Color(grey, grey, grey, 1.0f);
}

void CityForestModel::PlayImpossibleOpenedDirection() {
    // A further tap during the flash starts its time again.
    flashing = true;
    flashTime = 0.0f;
    SetForestColour(1.0f);
}

void CityForestModel::LateUpdate() {
    if (!flashing) return;
    flashTime += Motor::Time::deltaTime();
    if (flashTime >= FlashSeconds) {
        flashing = false;
        // Back to full white, whatever grey the last frame had reached.
        SetForestColour(1.0f);
        return;
    }
    // Grey to white and back once a second.
    const float phase = std::fmod(2.0f * Motor::Time::realtimeSinceStartup(), 2.0f);
    // Folds the phase into a rise and a fall: at 0.25 seconds the phase is 0.5 and the grey 0.75;
    // at 0.5 seconds it is 1 and white; at 0.75 seconds it is 1.5, which folds back to 0.5 and
    // grey 0.75.
    const float factor = phase <= 1.0f ? phase : 2.0f - phase;
    SetForestColour(0.5f + 0.5f * factor);
}

// ---- the queue ----

void CityForests::Load(Motor::Transform* parent, int32_t castleLevel, int32_t openedSlots) {
    queue.clear();
    Motor::Transform* connector = AssetAssist::LoadTemplateObject(ConnectorPath);
    // A city asset may carry the templates itself, under an inactive object of the connector's name.
    if (connector == nullptr) connector = AssetAssist::FindObject("CityForestConnector");
    for (const ResourceSlotRise& rise : ResourceSlotRises::Covered(castleLevel, openedSlots)) {
        // A rise without a template gets no patch, and the ones after it are still loaded.
        if (connector == nullptr || rise.TemplateIndex >= connector->childCount()) continue;
        Motor::GameObject* copy =
            Motor::Object::Instantiate(connector->GetChild(rise.TemplateIndex)->gameObject(), parent, false);
        if (copy == nullptr) continue;
        // Switched on before the component is added, since ShowForest needs the template that the
        // patch's Awake looks up.
        copy->SetActive(true);
        auto* patch = copy->GetOrAddComponent<CityForestModel>();
        patch->ShowForest();
        // The callback keeps a plain pointer to this queue, so the queue must stay at its address
        // for as long as its patches can report.
        patch->Initialize(rise.Property, [this](CityForestModel* opened) { OnOpened(opened); });
        queue.emplace_back(patch);
    }
}

bool CityForests::FirstOpenable(int32_t castleLevel, int32_t openedSlots) const {
    CityForestModel* first = First();
    const auto row = Skarvo::Model::CityProperty::Get(castleLevel);
    // Two rows must leave room: that of the castle level passed in and the patch's own, which
    // IsOpenable checks against the user's current count.
    return first != nullptr && row && openedSlots < row->ResourceSlot() && first->IsOpenable();
}

void CityForests::Offer(int32_t castleLevel, int32_t openedSlots) {
    // Also called with null when nothing can be opened, so the receiver has to handle both.
    if (OfferBubble) OfferBubble(FirstOpenable(castleLevel, openedSlots) ? First() : nullptr);
}

bool CityForests::Tap(CityForestModel* patch, int32_t castleLevel, int32_t openedSlots) {
    if (patch == nullptr) return false;
    if (patch == First() && FirstOpenable(castleLevel, openedSlots)) {
        // A repeated tap during the show counts as accepted but starts nothing.
        if (patch->IsOpenDirectionPlaying()) return true;
        if (RemoveBubble) RemoveBubble(patch);
        patch->PlayDragonDirection();
        return true;
    }
    // Reached by any patch behind the first, and by the first while it cannot open. A patch
    // without a row reports 0.
    if (Refused) Refused(patch->OwnProperty ? patch->OwnProperty->ID() : 0);
    patch->PlayImpossibleOpenedDirection();
    return false;
}

void CityForests::OnOpened(CityForestModel* patch) {
    // Removed just when it is at the front, so a patch that is no longer queued cannot push out
    // another.
    if (!queue.empty() && queue.front().Get() == patch) queue.pop_front();
    Controller::GameController* game = Controller::RunningGame();
    if (game != nullptr && game->CurrentUser())
        Offer(game->CurrentUser()->City().CastleLevel(),
              game->CurrentUser()->City().OpenedProductionBuildingSlotsCount());
}

} // namespace Tarnwick::Skarvo::Client
