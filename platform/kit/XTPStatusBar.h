// The toolkit's status bar: the class library's bar with a pane object for
// each pane, panes added and removed one by one, controls laid over panes,
// panes drawn with their own colours and alignment, and pane tool tips.
#pragma once

#include "platform/kit/XTPStatusBarPane.h"
#include "platform/mfc/StatusBar.h"

#include <memory>
#include <vector>

class CXTPCommandBars;
class CXTPImageManager;

class CXTPStatusBar : public CStatusBar {
    DECLARE_DYNAMIC(CXTPStatusBar)
public:
    CXTPStatusBar();
    ~CXTPStatusBar() override;

    // The command bars make the frame's dock bars before its status bar; the
    // bar is laid out first all the same, so it keeps the frame's bottom edge
    // below whatever docks at the bottom.
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = 0, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
        UINT nID = AFX_IDW_STATUS_BAR) override;

    // One pane per id; unlike the class library's bar, a pane whose string
    // is missing is no failure: its owner sets its text.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);
    // A pane for nID at nIndex (the end when out of range); NULL when a pane
    // other than a separator already has that id.
    CXTPStatusBarPane* AddIndicator(UINT nID, int nIndex = -1);
    BOOL RemoveIndicator(UINT nID);
    void RemoveAt(int nIndex);
    void RemoveAll();

    CXTPStatusBarPane* GetPane(int nIndex) const;
    CXTPStatusBarPane* FindPane(UINT nID) const;
    void SetPaneWidth(int nIndex, int cxText);
    int GetPaneWidth(int nIndex) const;

    // pWnd lies over the pane nID from now on; with bAutoDelete the bar
    // destroys and deletes it with the pane.
    BOOL AddControl(CWnd* pWnd, UINT nID, BOOL bAutoDelete = TRUE);
    void PositionControls();

    // Disabled panes still show their text, grey.
    void SetDrawDisabledText(BOOL bDraw);
    BOOL GetDrawDisabledText() const { return m_bDrawDisabledText; }

    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

    // The command bars whose image manager gives the panes' icons (by icon
    // index) and whose paint manager draws the face with UseCommandBarsTheme.
    void SetCommandBars(CXTPCommandBars* pCommandBars) { m_pCommandBars = pCommandBars; }
    CXTPCommandBars* GetCommandBars() const { return m_pCommandBars; }
    void UseCommandBarsTheme(BOOL bUse);
    BOOL IsCommandBarsThemeUsed() const { return m_bCommandBarsTheme; }
    void SetMinHeight(int nMinHeight);
    int GetMinHeight() const { return m_nMinHeight; }
    CXTPImageManager* GetImageManager() const;
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;

protected:
    friend class CXTPStatusBarPane;

    // Draws one pane: background, border, text in its colour and alignment.
    virtual void DrawPaneEntry(CDC* pDC, int nIndex, CRect rcItem);
    void DrawPane(CDC* pDC, int nIndex, CRect rcItem) override;
    void DoPaint(CDC* pDC) override;

    BOOL InsertPane(int nIndex, UINT nID) override;
    void RemovePane(int nIndex) override;
    void RemoveAllPanes() override;
    void OnLayoutChanged() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    int IndexOf(const CXTPStatusBarPane* pPane) const;
    void ReleaseChild(CXTPStatusBarPane* pPane);

    afx_msg void OnDestroy();

    std::vector<std::unique_ptr<CXTPStatusBarPane>> m_paneObjects;
    BOOL m_bDrawDisabledText;
    CXTPCommandBars* m_pCommandBars;
    BOOL m_bCommandBarsTheme;
    int m_nMinHeight;

    DECLARE_MESSAGE_MAP()
};
