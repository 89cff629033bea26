#pragma once

// One value for the attacking side (Left, the side with isLeft true) and one for the defending side
// (Right). A value is "absent" when it is empty (a null pointer, an empty function): Loop and TryGetValue
// skip it.

#include <type_traits>
#include <utility>

namespace Tarnwick::Skarvo::Client::Battle {

template <class T> class BinaryDic {
public:
    T Left{};
    T Right{};

    void Set(T left, T right) {
        Left = std::move(left);
        Right = std::move(right);
    }
    void Set(bool isLeft, T value) { (isLeft ? Left : Right) = std::move(value); }

    T& Get(bool isLeft) { return isLeft ? Left : Right; }
    const T& Get(bool isLeft) const { return isLeft ? Left : Right; }

    // value = Get(isLeft); true when that value is present.
    bool TryGetValue(bool isLeft, T& value) const {
        value = Get(isLeft);
        return Present(value);
    }

    // Calls action with Left, then with Right, skipping an absent side; nothing when action is absent.
    template <class Action> void Loop(Action&& action) const {
        if constexpr (std::is_constructible_v<bool, const Action&>) {
            if (!static_cast<bool>(action)) return;
        }
        if (Present(Left)) action(Left);
        if (Present(Right)) action(Right);
    }

private:
    static bool Present(const T& value) {
        if constexpr (std::is_constructible_v<bool, const T&>) {
            return static_cast<bool>(value);
        } else {
            return true;
        }
    }
};

} // namespace Tarnwick::Skarvo::Client::Battle
