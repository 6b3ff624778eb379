// The application object with its frame manager started as start-up starts
// it, on one monitor, and ended without questions after each test.
#pragma once

#include "base/AppPaths.h"
#include "base/ModuleMgr.h"
#include "base/SysParam.h"
#include "frame/FrameMgr.h"
#include "frame/MonitorList.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/ModalResponder.h"
#include "tests/app/TestApp.h"

#include <memory>

class CStartedFrameMgr : public CHeadlessDesktop {
public:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_app = zultest::MakeLoadedApp();
        zultest::SetAppRegistryKey("");
        // Loaded as start-up loads them, so a save goes to this program's folder.
        GetSysParam()->Init(GetAppPaths()->GetUserRoot() + "\\Data");
        zultest::InstallAppWindowCalls();
        GetMonitorList()->Enumerate();
        ASSERT_TRUE(zultest::InitAppFrameMgr(0));
        m_pMgr = GetFrameMgr();
        ASSERT_NE(m_pMgr, nullptr);
    }
    void TearDown() override
    {
        {
            CScopedModalResponder yes([](const CModalRequest&, INT_PTR* result) {
                *result = IDYES;
                return true;
            });
            m_pMgr->ExitUnattended();
            for (int i = 0; i < 500 && GetFrameMgr() != NULL; ++i)
                PumpUntilIdle();
        }
        GetModuleMgr()->CloseSplash();
        MSG msg;
        while (::PeekMessage(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
        m_app.reset();
        CHeadlessDesktop::TearDown();
    }

    std::unique_ptr<CWinApp> m_app;
    CFrameMgr* m_pMgr = nullptr;
};
