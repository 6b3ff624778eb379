/*
 * Drives the log viewer dialog over log files in a temporary folder. Lines are appended by hand or
 * written through the program's own log, and the tests then read the list, newest line first.
 * Tests of live updates open the window with ShowAndWatch and pump messages until the change
 * arrives, while the others call Show and look at once. The file name comes from the process
 * clock, so moving that clock changes the file that TodayFile names.
 */
#include "frame/LogViewerDlg.h"

#include "app/MucMgr.h"
#include "app/muApp.h"
#include "outside/MULog/MULog.h"
#include "outside/MULog/MULogCipher.h"
#include "platform/core/Clock.h"
#include "platform/core/PathMap.h"
#include "platform/test/TempFolder.h"
#include "platform/user/ModalResponder.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

class LogViewerDlgTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        CmuApp::InstallWindowCalls();
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP | WS_VISIBLE,
            CRect(0, 0, 800, 600), nullptr, 0));
        m_strFolder = ZulWindowsPath(m_temp.Path());
        m_dlg.SetFolder(m_strFolder);
        // Answers every modal request with OK at once, so a message box cannot stop the test, and
        // keeps its text for the checks.
        ZulSetModalResponder([this](const CModalRequest& request, INT_PTR* pResult) {
            m_boxes.push_back(request.text);
            *pResult = IDOK;
            return true;
        });
    }
    void TearDown() override
    {
        // The responder holds a pointer to this fixture, so it is removed before the fixture goes
        // away.
        ZulSetModalResponder(nullptr);
        // A test that stops before Show has no dialog window to destroy. The dialog goes before
        // the parent that owns it.
        if (m_dlg.GetSafeHwnd() != nullptr)
            m_dlg.DestroyWindow();
        m_parent.DestroyWindow();
        // The clock belongs to the whole process, and a date set by one test would otherwise reach
        // the next.
        CProcessClock::Reset();
        CLanguagePackDesktop::TearDown();
    }

    std::string TodayFile() const
    {
        // Worked out anew at each call, so the same call names another file once the clock has
        // passed midnight.
        return ZulNativePath(CLogViewerDlg::GetDayLogPath(m_strFolder, "MU", CTime::GetCurrentTime()));
    }
    void Append(const std::string& strPath, const std::string& strLines)
    {
        // The stream lives for this statement only, so the text has reached the file when the call
        // returns. A missing file is created.
        std::ofstream(strPath, std::ios::app) << strLines;
    }
    // Pumps until the list holds nRows or two seconds have gone by.
    bool WaitForRows(int nRows)
    {
        for (int i = 0; i < 200; ++i) {
            PumpUntilIdle();
            // The count must match exactly; a list that goes past nRows runs into the time limit.
            if (m_dlg.GetList().GetItemCount() == nRows)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    // The watcher arms its notifications on its own thread as the window starts.
    bool ShowAndWatch()
    {
        if (!m_dlg.Show())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return true;
    }
    void EnterRows(const char* pszRows)
    {
        m_dlg.SetDlgItemText(6696, pszRows);
        // The focus goes to the edit first, as it would be when a user presses Enter there.
        m_dlg.GetDlgItem(6696)->SetFocus();
        m_dlg.SendMessage(WM_COMMAND, IDOK);
    }

    zultest::CTempFolder m_temp;
    CString m_strFolder;
    CWnd m_parent;
    CLogViewerDlg m_dlg{LOGVIEWERDLG_IDD, &m_parent};
    std::vector<CString> m_boxes;
};

} // namespace

TEST_F(LogViewerDlgTest, LinesAreSplitIntoThreeWordsAndFilteredByLevel)
{
    // Three of the five lines show at the start level. The second has no level or text and is
    // dropped, and DEBUG is below the level. A level word that is not known, as "notice", passes
    // the filter and keeps its own spelling. The third line also checks that the extra space
    // before the text and the blank, tab and carriage return after it are removed.
    Append(TodayFile(), "MU 09:00:00.001 INFO started\n"
                        "MU 09:00:00.002\n"
                        "TS 09:00:00.003 WARN  spaced text \t\r\n"
                        "MU 09:00:00.004 DEBUG hidden at info\n"
                        "MU 09:00:00.005 notice always shown\n");
    ASSERT_TRUE(m_dlg.Show());
    const char* const levels[] = {"錯誤", "警告", "資訊", "除錯"};
    for (int i = 0; i < 4; ++i) {
        char szLevel[64] = "";
        m_dlg.SendDlgItemMessage(6695, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(szLevel));
        EXPECT_STREQ(szLevel, levels[i]) << "the level names are in the terminal's language";
    }
    CXTListCtrl& list = m_dlg.GetList();
    ASSERT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(list.GetItemText(0, 2), "notice");
    EXPECT_EQ(list.GetItemText(1, 2), "警告") << "a level reads as the picker names it";
    EXPECT_EQ(list.GetItemText(2, 2), "資訊");
    EXPECT_EQ(list.GetItemText(1, 0), "TS");
    EXPECT_EQ(list.GetItemText(1, 3), "spaced text");
    EXPECT_EQ(list.GetItemText(2, 3), "started");
    CString strCaption;
    m_dlg.GetWindowText(strCaption);
    // Only the end of the caption is compared, so whatever stands before the path does not matter.
    const std::string strFile = TodayFile();
    EXPECT_EQ(std::string(strCaption.Right(static_cast<int>(strFile.size()))), strFile) << "the path as the system writes it";
    CString strShownFolder;
    m_dlg.GetDlgItemText(6689, strShownFolder);
    EXPECT_EQ(std::string(strShownFolder), m_temp.Path());
    m_dlg.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    SaveWindowPng(m_dlg.GetSafeHwnd(), "util/log-viewer");

    // CB_SETCURSEL does not notify the parent, so the selection change is sent by hand, as a
    // user's choice would cause it.
    m_dlg.SendDlgItemMessage(6695, CB_SETCURSEL, 0, 0);
    m_dlg.SendMessage(WM_COMMAND, MAKEWPARAM(6695, CBN_SELCHANGE), reinterpret_cast<LPARAM>(m_dlg.GetDlgItem(6695)->GetSafeHwnd()));
    ASSERT_EQ(list.GetItemCount(), 1) << "error shows error and unknown levels only";
    EXPECT_EQ(list.GetItemText(0, 2), "notice");

    // No notification follows this selection, so Enter has to apply the level together with the
    // tag. At the error level the WARN line would stay hidden. The filter "ts" finds "TS", so case
    // does not count.
    m_dlg.SendDlgItemMessage(6695, CB_SETCURSEL, 3, 0);
    m_dlg.SetDlgItemText(6694, "ts");
    m_dlg.GetDlgItem(6694)->SetFocus();
    m_dlg.SendMessage(WM_COMMAND, IDOK);
    ASSERT_EQ(list.GetItemCount(), 1);
    EXPECT_EQ(list.GetItemText(0, 0), "TS");
    EXPECT_TRUE(m_dlg.IsWindowVisible()) << "Enter in a filter edit keeps the window";
}

// The tag, time and level columns show their texts whole, however long the
// tag or the level word; the text column keeps its place.
TEST_F(LogViewerDlgTest, TheTagTimeAndLevelColumnsFitTheirTexts)
{
    Append(TodayFile(), "KORVALE 09:45:07.880 INFO connected\n"
                        "Mu 23:59:59.999 ERROR failed\n"
                        "QUOTESERVER 10:00:00.000 somethingverylonglevel shown\n");
    ASSERT_TRUE(ShowAndWatch());
    CXTListCtrl& list = m_dlg.GetList();
    ASSERT_EQ(list.GetItemCount(), 3);
    // The widths are compared in the list's own font, with 12 pixels allowed beyond the text.
    CClientDC dc(&list);
    CFont* pOld = dc.SelectObject(list.GetFont());
    for (int i = 0; i < 3; ++i)
        for (int r = 0; r < list.GetItemCount(); ++r)
            EXPECT_GE(list.GetColumnWidth(i), dc.GetTextExtent(list.GetItemText(r, i)).cx + 12)
                << "column " << i << ": " << list.GetItemText(r, i).GetString();
    dc.SelectObject(pOld);
    // This tag is longer than any before it, so the width set for the first three rows is too
    // small and has to grow while the window is open.
    Append(TodayFile(), "ANEVENLONGERTAGTHANBEFORE 10:00:01.000 INFO later\n");
    ASSERT_TRUE(WaitForRows(4));
    CClientDC later(&list);
    pOld = later.SelectObject(list.GetFont());
    EXPECT_GE(list.GetColumnWidth(0), later.GetTextExtent("ANEVENLONGERTAGTHANBEFORE").cx + 12) << "a new line widens its column";
    later.SelectObject(pOld);
}

// A maximum that is not a positive number is refused as "0" is, and the
// rows stay; a number cuts the list to it.
TEST_F(LogViewerDlgTest, TheMaximumRowsAcceptsOnlyAPositiveNumber)
{
    std::string strLines;
    // With 1005 lines and a limit of 1000, the oldest five, line0 to line4, fall out and line1004
    // stands on top. All lines carry the same time, so only their place in the file gives the
    // order.
    for (int i = 0; i < 1005; ++i)
        strLines += "MU 10:00:00.000 INFO line" + std::to_string(i) + "\n";
    Append(TodayFile(), strLines);
    ASSERT_TRUE(m_dlg.Show());
    ASSERT_EQ(m_dlg.GetList().GetItemCount(), 1000);
    EXPECT_EQ(m_dlg.GetList().GetItemText(0, 3), "line1004");
    for (const char* pszBad : {"abc", "0", "", "12x"}) {
        // Cleared for each value, so the count below shows that every bad entry brings exactly one
        // box.
        m_boxes.clear();
        EnterRows(pszBad);
        ASSERT_EQ(m_boxes.size(), 1u) << pszBad;
        EXPECT_EQ(m_boxes[0], LoadResString(37193));
        EXPECT_EQ(m_dlg.GetMaxRows(), 1000);
        EXPECT_EQ(m_dlg.GetList().GetItemCount(), 1000) << pszBad;
        CString strShown;
        // The edit returns to the limit in force after a refusal. "12x" is refused as a whole and
        // not read as 12.
        m_dlg.GetDlgItemText(6696, strShown);
        EXPECT_EQ(strShown, "1000");
    }
    EnterRows("5");
    EXPECT_EQ(m_dlg.GetList().GetItemCount(), 5);
}

// A thread writes as the program's log does; each write shows within one
// notification. A text written encrypted shows plain.
TEST_F(LogViewerDlgTest, NewLinesFollowTheGrowingFile)
{
    Append(TodayFile(), "MU 11:00:00.000 INFO first\n");
    ASSERT_TRUE(ShowAndWatch());
    ASSERT_EQ(m_dlg.GetList().GetItemCount(), 1);
    std::string strSecret = "the secret text";
    // The text is encrypted in place, so the next check makes sure that the file really receives
    // something other than the plain words.
    ASSERT_TRUE(CMULogCipher::EncryptText(strSecret));
    ASSERT_NE(strSecret, "the secret text");
    std::thread writer([&] {
        Append(TodayFile(), "MU 11:00:01.000 WARN second\n");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        Append(TodayFile(), "MU 11:00:02.000 ERROR " + strSecret + "\n");
    });
    // Joined before any check that could leave the test, since the thread uses strSecret and the
    // fixture by reference. The window handles the changes only when the wait below pumps
    // messages.
    writer.join();
    ASSERT_TRUE(WaitForRows(3));
    EXPECT_EQ(m_dlg.GetList().GetItemText(0, 3), "the secret text");
    EXPECT_EQ(m_dlg.GetList().GetItemText(1, 3), "second");
}

// After midnight the first name change in the folder moves the view to the
// new day's file.
TEST_F(LogViewerDlgTest, ANewDaysFileTakesOverTheView)
{
    // The clock counts in microseconds, so the seconds of the CTime are multiplied by 1000000.
    CProcessClock::SetWall(static_cast<LONGLONG>(CTime(2026, 12, 28, 23, 59, 58).GetTime()) * 1000000);
    Append(TodayFile(), "MU 23:59:58.000 INFO yesterday\n");
    ASSERT_TRUE(ShowAndWatch());
    ASSERT_EQ(m_dlg.GetList().GetItemCount(), 1);
    const CString strOldFile = m_dlg.GetCurrentFile();
    // Five seconds after 23:59:58 on 28 December it is 00:00:03 on the 29th, and TodayFile in the
    // next line names a file that does not exist yet. Creating it is the name change the viewer
    // waits for.
    CProcessClock::Advance(5 * 1000000);
    Append(TodayFile(), "MU 00:00:03.000 INFO today\n");
    for (int i = 0; i < 200 && m_dlg.GetCurrentFile() == strOldFile; ++i) {
        PumpUntilIdle();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_NE(m_dlg.GetCurrentFile(), strOldFile);
    EXPECT_EQ(m_dlg.GetCurrentFile().Right(14), "MU20261229.log");
    // The new day starts with an empty list, so yesterday's line is gone.
    ASSERT_EQ(m_dlg.GetList().GetItemCount(), 1);
    EXPECT_EQ(m_dlg.GetList().GetItemText(0, 3), "today");
}

// The log goes on in the day's next file once its file reaches the size cap;
// the view follows it there and keeps what it showed.
TEST_F(LogViewerDlgTest, TheViewFollowsTheLogIntoTheDaysNextFile)
{
    ASSERT_TRUE(MULogInit(m_strFolder, 1, MULOG_LEVEL_SUMMARY | MULOG_LEVEL_TRACE, FALSE, FALSE, 0));
    ASSERT_TRUE(CMULog::storage(m_strFolder, "MU", "Mu", TRUE, FALSE));
    static const CMULog s_log("MU");
    s_log(MULOG_LEVEL_TRACE).Write("before the viewer");
    ASSERT_TRUE(ShowAndWatch());
    ASSERT_EQ(m_dlg.GetList().GetItemCount(), 1);
    const std::string strFiller(1000, 'x');
    // The filler comes to more than 1.1 million bytes, which is enough to fill the first file, so
    // the line after it lands in the file with index 1. The filler has the summary level, which
    // the viewer hides at info, so it adds no rows.
    for (int i = 0; i < 1100; ++i)
        s_log(MULOG_LEVEL_SUMMARY).Write("%s", strFiller.c_str());
    s_log(MULOG_LEVEL_TRACE).Write("in the next file");
    EXPECT_EQ(std::string(CMULog::GetFilePath("MU")), ZulNativePath(CLogViewerDlg::GetDayLogPath(m_strFolder, "MU", CTime::GetCurrentTime(), 1)));
    for (int i = 0; i < 200 && m_dlg.GetCurrentFile().Right(6) != "_1.log"; ++i) {
        PumpUntilIdle();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The file name can change before the rows are in, so the messages still waiting are handled
    // before the count.
    PumpUntilIdle();
    EXPECT_EQ(m_dlg.GetCurrentFile().Right(6), "_1.log");
    ASSERT_EQ(m_dlg.GetList().GetItemCount(), 2) << "debug lines stay hidden at info";
    // Unlike the change of day, a change to the next file of the same day keeps the rows, and the
    // new line goes above them.
    EXPECT_EQ(m_dlg.GetList().GetItemText(0, 3), "in the next file");
    EXPECT_EQ(m_dlg.GetList().GetItemText(1, 3), "before the viewer");
    // Ends the log that MULogInit started, so another test can start one with its own folder and
    // levels.
    MULogFini();
}

// The lines the log writes with its default level mask are the day's trail,
// which the viewer shows at its start level.
TEST_F(LogViewerDlgTest, TheDefaultLevelsLinesShowAtTheStartLevel)
{
    ASSERT_TRUE(MULogInit(m_strFolder, 0, MULOG_DEFAULT_LEVELS, FALSE, FALSE, 0));
    ASSERT_TRUE(CMULog::storage(m_strFolder, "MU", "Mu", TRUE, FALSE));
    static const CMULog s_log("MU");
    // Error and trace lines both pass the info filter, so these two show with the later one on
    // top. The summary line must not appear.
    s_log(MULOG_LEVEL_ERROR).Write("a failure");
    s_log(MULOG_LEVEL_TRACE).Write("a step");
    s_log(MULOG_LEVEL_SUMMARY).Write("a timing left out");
    ASSERT_TRUE(m_dlg.Show());
    ASSERT_EQ(m_dlg.GetList().GetItemCount(), 2);
    EXPECT_EQ(m_dlg.GetList().GetItemText(0, 3), "a step");
    EXPECT_EQ(m_dlg.GetList().GetItemText(1, 3), "a failure");
    MULogFini();
}

// A line the log is still writing shows once it is whole.
TEST_F(LogViewerDlgTest, AHalfWrittenLineWaitsForItsEnd)
{
    // The second line has no line break yet, so only the first becomes a row.
    Append(TodayFile(), "MU 12:00:00.000 INFO whole\nMU 12:00:01.000 INFO half");
    ASSERT_TRUE(m_dlg.Show());
    ASSERT_EQ(m_dlg.GetList().GetItemCount(), 1);
    Append(TodayFile(), " and the rest\n");
    // Called directly, so the test needs no watcher and no waiting. The part read before and the
    // new part must join into one row.
    m_dlg.ReadNewLines();
    ASSERT_EQ(m_dlg.GetList().GetItemCount(), 2);
    EXPECT_EQ(m_dlg.GetList().GetItemText(0, 3), "half and the rest");
}

// A left click sorts by its column, again the other way; a right click sorts
// by its column as the arrow shows.
TEST_F(LogViewerDlgTest, HeaderClicksSortTheRows)
{
    Append(TodayFile(), "B 09:00:02.000 INFO two\nA 09:00:01.000 INFO one\nC 09:00:03.000 INFO three\n");
    ASSERT_TRUE(m_dlg.Show());
    CXTListCtrl& list = m_dlg.GetList();
    // Joins a column's texts from top to bottom, so one string shows the order of the rows.
    auto column = [&](int nCol) {
        std::string strTexts;
        for (int i = 0; i < list.GetItemCount(); ++i)
            strTexts += static_cast<LPCSTR>(list.GetItemText(i, nCol));
        return strTexts;
    };
    // Before any sorting the rows run against the file's order: B, A, C in the file reads C, A, B
    // here.
    ASSERT_EQ(column(0), "CAB");
    auto leftClick = [&](int nCol) {
        // Builds the notification that the list control sends its parent for a click on a column
        // header.
        NMLISTVIEW note = {};
        note.hdr.hwndFrom = list.GetSafeHwnd();
        note.hdr.idFrom = 6692;
        note.hdr.code = LVN_COLUMNCLICK;
        note.iSubItem = nCol;
        m_dlg.SendMessage(WM_NOTIFY, 6692, reinterpret_cast<LPARAM>(&note));
    };
    leftClick(0);
    EXPECT_EQ(column(0), "ABC");
    leftClick(0);
    EXPECT_EQ(column(0), "CBA");
    NMHEADER note = {};
    note.hdr.hwndFrom = list.GetHeaderCtrl()->GetSafeHwnd();
    note.hdr.code = HDN_ITEMCLICK;
    note.iItem = 1;
    // Button 1 is the right button; 0 would be the left.
    note.iButton = 1;
    m_dlg.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&note));
    // The second left click left the order descending, and the right click sorts the time column
    // that way too. The times rise from A to C, so the tags read C, B, A.
    EXPECT_EQ(column(0), "CBA") << "descending, as the arrow shows";
    EXPECT_EQ(column(1), "09:00:03.00009:00:02.00009:00:01.000");
}
