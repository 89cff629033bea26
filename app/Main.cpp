#include "app/ClientRun.h"

int main(int argc, char** argv) {
    return Tarnwick::Skarvo::Client::RunClient(argc, argv);
}
