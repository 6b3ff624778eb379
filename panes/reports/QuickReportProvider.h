// CQuickReportProvider: what serves one list of the quick report pane for
// one market kind: it sends the list's query, fills the list from the
// result, takes the orders and fills the trading server pushes, and answers
// the list's cell, click and sort events.
#pragma once

#include "outside/ZKProxy2/TSObject.h"
#include "outside/ZKProxy2/ZKPOrderRecords.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/muTrade/Order.h"
#include "platform/kit.h"

#include <functional>
#include <vector>

class CQuickReportPaneImpl;
class CRowCmdLink;
class CRowCmdLinkArray;
struct XTP_NM_REPORTRECORDITEM;

// The kind codes a pane tells the others of its query by.
#define QUICKREPORT_KINDCODE_STOCK 1
#define QUICKREPORT_KINDCODE_FUTOPT 2
#define QUICKREPORT_KINDCODE_HK 3

class CQuickReportProvider {
public:
    CQuickReportProvider(CXTPReportControl* pReport, CQuickReportPaneImpl* pPane) : m_pReport(pReport), m_pPane(pPane) { }
    virtual ~CQuickReportProvider() = default;

    // TRUE: a request was sent and is under way.
    virtual BOOL Query(BOOL bAuto) = 0;
    // A pushed report of one order (0x496 kind 5) and of a set of order ids
    // (kind 4); FALSE changes nothing.
    virtual BOOL OnOrderReport(const BYTE* pRecord) = 0;
    virtual BOOL OnMatchReport(const BYTE* pRecord) = 0;
    // The request of the list is done: the list from its result.
    virtual BOOL OnQueryResult() = 0;
    // The item of the check column; one no column has for a list without.
    virtual int GetCheckItem() = 0;

    virtual int SetSortItem(CXTPReportColumn*, LPARAM) { return -1; }
    virtual void ApplyDefaultSort() { }
    virtual void OnLinkClick(NMHDR*, LRESULT*) { }
    // The order a shown row stands for; an empty one for none.
    virtual COrder GetOrder(int) { return COrder(); }
    // A header column of the list clicked, its item and sort direction.
    virtual void OnColumnSort(int, int) { }
    // The same held by the provider, valid until its next call; nStamp
    // takes a number no other held order has had, so a copy kept with its
    // stamp stays good while the stamp comes back unchanged.
    virtual const COrder& HeldOrder(int nRow, unsigned long long& nStamp);
    virtual void PrepareItem(NMHDR*, LRESULT*) { }
    virtual CRowCmdLink* OnItemClick(NMHDR*, LRESULT*) { return nullptr; }
    virtual int SetChecks(BOOL, BOOL) { return 0; }
    virtual void SortRows(NMHDR*, LRESULT*) { }
    virtual BOOL IsItemActive(int, int) { return FALSE; }
    virtual bool IsRowChecked(int) { return false; }

    // Whether the cell of item nItem under the point is a live link.
    int HitTestLink(int nItem, CPoint* pPoint);
    // Every checked row's order appended, each with its row.
    BOOL GetCheckedOrders(std::vector<COrder>& orders);
    BOOL IsVirtualMode() const;
    // Each of a button cell's links set for an order's action flags and
    // shown when bEnable and set; the last shown link under the
    // notification's point is picked, and the point's x takes its command.
    static CRowCmdLink* PickLink(NMHDR* pNotify, CRowCmdLinkArray* pLinks, UINT nFlags, BOOL bEnable);
    // 1 when link nLink of item nItem took its command and image from the
    // flags, 0 when the flags leave it unset, -1 for no link.
    static int SetLinkCommand(int nItem, int nLink, CRowCmdLink* pLink, UINT nFlags);

    CXTPReportControl* GetReport() const { return m_pReport; }
    CQuickReportPaneImpl* GetPane() const { return m_pPane; }

protected:
    // The flag the list's row records are built with: TRUE for the trade
    // report's lists.
    virtual BOOL GetRowFlag() const { return FALSE; }
    // A stamp no held order has had yet; never 0.
    static unsigned long long NewStamp();

    // The trading-system object of a 0x496 record's service and the
    // request information of its account; FALSE for an account not listed.
    BOOL ReportAccount(const BYTE* pRecord, CTSPtr<ITSObject>& object, ZKP_ACCOUNT_INFO& info) const;
    // FALSE without a selected account of the kind; the list's request still
    // under way is cancelled, so only the new one answers.
    BOOL PrepareQuery(int nKind, CTSPtr<ITSRequest>& request) const;
    // The request made by make for the active service's object, given the
    // selected account and started for list nList.
    BOOL SendListQuery(CTSPtr<ITSRequest>& request, int nList,
        const std::function<int(ITSObject*, ITSRequest**)>& make) const;
    // The fetch of the one order a 0x496 kind-5 record names.
    static ZKP_QUERYORDERNO_INFO OrderNoFetch(const BYTE* pRecord, int nMode);
    // The fetches of the order ids a kind-4 record names, at most six.
    static std::vector<ZKP_QUERYOID_INFO> IdFetches(const BYTE* pRecord, int nMode);

    CXTPReportControl* m_pReport;
    CQuickReportPaneImpl* m_pPane;

private:
    COrder m_heldOrder;
};

// The trade report pane's providers answer the same interface.
using CTradeReportProvider = CQuickReportProvider;
