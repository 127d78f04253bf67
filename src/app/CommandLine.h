#pragma once

#include <functional>

#include "app/Options.h"

// Each of these is a program's whole `main`: it reads the options, answers --help and --version, and otherwise calls
// `run`. Whatever goes wrong becomes one line on the terminal and an exit code other than 0.

int RunWindowedProgram(int argc, char** argv, const std::function<void(const AppOptions&)>& run);
int RunHeadlessProgram(int argc, char** argv, const std::function<void(const HeadlessOptions&)>& run);
