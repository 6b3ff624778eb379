// The strip along one edge of a frame (or the inside of a floating mini
// frame) that holds docked control bars in rows: bars of a row sit side by
// side, rows stack away from the edge, and the strip is as thick as its rows.
#pragma once

#include "platform/mfc/ControlBar.h"

#include <vector>

#define AFX_IDW_DOCKBAR_TOP 0xE81B
#define AFX_IDW_DOCKBAR_LEFT 0xE81C
#define AFX_IDW_DOCKBAR_RIGHT 0xE81D
#define AFX_IDW_DOCKBAR_BOTTOM 0xE81E
#define AFX_IDW_DOCKBAR_FLOAT 0xE81F

class CDockBar : public CControlBar {
    DECLARE_DYNAMIC(CDockBar)
public:
    explicit CDockBar(BOOL bFloating = FALSE);
    ~CDockBar() override;

    // dwStyle: window styles and the CBRS_ALIGN_* edge the strip runs along.
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID);

    // Takes the bar from the dock bar it was in. lpRect (screen) picks the
    // row and the place in it; without one the bar opens a new last row.
    void DockControlBar(CControlBar* pBar, LPCRECT lpRect = nullptr);
    // The bar leaves; a floating dock bar left empty takes its mini frame with it.
    BOOL RemoveControlBar(CControlBar* pBar);
    // The bar leaves without anything else happening: it is going away.
    void ForgetControlBar(CControlBar* pBar);

    int GetDockedCount() const;
    int GetDockedVisibleCount() const;
    // The bars in order, row by row.
    std::vector<CControlBar*> GetDockedBars() const;
    // Which row the bar is in, -1 for none.
    int GetRowOf(const CControlBar* pBar) const;

    // Places the bars and answers the strip's size: the rows' thickness
    // across the edge, the longest row (or the edge with bStretch) along it.
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

    BOOL m_bFloating;

protected:
    // The docked bars' commands and prompts go on to the dock site.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void DoPaint(CDC* pDC) override;

    afx_msg LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    afx_msg void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    // The size a docked bar asks for along this strip.
    CSize BarSize(CControlBar* pBar, BOOL bHorz) const;
    // The length of the edge: what the frame's layout gives, else the parent's client.
    int AvailableLength(BOOL bHorz) const;
    void AfterRemoval();

    std::vector<std::vector<CControlBar*>> m_rows;
    int m_nLayoutLength;
};
