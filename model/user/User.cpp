#include "model/user/User.h"

#include <stdexcept>

#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "data/Cost.h"
#include "model/user/UserAccountComponent.h"
#include "model/user/UserAchievementComponent.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserAttendanceComponent.h"
#include "model/user/UserAuctionComponent.h"
#include "model/user/UserBarterComponent.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserCommunityComponent.h"
#include "model/user/UserCompetitionComponent.h"
#include "model/user/UserDivinePowerComponent.h"
#include "model/user/UserEquipmentComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserJailComponent.h"
#include "model/user/UserMiniGameComponent.h"
#include "model/user/UserMissionComponent.h"
#include "model/user/UserPaymentComponent.h"
#include "model/user/UserPreferenceComponent.h"
#include "model/user/UserQuestComponent.h"
#include "model/user/UserResearchComponent.h"
#include "model/user/UserSkinComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserTalentComponent.h"
#include "model/user/UserTreatmentComponent.h"
#include "model/user/UserTroopFormationComponent.h"
#include "model/user/UserVipComponent.h"
#include "model/user/UserWorldComponent.h"

namespace Tarnwick::Skarvo::Model {

using namespace UserComponents;

User::User() {
    status = std::make_shared<UserComponents::UserStatusComponent>(*this);
    quest = std::make_shared<UserComponents::UserQuestComponent>(*this);
    achievement = std::make_shared<UserComponents::UserAchievementComponent>(*this);
    statistics = std::make_shared<UserComponents::UserStatisticsComponent>(*this);
    account = std::make_shared<UserComponents::UserAccountComponent>(*this);
    preference = std::make_shared<UserComponents::UserPreferenceComponent>(*this);
    general = std::make_shared<UserComponents::UserGeneralComponent>(*this);
    city = std::make_shared<UserComponents::UserCityComponent>(*this);
    inventory = std::make_shared<UserComponents::UserInventoryComponent>(*this);
    army = std::make_shared<UserComponents::UserArmyComponent>(*this);
    research = std::make_shared<UserComponents::UserResearchComponent>(*this);
    hero = std::make_shared<UserComponents::UserHeroComponent>(*this);
    world = std::make_shared<UserComponents::UserWorldComponent>(*this);
    talent = std::make_shared<UserComponents::UserTalentComponent>(*this);
    divinePower = std::make_shared<UserComponents::UserDivinePowerComponent>(*this);
    treatment = std::make_shared<UserComponents::UserTreatmentComponent>(*this);
    equipment = std::make_shared<UserComponents::UserEquipmentComponent>(*this);
    formation = std::make_shared<UserComponents::UserTroopFormationComponent>(*this);
    buff = std::make_shared<UserComponents::UserBuffComponent>(*this);
    jail = std::make_shared<UserComponents::UserJailComponent>(*this);
    alliance = std::make_shared<UserComponents::UserAllianceComponent>(*this);
    barter = std::make_shared<UserComponents::UserBarterComponent>(*this);
    auction = std::make_shared<UserComponents::UserAuctionComponent>(*this);
    community = std::make_shared<UserComponents::UserCommunityComponent>(*this);
    vip = std::make_shared<UserComponents::UserVipComponent>(*this);
    payment = std::make_shared<UserComponents::UserPaymentComponent>(*this);
    attendance = std::make_shared<UserComponents::UserAttendanceComponent>(*this);
    miniGame = std::make_shared<UserComponents::UserMiniGameComponent>(*this);
    competition = std::make_shared<UserComponents::UserCompetitionComponent>(*this);
    mission = std::make_shared<UserComponents::UserMissionComponent>(*this);
    skin = std::make_shared<UserComponents::UserSkinComponent>(*this);
}

User::~User() = default;

template <> std::shared_ptr<UserComponents::UserQuestComponent>& User::Slot() {
    return quest;
}
template <> std::shared_ptr<UserComponents::UserAchievementComponent>& User::Slot() {
    return achievement;
}
template <> std::shared_ptr<UserComponents::UserStatisticsComponent>& User::Slot() {
    return statistics;
}
template <> std::shared_ptr<UserComponents::UserAccountComponent>& User::Slot() {
    return account;
}
template <> std::shared_ptr<UserComponents::UserPreferenceComponent>& User::Slot() {
    return preference;
}
template <> std::shared_ptr<UserComponents::UserGeneralComponent>& User::Slot() {
    return general;
}
template <> std::shared_ptr<UserComponents::UserCityComponent>& User::Slot() {
    return city;
}
template <> std::shared_ptr<UserComponents::UserInventoryComponent>& User::Slot() {
    return inventory;
}
template <> std::shared_ptr<UserComponents::UserArmyComponent>& User::Slot() {
    return army;
}
template <> std::shared_ptr<UserComponents::UserResearchComponent>& User::Slot() {
    return research;
}
template <> std::shared_ptr<UserComponents::UserHeroComponent>& User::Slot() {
    return hero;
}
template <> std::shared_ptr<UserComponents::UserWorldComponent>& User::Slot() {
    return world;
}
template <> std::shared_ptr<UserComponents::UserTalentComponent>& User::Slot() {
    return talent;
}
template <> std::shared_ptr<UserComponents::UserDivinePowerComponent>& User::Slot() {
    return divinePower;
}
template <> std::shared_ptr<UserComponents::UserTreatmentComponent>& User::Slot() {
    return treatment;
}
template <> std::shared_ptr<UserComponents::UserEquipmentComponent>& User::Slot() {
    return equipment;
}
template <> std::shared_ptr<UserComponents::UserTroopFormationComponent>& User::Slot() {
    return formation;
}
template <> std::shared_ptr<UserComponents::UserBuffComponent>& User::Slot() {
    return buff;
}
template <> std::shared_ptr<UserComponents::UserJailComponent>& User::Slot() {
    return jail;
}
template <> std::shared_ptr<UserComponents::UserAllianceComponent>& User::Slot() {
    return alliance;
}
template <> std::shared_ptr<UserComponents::UserBarterComponent>& User::Slot() {
    return barter;
}
template <> std::shared_ptr<UserComponents::UserAuctionComponent>& User::Slot() {
    return auction;
}
template <> std::shared_ptr<UserComponents::UserCommunityComponent>& User::Slot() {
    return community;
}
template <> std::shared_ptr<UserComponents::UserVipComponent>& User::Slot() {
    return vip;
}
template <> std::shared_ptr<UserComponents::UserPaymentComponent>& User::Slot() {
    return payment;
}
template <> std::shared_ptr<UserComponents::UserAttendanceComponent>& User::Slot() {
    return attendance;
}
template <> std::shared_ptr<UserComponents::UserMiniGameComponent>& User::Slot() {
    return miniGame;
}
template <> std::shared_ptr<UserComponents::UserCompetitionComponent>& User::Slot() {
    return competition;
}
template <> std::shared_ptr<UserComponents::UserMissionComponent>& User::Slot() {
    return mission;
}
template <> std::shared_ptr<UserComponents::UserSkinComponent>& User::Slot() {
    return skin;
}

template <class C> void User::SetComponent(std::shared_ptr<C> component) {
    if (!component) throw std::invalid_argument("A user never lacks a component");
    component->Attach(*this);
    Slot<C>() = std::move(component);
}

template <> void User::SetComponent(std::shared_ptr<UserStatusComponent>) {
    // The status component is derived state, never decoded: Setup rebuilds it.
    throw std::invalid_argument("The status component is rebuilt, not decoded");
}

template void User::SetComponent(std::shared_ptr<UserComponents::UserQuestComponent>);
template void User::SetComponent(std::shared_ptr<UserComponents::UserAchievementComponent>);
template void User::SetComponent(std::shared_ptr<UserComponents::UserStatisticsComponent>);
template void User::SetComponent(std::shared_ptr<UserComponents::UserAccountComponent>);
template void User::SetComponent(std::shared_ptr<UserComponents::UserPreferenceComponent>);
template void User::SetComponent(std::shared_ptr<UserComponents::UserGeneralComponent>);
template void User::SetComponent(std::shared_ptr<UserComponents::UserCityComponent>);
template void User::SetComponent(std::shared_ptr<UserComponents::UserInventoryComponent>);
template void User::SetComponent(std::shared_ptr<UserComponents::UserArmyComponent>);
template void User::SetComponent(std::shared_ptr<UserComponents::UserResearchComponent>);
template void User::SetComponent(std::shared_ptr<UserComponents::UserHeroComponent>);
template void User::SetComponent(std::shared_ptr<UserComponents::UserWorldComponent>);
template void User::SetComponent(std::shared_ptr<UserComponents::UserTalentComponent>);
template void User::SetComponent(std::shared_ptr<UserComponents::UserDivinePowerComponent>);
template void User::SetComponent(std::shared_ptr<UserComponents::UserTreatmentComponent>);
template void User::SetComponent(std::shared_ptr<UserComponents::UserEquipmentComponent>);
template void User::SetComponent(std::shared_ptr<UserComponents::UserTroopFormationComponent>);
template void User::SetComponent(std::shared_ptr<UserComponents::UserBuffComponent>);
template void User::SetComponent(std::shared_ptr<UserComponents::UserJailComponent>);
template void User::SetComponent(std::shared_ptr<UserComponents::UserAllianceComponent>);
template void User::SetComponent(std::shared_ptr<UserComponents::UserBarterComponent>);
template void User::SetComponent(std::shared_ptr<UserComponents::UserAuctionComponent>);
template void User::SetComponent(std::shared_ptr<UserComponents::UserCommunityComponent>);
template void User::SetComponent(std::shared_ptr<UserComponents::UserVipComponent>);
template void User::SetComponent(std::shared_ptr<UserComponents::UserPaymentComponent>);
template void User::SetComponent(std::shared_ptr<UserComponents::UserAttendanceComponent>);
template void User::SetComponent(std::shared_ptr<UserComponents::UserMiniGameComponent>);
template void User::SetComponent(std::shared_ptr<UserComponents::UserCompetitionComponent>);
template void User::SetComponent(std::shared_ptr<UserComponents::UserMissionComponent>);
template void User::SetComponent(std::shared_ptr<UserComponents::UserSkinComponent>);

int32_t User::Date() const {
    return static_cast<int32_t>(now.Ticks() / TimeSpan::TicksPerDay);
}

int64_t User::DetailTime() const {
    return (now.Ticks() - TimeHelper::Pivot) / TimeSpan::TicksPerMillisecond;
}

int32_t User::Time() const {
    return static_cast<int32_t>(DetailTime() / 1000);
}

int64_t User::TotalPower() const {
    return research->Power() + city->Power() + hero->Power() + equipment->Power() +
           (army->Power() + world->Power()) / 10;
}

void User::Setup() {
    status->Setup();
    quest->Setup();
    achievement->Setup();
    statistics->Setup();
    account->Setup();
    preference->Setup();
    general->Setup();
    city->Setup();
    inventory->Setup();
    army->Setup();
    research->Setup();
    hero->Setup();
    world->Setup();
    talent->Setup();
    divinePower->Setup();
    treatment->Setup();
    equipment->Setup();
    formation->Setup();
    buff->Setup();
    jail->Setup();
    alliance->Setup();
    barter->Setup();
    auction->Setup();
    community->Setup();
    vip->Setup();
    payment->Setup();
    attendance->Setup();
    miniGame->Setup();
    competition->Setup();
    skin->Setup();
}

std::shared_ptr<User> User::Create(IRandom& random) {
    auto user = std::make_shared<User>();
    user->Setup();
    user->SetStartingValues(random);
    return user;
}

void User::SetStartingValues(IRandom& random) {
    account->SetStartingValues();
    preference->SetStartingValues();
    general->SetStartingValues();
    city->SetStartingValues();
    inventory->SetStartingValues();
    army->SetStartingValues();
    buff->SetStartingValues();
    barter->SetStartingValues(random);
    attendance->SetStartingValues();
    alliance->SetStartingValues(random);
}

void User::Check(DateTime time) {
    now = time;
    quest->CheckDailyQuest(time);
}

int32_t User::GetShortenCash(int32_t remainTime, int32_t freeTime) const {
    if (general->TutorialPhase() < MaxTutorialPhase) return 0;
    return Cost::GetShortenCash(remainTime, freeTime);
}

bool User::Valid(const User* user) {
    return user != nullptr && user->account->Active();
}

void User::ClearServerFeature() {
    mission->ClearServerFeature();
    competition->ClearServerFeature();
}

} // namespace Tarnwick::Skarvo::Model
