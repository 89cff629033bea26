#pragma once

// Named look-ups of nodes below a transform ("Group/Btn_Upgrade"), as screens make them against the nodes
// of their templates. A look-up that finds nothing can be reported to a recorder, so that a check can list
// the names code asks for and templates lack; no recorder is installed in the product, where a miss costs
// one test of an empty function. Main thread only.

#include <functional>
#include <string_view>

namespace Motor {

class Transform;

namespace NodeLookup {

// Told of each look-up below `root` for `path` that found nothing.
using Recorder = std::function<void(const Transform& root, std::string_view path)>;

// Installs `recorder`; an empty one ends the recording.
void SetRecorder(Recorder recorder);
bool Recording();
// Reports a look-up that found nothing (to the recorder, when one is installed).
void Missed(const Transform& root, std::string_view path);

// While one lives, misses are not reported: it marks look-ups of nodes the caller does without (a help
// button a popup may carry, an anchor a model may have). Scopes nest.
class Optional {
public:
    Optional() noexcept;
    ~Optional();
    Optional(const Optional&) = delete;
    Optional& operator=(const Optional&) = delete;
};

// The node at `path` below `root` (each step a direct child by its name, the first that leads on), as
// Transform::Find, but a miss is not reported: for a node the caller does without when it is absent.
Transform* FindOptional(const Transform& root, std::string_view path);

} // namespace NodeLookup
} // namespace Motor
