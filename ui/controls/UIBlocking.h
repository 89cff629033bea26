#pragma once

#include <vector>

#include "core/scene/UIMonoObject.h"
#include "ui/controls/UIBlockingItem.h"

namespace Tarnwick::Skarvo::Client {

// Makes every drawable part of a UI object ignore pointer hits and/or look grey, and undoes it. The parts
// are collected once (depth first), skipping subtrees marked with UINonBlockComponent and parts with a
// mask; parts added later are not affected.
class UIBlocking : public MonoObject {
public:
    UIBlocking() = default;
    UIBlocking(const UIBlocking&) : MonoObject() {}

    std::vector<Motor::Ref<UIBlockingItem>> blockingItems;
    bool IsBlocking = false;
    bool IsGrayScaling = false;
    bool IsInitializeBlockingItemData = false;

    void Awake() override;
    void Init();
    void Blocking();
    void Unblocking();
    void GrayScaling();
    void UnGrayScaling();

private:
    void AddItems(Motor::Transform* t);
};

} // namespace Tarnwick::Skarvo::Client
