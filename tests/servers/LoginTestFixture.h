// The login module started under an owner window on the headless desktop,
// with the language pack, a fresh program folder and the user's registry key;
// dialogs run with steps, and boxes are answered in turn and kept.
#pragma once

#include "base/AppRegConfig.h"
#include "html/AppSettings.h"
#include "tests/app/TestApp.h"
#include "outside/MUSProxy/MUSObj.h"
#include "platform/kernel/AppPaths.h"
#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/ModalResponder.h"
#include "servers/MgrMus.h"
#include "servers/ServerModules.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CLoginTestFixture : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ZulResetAppPaths();
        m_app = zultest::MakeApp();
        zultest::LoadAppLanguage(1);
        zultest::LoadAppVersionInfo();
        zultest::InstallAppWindowCalls();
        ASSERT_TRUE(GetUserRegConfig()->Init(-1, 0));
        // The store lives as long as the process.
        GetAppSettings()->SetAutoPro(0);
        GetAppSettings()->ClearName();
        // The refresh that follows a first login has tests of its own.
        GetAppSettings()->SetLoginRefreshed(TRUE);
        ASSERT_TRUE(m_owner.CreateEx(0, AfxRegisterWndClass(0), "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 800,
            600, NULL, NULL));
    }
    void TearDown() override
    {
        GetMgrMus()->TermPre();
        MUSFiniData();
        MUSFini();
        m_owner.DestroyWindow();
        GetUserRegConfig()->Close();
        m_app.reset();
        CHeadlessDesktop::TearDown();
        ZulResetAppPaths();
    }

    // "address/path" and whether it is a primary server, in list order.
    void StartLogin(const std::vector<std::pair<const char*, bool>>& servers)
    {
        int bContinue = TRUE;
        ASSERT_TRUE(GetMgrMus()->InitPre(&bContinue));
        for (const auto& server : servers)
            MUSAddIP(server.first, "", "", server.second ? 1 : 0);
        ASSERT_TRUE(GetMgrMus()->InitPos(&m_owner));
    }

    // STEPS act on the dialog loops in turn; once they are spent the loop is
    // ended. Boxes take the answers queued, IDOK after them.
    INT_PTR RunModal(const std::function<INT_PTR()>& run, std::vector<std::function<void(HWND)>> steps)
    {
        size_t next = 0;
        HWND hFirst = NULL;
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
            if (request.kind == ZUL_MODAL_DIALOG && hFirst == NULL)
                hFirst = request.hwnd;
            if (request.kind == ZUL_MODAL_MESSAGEBOX) {
                m_boxes.push_back(request.text);
                *result = IDOK;
                if (!m_answers.empty()) {
                    *result = m_answers.front();
                    m_answers.pop_front();
                }
                return true;
            }
            if (request.kind != ZUL_MODAL_DIALOG || next >= steps.size()) {
                *result = IDABORT;
                return true;
            }
            steps[next++](request.hwnd);
            return false;
        });
        return run();
    }

    static void Command(HWND hDlg, int nID)
    {
        ::PostMessage(hDlg, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(hDlg, nID)));
    }
    static CString ItemText(HWND hDlg, int nID)
    {
        char szText[4096] = {};
        ::GetWindowText(::GetDlgItem(hDlg, nID), szText, sizeof szText);
        return szText;
    }
    static void SetItemText(HWND hDlg, int nID, LPCTSTR lpszText) { ::SetWindowText(::GetDlgItem(hDlg, nID), lpszText); }
    static BOOL IsChecked(HWND hDlg, int nID)
    {
        return ::SendMessage(::GetDlgItem(hDlg, nID), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    static void Check(HWND hDlg, int nID, BOOL bCheck)
    {
        ::SendMessage(::GetDlgItem(hDlg, nID), BM_SETCHECK, bCheck ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    static CString Setting(LPCTSTR lpszName) { return GetUserRegConfig()->LoadString("Settings", lpszName, ""); }

    std::unique_ptr<CWinApp> m_app;
    CWnd m_owner;
    std::vector<CString> m_boxes;
    std::deque<INT_PTR> m_answers;
};
