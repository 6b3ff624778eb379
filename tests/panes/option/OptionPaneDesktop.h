// A headless desktop with what an option pane needs: the language pack,
// the simulated market behind the quote hub, the catalogue and the colour
// sets, and a parent window for the panes.
#pragma once

#include "base/AppPaths.h"
#include "base/ColorSet.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "quotedata/StockMgr.h"
#include "tests/quotedata/SimulatedMarket.h"

#include <gtest/gtest.h>

class COptionPaneDesktop : public CHeadlessDesktop {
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
        CStockKey::SetInfoData(17);
        ASSERT_TRUE(CColorSet::LoadConfig(COLORSET_RESOURCE_ID));
        m_hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 1280, 800);
        ASSERT_NE(m_hParent, nullptr);
    }
    void TearDown() override
    {
        DestroyWindow(m_hParent);
        g_pStockMgr = NULL;
        m_hub.Term();
        m_hubParent.DestroyWindow();
        ZNFini();
        AfxSetResourceHandle(NULL);
        ::FreeLibrary(m_hPack);
        CHeadlessDesktop::TearDown();
    }

    HMODULE m_hPack = nullptr;
    CWnd m_hubParent;
    CStockMgr m_hub;
    HWND m_hParent = nullptr;
};
