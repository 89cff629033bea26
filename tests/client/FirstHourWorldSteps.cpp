// The first hour's road: the world and the mail box.

#include "tests/client/FirstHourWindow.h"

namespace Tarnwick::Skarvo::Testing::FirstHour {

void FirstHourWindow::WorldSteps(std::vector<Step>& road) {
    road.push_back(Home("city-before-world"));
}

} // namespace Tarnwick::Skarvo::Testing::FirstHour
