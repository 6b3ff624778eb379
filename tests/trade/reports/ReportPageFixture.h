// A report page's world: the login server's session of user u1, the quote
// hub and a main window with the query account; the page is the test's.
#pragma once

#include "frame/MainFrame.h"
#include "outside/MUSProxy/MUSSession.h"
#include "quotedata/StockMgr.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <mutex>

class CReportPageFixture : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        {
            CMUSSession& session = CMUSSession::Get();
            std::lock_guard<std::mutex> guard(session.m_lock);
            session.StartSession("u1");
        }
        g_pStockMgr = &m_hub;
        m_pFrame = new CMainFrame;
        ASSERT_TRUE(m_pFrame->CreateMain(0, "Main"));
        m_pFrame->LoadSalesMenuType();
    }
    void TearDown() override
    {
        m_pFrame->DestroyWindow();
        g_pStockMgr = NULL;
        {
            CMUSSession& session = CMUSSession::Get();
            std::lock_guard<std::mutex> guard(session.m_lock);
            session.EndSession();
        }
        CLanguagePackDesktop::TearDown();
    }
    // A page of pClass in the main window; NULL when it cannot be made.
    template <typename T>
    T* OpenPage(CRuntimeClass* pClass, int cx = 800, int cy = 600)
    {
        auto* pView = static_cast<T*>(pClass->CreateObject());
        if (!pView->CreateEx(0, nullptr, "page", WS_CHILD | WS_VISIBLE, 0, 0, cx, cy, m_pFrame->m_hWnd, nullptr))
            return nullptr;
        return pView;
    }

    CStockMgr m_hub;
    CMainFrame* m_pFrame = nullptr;
};
