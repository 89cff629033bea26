#pragma once

#include <string_view>

#include "engine/graphics/Material.h"

namespace Tarnwick::Skarvo::Client {

// Gives a material what its material asset of that path says (a data asset {"type": "Material",
// "fields": {"shader", "color", "texture", "textureScale"}}): its colour ([r, g, b] or [r, g, b, a]), its
// main texture by the texture's own path and that texture's scale ([x, y]: how many repeats of the texture
// one unit of the surface shows). A field the asset does not give, or gives in another form, is left as the
// material has it. False when there is no such asset.
bool ApplyMaterialAsset(Motor::Material& material, std::string_view path);

} // namespace Tarnwick::Skarvo::Client
