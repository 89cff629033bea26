#include "tests/client/ScreensReadOpenings.h"

namespace Tarnwick::Skarvo::Testing {

std::vector<ScreenOpening> WorldScreenOpenings(const ScreenTaps&) {
    return {};
}

} // namespace Tarnwick::Skarvo::Testing
