/*
 * Gives each kind of queue building its own way to pick up a job, name it and react to its end.
 * The InitializeQueue methods share one order: leave when the queue access, the user or the needed
 * state is missing, register the building as invoker, then attach the job. The wake-up building
 * differs in that it may also begin a new job there. Parades run along the slot's review path,
 * which is asked for by interface and skipped when the slot has no path of that type. The clinic
 * and the soulstone also have a delayed ending, one driven by a timer and the other by an
 * animation clip.
 */
#include "city/buildings/QueueBuildingKinds.h"

#include "app/scenes/SceneHelper.h"
#include "city/buildings/SlotModel.h"
#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
#include "data/EquipmentRecipe.h"
#include "data/Research.h"
#include "data/TextKey.h"
#include "data/Translator.h"
#include "data/Troop.h"
#include "engine/GameObject.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserEquipmentComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserResearchComponent.h"
#include "model/user/UserTreatmentComponent.h"

namespace Tarnwick::Skarvo::Client {

using Localization::Translator;

namespace {

// The cast doubles as the type check: a slot whose path does not implement the wanted interface
// gives null, just like a building without a slot. Callers treat null as no parade.
template <class Path> Path* ReviewPathOf(const BuildingModel& building) {
    const SlotModel* slot = building.OwnSlotModel();
    return slot != nullptr ? dynamic_cast<Path*>(slot->ReviewPath()) : nullptr;
}

// The research level a job on `targetID` leads to: the level after the row's; null without rows.
std::shared_ptr<const Skarvo::Model::Research> NextResearchOf(std::int32_t targetID) {
    const auto row = Skarvo::Model::Research::Get(targetID);
    return row ? row->NextResearch() : nullptr;
}

// A missing research gives an empty string and not a bare "Lv."; level 3 of a research named
// Farming gives "Lv.3 Farming".
std::string LevelAndName(const std::shared_ptr<const Skarvo::Model::Research>& research) {
    if (!research) return {};
    return "Lv." + std::to_string(research->Level()) + " " + research->Name();
}

} // namespace

std::string NonDemolishableQueueBuilding::GetDemolitionQueueingName() const {
    throw SkarvoException(ExceptionCode::CityInvalidBuildingKey);
}

// ---- training buildings ----

void TrainingBuildingModel::InitializeQueue() {
    ICityQueueAccess* queues = CityQueueAccess::Current();
    const auto user = CurrentUser();
    if (queues == nullptr || !user) return;
    // Trainings are stored by building key, so several training buildings each find only their
    // own. Without an entry the building does not register as invoker.
    if (user->Army().Trainings().TryGet(BuildingKey()) == nullptr) return;
    queues->SetInvoker(this);
    // The zeros order nothing new: the training is already stored under this building's key.
    queues->StartTraining(this, 0, 0);
}

std::string TrainingBuildingModel::GetQueueingName() const {
    const auto job = Job();
    if (!job) return {};
    const auto troop = Skarvo::Model::Troop::Get(job->TargetID());
    // A troop without a design row still shows its count, so 50 unknown troops read "(50)".
    return (troop ? troop->Name() : std::string()) + "(" + std::to_string(job->Count()) + ")";
}

std::string BarrackModel::GetShortenName(std::int32_t, std::int32_t) const {
    return Translator::Get("$$병력 생산 즉시 완료");
}
std::string BarrackModel::GetShortenDesc(std::int32_t, std::int32_t) const {
    return Translator::Get("$$보석을 사용하여 병력 생산을 즉시 완료 하시겠습니까?");
}

void BarrackModel::StartReviewTroops(std::int32_t troopID, std::int32_t troopCount) {
    auto* path = ReviewPathOf<ITroopParadePath>(*this);
    const auto troop = Skarvo::Model::Troop::Get(troopID);
    if (path == nullptr || !troop) return;
    // The soldiers' look depends only on whether the tier is odd or even: tier 4 passes 0 and tier
    // 5 passes 1. The clinic passes the full tier instead.
    path->StartMovement(troop->Category(), troop->Tier() % 2, troopCount);
}

std::string DragonLairModel::GetShortenName(std::int32_t, std::int32_t) const {
    return Translator::Get("$$드래곤 소환 즉시 완료");
}
std::string DragonLairModel::GetShortenDesc(std::int32_t, std::int32_t) const {
    return Translator::Get("$$보석을 사용하여 드래곤 소환을 즉시 완료 하시겠습니까?");
}
std::string DragonLairModel::PopupDescription() const {
    return TextKey::Get("UITextTitleDragonProduction");
}

void DragonLairModel::StartReviewTroops(std::int32_t troopID, std::int32_t) {
    // The count is ignored: each call inserts one movement model for the troop id, and no separate
    // start call follows as it does for soldiers.
    if (auto* path = ReviewPathOf<IDragonParadePath>(*this)) path->InsertMovementModel(troopID);
}

std::string CastleWallModel::GetShortenName(std::int32_t, std::int32_t) const {
    return Translator::Get("$$골렘 소환 즉시 완료");
}
std::string CastleWallModel::GetShortenDesc(std::int32_t, std::int32_t) const {
    return Translator::Get("$$보석을 사용하여 골렘 소환을 즉시 완료 하시겠습니까?");
}
std::string CastleWallModel::PopupDescription() const {
    return TextKey::Get("UITextTitleGolemProduction");
}

// ---- clinic ----

void ClinicModel::Awake() {
    NonDemolishableQueueBuilding::Awake();
    CureCompleteDelayTimer = BaseTimer();
    // The timer must not run yet; LateUpdate stays idle until CompleteQueue plays it.
    CureCompleteDelayTimer.Stop();
}

void ClinicModel::LateUpdate() {
    if (!CureCompleteDelayTimer.IsPlaying()) return;
    CureCompleteDelayTimer.Update();
    if (CureCompleteDelayTimer.IsExpire(CureCompleteDelay)) {
        HasCureCompleteTroops = false;
        // Stopping the timer lets the flag be raised again later: a timer left running past its
        // limit would clear the new flag on the next update.
        CureCompleteDelayTimer.Stop();
    }
}

void ClinicModel::InitializeQueue() {
    ICityQueueAccess* queues = CityQueueAccess::Current();
    const auto user = CurrentUser();
    // The treatment belongs to the player and is not looked up by building key, unlike the
    // trainings.
    if (queues == nullptr || !user || !user->Treatment().Queue()) return;
    queues->SetInvoker(this);
    queues->AdoptTreatment(this);
}

std::string ClinicModel::GetQueueingName() const {
    return Translator::Get("$$치료중");
}
std::string ClinicModel::GetShortenName(std::int32_t, std::int32_t) const {
    return Translator::Get("$$즉시 완료");
}
std::string ClinicModel::GetShortenDesc(std::int32_t, std::int32_t) const {
    return Translator::Get("$$골드를 사용하여 즉시완료 하시겠습니까?");
}
std::string ClinicModel::GetSupportMessage(std::int32_t) const {
    return TextKey::Get("UITextAllianceHelpHeal");
}

void ClinicModel::CompleteQueue() {
    NonDemolishableQueueBuilding::CompleteQueue();
    // The flag is not raised here. Playing the timer only schedules its fall, CureCompleteDelay
    // (0.3) after the collection.
    CureCompleteDelayTimer.Play();
}

void ClinicModel::SetReviewTroops(std::int32_t troopID, std::int32_t troopCount) {
    auto* path = ReviewPathOf<ITroopParadePath>(*this);
    const auto troop = Skarvo::Model::Troop::Get(troopID);
    if (path == nullptr || !troop) return;
    // This only queues the soldiers, with their full tier; nothing moves until StartReview starts
    // the path.
    path->InsertMovementModelCount(troop->Category(), troop->Tier(), troopCount);
}

void ClinicModel::StartReview() {
    if (auto* path = ReviewPathOf<ITroopParadePath>(*this)) path->StartMovement();
}

// ---- academy ----

void AcademyModel::InitializeQueue() {
    ICityQueueAccess* queues = CityQueueAccess::Current();
    const auto user = CurrentUser();
    if (queues == nullptr || !user || !user->Research().Study()) return;
    queues->SetInvoker(this);
    queues->StartResearch(this, 0);
}

std::string AcademyModel::GetQueueingName() const {
    const auto job = Job();
    // The job's target is the research row it starts from, while the label shows the row after it:
    // a job on a level 3 row reads "Lv.4" and the name. Without a job or a next row the label is
    // empty.
    return job ? LevelAndName(NextResearchOf(job->TargetID())) : std::string();
}

std::string AcademyModel::GetShortenName(std::int32_t, std::int32_t) const {
    return Translator::Get("$$연구 즉시 완료");
}
std::string AcademyModel::GetShortenDesc(std::int32_t, std::int32_t) const {
    return Translator::Get("$$보석을 사용하여 연구를 즉시 완료하시겠습니까?");
}

std::string AcademyModel::GetSupportMessage(std::int32_t) const {
    const auto job = Job();
    // The message comes from the building's own job, not from the id passed in. Without a next
    // level the text is fetched with no level or name.
    const auto next = job ? NextResearchOf(job->TargetID()) : nullptr;
    if (!next) return TextKey::Get("UITextAllianceHelpResearch");
    return TextKey::Get("UITextAllianceHelpResearch", {next->Level(), next->Name()});
}

// ---- wake-up ----

bool WakeupModel::Initialize(SlotModel& slot) {
    const bool result = NonDemolishableQueueBuilding::Initialize(slot);
    // The animation assist is attached whatever the base returned, and the base's result is passed
    // on unchanged.
    animatorAssist = AttachComponent<AnimationAssist>();
    return result;
}

void WakeupModel::InitializeQueue() {
    ICityQueueAccess* queues = CityQueueAccess::Current();
    const auto user = CurrentUser();
    if (queues == nullptr || !user || !user->General().FinishedTutorial()) return;
    queues->SetInvoker(this);
    // A missing stored job does not end the method here, as it does in the other kinds: 0 takes up
    // the running wake-up and 1 asks for a new one.
    queues->StartWakeup(this, user->City().WakeupQueue() ? 0 : 1);
}

std::string WakeupModel::GetQueueingName() const {
    return TextKey::Get("QueueWakeupDragon");
}

std::string WakeupModel::GetSupportMessage(std::int32_t) const {
    throw SkarvoException(ExceptionCode::CityInvalidBuildingKey);
}

void WakeupModel::CompleteQueue() {
    NonDemolishableQueueBuilding::CompleteQueue();
    SceneHelper::Wakeup::Completed();
}

void WakeupModel::Respawn() {
    // The trigger is cleared before the object is switched off and on, so one still set from the
    // last cycle is not carried into the fresh start.
    if (AnimationAssist* animation = animatorAssist.Get()) animation->ResetTrigger("Wakeup");
    gameObject()->SetActive(false);
    gameObject()->SetActive(true);
}

void WakeupModel::StartTraningCompleteTroopsReview(std::int32_t troopID) {
    if (auto* path = ReviewPathOf<IDragonParadePath>(*this)) path->InsertMovementModel(troopID);
}

// ---- soulstone ----

void SoulstoneModel::Awake() {
    NonDemolishableQueueBuilding::Awake();
    animator = AttachComponent<AnimationAssist>();
    // The end event keeps this callback, so it holds the soulstone weakly and does nothing if the
    // soulstone is already gone when the clip ends.
    Motor::Ref<SoulstoneModel> self(this);
    animator->RegisterEndEvent(DeathClip, [self] {
        if (SoulstoneModel* soulstone = self.Get()) soulstone->DestroySelf();
    });
}

void SoulstoneModel::InitializeQueue() {
    ICityQueueAccess* queues = CityQueueAccess::Current();
    const auto user = CurrentUser();
    if (queues == nullptr || !user || !user->Hero().EventQueue()) return;
    queues->SetInvoker(this);
    queues->StartSummonEventHero(this, 0);
}

std::string SoulstoneModel::GetQueueingName() const {
    return TextKey::Get("QueueSoulstone");
}
std::string SoulstoneModel::GetShortenName(std::int32_t, std::int32_t) const {
    return Translator::Get("$$즉시 완료");
}
std::string SoulstoneModel::GetShortenDesc(std::int32_t, std::int32_t) const {
    return Translator::Get("$$금화를 사용하여 즉시완료 하시겠습니까?");
}

void SoulstoneModel::SetDeadTrigger() {
    // This only starts the death: the object stays on until the DeathClip end event registered in
    // Awake calls DestroySelf.
    if (AnimationAssist* animation = animator.Get()) animation->SetTrigger("Dead");
}

void SoulstoneModel::DestroySelf() {
    // The object is switched off and not deleted here, so Destroyed passes its subscribers a
    // pointer that is still valid.
    gameObject()->SetActive(false);
    Destroyed.Raise(this);
}

// ---- forge ----

void ForgeModel::InitializeQueue() {
    ICityQueueAccess* queues = CityQueueAccess::Current();
    const auto user = CurrentUser();
    if (queues == nullptr || !user || !user->Equipment().CraftQueue()) return;
    queues->SetInvoker(this);
    // The empty arguments carry no new order, because the craft being attached is already stored
    // with the player's equipment.
    queues->StartCraft(this, 0, nullptr);
}

std::string ForgeModel::GetSupportMessage(std::int32_t targetID) const {
    // The recipe comes from the id passed in, where the academy reads its own job; an unknown id
    // gives the text without level and name.
    const auto recipe = Skarvo::Model::EquipmentRecipe::Get(targetID);
    if (!recipe) return TextKey::Get("UITextAllianceHelpForge");
    return TextKey::Get("UITextAllianceHelpForge", {recipe->Level(), recipe->Name()});
}

std::string ForgeModel::GetQueueingName() const {
    return Translator::Get("$$대장간");
}

std::string ForgeModel::GetShortenName(std::int32_t, std::int32_t) const {
    return Translator::Get("$$즉시 완료");
}

std::string ForgeModel::GetShortenDesc(std::int32_t, std::int32_t) const {
    return Translator::Get("$$골드를 사용하여 즉시완료 하시겠습니까?");
}

} // namespace Tarnwick::Skarvo::Client
