// A quote pane over the simulated market, outside a pane frame, with the
// hub it reads, and the picture helpers its tests share.
#pragma once

#include "base/AppPaths.h"
#include "panes/quote/QuotePaneWnd.h"
#include "base/KeyPoolName.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "tests/panes/quote/TradeRecord.h"
#include "outside/muStock/StockKey.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muTitle/MUTitleMgr.h"
#include "outside/muStock/muStockConstants.h"
#include "panes/quote/QuoteModeData.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "outside/muCommon/muCommon.h"
#include "quotedata/StockMgr.h"
#include "tests/quotedata/SimulatedMarket.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

// A quote pane with its own settings, outside a pane frame.
class CTestQuotePane : public CQuotePaneWnd {
public:
    CQuoteModeData* GetModeData() override { return &m_data; }
    CQuoteModeData m_data;
};

const char kTwice[] = "2330.TW,2317.TW,2330.TW,0050.TW";
const char kForty[] = "2330.TW,2317.TW,2454.TW,2308.TW,2382.TW,2412.TW,2881.TW,2882.TW,2891.TW,2886.TW,"
                      "2884.TW,2885.TW,2892.TW,2880.TW,2883.TW,2887.TW,2890.TW,5880.TW,2303.TW,3711.TW,"
                      "2002.TW,1301.TW,1303.TW,1326.TW,6505.TW,1216.TW,2207.TW,2603.TW,2609.TW,2615.TW,"
                      "3008.TW,2357.TW,2395.TW,3034.TW,3037.TW,2379.TW,2345.TW,3231.TW,2356.TW,4938.TW";
constexpr COLORREF kMarker = RGB(1, 2, 3);

// The hub over the simulated market, with its window, as the panes use it.
class CQuotePaneFixture : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ZulResetAppPaths();
        GetAppPaths()->Init(NULL);
        ASSERT_TRUE(zultest::StartSimulatedMarket());
        ASSERT_TRUE(m_hubParent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
        ASSERT_TRUE(m_hub.Create(&m_hubParent, ZUL_IDW_STOCKMGR));
        ASSERT_TRUE(m_hub.Init());
        g_pStockMgr = &m_hub;
        m_hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 640, 400);
        ASSERT_NE(m_hParent, nullptr);
    }
    void TearDown() override
    {
        if (m_pPane != nullptr && ::IsWindow(m_pPane->GetSafeHwnd()))
            m_pPane->DestroyWindow();
        ZNSFini();
        DestroyWindow(m_hParent);
        g_pStockMgr = NULL;
        m_hub.Term();
        m_hubParent.DestroyWindow();
        ZNFini();
        CHeadlessDesktop::TearDown();
    }

    // The title's columns are fields joined by ";"; by default code, name,
    // last, change, change % and volume; the column widths saved, when given.
    CTestQuotePane* Open(const char* pszCodes, int nRow, int nColumn, const char* pszTitle = "1;2;48;78;79;80",
        const std::vector<UINT>& widths = {})
    {
        m_pPane = new CTestQuotePane;
        m_hub.GetTitleMgr()->AddNewTitle("T_TEST", "test", 0, pszTitle);
        m_pPane->m_data.m_strTitleListID = "T_TEST";
        m_pPane->m_data.m_arrColumnWidth = widths;
        m_pPane->m_data.m_nRow = nRow;
        m_pPane->m_data.m_nColumn = nColumn;
        CListID id;
        id.SetData(5, pszCodes, 0);
        m_pPane->m_data.SetListID(id);
        if (!m_pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 300), CWnd::FromHandle(m_hParent), 1))
            return nullptr;
        m_pPane->InitialUpdate();
        m_pPane->SetPaneActive(TRUE);
        // Shown, as the page view shows the panes of its page.
        m_pPane->SetTimerPaused(FALSE);
        PumpUntilIdle();
        return m_pPane;
    }

    // The pane on a user's list of its own; a "name:" item heads a group.
    CTestQuotePane* OpenOwnList(const char* pszID, const char* pszCodes, int nRow = 1, int nColumn = 1)
    {
        if (!m_hub.GetSymbolListMgr()->AddSymbolList(pszID, 1, pszID, pszCodes, FALSE)
            || Open("2330.TW", nRow, nColumn) == nullptr)
            return nullptr;
        CListID id;
        id.SetData(1, pszID, 0);
        m_pPane->m_data.SetListID(id);
        m_pPane->InitialUpdate();
        return m_pPane;
    }

    // Sent through the hub, as the library's notifications come; by default
    // a price above the last.
    void SendTrade(const char* pszCode, int nPriceStep = 1000)
    {
        CStockkeyPoolMgr pool;
        pool.Init(ZUL_KEYPOOL_NAME);
        ASSERT_TRUE(pool.AddPoolStockKey(pszCode, TRUE, FALSE, TRUE));
        CStockKey* pKey = pool.GetPoolStockKey(pszCode);
        ASSERT_NE(pKey, nullptr);
        ZNSymbolNotify record = zultest::TradeRecord(pszCode, pKey->GetField(MU_FIELD_LAST) + nPriceStep);
        m_hub.SendMessage(WM_ZUL_QUOTEDATA, ZNS_SymbolTick, reinterpret_cast<LPARAM>(&record));
    }

    // A header notification of tile 0 about column nCol.
    void NotifyFromGrid(UINT nCode, int nCol, int nWidth)
    {
        NMTABLECELL info = {};
        info.hdr.hwndFrom = m_pPane->GetGrid(0)->GetSafeHwnd();
        info.hdr.idFrom = QUOTE_GRID_ID_BASE;
        info.hdr.code = nCode;
        info.nRow = -1;
        info.nCol = nCol;
        info.nWidth = nWidth;
        m_pPane->SendMessage(WM_NOTIFY, QUOTE_GRID_ID_BASE, reinterpret_cast<LPARAM>(&info));
    }

    LRESULT SendToPane(int nKind, const void* pRecord)
    {
        return m_pPane->SendMessage(WM_ZUL_QUOTEDATA, static_cast<WPARAM>(nKind), reinterpret_cast<LPARAM>(pRecord));
    }

    // The server posts its records to the parent window from here on; the
    // tests hand the pane its back-processing records one at a time.
    void TakeServerRecords() { ASSERT_TRUE(ZNSInit(m_hParent, 0, "", "", 0)); }
    // The next kind-26 record waiting, handed to the pane; FALSE for none.
    BOOL DeliverBackProcRecord()
    {
        MSG msg;
        while (::PeekMessage(&msg, m_hParent, ZN_WM_NOTIFY, ZN_WM_NOTIFY, PM_REMOVE)) {
            alignas(int) BYTE record[ZN_NOTIFY_SIZE] = {};
            int nKind = ZNS_Invalid;
            if (ZNGetNotify(msg.lParam, record, &nKind) && nKind == ZNS_BackProcStatus) {
                SendToPane(nKind, record);
                return TRUE;
            }
        }
        return FALSE;
    }

    // Paints the tile over, so that what is drawn after shows.
    static void Mark(HWND hGrid)
    {
        HDC hdc = ::GetDC(hGrid);
        RECT rect;
        ::GetClientRect(hGrid, &rect);
        HBRUSH hBrush = ::CreateSolidBrush(kMarker);
        ::FillRect(hdc, &rect, hBrush);
        ::DeleteObject(hBrush);
        ::ReleaseDC(hGrid, hdc);
    }

    // Per visible row, which columns were drawn again since Mark.
    std::vector<std::string> Redrawn(HWND hGrid, int nRows, int nColumns)
    {
        std::vector<std::string> rows;
        CQuoteGridWnd* pGrid = m_pPane->GetGrid(0);
        HDC hdc = ::GetDC(hGrid);
        for (int j = 0; j < nRows; ++j) {
            std::string row;
            for (int c = 0; c < nColumns; ++c) {
                CRect rect;
                pGrid->GetCellRect(j, c, &rect);
                row += ::GetPixel(hdc, rect.left + 2, rect.top + 2) == kMarker ? '.' : 'x';
            }
            rows.push_back(row);
        }
        ::ReleaseDC(hGrid, hdc);
        return rows;
    }

    CWnd m_hubParent;
    CStockMgr m_hub;
    HWND m_hParent = nullptr;
    CTestQuotePane* m_pPane = nullptr;
};

// The same with the TW language pack: menus, questions and dialogs, whose
// boxes go through the window system.
class CQuotePanePackFixture : public CQuotePaneFixture {
protected:
    void SetUp() override
    {
        CQuotePaneFixture::SetUp();
        m_hPack = ::LoadLibrary("muVersion");
        ASSERT_NE(m_hPack, nullptr);
        AfxSetResourceHandle(m_hPack);
        static const MU_WINDOW_CALLS s_calls = {BoxThroughUser, DoModalThroughWnd, NULL};
        muSetWindowCalls(&s_calls);
    }
    void TearDown() override
    {
        muSetWindowCalls(NULL);
        CQuotePaneFixture::TearDown();
        AfxSetResourceHandle(NULL);
        ::FreeLibrary(m_hPack);
    }

    static int BoxThroughUser(HWND hOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
    {
        return ::MessageBox(hOwner, lpszText, lpszCaption, nType);
    }
    static INT_PTR DoModalThroughWnd(CWnd* pDialog)
    {
        auto* pModal = dynamic_cast<CDialog*>(pDialog);
        return pModal != NULL ? pModal->DoModal() : -1;
    }

    HMODULE m_hPack = nullptr;
};
