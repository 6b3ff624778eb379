#include "pages/controls/TradeBookHost.h"

#include "trade/TradeBookWnd.h"

CTradeBookHost::CTradeBookHost() = default;

CTradeBookHost::~CTradeBookHost() = default;

BOOL CTradeBookHost::Create(CWnd* pParent)
{
    m_pBook = std::make_unique<CTradeBookWnd>();
    if (!m_pBook->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), pParent, TRADEBOOK_WND_ID)) {
        m_pBook.reset();
        return FALSE;
    }
    return TRUE;
}

void CTradeBookHost::Destroy()
{
    if (m_pBook == nullptr)
        return;
    m_pBook->DestroyWindow();
    m_pBook.reset();
}

void CTradeBookHost::Refresh()
{
    if (m_pBook != nullptr)
        m_pBook->LoadTradeBook();
}

int CTradeBookHost::SetMode(int nMode, LPCTSTR pszParam)
{
    if (m_bModeSet && nMode == m_nMode)
        return 0;
    m_bModeSet = TRUE;
    m_nMode = nMode;
    return m_pBook != nullptr ? m_pBook->OnServiceState(nMode, pszParam) : 0;
}

void CTradeBookHost::Fit(int cx, int cy)
{
    if (cx != 0 && cy != 0 && m_pBook != nullptr && m_pBook->GetSafeHwnd() != NULL)
        m_pBook->SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}
