// The half-tone brush of MFC's CDC::GetHalftoneBrush: every other pixel,
// shifted on every other line. Inverting through it (PATINVERT) shows a
// tracker over anything and leaves what is under it recognisable.
#pragma once

#include "platform/core/Types.h"

// The caller deletes it; NULL when no brush could be made.
HBRUSH CreateHalftoneBrush();
