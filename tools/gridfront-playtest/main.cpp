/*
 * Hands the command-line words after the program name to Run.
 */
#include <string>
#include <vector>

#include "playtest.h"

int main(int argc, char** argv) { return gridfront::playtest::Run(std::vector<std::string>(argv + 1, argv + argc)); }
