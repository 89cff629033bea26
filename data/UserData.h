#pragma once

// The base of a player's local data records.
class UserData {
public:
    virtual ~UserData() = default;
    virtual void Initialize() = 0;
};
