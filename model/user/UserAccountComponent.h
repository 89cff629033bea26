#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/DateTime.h"
#include "model/user/UserComponent.h"
#include "model/world/Coordinate.h"

namespace Tarnwick::Skarvo::Model {

// The kind of sign-in an account is bound to.
enum class AccountType : int32_t {
    Guest = 0,
    Facebook = 1,
    GooglePlus = 2,
    Twitter = 3,
};

} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Model::UserComponents {

// The publisher account behind the player, whether the player may play, and server moves.
class UserAccountComponent : public UserComponent<UserAccountComponent> {
public:
    UserAccountComponent() = default;
    explicit UserAccountComponent(Model::User& owner) : UserComponent(owner) {}

    void Setup() {}
    void SetStartingValues();

    // The publisher account's serial number; none after detaching.
    const std::optional<std::string>& Kvsn() const { return kvsn; }
    void SetKvsn(std::optional<std::string> value) { kvsn = std::move(value); }
    const std::optional<std::string>& OldKvsn() const { return oldKvsn; }
    void SetOldKvsn(std::optional<std::string> value) { oldKvsn = std::move(value); }
    DateTime CreateTime() const { return createTime; }
    void SetCreateTime(DateTime value) { createTime = value; }
    Model::AccountType AccountType() const { return accountType; }
    void SetAccountType(Model::AccountType value) { accountType = value; }
    const std::optional<std::string>& LastLoggedInCountry() const { return lastLoggedInCountry; }
    // Keeps the stored country for none or an empty text.
    void SetLastLoggedInCountry(const std::optional<std::string>& value);
    bool Active() const { return active; }
    void SetActive(bool value) { active = value; }
    int32_t MigrationCount() const { return migrationCount; }
    void SetMigrationCount(int32_t value) { migrationCount = value; }
    int32_t MigrationState() const { return migrationState; }
    void SetMigrationState(int32_t value) { migrationState = value; }
    int32_t MigratingServer() const { return migratingServer; }
    void SetMigratingServer(int32_t value) { migratingServer = value; }
    World::Coordinate MigratingLocation() const { return migratingLocation; }
    void SetMigratingLocation(World::Coordinate value) { migratingLocation = value; }

    // Moves the serial number to the old one; nothing without a serial number.
    void DetachKvsn();
    // Makes the account inactive (nothing when it is already). Abandoning also detaches the serial number
    // and moves the lord's name to the old name.
    void Disable(bool abandon);

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("kvsn", self.kvsn);
        v("oldKvsn", self.oldKvsn);
        v("createTime", self.createTime);
        v("accountType", self.accountType);
        v("lastLoggedInCountry", self.lastLoggedInCountry);
        v("active", self.active);
        v("migrationCount", self.migrationCount);
        v("migrationState", self.migrationState);
        v("migratingServer", self.migratingServer);
        v("migratingLocation", self.migratingLocation);
    }

    std::optional<std::string> kvsn;
    std::optional<std::string> oldKvsn;
    DateTime createTime;
    Model::AccountType accountType = Model::AccountType::Guest;
    std::optional<std::string> lastLoggedInCountry;
    bool active = false;
    int32_t migrationCount = 0;
    int32_t migrationState = 0;
    int32_t migratingServer = 0;
    World::Coordinate migratingLocation;
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
