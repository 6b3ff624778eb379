#include "panes/reports/QuickReportProvider.h"

#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/DealMgr.h"
#include "panes/reports/QuickReportPaneImpl.h"
#include "panes/reports/QuickReportRow.h"
#include "platform/kit/XTPReportNotify.h"
#include "trade/viewbase/MutRecItemButtons.h"

#include <algorithm>

unsigned long long CQuickReportProvider::NewStamp()
{
    // The lists live on the main thread.
    static unsigned long long s_nStamp = 0;
    return ++s_nStamp;
}

const COrder& CQuickReportProvider::HeldOrder(int nRow, unsigned long long& nStamp)
{
    m_heldOrder = GetOrder(nRow);
    nStamp = NewStamp();
    return m_heldOrder;
}

int CQuickReportProvider::HitTestLink(int nItem, CPoint* pPoint)
{
    if (pPoint == nullptr || m_pReport == nullptr || m_pReport->GetSafeHwnd() == NULL)
        return 0;
    CXTPReportRow* pRow = m_pReport->HitTest(*pPoint);
    return pRow != nullptr && IsItemActive(nItem, pRow->GetIndex()) ? 1 : 0;
}

CRowCmdLink* CQuickReportProvider::PickLink(NMHDR* pNotify, CRowCmdLinkArray* pLinks, UINT nFlags, BOOL bEnable)
{
    auto* pItem = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(pNotify);
    if (pItem == nullptr || pItem->pColumn == nullptr || pLinks == nullptr)
        return nullptr;
    CRowCmdLink* pPicked = nullptr;
    for (int i = 0; i < pLinks->GetSize(); ++i) {
        CRowCmdLink* pLink = pLinks->GetLink(i);
        pLink->m_bFramed = bEnable && SetLinkCommand(pItem->pColumn->GetItemIndex(), i, pLink, nFlags) == 1;
        if (pLink->m_bFramed && pLink->m_rcHit.left <= pItem->pt.x && pLink->m_rcHit.right >= pItem->pt.x)
            pPicked = pLink;
    }
    if (pPicked != nullptr) {
        pItem->pt.x = static_cast<LONG>(pPicked->m_nCmdID);
        pItem->pt.y = 0;
    }
    return pPicked;
}

int CQuickReportProvider::SetLinkCommand(int nItem, int nLink, CRowCmdLink* pLink, UINT nFlags)
{
    struct Command {
        int nItem;
        int nLink;
        UINT nBit;
        UINT nCmdID;
        int nImage;
    };
    static const Command kCommands[] = {{3, 0, 0x1, QUICKREPORT_CMD_CANCEL, 4}, {3, 1, 0x2, QUICKREPORT_CMD_MODIFYPRICE, 5},
        {3, 2, 0x4, QUICKREPORT_CMD_MODIFYQTY, 10}, {18, 0, 0x100, QUICKREPORT_CMD_DETAIL, 12}};
    if (pLink == nullptr)
        return -1;
    for (const Command& command : kCommands)
        if (command.nItem == nItem && command.nLink == nLink) {
            if ((nFlags & command.nBit) == 0)
                return 0;
            pLink->m_nCmdID = command.nCmdID;
            pLink->m_nImage = command.nImage;
            return 1;
        }
    return 0;
}

BOOL CQuickReportProvider::GetCheckedOrders(std::vector<COrder>& orders)
{
    CXTPReportRecords* pRecords = m_pReport != nullptr ? m_pReport->GetRecords() : nullptr;
    if (pRecords == nullptr)
        return FALSE;
    const int nRows = IsVirtualMode() ? m_pReport->GetRows()->GetCount() : pRecords->GetCount();
    for (int i = 0; i < nRows; ++i) {
        if (!IsRowChecked(i))
            continue;
        COrder order = GetOrder(i);
        order.m_nGridRow = i;
        orders.push_back(order);
    }
    return TRUE;
}

BOOL CQuickReportProvider::IsVirtualMode() const
{
    return m_pReport != nullptr && m_pReport->IsVirtualMode();
}

BOOL CQuickReportProvider::ReportAccount(const BYTE* pRecord, CTSPtr<ITSObject>& object, ZKP_ACCOUNT_INFO& info) const
{
    if (pRecord == nullptr || m_pPane == nullptr)
        return FALSE;
    object = DealMgr()->GetTSObject(ZKPGetText(pRecord, ZK_NOTIFY_TSID_OFFSET, ZK_NOTIFY_TSID_SIZE));
    return object
        && m_pPane->BuildAccInfoFor(object.Get(), &info, ZKPGetText(pRecord, ZK_NOTIFY_ACCOUNT_OFFSET, ZK_NOTIFY_ACCOUNT_SIZE),
            ZKPGetInt(pRecord, ZK_NOTIFY_ACCKIND_OFFSET));
}

BOOL CQuickReportProvider::PrepareQuery(int nKind, CTSPtr<ITSRequest>& request) const
{
    TSAccountRecord account;
    if (m_pPane == nullptr || !m_pPane->GetSelectedAccount(account) || !CQuickReportPaneImpl::KindAcceptsType(nKind, account.m_nType))
        return FALSE;
    if (request && request->IsPending())
        request->Cancel();
    return TRUE;
}

BOOL CQuickReportProvider::SendListQuery(
    CTSPtr<ITSRequest>& request, int nList, const std::function<int(ITSObject*, ITSRequest**)>& make) const
{
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject(DealMgr()->GetActServiceTSID());
    if (!object)
        return FALSE;
    request = CTSPtr<ITSRequest>();
    if (make(object.Get(), &request) == 0 || !request)
        return FALSE;
    ZKP_ACCOUNT_INFO account {};
    if (!m_pPane->BuildAccInfo(object.Get(), &account) || request->SetAccountInfo(&account) < 0)
        return FALSE;
    return m_pPane->SendRequest(request.Get(), nList);
}

ZKP_QUERYORDERNO_INFO CQuickReportProvider::OrderNoFetch(const BYTE* pRecord, int nMode)
{
    ZKP_QUERYORDERNO_INFO fetch;
    fetch.nCode = ZKPGetInt(pRecord, ZK_NOTIFY_MATCH_MARKET_OFFSET);
    ZKPPutText(fetch.szID1, sizeof(fetch.szID1), ZKPGetText(pRecord, ZK_NOTIFY_MATCH_ID1_OFFSET, ZK_NOTIFY_MATCH_ID_SIZE));
    ZKPPutText(fetch.szOrderNo, sizeof(fetch.szOrderNo), ZKPGetText(pRecord, ZK_NOTIFY_MATCH_ORDERNO_OFFSET, ZK_NOTIFY_MATCH_ORDERNO_SIZE));
    fetch.nMode = nMode;
    if (nMode == ZKP_FETCH_MATCHES) {
        fetch.nSelector1 = ZKPGetInt(pRecord, ZK_NOTIFY_MATCH_FILLS_OFFSET + 4);
        fetch.nSelector2 = ZKPGetInt(pRecord, ZK_NOTIFY_MATCH_FILLS_OFFSET + 8);
    }
    return fetch;
}

std::vector<ZKP_QUERYOID_INFO> CQuickReportProvider::IdFetches(const BYTE* pRecord, int nMode)
{
    std::vector<ZKP_QUERYOID_INFO> fetches;
    const int nCount = std::min(ZKPGetInt(pRecord, ZK_NOTIFY_ORDER_COUNT_OFFSET), ZK_NOTIFY_ORDER_MAX);
    for (int i = 0; i < nCount; ++i) {
        ZKP_QUERYOID_INFO fetch;
        fetch.nCode = ZKPGetInt(pRecord, ZK_NOTIFY_ORDER_MARKETS_OFFSET + 4 * i);
        ZKPPutText(fetch.szOID, sizeof(fetch.szOID),
            ZKPGetText(pRecord, ZK_NOTIFY_ORDER_IDS_OFFSET + ZK_NOTIFY_ORDER_ID_SIZE * i, ZK_NOTIFY_ORDER_ID_SIZE));
        fetch.nMode = nMode;
        fetches.push_back(fetch);
    }
    return fetches;
}
