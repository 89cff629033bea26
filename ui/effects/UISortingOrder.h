#pragma once

#include "core/scene/MonoObject.h"
#include "core/scene/UIMonoObject.h"
#include "engine/graphics/Renderer.h"
#include "engine/ui/Canvas.h"
#include "ui/effects/UIAssetAssist.h"

namespace Tarnwick::Skarvo::Client {

// Keeps something drawn `sortingOrder` + 1 above the canvas it sits in; the enclosing canvas is
// recorded when the object is created.
class UISortingOrder : public MonoObject {
public:
    UISortingOrder() = default;
    UISortingOrder(const UISortingOrder& other) : MonoObject(other), sortingOrder(other.sortingOrder) {}

    int sortingOrder = 0;
    Motor::Canvas* UIRootCanvas() const { return rootCanvas_.Get(); }

    void Awake() override {
        MonoObject::Awake();
        rootCanvas_ = UIAssetAssist::GetRootCanvas(transform());
    }

protected:
    void SetRootCanvas(Motor::Canvas* canvas) { rootCanvas_ = canvas; }

private:
    UICache<Motor::Canvas> rootCanvas_;
};

// A nested canvas drawn just above its enclosing canvas, set each time it is enabled.
class UICanvasSortingOrder : public UISortingOrder {
public:
    void OnEnable() override {
        Motor::Canvas* root = UIRootCanvas();
        if (root == nullptr) {
            root = UIAssetAssist::GetRootCanvas(transform());
            SetRootCanvas(root);
        }
        if (root == nullptr) return;
        if (auto* own = GetComponent<Motor::Canvas>()) {
            own->overrideSorting = true;
            own->SetSortingOrder(root->sortingOrder() + sortingOrder + 1);
        }
    }
};

// A particle effect drawn just above its enclosing canvas, set each time it is enabled; only when the
// enclosing canvas was found at creation.
class UIParticleSortingOrder : public UISortingOrder {
public:
    void OnEnable() override {
        Motor::Canvas* root = UIRootCanvas();
        if (root == nullptr) return;
        if (auto* renderer = GetComponent<Motor::ParticleSystemRenderer>())
            renderer->sortingOrder = root->sortingOrder() + sortingOrder + 1;
    }
};

} // namespace Tarnwick::Skarvo::Client
