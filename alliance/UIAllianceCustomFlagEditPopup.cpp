/*
 * Loads the editor from its template path through the UIManager and, on Awake, looks up its
 * controls once by child path and caches them.
 */
#include "alliance/UIAllianceCustomFlagEditPopup.h"

#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Slider.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

UIAllianceCustomFlagEditPopup* UIAllianceCustomFlagEditPopup::Create(Motor::Transform* popupLayer) {
    return UIManager::Instance()->LoadPopupUI<UIAllianceCustomFlagEditPopup>(Path, popupLayer, true);
}

void UIAllianceCustomFlagEditPopup::Awake() {
    FullPopupBase::Awake();
    Motor::Transform* content = FindChild("Group_Content", transform());
    picture = FindImage("Picture", content);
    cropRage = FindImage("Crop", content);
    lotationButton = FindButton("Btn_Rotation", content);
    sizeSlider = FindSlider("Slider_Size", content);
    // The preview button sits in the bottom button group, outside Group_Content, so it needs a
    // parent lookup of its own.
    previewButton = FindButton("Btn_Preview", FindChild("Group_Bottom/Group_Btn", transform()));
}

} // namespace Tarnwick::Skarvo::Client
