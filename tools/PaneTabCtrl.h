// The tab strip of a pane's sub-windows: the muUI strip with a font of its
// own, tool tips naming each tab, and printing into a printer's DC.
#pragma once

#include "outside/muUI/MUTabCtrl.h"
#include "platform/mfc.h"

class CPaneTabCtrl : public CMUTabCtrl {
public:
    CPaneTabCtrl();
    ~CPaneTabCtrl() override;

    // A font of pFont's face at 12 pixels; FALSE for no font.
    BOOL SetTabFont(CFont* pFont, BOOL bRedraw);
    CFont* GetTabFont() { return m_font.GetSafeHandle() != NULL ? &m_font : NULL; }
    // Lays the tabs and their tips out again after they changed.
    void RecalcTabPositions();
    // The strip as it shows, drawn through a memory DC of its client size
    // into pDC at its viewport origin.
    virtual void Print(CDC* pDC, int nScale);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()

private:
    void DrawTabs(CDC* pDC, const CRect& rcClient);

    CFont m_font;
    CToolTipCtrl m_toolTip;
};
