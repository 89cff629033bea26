#pragma once

// The custom-picture flag editor: a picture with a crop guide, a rotation button, a size slider and a
// preview button. Its behaviour is not settled, so it is a layout only: it finds its controls and opens.

#include "hud/SceneScreens.h"
#include "ui/popups/FullPopupBase.h"

namespace Tarnwick::Skarvo::Client {

class Button;
class Image;
class Slider;

class UIAllianceCustomFlagEditPopup : public FullPopupBase {
public:
    static constexpr const char* Path = SceneScreens::UIAllianceCustomFlagEditPopup.path.data();

    UIAllianceCustomFlagEditPopup() = default;
    UIAllianceCustomFlagEditPopup(const UIAllianceCustomFlagEditPopup& other) : FullPopupBase(other) {}

    // The editor made from its template under a scene's popup layer, closed (a scene's lazy popup slot).
    static UIAllianceCustomFlagEditPopup* Create(Motor::Transform* popupLayer);

    // Finds "Group_Content/Picture", "Group_Content/Crop", "Group_Content/Btn_Rotation",
    // "Group_Content/Slider_Size" and "Group_Bottom/Group_Btn/Btn_Preview"; hooks none of them.
    void Awake() override;

    Image* Picture() const { return picture.Get(); }

private:
    UICache<Image> picture;
    UICache<Image> cropRage;
    UICache<Button> lotationButton;
    UICache<Slider> sizeSlider;
    UICache<Button> previewButton;
};

} // namespace Tarnwick::Skarvo::Client
