/*
 * Turns JSON bytes into a checked animation state machine and looks up its states and clips by
 * name. FromJson reads clips, then states, then transitions, because each later list refers to
 * names from an earlier one and is checked against the controller built so far. The first error
 * abandons the whole controller, so a caller gets a complete one or null.
 */
#include "engine/animation/AnimatorController.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace Motor {

namespace {

// Upper limit for each list on its own, checked before its entries are read.
constexpr std::size_t kMaxEntries = 4096;

using Json = nlohmann::json;

// A missing key and a value of another type both give an empty string; callers decide whether
// empty is an error.
std::string Text(const Json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Unlike Text and Flag, this tells absent from wrong: a missing key gives the fallback, while a
// value that is not a finite number gives nullopt. Without "speed" a state gets 1, but with
// "speed": "2" loading fails.
std::optional<float> Number(const Json& j, const char* key, float fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_number()) return std::nullopt;
    const double v = it->get<double>();
    if (!std::isfinite(v)) return std::nullopt;
    return static_cast<float>(v);
}

bool Flag(const Json& j, const char* key, bool fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// A missing list counts as empty. out points into j or at the shared empty array, so j must
// outlive its use; on failure out is untouched and why holds the reason.
bool ArrayOf(const Json& j, const char* key, const Json*& out, std::string& why) {
    static const Json empty = Json::array();
    auto it = j.find(key);
    if (it == j.end()) {
        out = &empty;
        return true;
    }
    if (!it->is_array()) return why = std::string(key) + " is not a list", false;
    if (it->size() > kMaxEntries) return why = std::string("too many ") + key, false;
    out = &*it;
    return true;
}

} // namespace

// The result points into the states vector, so adding or removing states can invalidate it.
const AnimatorController::State* AnimatorController::FindState(std::string_view stateName) const {
    for (const auto& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

// A linear search with an exact match; the returned pointer shares ownership, so the clip can
// outlive the controller.
std::shared_ptr<AnimationClip> AnimatorController::FindClip(std::string_view clipName) const {
    for (const auto& c : clips)
        if (c->name == clipName) return c;
    return nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(std::span<const std::uint8_t> bytes,
                                                                 std::string name, std::string* error) {
    std::string why;
    auto fail = [&](std::string reason) -> std::shared_ptr<AnimatorController> {
        if (error != nullptr) *error = name + ": " + reason;
        return nullptr;
    };
    // The last argument turns parse exceptions off; malformed text yields a discarded value,
    // tested next.
    Json root = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) return fail("not a JSON object");
    auto controller = std::make_shared<AnimatorController>();
    // Copied, not moved, because fail still puts name in front of later messages.
    controller->name = name;
    const Json *clips = nullptr, *states = nullptr, *transitions = nullptr;
    if (!ArrayOf(root, "clips", clips, why) || !ArrayOf(root, "states", states, why) ||
        !ArrayOf(root, "transitions", transitions, why))
        return fail(why);
    for (const Json& c : *clips) {
        if (!c.is_object()) return fail("a clip is not an object");
        // Starts with length 0; the real length is set once it has been checked.
        auto clip = std::make_shared<AnimationClip>(Text(c, "name"), 0.0f, Flag(c, "loop", false));
        auto length = Number(c, "length", 0.0f);
        if (clip->name.empty() || !length || *length < 0.0f) return fail("bad clip " + clip->name);
        clip->length = *length;
        const Json* events = nullptr;
        if (!ArrayOf(c, "events", events, why)) return fail(why);
        for (const Json& e : *events) {
            if (!e.is_object()) return fail("an event of " + clip->name + " is not an object");
            auto time = Number(e, "time", 0.0f);
            if (!time || *time < 0.0f) return fail("bad event time in " + clip->name);
            clip->AddEvent(AnimationEvent{*time, Text(e, "function"), Text(e, "parameter")});
        }
        // Tested before the clip is added, since it would otherwise find itself. Unique names keep
        // the lookup by states unambiguous.
        if (controller->FindClip(clip->name)) return fail("clip " + clip->name + " twice");
        controller->clips.push_back(std::move(clip));
    }
    for (const Json& s : *states) {
        if (!s.is_object()) return fail("a state is not an object");
        State state;
        state.name = Text(s, "name");
        const std::string clipName = Text(s, "clip");
        auto speed = Number(s, "speed", 1.0f);
        if (state.name.empty() || !speed) return fail("bad state");
        // A state without a clip name is valid and keeps a null clip; a name that matches no clip
        // is an error.
        if (!clipName.empty()) {
            state.clip = controller->FindClip(clipName);
            if (!state.clip) return fail("state " + state.name + " names unknown clip " + clipName);
        }
        state.speed = *speed;
        if (controller->FindState(state.name)) return fail("state " + state.name + " twice");
        controller->states.push_back(std::move(state));
    }
    for (const Json& t : *transitions) {
        if (!t.is_object()) return fail("a transition is not an object");
        // "value" defaults to true, so {"bool": "dead"} alone waits for dead to be true.
        Transition transition{Text(t, "from"), Text(t, "to"),          Text(t, "trigger"),
                              Text(t, "bool"), Flag(t, "value", true), Flag(t, "exit", false)};
        // "*" is accepted only as the source; the target must be a real state.
        if ((transition.from != "*" && !controller->FindState(transition.from)) ||
            !controller->FindState(transition.to))
            return fail("transition between unknown states");
        controller->transitions.push_back(std::move(transition));
    }
    return controller;
}

} // namespace Motor
