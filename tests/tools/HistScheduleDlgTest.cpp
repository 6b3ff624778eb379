/*
 * Drives the history schedule window on a headless desktop and checks what its panel, list, row
 * menu and time dialogs show or do. The fixture prepares registry, configuration file, clock and
 * simulated market before the window starts its scheduler, because the expected dates and row
 * counts depend on them. Tests then click, send messages or answer modal requests, and read the
 * result back from the list cells or from the group object behind a row. The last two tests need
 * no window: they call the static range arithmetic of the batch and group dialogs directly.
 */
#include "tools/HistScheduleDlg.h"
#include "base/AppPaths.h"

#include "base/TextUtil.h"
#include "base/RegistryManagerEx.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/core/Clock.h"
#include "platform/kernel/AppPaths.h"
#include "platform/mfc/CheckListBox.h"
#include "platform/mfc/CmdUI.h"
#include "platform/controls/DateTimePickControl.h"
#include "platform/user/ModalResponder.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PostedMessages.h"
#include "tests/app/TestApp.h"
#include "tools/HistBatchTimeDlg.h"
#include "tools/HistDownloadJob.h"
#include "tools/HistGroupTimeDlg.h"
#include "tools/HistScheduler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

// Records what an update handler decides.
class CEnableRecorder : public CCmdUI {
public:
    // The result starts at -1, which equals neither TRUE nor FALSE, so a command whose handler
    // never calls Enable fails both kinds of expectation instead of passing as disabled.
    explicit CEnableRecorder(UINT nID) { m_nID = nID; }
    void Enable(BOOL bOn) override { m_bEnabled = bOn; }
    BOOL m_bEnabled = -1;
};

// The shipped schedule (上市 stocks and indices, 上櫃 stocks) over the
// simulated market of Wednesday 4 March 2026, 10:00.
class HistScheduleDlgTest : public CHeadlessDesktop {
protected:
    // The order matters: the registry key, configuration copy, clock, policies and market
    // connection must all be in place before StartScheduler, which builds the tree and the rows
    // that the tests read.
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_app = zultest::MakeLoadedApp();
        m_app->SetRegistryKey("ZulHistScheduleDlgTest");
        HKEY hSoftware = NULL;
        ASSERT_EQ(ERROR_SUCCESS, ::RegCreateKeyEx(HKEY_CURRENT_USER, "Software", 0, NULL, REG_OPTION_NON_VOLATILE,
                                     KEY_ALL_ACCESS, NULL, &hSoftware, NULL));
        ::RegCloseKey(hSoftware);
        // The shipped configuration under this program's name, where start-up reads it.
        CString strName = GetProgramBaseName() + ".XML";
        // The extension is already part of the string here, so the whole file name becomes upper
        // case.
        strName.MakeUpper();
        std::filesystem::copy_file(ZulShareFolder() + "/ZULKOR.XML", ZulWritableRoot() + "/" + strName.GetString(),
            std::filesystem::copy_options::overwrite_existing);
        // The wall clock is set in microseconds, hence seconds times 1000000.
        CProcessClock::SetWall(static_cast<LONGLONG>(CTime(2026, 3, 4, 10, 0, 0).GetTime()) * 1000000);
        // Both 上市 stock groups on.
        DWORD dwOn = 1;
        // An entry under HistPolicy names a group as exchange, type and group id, so "1,1,2" is
        // group 2 of type 1 on exchange 1. Written after StartScheduler, these values would miss
        // the load.
        CRegistryManagerEx reg(HKEY_CURRENT_USER, KEY_WRITE);
        ASSERT_TRUE(reg.WriteProfileDword("HistPolicy", "1,1,1", &dwOn));
        ASSERT_TRUE(reg.WriteProfileDword("HistPolicy", "1,1,2", &dwOn));
        // The market's time is given in milliseconds of the day: 10 * 3600000 is 10:00, the same
        // moment as the process clock above.
        ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(20260304, 10 * 3600000LL)));
        m_pDlg = std::make_unique<CHistScheduleDlg>(nullptr);
        ASSERT_TRUE(m_pDlg->StartScheduler());
        ASSERT_NE(m_pDlg->GetSafeHwnd(), nullptr);
        ASSERT_EQ(m_pDlg->GetScheduler()->GetRoot().GetCount(), 2) << "the shipped schedule's two exchanges";
        PumpUntilIdle();
    }
    // Takes things down in the reverse of their creation: the scheduler stops while its window
    // still exists, the window goes before its object, and the market connection closes only after
    // both.
    void TearDown() override
    {
        m_pDlg->StopScheduler();
        m_pDlg->DestroyWindow();
        m_pDlg.reset();
        ZNFini();
        m_app.reset();
        CHeadlessDesktop::TearDown();
    }
    // Each row's item data is the pointer of its group in the scheduler's tree. A pointer obtained
    // here must not be followed after the schedule has been read again.
    CHistSchGroup* Group(int nRow) { return reinterpret_cast<CHistSchGroup*>(m_pDlg->GetList().GetItemData(nRow)); }
    void Select(int nRow)
    {
        m_pDlg->GetList().SetItemState(nRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    // Asks the dialog the way the framework does: DoUpdate routes the command id to the dialog's
    // update handler, which calls Enable on the recorder.
    BOOL Enabled(UINT nID)
    {
        CEnableRecorder state(nID);
        state.DoUpdate(m_pDlg.get(), FALSE);
        return state.m_bEnabled;
    }

    std::unique_ptr<CWinApp> m_app;
    std::unique_ptr<CHistScheduleDlg> m_pDlg;
};

} // namespace

TEST_F(HistScheduleDlgTest, ThePanelListsTheServersExchangesAndTheFirstTypesGroupsFillTheList)
{
    CScheduleTaskPanel& panel = m_pDlg->GetTaskPanel();
    ASSERT_EQ(panel.GetGroupCount(), 2);
    // Link ids are 10100 + 40 * exchange + type, with type 0 for the exchange itself. Exchange 1
    // is therefore 10140, exchange 2 is 10180, and type 2 of exchange 1 is 10142.
    EXPECT_EQ(panel.GetAt(0)->GetID(), 10140u);
    EXPECT_EQ(panel.GetAt(1)->GetID(), 10180u);
    EXPECT_TRUE(panel.GetAt(0)->IsExpanded());
    EXPECT_FALSE(panel.GetAt(1)->IsExpanded());
    ASSERT_EQ(panel.GetAt(0)->GetItemCount(), 2) << "上市: 股票 and 指數";
    EXPECT_EQ(panel.GetAt(0)->GetAt(1)->GetID(), 10142u);
    EXPECT_TRUE(panel.GetAt(1)->GetAt(0)->IsItemSelected()) << "every exchange's first type is selected";
    EXPECT_FALSE(panel.GetAt(0)->GetCaption().IsEmpty()) << "the server's exchange name";

    CPrgListCtrl& list = m_pDlg->GetList();
    ASSERT_EQ(list.GetItemCount(), 2) << "上市 股票: 日線 and 分線";
    EXPECT_EQ(list.GetItemText(0, 0), CString("日線"));
    EXPECT_EQ(list.GetItemText(0, 1), CString("14:30 - 16:00"));
    EXPECT_EQ(list.GetItemText(1, 1), CString("18:00 - 20:00"));
    // At 10:00 the 14:30 window is still ahead, so the next run falls on the same day.
    EXPECT_EQ(list.GetItemText(0, 3), CString("2026/03/04 14:30"));
    EXPECT_EQ(list.GetRowControlCount(), 2);
    EXPECT_EQ(Group(1)->m_nRow, 1);

    // The second exchange's type: its one group, with fresh row controls.
    panel.OnClick(panel.GetAt(1)->GetAt(0));
    // A click on a type replaces the rows. The control count has to fall from 2 to 1 with them,
    // which shows that the former rows' controls were removed rather than left behind.
    ASSERT_EQ(list.GetItemCount(), 1);
    EXPECT_EQ(list.GetRowControlCount(), 1);
    EXPECT_EQ(m_pDlg->GetCurType()->GetExch()->m_nID, 2);

    // SplitLinkID undoes the sum: 10182 - 10100 = 82, which is 2 * 40 + 2, so exchange 2 and type
    // 2. The last case marks the limit of the scheme: type ids must stay below 40 to be told apart
    // from the next exchange.
    const struct {
        UINT nID;
        int nExch, nType;
    } kLinks[] = {{10141, 1, 1}, {10182, 2, 2}, {10100 + 40 + 40, 2, 0}};
    for (const auto& link : kLinks) {
        int nExch = -1, nType = -1;
        CHistScheduleDlg::SplitLinkID(link.nID, &nExch, &nType);
        EXPECT_EQ(nExch, link.nExch) << link.nID;
        EXPECT_EQ(nType, link.nType) << link.nID << ": type 40 of exchange 1 reads as type 0 of exchange 2";
    }
    m_pDlg->ShowWindow(SW_SHOW);
    PumpUntilIdle();
    SaveWindowPng(m_pDlg->GetSafeHwnd(), "tools/hist-schedule");
}

TEST_F(HistScheduleDlgTest, TheRowMenuOffersWhatTheGroupsJobAndPolicyAllow)
{
    EXPECT_EQ(m_pDlg->GetList().GetNextItem(-1, LVNI_SELECTED), 0) << "filling selects the first row";
    // A state of 0 under the LVIS_SELECTED mask clears the selection. This is needed because
    // filling the list has already selected row 0.
    m_pDlg->GetList().SetItemState(0, 0, LVIS_SELECTED);
    for (UINT nID = 1945; nID <= 1949; ++nID)
        EXPECT_FALSE(Enabled(nID)) << "no row selected: " << nID;
    Select(0);
    CHistSchGroup* pGroup = Group(0);
    // Policy 0 offers update and enable, policy 1 offers update, disable and change, and a running
    // job leaves only cancel. The job case must come last, since the job it starts is not ended
    // inside the loop.
    const struct {
        int nPolicy;
        BOOL bJob;
        BOOL bUpdate, bCancel, bEnable, bDisable, bChange;
    } kCases[] = {
        {0, FALSE, TRUE, FALSE, TRUE, FALSE, FALSE},
        {1, FALSE, TRUE, FALSE, FALSE, TRUE, TRUE},
        {1, TRUE, FALSE, TRUE, FALSE, FALSE, FALSE},
    };
    for (const auto& c : kCases) {
        pGroup->m_nPolicy = c.nPolicy;
        if (c.bJob) {
            // History is held back before the download starts, otherwise the job could finish
            // before the menu states are read.
            ZNSimHoldBackHist(TRUE);
            ASSERT_TRUE(pGroup->StartUpdate(m_pDlg.get(), TRUE));
        }
        EXPECT_EQ(Enabled(1945), c.bUpdate) << c.nPolicy << c.bJob;
        EXPECT_EQ(Enabled(1946), c.bCancel) << c.nPolicy << c.bJob;
        EXPECT_EQ(Enabled(1947), c.bEnable) << c.nPolicy << c.bJob;
        EXPECT_EQ(Enabled(1948), c.bDisable) << c.nPolicy << c.bJob;
        EXPECT_EQ(Enabled(1949), c.bChange) << c.nPolicy << c.bJob;
    }
    // The job is cancelled while the hold is still on, and the hold is then lifted so that it does
    // not outlast the test.
    pGroup->UpdateCancel();
    ZNSimHoldBackHist(FALSE);
}

TEST_F(HistScheduleDlgTest, ProgressAndEndsReachTheirRowAndThoseOfAReadAgainScheduleAreDropped)
{
    CHistSchGroup* pGroup = Group(1);
    // The counters are written straight into the group. The messages carry only its pointer and a
    // flag, so the bar's range of 40 and position of 10 must come from the group itself.
    pGroup->m_nProgressTotal = 40;
    pGroup->m_nProgressDone = 10;
    m_pDlg->SendMessage(WM_HIST_PROGRESS, reinterpret_cast<WPARAM>(pGroup), 1);
    m_pDlg->SendMessage(WM_HIST_PROGRESS, reinterpret_cast<WPARAM>(pGroup), 0);
    CProgressCtrl* pBar = m_pDlg->GetList().GetProgressBar(1);
    ASSERT_NE(pBar, nullptr);
    int nLower = -1, nUpper = -1;
    pBar->GetRange(nLower, nUpper);
    EXPECT_EQ(nUpper, 40);
    EXPECT_EQ(pBar->GetPos(), 10);
    m_pDlg->ShowWindow(SW_SHOW);
    PumpUntilIdle();
    SaveWindowPng(m_pDlg->GetSafeHwnd(), "tools/hist-schedule-progress");

    // A stopped scheduled download: the bar empties, the next window moves on.
    m_pDlg->SendMessage(WM_REFRESH_PROGRESS, 0, reinterpret_cast<LPARAM>(pGroup));
    // This message carries the group in lParam and the outcome in wParam, the other way round from
    // WM_HIST_PROGRESS. Outcome 0 resets the counters and moves the 18:00 window from the 4th to
    // the 5th, even though it had not yet opened at 10:00.
    EXPECT_EQ(pBar->GetPos(), 0);
    EXPECT_EQ(pGroup->m_nProgressTotal, 0);
    EXPECT_EQ(m_pDlg->GetList().GetItemText(1, 3), CString("2026/03/05 18:00"));

    // The reload replaces the tree, so pGroup is now merely a stale value. Messages already under
    // way can still carry such a pointer, and the handlers have to recognise it by comparison
    // before they use it; both still answer 1.
    m_pDlg->ReloadScheduler("");
    ASSERT_EQ(m_pDlg->GetList().GetItemCount(), 2) << "the list is built from the new tree";
    EXPECT_EQ(m_pDlg->SendMessage(WM_HIST_PROGRESS, reinterpret_cast<WPARAM>(pGroup), 1), 1);
    EXPECT_EQ(m_pDlg->SendMessage(WM_REFRESH_PROGRESS, 1, reinterpret_cast<LPARAM>(pGroup)), 1);
}

TEST_F(HistScheduleDlgTest, RowButtonsSelectTheirRowAndDeletingTheRowsTakesTheirControls)
{
    CPrgListCtrl& list = m_pDlg->GetList();
    CMUIconButton* pButton = list.GetRowButton(1);
    ASSERT_NE(pButton, nullptr);
    EXPECT_EQ(pButton->GetDlgCtrlID(), 6851);
    EXPECT_EQ(list.GetProgressBar(1)->GetDlgCtrlID(), 6801);
    // Empties the queue of earlier commands, so that the single message counted below can only
    // come from this click.
    zultest::TakePosted(m_pDlg->GetSafeHwnd(), WM_COMMAND);
    // A button notifies its parent, which is the list and not the dialog. The list selects and
    // focuses the row, then posts the command on with the same control id, from which the row can
    // be told.
    list.SendMessage(WM_COMMAND, MAKEWPARAM(6851, BN_CLICKED), reinterpret_cast<LPARAM>(pButton->GetSafeHwnd()));
    EXPECT_EQ(list.GetItemState(1, LVIS_SELECTED | LVIS_FOCUSED), static_cast<UINT>(LVIS_SELECTED | LVIS_FOCUSED));
    const auto posted = zultest::TakePosted(m_pDlg->GetSafeHwnd(), WM_COMMAND);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(LOWORD(posted[0].wParam), 6851);

    // The bars follow their cells when the list scrolls or a column widens.
    CRect rcBar, rcCell;
    // Setting the width alone is not relied on to move the bar; the WM_SIZE that follows makes the
    // list lay out its row controls again. The bar's rectangle arrives in screen coordinates and
    // is converted before it is compared with the cell in column 6.
    list.SetColumnWidth(0, 140);
    list.SendMessage(WM_SIZE, 0, 0);
    list.GetProgressBar(1)->GetWindowRect(&rcBar);
    list.ScreenToClient(&rcBar);
    list.GetSubItemRect(1, 6, LVIR_BOUNDS, rcCell);
    EXPECT_EQ(rcBar, rcCell);

    list.DeleteAllItems();
    // The row controls are child windows of the list, so both the list's own count and a lookup by
    // control id must show that they are gone.
    EXPECT_EQ(list.GetRowControlCount(), 0);
    EXPECT_EQ(::GetDlgItem(list.GetSafeHwnd(), 6851), nullptr);
}

// The pickers of a time dialog set as a person would, then its button pressed.
void PickTimes(HWND hDlg, int nStartHour, int nStartMinute, int nEndHour, int nEndMinute)
{
    // Control 6668 takes the start and 6669 the end. Both times get the same date, even when the
    // end is meant to lie after midnight.
    SYSTEMTIME start = {}, end = {};
    CTime(2026, 3, 4, nStartHour, nStartMinute, 0).GetAsSystemTime(start);
    CTime(2026, 3, 4, nEndHour, nEndMinute, 0).GetAsSystemTime(end);
    ::SendMessage(::GetDlgItem(hDlg, 6668), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&start));
    ::SendMessage(::GetDlgItem(hDlg, 6669), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&end));
}

TEST_F(HistScheduleDlgTest, TheRowMenuChangesAGroupsTimeAndTheBatchDialogAppliesOneRange)
{
    CHistSchGroup* pDaily = Group(0);
    int nMenus = 0, nDialogs = 0;
    CString strShown;
    {
        // One responder serves two nested requests: the menu is answered with command 1949, and
        // the dialog which that command opens is then filled in and confirmed. The dialog counter
        // rises only for dialog requests, and a second dialog is left unanswered.
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
            if (request.kind == ZUL_MODAL_MENU) {
                ++nMenus;
                *result = 1949;
                return true;
            }
            if (request.kind != ZUL_MODAL_DIALOG || nDialogs++ > 0)
                return false;
            CWnd::FromHandle(request.hwnd)->GetDlgItemText(6666, strShown);
            PickTimes(request.hwnd, 15, 0, 15, 30);
            ::RedrawWindow(request.hwnd, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            SaveWindowPng(request.hwnd, "tools/hist-group-time");
            ::SendMessage(request.hwnd, WM_COMMAND, IDOK, 0);
            return false;
        });
        m_pDlg->ShowRowMenu(10, 10, 0);
    }
    EXPECT_EQ(nMenus, 1);
    // "14:30 - 16:00" has 13 characters, so finding "14:30" at length minus 13 means that the text
    // ends with the configured window, whatever label precedes it.
    EXPECT_EQ(strShown.Find("14:30"), strShown.GetLength() - 13) << "the configured window: " << strShown.GetString();
    EXPECT_EQ(m_pDlg->GetList().GetItemText(0, 1), CString("15:00 - 15:30"));
    EXPECT_EQ(pDaily->m_nPolicy, 1) << "changing the time leaves the policy";

    int nChecked = -1;
    // The counter is past zero after the first dialog; without this reset the responder would
    // ignore the batch dialog.
    nDialogs = 0;
    {
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
            if (request.kind != ZUL_MODAL_DIALOG || nDialogs++ > 0)
                return false;
            ::SendMessage(request.hwnd, WM_COMMAND, 6671, 0);
            // FromHandlePermanent returns the dialog's own wrapper object. FromHandle could make
            // up a temporary plain CWnd, and the cast to CCheckListBox would then fail.
            auto* pList = dynamic_cast<CCheckListBox*>(CWnd::FromHandlePermanent(::GetDlgItem(request.hwnd, 6670)));
            if (pList == nullptr)
                return false;
            // The count leaves -1 only once the list has been found, so a dialog that never
            // appeared is distinguishable from one with nothing checked.
            nChecked = 0;
            for (int i = 0; i < pList->GetCount(); ++i)
                nChecked += pList->GetCheck(i);
            PickTimes(request.hwnd, 15, 0, 15, 45);
            ::RedrawWindow(request.hwnd, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            SaveWindowPng(request.hwnd, "tools/hist-batch-time");
            ::SendMessage(request.hwnd, WM_COMMAND, IDOK, 0);
            return false;
        });
        m_pDlg->SendMessage(WM_COMMAND, 6664, 0);
    }
    EXPECT_EQ(nChecked, 3) << "the defaults: every exchange's 日線";
    ASSERT_EQ(m_pDlg->GetList().GetItemCount(), 2);
    // The range is cut against the configured 14:30 - 16:00 and not against the 15:00 - 15:30
    // saved a moment ago, which would have ended it at 15:30.
    EXPECT_EQ(m_pDlg->GetList().GetItemText(0, 1), CString("15:00 - 15:45"));
    // Confirming also switches off the groups left unchecked: this one was enabled in the fixture
    // and now has policy 0, with the matching text in column 4.
    EXPECT_EQ(Group(1)->m_nPolicy, 0);
    EXPECT_EQ(m_pDlg->GetList().GetItemText(1, 4), LoadResString(37119));
}

TEST(HistTimeDialogs, TheBatchRangeCutsEachConfiguredWindow)
{
    // Builds a window as a start time and a length in seconds. An end at or before the start
    // belongs to the next day: 22:00 to 7:00 gives 9 hours.
    auto window = [](int nFromHour, int nFromMinute, int nToHour, int nToMinute) {
        const time_t tStart = CTime(2026, 3, 4, nFromHour, nFromMinute, 0).GetTime();
        time_t tEnd = CTime(2026, 3, 4, nToHour, nToMinute, 0).GetTime();
        if (tEnd <= tStart)
            tEnd += 24 * 3600;
        return std::make_pair(tStart, static_cast<int>(tEnd - tStart));
    };
    // Range bounds are hour * 100 + minute and run past 2400 for the next day, so 3000 is 06:00.
    // Cutting 22:00-07:00 by 2300 to 3000 gives 23:00-06:00. A range that misses the window, such
    // as 1000 to 1100 against 14:30-16:00, leaves it whole, and an end of 2400 is written as
    // 00:00.
    const struct {
        int nStart, nEnd;
        std::pair<time_t, int> configured;
        const char* pszWindow;
    } kCases[] = {
        {2300, 3000, window(22, 0, 7, 0), "23:00-06:00"},
        {2300, 3000, window(1, 0, 5, 0), "23:00-05:00"},
        {1500, 1530, window(14, 30, 16, 0), "15:00-15:30"},
        {1000, 1100, window(14, 30, 16, 0), "14:30-16:00"},
        {2200, 2400, window(21, 0, 0, 30), "22:00-00:00"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(CHistBatchTimeDlg::CutWindow(c.nStart, c.nEnd, c.configured.first, c.configured.second),
            CString(c.pszWindow))
            << c.nStart << "-" << c.nEnd;
}

TEST(HistTimeDialogs, TheGroupRangeMustLieInTheConfiguredWindowAndRunForwards)
{
    // The configured window is 2200 to 2600, that is 22:00 to 02:00. An end of 130 after a start
    // of 2330 becomes 2530 and fits; 2100 starts too early; 100 to 2330 would run backwards; the
    // bounds themselves are allowed. Unlike the batch range, a range that does not fit is refused
    // and not cut.
    const struct {
        int nStart, nEnd;
        BOOL bFits;
        int nFittedEnd;
    } kCases[] = {{2330, 130, TRUE, 2530}, {2100, 2300, FALSE, 0}, {100, 2330, FALSE, 0}, {2200, 2600, TRUE, 2600}};
    for (const auto& c : kCases) {
        int nStart = 0, nEnd = 0;
        EXPECT_EQ(CHistGroupTimeDlg::FitRange(c.nStart, c.nEnd, 2200, 2600, &nStart, &nEnd), c.bFits) << c.nStart;
        // The fitted end is compared only for accepted ranges; the 0 in the refused cases is a
        // filler.
        if (c.bFits) {
            EXPECT_EQ(nEnd, c.nFittedEnd);
        }
    }
}
