// The view of a page slot: one content window chosen by the document's
// address kind and module number fills it.
#pragma once

#include "pages/views/ChildViewWnd.h"
#include "platform/mfc.h"

class CmuView : public CView {
    DECLARE_DYNCREATE(CmuView)
public:
    CmuView();

    CChildViewWnd* GetContentWnd() const { return m_pContentWnd; }
    BOOL HasContent() const { return m_pContentWnd != NULL && m_pContentWnd->GetSafeHwnd() != NULL; }
    BOOL IsPrintPreview() const { return m_bPrintPreview; }
    void SetPrintPreview(BOOL bPreview) { m_bPrintPreview = bPreview; }

    // A symbol typed in the main window, offered to the page: TRUE when the
    // page took it. No page here takes symbols yet.
    virtual BOOL RouteSymbolInput(const CString& strID, int nFlags);
    // Typed text offered to the page before it is read as a symbol: with
    // *pbHandled set the page took it, as typed when TRUE comes back, else as
    // str now holds it.
    virtual BOOL QueryPaneText(CString& str, int* pbHandled);

    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void DestroyContent();

    CChildViewWnd* m_pContentWnd;
    BOOL m_bPrintPreview;
};
