// A sector pane over the simulated market, outside a pane frame, with the
// hub it reads and the traditional Chinese language pack for its texts.
#pragma once

#include "base/AppPaths.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "panes/sector/SectorModeData.h"
#include "panes/sector/SectorPaneWnd.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "quotedata/StockMgr.h"
#include "tests/quotedata/SimulatedMarket.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

// A bitmap of the grid's client size, filled with an off colour, to draw into.
struct CGridCanvas {
    explicit CGridCanvas(CWnd& grid)
    {
        CRect rcClient;
        grid.GetClientRect(rcClient);
        CClientDC screen(&grid);
        dc.CreateCompatibleDC(&screen);
        bitmap.CreateCompatibleBitmap(&screen, rcClient.Width(), rcClient.Height());
        pOld = dc.SelectObject(&bitmap);
        dc.FillSolidRect(rcClient, RGB(1, 2, 3));
    }
    ~CGridCanvas() { dc.SelectObject(pOld); }
    CGridCanvas(const CGridCanvas&) = delete;
    CGridCanvas& operator=(const CGridCanvas&) = delete;
    CDC dc;
    CBitmap bitmap;
    CBitmap* pOld = nullptr;
};

// A sector pane with its own settings; it records what it hands the page.
class CTestSectorPane : public CSectorPaneWnd {
public:
    CSectorModeData* GetSectorModeData() override { return &m_data; }
    void BroadcastSectorSymbol(const CString& strSymbol, int nActivation) override
    {
        m_broadcasts.push_back(std::string(strSymbol) + "/" + std::to_string(nActivation));
    }
    CSectorModeData m_data;
    std::vector<std::string> m_broadcasts;
};

class CSectorPaneFixture : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ZulResetAppPaths();
        GetAppPaths()->Init(NULL);
        m_hPack = ::LoadLibrary("muVersion");
        ASSERT_NE(m_hPack, nullptr);
        AfxSetResourceHandle(m_hPack);
        ASSERT_TRUE(zultest::StartSimulatedMarket());
        ASSERT_TRUE(m_hubParent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
        ASSERT_TRUE(m_hub.Create(&m_hubParent, ZUL_IDW_STOCKMGR));
        ASSERT_TRUE(m_hub.Init());
        g_pStockMgr = &m_hub;
        m_hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 900, 700);
        ASSERT_NE(m_hParent, nullptr);
    }
    void TearDown() override
    {
        for (CTestSectorPane* pPane : m_panes) {
            if (::IsWindow(pPane->GetSafeHwnd()))
                pPane->DestroyWindow();
        }
        ZNSFini();
        DestroyWindow(m_hParent);
        g_pStockMgr = NULL;
        m_hub.Term();
        m_hubParent.DestroyWindow();
        ZNFini();
        AfxSetResourceHandle(NULL);
        ::FreeLibrary(m_hPack);
        CSectorPaneWnd::SetSortDirection(0);
        CHeadlessDesktop::TearDown();
    }

    // The shipped page's settings, with GROUP and SUBGROUP in place of its own.
    static void Ship(CSectorModeData& data, const char* pszGroup, const char* pszSubgroup)
    {
        data.SetInitFlag(1);
        data.SetGroupIdx(pszGroup);
        data.SetGroupSubIdx(pszSubgroup);
        data.SetCycleMode(1);
        data.Validate();
    }

    CTestSectorPane* Open(const char* pszGroup = "1", const char* pszSubgroup = "1,1", int cx = 800, int cy = 600,
        int nLayout = 2, int nType = 1)
    {
        auto* pPane = new CTestSectorPane;
        Ship(pPane->m_data, pszGroup, pszSubgroup);
        pPane->m_data.SetLayout(nLayout)->SetType(nType);
        if (!pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, cx, cy), CWnd::FromHandle(m_hParent), 1)) {
            delete pPane;
            return nullptr;
        }
        m_panes.push_back(pPane);
        pPane->InitialUpdate();
        pPane->SetPaneActive(TRUE);
        pPane->SetTimerPaused(FALSE);
        PumpUntilIdle();
        return pPane;
    }

    // The market moves on; its records reach the hub and the panes.
    void Advance(LONGLONG nMillis)
    {
        ZNSimAdvance(nMillis);
        PumpUntilIdle();
    }

    // A quote of the reference and the last in the library's units (hundredths
    // of a point for an index), handed to the key as its record would be;
    // the change and its ratio follow.
    static void SetQuote(CStockKey* pKey, int nRef, int nLast, int nVolume = -1)
    {
        ZNSymbolNotify record;
        memset(&record, 0, sizeof(record));
        CString strID;
        pKey->GetID(strID, 0);
        strncpy(record.m_szCode, strID, sizeof(record.m_szCode) - 1);
        for (int& nValue : record.m_nValues)
            nValue = ZN_NOVALUE;
        record.m_dwMask = ZNFieldBit(ZNF_REF) | ZNFieldBit(ZNF_PRICE);
        record.m_nValues[ZNF_REF] = nRef;
        record.m_nValues[ZNF_PRICE] = nLast;
        if (nVolume >= 0) {
            record.m_dwMask |= ZNFieldBit(ZNF_TOTALVOLUME);
            record.m_nValues[ZNF_TOTALVOLUME] = nVolume;
        }
        pKey->OnZNSDataNotify(ZNS_SymbolChange, &record);
    }

    // A child's place in the pane.
    static CRect ChildRect(CWnd* pPane, CWnd& child)
    {
        CRect rc;
        child.GetWindowRect(rc);
        pPane->ScreenToClient(rc);
        return rc;
    }

    static CString Symbols(CSectorPaneWnd* pPane)
    {
        CString strAll;
        for (int nRow = 0; nRow < pPane->GetSectorCount(); ++nRow) {
            CString strSymbol;
            pPane->GetRowSymbol(nRow, strSymbol);
            strAll += (nRow > 0 ? "," : "") + strSymbol;
        }
        return strAll;
    }

    HMODULE m_hPack = nullptr;
    CWnd m_hubParent;
    CStockMgr m_hub;
    HWND m_hParent = nullptr;
    std::vector<CTestSectorPane*> m_panes;
};
