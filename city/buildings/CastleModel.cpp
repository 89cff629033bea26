#include "city/buildings/CastleModel.h"

#include "app/assets/AssetAssist.h"
#include "city/buildings/SlotModel.h"
#include "data/Building.h"
#include "data/CastleSkin.h"
#include "data/MagicValue.h"
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/Waits.h"
#include "model/user/User.h"
#include "model/user/UserSkinComponent.h"

namespace Tarnwick::Skarvo::Client {

using Skarvo::Model::CastleSkin;

namespace {
float Hundredths(std::string_view key) {
    return static_cast<float>(Skarvo::Model::MagicValue::Get(key)) * 0.01f;
}
} // namespace

std::int32_t CastleModel::ActiveCastleSkinID() const {
    const auto user = CurrentUser();
    return user ? user->Skin().ActiveCastleSkinID() : 0;
}

Motor::Transform* CastleModel::RenderingModelTransform() const {
    return skinModel.Get();
}

std::string CastleModel::UpgradeScaffold() const {
    const auto user = CurrentUser();
    if (user && user->Skin().IsProceedActiveCastleSkin())
        if (const auto skin = CastleSkin::Get(ActiveCastleSkinID())) return skin->UpgrdeScaffold();
    return BuildingModel::UpgradeScaffold();
}

void CastleModel::OnInitialize() {
    AppearSkin();
}

Motor::Transform* CastleModel::NewLook(const std::string& assetName) {
    return AssetAssist::Instantiate(PrefabPath(assetName), transform());
}

Motor::Transform* CastleModel::GetSkin() {
    const auto user = CurrentUser();
    const std::int32_t family = CastleSkin::GetFamilyID(ActiveCastleSkinID());
    if (user && user->Skin().IsActivateSkin(family)) {
        if (Motor::Transform* pooled = PooledSkin(family)) return pooled;
        const auto skin = CastleSkin::Get(ActiveCastleSkinID());
        return NewLook(skin ? skin->CityPrefabName() : std::string());
    }
    const auto row = Building();
    return NewLook(row ? row->PrefabName() : std::string());
}

Motor::Transform* CastleModel::PooledSkin(std::int32_t familyID) const {
    if (!skinModelPool) return nullptr;
    const auto found = skinModelPool->find(familyID);
    return found != skinModelPool->end() ? found->second.Get() : nullptr;
}

void CastleModel::AppearSkin() {
    const auto user = CurrentUser();
    const bool skinRuns = user && user->Skin().IsProceedActiveCastleSkin();
    if (skinRuns) {
        const auto skin = CastleSkin::Get(ActiveCastleSkinID());
        prefabName = skin ? skin->CityPrefabName() : std::string();
    } else {
        const auto row = Building();
        prefabName = row ? row->PrefabName() : std::string();
    }
    skinModel = GetSkin();
    if (Motor::Transform* look = skinModel.Get()) {
        // First under the castle, so that the anchors and the level node are found in the look shown.
        look->SetAsFirstSibling();
        look->SetLocalPosition(Motor::Vector3());
        look->SetLocalRotation(Motor::Quaternion::identity);
        look->gameObject()->SetActive(true);
    }
    // The watcher starts after the look is shown, so it sees the castle active.
    if (skinRuns) {
        StopWatcher();
        if (isActiveAndEnabled()) watcher = StartCoroutine(UpdateSkin());
    }
    BuildingModel::OnInitialize();
}

void CastleModel::DisappearSkin() {
    Motor::Transform* look = skinModel.Get();
    if (look == nullptr) return;
    if (!skinModelPool)
        skinModelPool = std::make_unique<std::map<std::int32_t, Motor::Ref<Motor::Transform>>>();
    const auto user = CurrentUser();
    if (user && user->Skin().IsProceedActiveCastleSkin()) {
        const std::int32_t family = CastleSkin::GetFamilyID(ActiveCastleSkinID());
        if (!PooledSkin(family)) (*skinModelPool)[family] = look;
    }
    StopWatcher();
    look->gameObject()->SetActive(false);
    // The castle's own look (and a look of a skin that no longer runs) is made anew by the next
    // AppearSkin: dropped here, hidden copies would pile up under the castle.
    bool pooled = false;
    for (const auto& [family, kept] : *skinModelPool)
        pooled = pooled || kept.Get() == look;
    if (!pooled) {
        Motor::Object::Destroy(look->gameObject());
        skinModel = nullptr;
    }
}

void CastleModel::StopWatcher() {
    if (watcher.IsRunning()) StopCoroutine(watcher);
    watcher = Motor::Coroutine();
}

Motor::Routine CastleModel::UpdateSkin() {
    // The first resume is this frame's end: the look was just shown.
    co_await Motor::WaitForEndOfFrame();
    while (true) {
        if (!ActiveInHierarchy()) co_return;
        const auto user = CurrentUser();
        if (!user) co_return;
        if (!user->Skin().IsProceedActiveCastleSkin()) break;
        co_await Motor::WaitForEndOfFrame();
    }
    // This routine is the watcher that DisappearSkin stops: let go of it first so that it ends by itself.
    watcher = Motor::Coroutine();
    DisappearSkin();
    if (const auto user = CurrentUser()) user->Skin().Refresh();
    AppearSkin();
}

float CastleModel::PreviewAngle() const {
    return Hundredths("magic.initValue.CastleSkinCameraAngle");
}
float CastleModel::PreviewHeight() const {
    return Hundredths("magic.initValue.CastleSkinCameraHeight");
}
float CastleModel::PreviewDistance() const {
    return Hundredths("magic.initValue.CastleSkinCameraDistance");
}

Motor::Transform* CastleModel::PreviewTarget() const {
    const SlotModel* slot = OwnSlotModel();
    return slot != nullptr ? slot->transform() : nullptr;
}

} // namespace Tarnwick::Skarvo::Client
