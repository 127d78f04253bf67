#pragma once

// The whole kit, for layout files.
#include "engine/ui/CanvasGroup.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Boxes.h"
#include "framework/kit/Buttons.h"
#include "framework/kit/Dialog.h"
#include "framework/kit/Indicators.h"
#include "framework/kit/Look.h"
#include "framework/kit/Rows.h"
#include "framework/kit/Stage.h"
#include "framework/kit/Texts.h"
