#include "trade/workspace/TradePane.h"

#include "app/GlobalServices.h"
#include "app/MucMgr.h"
#include "servers/MgrZK2.h"

IMPLEMENT_DYNCREATE(CTradePane, CXTPDockingPane)

CTradePane::CTradePane() : m_nKind(TRADEPANE_KIND_BAR), m_pDialog(nullptr) {}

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
