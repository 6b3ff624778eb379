// Update-region bookkeeping shared by painting and window positioning. Internal.
#pragma once

#include "platform/user/WindowRecord.h"

class QRegion;

// Adds REGION (client coordinates) to the update region of RECORD and, where
// CHILDREN, to the children it covers, in their own coordinates; wakes the
// owning threads. Callers hold no lock.
void ZulInvalidateArea(CWindowRecord* record, const QRegion& region, bool erase, bool children);
// Everything under a rectangle that a window left (parent client coordinates):
// the parent and the siblings that were below it.
void ZulInvalidateUncovered(CWindowRecord* parent, const RECT& rect);
// The part of a top-level window's image that a DC open on it may be drawing
// into (image coordinates). Callers hold the window lock.
QRegion ZulOpenDrawing(HWND top);
// Moves a top-level window's surface to the record's current place and sizes
// its image, which a hidden window lets go and paints whole when made again.
void ZulSyncSurface(CWindowRecord* record);
