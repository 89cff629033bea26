/*
 * Switches a graphic between its own material, a gradient material and a grey one. The gradient
 * and grey components register with the UIEffectAssist on their object when enabled, then tell it
 * that they appear or disappear. The assist sets the graphic's material according to which effects
 * are on, and grey takes precedence over the gradient. The gradient component also bakes its
 * colours into a small texture and rewrites the mesh's second texture coordinates, by which the
 * shader looks the colours up.
 */
#include <algorithm>
#include <cmath>

#include "engine/ui/Text.h"
#include "ui/effects/UIEffectAssist.h"
#include "ui/effects/UIEffectGradient.h"
#include "ui/effects/UIEffectGrayScale.h"

namespace Tarnwick::Skarvo::Client {

namespace {

constexpr const char* GradientSlot = "_GradientTex";

bool On(const Motor::Behaviour* b) {
    return b != nullptr && b->isActiveAndEnabled();
}

} // namespace

// ---- UIEffectAssist ----

Motor::Graphic* UIEffectAssist::UIGraphic() {
    // Looked up again while the cache is empty, so callers must expect null on an object without a
    // graphic.
    if (uiGraphic.Get() == nullptr) uiGraphic = GetComponent<Motor::Graphic>();
    return uiGraphic.Get();
}

std::shared_ptr<Motor::Material> UIEffectAssist::CurrentMaterial() {
    Motor::Graphic* g = UIGraphic();
    return g != nullptr ? g->material() : nullptr;
}

void UIEffectAssist::Awake() {
    UIMonoObject::Awake();
    InitializeOriginalMaterial();
}

void UIEffectAssist::InitializeOriginalMaterial() {
    Motor::Graphic* g = UIGraphic();
    // The first material found is kept, so that a later call cannot record an effect's material as
    // the original.
    if (g == nullptr || OriginalMaterial != nullptr) return;
    OriginalMaterial = g->material();
    OrigianlColor = g->color;
}

bool UIEffectAssist::GradientOn() const {
    return On(effectGradient.Get());
}
bool UIEffectAssist::GrayOn() const {
    return On(effectGrayScale.Get());
}

void UIEffectAssist::RestoreOriginal() {
    Motor::Graphic* g = UIGraphic();
    if (g == nullptr) return;
    g->SetMaterial(OriginalMaterial);
    // The colour goes back together with the material, so a colour given to the graphic after the
    // recording is lost here.
    g->color = OrigianlColor;
}

void UIEffectAssist::UpdateEffectTexture() {
    if (!onUpdateEffectTexture) return;
    std::shared_ptr<Motor::Material> current = CurrentMaterial();
    // The callback comes from the gradient's OnEnable. It rebuilds the gradient texture and puts
    // it into whatever material the graphic has now, the grey one included.
    onUpdateEffectTexture(current);
    UIEffectGradient* gradient = effectGradient.Get();
    if (current != nullptr && On(gradient)) current->SetTexture(GradientSlot, gradient->Texture());
}

void UIEffectAssist::AppearGradient() {
    UIEffectGradient* gradient = effectGradient.Get();
    Motor::Graphic* g = UIGraphic();
    // While grey is on it keeps the graphic; DisappearGrayScale puts the gradient's material on
    // later if the gradient is still enabled.
    if (!GrayOn() && gradient != nullptr && g != nullptr) {
        g->SetMaterial(gradient->EffectMaterial);
        if (gradient->EffectMaterial) gradient->EffectMaterial->SetTexture(GradientSlot, gradient->Texture());
    }
    UpdateEffectTexture();
}

void UIEffectAssist::DisappearGradient() {
    if (!GrayOn())
        RestoreOriginal();
    else if (auto current = CurrentMaterial())
        current->SetTexture(GradientSlot, nullptr);
    UpdateEffectTexture();
}

void UIEffectAssist::AppearGrayScale() {
    UIEffectGrayScale* gray = effectGrayScale.Get();
    // Takes the graphic without asking about the gradient, which is what gives grey its
    // precedence.
    if (Motor::Graphic* g = UIGraphic(); g != nullptr && gray != nullptr)
        g->SetMaterial(gray->EffectMaterial);
    UpdateEffectTexture();
}

void UIEffectAssist::DisappearGrayScale() {
    UIEffectGradient* gradient = effectGradient.Get();
    if (!On(gradient)) {
        RestoreOriginal();
    } else if (Motor::Graphic* g = UIGraphic()) {
        g->SetMaterial(gradient->EffectMaterial);
        gradient->UpdateTexture(gradient->EffectMaterial);
    }
    UpdateEffectTexture();
}

// ---- UIEffectGradient ----

std::shared_ptr<Motor::Material>& UIEffectGradient::GradientMaterial() {
    // Starts null and is handed out by reference, so that the first OnEnable can fill it for all
    // gradients.
    static std::shared_ptr<Motor::Material> material;
    return material;
}

void UIEffectGradient::OnEnable() {
    UIEffectAssist* assist = effectAssist.Get();
    if (assist == nullptr) {
        assist = gameObject()->GetOrAddComponent<UIEffectAssist>();
        effectAssist = assist;
    }
    // The registration and the callback must both be in place before AppearGradient below, which
    // works through them.
    assist->SetEffectGradient(this);
    assist->SetOnUpdateEffectTexture([this](const std::shared_ptr<Motor::Material>& m) { UpdateTexture(m); });
    if (!hasGradient) {
        gradientPicker = Motor::Gradient();
        hasGradient = true;
    }
    auto& shared = GradientMaterial();
    if (shared == nullptr) shared = std::make_shared<Motor::Material>(Motor::Shader::Find(ShaderName));
    // Each component has its own copy, since the gradient texture set on it differs from one
    // graphic to the next. The copy is kept over later enables while the shader stays the same.
    if (EffectMaterial == nullptr || EffectMaterial->shader() != shared->shader())
        EffectMaterial = std::make_shared<Motor::Material>(*shared);
    // Without a material this only builds texture2D, which AppearGradient then puts into
    // EffectMaterial.
    UpdateTexture(nullptr);
    assist->AppearGradient();
}

void UIEffectGradient::OnDisable() {
    if (UIEffectAssist* assist = effectAssist.Get()) assist->DisappearGradient();
}

void UIEffectGradient::UpdateTexture(const std::shared_ptr<Motor::Material>& material) {
    const int w = static_cast<int>(textureSize.x), h = static_cast<int>(textureSize.y);
    if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return; // no texture for a size the template got wrong
    const double theta = gradientDegrees * 0.017453292;
    // The length of the corner (w, h) along the gradient's direction, by which each pixel's own
    // length is divided. At 0 degrees t is y / h, so 16 rows give 0, 1/16 and so on up to 15/16;
    // at 90 degrees it is practically x / w.
    const double denom = w * std::sin(theta) + h * std::cos(theta);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double t = denom != 0.0 ? (x * std::sin(theta) + y * std::cos(theta)) / denom : 0.0;
            const Motor::Color c = gradientPicker.Evaluate(static_cast<float>(t));
            // The clamp keeps a colour value outside 0..1 from wrapping round in the byte; 0.5
            // becomes 127.5 and rounds to 128.
            auto byte = [](float v) {
                return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
            };
            // Rows follow one another with four bytes a pixel: at w = 16, pixel (2, 1) starts at
            // (16 + 2) * 4 = 72.
            const std::size_t at =
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
            rgba[at] = byte(c.r);
            rgba[at + 1] = byte(c.g);
            rgba[at + 2] = byte(c.b);
            rgba[at + 3] = byte(c.a);
        }
    }
    // The texture is const, so a rebuild makes a new object, and a material has to be given it
    // again.
    texture2D = std::make_shared<const Motor::Texture2D>("UIEffectGradient", w, h, std::move(rgba));
    if (material != nullptr) material->SetTexture(GradientSlot, texture2D);
}

void UIEffectGradient::ModifyMesh(Motor::VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    std::vector<Motor::UIVertex> stream;
    vh.GetUIVertexStream(stream);
    ModifyVertices(stream);
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

void UIEffectGradient::ModifyVertices(std::vector<Motor::UIVertex>& vertices) const {
    if (!isActiveAndEnabled() || vertices.empty()) return;
    float minX = 0, minY = 0, width = 0, height = 0;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // The bounds are measured at the first vertex of a group and hold for the rest of it.
        // Twelve vertices are measured at 0 and 6 when split, and once at 0 for the whole graphic
        // otherwise. The std::min below lets a last group of fewer than six end with the list.
        if (i == 0 || (m_splitTextGradient && i % ONE_TEXT_VERTEX == 0)) {
            const std::size_t end =
                m_splitTextGradient ? std::min(i + ONE_TEXT_VERTEX, vertices.size()) : vertices.size();
            minX = vertices[i].position.x, minY = vertices[i].position.y;
            float maxX = minX, maxY = minY;
            for (std::size_t k = i; k < end; ++k) {
                minX = std::min(minX, vertices[k].position.x);
                minY = std::min(minY, vertices[k].position.y);
                maxX = std::max(maxX, vertices[k].position.x);
                maxY = std::max(maxY, vertices[k].position.y);
            }
            width = maxX - minX;
            height = maxY - minY;
        }
        Motor::UIVertex& v = vertices[i];
        // With minX = 10 and width = 20, a vertex at x = 15 gets 0.25. A group without width or
        // height gets 0 on that axis, which avoids a division by zero.
        v.uv1 = Motor::Vector2(width > 0 ? (v.position.x - minX) / width : 0.0f,
                               height > 0 ? (v.position.y - minY) / height : 0.0f);
    }
}

// ---- UIEffectGrayScale ----

std::shared_ptr<Motor::Material>& UIEffectGrayScale::GrayScaleMaterial() {
    static std::shared_ptr<Motor::Material> material;
    return material;
}

std::shared_ptr<Motor::Material>& UIEffectGrayScale::TextGrayScaleMaterial() {
    static std::shared_ptr<Motor::Material> material;
    return material;
}

void UIEffectGrayScale::Initialize() {
    // A Text on the object decides both the shader and which shared template is filled, so texts
    // and pictures keep separate ones.
    const bool isText = GetComponent<Motor::Text>() != nullptr;
    auto& shared = isText ? TextGrayScaleMaterial() : GrayScaleMaterial();
    if (shared == nullptr)
        shared = std::make_shared<Motor::Material>(
            Motor::Shader::Find(isText ? TextShaderName : PictureShaderName));
    UIEffectAssist* assist = materialAssist.Get();
    if (assist == nullptr) {
        assist = gameObject()->GetOrAddComponent<UIEffectAssist>();
        materialAssist = assist;
    }
    assist->SetEffectGrayScale(this);
    EffectMaterial = std::make_shared<Motor::Material>(*shared);
}

void UIEffectGrayScale::OnEnable() {
    // Must come first: AppearGrayScale reads the effect registered here and its material, which is
    // made anew at each enable.
    Initialize();
    if (UIEffectAssist* assist = materialAssist.Get()) assist->AppearGrayScale();
}

void UIEffectGrayScale::OnDisable() {
    if (UIEffectAssist* assist = materialAssist.Get()) assist->DisappearGrayScale();
}

} // namespace Tarnwick::Skarvo::Client
