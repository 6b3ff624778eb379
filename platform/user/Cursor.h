// The system cursors as handles. Internal: the backend shows them by id.
#pragma once

#include "platform/core/Types.h"

// The IDC_* number of a system cursor handle; 0 for other handles.
UINT ZulCursorId(HCURSOR cursor);
