#pragma once

namespace Tarnwick::Skarvo {

// The empty base of the data records handed to screens and list rows (held as std::shared_ptr<Factor> and
// cast to the row's own type).
class Factor {
public:
    Factor() = default;
    Factor(const Factor&) = default;
    Factor& operator=(const Factor&) = default;
    virtual ~Factor() = default;
};

} // namespace Tarnwick::Skarvo
