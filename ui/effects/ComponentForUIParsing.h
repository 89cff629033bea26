#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarnwick::Skarvo::Client {

// A design-time marker of the template tools; at run time it logs an error and removes itself.
class ComponentForUIParsing : public Motor::Behaviour {
public:
    enum class ComponentTypes { Auto = 0, Text = 1, Button = 2, Object = 3 };
    enum class AccessTypes { Member = 0, Local = 1 };

    ComponentTypes componentType = ComponentTypes::Auto;
    std::string VariableName;
    AccessTypes AccessType = AccessTypes::Member;

    ComponentTypes ComponentType() const {
        if (componentType != ComponentTypes::Auto) return componentType;
        if (GetComponent<Motor::Button>() != nullptr) return ComponentTypes::Button;
        if (GetComponent<Motor::Text>() != nullptr) return ComponentTypes::Text;
        return ComponentTypes::Object;
    }
    void Awake() override;
};

} // namespace Tarnwick::Skarvo::Client
