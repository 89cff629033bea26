/*
 * Finds the point at which to place something over a scene object, and writes alliance names and
 * tags into labels. A lookup returns its cached text at once and may answer again later through a
 * callback, so a label is written straight away and its callback carries a request number. Only
 * the newest number of a living label may write. The lookups and the request table are statics
 * shared by all callers and have no lock, so calls and answers belong on one thread.
 */
#include "ui/effects/UIHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "ui/controls/Label.h"

namespace Tarnwick::Skarvo::Client::UI {

Motor::Vector3 UIHelper::GetWorldPositionOfReasonableCenter(const Motor::Component* component) {
    if (component == nullptr || component->gameObject() == nullptr) return {};
    Motor::Transform* t = component->transform();
    auto* box = component->gameObject()->GetComponent<Motor::BoxCollider>();
    if (box == nullptr) return t->position();
    const Motor::Vector3 u = t->InverseTransformDirection(Motor::Vector3::up);
    const Motor::Vector3 s = box->size;
    // The box's full length along the world's up direction, seen in the object's own axes.
    // Upright, u = (0, 1, 0) and a size of (2, 4, 2) give 4, so the point lies 2 below the centre;
    // with the object on its side, u = (1, 0, 0) gives 2 and the point lies 1 from the centre.
    const float extent = std::fabs(u.x * s.x) + std::fabs(u.y * s.y) + std::fabs(u.z * s.z);
    const Motor::Vector3 local = box->center - u * (extent / 2.0f);
    return t->TransformPoint(local);
}

namespace {

struct Lookups {
    UIHelper::AllianceTextLookup shortName;
    UIHelper::AllianceTextLookup name;
};
Lookups& AllianceLookups() {
    static Lookups lookups;
    return lookups;
}

std::string Ask(const UIHelper::AllianceTextLookup& lookup, int32_t id,
                std::function<void(const std::string&)> answer) {
    // Until a lookup is installed the text is empty and the callback is dropped without being
    // called.
    return lookup ? lookup(id, std::move(answer)) : std::string();
}

// The newest request made for each label: an answer to an older one (the alliance of the target shown
// before) writes nothing over the newer text. A label that has gone is forgotten at the next sweep, which
// comes once the table has doubled since the last one; a label given no alliance is forgotten at once.
struct LabelRequest {
    // Tells a living label from one that has gone; the table's key is only compared as an address
    // and never followed.
    Motor::Ref<Label> label;
    uint64_t request = 0;
};
struct RequestTable {
    std::unordered_map<const Label*, LabelRequest> entries;
    std::size_t sweepAt = 64;
};
RequestTable& Requests() {
    static RequestTable table;
    return table;
}
uint64_t NewRequest(Label* label) {
    static uint64_t next = 0;
    RequestTable& table = Requests();
    if (table.entries.size() >= table.sweepAt) {
        std::erase_if(table.entries, [](const auto& entry) { return entry.second.label.Get() == nullptr; });
        // The floor of 64 keeps a small table from being swept at every request; if 100 labels
        // survive, the next sweep comes at 200.
        table.sweepAt = std::max<std::size_t>(64, table.entries.size() * 2);
    }
    // A new label at the address of one that has gone takes over its entry, so both the reference
    // and the number are replaced.
    LabelRequest& entry = table.entries[label];
    entry.label = label;
    return entry.request = ++next;
}
void ForgetRequest(const Label* label) {
    Requests().entries.erase(label);
}

// The label while it lives and while this is its newest request: an answer that arrives after the screen
// has gone, or after the label was given another alliance, writes nothing.
std::function<void(const std::string&)> Writer(Label* label,
                                               std::function<std::string(const std::string&)> form) {
    Motor::Ref<Label> ref(label);
    // Taking the number now makes the earlier writers of this label stale at once, before any
    // answer has come.
    const uint64_t request = NewRequest(label);
    return [ref, request, form = std::move(form)](const std::string& text) {
        Label* l = ref.Get();
        if (l == nullptr) return;
        const auto& entries = Requests().entries;
        const auto found = entries.find(l);
        if (found == entries.end() || found->second.request != request) return;
        l->SetLabel(form(text));
    };
}

} // namespace

std::size_t UIHelper::LabelsAwaitingNames() {
    return Requests().entries.size();
}

void UIHelper::SetAllianceLookups(AllianceTextLookup shortName, AllianceTextLookup name) {
    AllianceLookups() = {std::move(shortName), std::move(name)};
}

void UIHelper::ApplyAllianceShortNameToLabel(int32_t allianceID, Label* label, const std::string& prefix,
                                             const std::string& suffix) {
    if (label == nullptr) return;
    if (allianceID == 0) {
        // Without its entry, an answer still under way for the former alliance finds no matching
        // request and cannot overwrite this text.
        ForgetRequest(label);
        label->SetLabel(prefix + suffix);
        return;
    }
    const std::string tag = Ask(
        AllianceLookups().shortName, allianceID,
        Writer(label, [prefix, suffix](const std::string& t) { return prefix + "[" + t + "]" + suffix; }));
    label->SetLabel(tag.empty() ? prefix + suffix : prefix + "[" + tag + "]" + suffix);
}

void UIHelper::ApplyAllianceNameToLabel(int32_t allianceID, Label* label) {
    if (label == nullptr) return;
    if (allianceID == 0) {
        ForgetRequest(label);
        label->SetLabel("");
        return;
    }
    // A name not yet cached is written as empty text, which clears the former alliance's name
    // while the answer is awaited.
    label->SetLabel(
        Ask(AllianceLookups().name, allianceID, Writer(label, [](const std::string& n) { return n; })));
}

void UIHelper::ApplyAllianceNameAndShortNameToLabel(int32_t allianceID, Label* label) {
    if (label == nullptr) return;
    if (allianceID == 0) {
        ForgetRequest(label);
        label->SetLabel("");
        return;
    }
    // Shared by both callbacks, because the answers may come in either order: each stores its half
    // and the label is built from both.
    auto texts = std::make_shared<std::pair<std::string, std::string>>(); // tag, name
    // One writer serves both answers; a second call to Writer would take a newer number and
    // silence the first.
    auto write =
        Writer(label, [texts](const std::string&) { return "[" + texts->first + "]" + texts->second; });
    texts->first = Ask(AllianceLookups().shortName, allianceID, [texts, write](const std::string& tag) {
        texts->first = tag;
        write(tag);
    });
    texts->second = Ask(AllianceLookups().name, allianceID, [texts, write](const std::string& name) {
        texts->second = name;
        write(name);
    });
    label->SetLabel("[" + texts->first + "]" + texts->second);
}

} // namespace Tarnwick::Skarvo::Client::UI
