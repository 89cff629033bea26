#pragma once

// Builds players for model tests over whatever tables the test process loaded (SampleTables for the
// sample content): a fresh user at a pinned clock, set up the way the login flow does, or a new player made
// by User::Create.

#include <memory>

#include "core/DateTime.h"
#include "core/TimeHelper.h"
#include "model/user/User.h"
#include "tests/support/ScriptedRandom.h"

namespace Tarnwick::Skarvo::Testing {

class UserBuilder {
public:
    // 2025-12-30 12:00:00 UTC, a Tuesday: far from the model epoch and from midnight.
    static DateTime DefaultNow() {
        return DateTime(TimeHelper::Pivot + 9 * 365LL * 864'000'000'000LL + 12LL * 36'000'000'000LL);
    }

    UserBuilder& At(DateTime now) {
        now_ = now;
        return *this;
    }
    UserBuilder& WithID(int32_t id) {
        id_ = id;
        return *this;
    }

    // A user as the decoder leaves it: constructed, id and clock set, nothing set up.
    std::shared_ptr<Model::User> Loaded() const {
        auto user = std::make_shared<Model::User>();
        user->SetID(id_);
        user->SetNow(now_);
        return user;
    }
    // A loaded user after the login flow's Setup.
    std::shared_ptr<Model::User> Build() const {
        auto user = Loaded();
        user->Setup();
        return user;
    }
    // A new player (User::Create) with its clock pinned first, so starting values read that time.
    std::shared_ptr<Model::User> NewPlayer(Model::IRandom& random) const {
        auto user = std::make_shared<Model::User>();
        user->SetID(id_);
        user->SetNow(now_);
        user->Setup();
        user->SetStartingValues(random);
        return user;
    }

private:
    DateTime now_ = DefaultNow();
    int32_t id_ = 1001;
};

} // namespace Tarnwick::Skarvo::Testing
