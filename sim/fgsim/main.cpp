// fgsim: runs an applet library on the simulated board.
#include <iostream>
#include <string>
#include <vector>

#include "sim/fgsim/fgsim.h"

int main(int argc, char** argv) {
    return fgsim::run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
