// varnok-apitest: the web-API console test, a program of its own beside the game.
#include <iostream>

#include "devtools/apitest/Program.h"

int main() { return Varnok::testcpi::Program::Main(std::cout, std::cin); }
