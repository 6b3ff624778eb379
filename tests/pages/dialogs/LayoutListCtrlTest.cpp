/*
 * Opens the new-page dialog on the built-in layouts and follows one of them to the page the main
 * window ends up with. The fixture copies the packed container into a scratch folder, fills the
 * store from it and then brings up the main window. The test's modal responder reads the list
 * while the dialog runs, loads and draws the items and confirms one. What it finds goes into
 * locals captured by reference, which are compared after the command has returned.
 */
#include "pages/dialogs/LayoutListCtrl.h"

#include "tests/app/TestApp.h"
#include "base/AppPaths.h"
#include "base/SysParam.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muRcFile/muRcFile.h"
#include "pages/dialogs/NewPageDlg.h"
#include "pages/document/muDoc.h"
#include "pages/layout/PageLayout.h"
#include "pages/layout/PageSet.h"
#include "platform/core/PathMap.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/PostedMessages.h"
#include "platform/user/ModalResponder.h"
#include "tests/frame/MainFrameFixture.h"
#include "tools/PageArea.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace {

const UINT kNewPage = 6001;

// The shipped system-file store under a scratch data folder, the user's
// folders under the test's home and a main window to open pages in.
class LayoutListCtrlTest : public CMainFrameFixture {
protected:
    void SetUp() override
    {
        zultest::InstallAppWindowCalls();
        m_app->SetRegistryKey("ZulLayoutListCtrlTest");
        // The paths come before the layout folder, whose location is asked of them two lines
        // further on.
        GetAppPaths()->Init(NULL);
        GetAppPaths()->SetUserFolderName("");
        ::CreateDirectory(GetAppPaths()->GetSystemLayoutFolder(), NULL);
        GetSysParam()->SetUseLastPage(FALSE);
        const std::string container = ZulFindInstallFile("muCommon.dll");
        ASSERT_FALSE(container.empty()) << "the build packs the layouts into share/muCommon.dll";
        std::filesystem::copy_file(container, m_data.File(MURC_CONTAINER_FILENAME));
        muRCSetPath(ZulWindowsPath(m_data.Path()));
        // The result of this first call is not looked at; after muCopyDllInfoToDB the same call
        // has to succeed.
        muRCFileInit("TW");
        ASSERT_TRUE(muCopyDllInfoToDB());
        ASSERT_TRUE(muRCFileInit("TW"));
        // The main window comes up last, with the paths and the layout store already in place.
        CMainFrameFixture::SetUp();
        // Takes commands posted during start-up off the queue, so that the pumping in the test
        // does not run them.
        zultest::TakePosted(m_hWndFrame, WM_COMMAND);
        ASSERT_TRUE(m_pFrame->ActivateChild(0, FALSE, FALSE));
    }
    void TearDown() override
    {
        CMainFrameFixture::TearDown();
        // The source is static and would outlast this test.
        CNewPageDlg::SetSource(0);
    }
    static CLayoutListCtrl* ListOf(HWND hDlg)
    {
        return dynamic_cast<CLayoutListCtrl*>(CWnd::FromHandlePermanent(::GetDlgItem(hDlg, PAGEFILEDLG_LIST)));
    }

    zultest::CTempFolder m_data;
    std::unique_ptr<CWinApp> m_app = zultest::MakeApp();
};

int ActivePaneCount(CMainFrame* pFrame)
{
    CmuDoc* pDoc = pFrame->GetActivePageDocument();
    // A missing document, page set or active page gives -1, which fails the comparison instead of
    // crashing.
    CPageLayout* pPage = pDoc != nullptr && pDoc->GetPageSet() != nullptr ? pDoc->GetPageSet()->GetActivePage() : nullptr;
    return pPage != nullptr ? pPage->GetPaneNo() : -1;
}

} // namespace

// The built-in source lists every shipped layout by its title; each one is in
// the store, draws as its picture, and the one picked becomes the new page.
TEST_F(LayoutListCtrlTest, TheBuiltInLayoutsAreListedDrawnAndOpenAsTheNewPage)
{
    const std::map<std::string, int> expected = {{"左右二格", 2}, {"上下二格", 2}, {"左一右二", 3}, {"左二右一", 3},
        {"上一下二", 3}, {"上二下一", 3}, {"左右三格", 3}, {"上下三格", 3}, {"四格", 4}, {"六格", 6}, {"九格", 9},
        {"左大右三", 4}};
    std::map<std::string, int> listed;
    int nDrawn = 0;
    int nPicked = -1;
    CNewPageDlg::SetSource(2);
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
        CLayoutListCtrl* pList = ListOf(request.hwnd);
        // Without a list the dialog is cancelled, so that its modal loop still ends.
        if (pList == nullptr) {
            ADD_FAILURE() << "the new-page dialog has no layout list";
            ::SendMessage(request.hwnd, WM_COMMAND, IDCANCEL, 0);
            return false;
        }
        EXPECT_EQ(pList->GetMode(), LAYOUTLIST_BUILTIN);
        CBitmap bitmap;
        CDC dc;
        dc.CreateCompatibleDC(NULL);
        bitmap.CreateBitmap(64, 64, 1, 32, NULL);
        CBitmap* pOld = dc.SelectObject(&bitmap);
        MUFOLDER_ITEMINFO info;
        for (int i = 0; pList->GetItemInfo(i, info); ++i) {
            EXPECT_EQ(info.strPath, info.strName + ".mly");
            CPageArea area;
            // A layout that fails to load is entered with 0 panes and so cannot match its expected
            // count, which is at least 2.
            listed[info.strName.GetString()] = CmuDoc::LoadLayoutFromRc(info.strPath, area) ? area.GetPaneCount() : 0;
            nDrawn += CmuDoc::DrawLayoutFromRc(info.strPath, dc.GetSafeHdc(), 0, 0, 64, 64) ? 1 : 0;
            if (info.strName == "六格")
                nPicked = i;
        }
        dc.SelectObject(pOld);
        SaveWindowPng(request.hwnd, "pages/new-page-builtin-layouts");
        EXPECT_TRUE(pList->SelectItem(nPicked));
        ::SendMessage(request.hwnd, WM_COMMAND, IDOK, 0);
        return false;
    });
    // As the menu gives it once the login server is up.
    EXPECT_TRUE(m_pFrame->OnCmdMsg(kNewPage, CN_COMMAND, NULL, NULL));
    PumpUntilIdle();
    EXPECT_EQ(listed, expected);
    // The map would merge two items of the same title, but this count would then exceed its 12
    // entries.
    EXPECT_EQ(nDrawn, static_cast<int>(expected.size()));
    EXPECT_EQ(ActivePaneCount(m_pFrame), 6);
}
