#include <csignal>
#include <iostream>

#include "Interpreter.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    // A reader that goes away must not kill the game before it has saved.
    std::signal(SIGPIPE, SIG_IGN);
    return RunHeadlessProgram(argc, argv,
                              [](const HeadlessOptions& options) { Interpreter(options).Run(std::cin, std::cout); });
}
