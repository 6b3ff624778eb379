// The status bar: a row of panes along the bottom of a frame, each with an
// id, a style, a width and a text, drawn by us. Indicator panes (a string id
// as pane id) take their text from the string table and follow the update
// handlers of that id; ID_SEPARATOR panes are set only by index.
#pragma once

#include "platform/core/String.h"
#include "platform/mfc/CmdUI.h"
#include "platform/mfc/ControlBar.h"

#include <vector>

#define ID_SEPARATOR 0

#define SBPS_NORMAL 0x0000
#define SBPS_NOBORDERS 0x0100
#define SBPS_POPOUT 0x0200
#define SBPS_OWNERDRAW 0x1000
#define SBPS_DISABLED 0x04000000
#define SBPS_STRETCH 0x08000000

// The status control's own style: a size grip in the bottom right corner.
#define SBARS_SIZEGRIP 0x0100

#define ID_INDICATOR_EXT 0xE700
#define ID_INDICATOR_CAPS 0xE701
#define ID_INDICATOR_NUM 0xE702
#define ID_INDICATOR_SCRL 0xE703
#define ID_INDICATOR_OVR 0xE704
#define ID_INDICATOR_REC 0xE705
#define ID_INDICATOR_KANA 0xE706

class CStatusBar : public CControlBar {
    DECLARE_DYNAMIC(CStatusBar)
public:
    CStatusBar();
    ~CStatusBar() override;

    // A size grip comes with a sizable parent.
    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
        UINT nID = AFX_IDW_STATUS_BAR);
    virtual BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = 0, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
        UINT nID = AFX_IDW_STATUS_BAR);

    // One pane per id. An indicator whose string is missing gets an empty
    // text and makes the call FALSE; the other panes are still made.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    // The pane's rectangle in the bar's client area; empty for a bad index.
    void GetItemRect(int nIndex, LPRECT lpRect) const;

    void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    UINT GetPaneStyle(int nIndex) const;
    void SetPaneStyle(int nIndex, UINT nStyle);
    CString GetPaneText(int nIndex) const;
    void GetPaneText(int nIndex, CString& rString) const;
    // bUpdate repaints the pane.
    BOOL SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate = TRUE);

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

protected:
    struct CStatusPane {
        UINT nID = 0;
        UINT nStyle = 0;
        int cxText = 0;
        CString strText;
    };

    // Pane records, for the toolkit's bar that adds and removes panes.
    virtual BOOL InsertPane(int nIndex, UINT nID);
    virtual void RemovePane(int nIndex);
    virtual void RemoveAllPanes();
    // The panes moved or changed width: repaints the bar.
    virtual void OnLayoutChanged();
    int GetPaneCount() const { return static_cast<int>(m_panes.size()); }

    // The font the bar draws and measures with: WM_SETFONT's, else the GUI font.
    HFONT GetBarFont() const;
    int GetTextWidth(LPCTSTR lpszText) const;
    BOOL HasSizeGrip() const;
    CRect GetGripRect() const;
    // The panes along the bar's width: each its text width and borders, the
    // stretch panes sharing what is left.
    std::vector<CRect> CalcPaneRects() const;
    void InvalidatePane(int nIndex);

    void CalcInsideRect(CRect& rect, BOOL bHorz) const override;
    void DoPaint(CDC* pDC) override;
    // One pane's border and text inside rcItem (its whole rectangle).
    virtual void DrawPane(CDC* pDC, int nIndex, CRect rcItem);
    void DrawSizeGrip(CDC* pDC);

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetTextLength(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);

    std::vector<CStatusPane> m_panes;
    HFONT m_hFont;
    DWORD m_dwCtrlStyle;
    int m_nMinHeight;
    // Gap between panes, and the pane's border and text margin on each side.
    int m_cxPaneGap;
    int m_cxPaneBorder;
    // Whether the panes were last placed beside a grip.
    BOOL m_bGripLaidOut = FALSE;

    DECLARE_MESSAGE_MAP()
};

// An update handler's view of one pane: enabling clears SBPS_DISABLED,
// checking pops the pane out, and its text becomes the pane's.
class CStatusCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    void SetText(LPCTSTR lpszText) override;
};
