// A split window inside a mode pane that makes every pane of an area layout
// in one call, each of its own class.
#pragma once

#include "outside/muUI/MUSplitWnd.h"

class CPaneSplitWnd : public CMUSplitWnd {
    DECLARE_DYNCREATE(CPaneSplitWnd)
public:
    CPaneSplitWnd() = default;

    // Pane i of class ppClasses[i] in the area's rectangle i, each made with
    // *plParam; FALSE at the first that cannot be made (those before stay).
    BOOL CreatePane(const CArea& area, LPARAM* plParam, CRuntimeClass** ppClasses);

protected:
    DECLARE_MESSAGE_MAP()
};
