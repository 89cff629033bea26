#pragma once

// The forge building as the crafting screen sees it (hud/ForgeSite.h): its key and level, its name, and the
// craft and the gold speed-up started through the city's queue manager with the building's model as the
// job's view. Main thread only.

#include <memory>

#include "engine/Ref.h"
#include "hud/ForgeSite.h"

namespace Tarnwick::Skarvo::Client {

class ForgeModel;

class CityForgeSite : public IForgeSite {
public:
    explicit CityForgeSite(ForgeModel* model);

    bool Alive() const override;
    std::int32_t BuildingKey() const override;
    std::int32_t Level() const override;
    std::string Title() const override;
    void StartCraft(std::int32_t recipeID, const std::vector<Model::CraftMaterial>& materials) override;
    void ShortenWithGold() override;
    const ICityQueueDescriptor* Descriptor() const override;

private:
    Motor::Ref<ForgeModel> model;
};

} // namespace Tarnwick::Skarvo::Client
