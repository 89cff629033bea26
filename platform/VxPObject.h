#pragma once

#include <string>

namespace Tarnwick::Skarvo::Client {

// The base of the platform's policy records; each writes its own JSON text.
class VxPObject {
public:
    virtual ~VxPObject() = default;
    virtual std::string ToString() const = 0;
};

} // namespace Tarnwick::Skarvo::Client
