// The tab strip of a pane's sub-windows: the muUI strip measured in a
// 12-pixel font, with slanted 10-pixel separators between the tabs that the
// hit test follows, a run of visible tabs when they do not fit, tool tips
// naming each tab, and printing into a printer's DC.
#pragma once

#include "outside/muUI/MUTabCtrl.h"
#include "platform/mfc.h"

#define PANETAB_EDGE 10

class CPaneTabCtrl : public CMUTabCtrl {
public:
    CPaneTabCtrl();
    ~CPaneTabCtrl() override;

    // A font of pFont's face at 12 pixels, whatever its size; FALSE for no font.
    BOOL SetTabFont(CFont* pFont, BOOL bRedraw);
    CFont* GetTabFont() { return m_font.GetSafeHandle() != NULL ? &m_font : NULL; }
    // Lays the tabs and their tips out again after they changed.
    void RecalcTabPositions();
    // The strip as it shows, drawn through a memory DC of its client size
    // into pDC at its viewport origin.
    virtual void Print(CDC* pDC, int nScale);

    void RecalcLayout() override;
    int MeasureTab(int nIndex, BOOL bSelected, const CString& strText) override;
    int GetButtonAreaWidth() override;
    int HitTestTab(CPoint pt, LPRECT pRect) override;
    void DrawTabs(CDC* pDC, const CRect& rect) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()

private:
    // Which tab a point in the separator before tab nTab belongs to; -1.
    int HitTestSeparator(int nTab, const CRect& rcSep, CPoint pt) const;

    CFont m_font;
    CToolTipCtrl m_toolTip;
};
