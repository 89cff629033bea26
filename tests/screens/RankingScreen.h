#pragma once

// A small screen for the fixture's own tests: a refresh button that asks the rank controller for the
// total-power ranking, and a label with the player's place once the answer arrives. It is given the
// controller it uses; it reaches for no singleton.

#include <cstdint>
#include <functional>
#include <string>

#include "controllers/RankController.h"
#include "core/EventArgs.h"
#include "core/Subscription.h"
#include "data/RankingTrait.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/UICanvasObject.h"

namespace Tarnwick::Skarvo::Testing {

class RankingScreen : public Client::UICanvasObject {
public:
    static constexpr const char* Path = "UI_Prefabs/Test/Ranking";
    // A dark blue full-screen canvas; in its middle a red 100 x 100 refresh button under the place label
    // (which takes no touches).
    static constexpr const char* Template = R"({"name": "Ranking", "ui": true,
      "components": [{"type": "Canvas"}, {"type": "Image", "fields": {"color": [0, 0, 0.5, 1]}}],
      "children": [{"name": "Group", "ui": true, "children": [
        {"name": "Btn_Refresh", "ui": true,
         "components": [{"type": "Image", "fields": {"color": [0.9, 0.1, 0.1, 1]}}, {"type": "Button"}]},
        {"name": "MyRank", "ui": true, "components": [{"type": "Text", "fields": {"raycastTarget": false}}]}]}]})";
    static constexpr Model::RankingTrait Shown = Model::RankingTrait::TotalPower;

    void Setup(Client::Controller::RankController& rank) {
        FindButton("Group/Btn_Refresh")->SetAction([&rank](void*, EventArgs<>&) {
            rank.RequestTopAndMyRanking(Shown);
        });
        place = FindLabel("Group/MyRank", nullptr);
        Subscribe(rank.rankingHandler,
                  [this](const Client::Controller::RankController::TopList&, int32_t mine) {
                      ++rankings;
                      if (place != nullptr) place->SetLabel(std::to_string(mine));
                      if (onRanking) onRanking(mine);
                  });
    }

    int rankings = 0;
    std::function<void(int32_t)> onRanking;

private:
    Client::Label* place = nullptr;
};

} // namespace Tarnwick::Skarvo::Testing
