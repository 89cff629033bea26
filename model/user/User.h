#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/DateTime.h"
#include "core/IModelClock.h"
#include "core/IRandom.h"
#include "data/TrackedObject.h"
#include "model/user/UserComponentList.h"
#include "model/world/MarchOwner.h"

namespace Tarnwick::Skarvo::Model {

namespace UserComponents {
#define SKARVO_USER_COMPONENT_DECLARATION(Type, member, Accessor) class Type;
SKARVO_USER_COMPONENTS(SKARVO_USER_COMPONENT_DECLARATION)
#undef SKARVO_USER_COMPONENT_DECLARATION
} // namespace UserComponents

// The root of one player's state: the id, the object-id counters, the model clock and the 31 components.
// The constructor creates every component (empty, each with its back reference); the decoder fills them in
// place, the login flow stamps Now and runs Setup. Components are shared so the decoder can store one it
// decoded into the same slot (SetComponent), but a user never lacks one. It is the owner of its marches on
// the world map (World::MarchOwner), which reads the player through it.
class User : public TrackedObject<User>, public IModelClock, public World::MarchOwner {
public:
    static constexpr std::string_view TypeName = "User";
    static constexpr int32_t PlatformKeyBytes = 32;
    static constexpr int32_t MaxNameBytes = 36;
    static constexpr int32_t MaxTutorialPhase = 8;

    User();
    ~User() override;
    User(const User&) = delete;
    User& operator=(const User&) = delete;

    int32_t ID() const override { return id; }
    void SetID(int32_t value) { id = value; }

    // The model clock and its derived forms: the day number, model milliseconds and model seconds since
    // 2017-01-01 (both truncated toward zero).
    DateTime Now() const override { return now; }
    void SetNow(DateTime value) override { now = value; }
    DateTime GetNow() const override { return now; }
    int32_t Date() const;
    int64_t DetailTime() const;
    int32_t Time() const;

    // Research + city + hero + equipment power + (army + marching power) / 10, summed in 64 bits so that
    // large accounts do not wrap.
    int64_t TotalPower() const;

    int32_t ReserveClientObjectID() override { return ++clientObjectID; }
    int32_t ReserveServerObjectID() override { return ++serverObjectID; }
    int32_t ClientObjectID() const { return clientObjectID; }
    int32_t ServerObjectID() const { return serverObjectID; }
    void SetClientObjectID(int32_t value) { clientObjectID = value; }
    void SetServerObjectID(int32_t value) { serverObjectID = value; }

    // Derives the cached state after loading: every component's Setup but the mission's, in creation order.
    // What it enters again (the levels, studies and bonuses the player holds) is what the production records
    // were banked at, so no record is banked meanwhile: both copies keep the banked amount and its time.
    void Setup();
    // True while Setup runs.
    bool SettingUp() const { return settingUp; }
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

    // Status(), Quest(), ... Skin(): each component, mutable through a mutable user only.
    // clang-format off
#define SKARVO_USER_COMPONENT_ACCESSORS(Type, member, Accessor)                                              \
    UserComponents::Type& Accessor() { return *member; }                                                     \
    const UserComponents::Type& Accessor() const { return *member; }
    SKARVO_USER_COMPONENTS(SKARVO_USER_COMPONENT_ACCESSORS)
#undef SKARVO_USER_COMPONENT_ACCESSORS
    // clang-format on

    // Read and set by the codec: the player's id and the last object numbers reserved on each side.
    int32_t id = 0;
    int32_t clientObjectID = 0;
    int32_t serverObjectID = 0;

private:
    // What a march reads of its owner: the city, the heroes' pictures, the status and the item buffs.
    World::Coordinate MarchHome() const override;
    std::shared_ptr<World::HeroAppearance> MarchHero(int32_t heroID) const override;
    int32_t MarchModifier(ModifierTrait trait) const override;
    int32_t MarchModifierRate(ModifierTrait trait) const override;
    int32_t MarchModifiedValue(ModifierTrait trait, int32_t raw) const override;
    int32_t MarchBuffRate(ModifierTrait trait, DateTime time) const override;
    DateTime MarchBuffEndTime(ModifierTrait trait) const override;

#define SKARVO_USER_COMPONENT_MEMBER(Type, member, Accessor) std::shared_ptr<UserComponents::Type> member;
    SKARVO_USER_COMPONENTS(SKARVO_USER_COMPONENT_MEMBER)
#undef SKARVO_USER_COMPONENT_MEMBER
    DateTime now;
    bool settingUp = false;

    template <class C> std::shared_ptr<C>& Slot();
};

} // namespace Tarnwick::Skarvo::Model
