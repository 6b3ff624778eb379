// What the tick pane's tests share: the quote hub over the simulated market,
// a tick pane with its own settings outside a pane frame, and a stand-in for
// the quote board's kind, which its own files bring to the program.
#pragma once

#include "base/ColorSet.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickChildWnd.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"
#include "panes/tick/TickQuoteWnd.h"
#include "platform/mfc.h"
#include "platform/test/desktop/PlainWindow.h"
#include "tests/quotedata/StockMgrOverMarket.h"

#include <gtest/gtest.h>

#include <cstring>

// Kind 2 for these tests: the quote board, counting what reaches it.
class CCountingBoardWnd : public CTickQuoteWnd {
    DECLARE_DYNCREATE(CCountingBoardWnd)
public:
    void OnSymbolChange() override
    {
        ++m_nSymbolChanges;
        CTickQuoteWnd::OnSymbolChange();
    }
    void OnZNDataNotify(int nKind, void* pData, BOOL bRedraw) override
    {
        ++m_nNotified;
        m_nLastKind = nKind;
        m_bLastRelevant = bRedraw;
        CTickQuoteWnd::OnZNDataNotify(nKind, pData, bRedraw);
    }
    void OnChangeFontSize() override
    {
        ++m_nFontChanges;
        CTickQuoteWnd::OnChangeFontSize();
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_ZUL_LOGINNOTIFY)
            ++m_nLoginCommands;
        return CTickQuoteWnd::WindowProc(message, wParam, lParam);
    }

    int m_nNotified = 0;
    int m_nSymbolChanges = 0;
    int m_nLoginCommands = 0;
    int m_nFontChanges = 0;
    int m_nLastKind = 0;
    BOOL m_bLastRelevant = FALSE;
};

IMPLEMENT_DYNCREATE(CCountingBoardWnd, CTickQuoteWnd)

// A tick pane whose settings are its own, with the kinds a main window's
// configuration would give it, counting the page changes it reports.
class CTestTickPane : public CTickPaneWnd {
public:
    BOOL IsReloadPending() const { return m_bReloadPending; }
    BOOL GetPaneKindList(CString& strKinds) override
    {
        strKinds = m_strKinds;
        return !strKinds.IsEmpty();
    }
    void SetPageModified(int nLevel) override
    {
        ++m_nPageModified;
        CTickPaneWnd::SetPageModified(nLevel);
    }
    CCountingBoardWnd* GetBoard() const { return dynamic_cast<CCountingBoardWnd*>(GetChild(1)); }
    CRuntimeClass* GetChildClass(int nKind) override
    {
        return nKind == 2 ? RUNTIME_CLASS(CCountingBoardWnd) : CTickPaneWnd::GetChildClass(nKind);
    }
    CTickModeData* GetModeData(int nMode) override { return nMode == 1 ? &m_data : NULL; }
    CTickModeData m_data;
    CString m_strKinds = "1,2,3";
    int m_nPageModified = 0;
};

class CTickPaneDesktop : public CStockMgrOverMarketTest {
protected:
    void SetUp() override
    {
        CStockMgrOverMarketTest::SetUp();
        // The kinds' names and the colour sets come from the language pack.
        m_hPack = ::LoadLibrary("muVersion");
        ASSERT_NE(m_hPack, nullptr);
        AfxSetResourceHandle(m_hPack);
        ASSERT_TRUE(CColorSet::LoadConfig(COLORSET_RESOURCE_ID));
        m_hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 800, 500);
        ASSERT_NE(m_hParent, nullptr);
    }
    void TearDown() override
    {
        // The pane deletes itself with its window.
        if (m_pPane != nullptr && ::IsWindow(m_pPane->GetSafeHwnd()))
            m_pPane->DestroyWindow();
        DestroyWindow(m_hParent);
        AfxSetResourceHandle(NULL);
        ::FreeLibrary(m_hPack);
        CStockMgrOverMarketTest::TearDown();
    }

    // A created pane, not yet initialised.
    template <class TPane = CTestTickPane>
    TPane* Create(const char* pszSymbol, int nLayout, CRect rc = CRect(0, 0, 600, 400))
    {
        auto* pPane = new TPane;
        m_pPane = pPane;
        pPane->m_data.SetFontSize(12);
        // A new pane overlays a benchmark; these panes show their own symbol alone.
        pPane->m_data.SetShowBenchmark(FALSE);
        pPane->m_data.CheckSymbol(pszSymbol, TRUE, FALSE);
        pPane->m_data.SetLayout(nLayout);
        if (!pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, rc, CWnd::FromHandle(m_hParent), 1))
            return static_cast<TPane*>(m_pPane = nullptr);
        return pPane;
    }

    template <class TPane = CTestTickPane>
    TPane* Open(const char* pszSymbol, int nLayout, CRect rc = CRect(0, 0, 600, 400))
    {
        TPane* pPane = Create<TPane>(pszSymbol, nLayout, rc);
        if (pPane == nullptr)
            return nullptr;
        pPane->InitialUpdate();
        PumpUntilIdle();
        return pPane;
    }

    // A pane opened in place of the one open before.
    CTestTickPane* OpenFresh(const char* pszSymbol, int nLayout)
    {
        if (m_pPane != nullptr && ::IsWindow(m_pPane->GetSafeHwnd()))
            m_pPane->DestroyWindow();
        m_pPane = nullptr;
        return Open(pszSymbol, nLayout);
    }

    // A kind-4 or kind-5 record naming the lists given.
    static ZNSymbolNotify SymbolRecord(const char* pszCode, std::initializer_list<short> lists)
    {
        ZNSymbolNotify record;
        memset(&record, 0, sizeof(record));
        strncpy(record.m_szCode, pszCode, sizeof(record.m_szCode) - 1);
        for (short nList : lists)
            record.m_lists.m_nLists[record.m_lists.m_nCount++] = nList;
        return record;
    }

    LRESULT Notify(int nKind, const void* pRecord)
    {
        return m_pPane->SendMessage(WM_ZUL_QUOTEDATA, static_cast<WPARAM>(nKind), reinterpret_cast<LPARAM>(pRecord));
    }

    // A frame's time passes and its timer is handled; paints stay to be read.
    void PassFrame()
    {
        AdvanceClock(50);
        MSG msg;
        while (::PeekMessage(&msg, NULL, WM_TIMER, WM_TIMER, PM_REMOVE))
            ::DispatchMessage(&msg);
    }

    // The pane's repaints are paced to frames: after two quiet ones the next
    // record's areas are invalidated as it is handled, not held.
    void EndFrames()
    {
        PassFrame();
        PassFrame();
    }

    HMODULE m_hPack = nullptr;
    HWND m_hParent = nullptr;
    CTickPaneWnd* m_pPane = nullptr;
};

// The same with the hub's window, which the hub needs to make lists, as in
// the program.
class CTickPaneHubDesktop : public CTickPaneDesktop {
protected:
    void SetUp() override
    {
        CTickPaneDesktop::SetUp();
        ASSERT_TRUE(m_hubParent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
        ASSERT_TRUE(m_pStockMgr->Create(&m_hubParent, ZUL_IDW_STOCKMGR));
    }
    void TearDown() override
    {
        if (m_pPane != nullptr && ::IsWindow(m_pPane->GetSafeHwnd()))
            m_pPane->DestroyWindow();
        m_pPane = nullptr;
        CTickPaneDesktop::TearDown();
        if (::IsWindow(m_hubParent.GetSafeHwnd()))
            m_hubParent.DestroyWindow();
    }

    CWnd m_hubParent;
};
