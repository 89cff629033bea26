#include <iostream>
#include <string>
#include <vector>

#include "engine/sdl/ClientRun.h"

// Makes the backends (a window when a display is present, or headless; --window / --headless choose) and
// runs the frame loop until the window is closed or the process is told to stop.
static int RunFrameLoop(int argc, char** argv) {
    std::string error;
    const auto options =
        Motor::ClientRunOptions::FromArguments(std::vector<std::string>(argv + 1, argv + argc), &error);
    if (!options) {
        std::cerr << "skarvo: " << error
                  << "\nusage: skarvo [--window | --headless] [--fps=N] [--frames=N]\n";
        return 2;
    }
    return Motor::ClientRun::Run(*options);
}

int main(int argc, char** argv) {
    return RunFrameLoop(argc, argv);
}
