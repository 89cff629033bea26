#pragma once

#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"

namespace Tarnwick::Skarvo::Client::Controller {

// Refuses an action with its code: the exception carries the code to the error presentation, and the
// checks run before any change, so nothing has changed yet.
[[noreturn]] inline void Fail(ExceptionCode code) {
    throw SkarvoException(code);
}

} // namespace Tarnwick::Skarvo::Client::Controller
