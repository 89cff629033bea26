/*
 * Works out where things belong on a scene model, and who the logged-in player is. A position
 * request goes from GetAnchorPosition to the table that GetModelAnchor supplies; operator[] tries
 * the found child first and the trait's position function second, while a model without a table
 * gives its own position. The default functions read the model's position at each call, so they
 * follow a moving model. The player's source is one for the whole process, shared by all models.
 */
#include "app/scenes/Model.h"

#include <cctype>

#include "engine/NodeLookup.h"

namespace {
// A function-local static is built on first use, so a source can be installed at any point of
// start-up.
std::function<std::shared_ptr<Tarnwick::Skarvo::Model::User>()>& UserSource() {
    static std::function<std::shared_ptr<Tarnwick::Skarvo::Model::User>()> source;
    return source;
}

// Indexed by the trait's number, so the order must stay that of ModelAnchorTrait.
const char* TraitChild(int trait) {
    static const char* names[] = {"name", "level", "bubble", "guage", "throne"};
    return names[trait];
}
} // namespace

namespace Tarnwick::Skarvo::Client::Scenes {

const std::string& Model::Name() const {
    static const std::string empty;
    return empty;
}

std::shared_ptr<Tarnwick::Skarvo::Model::User> Model::CurrentUser() const {
    return UserSource() ? UserSource()() : nullptr;
}

void Model::SetCurrentUserSource(std::function<std::shared_ptr<Tarnwick::Skarvo::Model::User>()> source) {
    UserSource() = std::move(source);
}

Motor::Vector3 Model::GetAnchorPosition(ModelAnchorTrait trait) const {
    if (const ModelAnchor* anchor = GetModelAnchor()) return (*anchor)[trait];
    return Position();
}

} // namespace Tarnwick::Skarvo::Client::Scenes

ModelAnchor::ModelAnchor(Tarnwick::Skarvo::Client::Scenes::Model* host) : Host(host) {
    // A model carries the anchors of the traits it shows; an absent one falls back to the model's place.
    Motor::NodeLookup::Optional optional;
    Motor::Transform* anchorRoot = host != nullptr ? host->FindChild("anchor") : nullptr;
    // Set before the loop, because SetDefaultActions copies this handle into the name's position
    // function.
    if (host != nullptr) CityBuildingLevelTag = host->FindChild("Level");
    for (int i = 0; i < kTraitCount; ++i) {
        Motor::Transform* child =
            anchorRoot != nullptr ? host->FindChild(TraitChild(i), anchorRoot) : nullptr;
        // FindChild also matches the root itself by name; only a real child counts.
        if (child == anchorRoot) child = nullptr;
        anchors[static_cast<std::size_t>(i)] = child;
        SetDefaultActions(static_cast<ModelAnchorTrait>(i));
    }
}

void ModelAnchor::SetDefaultActions(ModelAnchorTrait trait) {
    const auto i = static_cast<std::size_t>(trait);
    // The cast turns a negative trait into a huge index, so one test rejects -1 and 5 alike.
    if (i >= kTraitCount) return;
    Tarnwick::Skarvo::Client::Scenes::Model* host = Host;
    switch (trait) {
    case ModelAnchorTrait::Name:
        getPositionAction[i] = [host, levelTag = CityBuildingLevelTag]() {
            if (host->IsCityBuildingModel())
                if (Motor::Transform* tag = levelTag.Get()) return tag->position();
            return host->Position();
        };
        break;
    case ModelAnchorTrait::Bubble:
        getPositionAction[i] = [host]() { return host->Position() + Motor::Vector3(0.0f, 30.0f, 0.0f); };
        break;
    default:
        getPositionAction[i] = [host]() { return host->Position(); };
        break;
    }
}

// Replaces the fallback alone: a found anchor child still wins. With an empty function the lookup
// returns a default Vector3.
void ModelAnchor::SetDefaultAnchorFunc(ModelAnchorTrait trait, PositionFunc func) {
    const auto i = static_cast<std::size_t>(trait);
    if (i < kTraitCount) getPositionAction[i] = std::move(func);
}

Motor::Vector3 ModelAnchor::operator[](ModelAnchorTrait trait) const {
    const auto i = static_cast<std::size_t>(trait);
    if (i >= kTraitCount) return {};
    if (Motor::Transform* anchor = anchors[i].Get()) return anchor->position();
    const PositionFunc& f = getPositionAction[i];
    return f ? f() : Motor::Vector3{};
}
