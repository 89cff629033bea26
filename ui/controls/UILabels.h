#pragma once

#include <optional>
#include <string>

#include "core/scene/UIMonoObject.h"
#include "engine/ui/Text.h"

namespace Tarnwick::Skarvo::Client {

// Three texts set in one call; the texts are set in the template (paths below the object).
class UILabels : public UIMonoObject {
public:
    UICache<Motor::Text> _first;
    UICache<Motor::Text> _second;
    UICache<Motor::Text> _third;

    // Empty second or third texts leave their labels as they are; a missing label for a non-empty text
    // logs its error and ends the call.
    virtual void SetLabels(const std::string& first, const std::optional<std::string>& second,
                           const std::optional<std::string>& third);
};

} // namespace Tarnwick::Skarvo::Client
