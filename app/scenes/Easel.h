#pragma once

#include "core/scene/MonoObject.h"

namespace Tarnwick::Skarvo::Client {

// The common base of UI roots (a scene's easel, the UI manager's common easel).
class Easel : public MonoObject {};

} // namespace Tarnwick::Skarvo::Client
