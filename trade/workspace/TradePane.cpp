#include "trade/workspace/TradePane.h"

#include "app/GlobalServices.h"
#include "app/MucMgr.h"
#include "servers/MgrZK2.h"

IMPLEMENT_DYNCREATE(CTradePane, CXTPDockingPane)

namespace {
// The web trade window's control id.
constexpr UINT kWebTradeID = 11051;
} // namespace

CTradePane::CTradePane() : m_nKind(TRADEPANE_KIND_BAR), m_pDialog(nullptr) {}

void CTradePane::SetTSID(LPCTSTR lpszTSID)
{
    m_strTSID = lpszTSID != nullptr ? lpszTSID : "";
    m_tradeBar.ChangeTrade(m_tradeBar.GetTradeType(), m_strTSID);
}

BOOL CTradePane::CreateContent(CWnd* pParent, BOOL bKeep)
{
    if (pParent == nullptr || (m_nKind != TRADEPANE_KIND_BAR && m_nKind != TRADEPANE_KIND_WEB))
        return FALSE;
    if (m_wndContent.GetSafeHwnd() == nullptr) {
        const BOOL bWeb = m_nKind == TRADEPANE_KIND_WEB;
        const DWORD dwStyle = WS_CHILD | WS_CLIPCHILDREN | (bWeb ? WS_VISIBLE : 0);
        if (!m_wndContent.Create(nullptr, nullptr, dwStyle, CRect(0, 0, 0, 0), pParent,
                bWeb ? kWebTradeID : static_cast<UINT>(GetID())))
            return FALSE;
        SetMinTrackSize(bWeb ? CSize(100, 55) : CSize(0, 0));
    }
    if (!bKeep)
        Detach();
    m_wndContent.ShowWindow(SW_SHOW);
    Attach(&m_wndContent);
    return TRUE;
}

CString CTradePane::GetTitle() const
{
    if (m_strTSID.IsEmpty() || GetMucMgr() == nullptr || GetMgrZK() == nullptr)
        return CString();
    CMgrZK2* pZK = GetMgrZK();
    for (int i = 0; i < pZK->GetServiceCount(); ++i)
        if (pZK->GetServiceID(i).CompareNoCase(m_strTSID) == 0)
            return pZK->GetServiceID(i);
    return CString();
}
