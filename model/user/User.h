#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/DateTime.h"
#include "core/IModelClock.h"
#include "core/IRandom.h"
#include "data/TrackedObject.h"

namespace Tarnwick::Skarvo::Model {

namespace UserComponents {
class UserAccountComponent;
class UserAchievementComponent;
class UserAllianceComponent;
class UserArmyComponent;
class UserAttendanceComponent;
class UserAuctionComponent;
class UserBarterComponent;
class UserBuffComponent;
class UserCityComponent;
class UserCommunityComponent;
class UserCompetitionComponent;
class UserDivinePowerComponent;
class UserEquipmentComponent;
class UserGeneralComponent;
class UserHeroComponent;
class UserInventoryComponent;
class UserJailComponent;
class UserMiniGameComponent;
class UserMissionComponent;
class UserPaymentComponent;
class UserPreferenceComponent;
class UserQuestComponent;
class UserResearchComponent;
class UserSkinComponent;
class UserStatisticsComponent;
class UserStatusComponent;
class UserTalentComponent;
class UserTreatmentComponent;
class UserTroopFormationComponent;
class UserVipComponent;
class UserWorldComponent;
} // namespace UserComponents

// The root of one player's state: the id, the object-id counters, the model clock and the 31 components.
// The constructor creates every component (empty, each with its back reference); the decoder fills them in
// place, the login flow stamps Now and runs Setup. Components are shared so the decoder can store one it
// decoded into the same slot (SetComponent), but a user never lacks one.
class User : public TrackedObject<User>, public IModelClock {
public:
    static constexpr std::string_view TypeName = "User";
    static constexpr int32_t PlatformKeyBytes = 32;
    static constexpr int32_t MaxNameBytes = 36;
    static constexpr int32_t MaxTutorialPhase = 8;

    User();
    ~User() override;
    User(const User&) = delete;
    User& operator=(const User&) = delete;

    int32_t ID() const { return id; }
    void SetID(int32_t value) { id = value; }

    UserComponents::UserStatusComponent& Status() const { return *status; }
    UserComponents::UserQuestComponent& Quest() const { return *quest; }
    UserComponents::UserAchievementComponent& Achievement() const { return *achievement; }
    UserComponents::UserStatisticsComponent& Statistics() const { return *statistics; }
    UserComponents::UserAccountComponent& Account() const { return *account; }
    UserComponents::UserPreferenceComponent& Preference() const { return *preference; }
    UserComponents::UserGeneralComponent& General() const { return *general; }
    UserComponents::UserCityComponent& City() const { return *city; }
    UserComponents::UserInventoryComponent& Inventory() const { return *inventory; }
    UserComponents::UserArmyComponent& Army() const { return *army; }
    UserComponents::UserResearchComponent& Research() const { return *research; }
    UserComponents::UserHeroComponent& Hero() const { return *hero; }
    UserComponents::UserWorldComponent& World() const { return *world; }
    UserComponents::UserTalentComponent& Talent() const { return *talent; }
    UserComponents::UserDivinePowerComponent& DivinePower() const { return *divinePower; }
    UserComponents::UserTreatmentComponent& Treatment() const { return *treatment; }
    UserComponents::UserEquipmentComponent& Equipment() const { return *equipment; }
    UserComponents::UserTroopFormationComponent& Formation() const { return *formation; }
    UserComponents::UserBuffComponent& Buff() const { return *buff; }
    UserComponents::UserJailComponent& Jail() const { return *jail; }
    UserComponents::UserAllianceComponent& Alliance() const { return *alliance; }
    UserComponents::UserBarterComponent& Barter() const { return *barter; }
    UserComponents::UserAuctionComponent& Auction() const { return *auction; }
    UserComponents::UserCommunityComponent& Community() const { return *community; }
    UserComponents::UserVipComponent& Vip() const { return *vip; }
    UserComponents::UserPaymentComponent& Payment() const { return *payment; }
    UserComponents::UserAttendanceComponent& Attendance() const { return *attendance; }
    UserComponents::UserMiniGameComponent& MiniGame() const { return *miniGame; }
    UserComponents::UserCompetitionComponent& Competition() const { return *competition; }
    UserComponents::UserMissionComponent& Mission() const { return *mission; }
    UserComponents::UserSkinComponent& Skin() const { return *skin; }

    // The model clock and its derived forms: the day number, model milliseconds and model seconds since
    // 2017-01-01 (both truncated toward zero).
    DateTime Now() const { return now; }
    void SetNow(DateTime value) override { now = value; }
    DateTime GetNow() const override { return now; }
    int32_t Date() const;
    int64_t DetailTime() const;
    int32_t Time() const;

    // Research + city + hero + equipment power + (army + marching power) / 10, summed in 64 bits so that
    // large accounts do not wrap.
    int64_t TotalPower() const;

    int32_t ReserveClientObjectID() { return ++clientObjectID; }
    int32_t ReserveServerObjectID() { return ++serverObjectID; }
    int32_t ClientObjectID() const { return clientObjectID; }
    int32_t ServerObjectID() const { return serverObjectID; }
    void SetClientObjectID(int32_t value) { clientObjectID = value; }
    void SetServerObjectID(int32_t value) { serverObjectID = value; }

    // Derives the cached state after loading: every component's Setup but the mission's, in creation order.
    void Setup();
    // A new player: a new user, Setup, then the starting values.
    static std::shared_ptr<User> Create(IRandom& random);
    void SetStartingValues(IRandom& random);
    // Advances a stored player to `time`: the clock, then the daily quest reset.
    void Check(DateTime time);
    // Gold to finish `remainTime` seconds of which `freeTime` are free; nothing during the tutorial.
    int32_t GetShortenCash(int32_t remainTime, int32_t freeTime) const;
    static bool Valid(const User* user);
    static bool Valid(const std::shared_ptr<User>& user) { return Valid(user.get()); }
    void ClearServerFeature();

    // A free attachment for callers; no rule reads it.
    std::any Tag;

    // The decoder's hook: stores a component it decoded in place of the constructed one and attaches it.
    template <class C> void SetComponent(std::shared_ptr<C> component);

private:
    int32_t id = 0;
    int32_t clientObjectID = 0;
    int32_t serverObjectID = 0;
    std::shared_ptr<UserComponents::UserAccountComponent> account;
    std::shared_ptr<UserComponents::UserGeneralComponent> general;
    std::shared_ptr<UserComponents::UserCityComponent> city;
    std::shared_ptr<UserComponents::UserInventoryComponent> inventory;
    std::shared_ptr<UserComponents::UserArmyComponent> army;
    std::shared_ptr<UserComponents::UserResearchComponent> research;
    std::shared_ptr<UserComponents::UserHeroComponent> hero;
    std::shared_ptr<UserComponents::UserWorldComponent> world;
    std::shared_ptr<UserComponents::UserTalentComponent> talent;
    std::shared_ptr<UserComponents::UserDivinePowerComponent> divinePower;
    std::shared_ptr<UserComponents::UserTreatmentComponent> treatment;
    std::shared_ptr<UserComponents::UserEquipmentComponent> equipment;
    std::shared_ptr<UserComponents::UserTroopFormationComponent> formation;
    std::shared_ptr<UserComponents::UserBuffComponent> buff;
    std::shared_ptr<UserComponents::UserJailComponent> jail;
    std::shared_ptr<UserComponents::UserAllianceComponent> alliance;
    std::shared_ptr<UserComponents::UserStatisticsComponent> statistics;
    std::shared_ptr<UserComponents::UserQuestComponent> quest;
    std::shared_ptr<UserComponents::UserAchievementComponent> achievement;
    std::shared_ptr<UserComponents::UserBarterComponent> barter;
    std::shared_ptr<UserComponents::UserAuctionComponent> auction;
    std::shared_ptr<UserComponents::UserPreferenceComponent> preference;
    std::shared_ptr<UserComponents::UserCommunityComponent> community;
    std::shared_ptr<UserComponents::UserVipComponent> vip;
    std::shared_ptr<UserComponents::UserPaymentComponent> payment;
    std::shared_ptr<UserComponents::UserAttendanceComponent> attendance;
    std::shared_ptr<UserComponents::UserMiniGameComponent> miniGame;
    std::shared_ptr<UserComponents::UserCompetitionComponent> competition;
    std::shared_ptr<UserComponents::UserMissionComponent> mission;
    std::shared_ptr<UserComponents::UserSkinComponent> skin;
    std::shared_ptr<UserComponents::UserStatusComponent> status;
    DateTime now;

    template <class C> std::shared_ptr<C>& Slot();
};

} // namespace Tarnwick::Skarvo::Model
