#pragma once

#include <string>

/// A plain toast, in a scene that has one.
void ShowGardenToast(std::string message);
