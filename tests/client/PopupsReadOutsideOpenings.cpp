// The popups the round opens once the alliance's closing openings have run, back in the city: the
// barracks' training (the city's openings left one running; without one a training is started first),
// cancelled from the building's details. The popups of a
// player outside any alliance (the move of servers' confirmation and its refusals for a march out or the
// moves spent, a member's leaving) stay out of reach: the returning player holds the sample's throne, and the
// client lets no throne holder disband his alliance or hand it over, so he never stands outside one (see the
// round's list of unopenable popups).

#include <string>
#include <vector>

#include "city/buildings/BuildingModel.h"
#include "city/buildings/SlotModel.h"
#include "city/buildings/SlotModels.h"
#include "city/scene/CityScene.h"
#include "data/Building.h"
#include "data/FunctionType.h"
#include "data/ModifierTrait.h"
#include "tests/client/CityOpeningSteps.h"
#include "tests/client/PopupsReadOpenings.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using namespace CityOpeningSteps;
using Model::FunctionType;

bool TrainsTroops(Client::BuildingModel& model) {
    const auto row = model.Building();
    return row && row->Queue() == Model::ModifierTrait::ShortenTrainValue;
}

// The barracks, when the city stands.
Client::BuildingModel* Barracks() {
    Client::CityScene* city = City();
    Client::SlotModels* slots = city != nullptr ? city->Slots() : nullptr;
    if (slots == nullptr) return nullptr;
    for (Client::SlotModel* slot : slots->All())
        if (Client::BuildingModel* model = slot != nullptr ? slot->GetBuildingModel() : nullptr)
            if (TrainsTroops(*model)) return model;
    return nullptr;
}

// The barracks' training screen, unless it trains already.
Step TrainingScreenUnlessTraining() {
    const Step open = Ring(FunctionType::TrainTroop, TrainsTroops);
    return [open](Client::PopupMenuBase* shown) {
        Client::BuildingModel* barracks = Barracks();
        if (barracks == nullptr) return false;
        return barracks->IsWorking() || open(shown);
    };
}

// On the training screen the step above opened, its training started; with none open, nothing.
Step TrainIfOpened(const ScreenTaps& tap) {
    const Step train = TapPath(tap, "Group_Btn_2ea_timer", "02_btn");
    return [train](Client::PopupMenuBase* shown) { return shown == nullptr || train(shown); };
}

// The back key until the city shows no screen of the round's.
Step CloseScreen(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase* shown) {
        if (shown != nullptr) tap.back();
        return true;
    };
}

bool TrainingBarracks(Client::BuildingModel& model) {
    return TrainsTroops(model) && model.IsWorking();
}

} // namespace

std::vector<PopupOpening> OutsideAlliancePopupOpenings(const ScreenTaps& tap) {
    return {
        {"CancelTrainingQueue",
         {"the training barracks' cancel in its details",
          {TrainingScreenUnlessTraining(), TrainIfOpened(tap), Wait(), CloseScreen(tap),
           Ring(FunctionType::Details, TrainingBarracks), TapPath(tap, "Button_box", "02_btn")}}},
    };
}

} // namespace Tarnwick::Skarvo::Testing
