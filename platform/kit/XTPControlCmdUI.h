// The update handlers' view of a bar control: enabled, checked, caption;
// m_pOther is the bar that holds the control.
#pragma once

#include "platform/mfc/CmdUI.h"

class CXTPControl;

class CXTPControlCmdUI : public CCmdUI {
public:
    explicit CXTPControlCmdUI(CXTPControl* pControl);

    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    void SetRadio(BOOL bOn = TRUE) override;
    void SetText(LPCTSTR lpszText) override;
    CXTPControl* GetControl() const { return m_pControl; }

private:
    CXTPControl* m_pControl;
};
