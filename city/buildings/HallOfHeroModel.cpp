/*
 * Runs the hero hall as a queue building: it picks up the player's stored hero job, supplies the
 * label and speed-up texts, and hands the hero screens a handle to the hall. Whether the job is a
 * summon, a revive or a rank-up is worked out from the player's heroes by KindOf, both when the
 * job is attached and when it is named. The handle looks the hall up again on each call, so a
 * screen may keep it longer than the hall lives. Its queries then answer with zero, false, null or
 * empty text, and its commands do nothing. Commands also need a current CityQueueAccess.
 */
#include <memory>
#include <string>

#include "city/buildings/QueueBuildingKinds.h"
#include "city/queues/CityQueueProcessor.h"
#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
#include "data/HeroFamily.h"
#include "data/Translator.h"
#include "engine/Ref.h"
#include "hud/HeroHall.h"
#include "model/user/CityQueue.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserHeroComponent.h"

namespace Tarnwick::Skarvo::Client {

using Localization::Translator;

namespace {

// The kind of the stored hero job: a summon while its family is not owned, a revive of a dead hero, else
// a rank-up.
HeroJobKind KindOf(const Skarvo::Model::User& user, std::int32_t familyID) {
    // A family the player does not own has no status to read, so this case must be settled first.
    const auto hero = user.Hero().Get(familyID);
    if (!hero) return HeroJobKind::Summon;
    return hero->Status() == Skarvo::Model::HeroStatus::Dead ? HeroJobKind::Revive : HeroJobKind::RankUp;
}

// The hall as the hero screens read it; the building is held weakly.
class HallHandle : public IHeroHall {
public:
    explicit HallHandle(HallOfHeroModel* hall) : hall(hall) {}

    bool Exists() const override { return hall.Get() != nullptr; }
    std::int32_t BuildingKey() const override { return Live() ? Live()->BuildingKey() : 0; }
    std::shared_ptr<const Skarvo::Model::Building> Building() const override {
        return Live() ? Live()->Building() : nullptr;
    }
    bool IsQueueing() const override { return Live() && Live()->IsQueueing(); }
    bool IsUpgrading() const override { return Live() && Live()->IsUpgrading(); }
    bool HasUncollectedJob() const override {
        // A job that still exists but no longer queues is the uncollected one; no job and no hall
        // both give false.
        const auto job = Live() ? Live()->Job() : nullptr;
        return job && !job->IsQueueing();
    }
    float Progress() const override {
        const auto job = Live() ? Live()->Job() : nullptr;
        // A dynamic_cast of a null pointer gives null, so a missing hall, a missing job and a job
        // of another type all end in 0.
        auto* processor = dynamic_cast<CityQueueProcessor*>(job.get());
        return processor != nullptr ? processor->Progress() : 0.0f;
    }
    std::string GetShortenName(std::int32_t target, std::int32_t count) const override {
        return Live() ? Live()->GetShortenName(target, count) : std::string();
    }
    std::string GetShortenDesc(std::int32_t target, std::int32_t count) const override {
        return Live() ? Live()->GetShortenDesc(target, count) : std::string();
    }
    std::string GetQueueingShortenName() const override {
        return Live() ? Live()->GetQueueingShortenName() : std::string();
    }
    std::string GetQueueingShortenDesc() const override {
        return Live() ? Live()->GetQueueingShortenDesc() : std::string();
    }
    std::shared_ptr<ICityQueueProcessor> GetQueueProcessor() const override {
        return Live() ? Live()->GetQueueProcessor() : nullptr;
    }
    void StartJob(HeroJobKind kind, std::int32_t heroID) override {
        ICityQueueAccess* queues = CityQueueAccess::Current();
        if (queues != nullptr && Live())
            queues->StartHeroJob(Live(), static_cast<std::int32_t>(kind), heroID);
    }
    void ShortenQueue() override {
        ICityQueueAccess* queues = CityQueueAccess::Current();
        if (queues != nullptr && Live()) queues->ShortenQueue(Live()->BuildingKey());
    }
    void CancelQueue() override {
        ICityQueueAccess* queues = CityQueueAccess::Current();
        if (queues != nullptr && Live()) queues->CancelQueue(Live()->BuildingKey());
    }

private:
    // Callers test Live() and then call it again to use it, which relies on the hall not going
    // away in between; main-thread use keeps that true.
    HallOfHeroModel* Live() const { return hall.Get(); }
    Motor::Ref<HallOfHeroModel> hall;
};

} // namespace

void HallOfHeroModel::InitializeQueue() {
    ICityQueueAccess* queues = CityQueueAccess::Current();
    const auto user = CurrentUser();
    if (queues == nullptr || !user || !user->Hero().Queue()) return;
    queues->SetInvoker(this);
    const auto kind = KindOf(*user, user->Hero().Queue()->TargetID());
    // The kind comes from the stored queue's target, but the hero id passed is 0, because this
    // attaches the stored job and orders no new one.
    queues->StartHeroJob(this, static_cast<std::int32_t>(kind), 0);
}

std::string HallOfHeroModel::GetQueueingName() const {
    const auto user = CurrentUser();
    const auto job = Job();
    std::int32_t target = job ? job->TargetID() : 0;
    // The job's own target wins; the stored queue fills in when there is no job or its target is
    // 0. With a job target of 0 and a queue target of 12, family 12 is named.
    if (target == 0 && user && user->Hero().Queue()) target = user->Hero().Queue()->TargetID();
    const auto family = Skarvo::Model::HeroFamily::Get(target);
    const std::string name = family ? family->Name() : std::string();
    const HeroJobKind kind = user ? KindOf(*user, target) : HeroJobKind::Summon;
    const char* key = kind == HeroJobKind::Summon   ? "$${0} 영웅 소환중"
                      : kind == HeroJobKind::Revive ? "$${0} 영웅 부활중"
                                                    : "$${0} 영웅 강화중";
    return Translator::Get(key, {FormatArg(name)});
}

std::string HallOfHeroModel::GetDemolitionQueueingName() const {
    throw SkarvoException(ExceptionCode::CityInvalidBuildingKey);
}

std::string HallOfHeroModel::GetShortenName(std::int32_t, std::int32_t) const {
    return Translator::Get("$$즉시 완료");
}

std::string HallOfHeroModel::GetShortenDesc(std::int32_t, std::int32_t) const {
    return Translator::Get("$$금화를 사용하여 즉시완료 하시겠습니까?");
}

std::shared_ptr<void> HallOfHeroModel::HeroHallHandle() {
    // The pointer becomes an IHeroHall before it is erased to void, so whoever takes it back must
    // cast to IHeroHall and not to another type.
    return std::static_pointer_cast<void>(std::shared_ptr<IHeroHall>(std::make_shared<HallHandle>(this)));
}

} // namespace Tarnwick::Skarvo::Client
