#pragma once

#include <vector>

#include "engine/ui/Inspector.h"

/// What a resting toast must leave in view, as a player sees the screen: the controls that a tap reaches now, but for
/// a backdrop, and the texts of the titles and figures that the screen or the top popup marks as read.
std::vector<Element> ToastMustLeaveInView();
