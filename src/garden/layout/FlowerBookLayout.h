#pragma once

#include "framework/kit/Stage.h"

/// The flower book and the popups around a blossom: collect, detail, a type's reward, and how the garden works.
void BuildFlowerBookPopups(kit::Stage& stage);
