// Whether a message is a press of a mouse button, in the client area or
// outside it, a double click included: what ends a tool tip or a hover.
#pragma once

#include "platform/core/Types.h"

bool ZulIsMouseButtonDown(UINT message);
