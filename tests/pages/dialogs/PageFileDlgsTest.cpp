/*
 * Drives the page, layout and symbol list dialogs from start to end and checks what they hand
 * back. DoModal blocks, so the tests act from inside a modal responder: it is called while a
 * dialog is up, and again for menus, message boxes and file dialogs that open on top of it.
 * Returning true ends the request with the given result; returning false leaves the dialog running
 * on the messages sent to it. Step counters in the responders tell one call from the next.
 * Sources, start folders and the display style are static and outlast a dialog, so tests set the
 * ones they depend on first.
 */
#include "base/AppPaths.h"
#include "pages/dialogs/ExportPagesDlg.h"
#include "pages/dialogs/ExportSymbolListsDlg.h"
#include "pages/dialogs/NewPageDlg.h"
#include "pages/dialogs/OpenPageDlg.h"
#include "pages/dialogs/SaveLayoutDlg.h"
#include "pages/dialogs/SavePageDlg.h"

#include "base/TextUtil.h"
#include "tests/app/TestApp.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "platform/mfc/CommonDialogIds.h"
#include "platform/core/PathMap.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/PostedMessages.h"
#include "platform/user/ModalResponder.h"
#include "platform/user/WindowTable.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <algorithm>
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
        m_app->SetRegistryKey("ZulPageFileDlgsTest");
        GetAppPaths()->Init(NULL);
        GetAppPaths()->SetUserFolderName("");
        // A real window is needed as parent: the dialogs are opened over it, and the new-page test
        // takes a message posted to it.
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP | WS_VISIBLE,
            CRect(0, 0, 800, 600), nullptr, 0));
    }
    void TearDown() override
    {
        // The parent goes while the desktop it lives on is still up.
        m_parent.DestroyWindow();
        CLanguagePackDesktop::TearDown();
    }
    static CMUFolderListCtrl* ListOf(HWND hDlg)
    {
        // FromHandlePermanent makes no temporary wrapper, so the cast gives the dialog's own list
        // object, or null if the control is missing or of another class.
        return dynamic_cast<CMUFolderListCtrl*>(CWnd::FromHandlePermanent(::GetDlgItem(hDlg, PAGEFILEDLG_LIST)));
    }
    static int IndexOf(CMUFolderListCtrl* pList, const char* pszPathOrName)
    {
        MUFOLDER_ITEMINFO info;
        // Matches the path or the name, so "5" finds a pane mode by its path and "Sub" a folder by
        // its name. The first match wins, and -1 stands for none.
        for (int i = 0; pList->GetItemInfo(i, info); ++i)
            if (info.strPath == pszPathOrName || info.strName == pszPathOrName)
                return i;
        return -1;
    }
    // A double click on the item, as the person gives it.
    void DoubleClick(CMUFolderListCtrl* pList, int nItem)
    {
        // A failed ASSERT leaves this helper alone, not the calling test: there is no click, and
        // the responder goes on.
        ASSERT_TRUE(pList->SelectItem(nItem));
        CRect rect;
        pList->GetItemRect(nItem, &rect, LVIR_BOUNDS);
        Click(pList->m_hWnd, rect.left + 40, rect.CenterPoint().y, WM_LBUTTONDBLCLK);
    }
    // The test's home as the file dialogs give paths back.
    static CString Home()
    {
        // Turns /a/b into \a\b, so that results can be compared as plain strings.
        CString strHome = getenv("ZUL_HOME");
        strHome.Replace('/', '\\');
        return strHome;
    }
    // The Save As step of an export: the file dialog has the name edit.
    static BOOL IsFileDialog(HWND hDlg) { return ::GetDlgItem(hDlg, edt1) != NULL; }
    // Both calls are synchronous: the file dialog has dealt with OK by the time this returns.
    static void ChooseFile(HWND hDlg, const CString& strPath)
    {
        ::SetWindowText(::GetDlgItem(hDlg, edt1), strPath);
        ::SendMessage(hDlg, WM_COMMAND, IDOK, 0);
    }
    // The notice goes straight to the dialog as a button would send it, so the handler has run on
    // return. The button's enabled state is not consulted here; tests check that with IsEnabled.
    static void Press(HWND hDlg, UINT nID)
    {
        const HWND hButton = ::GetDlgItem(hDlg, static_cast<int>(nID));
        ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), reinterpret_cast<LPARAM>(hButton));
    }
    static BOOL IsEnabled(HWND hDlg, int nID) { return ::IsWindowEnabled(::GetDlgItem(hDlg, nID)); }
    static void Write(const CString& strPath)
    {
        // An ofstream does not create missing folders, so the parents are made first.
        std::filesystem::create_directories(std::filesystem::path(ZulNativePath(strPath)).parent_path());
        std::ofstream(ZulNativePath(strPath)) << "<Page/>";
    }

    std::unique_ptr<CWinApp> m_app = zultest::MakeApp();
    CWnd m_parent;
};

} // namespace

TEST(NewPageDlg, ListsThePaneModesTheEditionOffers)
{
    // Mode 14 depends on the trade type: 1 and 2 list it, 0 and 3 do not. Modes 0 and 16, on
    // either side of the range, are refused even with trade type 1.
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
    // Source 1 lists the layout files, so the switch to the modes has something to replace.
    CNewPageDlg::SetSource(1);
    CNewPageDlg dlg(&m_parent);
    std::vector<std::string> modes;
    BOOL bSwitched = FALSE;
    // Called twice for the same dialog. The first call posts the click on the modes button and
    // returns, which lets the dialog's own loop handle it; the second finds the refilled list.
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
        // For a pane mode strPath holds the mode's number as text.
        for (int i = 0; pList != nullptr && pList->GetItemInfo(i, info); ++i)
            modes.push_back(info.strPath.GetString());
        EXPECT_TRUE(pList != nullptr && pList->SelectItem(IndexOf(pList, "5")));
        ::SendMessage(request.hwnd, WM_COMMAND, IDOK, 0);
        return false;
    });
    // OK was sent, yet the result is IDCANCEL: a pane mode is not returned as a name but posted to
    // the parent, as checked below.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // 14 is missing, as in the table above for trade type 0, and the Grid layout file has gone
    // from the list.
    EXPECT_EQ(modes, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "15"}));
    const std::vector<MSG> posted = zultest::TakePosted(m_parent.m_hWnd, WM_NEWPAGE_FROM_MODE);
    // An ASSERT, because the next line reads the first element. Its wParam carries the chosen
    // mode.
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].wParam, 5u);
}

TEST_F(PageFileDlgsTest, NewPageOfALayoutFileOrBlank)
{
    const CString strLayout = GetAppPaths()->GetLayoutFolder() + "\\Grid." + CSaveLayoutDlg::GetLayoutExtension();
    Write(strLayout);
    // The button that ends the dialog, and the name GetName must then give.
    struct Case {
        UINT nButton;
        CString strName;
    } const cases[] = {{IDOK, strLayout}, {NEWPAGEDLG_BLANK, NEWPAGEDLG_BLANK_NAME}};
    for (const Case& c : cases) {
        CNewPageDlg::SetSource(1);
        CNewPageDlg dlg(&m_parent);
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
            CMUFolderListCtrl* pList = ListOf(request.hwnd);
            // Grid is selected in both rounds, so the blank button has to win over a selection.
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
    // Counts the responder's calls; the dialog goes from the root into Sub and then ends on Inner.
    int nStep = 0;
    CString strEntered;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
        CMUFolderListCtrl* pList = ListOf(request.hwnd);
        // Three calls are enough for the whole path. A fourth means a double click went astray,
        // and cancelling then ends the test with a wrong result instead of an endless loop.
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
            // Taken before the second double click, which ends the dialog.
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
    // strRoot\Sub lies outside the new user's page folder, so the start falls back to that user's
    // root.
    EXPECT_STREQ(COpenPageDlg::GetStartFolder(1), GetAppPaths()->GetPageFolder());
}

TEST_F(PageFileDlgsTest, TheChosenDisplayStyleIsTheOneTheNextDialogStartsWith)
{
    // A known start: the style is stored outside the dialog, and an earlier test may have left
    // another.
    CPageFileDlg::SetStoredStyle(0);
    COpenPageDlg::SetSource(2);
    BOOL bHeaderBefore = TRUE;
    BOOL bHeaderAfter = FALSE;
    int nDialogs = 0;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
        // The menu opens from inside the SendMessage below, so the responder is entered a second
        // time before that call returns.
        if (request.kind == ZUL_MODAL_MENU) {
            *pResult = PAGEFILEDLG_STYLE_DETAIL;
            return true;
        }
        CMUFolderListCtrl* pList = ListOf(request.hwnd);
        // The counter picks the variable and is raised in the same step: the first dialog writes
        // bHeaderBefore, the second bHeaderAfter. The test for 1 below thus means the first
        // dialog.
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
    // Both dialogs were cancelled, so the style is stored by choosing it, not by OK.
    EXPECT_EQ(CPageFileDlg::GetStoredStyle(), 1);
}

TEST_F(PageFileDlgsTest, ExportPagesTakesSeveralEntriesOfASubFolderAndAsksForTheTarget)
{
    const CString strRoot = GetAppPaths()->GetPageFolder();
    for (const char* pszFile : {"\\Top.mup", "\\Sub\\A.mup", "\\Sub\\B.mup", "\\Sub\\Deeper\\C.mup"})
        Write(strRoot + pszFile);
    const CString strTarget = Home() + "\\Exports\\week.muo";
    // Starts the stored style at 0, so that the end of the test can tell whether choosing details
    // here changed it.
    CPageFileDlg::SetStoredStyle(0);
    CExportPagesDlg::SetSource(0);
    CExportPagesDlg dlg(&m_parent, CString());
    int nStep = 0;
    int nSaveAs = 0;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
        if (request.kind == ZUL_MODAL_MENU) {
            *pResult = PAGEFILEDLG_STYLE_DETAIL;
            return true;
        }
        // No message box is expected; above all, the Delete key sent to the list below must not
        // ask for confirmation.
        if (request.kind == ZUL_MODAL_MESSAGEBOX) {
            ADD_FAILURE() << request.text.GetString();
            *pResult = IDYES;
            return true;
        }
        // Has to come before the list check below, which cancels a window that has no page list.
        if (IsFileDialog(request.hwnd)) {
            // The first Save As is cancelled: the choice stays open for another go.
            if (nSaveAs++ == 0) {
                *pResult = IDCANCEL;
                return true;
            }
            ChooseFile(request.hwnd, strTarget);
            return false;
        }
        CMUFolderListCtrl* pList = ListOf(request.hwnd);
        if (pList == nullptr || nStep > 1) {
            *pResult = IDCANCEL;
            return true;
        }
        // First call, at the root with nothing selected: there is no folder to go up to and
        // nothing to export yet. Delete, new folder and rename are off as well.
        if (nStep++ == 0) {
            for (int nID : {PAGEFILEDLG_UP, PAGEFILEDLG_DELETE, PAGEFILEDLG_NEWFOLDER, PAGEFILEDLG_RENAME, IDOK})
                EXPECT_FALSE(IsEnabled(request.hwnd, nID)) << nID;
            // A disabled tool button washes its picture out.
            const HWND hDelete = ::GetDlgItem(request.hwnd, PAGEFILEDLG_DELETE);
            // Counts strongly coloured pixels, those whose largest and smallest channels differ by
            // more than 150. Pure red (255, 0, 0) differs by 255 and counts; a grey such as (128,
            // 128, 128) differs by 0 and does not. The button is redrawn first, so the count
            // belongs to its present state.
            auto vividPixels = [hDelete]() {
                ::RedrawWindow(hDelete, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
                CRect rect;
                ::GetClientRect(hDelete, &rect);
                int n = 0;
                for (int y = 0; y < rect.Height(); ++y)
                    for (int x = 0; x < rect.Width(); ++x) {
                        const COLORREF cr = ZulWindowPixel(hDelete, x, y);
                        n += std::max({GetRValue(cr), GetGValue(cr), GetBValue(cr)})
                                - std::min({GetRValue(cr), GetGValue(cr), GetBValue(cr)}) > 150 ? 1 : 0;
                    }
                return n;
            };
            const int nDisabled = vividPixels();
            ::EnableWindow(hDelete, TRUE);
            // The margin of 5 keeps a few stray pixels from passing. The button is disabled again
            // afterwards, because the second call checks that it is still off.
            EXPECT_GT(vividPixels(), nDisabled + 5);
            ::EnableWindow(hDelete, FALSE);
            pList->SelectItem(IndexOf(pList, "Top"));
            // The keys go to the list itself, past the disabled buttons. That they do nothing
            // shows in the absence of a message box and in Top.mup still being there at the end.
            for (UINT nKey : {VK_DELETE, VK_F2})
                ::SendMessage(pList->m_hWnd, WM_KEYDOWN, nKey, 0);
            // The menu is opened and answered within this call, so the new style can be checked at
            // once.
            Press(request.hwnd, EXPORTPAGESDLG_DISPLAY);
            EXPECT_EQ(pList->GetDispStyle(), MUFOLDER_DISP_DETAIL);
            DoubleClick(pList, IndexOf(pList, "Sub"));
            return false;
        }
        EXPECT_TRUE(IsEnabled(request.hwnd, PAGEFILEDLG_UP));
        EXPECT_FALSE(IsEnabled(request.hwnd, PAGEFILEDLG_DELETE));
        // State and mask are both LVIS_SELECTED, so this adds an item without touching the others;
        // together the two calls make a selection of two entries.
        pList->SetItemState(IndexOf(pList, "Deeper"), LVIS_SELECTED, LVIS_SELECTED);
        pList->SetItemState(IndexOf(pList, "B"), LVIS_SELECTED, LVIS_SELECTED);
        EXPECT_TRUE(IsEnabled(request.hwnd, IDOK));
        ::RedrawWindow(request.hwnd, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        SaveWindowPng(request.hwnd, "pages/export-pages-dlg");
        ::SendMessage(request.hwnd, WM_COMMAND, IDOK, 0);
        // The first OK ran into the cancelled Save As and left the dialog open with its selection.
        // The second OK asks again and gets the target.
        EXPECT_EQ(nSaveAs, 1);
        ::SendMessage(request.hwnd, WM_COMMAND, IDOK, 0);
        return false;
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(std::filesystem::exists(ZulNativePath(strRoot + "\\Top.mup"))) << "the list only chooses";
    EXPECT_EQ(CPageFileDlg::GetStoredStyle(), 0) << "the export's style is not stored";
    std::vector<CString> paths(dlg.GetPaths().GetData(), dlg.GetPaths().GetData() + dlg.GetPaths().GetSize());
    // The folder is given as one entry, with C.mup inside it not named, and it comes before the
    // file. A.mup was not selected and is absent.
    EXPECT_EQ(paths, (std::vector<CString>{strRoot + "\\Sub\\Deeper", strRoot + "\\Sub\\B.mup"}));
    EXPECT_STREQ(dlg.GetListPath(), strTarget);
    // GetFolder is the folder of the target file, while the start folder kept for the next time is
    // the one the list was showing.
    EXPECT_STREQ(dlg.GetFolder(), Home() + "\\Exports");
    EXPECT_STREQ(CExportPagesDlg::GetStartFolder(0), strRoot + "\\Sub");
}

TEST_F(PageFileDlgsTest, ExportFoldersAreMadeFromTheTopWithDoubledSlashesAsSeparators)
{
    const CString strHome = Home();
    // Neither Made nor Deep exists yet, so the parent has to be created before its child. The
    // single backslashes in the home part are accepted next to the doubled slashes.
    EXPECT_TRUE(CExportPagesDlg::CreateFolderChain(strHome + "//Made//Deep"));
    EXPECT_TRUE(std::filesystem::is_directory(ZulNativePath(strHome + "\\Made\\Deep")));
    EXPECT_TRUE(CExportPagesDlg::CreateFolderChain(strHome + "\\Made")) << "an existing chain is left";
    // An empty path has no folders to make and counts as success.
    EXPECT_TRUE(CExportPagesDlg::CreateFolderChain(CString()));
}

TEST_F(PageFileDlgsTest, ExportSymbolListsMarksTheSystemListAndGivesTheCheckedKeys)
{
    zultest::CTempFolder folder;
    CMUSymbolListMgr lists;
    ASSERT_TRUE(lists.Init(folder.Path().c_str(), 0, 1, FALSE, nullptr, 0, FALSE));
    // Key and title differ, so the checks below can tell which of the two the dialog shows and
    // which it returns.
    ASSERT_TRUE(lists.AddSymbolList("MINE", MU_LIST_USER, "Mine", "2330.TW", FALSE));
    const CString strTarget = Home() + "\\lists.dsl";
    CExportSymbolListsDlg dlg(CString(), &m_parent, &lists);
    std::vector<CString> names;
    std::vector<BOOL> okStates;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
        // The Save As dialog opens from inside the OK sent below, so the responder is entered
        // again before that call returns.
        if (IsFileDialog(request.hwnd)) {
            ChooseFile(request.hwnd, strTarget);
            return false;
        }
        auto* pList = dynamic_cast<CListCtrl*>(
            CWnd::FromHandlePermanent(::GetDlgItem(request.hwnd, EXPORTSYMBOLLISTSDLG_LIST)));
        EXPECT_NE(pList, nullptr);
        for (int i = 0; pList != nullptr && i < pList->GetItemCount(); ++i)
            names.push_back(pList->GetItemText(i, 0));
        // The state of OK is recorded three times: with nothing checked, after All and after None.
        // OK is expected to be on for the second alone.
        okStates.push_back(IsEnabled(request.hwnd, IDOK));
        Press(request.hwnd, EXPORTSYMBOLLISTSDLG_ALL);
        okStates.push_back(IsEnabled(request.hwnd, IDOK));
        ::RedrawWindow(request.hwnd, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        SaveWindowPng(request.hwnd, "pages/export-symbol-lists-dlg");
        Press(request.hwnd, EXPORTSYMBOLLISTSDLG_NONE);
        okStates.push_back(IsEnabled(request.hwnd, IDOK));
        // Everything is checked again, because None has just disabled OK.
        Press(request.hwnd, EXPORTSYMBOLLISTSDLG_ALL);
        ::SendMessage(request.hwnd, WM_COMMAND, IDOK, 0);
        return false;
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    const CString strSystem = CString("自選股") + LoadResString(EXPORTSYMBOLLISTSDLG_SYSTEMMARK);
    EXPECT_EQ(names, (std::vector<CString>{strSystem, "Mine"}));
    EXPECT_EQ(okStates, (std::vector<BOOL>{FALSE, TRUE, FALSE}));
    std::vector<CString> keys(dlg.GetNames().GetData(), dlg.GetNames().GetData() + dlg.GetNames().GetSize());
    // The system list is returned under its key L1, without the title and mark it shows in the
    // list.
    EXPECT_EQ(keys, (std::vector<CString>{"L1", "MINE"})) << "system lists are exported too";
    // The chosen target is split: the file name here, its folder in the line below.
    EXPECT_STREQ(dlg.GetFileName(), "lists.dsl");
    EXPECT_STREQ(dlg.GetFolder(), Home());
}

// The page view's insert command asks with the page filter: links that name
// no page are left out of the favourites.
TEST_F(PageFileDlgsTest, TheOpenDialogsFilterTypeReachesItsList)
{
    const CString strFavorites = GetAppPaths()->GetFavoriteFolder();
    const CString strLink = "." + LoadResString(SAVEPAGEDLG_LINKEXT);
    // Made by hand, since the streams below would silently fail in a missing folder.
    std::filesystem::create_directories(ZulNativePath(strFavorites));
    std::ofstream(ZulNativePath(strFavorites + "\\ToModule" + strLink))
        << "<Link Version=\"100\"><Param Url=\"module://5?1\"/></Link>";
    std::ofstream(ZulNativePath(strFavorites + "\\ToPage" + strLink))
        << "<Link Version=\"100\"><Param Url=\"page://[ZUL.USER]\\Page\\a.mup\"/></Link>";
    for (int nFilter : {MUFOLDER_FILTER_ALL, MUFOLDER_FILTER_PAGES}) {
        // Source 2 lists the favourites. It is set in both rounds, so neither depends on what the
        // dialog before left behind.
        COpenPageDlg::SetSource(2);
        COpenPageDlg dlg(&m_parent, FALSE);
        dlg.SetFilterType(nFilter);
        std::vector<std::string> names;
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
            MUFOLDER_ITEMINFO info;
            // A missing list yields no names, and the comparison after DoModal then fails instead
            // of the loop crashing.
            for (int i = 0; ListOf(request.hwnd) != nullptr && ListOf(request.hwnd)->GetItemInfo(i, info); ++i)
                names.push_back(info.strName.GetString());
            *pResult = IDCANCEL;
            return true;
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(names, nFilter == MUFOLDER_FILTER_ALL ? (std::vector<std::string>{"ToModule", "ToPage"})
                                                        : (std::vector<std::string>{"ToPage"}))
            << nFilter;
    }
}
