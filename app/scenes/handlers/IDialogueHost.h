#pragma once

#include <memory>

namespace Tarnwick::Skarvo::Model {
class Dialogue;
}

namespace Tarnwick::Skarvo::Client {

// A scene that shows dialogues in a popup of its own (the HUD scenes): SceneHelper::OpenDialogueUI reaches
// the current scene through it.
class IDialogueHost {
public:
    virtual ~IDialogueHost() = default;
    // Opens the scene's dialogue popup (made on first use) with the dialogue.
    virtual void OpenDialogueUI(const std::shared_ptr<const Model::Dialogue>& dialogue) = 0;
};

} // namespace Tarnwick::Skarvo::Client
