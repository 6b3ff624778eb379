// The system cursors as handles (internal: the backend shows them by id) and
// the clip of the mouse that a drag holds.
#pragma once

#include "platform/core/Types.h"

// The IDC_* number of a system cursor handle; 0 for other handles.
UINT ZulCursorId(HCURSOR cursor);

// The mouse kept inside a screen rectangle; NULL frees it, and
// GetClipCursor gives the whole plane then.
BOOL ClipCursor(const RECT* lpRect);
BOOL GetClipCursor(LPRECT lpRect);
