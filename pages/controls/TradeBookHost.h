// The trade book a host window carries: made as its child, loaded anew on
// refresh, told of a mode only when it changes, fitted to the host and
// destroyed with it.
#pragma once

#include "platform/afx.h"

#include <memory>

class CTradeBookWnd;
class CWnd;

class CTradeBookHost {
public:
    CTradeBookHost();
    ~CTradeBookHost();
    CTradeBookHost(const CTradeBookHost&) = delete;
    CTradeBookHost& operator=(const CTradeBookHost&) = delete;

    // FALSE, holding no book, when its window cannot be made.
    BOOL Create(CWnd* pParent);
    void Destroy();
    void Refresh();
    // The first mode always reaches the book.
    int SetMode(int nMode, LPCTSTR pszParam);
    // Nothing for an empty size.
    void Fit(int cx, int cy);
    CTradeBookWnd* GetBook() const { return m_pBook.get(); }

private:
    std::unique_ptr<CTradeBookWnd> m_pBook;
    BOOL m_bModeSet = FALSE;
    int m_nMode = 0;
};
