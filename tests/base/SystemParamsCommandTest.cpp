#include "base/AppPaths.h"
#include "base/TextUtil.h"
#include "base/ModalGuard.h"
#include "base/SysParam.h"
#include "frame/FrameMgr.h"
#include "frame/MainFrame.h"
#include "platform/core/PathMap.h"
#include "platform/user/ModalResponder.h"
#include "quotedata/StockMgr.h"
#include "tests/frame/StartedFrameMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

// Command 6418 of a main window, past the filter that holds commands back
// while offline.
class SystemParamsCommandTest : public CStartedFrameMgr {
protected:
    void SetUp() override
    {
        CStartedFrameMgr::SetUp();
        GetAppPaths()->Init(NULL);
        ASSERT_NE(GetAppPaths()->GetUserRoot().Left(5), "\\User") << "a home of the test's own";
        std::filesystem::remove_all(ZulNativePath(GetAppPaths()->GetUserRoot()));
        m_pOldHub = g_pStockMgr;
        g_pStockMgr = &m_hub;
        GetSysParam()->SetDefaults();
        std::filesystem::create_directories(ZulNativePath(GetAppPaths()->GetUserRoot() + "\\Data"));
        GetSysParam()->Init(GetAppPaths()->GetUserRoot() + "\\Data");
        if (m_pMgr->GetMainFrameCount() == 0) {
            ASSERT_TRUE(m_pMgr->CreateMainWindows(1, NULL));
        }
        m_pFrame = m_pMgr->GetMainFrameAt(0);
    }
    void TearDown() override
    {
        g_pStockMgr = m_pOldHub;
        GetSysParam()->SetDefaults();
        CStartedFrameMgr::TearDown();
    }
    void RunCommand()
    {
        EXPECT_TRUE(m_pFrame->OnCmdMsg(6418, CN_COMMAND, nullptr, nullptr));
        PumpUntilIdle();
    }

    CStockMgr m_hub;
    CStockMgr* m_pOldHub = nullptr;
    CMainFrame* m_pFrame = nullptr;
    std::vector<CString> m_boxes;
    int m_nSheets = 0;
};

} // namespace

// OK saves the parameters; a per-account choice confirmed with Yes takes the
// user's folders to the account's.
TEST_F(SystemParamsCommandTest, OkSavesAndMovesTheSettingsWithTheAccountChoice)
{
    m_hub.SetUserID("U7");
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
        if (request.kind == ZUL_MODAL_MESSAGEBOX) {
            m_boxes.push_back(request.text);
            *pResult = IDYES;
            return true;
        }
        if (request.kind != ZUL_MODAL_DIALOG || m_nSheets++ > 0)
            return false;
        EXPECT_EQ(CModalGuard::GetModalCount(), 1);
        CWnd* pSheet = CWnd::FromHandle(request.hwnd);
        CWnd* pPage = pSheet->GetWindow(GW_CHILD);
        while (pPage != NULL && pPage->GetDlgItem(1181) == NULL)
            pPage = pPage->GetWindow(GW_HWNDNEXT);
        EXPECT_NE(pPage, nullptr);
        if (pPage != NULL)
            pPage->CheckDlgButton(1181, BST_CHECKED);
        ::SendMessage(request.hwnd, WM_COMMAND, IDOK, 0);
        return false;
    });
    RunCommand();
    EXPECT_EQ(m_nSheets, 1);
    EXPECT_EQ(m_boxes, std::vector<CString>{LoadResString(62900)});
    EXPECT_TRUE(GetSysParam()->GetSaveSettingByAcc());
    EXPECT_TRUE(std::filesystem::exists(ZulNativePath(GetSysParam()->GetFilePath())));
    EXPECT_TRUE(std::filesystem::exists(ZulNativePath(GetAppPaths()->GetUserRoot() + "\\U7\\Data\\SysParam.xml")));
    EXPECT_EQ(CModalGuard::GetModalCount(), 0);
}

TEST_F(SystemParamsCommandTest, AnotherOpenDialogKeepsTheSheetClosed)
{
    CModalGuard other;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
        if (request.kind == ZUL_MODAL_DIALOG) {
            ++m_nSheets;
            ::SendMessage(request.hwnd, WM_COMMAND, IDCANCEL, 0);
            return false;
        }
        m_boxes.push_back(request.text);
        *pResult = IDOK;
        return true;
    });
    RunCommand();
    EXPECT_EQ(m_nSheets, 0);
    EXPECT_EQ(m_boxes, std::vector<CString>{LoadResString(35077)});
    EXPECT_EQ(CModalGuard::GetModalCount(), 1);
}
