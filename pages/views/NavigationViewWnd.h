// The content window of module 5: the nodes of one module map as a titled
// grid of captions. Its address query names the module and the number of
// columns, and a suffix from its first ';' that clicked addresses carry.
#pragma once

#include "app/util/FontSetting.h"
#include "pages/views/ChildViewWnd.h"
#include "pages/views/NavGridHostWnd.h"

#define NAVIGATIONVIEW_GRID_ID 9570

class CMenuMap;

class CNavigationViewWnd : public CChildViewWnd {
    DECLARE_DYNCREATE(CNavigationViewWnd)
public:
    CNavigationViewWnd() = default;

    // "module,columns;suffix": a ';' in the first place is no separator,
    // nor is a ',' there; numbers are their leading digits, 0 without any.
    static void ParseQuery(const CString& strQuery, int& nModuleID, int& nColumns, CString& strSuffix);
    // The captions and addresses of the nodes the trade type may see.
    static void KeptNodes(const CMenuMap& map, int nTradeType, CStringArray& texts, CStringArray& links);

    // The grid from the module map the query names; the placeholder
    // without a map that has nodes.
    virtual void RefreshList();
    void ApplyFonts();
    void ApplyColors();
    void Print(CDC* pDC, int nKind, int nScale, CPrintInfo* pInfo) override;

    // What the link view shares: the box's fonts, colours and printing.
    static void ApplyBoxFonts(CLinkGridHostWnd& box, const CFontSetting& font);
    static void ApplyBoxColors(CWnd* pView, CLinkGridHostWnd& box);
    static void PrintBox(CWnd* pView, CLinkGridHostWnd& box, CDC* pDC, int nScale, CPrintInfo* pInfo);
    // Through the main window that owns the view; nothing without one.
    static void PostLink(CWnd* pView, int nKind, const CString& strText);
    // Commands 6105 to 6107: a step larger, smaller, the default size.
    static void StepFont(CFontSetting& font, UINT nID);
    // The bars' list boxes lose their choice over this view.
    static void ClearListCombo(CCmdUI* pCmdUI);

    int GetModuleID() const { return m_nModuleID; }
    int GetColumns() const { return m_nColumns; }
    CString GetSuffix() const { return m_strSuffix; }
    CNavGridHostWnd& GetGridBox() { return m_grid; }
    BOOL IsCentred() const { return m_grid.GetNavGrid().IsCentred(); }
    const CFontSetting& GetFontSetting() const { return m_font; }

    // A typed space is the list's, not the symbol box's.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg LRESULT OnQuoteNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLoginNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorsChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIgnored(WPARAM wParam, LPARAM lParam);
    afx_msg void OnFontCommand(UINT nID);
    afx_msg void OnUpdateDisabled(CCmdUI* pCmdUI);
    afx_msg void OnUpdateListCombo(CCmdUI* pCmdUI);
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    DECLARE_MESSAGE_MAP()

    CNavGridHostWnd m_grid;

private:
    CFontSetting m_font;
    int m_nModuleID = 0;
    int m_nColumns = 0;
    int m_nLinkKind = 50;
    CString m_strSuffix;
};
