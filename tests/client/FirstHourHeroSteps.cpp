// The first hour's road: the heroes, the forge, a quest, a purchase and the card game.

#include "tests/client/FirstHourWindow.h"

namespace Tarnwick::Skarvo::Testing::FirstHour {

void FirstHourWindow::HeroSteps(std::vector<Step>& road) {
    road.push_back(Home("city-before-heroes"));
}

} // namespace Tarnwick::Skarvo::Testing::FirstHour
