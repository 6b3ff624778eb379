// The content window of the FX table page (module 6): holds the table
// window over its whole client area, passes showing and hiding on to it,
// and prints it scaled to the page with a header and a footer line.
#pragma once

#include "pages/views/ChildViewWnd.h"
#include "tools/FXTableWnd.h"

#define FXTABLE_WND_ID 5000

class CFXTableViewWnd : public CChildViewWnd {
    DECLARE_DYNCREATE(CFXTableViewWnd)
public:
    CFXTableViewWnd() = default;

    void Print(CDC* pDC, int nArg, int nMode, CPrintInfo* pInfo) override;
    void BeginPrinting(CDC*, CPrintInfo*) override {}
    void EndPrinting() override {}
    void OnShowView(BOOL bShow) override;

    // Where the scaled table starts on a page nHorzRes wide: centred with a
    // top margin for portrait and landscape paper (nMode 1 and 2).
    static CPoint PrintOrigin(int nHorzRes, int cx, int nScale, int nMode);

    CFXTableWnd* GetTableWnd() { return &m_wndTable; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    CFXTableWnd m_wndTable;
};
