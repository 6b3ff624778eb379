// A pushed order report reaching the quick report's stock order list of
// 10,000 orders: the trading server's 0x496 notice of an order sent at the
// brokerage test service, handed to the pane as the frame hands it on, the
// order fetched from the proxy's book, merged on top and the first page
// repainted; beside the proxy's fetch of that order alone.
#include "bench/trade/TradeBenchSession.h"
#include "outside/ZKProxy2/ZKObj.h"
#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/muTradeConstants.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/core/PtrArray.h"
#include "panes/QuickReportPaneWnd.h"
#include "panes/reports/QuickReportModeData.h"
#include "panes/reports/QuickReportPane.h"
#include "panes/reports/QuickReportPaneImpl.h"
#include "panes/reports/QuickReportProviders.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

const int kOrders = 10000;

// 10,000 orders held as the pane's answer; a merged record replaces the one
// of its id or joins at the end.
class CHeldOrders : public CTSRefCounted<ITSResultQueryOrder> {
public:
    explicit CHeldOrders(int nCount)
    {
        m_records.resize(static_cast<size_t>(nCount));
        for (int i = 0; i < nCount; ++i) {
            BYTE* p = m_records[static_cast<size_t>(i)].data;
            CString strID;
            strID.Format("B%07d", i);
            ZKPPutText(p, ZKP_QO_OID_OFFSET, ZKP_QO_ID_SIZE, strID);
            ZKPPutText(p, ZKP_QO_ORDERNO_OFFSET, ZKP_QO_ID_SIZE, strID);
            ZKPPutText(p, ZKP_QO_SYMBOL_OFFSET, ZKP_QO_SYMBOL_SIZE, "2330.TW");
            ZKPPutText(p, ZKP_QO_ACCOUNT_OFFSET, ZKP_QO_ID_SIZE, CTradeBenchSession::kAccount);
            ZKPPutInt(p, ZKP_QO_SIDE_OFFSET, 1 + i % 2);
            ZKPPutInt(p, ZKP_QO_QTY_OFFSET, 1000 * (1 + i % 5));
            ZKPPutInt(p, ZKP_QO_FLAGS_OFFSET, 7);
            ZKPPutInt(p, ZKP_QO_STATE_OFFSET, 1);
            ZKPPutInt(p, ZKP_QO_SVCSTATE_OFFSET, 10);
            ZKPPutInt(p, ZKP_QO_CREATEDATE_OFFSET, 20261228);
            ZKPPutInt(p, ZKP_QO_CREATETIME_OFFSET, 90000 + i % 3600);
            m_index[std::string(strID)] = i;
        }
    }
    int GetCount() override { return static_cast<int>(m_records.size()); }
    const ZKP_QUERYORDER_RECORD* GetRecord(int nIndex) override { return &m_records[static_cast<size_t>(nIndex)]; }
    int MergeRecord(const ZKP_QUERYORDER_RECORD* pRecord, BOOL* pbNew) override
    {
        const std::string strID(ZKPGetText(pRecord->data, ZKP_QO_OID_OFFSET, ZKP_QO_ID_SIZE));
        auto found = m_index.find(strID);
        const bool bNew = found == m_index.end();
        const int nIndex = bNew ? GetCount() : found->second;
        if (bNew) {
            m_records.push_back(*pRecord);
            m_index[strID] = nIndex;
        } else {
            m_records[static_cast<size_t>(nIndex)] = *pRecord;
        }
        if (pbNew != nullptr)
            *pbNew = bNew ? TRUE : FALSE;
        return nIndex;
    }

private:
    std::vector<ZKP_QUERYORDER_RECORD> m_records;
    std::map<std::string, int> m_index;
};

class CBenchQuickReportPane : public CQuickReportPaneWnd {
public:
    CQuickReportModeData* GetQuickReportModeData() override { return &m_data; }
    CQuickReportModeData m_data;
};

void PumpFor(int nMilliseconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(nMilliseconds);
    MSG msg;
    while (std::chrono::steady_clock::now() < deadline) {
        while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// The logged-in pane of layout 0 over 10,000 held orders, and the notice of
// one working order sent at the desk.
struct CPushFixture {
    CPushFixture() : session(1200, 800)
    {
        if (!session.m_bStarted)
            return;
        // A Monday in session, Taipei time, the market standing still.
        LONGLONG nOpen = 0;
        if (!SimParseLocalMinute("202612281000", &nOpen))
            return;
        session.m_session.Sim().Market().SetClock(nOpen, 0);
        DealMgr()->SetConnState(2, DealMgr()->GetActServiceTSID());
        // The pane's window deletes itself when destroyed.
        pPane = new CBenchQuickReportPane;
        pPane->m_data.SetLayout(0);
        if (!pPane->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1200, 800), &session.m_parent, 1))
            return;
        pPane->InitialUpdate();
        pDialog = pPane->GetReportPage();
        if (pDialog == nullptr)
            return;
        CQuickReportPaneImpl* pImpl = pDialog->GetImpl();
        pList = &pImpl->GetOrderList();
        // The pane's own first query answered before its answer is replaced.
        PumpFor(1500);
        pProvider = dynamic_cast<CQuickStockAuthProvider*>(pImpl->GetOrderProvider());
        if (pProvider == nullptr || !SendWorkingOrder())
            return;
        // The notices go to the session's window, which nobody pumps but this.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (notice.empty() && std::chrono::steady_clock::now() < deadline) {
            MSG msg;
            while (::PeekMessage(&msg, session.m_notices.m_hWnd, ZK_WM_NOTIFY, ZK_WM_NOTIFY, PM_REMOVE)) {
                int nKind = -1;
                BYTE record[ZK_NOTIFY_RECORD_SIZE] = {};
                if (ZKGetNotify(msg.lParam, record, &nKind) && nKind == ZK_NOTIFY_ORDERS)
                    notice.assign(record, record + ZK_NOTIFY_RECORD_SIZE);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (notice.empty())
            return;
        CTSPtr<ITSResultQueryOrder> held(new CHeldOrders(kOrders));
        pProvider->HoldResult(held.Get());
        pProvider->RebuildList();
        pList->Populate();
        bReady = pList->GetRows()->GetCount() == kOrders;
    }
    BOOL SendWorkingOrder()
    {
        COrder order;
        order.SetProductKind(0);
        order.SetMarket(COrderUtil::Transform(0));
        order.SetAccount(CTradeBenchSession::kAccount);
        order.SetSide('B');
        order.SetSymbol("2330.TW");
        order.SetQuantity(1000);
        order.SetPriceType(0);
        order.SetPrice(1);
        order.SetTimeInForce('R');
        CPtrArray orders;
        orders.Add(&order);
        int nCount = -1;
        return DealMgr()->SendOrder(orders, MUT_AUTH_NEW, &nCount, NULL);
    }
    void DrawPage()
    {
        CClientDC dc(pList);
        pList->OnDraw(&dc);
    }

    CTradeBenchSession session;
    CBenchQuickReportPane* pPane = nullptr;
    CQuickReportPane* pDialog = nullptr;
    CMutReportCtrl* pList = nullptr;
    CQuickStockAuthProvider* pProvider = nullptr;
    std::vector<BYTE> notice;
    bool bReady = false;
};

// One pane and session for both benchmarks, left for the process's end: the
// session's quote hub is the process's stock manager from then on.
CPushFixture& Fixture()
{
    static CPushFixture* s_pFixture = new CPushFixture;
    return *s_pFixture;
}

void BM_PushedOrderReportToPage(benchmark::State& state)
{
    CPushFixture& fixture = Fixture();
    if (!fixture.bReady) {
        state.SkipWithError("the pane over the test service did not start");
        return;
    }
    for (auto _ : state) {
        fixture.pDialog->SendMessage(MUT_WM_TRADE_NOTIFY, ZK_NOTIFY_ORDERS, reinterpret_cast<LPARAM>(fixture.notice.data()));
        fixture.DrawPage();
    }
    state.SetLabel(std::to_string(fixture.pList->GetRows()->GetCount()) + " rows");
}
BENCHMARK(BM_PushedOrderReportToPage)->Unit(benchmark::kMillisecond);

// Floor: the proxy's fetch of the reported order from its book, alone.
void BM_PushedOrderFetchFloor(benchmark::State& state)
{
    CPushFixture& fixture = Fixture();
    if (!fixture.bReady) {
        state.SkipWithError("the pane over the test service did not start");
        return;
    }
    const BYTE* pRecord = fixture.notice.data();
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject(ZKPGetText(pRecord, ZK_NOTIFY_TSID_OFFSET, ZK_NOTIFY_TSID_SIZE));
    ZKP_ACCOUNT_INFO account {};
    const TSAccountRecord* pAccount = fixture.pDialog->GetImpl()->FindAccount(
        ZKPGetText(pRecord, ZK_NOTIFY_ACCOUNT_OFFSET, ZK_NOTIFY_ACCOUNT_SIZE), ZKPGetInt(pRecord, ZK_NOTIFY_ACCKIND_OFFSET));
    if (!object || pAccount == nullptr
        || !DealMgr()->BuildRequestAccInfo(object.Get(), &account, pAccount->m_strID, pAccount->m_strKey, '5')) {
        state.SkipWithError("no account for the notice");
        return;
    }
    ZKP_QUERYOID_INFO fetch;
    fetch.nCode = ZKPGetInt(pRecord, ZK_NOTIFY_ORDER_MARKETS_OFFSET);
    ZKPPutText(fetch.szOID, sizeof(fetch.szOID), ZKPGetText(pRecord, ZK_NOTIFY_ORDER_IDS_OFFSET, ZK_NOTIFY_ORDER_ID_SIZE));
    fetch.nMode = ZKP_FETCH_ORDER;
    CTSPtr<ITSResultQueryOrderMatch> first;
    if (ZKPGet_QueryOrderMatch(object.Get(), &account, &fetch, &first) == 0 || !first || first->GetOrderRecord() == nullptr) {
        state.SkipWithError("the proxy's book does not hold the reported order");
        return;
    }
    for (auto _ : state) {
        CTSPtr<ITSResultQueryOrderMatch> fetched;
        benchmark::DoNotOptimize(ZKPGet_QueryOrderMatch(object.Get(), &account, &fetch, &fetched));
    }
}
BENCHMARK(BM_PushedOrderFetchFloor)->Unit(benchmark::kMicrosecond);

}
