#include "trade/quicktrade/QTLadderWnd.h"

#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muStock/muStockConstants.h"

BEGIN_MESSAGE_MAP(CQTLadderWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL CQTLadderWnd::Create(CWnd* pParent, const RECT& rect)
{
    return CWnd::Create(NULL, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, pParent, QT_IDC_LADDER);
}

void CQTLadderWnd::SetSymbol(CStockkeyPoolMgr* pPool, const CString& strSymbol)
{
    m_pPool = pPool;
    m_strSymbol = strSymbol;
    m_strLastPrice.Empty();
    Refresh();
}

void CQTLadderWnd::ApplySettings(const CQTSetting* pSetting)
{
    if (pSetting != NULL)
        m_setting = *pSetting;
}

void CQTLadderWnd::Refresh()
{
    CStockKey* pKey = m_pPool != NULL ? m_pPool->GetPoolStockKey(m_strSymbol) : NULL;
    CString price;
    if (pKey != NULL && pKey->IsQuoteValid())
        pKey->GetDoubleFieldString(MU_FIELD_LAST, price);
    m_strLastPrice = price;
    if (GetSafeHwnd() != NULL)
        Invalidate(FALSE);
}

void CQTLadderWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    dc.FillSolidRect(&rect, ::GetSysColor(COLOR_WINDOW));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
    dc.DrawText(m_strSymbol + "  " + m_strLastPrice, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void CQTLadderWnd::OnDestroy()
{
    // The window is still there: each agent takes itself off its list.
    m_agents.UnregisterAll();
    m_agents.DeleteAll();
    CWnd::OnDestroy();
}
