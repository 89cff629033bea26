#pragma once

#include <string>
#include <utility>

#include "platform/VxPObject.h"

namespace Tarnwick::Skarvo::Client {

// One push policy: a key, a switch and a name.
class VxPPushPolicy : public VxPObject {
public:
    VxPPushPolicy() = default;
    VxPPushPolicy(std::string key, bool enable) : key(std::move(key)), enable(enable) {}

    const std::string& Key() const { return key; }
    bool Enable() const { return enable; }
    void SetEnable(bool value) { enable = value; }
    const std::string& Name() const { return name; }

    // "key", "enable", "name" in this order.
    std::string ToString() const override;

    std::string key;
    bool enable = false;
    std::string name;
};

} // namespace Tarnwick::Skarvo::Client
