#include "pages/dialogs/NewPageDlg.h"
#include "pages/dialogs/OpenPageDlg.h"
#include "pages/dialogs/SaveLayoutDlg.h"
#include "pages/dialogs/SavePageDlg.h"

#include "app/AppPaths.h"
#include "app/GlobalServices.h"
#include "app/MucMgr.h"
#include "app/muApp.h"
#include "platform/core/PathMap.h"
#include "platform/test/desktop/PostedMessages.h"
#include "platform/user/ModalResponder.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The user's folders under the test's home, a parent window for the
// dialogs and a person who answers them through the modal responder.
class PageFileDlgsTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        m_app.SetRegistryKey("ZulPageFileDlgsTest");
        GetAppPaths()->Init(NULL);
        GetAppPaths()->SetUserFolderName("");
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP | WS_VISIBLE,
            CRect(0, 0, 800, 600), nullptr, 0));
    }
    void TearDown() override
    {
        m_parent.DestroyWindow();
        CLanguagePackDesktop::TearDown();
    }
    static CMUFolderListCtrl* ListOf(HWND hDlg)
    {
        return dynamic_cast<CMUFolderListCtrl*>(CWnd::FromHandlePermanent(::GetDlgItem(hDlg, PAGEFILEDLG_LIST)));
    }
    static int IndexOf(CMUFolderListCtrl* pList, const char* pszPathOrName)
    {
        MUFOLDER_ITEMINFO info;
        for (int i = 0; pList->GetItemInfo(i, info); ++i)
            if (info.strPath == pszPathOrName || info.strName == pszPathOrName)
                return i;
        return -1;
    }
    // A double click on the item, as the person gives it.
    void DoubleClick(CMUFolderListCtrl* pList, int nItem)
    {
        ASSERT_TRUE(pList->SelectItem(nItem));
        CRect rect;
        pList->GetItemRect(nItem, &rect, LVIR_BOUNDS);
        Click(pList->m_hWnd, rect.left + 40, rect.CenterPoint().y, WM_LBUTTONDBLCLK);
    }
    static void Write(const CString& strPath)
    {
        std::filesystem::create_directories(std::filesystem::path(ZulNativePath(strPath)).parent_path());
        std::ofstream(ZulNativePath(strPath)) << "<Page/>";
    }

    CmuApp m_app;
    CWnd m_parent;
};

} // namespace

TEST(NewPageDlg, ListsThePaneModesTheEditionOffers)
{
    struct Case {
        int nMode;
        int nTradeType;
        BOOL bListed;
    } const cases[] = {
        {1, 0, TRUE}, {15, 0, TRUE}, {14, 0, FALSE}, {14, 1, TRUE}, {14, 2, TRUE}, {14, 3, FALSE},
        {16, 1, FALSE}, {0, 1, FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CNewPageDlg::IsListedMode(c.nMode, c.nTradeType), c.bListed) << c.nMode << " " << c.nTradeType;
}

TEST_F(PageFileDlgsTest, NewPageOfAPaneModeLeavesTheModeToTheMainWindow)
{
    // From the layout files back to the pane modes: the modes alone are listed.
    Write(GetAppPaths()->GetLayoutFolder() + "\\Grid." + CSaveLayoutDlg::GetLayoutExtension());
    CNewPageDlg::SetSource(1);
    CNewPageDlg dlg(&m_parent);
    std::vector<std::string> modes;
    BOOL bSwitched = FALSE;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
        if (!bSwitched) {
            bSwitched = TRUE;
            ::PostMessage(request.hwnd, WM_COMMAND, MAKEWPARAM(NEWPAGEDLG_SOURCE_MODES, BN_CLICKED),
                reinterpret_cast<LPARAM>(::GetDlgItem(request.hwnd, NEWPAGEDLG_SOURCE_MODES)));
            return false;
        }
        SaveWindowPng(request.hwnd, "pages/new-page-dlg");
        CMUFolderListCtrl* pList = ListOf(request.hwnd);
        EXPECT_NE(pList, nullptr);
        MUFOLDER_ITEMINFO info;
        for (int i = 0; pList != nullptr && pList->GetItemInfo(i, info); ++i)
            modes.push_back(info.strPath.GetString());
        EXPECT_TRUE(pList != nullptr && pList->SelectItem(IndexOf(pList, "5")));
        ::SendMessage(request.hwnd, WM_COMMAND, IDOK, 0);
        return false;
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(modes, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "15"}));
    const std::vector<MSG> posted = zultest::TakePosted(m_parent.m_hWnd, WM_NEWPAGE_FROM_MODE);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].wParam, 5u);
}

TEST_F(PageFileDlgsTest, NewPageOfALayoutFileOrBlank)
{
    const CString strLayout = GetAppPaths()->GetLayoutFolder() + "\\Grid." + CSaveLayoutDlg::GetLayoutExtension();
    Write(strLayout);
    struct Case {
        UINT nButton;
        CString strName;
    } const cases[] = {{IDOK, strLayout}, {NEWPAGEDLG_BLANK, NEWPAGEDLG_BLANK_NAME}};
    for (const Case& c : cases) {
        CNewPageDlg::SetSource(1);
        CNewPageDlg dlg(&m_parent);
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
            CMUFolderListCtrl* pList = ListOf(request.hwnd);
            EXPECT_TRUE(pList != nullptr && pList->SelectItem(IndexOf(pList, "Grid")));
            ::SendMessage(request.hwnd, WM_COMMAND, c.nButton, 0);
            return false;
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_STREQ(dlg.GetName(), c.strName);
        EXPECT_FALSE(dlg.IsFromStore());
    }
}

TEST_F(PageFileDlgsTest, OpenPageEntersAFolderOnADoubleClickAndEndsOnAFile)
{
    const CString strRoot = GetAppPaths()->GetPageFolder();
    Write(strRoot + "\\Top.mup");
    Write(strRoot + "\\Sub\\Inner.mup");
    Write(GetAppPaths()->GetFavoriteFolder() + "\\Liked." + LoadResString(SAVEPAGEDLG_LINKEXT));
    COpenPageDlg::SetSource(1);
    COpenPageDlg dlg(&m_parent, FALSE);
    int nStep = 0;
    CString strEntered;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
        CMUFolderListCtrl* pList = ListOf(request.hwnd);
        if (pList == nullptr || nStep > 2) {
            *pResult = IDCANCEL;
            return true;
        }
        switch (nStep++) {
        case 0:
            SaveWindowPng(request.hwnd, "pages/open-page-dlg");
            DoubleClick(pList, IndexOf(pList, "Sub"));
            break;
        case 1:
            strEntered = pList->GetCurrentFolderName();
            DoubleClick(pList, IndexOf(pList, "Inner"));
            break;
        default:
            break;
        }
        return false;
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_STREQ(strEntered, strRoot + "\\Sub");
    EXPECT_STREQ(dlg.GetPath(), strRoot + "\\Sub\\Inner.mup");
    EXPECT_STREQ(COpenPageDlg::GetStartFolder(1), strRoot + "\\Sub") << "the folder is kept for the source";

    // Another user's folders: the kept folder is no longer under the root.
    GetAppPaths()->SetUserFolderName("Other");
    EXPECT_STREQ(COpenPageDlg::GetStartFolder(1), GetAppPaths()->GetPageFolder());
}

TEST_F(PageFileDlgsTest, TheChosenDisplayStyleIsTheOneTheNextDialogStartsWith)
{
    CPageFileDlg::SetStoredStyle(0);
    COpenPageDlg::SetSource(2);
    BOOL bHeaderBefore = TRUE;
    BOOL bHeaderAfter = FALSE;
    int nDialogs = 0;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
        if (request.kind == ZUL_MODAL_MENU) {
            *pResult = PAGEFILEDLG_STYLE_DETAIL;
            return true;
        }
        CMUFolderListCtrl* pList = ListOf(request.hwnd);
        BOOL& bHeader = nDialogs++ == 0 ? bHeaderBefore : bHeaderAfter;
        bHeader = pList != nullptr && pList->GetDispStyle() == MUFOLDER_DISP_DETAIL;
        if (nDialogs == 1)
            ::SendMessage(request.hwnd, WM_COMMAND, MAKEWPARAM(OPENPAGEDLG_DISPLAY, BN_CLICKED),
                reinterpret_cast<LPARAM>(::GetDlgItem(request.hwnd, OPENPAGEDLG_DISPLAY)));
        *pResult = IDCANCEL;
        return true;
    });
    for (int i = 0; i < 2; ++i) {
        COpenPageDlg dlg(&m_parent, FALSE);
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
    EXPECT_FALSE(bHeaderBefore);
    EXPECT_TRUE(bHeaderAfter);
    EXPECT_EQ(CPageFileDlg::GetStoredStyle(), 1);
}
