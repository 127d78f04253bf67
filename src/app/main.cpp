/*
 * Hands RunWindowedProgram an action that builds and runs a WindowedApp.
 */
#include "app/CommandLine.h"
#include "app/WindowedApp.h"

int main(int argc, char** argv) {
    return RunWindowedProgram(argc, argv, [](const AppOptions& options) { WindowedApp(options).Run(); });
}
