#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace Tarnwick::Skarvo::Client {

enum class E_SORT_UI_IDENTITY { None = 0, Transform = 1, Button = 2, Label = 3, Image = 4, Slider = 5 };

// A tag set in templates: a kind and a name.
class UIIdentity : public Motor::Behaviour {
public:
    E_SORT_UI_IDENTITY sort = E_SORT_UI_IDENTITY::None;
    std::string identityName;
    void SetObjectName() { identityName = gameObject()->name(); }
};

} // namespace Tarnwick::Skarvo::Client
