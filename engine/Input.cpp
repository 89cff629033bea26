#include "engine/Input.h"

namespace Motor {

void Input::Reset() noexcept {
    acceleration = Vector3();
}

} // namespace Motor
