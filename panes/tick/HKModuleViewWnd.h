// CHKModuleViewWnd: one Hong Kong stock as a whole: a title row with the
// stock's name and two index strips, and the Hong Kong page below it. It is
// the content window of a module-16 document ("module://16?symbol|list"),
// whose address it follows and rewrites, or it sits in a tick pane's Hong
// Kong host, which gives it the stock and whose fonts it takes. A symbol
// that is not a Hong Kong stock shows a notice in place of the page.
#pragma once

#include "base/FontSetting.h"
#include "panes/tick/HKModuleView.h"
#include "panes/tick/HKPageWnd.h"

#include <functional>

class CListID;
class CTickChildWnd;

#define HK_MODULE_PAGE_ID 9676
#define HK_MODULE_HEADER_COUNT 2

class CHKModuleViewWnd : public CHKModuleView {
    DECLARE_DYNCREATE(CHKModuleViewWnd)
public:
    CHKModuleViewWnd();
    ~CHKModuleViewWnd() override;
    CHKModuleViewWnd(const CHKModuleViewWnd&) = delete;
    CHKModuleViewWnd& operator=(const CHKModuleViewWnd&) = delete;

    void InitialUpdate() override;
    void Print(CDC* pDC, int nKind, int nOrientation, CPrintInfo* pInfo) override;
    void OnShowView(BOOL bShow) override;
    BOOL ExecuteCommandText(CString*) override { return FALSE; }
    BOOL GetActiveSymbolID(CString* pOut) override;
    // The navigation history keeps the tab selections and, with
    // ";SetSymbolToDoc", re-opens the entry on the view's symbol.
    BOOL GetStateText(CString* pText) override;
    BOOL IsFollowingSymbol() const override { return m_bSetSymbolToDoc; }
    // Every symbol typed for the view is its to take.
    BOOL TakesTypedSymbol(const CString& strSymbol) override { return CanAcceptSymbol(strSymbol); }
    BOOL CanAcceptSymbol(const CString&) const { return TRUE; }

    void SetStockAttr(CStockAttr* pAttr) override { m_pStockAttr = pAttr; }
    CStockAttr* GetStockAttr() const { return m_pStockAttr; }
    CWnd* GetPageWnd() override;
    CHKPageWnd* GetPage() { return &m_page; }
    CTickChildWnd* GetHeaderWnd(int nIndex) const { return m_pHeader[nIndex]; }
    void OnChangeFontSize() override { ApplyFontChange(); }
    void RefreshPage() override;
    void PrintView(CDC* pDC, int nScale) override { PrintTo(pDC, nScale); }

    CString GetModuleParam();
    BOOL GetModuleListID(CListID* pID);
    CString GetModuleSymbol();
    BOOL GetModuleListText(CString& strList);
    void ApplyFontChange();
    BOOL GetSetSymbolToDoc() const { return m_bSetSymbolToDoc; }
    void SetSymbolToDoc(BOOL bSet) { m_bSetSymbolToDoc = bSet; }
    void ReadSetSymbolToDoc();
    void ReplaceDocSymbol(const CString& strSymbol);
    void GoToSymbol(const CString& strSymbol);
    BOOL CreatePageStockKey(const CString& strSymbol);
    // nDirection 1 the next entry of the module list, any other the one
    // before; both wrap, and a symbol not in the list gives the first.
    BOOL StepListSymbol(int nDirection, CString& strSymbol);
    void OnSymbolChanged(const CString& strSymbol);

    // The title row (HKModuleViewTitle.cpp).
    int GetTitleFontHeight();
    CRect GetHeaderRect(CDC* pDC);
    CRect GetTitleRect();
    void LayoutHeaderWindows();
    void CreateHeaderWindows();
    void InvalidateTitle();
    void DrawHeader(CDC* pDC);
    void DrawTitle(CDC* pDC, const CRect& rcHeader);
    BOOL IsHKSymbol();
    // A key of a Hong Kong stock, which the page shows.
    static BOOL IsHKStockKey(CStockKey* pKey);
    void DrawNotHKNotice(CDC* pDC);
    void UpdateHover(CPoint point);
    BOOL IsHover() const { return m_bHover; }
    // The underline's row under a name of text height c in the title T.
    static int UnderlineY(const CRect& rcTitle, int c);
    void PrintPage(CDC* pDC, int nOrientation, int nPage, int nPages);
    void PrintTo(CDC* pDC, int nScale);
    // A printed page line in the print font and colours; nothing without them.
    void DrawPrintLine(CDC* pDC, const std::function<void()>& draw);
    void PrintHeaderLine(CDC* pDC, const CRect& rc, int nPage, int nPages);
    void PrintFooterLine(CDC* pDC, const CRect& rc);
    void PrintHeaderWindows(CDC* pDC, int nScale);
    // The footer's time, the hour of the 24-hour clock.
    static CString FormatFooterTime(const SYSTEMTIME& time);
    void FilterKindMenu(CMenu* pPopup);
    void FilterSystemMenu(CMenu* pPopup);
    BOOL HandleSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg LRESULT OnRefreshMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorSetChange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSymbolMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDrawToolMode(WPARAM wParam, LPARAM lParam);
    afx_msg void OnAddToList();
    afx_msg void OnUpdateAlwaysOn(CCmdUI* pCmdUI);
    afx_msg void OnFontCommand(UINT nID);
    afx_msg void OnUpdateFontCommand(CCmdUI* pCmdUI);
    afx_msg void OnStepSymbol(UINT nID);
    afx_msg void OnToolCommandRange(UINT nID);
    afx_msg void OnUpdateToolCommand(CCmdUI* pCmdUI);
    afx_msg void OnOpenNamedPage(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    // The page below the header, the header strips shown as the symbol is.
    void PlacePage();
    void ShowForSymbol();
    CTickPaneWnd* GetOuterTickPane();

    CHKPageWnd m_page;
    CStockAttr* m_pStockAttr = NULL;
    CFontSetting m_font;
    BOOL m_bHover = FALSE;
    BOOL m_bInitialised = FALSE;
    CTickChildWnd* m_pHeader[HK_MODULE_HEADER_COUNT] = {NULL, NULL};
    BOOL m_bSetSymbolToDoc = FALSE;
};
