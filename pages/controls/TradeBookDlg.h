// The frame manager's trade book in a resizable dialog of its own, the book
// filling the client area.
#pragma once

#include "pages/controls/TradeBookHost.h"
#include "platform/kit.h"

class CTradeBookWnd;

#define TRADEBOOKDLG_IDD 11080

class CTradeBookDlg : public CXTResizeDialog {
    DECLARE_DYNAMIC(CTradeBookDlg)
public:
    explicit CTradeBookDlg(CWnd* pParent);
    ~CTradeBookDlg() override;

    BOOL OnInitDialog() override;
    void Refresh() { m_book.Refresh(); }
    // Only a mode other than the last one reaches the book.
    int SetMode(LPCTSTR pszParam, int nMode) { return m_book.SetMode(nMode, pszParam); }
    CTradeBookWnd* GetBook() const { return m_book.GetBook(); }

protected:
    // The dialog lays out only its book: its resize start is a refresh.
    void Init() override;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CTradeBookHost m_book;
};
