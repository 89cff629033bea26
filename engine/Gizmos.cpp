/*
 * Records drawing calls as a list of commands instead of rendering them. Each draw method packs
 * its shape and passes it to Record, which drops it unless recording is on.
 */
#include "engine/Gizmos.h"

namespace Motor {

namespace {
bool isRecording = false;

std::vector<GizmoCommand>& Commands() {
    static std::vector<GizmoCommand> list;
    return list;
}

void Record(GizmoCommand command) {
    if (!isRecording) return;
    // The draw methods leave the color empty; it is stamped here, so changing Gizmos::color later
    // does not affect commands already recorded.
    command.color = Gizmos::color;
    Commands().push_back(command);
}
} // namespace

void Gizmos::DrawWireCube(Vector3 center, Vector3 size) {
    Record({GizmoCommand::Kind::WireCube, {}, center, size, 0.0f});
}

void Gizmos::DrawWireSphere(Vector3 center, float radius) {
    Record({GizmoCommand::Kind::WireSphere, {}, center, {}, radius});
}

void Gizmos::DrawLine(Vector3 from, Vector3 to) {
    Record({GizmoCommand::Kind::Line, {}, from, to, 0.0f});
}

bool Gizmos::recording() noexcept {
    return isRecording;
}
void Gizmos::SetRecording(bool enabled) noexcept {
    isRecording = enabled;
}
// Returns the live list, not a copy: later draws and Clear show through the reference.
const std::vector<GizmoCommand>& Gizmos::commands() noexcept {
    return Commands();
}
void Gizmos::Clear() noexcept {
    Commands().clear();
}

void Gizmos::Reset() noexcept {
    isRecording = false;
    Commands().clear();
    color = Color::white;
}

} // namespace Motor
