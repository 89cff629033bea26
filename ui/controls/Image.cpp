#include "ui/controls/Image.h"

#include "app/assets/AssetAssist.h"
#include "core/Logger.h"

namespace Tarnwick::Skarvo::Client {

namespace {

Image::Sprite& BlankSlot() {
    static Image::Sprite sprite;
    return sprite;
}
Image::Sprite& WarningSlot() {
    static Image::Sprite sprite;
    return sprite;
}

} // namespace

Image::Sprite Image::Blank() {
    if (BlankSlot() == nullptr) BlankSlot() = AssetAssist::LoadSprite("UI_Img/00_BasicFrame/Blank");
    return BlankSlot();
}

Image::Sprite Image::Warning() {
    if (WarningSlot() == nullptr) WarningSlot() = AssetAssist::LoadIcon("Icon_128_Details");
    return WarningSlot();
}

void Image::ResetSharedSprites() {
    BlankSlot().reset();
    WarningSlot().reset();
}

Motor::Image* Image::MGUIImage() {
    if (Motor::Image* cached = mguiImage.Get()) return cached;
    Motor::Image* found = GetComponent<Motor::Image>();
    mguiImage = found;
    return found;
}

void Image::SetImage(Sprite image) {
    if (image == nullptr) {
        Logger::Error("====== Error - Image::SetImage - sprite Image Resource NULL");
        return;
    }
    if (Motor::Image* i = MGUIImage()) i->SetSprite(std::move(image));
}

void Image::SetColor(Motor::Color color) {
    if (Motor::Image* i = MGUIImage()) i->color = color;
}

void Image::SetMotorUIScriptEnabled(bool isEnabled) {
    if (Motor::Image* i = MGUIImage()) i->SetEnabled(isEnabled);
}

} // namespace Tarnwick::Skarvo::Client
