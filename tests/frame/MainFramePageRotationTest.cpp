/*
 * Tests the timed rotation through a list of pages, and the dialogs that choose such a list and
 * edit one. Lists are built by hand, given to the stock manager's AutoPlayMgr and chosen there
 * before the frame's rotation is started. The frame then moves through the list as the test sends
 * it step messages. Progress is read from the frame's current item, which is the page still to be
 * shown, and the dialogs are worked through modal responders.
 */
#include "base/AppPaths.h"
#include "pages/AutoPlayMgr.h"
#include "pages/dialogs/AutoPlayListDlg.h"
#include "pages/dialogs/AutoPlayListPage.h"
#include "platform/core/PathMap.h"
#include "platform/user/ModalResponder.h"
#include "tests/frame/SymbolSearchFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {
const UINT kStep = 0x60A;
const UINT kRotationCommand = 6017;

// Makes one item for each time, named after the list and its index: NewList("L", {3, 3}) gives L0
// and L1. The addresses are alike, so the tests tell items apart by name. The list is on the heap
// and is handed to AddList; no test deletes it.
CAutoPlayList* NewList(const CString& strName, std::vector<int> times)
{
    auto* pList = new CAutoPlayList;
    pList->SetName(strName);
    pList->SetID(AutoPlayMgr::NewListID());
    for (size_t i = 0; i < times.size(); ++i) {
        CString strItem;
        strItem.Format("%s%d", static_cast<LPCTSTR>(strName), static_cast<int>(i));
        pList->AddItem(strItem, "page://", times[i]);
    }
    return pList;
}
} // namespace

// Each step of timer 3 is a message 0x60A: the test is the clock.
class MainFramePageRotationTest : public CSymbolSearchFixture {
protected:
    AutoPlayMgr* Lists() { return g_pStockMgr->GetAutoPlayMgr(); }
    void Choose(CAutoPlayList* pList)
    {
        Lists()->AddList(pList);
        Lists()->SetChosenList(0, Lists()->GetCount() - 1);
    }
    // The current item is the one still to be shown, so after a start it is the first page. "-"
    // stands for no item.
    CString Next()
    {
        CAutoPlayItem item;
        return m_pFrame->GetCurrentRotationItem(item) ? item.GetName() : CString("-");
    }
    // The steps at which a page was shown, out of nSteps.
    std::vector<int> ShownAt(int nSteps)
    {
        // A showing is recognised by the current item's name changing, so this counts nothing for
        // a list of one page.
        std::vector<int> shown;
        for (int n = 1; n <= nSteps; ++n) {
            const CString strBefore = Next();
            // Read before the step, as the step itself may end the rotation.
            const int nRuns = m_pFrame->IsPageRotationRunning();
            m_pFrame->SendMessage(kStep);
            if (nRuns && Next() != strBefore)
                shown.push_back(n);
        }
        return shown;
    }
};

// A page stays its time plus one step; a time of 0, or one below it as a
// hand-edited file may hold, shows the next page at every step.
TEST_F(MainFramePageRotationTest, EachPageStaysItsTimeAndATimeOfZeroOrLessStepsAtOnce)
{
    // For time 3 the gap is 7 steps, which fits two steps per unit of time plus one: 2 * 3 + 1.
    // For time 0 the same sum gives 1, a page at each step.
    struct Case {
        int nTime;
        std::vector<int> shown;
    } const cases[] = {
        {3, {1, 8, 15}},
        {0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {-2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    };
    for (const Case& c : cases) {
        // Both pages have the same time, so the gaps are even: for time 3, L0 at step 1, L1 at 8
        // and L0 again at 15.
        Choose(NewList("L", {c.nTime, c.nTime}));
        m_pFrame->RunPageRotation();
        EXPECT_STREQ(Next(), "L0");
        EXPECT_EQ(ShownAt(15), c.shown) << c.nTime;
        EXPECT_TRUE(m_pFrame->IsPageRotationRunning());
        // Stopped before the lists go, so that the next row starts with no rotation running.
        m_pFrame->StopPageRotation();
        Lists()->RemoveAll();
    }
}

// A list of one page shows it again and again; the index stays on it.
TEST_F(MainFramePageRotationTest, AListOfOnePageKeepsShowingIt)
{
    Choose(NewList("One", {1}));
    m_pFrame->RunPageRotation();
    for (int n = 0; n < 10; ++n) {
        m_pFrame->SendMessage(kStep);
        EXPECT_STREQ(Next(), "One0");
    }
    EXPECT_TRUE(m_pFrame->IsPageRotationRunning());
}

// Minimising ends the rotation for good, with its timer.
TEST_F(MainFramePageRotationTest, MinimisingStopsTheRotation)
{
    Choose(NewList("L", {3, 3}));
    m_pFrame->RunPageRotation();
    m_pFrame->SendMessage(kStep);
    m_pFrame->ShowWindow(SW_MINIMIZE);
    // Sent by hand, as the clock would. The checks come after it, so they hold whether the
    // rotation ends at the minimising or at this step.
    m_pFrame->SendMessage(kStep);
    EXPECT_FALSE(m_pFrame->IsPageRotationRunning());
    // KillTimer returns FALSE when the window has no such timer, so the timer is gone as well.
    EXPECT_FALSE(::KillTimer(m_hWndFrame, 3));
    m_pFrame->ShowWindow(SW_RESTORE);
    m_pFrame->SendMessage(kStep);
    EXPECT_FALSE(m_pFrame->IsPageRotationRunning());
}

// A list deleted while it runs shows nothing more but keeps the timer; a
// window whose list moved up when another was deleted keeps to its list.
TEST_F(MainFramePageRotationTest, DeletedListsNeitherStallNorSwapTheRotation)
{
    // First is at index 0 and Mine at index 1. Removing First moves Mine to 0, and the rotation
    // must still find it.
    CAutoPlayList* pFirst = NewList("First", {0});
    Lists()->AddList(pFirst);
    Choose(NewList("Mine", {0, 0}));
    m_pFrame->RunPageRotation();
    ASSERT_TRUE(Lists()->RemoveListByID(pFirst->GetID()));
    // With time 0 the three steps show Mine0, Mine1 and Mine0, which leaves Mine1 as the next.
    EXPECT_EQ(ShownAt(3), (std::vector<int>{1, 2, 3}));
    EXPECT_STREQ(Next(), "Mine1");

    CString strName, strID;
    ASSERT_TRUE(Lists()->GetListNameID(0, strName, strID));
    ASSERT_TRUE(Lists()->RemoveListByID(strID));
    EXPECT_TRUE(ShownAt(3).empty());
    EXPECT_TRUE(m_pFrame->IsPageRotationRunning());
    // KillTimer succeeds if timer 3 exists but also removes it, so this check comes last.
    EXPECT_TRUE(::KillTimer(m_hWndFrame, 3)) << "the timer runs on";
}

// Command 6017 shows the lists; OK on one starts its rotation, Cancel none.
TEST_F(MainFramePageRotationTest, TheRotationCommandStartsTheListChosenInItsDialog)
{
    Lists()->AddList(NewList("Morning", {5}));
    Lists()->AddList(NewList("Evening", {5, 5}));
    // Cancel goes first: nothing has been chosen yet, so -1 must still stand after it.
    for (BOOL bOK : {FALSE, TRUE}) {
        int nShown = 0;
        CScopedModalResponder answer([&](const CModalRequest& request, INT_PTR* result) {
            auto* pDlg = dynamic_cast<CAutoPlayListDlg*>(CWnd::FromHandlePermanent(request.hwnd));
            if (request.kind != ZUL_MODAL_DIALOG || pDlg == NULL)
                return false;
            ++nShown;
            EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(request.hwnd, IDOK))) << "nothing is chosen yet";
            // Done in both passes, so the Cancel pass shows that a mere selection chooses nothing.
            pDlg->SelectList(1);
            if (!bOK) {
                *result = IDCANCEL;
                return true;
            }
            ::RedrawWindow(request.hwnd, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            SaveWindowPng(request.hwnd, "pages/autoplay-dlg");
            pDlg->SendMessage(WM_COMMAND, IDOK);
            return false;
        });
        m_pFrame->SendMessage(WM_COMMAND, kRotationCommand);
        EXPECT_EQ(nShown, 1);
        EXPECT_EQ(m_pFrame->IsPageRotationRunning(), bOK);
        EXPECT_EQ(Lists()->GetChosenList(0), bOK ? 1 : -1);
    }
    EXPECT_STREQ(Next(), "Evening0");
}

// The list page: pages picked from the user's page folder go after the
// selected one, a chosen page leaves the tree (also after a source switch),
// and the name must be new, plain and without a blank.
TEST_F(MainFramePageRotationTest, TheListPageTakesPagesInThePickedOrderAndRefusesBadNames)
{
    const std::string folder = ZulNativePath(GetAppPaths()->GetPageFolder());
    std::filesystem::create_directories(folder + "/sub");
    for (const char* name : {"A.mup", "B.mup", "C.mul", "sub/D.mup", "note.txt"})
        std::ofstream(folder + "/" + name) << "<Page/>";
    Lists()->AddList(NewList("Used", {5}));

    // nMessage is the number CheckValues returns, 0 for a name it accepts. The accepted row must
    // stay last, because its name is left in the field when OK is pressed.
    struct Refusal {
        const char* pszName;
        UINT nMessage;
    } const refusals[] = {
        {"", 47441},
        {"a.b", 35071},
        {"a b", 35071},
        {"Used", 35079},
        {"Fresh", 0},
    };
    // Declared before the sheet, so that it outlives the sheet that holds its address.
    CAutoPlayListPage page(NULL, 0, NULL, Lists());
    CPropertySheet sheet(47380u, m_pFrame);
    sheet.AddPage(&page);
    int nBoxes = 0;
    CScopedModalResponder answer([&](const CModalRequest& request, INT_PTR* result) {
        // CheckValues is to return its message number without showing a box. One that appears is
        // counted and answered, so that it fails the test without holding it up.
        if (request.kind == ZUL_MODAL_MESSAGEBOX) {
            ++nBoxes;
            *result = IDOK;
            return true;
        }
        if (request.kind != ZUL_MODAL_DIALOG || request.hwnd != sheet.GetSafeHwnd())
            return false;
        HWND hPage = page.GetSafeHwnd();
        EXPECT_FALSE(page.SelectTreePage("note"));
        // A and C are added first. Selecting row 0, which is A, then makes B go in behind it,
        // giving A, B, C. D is found in the tree but not added.
        for (const char* pszPage : {"A", "C"}) {
            EXPECT_TRUE(page.SelectTreePage(pszPage)) << pszPage;
            page.AddSelectedPage();
        }
        ::SendMessage(::GetDlgItem(hPage, AUTOPLAYLISTPAGE_CHOSEN), LB_SETCURSEL, 0, 0);
        EXPECT_TRUE(page.SelectTreePage("B"));
        page.AddSelectedPage();
        EXPECT_TRUE(page.SelectTreePage("D")) << "a page of a sub-folder";
        page.SelectSource(1);
        page.SelectSource(0);
        EXPECT_FALSE(page.SelectTreePage("A")) << "a chosen page is not offered again";
        EXPECT_TRUE(page.SelectTreePage("D"));
        ::RedrawWindow(request.hwnd, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        SaveWindowPng(request.hwnd, "pages/autoplay-page");
        for (const Refusal& r : refusals) {
            ::SetWindowText(::GetDlgItem(hPage, AUTOPLAYLISTPAGE_NAME), r.pszName);
            EXPECT_EQ(page.CheckValues(), r.nMessage) << r.pszName;
        }
        sheet.SendMessage(WM_COMMAND, IDOK);
        return false;
    });
    ASSERT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(nBoxes, 0);
    ASSERT_EQ(page.GetChosenNames().GetSize(), 3);
    const char* const order[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_STREQ(page.GetChosenNames()[i], order[i]);
        // ".mu" fits both kinds of file: A and B are .mup, C is .mul.
        EXPECT_NE(page.GetChosenUrls()[i].Find(CString(order[i]) + ".mu"), -1) << page.GetChosenUrls()[i];
    }
    EXPECT_STREQ(page.GetName(), "Fresh");
    // The test sets no time, so 5 is what the page starts with.
    EXPECT_EQ(page.GetTime(), 5);
}

// Removing the only chosen page leaves no selection, disables Remove and
// offers the page again; the page then refuses to close.
TEST_F(MainFramePageRotationTest, RemovingTheOnlyChosenPageLeavesNothingToRemove)
{
    const std::string folder = ZulNativePath(GetAppPaths()->GetPageFolder());
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/Only.mup") << "<Page/>";
    CAutoPlayListPage page(NULL, 0, NULL, Lists());
    CPropertySheet sheet(47380u, m_pFrame);
    sheet.AddPage(&page);
    CScopedModalResponder answer([&](const CModalRequest& request, INT_PTR* result) {
        if (request.kind != ZUL_MODAL_DIALOG || request.hwnd != sheet.GetSafeHwnd())
            return false;
        HWND hPage = page.GetSafeHwnd();
        EXPECT_TRUE(page.SelectTreePage("Only"));
        page.AddSelectedPage();
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(hPage, AUTOPLAYLISTPAGE_REMOVE)));
        page.RemoveChosenPage();
        EXPECT_EQ(::SendMessage(::GetDlgItem(hPage, AUTOPLAYLISTPAGE_CHOSEN), LB_GETCURSEL, 0, 0), LB_ERR);
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(hPage, AUTOPLAYLISTPAGE_REMOVE)));
        EXPECT_TRUE(page.SelectTreePage("Only"));
        ::SetWindowText(::GetDlgItem(hPage, AUTOPLAYLISTPAGE_NAME), "Wall");
        // The name is an acceptable one, so this refusal comes from the empty list of chosen
        // pages.
        EXPECT_EQ(page.CheckValues(), 35084u);
        *result = IDCANCEL;
        return true;
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}
