// The upper child of the news pane's split window: a caption naming the
// chosen providers, the pane's headline list, and at its right a flat scroll
// bar under a button that goes back to the newest headline. Keys, wheel and
// scroll bar become list commands; Enter and Escape open and close the
// pane's article view.
#pragma once

#include "outside/muUI/FlatScrollbar.h"
#include "outside/muUI/MUIconButton.h"
#include "panes/news/NewsChildWnd.h"
#include "platform/mfc/ToolTipCtrl.h"

class CNewsList;
class CNewsModeData;
class CNewsPaneWnd;
class CNewsTitleListWnd;

class CNewsTitleWnd : public CNewsChildWnd {
    DECLARE_DYNCREATE(CNewsTitleWnd)
public:
    static constexpr UINT NEWEST_ID = 9073;
    static constexpr UINT SCROLL_ID = 9074;

    CNewsTitleWnd() = default;
    ~CNewsTitleWnd() override;

    void InitialUpdate() override;
    void OnFontChange() override;
    int GetMinHeight() override;
    void OnNewsChanged(BOOL bRedraw) override;
    void ResetContent() override;
    void OnColorSetChange() override;
    void OnActiveChanged() override {}

    // On paper with bPrinting, else as on screen.
    virtual void Print(CDC* pDC, int nScale, const CRect& rcPrint, BOOL bPrinting);
    virtual CNewsTitleListWnd* CreateListWnd();
    virtual int GetCaptionHeight();

    void SetListActive(BOOL bActive);
    void OnHeadlinesAdded(CNewsList* pList);
    void OnNewsRefresh();
    int GetSelectedIndex();
    int GetTopIndex();
    int GetVisibleRowCount();
    void AppendCaptionHtml(CString& strHtml);
    void AppendRowsHtml(CString& strHtml);
    void BuildCaptionText(CString& strText);
    CNewsTitleListWnd* GetList() const { return m_pList; }
    CFlatScrollbar& GetScrollBar() { return m_scroll; }
    CMUIconButton& GetNewestButton() { return m_btnNewest; }
    void OpenSelected(int nIndex);
    void OnBackToNewest();

protected:
    CNewsPaneWnd* GetPane();
    CNewsModeData* GetModeData();
    CNewsList* GetPaneList();
    void SetupColumns();
    BOOL CalcColumnWidths(CUIntArray& arWidth, int cx);
    void ApplyColumnWidths(int cx);
    void Layout(int cx, int cy);
    BOOL NeedsScrollBar(int nListHeight);
    void SizeContents(int cx, int cy);
    void UpdateScrollBar(CNewsList* pList);
    void SetScrollBarInfo(int nMin, int nMax, int nPos, int nPage);
    void SyncScrollBar();
    void InvalidateCaption();
    void DrawCaption(CDC* pDC, const CRect& rc);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    DECLARE_MESSAGE_MAP()

private:
    void OnFocusChange(BOOL bActive);

    CMUIconButton m_btnNewest;
    CToolTipCtrl m_tooltip;
    CFlatScrollbar m_scroll;
    CNewsTitleListWnd* m_pList = NULL;
    int m_nLastOpened = -1;
};
