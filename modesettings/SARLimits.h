// The parabolic SAR's acceleration as the settings pages edit it: the start
// must lie strictly below the maximum, both read as their spins show them.
#pragma once

#include "outside/muUI/MUSpinBox.h"

// TRUE while the SAR is off.
BOOL CheckSARLimits(BOOL bSAROn, const CMUSpinBox& start, const CMUSpinBox& maximum);
