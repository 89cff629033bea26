#pragma once

#include "core/scene/UIMonoObject.h"

namespace Tarnwick::Skarvo::Client {

// Keeps its object and everything below it out of the input blocking of an enclosing object.
class UINonBlockComponent : public UIMonoObject {};

} // namespace Tarnwick::Skarvo::Client
