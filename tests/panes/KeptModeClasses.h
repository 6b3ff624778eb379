// Pages as the page store sees them whatever their panes: while one of these
// lives, every mode but the framework's own (2 and 3) keeps its attributes
// unread and writes back what it loaded (CKeptModeData), in place of the
// mode's own settings class. For tests of pages, page files and frames whose
// pages carry made-up settings; at the end the modes have their classes back.
#pragma once

#include "panes/KeptModeData.h"
#include "panes/ModeDataClassTable.h"

#include <array>

class CKeptModeClasses {
public:
    CKeptModeClasses()
    {
        for (int nMode = 1; nMode < PANE_MODE_COUNT; ++nMode) {
            m_saved[static_cast<size_t>(nMode)] = GetModeDataClass(nMode);
            if (nMode != 2 && nMode != 3)
                GetModeDataClassTable().SetAt(nMode, RUNTIME_CLASS(CKeptModeData));
        }
    }
    ~CKeptModeClasses()
    {
        for (int nMode = 1; nMode < PANE_MODE_COUNT; ++nMode)
            GetModeDataClassTable().SetAt(nMode, m_saved[static_cast<size_t>(nMode)]);
    }
    CKeptModeClasses(const CKeptModeClasses&) = delete;
    CKeptModeClasses& operator=(const CKeptModeClasses&) = delete;

private:
    std::array<CRuntimeClass*, PANE_MODE_COUNT> m_saved {};
};
