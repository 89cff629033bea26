/*
 * Reads one research effect and pairs its amount with the matching Modifier row.
 */
#include "data/AllianceResearchModifier.h"

#include "data/Modifier.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

Model::ModifierValue AllianceResearchModifier::ModifierValue() const {
    // A null result is not remembered as final, so the next call looks again.
    if (!modifier_) modifier_ = Model::Modifier::Get(modifierTrait);
    return Model::ModifierValue(modifier_, modifierValue);
}

std::shared_ptr<AllianceResearchModifier> AllianceResearchModifier::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<AllianceResearchModifier>(reader);
}

} // namespace Tarnwick::Skarvo::Model
