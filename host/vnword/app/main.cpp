// host/vnword/app/main.cpp - the vnword program: arguments in, one line per fact out.
#include <iostream>
#include <string>
#include <vector>

#include "host/vnword/VnwordApp.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return RunVnword(args, std::cout, std::cerr, &std::cin);
}
