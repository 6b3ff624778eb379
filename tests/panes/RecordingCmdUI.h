// What a command's update handler said.
#pragma once

#include "platform/mfc/CmdUI.h"

class CRecordingCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override { bEnabled = bOn; }
    void SetCheck(int nCheck) override { nChecked = nCheck; }

    // Stays -1, neither TRUE nor FALSE, until a handler calls Enable, so an untouched command can
    // be told from a disabled one.
    BOOL bEnabled = -1;
    int nChecked = -1;
};

inline CRecordingCmdUI UpdateOf(CCmdTarget* pTarget, UINT nID)
{
    CRecordingCmdUI cmdUI;
    cmdUI.m_nID = nID;
    cmdUI.DoUpdate(pTarget, FALSE);
    return cmdUI;
}
