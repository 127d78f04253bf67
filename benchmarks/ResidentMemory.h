#pragma once

#include <malloc.h>

#include <fstream>
#include <string>

/// This process's resident memory, from /proc.
inline double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmRSS:") continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// What this process's heap holds, whatever the system's pages.
inline double HeapMegabytes() {
    return static_cast<double>(mallinfo2().uordblks) / (1024 * 1024);
}
