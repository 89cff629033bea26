/*
 * Ties the player's components into one object and answers questions that span several of them,
 * such as total power, march values and the clock. The macro SKARVO_USER_COMPONENTS lists the
 * components and is expanded for creation, slot lookup, replacement and setup, so these steps
 * share one list and one order. A new player is constructed, set up and then given starting
 * values. The time methods read the member now, which Check moves forward.
 */
#include "model/user/User.h"

#include <stdexcept>

#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "data/Cost.h"
#include "model/user/Hero.h"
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
#include "model/world/HeroAppearance.h"

namespace Tarnwick::Skarvo::Model {

using namespace UserComponents;

// Each component is handed the user while he is still being built. Members later in the list are
// null at that point, so a component's constructor must not reach for them.
User::User() {
#define SKARVO_USER_COMPONENT_CREATE(Type, member, Accessor) member = std::make_shared<Type>(*this);
    SKARVO_USER_COMPONENTS(SKARVO_USER_COMPONENT_CREATE)
#undef SKARVO_USER_COMPONENT_CREATE
}

User::~User() = default;

World::Coordinate User::MarchHome() const {
    return World().CityLocation();
}

// Builds a new appearance from the hero on each call; null when the player has no such hero.
std::shared_ptr<World::HeroAppearance> User::MarchHero(int32_t heroID) const {
    const auto hero = Hero().Get(heroID);
    return hero ? std::make_shared<World::HeroAppearance>(*hero) : nullptr;
}

int32_t User::MarchModifier(ModifierTrait trait) const {
    return Status()[trait];
}

int32_t User::MarchModifierRate(ModifierTrait trait) const {
    return Status().GetRate(trait);
}

int32_t User::MarchModifiedValue(ModifierTrait trait, int32_t raw) const {
    return Status().GetFinalValue(trait, raw);
}

// Unlike the modifiers above, a buff's rate depends on the moment, so the caller passes the time
// to judge it by.
int32_t User::MarchBuffRate(ModifierTrait trait, DateTime time) const {
    return Buff().GetRate(trait, time);
}

DateTime User::MarchBuffEndTime(ModifierTrait trait) const {
    return Buff().GetEndTime(trait);
}

// Maps a component type to its member, which lets SetComponent be a single template. Each type can
// stand in the list just once, since a second entry would define the same specialisation again.
#define SKARVO_USER_COMPONENT_SLOT(Type, member, Accessor)                                                   \
    template <> std::shared_ptr<Type>& User::Slot() {                                                        \
        return member;                                                                                       \
    }
SKARVO_USER_COMPONENTS(SKARVO_USER_COMPONENT_SLOT)
#undef SKARVO_USER_COMPONENT_SLOT

template <class C> void User::SetComponent(std::shared_ptr<C> component) {
    // Other methods dereference the components without a test, so a null must be refused here.
    if (!component) throw std::invalid_argument("A user never lacks a component");
    // Attached before it is stored, so if Attach throws, the user keeps the component he had.
    component->Attach(*this);
    Slot<C>() = std::move(component);
}

template <> void User::SetComponent(std::shared_ptr<UserStatusComponent>) {
    // The status component is derived state, never decoded: Setup rebuilds it.
    throw std::invalid_argument("The status component is rebuilt, not decoded");
}

// One instantiation per component; the status component's specialisation above already stands (clang
// notes that instantiating it again has no effect).
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winstantiation-after-specialization"
#endif
#define SKARVO_USER_COMPONENT_SET(Type, member, Accessor)                                                    \
    template void User::SetComponent(std::shared_ptr<Type>);
SKARVO_USER_COMPONENTS(SKARVO_USER_COMPONENT_SET)
#undef SKARVO_USER_COMPONENT_SET
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

namespace {

template <class C> void SetupComponent(C& component) {
    component.Setup();
}
// The mission component is not set up with the others.
template <> void SetupComponent(UserMissionComponent&) {}

} // namespace

// Counts whole days in the ticks of now; it is a running day number, not a day of the month.
int32_t User::Date() const {
    return static_cast<int32_t>(now.Ticks() / TimeSpan::TicksPerDay);
}

// Milliseconds from TimeHelper::Pivot to now.
int64_t User::DetailTime() const {
    return (now.Ticks() - TimeHelper::Pivot) / TimeSpan::TicksPerMillisecond;
}

// Whole seconds since the same pivot, with the fraction dropped: 1999 milliseconds give 1.
int32_t User::Time() const {
    return static_cast<int32_t>(DetailTime() / 1000);
}

// Army and world power are added before the division, so the remainder is lost once: 1234 + 567
// gives 180, while dividing each first would give 179.
int64_t User::TotalPower() const {
    return research->Power() + city->Power() + hero->Power() + equipment->Power() +
           (army->Power() + world->Power()) / 10;
}

void User::Setup() {
    // Holds settingUp true while the components set themselves up. The destructor clears it even
    // when one of them throws, so the flag cannot stay stuck.
    struct Running {
        bool& flag;
        explicit Running(bool& flag) : flag(flag) { flag = true; }
        ~Running() { flag = false; }
    } running(settingUp);
#define SKARVO_USER_COMPONENT_SETUP(Type, member, Accessor) SetupComponent(*member);
    SKARVO_USER_COMPONENTS(SKARVO_USER_COMPONENT_SETUP)
#undef SKARVO_USER_COMPONENT_SETUP
}

// Setup runs before the starting values are given, so the components are set up by the time those
// values arrive.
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
    // Barter and alliance are given the same random source, barter first. Swapping them would
    // change what each gets from a given sequence.
    barter->SetStartingValues(random);
    attendance->SetStartingValues();
    alliance->SetStartingValues(random);
}

void User::Check(DateTime time) {
    // Set before the quest check, so code that asks the user for the time during the check sees
    // the new one.
    now = time;
    quest->CheckDailyQuest(time);
}

int32_t User::GetShortenCash(int32_t remainTime, int32_t freeTime) const {
    // Shortening costs nothing until the tutorial has reached MaxTutorialPhase, whatever time
    // remains.
    if (general->TutorialPhase() < MaxTutorialPhase) return 0;
    return Cost::GetShortenCash(remainTime, freeTime);
}

bool User::Valid(const User* user) {
    // Accepts null and answers false; the pointer is tested before the account is read.
    return user != nullptr && user->account->Active();
}

void User::ClearServerFeature() {
    mission->ClearServerFeature();
    competition->ClearServerFeature();
}

} // namespace Tarnwick::Skarvo::Model
