// The settings class of every mode: entry 0 is none, 1 to 16 follow the mode
// table. The framework's own classes (modes 2 and 3) are linked with the
// table; the others are found by name, so they need not be linked beside the
// panes, and a mode whose class is not in the program keeps its attributes
// unread (CKeptModeData).
#pragma once

#include "platform/afx.h"

#include <array>

#define PANE_MODE_COUNT 17

class CModeDataClassTable {
public:
    CModeDataClassTable();
    // NULL for mode 0 and outside 0 to 16.
    CRuntimeClass* GetAt(int nMode) const;
    // A host that brings its own class for a mode puts it here.
    void SetAt(int nMode, CRuntimeClass* pClass);

private:
    std::array<CRuntimeClass*, PANE_MODE_COUNT> m_classes {};
};

CModeDataClassTable& GetModeDataClassTable();
CRuntimeClass* GetModeDataClass(int nMode);
