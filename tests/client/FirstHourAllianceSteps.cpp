// The first hour's road: the alliance, its chat and its help.

#include "tests/client/FirstHourWindow.h"

namespace Tarnwick::Skarvo::Testing::FirstHour {

void FirstHourWindow::AllianceSteps(std::vector<Step>& road) {
    road.push_back(Home("city-before-alliance"));
}

} // namespace Tarnwick::Skarvo::Testing::FirstHour
