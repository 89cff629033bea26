/*
 * Builds the model that stands in a city slot and keeps its level tag, effects and queue state in
 * step with the player's data. CreateModel picks the class by family and calls Initialize, which
 * stores the slot first because the building key, and through it the row, is read by way of the
 * slot. SetupNameTag derives the state afresh from the user's city and shows the matching tag.
 * State and harvest effects sit in two separate holders and share one pool of effect objects.
 * Queue buildings look their job up by the same key and turn its callbacks into the working flag,
 * the gauge and events.
 */
#include "city/buildings/BuildingModel.h"
#include "city/actors/ProductionBuildingModel.h"

#include <utility>

#include "app/animation/AnimationAssist.h"
#include "app/assets/AssetAssist.h"
#include "app/sound/SoundManager.h"
#include "city/buildings/BuildingGuidance.h"
#include "city/buildings/CastleModel.h"
#include "city/buildings/CityBuildingEffect.h"
#include "city/buildings/QueueBuildingKinds.h"
#include "city/buildings/SlotModel.h"
#include "core/LogAssist.h"
#include "data/Building.h"
#include "data/BuildingSlot.h"
#include "data/Prerequisite.h"
#include "data/ToastTrait.h"
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/graphics/LevelLooks.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

using BuildingRow = Skarvo::Model::Building;

namespace {

// Instantiates the building asset as the kind T under the slot.
template <class T> BuildingModel* FromAsset(SlotModel& slot, const BuildingRow& row) {
    // T must be a complete type here, since its pointer converts to BuildingModel*; a forward
    // declaration of a kind is not enough.
    return AssetAssist::Instantiate<T>(BuildingModel::PrefabPath(row.PrefabName()), slot.transform());
}

// The castle is created under its own object name, while the other kinds load the asset named by
// the row. A family without a case still gets a plain BuildingModel, so a new kind that needs its
// own class has to be added to the switch.
BuildingModel* MakeKind(SlotModel& slot, const BuildingRow& row) {
    // The castle family is also known by its trait (design data may number it otherwise).
    if (row.FamilyID() == BuildingRow::GetFamilyID(Skarvo::Model::BuildingTrait::Castle))
        return AssetAssist::CreateInstance<CastleModel>(std::string(CastleModel::ObjectName),
                                                        slot.transform());
    switch (row.FamilyID()) {
    case 1100100:
        return AssetAssist::CreateInstance<CastleModel>(std::string(CastleModel::ObjectName),
                                                        slot.transform());
    case 1100200:
        return FromAsset<ObservatoryModel>(slot, row);
    case 1100300:
        return FromAsset<VaultModel>(slot, row);
    case 1100400:
        return FromAsset<TreeOfLifeModel>(slot, row);
    case 1100600:
        return FromAsset<CastleWallModel>(slot, row);
    case 1100700:
        return FromAsset<AlleyBuildingModel>(slot, row);
    case 1101000:
        return FromAsset<BoardModel>(slot, row);
    case 1101100:
        return FromAsset<ClinicModel>(slot, row);
    case 1101200:
        return FromAsset<EmbassyModel>(slot, row);
    case 1101300:
        return FromAsset<AcademyModel>(slot, row);
    case 1101400:
        return FromAsset<ForgeModel>(slot, row);
    case 1101600:
        return FromAsset<PodiumModel>(slot, row);
    case 1101700:
        return FromAsset<HallOfHeroModel>(slot, row);
    case 1101800:
        return FromAsset<AdvisorModel>(slot, row);
    case 1102000:
        return FromAsset<TradingShipModel>(slot, row);
    case 1102100:
        return FromAsset<DragonLairModel>(slot, row);
    case 1102300:
        return FromAsset<SoulstoneModel>(slot, row);
    case 1102400:
        return FromAsset<WakeupModel>(slot, row);
    case 1110100:
        return FromAsset<BarrackModel>(slot, row);
    case 1120100:
    case 1120200:
    case 1120300:
    case 1120400:
        return FromAsset<ProductionBuildingModel>(slot, row);
    default:
        return FromAsset<BuildingModel>(slot, row);
    }
}

// Writes the level into the tag's text, when it has one.
void WriteLevel(Motor::Transform* tag, std::int32_t level) {
    if (tag == nullptr) return;
    if (auto* text = tag->GetComponentInChildren<Motor::Text>(true))
        text->SetText(UITextExtension::AsCommaString(level));
}

} // namespace

std::string BuildingModel::PrefabPath(std::string_view assetName) {
    return std::string(PrefabFolder) + std::string(assetName);
}

BuildingModel::BuildingModel() = default;

// A copy is a new building: no slot, tags, anchors, pool or effects of its original.
BuildingModel::BuildingModel(const BuildingModel& other)
    : Client::Scenes::Model(other), state(other.state), isWorking(other.isWorking) {}

// Defined here and not in the header, where CityBuildingEffect is only declared: the unique_ptr
// members need the complete type to delete their effects.
BuildingModel::~BuildingModel() = default;

// The placeholder gets SetEmptyBuildingSlot instead of Initialize, so it has a slot and a tracker
// but no level tags or model anchor. Code that takes any model from here must expect
// GetModelAnchor to return null.
BuildingModel* BuildingModel::CreateModel(SlotModel& slot, std::int32_t buildingID) {
    const auto row = BuildingRow::Get(buildingID);
    if (!row) {
        auto* empty = AssetAssist::Instantiate<EmptyBuildingModel>(PrefabPath("City_Slot"), slot.transform());
        if (empty != nullptr) empty->SetEmptyBuildingSlot(slot);
        return empty;
    }
    BuildingModel* model = MakeKind(slot, *row);
    if (model == nullptr) return nullptr;
    model->Initialize(slot);
    model->transform()->SetLocalPosition(Motor::Vector3());
    model->transform()->SetLocalRotation(Motor::Quaternion::identity);
    return model;
}

BuildingModel* BuildingModel::GetBuildingModel(Motor::GameObject* obj) {
    if (obj == nullptr) return nullptr;
    if (auto* own = obj->GetComponent<BuildingModel>()) return own;
    // The search goes up one level only, so a hit on a node two or more levels below the model is
    // not resolved.
    Motor::Transform* parent = obj->transform()->parent();
    return parent != nullptr ? parent->gameObject()->GetComponent<BuildingModel>() : nullptr;
}

std::int32_t BuildingModel::BuildingKey() const {
    const SlotModel* slot = OwnSlotModel();
    return slot != nullptr ? slot->BuildingKey() : 0;
}

// Two lookups lead to the row: the building key gives the id the player holds there, and the id
// gives the row. Nothing is cached, so an upgrade that files a new id under the key shows on the
// next call. Callers must expect null when there is no user, no entry or no row.
std::shared_ptr<const BuildingRow> BuildingModel::Building() const {
    const auto user = CurrentUser();
    if (!user) return nullptr;
    const std::int32_t* id = user->City().Buildings().TryGet(BuildingKey());
    return id != nullptr ? BuildingRow::Get(*id) : nullptr;
}

// The reference points into this model and its text is rewritten by the next call, so a caller
// that needs the old name must copy it.
const std::string& BuildingModel::Name() const {
    const auto row = Building();
    name_ = row ? row->Name() : std::string();
    return name_;
}

bool BuildingModel::IsUpgrading() const {
    const auto user = CurrentUser();
    return user && user->City().Constructions().TryGet(BuildingKey()) != nullptr;
}

std::int32_t BuildingModel::ContextID() const {
    const auto row = Building();
    if (!row) return 0;
    if (IsUpgrading()) return row->UpgradeContextID();
    if (IsWorking()) return row->QueueContextID();
    return row->DefaultContextID();
}

std::string BuildingModel::UpgradeScaffold() const {
    const auto row = Building();
    return row ? row->UpgradeScaffold() : std::string();
}

bool BuildingModel::Initialize(SlotModel& slot) {
    ownSlotModel = &slot;
    OnInitialize();
    return true;
}

void BuildingModel::OnInitialize() {
    // The tag root has to be found before SetupNameTag runs below, because MakeTag creates nothing
    // without a root.
    InitializeLevelTag();
    modelAnchor = std::make_unique<ModelAnchor>(this);
    auto* tracker = AttachComponent<GuidanceTracker>();
    tracker->TargetName = GuidanceTarget::GetName(GuidanceTargetTrait::Building, BuildingKey());
    tracker->IsUI = false;
    SetupNameTag();
}

void BuildingModel::InitializeLevelTag() {
    Motor::Transform* rendering = RenderingModelTransform();
    // A look without a node named "Level" leaves the root null; the building then works without
    // any tag.
    levelTagRoot = rendering != nullptr ? FindDeepChild("Level", rendering) : nullptr;
    // Tags of an earlier look are not reused: each is made again, lazily, under the new root.
    unlockedLevelTag.node = nullptr;
    lockedLevelTag.node = nullptr;
    levelUpTag.node = nullptr;
}

Motor::Transform* BuildingModel::CreateLevelTag(std::string_view tag, Motor::Transform* parent) {
    Motor::Transform* made = AssetAssist::Instantiate(PrefabPath(tag), parent);
    if (made == nullptr) return nullptr;
    made->gameObject()->SetName(std::string(tag));
    made->SetLocalPosition(Motor::Vector3());
    made->SetLocalRotation(Motor::Quaternion::identity);
    made->SetLocalScale(Motor::Vector3(1.0f, 1.0f, 1.0f));
    return made;
}

// Creates a tag on its first use and hands back the same node afterwards. A failed creation leaves
// the reference null, so the next request tries again.
Motor::Transform* BuildingModel::MakeTag(LazyTag& tag) {
    if (Motor::Transform* made = tag.node.Get()) return made;
    Motor::Transform* root = levelTagRoot.Get();
    if (root == nullptr) return nullptr;
    tag.node = CreateLevelTag(tag.asset, root);
    return tag.node.Get();
}

void BuildingModel::SetupNameTag() {
    const auto user = CurrentUser();
    const auto row = Building();
    if (!user || !row) return;
    // Starting again from Lock or Default lets an Upgradable building fall back once the cost is
    // no longer covered. With an unlock level of 7, a castle at 6 gives Lock and one at 7 gives
    // Default.
    state = user->City().CastleLevel() >= row->UnlockCityLevel() ? BuildingModelState::Default
                                                                 : BuildingModelState::Lock;
    // Has to follow the assignment above, since it promotes nothing but Default, and to precede
    // SetLevelTag, which shows the result.
    CheckedLevelUp();
    const std::int32_t level = BuildingRow::GetLevel(row->ID());
    SetLevelTag(state, level);
    // A look drawn per range of levels shows the range this level falls in.
    if (Motor::Transform* rendering = RenderingModelTransform())
        if (auto* looks = rendering->gameObject()->GetComponentInChildren<Motor::LevelLooks>(true))
            looks->Show(level);
}

// Passes a row of gates and leaves the state at Default on the first that fails: an open
// construction slot, a known cost, enough in the inventory, and the buildings the next level asks
// for.
void BuildingModel::CheckedLevelUp() {
    if (state != BuildingModelState::Default) return;
    const auto user = CurrentUser();
    const auto row = Building();
    if (!user || !row) return;
    // A row whose id equals its family id is not offered an upgrade.
    if (row->ID() == row->FamilyID()) return;
    const auto& city = user->City();
    if (city.ConstructionQueueFull()) return;
    // At the top level there is nothing to upgrade to.
    if (!row->UpgradeCost()) return;
    const auto cost = city.GetUpgradeCost(*row);
    if (!cost || !user->Inventory().Available(*cost)) return;
    const auto next = row->NextBuilding();
    // Without a next row or a prerequisite on it there is nothing more to check, and the building
    // counts as upgradable.
    if (next && next->Prerequisite()) {
        for (const std::int32_t id : next->Prerequisite()->Buildings()) {
            const auto needed = BuildingRow::Get(id);
            if (!needed) continue;
            // The required id stands for a family and a level: if it names level 5, a player at
            // level 4 in that family stops here, while level 5 or higher passes.
            if (city.GetCurrentLevel(needed->FamilyID()) < needed->Level()) return;
        }
    }
    state = BuildingModelState::Upgradable;
}

// The three comparisons exclude each other, so at most one tag is shown, and a tag left over from
// the former state is hidden in the same call.
void BuildingModel::SetLevelTag(BuildingModelState unlocked, std::int32_t level) {
    state = unlocked;
    SetUnlockedLevelTag(unlocked == BuildingModelState::Default, level);
    SetLockedLevelTag(unlocked == BuildingModelState::Lock);
    SetLevelUpTag(unlocked == BuildingModelState::Upgradable, level);
}

void BuildingModel::SetUnlockedLevelTag(bool isActive, std::int32_t level) {
    // Switching off takes the node as it is, so hiding a tag that was not needed so far does not
    // create it.
    Motor::Transform* tag = isActive ? MakeTag(unlockedLevelTag) : unlockedLevelTag.node.Get();
    if (tag == nullptr) return;
    tag->gameObject()->SetActive(isActive);
    WriteLevel(tag, level);
}

void BuildingModel::SetLevelUpTag(bool isActive, std::int32_t level) {
    Motor::Transform* tag = isActive ? MakeTag(levelUpTag) : levelUpTag.node.Get();
    if (tag == nullptr) return;
    tag->gameObject()->SetActive(isActive);
    WriteLevel(tag, level);
}

void BuildingModel::SetLockedLevelTag(bool isActive) {
    Motor::Transform* tag = isActive ? MakeTag(lockedLevelTag) : lockedLevelTag.node.Get();
    if (tag != nullptr) tag->gameObject()->SetActive(isActive);
}

// The old effect is ended before the assignment destroys it. When no effect exists for the type,
// the old one still ends and the building is left without any.
void BuildingModel::ChangeEffect(FxTypes type) {
    auto next = CityBuildingEffect::Get(type);
    if (currentEffect) currentEffect->End(*this);
    currentEffect = std::move(next);
    if (!currentEffect) return;
    // Start or Execute may replace the effect again (a wait that ends at once); keep the one started.
    CityBuildingEffect* started = currentEffect.get();
    started->Start(*this);
    // If Start called ChangeEffect, the object behind started has been destroyed by now, so the
    // pointer may only be compared until the match is proven.
    if (currentEffect.get() == started) started->Execute(*this);
}

void BuildingModel::ChangeHarvestEffect(FxTypes type) {
    // A refused type returns before anything is ended, so the running harvest effect stays as it
    // is.
    if (type != FxTypes::ReadyHarvest && type != FxTypes::Harvested) {
        LogAssist::Info("ChangeHarvestFx is for the exclusive use of FxTypes.ReadyHarvest.");
        return;
    }
    auto next = CityBuildingEffect::Get(type);
    if (harvestEffect) harvestEffect->End(*this);
    harvestEffect = std::move(next);
    if (!harvestEffect) return;
    harvestEffect->Start(*this);
    harvestEffect->Execute(*this);
}

void BuildingModel::ReloadCurrentEffect() {
    if (!currentEffect) return;
    CityBuildingEffect* effect = currentEffect.get();
    // The same effect object is used again instead of a new one, so an effect must be able to
    // Start after its own End.
    effect->End(*this);
    effect->Start(*this);
    if (currentEffect.get() == effect) effect->Execute(*this);
}

float BuildingModel::GetCurrentFxLength() const {
    if (!currentEffect || currentEffect->Fx() == nullptr) return 0.0f;
    return AnimationAssist::GetParticleSystemLifetimeMax(currentEffect->Fx());
}

// The object stays in the pool when it is handed out, so a second call with the same name returns
// the same object.
MonoObject* BuildingModel::PullEffect(const std::string& name) const {
    const auto found = fxPool.find(name);
    return found != fxPool.end() ? found->second.Get() : nullptr;
}

void BuildingModel::PushEffect(const std::string& name, MonoObject* fx) {
    auto& slot = fxPool[name];
    // The first object keeps the name. A reference that no longer holds an object tests false, and
    // the new one takes its place.
    if (!slot) slot = fx;
    if (MonoObject* pooled = slot.Get()) pooled->SetActive(false);
}

void BuildingModel::SetUnlocked() {
    SetupNameTag();
    ChangeEffect(FxTypes::Constructed);
    if (SoundManager::Verify()) SoundManager::Instance()->Play2DEffectPop("UI_Reward", 1.0f);
}

void BuildingModel::Destroy() {
    // Ending the effects drops their pending waits, which would otherwise reach a building that is gone.
    if (currentEffect) currentEffect->End(*this);
    if (harvestEffect) harvestEffect->End(*this);
    currentEffect.reset();
    harvestEffect.reset();
}

// ---- the placeholder and the small kinds ----

void EmptyBuildingModel::Awake() {
    BuildingModel::Awake();
    // Adds a collider only where the asset brings none, so that a tap has something to hit without
    // a second box on the node.
    if (gameObject()->GetComponent<Motor::BoxCollider>() == nullptr)
        gameObject()->AddComponent<Motor::BoxCollider>();
}

void EmptyBuildingModel::SetEmptyBuildingSlot(SlotModel& slot) {
    ownSlotModel = &slot;
    auto* tracker = AttachComponent<GuidanceTracker>();
    const auto& row = slot.BuildingSlot();
    // With no building to name, the target is the slot's id: slot row 12 gives "Slot12", and a
    // slot without a row gives "Slot0".
    tracker->TargetName = GuidanceTarget::GetName(GuidanceTargetTrait::Slot, row ? row->ID() : 0);
    tracker->IsUI = false;
}

void EmbassyModel::Awake() {
    BuildingModel::Awake();
    flagAnchor = FindChild("flag");
    flagFx = FindChild("Embassy_Flag");
    // Both nodes are optional; an asset without them leaves the references null, and the accessors
    // then return null.
    if (Motor::Transform* flag = flagAnchor.Get()) flag->gameObject()->SetActive(false);
    if (Motor::Transform* fx = flagFx.Get()) fx->gameObject()->SetActive(false);
}

// ---- queue buildings ----

void QueueBuildingModel::SetSummaryAction(SummaryShow show, SummaryHide hide) {
    // Beyond keeping the first callbacks, this stops a second call from subscribing hideGauge to
    // both events again.
    if (showSummaryAction) return;
    showSummaryAction = std::move(show);
    hideSummaryAction = std::move(hide);
    if (hideSummaryAction) {
        // The handler holds a reference instead of the bare pointer, so it does nothing once the
        // model is gone.
        Motor::Ref<QueueBuildingModel> self(this);
        auto hideGauge = [self](Client::Scenes::Model*) {
            if (QueueBuildingModel* model = self.Get(); model != nullptr && model->hideSummaryAction)
                model->hideSummaryAction(model->OwnSlotModel());
        };
        Cancel.Add(hideGauge);
        Complete.Add(hideGauge);
    }
    // Comes last because ProcessAfterStart shows the gauge only when showSummaryAction is already
    // stored.
    InitializeQueue();
}

// Looked up on every call and not kept, so the answer follows the queue. It is null without queue
// access as well as without a job.
std::shared_ptr<ICityQueueJob> QueueBuildingModel::Job() const {
    ICityQueueAccess* queues = CityQueueAccess::Current();
    return queues != nullptr ? queues->GetJob(BuildingKey()) : nullptr;
}

bool QueueBuildingModel::IsQueueing() const {
    const auto job = Job();
    return job && job->IsQueueing();
}

void QueueBuildingModel::CompleteQueue() {
    if (ICityQueueAccess* queues = CityQueueAccess::Current()) queues->CompleteQueue(BuildingKey());
}

void QueueBuildingModel::ProcessAfterStart() {
    BeginWorking();
    if (showSummaryAction) showSummaryAction(OwnSlotModel(), GetQueueingName());
}

void QueueBuildingModel::ProcessAfterStartDemolition() {
    BeginWorking();
    if (showSummaryAction) showSummaryAction(OwnSlotModel(), GetDemolitionQueueingName());
}

void QueueBuildingModel::ProcessAfterCancel() {
    // The working flag is cleared before the event is raised, so subscribers that ask for
    // ContextID no longer get the queue menu.
    CompleteWorking();
    Cancel.Raise(this);
}

void QueueBuildingModel::ProcessAfterFinish() {
    // The working flag stays set here: a finished job still waits to be collected, and
    // ProcessAfterComplete clears the flag.
    Finish.Raise(this);
}

void QueueBuildingModel::ProcessAfterComplete() {
    CompleteWorking();
    Complete.Raise(this);
}

void QueueBuildingModel::ProcessAfterSupported(const std::string& userName) {
    const auto job = Job();
    // The job may already be gone when help is reported; the target is then 0, which overrides of
    // GetSupportMessage have to accept.
    const std::string message = GetSupportMessage(job ? job->TargetID() : 0);
    if (UIManager::Verify())
        UIManager::Instance()->ShowToast(Skarvo::Model::ToastTrait::AllianceHelpReceived, userName, message,
                                         0);
}

std::string QueueBuildingModel::GetSupportMessage(std::int32_t) const {
    return {};
}

std::string QueueBuildingModel::GetQueueingShortenName() const {
    const auto job = Job();
    // Without a job the kind is asked with target 0 and count 0, so each implementation must cope
    // with both.
    return GetShortenName(job ? job->TargetID() : 0, job ? job->Count() : 0);
}

std::string QueueBuildingModel::GetQueueingShortenDesc() const {
    const auto job = Job();
    return GetShortenDesc(job ? job->TargetID() : 0, job ? job->Count() : 0);
}

// ---- resource types ----

Skarvo::Model::ModifierTrait ResourceTypeExtensions::ToModifierTrait(Skarvo::Model::ResourceType type) {
    const auto value = static_cast<std::int32_t>(type);
    if (value < 1 || value > 4) return Skarvo::Model::ModifierTrait::None;
    // The fixed offset relies on both enums listing the resources in the same order: 2 becomes 64.
    // Without the range check above, 5 would become 67, which ToResourceType does not map back.
    return static_cast<Skarvo::Model::ModifierTrait>(value + 62);
}

Skarvo::Model::ResourceType ResourceTypeExtensions::ToResourceType(Skarvo::Model::ModifierTrait trait) {
    const auto value = static_cast<std::int32_t>(trait);
    if (value < 63 || value > 66) return static_cast<Skarvo::Model::ResourceType>(0);
    // The inverse of the offset above, so 64 returns to 2; the two ranges and offsets have to
    // change together.
    return static_cast<Skarvo::Model::ResourceType>(value - 62);
}

} // namespace Tarnwick::Skarvo::Client
