// A driver timing the start names a descriptor in ZUL_PAINT_SIGNAL_FD: the
// window system writes one byte to it once the first frame is on the screen,
// the main window and what stands over it painted whole and shown.
#pragma once

#include "platform/core/Types.h"

class CWindowRecord;

// Whether a driver waits for the first frame; it ends the process itself, so
// a box waits for its answer as on a display.
bool ZulFirstFrameAwaited();
// Awaited and not yet signalled.
bool ZulFirstFrameDue();

// A window's paint ended: the main window's first one makes a frame possible.
void ZulNotePaintEnded(const CWindowRecord* record);

// None of the thread's windows waits to paint and the backend shows all
// drawn, the window manager's geometry settled: the frame that stays is up.
bool ZulFrameComplete(DWORD threadId);

// The thread found nothing to do and is about to wait: the frame is complete
// when none of its windows waits to paint and the backend shows all drawn.
void ZulSignalFrameIfComplete(DWORD threadId);
