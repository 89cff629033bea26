#pragma once

// The alliance help list: the player's own open help requests, then the other members' requests the player
// can still answer, each row with the asker's level, name and portrait, the queue it is for and how many
// members helped. The rows have no buttons: the one button at the bottom helps all of them at once (its
// subscribers do the work; without one it does nothing).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/EventArgs.h"
#include "core/SafeEvent.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/FullPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class AllianceSupport;
}

namespace Tarnwick::Skarvo::Client {

class Button;
class Label;
class Slider;

// One listed request as the row shows it.
struct AllianceSupportScrollListData {
    std::string UserLordLevel;
    std::string UserName;
    int32_t UserIconIndex = 0;
    std::string QueName;
    int32_t MaxCount = 0;
    int32_t ReceiveCount = 0;

    // The row of a request; null when the asker is no longer among the alliance's members.
    static std::shared_ptr<AllianceSupportScrollListData> Get(const Model::AllianceSupport& request);
    // "Tier.Research" for a study, "Level.Building" (the level being built) for a construction, else the
    // kind's own name ("Forge", "Treatment", ...).
    static std::string GetQueueName(const Model::AllianceSupport& request);
};
using AllianceSupportRow = std::shared_ptr<AllianceSupportScrollListData>;

class AllianceHelpScrollElement : public ListItem<AllianceSupportRow> {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/Alliance_Help_Item";
    AllianceHelpScrollElement() = default;
    AllianceHelpScrollElement(const AllianceHelpScrollElement& other) : ListItem(other) {}
    void Initialize() override;
    // A row without data leaves the controls as they were.
    void OnEnter(const AllianceSupportRow& data) override;
    // "Help {0}/{1}".
    static std::string HelpText(int32_t receiveCount, int32_t maxCount);

    Label* Level() const { return level.Get(); }
    Label* Name() const { return name.Get(); }
    Label* QueName() const { return queName.Get(); }
    Label* HelpCnt() const { return helpCnt.Get(); }
    Slider* HelpCntSlider() const { return helpCntSlider.Get(); }

private:
    bool found = false;
    UICache<Label> level, name, queName, helpCnt;
    UICache<Slider> helpCntSlider;
    UICache<Motor::Transform> portrait;
};

using UIAllianceSupportList = LoopScrollRect<AllianceSupportRow>;

class UIAllianceSupportPopup : public FullPopupBase {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/Alliance_Help";
    UIAllianceSupportPopup() = default;
    UIAllianceSupportPopup(const UIAllianceSupportPopup& other) : FullPopupBase(other) {}

    void Awake() override;
    void SetHelpAllHandler(std::function<void(void*, EventArgs<>&)> handler);
    void OpenPopupMenu() override;
    // Shows the rows; an empty sequence clears the list.
    void UpdateList(const std::vector<AllianceSupportRow>& rows);

    Button* HelpAllButton() const { return helpAllButton.Get(); }
    UIAllianceSupportList* SupportListScroll() const { return supportListScroll.Get(); }
    // The text shown over an empty list.
    Motor::Transform* EmptyText() const { return emptyText.Get(); }
    const std::shared_ptr<std::vector<AllianceSupportRow>>& Rows() const { return rows; }

    SafeEvent<void*, EventArgs<>&> HelpAll;

private:
    UICache<Button> helpAllButton;
    UICache<UIAllianceSupportList> supportListScroll;
    UICache<Motor::Transform> emptyText;
    std::shared_ptr<std::vector<AllianceSupportRow>> rows =
        std::make_shared<std::vector<AllianceSupportRow>>();
};

} // namespace Tarnwick::Skarvo::Client
