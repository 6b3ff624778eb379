// The program with its frame manager over the simulated market on a stopped
// clock, and its first main window; ended as its windows close, while the
// thread's window state is whole, not in the process's exit after it is gone.
#pragma once

#include "base/AppContext.h"
#include "tests/app/TestApp.h"
#include "frame/FrameMgr.h"
#include "frame/MainFrame.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"

#include "bench/PumpPending.h"

#include <cstdlib>

struct CMarketProgram {
    // The market from nStartUtcMillis and the program over it; FALSE when
    // either did not start.
    BOOL StartApp(LONGLONG nStartUtcMillis)
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        AfxSetResourceHandle(::LoadLibrary("muVersion"));
        ZNSimConfigure(7, nStartUtcMillis, 0);
        ZNConnectionInfo info {"sim:", "sim:", 0, 0, 0, 30, "ZUL", 0, ""};
        if (!ZNInit(nullptr, "", "ZN", "1") || !ZNRTConnect(&info))
            return FALSE;
        m_pApp = zultest::MakeApp().release();
        zultest::InstallAppWindowCalls();
        return zultest::DoInitApp() && zultest::InitAppFrameMgr(0) && g_pStockMgr != NULL;
    }

    BOOL OpenMainWindow()
    {
        m_pFrame = new CMainFrame;
        return m_pFrame->CreateMain(0, "Bench");
    }

    void Close()
    {
        if (m_pFrame != nullptr && m_pFrame->GetSafeHwnd() != NULL)
            m_pFrame->DestroyWindow();
        PumpPending();
        if (m_pApp != nullptr && GetAppContext()->GetFrameMgr() != nullptr)
            GetAppContext()->GetFrameMgr()->CloseAll();
        PumpPending();
        if (m_pApp != nullptr)
            m_pApp->ExitInstance();
        delete m_pApp;
        m_pApp = nullptr;
        ZNFini();
    }

    CWinApp* m_pApp = nullptr;
    CMainFrame* m_pFrame = nullptr;
};
