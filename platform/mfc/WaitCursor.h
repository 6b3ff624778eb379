// The hourglass for the life of the object, nesting as MFC's does.
#pragma once

#include "platform/core/Types.h"

class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    // Shows it again after something (a message box) changed the cursor.
    void Restore();

private:
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};

// +1 begins, -1 ends, 0 shows the current state again; returns the depth.
int AfxWaitCursorDepth(int nDelta);
