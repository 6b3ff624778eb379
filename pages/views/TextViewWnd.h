// The base of the content windows that show one symbol's data in the page's
// client area instead of panes: it keeps the window registered for the quote
// hub's notifications while it exists and gives derived views eight steps to
// fill in.
#pragma once

#include "pages/views/ChildViewWnd.h"

class CStockKey;

class CTextViewWnd : public CChildViewWnd {
    DECLARE_DYNCREATE(CTextViewWnd)
public:
    CTextViewWnd() = default;
    ~CTextViewWnd() override;
    CTextViewWnd(const CTextViewWnd&) = delete;
    CTextViewWnd& operator=(const CTextViewWnd&) = delete;

    // FALSE makes the window's creation fail.
    virtual BOOL CreateContent() { return TRUE; }
    virtual void DestroyContent() {}
    virtual BOOL OnColorSetChange() { return TRUE; }
    // Binds m_strSymbol's data: creates m_pStockKey and subscribes.
    virtual BOOL StartData() { return TRUE; }
    virtual void StopData() {}
    virtual void RefreshData() {}
    virtual BOOL Redraw() { return TRUE; }
    // Into the memory DC that WM_PAINT fills with the background first.
    virtual void DrawContent(CDC*) {}

    const CString& GetSymbol() const { return m_strSymbol; }

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg LRESULT OnColorsChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg void OnUpdateRefresh(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    CStockKey* m_pStockKey = NULL;
    CString m_strSymbol;
};
