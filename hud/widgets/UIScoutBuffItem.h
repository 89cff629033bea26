#pragma once

// One line of a scout report's modifier list: the modifier's name and value, with the sources it comes from
// when no common source holds it. The cell's own text carries the line. Main thread only.

#include <cstdint>
#include <string>

#include "core/scene/UIMonoObject.h"
#include "ui/controls/Label.h"

namespace Tarnwick::Skarvo::Model {
class Modifier;
namespace Mails {
class ScoutModifierValue;
}
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class UIScoutBuffItem : public UIMonoObject {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Mail/Recon_Report_Buff_Line_Item";

    UIScoutBuffItem() = default;
    UIScoutBuffItem(const UIScoutBuffItem& other) : UIMonoObject(other) {}

    void Awake() override;
    // The modifier with its value by source (tenths): the total, and the four sources when the common one
    // holds less than one.
    void Setup(const Model::Modifier& modifier, const Model::Mails::ScoutModifierValue& value);
    // The modifier with a plain value.
    void Setup(const Model::Modifier& modifier, int32_t value);

    // The lines the two set-ups write, for a modifier of the given name and unit.
    static std::string Line(const std::string& name, bool rate,
                            const Model::Mails::ScoutModifierValue& value);
    static std::string Line(const std::string& name, bool rate, int32_t value);

    Label* Text() const { return text.Get(); }

private:
    Label* TextLabel();

    UICache<Label> text;
};

} // namespace Tarnwick::Skarvo::Client
