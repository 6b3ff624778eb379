// A control that places an ordinary child window inside a bar.
#pragma once

#include "platform/kit/XTPControl.h"

class CWnd;

class CXTPControlCustom : public CXTPControl {
    DECLARE_DYNCREATE(CXTPControlCustom)
public:
    CXTPControlCustom();

    // The hosted window (not owned): it becomes a child of the bar over the control.
    void SetControl(CWnd* pWnd);
    CWnd* GetControl() const { return m_pWnd; }
    void SetSize(CSize size) { m_szControl = size; }

    CSize GetSize(CDC* pDC) override;
    void Draw(CDC* pDC) override;
    void OnBarWindowChanged() override;
    BOOL SetHideFlags(DWORD dwHideFlags) override;

protected:
    CWnd* m_pWnd;
    CSize m_szControl;
};
