// A quote board in a tick pane of a shown main window, over the simulated
// market on a stopped clock.
#pragma once

#include "base/FontMgr2.h"
#include "base/FontSetting.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/muStock/muStock.h"
#include "panes/tick/TickQuoteWnd.h"
#include "quotedata/StockMgr.h"
#include "tests/panes/tick/BoardTestPane.h"
#include "platform/test/desktop/PlainWindow.h"
#include "tests/frame/MainFrameFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class CTickQuoteBoardDesktop : public CMainFrameFixture {
protected:
    void SetUp() override
    {
        CMainFrameFixture::SetUp();
        GetFontMgr2()->Init();
        m_hFeed = zultest::CreatePlainWindow();
        ASSERT_NE(m_hFeed, nullptr);
        ZNSimConfigure(7, m_nMarketStart, 0);
        ZNConnectionInfo info {"sim:", "sim:", 0, 0, 0, 30, "ZUL", 0, ""};
        ASSERT_TRUE(ZNInit(nullptr, "", "ZN", "1") && ZNSInit(m_hFeed, 1, "ZUL", "1", 3) && ZNRTConnect(&info));
        ASSERT_TRUE(m_hubParent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
        ASSERT_TRUE(m_hub.Create(&m_hubParent, ZUL_IDW_STOCKMGR));
        ASSERT_TRUE(m_hub.Init());
        g_pStockMgr = &m_hub;
        // The book fills once the session has run a while.
        ZNSimAdvance(m_nRunIn);
        Deliver();
    }
    void TearDown() override
    {
        if (m_pPane != NULL) {
            m_hub.RemoveNotifyWnd(m_pPane->GetSafeHwnd());
            // The pane deletes itself with its window.
            m_pPane->DestroyWindow();
            m_pBoard.reset();
        }
        g_pStockMgr = NULL;
        m_hub.Term();
        m_hubParent.DestroyWindow();
        ZNSFini();
        ZNFini();
        ::DestroyWindow(m_hFeed);
        CMainFrameFixture::TearDown();
    }

    // Fetches every record the market posted and sends it to the pane, as the
    // quote feed's manager and the hub do.
    void Deliver()
    {
        DeliverRecords([this](int nKind, BYTE* pRecord) {
            if (m_pPane != NULL)
                m_pPane->SendMessage(WM_ZUL_QUOTEDATA, static_cast<WPARAM>(nKind), reinterpret_cast<LPARAM>(pRecord));
            muStockZNSDataNotify(m_hFeed, nKind, reinterpret_cast<LPARAM>(pRecord));
        });
    }

    // The same for a key of the test's own in the pane: the key takes each
    // record before the sub-window does.
    void DeliverToKey(CStockKey* pKey)
    {
        DeliverRecords([this, pKey](int nKind, BYTE* pRecord) {
            pKey->OnZNSDataNotify(nKind, pRecord);
            if (m_pPane != NULL && m_pPane->m_pBoard != NULL)
                m_pPane->m_pBoard->OnZNDataNotify(nKind, pRecord, FALSE);
        });
    }

    void DeliverRecords(const std::function<void(int, BYTE*)>& send)
    {
        ZNSimSync();
        MSG msg;
        while (::PeekMessage(&msg, m_hFeed, ZN_WM_NOTIFY, ZN_WM_NOTIFY, PM_REMOVE)) {
            alignas(int) BYTE record[ZN_NOTIFY_SIZE];
            int nKind = -1;
            if (ZNGetNotify(msg.lParam, record, &nKind))
                send(nKind, record);
        }
        PumpUntilIdle();
    }

    // A pane of the main window showing the board of one symbol.
    template <class TBoard = CTickQuoteWnd>
    TBoard* Open(const char* pszSymbol, int nWidth = 340, int nHeight = 320, int nMarket = 2)
    {
        m_pPane = new CBoardTestPane;
        m_pPane->m_data.SetFontSize(m_nFontSize);
        m_pPane->m_data.SetTSEMarket(nMarket);
        if (!m_pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, nWidth, nHeight), m_pFrame, 0x7F00)
            || !m_pPane->Open(pszSymbol))
            return NULL;
        m_hub.AddNotifyWnd(m_pPane->GetSafeHwnd());
        auto pNew = std::make_unique<TBoard>();
        TBoard* pBoard = pNew.get();
        m_pBoard = std::move(pNew);
        pBoard->SetOwnerPane(m_pPane);
        if (!pBoard->CreateSubWnd(m_pPane, 1))
            return NULL;
        m_pPane->m_pBoard = pBoard;
        pBoard->MoveWindow(0, 0, nWidth, nHeight, TRUE);
        pBoard->OnSymbolChange();
        // A board that asked for arrays at once must not lose the answer to
        // the pump: the feed's plain window drops what reaches it.
        if (m_bDeliverOnOpen)
            Deliver();
        else
            PumpUntilIdle();
        return pBoard;
    }

    // The pane's font at nSize as the strip's step leaves a board: the board
    // told, the messages pumped and the board painted.
    void StepFontSize(CTickChildWnd* pBoard, int nSize)
    {
        m_pPane->m_data.SetFontSize(nSize);
        pBoard->OnChangeFontSize();
        PumpUntilIdle();
        pBoard->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        PumpUntilIdle();
    }
    // TRUE when the text, in the font table's smallest size of the text or
    // the digit face, is at most nWidth wide.
    BOOL SmallestSizeHolds(CWnd* pWnd, const CString& strText, int nWidth)
    {
        CFontSetting smallest = m_pPane->m_data.GetFontSetting();
        smallest.SetFontSize(CFontSetting::GetSizeTable().front());
        CClientDC dc(pWnd);
        BOOL bHolds = FALSE;
        for (int nType = 0; nType < 2; ++nType) {
            CFont* pOld = dc.SelectObject(smallest.GetFont(nType));
            bHolds = bHolds || dc.GetTextExtent(strText).cx <= nWidth;
            dc.SelectObject(pOld);
        }
        return bHolds;
    }
    // The pane and its board gone, for another Open.
    void ClosePane()
    {
        m_hub.RemoveNotifyWnd(m_pPane->GetSafeHwnd());
        m_pPane->DestroyWindow();
        m_pPane = NULL;
        m_pBoard.reset();
    }

    // Where the stopped clock starts, and how far it runs before a test.
    LONGLONG m_nMarketStart = SimUtcMillis(20240614, 10 * 3600000LL);
    LONGLONG m_nRunIn = 60000;
    BOOL m_bDeliverOnOpen = FALSE;
    int m_nFontSize = 14;
    HWND m_hFeed = NULL;
    CWnd m_hubParent;
    CStockMgr m_hub;
    CBoardTestPane* m_pPane = NULL;
    std::unique_ptr<CTickChildWnd> m_pBoard;
};
