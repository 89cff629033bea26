#pragma once

// What the forge's crafting screen (above the HUD) asks of the forge building it was opened for, and what
// the city asks of that screen. The city makes a site over its forge building when the building's
// blacksmith function opens the screen; the site answers while the building lives (Alive false after).
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/CraftMaterial.h"

namespace Tarnwick::Skarvo::Client {

class ICityQueueDescriptor;

class IForgeSite {
public:
    virtual ~IForgeSite() = default;
    virtual bool Alive() const = 0;
    virtual std::int32_t BuildingKey() const = 0;
    // The forge building's level: the recipes up to it can be crafted.
    virtual std::int32_t Level() const = 0;
    // The building's name (the screen's title).
    virtual std::string Title() const = 0;
    // The city's queue manager starts the craft (the controller pays and sends it); a refused start throws.
    virtual void StartCraft(std::int32_t recipeID, const std::vector<Model::CraftMaterial>& materials) = 0;
    // Finishes the running craft for gold through the queue manager; a refused payment throws.
    virtual void ShortenWithGold() = 0;
    // The forge as the gold speed-up popup's descriptor; null once the building is gone.
    virtual const ICityQueueDescriptor* Descriptor() const = 0;
};

namespace HudScreens {

class IBlacksmithScreen {
public:
    virtual ~IBlacksmithScreen() = default;
    // Opens the screen for the forge.
    virtual void Install(std::unique_ptr<IForgeSite> site) = 0;
    // The craft finished while the screen is open: `take` collects it (the forge's ready bubble).
    virtual void SetCompleteCraftState(std::function<void()> take) = 0;
    virtual bool IsOpenScreen() const = 0;
};

} // namespace HudScreens
} // namespace Tarnwick::Skarvo::Client
