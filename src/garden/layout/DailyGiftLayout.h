/*
 * Declares the builder that adds the daily gift popup to a stage.
 */
#pragma once

#include "framework/kit/Stage.h"

void BuildDailyGiftPopup(kit::Stage& stage);
