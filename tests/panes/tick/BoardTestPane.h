// A tick pane for one sub-window alone (a quote board, a list): it holds the symbol's key, its own
// settings and buffer, and hands the quote notifications it is sent to its
// key and then to the sub-window.
#pragma once

#include "base/MemDCCache.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"
#include "panes/tick/TickQuoteWnd.h"
#include "quotedata/StockMgr.h"

class CBoardTestPane : public CTickPaneWnd {
public:
    CTickModeData* GetModeData(int) override { return &m_data; }
    BOOL IsSplitterTracking() override { return m_bTracking; }
    // A buffer of this pane's own, gone before the program's last windows.
    CDC* GetBufferDC(int cx, int cy, BOOL bFlag) override { return m_buffer.GetMemDC(cx, cy, bFlag); }

    BOOL Open(const char* pszSymbol)
    {
        CPaneWnd::InitialUpdate();
        if (!m_keyPool.Init("TickBoardTest") || !m_keyPool.AddPoolStockKey(pszSymbol, TRUE, TRUE, TRUE))
            return FALSE;
        m_pStockKey = m_keyPool.GetPoolStockKey(pszSymbol);
        return m_pStockKey != NULL;
    }

    // A key of the test's own, for symbol types the market has none of.
    void UseKey(CStockKey* pKey) { m_pStockKey = pKey; }

    // The kinds the pane's strip lists, when set; else the program's.
    BOOL GetPaneKindList(CString& strKinds) override
    {
        if (m_strKinds.IsEmpty())
            return CTickPaneWnd::GetPaneKindList(strKinds);
        strKinds = m_strKinds;
        return TRUE;
    }
    CString m_strKinds;

    CTickModeData m_data;
    CMemDCCache m_buffer;
    CTickChildWnd* m_pBoard = NULL;
    BOOL m_bTracking = FALSE;
    int m_nNotified = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_ZUL_QUOTEDATA)
            return CTickPaneWnd::WindowProc(message, wParam, lParam);
        void* pRecord = reinterpret_cast<void*>(lParam);
        m_keyPool.DoZNSDataNotify(static_cast<int>(wParam), pRecord);
        if (m_pBoard != NULL) {
            ++m_nNotified;
            m_pBoard->OnZNDataNotify(static_cast<int>(wParam), pRecord, FALSE);
        }
        return 0;
    }
};

