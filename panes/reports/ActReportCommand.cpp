/*
 * Builds the command text in one of three ways, tested in this order: no order, an order without a
 * template, an order with one. The service ID is looked up first because all three need it.
 */
#include "panes/reports/ActReportCommand.h"

#include "outside/muTrade/Order.h"
#include "servers/MgrZK2.h"
#include "servers/ServerModules.h"

CString BuildActReportCommand(const COrder* pOrder)
{
    CString strCommand;
    const int nService = pOrder != NULL && pOrder->m_pMsgSymbol != NULL ? pOrder->m_nService : 0;
    const CString strTSID = GetMgrZK()->GetServiceID(nService);
    if (pOrder == NULL) {
        strCommand.Format("%s:%s:%d:%d:%s:%d", "Q", (LPCTSTR)strTSID, 0, 0, "", 1);
        return strCommand;
    }
    if (pOrder->m_strCmdTemplate.IsEmpty()) {
        // Deal 4, trade type 0, user U and flags 2 give "Q:TSID:4:0:U:2", with the service's ID
        // for TSID.
        strCommand.Format("%s:%s:%d:%d:%s:%d", "Q", (LPCTSTR)strTSID, pOrder->m_nDeal, pOrder->m_nTradeType,
            (LPCTSTR)pOrder->m_strUID, pOrder->m_nReportFlags);
        return strCommand;
    }
    CString strNumber;
    strCommand = pOrder->m_strCmdTemplate;
    strCommand.Replace("[TSID]", strTSID);
    strNumber.Format("%d", pOrder->m_nDeal);
    strCommand.Replace("[TYPE]", strNumber);
    strNumber.Format("%d", pOrder->m_nTradeType);
    strCommand.Replace("[TT]", strNumber);
    strCommand.Replace("[UID]", pOrder->m_strUID);
    return strCommand;
}
