// The content window of module 5: the nodes of one module map as a titled
// list of captions. Its address query names the module and the number of
// columns, and a suffix from its first ';' that clicked addresses carry.
#pragma once

#include "pages/views/ChildViewWnd.h"

#define NAVIGATIONVIEW_GRID_ID 9570

class CNavigationViewWnd : public CChildViewWnd {
    DECLARE_DYNCREATE(CNavigationViewWnd)
public:
    CNavigationViewWnd() = default;

    // "module,columns;suffix": a ';' in the first place is no separator,
    // nor is a ',' there; numbers are their leading digits, 0 without any.
    static void ParseQuery(const CString& strQuery, int& nModuleID, int& nColumns, CString& strSuffix);

    // The list from the document's query; no module map is read yet, so
    // the view shows its placeholder under the default title.
    virtual void RefreshList();
    void ApplyColors();

    int GetModuleID() const { return m_nModuleID; }
    int GetColumns() const { return m_nColumns; }
    CString GetSuffix() const { return m_strSuffix; }
    CString GetTitle() const { return m_strTitle; }
    BOOL IsCentred() const { return m_bCentred; }

    // A typed space is the list's, not the symbol box's.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnQuoteNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorsChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIgnored(WPARAM wParam, LPARAM lParam);
    afx_msg void OnUpdateDisabled(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    BOOL m_bCentred = FALSE;

private:
    int m_nModuleID = 0;
    int m_nColumns = 0;
    CString m_strSuffix;
    CString m_strTitle;
    COLORREF m_crBack = RGB(0, 0, 0);
    COLORREF m_crTitle = RGB(255, 255, 255);
    COLORREF m_crCaption = RGB(192, 192, 192);
};
