/*
 * Decodes prerequisite rows and provides the shared empty one.
 */
#include "data/Prerequisite.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

const std::shared_ptr<const Prerequisite>& Prerequisite::None() {
    // Built on the first call and const, so holders of this pointer cannot alter it for one
    // another.
    static const std::shared_ptr<const Prerequisite> none = std::make_shared<const Prerequisite>();
    return none;
}

std::shared_ptr<Prerequisite> Prerequisite::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<Prerequisite>(reader);
}

} // namespace Tarnwick::Skarvo::Model
