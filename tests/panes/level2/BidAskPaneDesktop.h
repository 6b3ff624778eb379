// A bid/ask pane of settings of its own in a shown main window, over the
// simulated market on a stopped clock; the tests put the statistics lists
// of TSE.TW in the market and deliver what it posts.
#pragma once

#include "base/FontMgr2.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/muStock.h"
#include "outside/simmarket/SimCalendar.h"
#include "panes/level2/BidAskModeData.h"
#include "panes/level2/BidAskQuoteTable.h"
#include "panes/quote/BidAskPaneWnd.h"
#include "platform/test/desktop/PlainWindow.h"
#include "quotedata/StockMgr.h"
#include "tests/frame/MainFrameFixture.h"

#include <gtest/gtest.h>

#include <vector>

// Lets a test hold the pane's settings itself: the pane gets m_data through the overridden getter,
// so a test can write to it before the window exists as well as later.
class CTestBidAskPane : public CBidAskPaneWnd {
public:
    CBidAskModeData* GetBidAskModeData() override { return &m_data; }
    CBidAskModeData m_data;
};

// One statistics record of a list: its time, fields 40 to 43, 97, 98 and
// the limit-price part 351 of field 40 (a list row holds eight fields).
struct CStatRow {
    // Seconds since midnight: 9 * 3600 + 60 is 32460, which the table shows as 09:01:00.
    int nTime;
    int nBid;
    int nBidCount;
    int nAsk;
    int nAskCount;
    int nDeal = 0;
    int nDealCount = 0;
    int nBidAtLimit = 0;
};

class CBidAskPaneDesktop : public CMainFrameFixture {
protected:
    void SetUp() override
    {
        CMainFrameFixture::SetUp();
        GetFontMgr2()->Init();
        m_hFeed = zultest::CreatePlainWindow();
        ASSERT_NE(m_hFeed, nullptr);
        ZNSimConfigure(7, SimUtcMillis(20240614, 9 * 3600000LL), 0);
        ZNConnectionInfo info {"sim:", "sim:", 0, 0, 0, 30, "ZUL", 0, ""};
        // The && chain stops at the first call that fails. m_hFeed is the window whose
        // ZN_WM_NOTIFY messages Deliver takes out later.
        ASSERT_TRUE(ZNInit(nullptr, "", "ZN", "1") && ZNSInit(m_hFeed, 1, "ZUL", "1", 3) && ZNRTConnect(&info));
        ASSERT_TRUE(m_hubParent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
        ASSERT_TRUE(m_hub.Create(&m_hubParent, ZUL_IDW_STOCKMGR));
        ASSERT_TRUE(m_hub.Init());
        g_pStockMgr = &m_hub;
    }
    // Undoes SetUp in reverse order, the pane first, as it is registered with the hub and must
    // leave it before Term.
    void TearDown() override
    {
        if (m_pPane != NULL) {
            // The handle is read while the window still exists; after DestroyWindow, GetSafeHwnd
            // has none to give.
            m_hub.RemoveNotifyWnd(m_pPane->GetSafeHwnd());
            m_pPane->DestroyWindow();
        }
        g_pStockMgr = NULL;
        m_hub.Term();
        m_hubParent.DestroyWindow();
        ZNSFini();
        ZNFini();
        ::DestroyWindow(m_hFeed);
        CMainFrameFixture::TearDown();
    }

    // Settings are set before the pane lays itself out.
    CTestBidAskPane* Open(int nShowChart = 1, int nShowTable = 1, int cx = 400, int cy = 300, int nFreq = 105)
    {
        m_pPane = new CTestBidAskPane;
        m_pPane->m_data.SetFontSize(14);
        m_pPane->m_data.Validate();
        m_pPane->m_data.SetShowChart(nShowChart);
        m_pPane->m_data.SetShowTable(nShowTable);
        m_pPane->m_data.SetChartFreq(nFreq);
        if (!m_pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, cx, cy), m_pFrame, 0x7F00))
            return NULL;
        m_pPane->InitialUpdate();
        // Brings in the lists put into the market before Open, so a test can count the pane's
        // records as soon as Open returns.
        Deliver();
        return m_pPane;
    }

    // Carries what the market has posted to the pane and then to muStock, and lets the resulting
    // window messages run. A list changed after Open reaches the pane through this call.
    void Deliver()
    {
        ZNSimSync();
        MSG msg;
        while (::PeekMessage(&msg, m_hFeed, ZN_WM_NOTIFY, ZN_WM_NOTIFY, PM_REMOVE)) {
            // One buffer serves each turn of the loop. That works because SendMessage returns
            // after the pane has handled the record; a posted message would find the buffer
            // overwritten.
            alignas(int) BYTE record[ZN_NOTIFY_SIZE];
            int nKind = -1;
            if (!ZNGetNotify(msg.lParam, record, &nKind))
                continue;
            if (m_pPane != NULL)
                m_pPane->SendMessage(WM_ZUL_QUOTEDATA, static_cast<WPARAM>(nKind), reinterpret_cast<LPARAM>(record));
            muStockZNSDataNotify(m_hFeed, nKind, reinterpret_cast<LPARAM>(record));
        }
        PumpUntilIdle();
    }

    // The list as given, whole (kind 6) or grown (kind 5).
    static void PutList(int nList, const std::vector<CStatRow>& stats, BOOL bWhole = TRUE)
    {
        std::vector<ZNListRow> rows;
        for (const CStatRow& s : stats) {
            ZNListRow row = {};
            const short fields[ZN_LISTROW_FIELDS] = {47, 40, 41, 42, 43, 97, 98, 351};
            // Must keep the order of fields above, since both arrays are read with the same index:
            // 47 goes with nTime, 351 with nBidAtLimit.
            const int values[ZN_LISTROW_FIELDS] = {
                s.nTime, s.nBid, s.nBidCount, s.nAsk, s.nAskCount, s.nDeal, s.nDealCount, s.nBidAtLimit};
            row.m_nCount = ZN_LISTROW_FIELDS;
            for (int f = 0; f < ZN_LISTROW_FIELDS; ++f) {
                row.m_nFields[f] = fields[f];
                row.m_nValues[f] = values[f];
            }
            rows.push_back(row);
        }
        // A fatal assertion needs a function returning void. When it fails it leaves PutList, but
        // the calling test runs on.
        ASSERT_TRUE(ZNSimSetTickList("TSE.TW", nList, rows.data(), static_cast<int>(rows.size()), bWhole));
    }

    // A session's minutes from 09:00: volumes that grow each minute.
    static std::vector<CStatRow> Minutes(int nCount, int nStepSeconds = 60)
    {
        std::vector<CStatRow> rows;
        for (int i = 0; i < nCount; ++i) {
            // With the default step, row 2 has time 32520, bid 10600 with count 102, ask 20400
            // with count 204, and deal 5200 with count 52.
            CStatRow row = {9 * 3600 + i * nStepSeconds, 10000 + 300 * i, 100 + i, 20000 + 200 * i, 200 + 2 * i,
                5000 + 100 * i, 50 + i};
            rows.push_back(row);
        }
        return rows;
    }

    std::vector<int> Times()
    {
        std::vector<int> times;
        for (int i = 0; i < m_pPane->GetStatCount(); ++i)
            times.push_back(m_pPane->GetStatValue(i, 0));
        return times;
    }

    HWND m_hFeed = NULL;
    // Declared before m_hub, so it is destroyed after the child it parents.
    CWnd m_hubParent;
    CStockMgr m_hub;
    // The pane opened last. TearDown uses it unless it is NULL, so a test that destroys the pane
    // early sets this to NULL or opens another.
    CTestBidAskPane* m_pPane = NULL;
};
