#pragma once

// The small reward widgets: a row of at most five icons with their amounts for what a reward grants
// (lord experience, gold, the four resources, then items), one icon of such a row, and the treasure box of
// a point milestone whose look and click come from the factor the screen gives it. The screens place them
// and decide what opened and claimable mean. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/scene/UIMonoObject.h"
#include "data/Reward.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"

namespace Tarnwick::Skarvo::Client {

class Image;
class Label;

struct RewardIconData {
    RewardIconData(std::shared_ptr<const Motor::Sprite> icon, int32_t amount)
        : Icon(std::move(icon)), Amount(amount) {}
    std::shared_ptr<const Motor::Sprite> Icon;
    int32_t Amount = 0;
};

class UIRewardIcon : public UIMonoObject {
public:
    UIRewardIcon() = default;
    UIRewardIcon(const UIRewardIcon& other) : UIMonoObject(other) {}

    void Awake() override { Bind(); }
    // The icon and the amount in short form.
    void Setup(const RewardIconData& data);

private:
    void Bind();
    bool isInit = false;
    Image* icon = nullptr;
    Label* amount = nullptr;
};

class UIRewardIconSet : public UIMonoObject {
public:
    static constexpr int IconLimit = 5;

    UIRewardIconSet() = default;
    UIRewardIconSet(const UIRewardIconSet& other) : UIMonoObject(other) {}

    void Awake() override { Bind(); }
    // Shows the first five entries of the reward, hides the other icons.
    void Setup(const Model::Reward& reward);
    // The entries of a reward in showing order, each only with an amount above 0 (items as they come).
    std::vector<RewardIconData> CreateData(const Model::Reward& reward);

    const std::vector<UIRewardIcon*>& Icons() const { return icons; }

private:
    void Bind();
    bool isInit = false;
    std::vector<UIRewardIcon*> icons;
    std::map<std::string, std::shared_ptr<const Motor::Sprite>> cachedSprites;
};

struct UIRewardBoxFactor {
    UIRewardBoxFactor(std::string icon, int32_t point, std::function<bool()> checkOpened,
                      std::function<bool()> checkRewardable, std::function<void()> onClick)
        : Icon(std::move(icon)), Point(point), CheckOpened(std::move(checkOpened)),
          CheckRewardable(std::move(checkRewardable)), OnClick(std::move(onClick)) {}

    // The sprite path prefix: "_Closed" and "_Opened" follow.
    std::string Icon;
    int32_t Point = 0;
    std::function<bool()> CheckOpened;
    std::function<bool()> CheckRewardable;
    std::function<void()> OnClick;
};

class UIRewardBox : public UIMonoObject {
public:
    UIRewardBox() = default;
    UIRewardBox(const UIRewardBox& other) : UIMonoObject(other) {}

    void Awake() override;
    void Setup(std::unique_ptr<UIRewardBoxFactor> factor);
    // Opened or closed picture, and the effect while the box can be claimed.
    void UpdateLayout();

private:
    Image* closeImage = nullptr;
    Image* openImage = nullptr;
    Motor::Ref<Motor::GameObject> openEffect;
    Label* pointLabel = nullptr;
    std::unique_ptr<UIRewardBoxFactor> factor;
};

} // namespace Tarnwick::Skarvo::Client
