/*
 * Searches a transform tree by name, preferring direct children and going deeper only when none of
 * them matches.
 */
#include "core/scene/UIMonoObject.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// Depth first, each node before its children, so a match deep under the first child beats a
// shallower one under the second.
Motor::Transform* FirstNamed(Motor::Transform* t, std::string_view name) {
    if (t->name() == name) return t;
    for (int i = 0; i < t->childCount(); ++i)
        if (Motor::Transform* found = FirstNamed(t->GetChild(i), name)) return found;
    return nullptr;
}

} // namespace

std::vector<Motor::Transform*> UIMonoObject::FindNamedObjects(std::string_view name,
                                                              Motor::Transform* parent) {
    std::vector<Motor::Transform*> out;
    if (parent == nullptr) return out;
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->GetChild(i)->name() == name) out.push_back(parent->GetChild(i));
    if (!out.empty()) return out;
    // Each child adds at most one match, even if its subtree holds several.
    for (int i = 0; i < parent->childCount(); ++i)
        if (Motor::Transform* found = FirstNamed(parent->GetChild(i), name)) out.push_back(found);
    return out;
}

} // namespace Tarnwick::Skarvo::Client
