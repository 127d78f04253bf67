/*
 * Declares the builder of the flower screen, which takes an already created manager.
 */
#pragma once

namespace kit {
class Stage;
}

class FlowerManager;

void BuildFlowerScreen(kit::Stage& stage, FlowerManager& garden);
