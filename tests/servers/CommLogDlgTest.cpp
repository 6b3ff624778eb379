/*
 * Runs the communication log dialogs against a real CCommLog and the stored log files. Entries
 * reach a dialog in two ways: those logged before it exists come from what was saved for today,
 * later ones through the channel set on the log. The tests then read the rows back as text and
 * compare them with the files, the window caption and the menu.
 */
#include "servers/CommLogDlg.h"

#include "base/TextUtil.h"
#include "frame/CommLog.h"
#include "servers/CommLogEntry.h"
#include "servers/CommLogRecord.h"
#include "servers/CommLogStore.h"
#include "tests/servers/LoadedAppDesktop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CommLogDlgTest : public CLoadedAppDesktop {
protected:
    // Collects one column in the order the rows are displayed. Column 1 holds the list's name and
    // column 2 the description.
    static std::vector<std::string> Texts(CCommLogDlg& dlg, int nItem)
    {
        std::vector<std::string> texts;
        CXTPReportRows* pRows = dlg.GetReport().GetRows();
        for (int i = 0; i < pRows->GetCount(); ++i)
            texts.push_back(pRows->GetAt(i)->GetRecord()->GetItem(nItem)->GetCaption(nullptr).GetString());
        return texts;
    }
};

TEST_F(CommLogDlgTest, ADialogShowsTodaysEntriesOfItsListThenTheNoticesThatFollow)
{
    ASSERT_TRUE(CreateCommLogFolder());
    CCommLog log;
    // Both are logged while no dialog is attached, so their rows can only come from saved entries.
    log.AddCommLogEntry(1, "report before", 0);
    log.AddCommLogEntry(0, "connected", 0);
    CCommLogDlg dlg1(1, Parent());
    CCommLogDlg dlg0(0, Parent());
    ASSERT_TRUE(dlg1.Create(CCommLogDlg::IDD, Parent()));
    ASSERT_TRUE(dlg0.Create(CCommLogDlg::IDD, Parent()));
    log.SetChannelDialog(1, &dlg1);
    log.SetChannelDialog(0, &dlg0);
    log.AddCommLogEntry(1, "report after", 0);
    log.AddCommLogEntry(2, "other list", 0);
    log.AddCommLogEntry(0, "disconnected", 0);

    // List 2 has no dialog of its own: its notice goes to the dialog of list 1, not to that of
    // list 0.
    EXPECT_EQ(Texts(dlg1, 2), (std::vector<std::string>{"report before", "report after", "other list"}));
    EXPECT_EQ(Texts(dlg0, 2), (std::vector<std::string>{"connected", "disconnected"}));
    const std::string activity = LoadResString(37173).GetString();
    EXPECT_EQ(Texts(dlg1, 1), (std::vector<std::string>{activity, activity, activity}));
    EXPECT_EQ(Texts(dlg0, 1)[0], LoadResString(37172).GetString());
    CString strCaption;
    dlg1.GetWindowText(strCaption);
    EXPECT_EQ(strCaption.Find(LoadResString(37173)), 0);
    EXPECT_FALSE(dlg1.GetDlgItem(6967)->IsWindowVisible());

    // The other list's notice is kept with the real-time log's files.
    CPtrArray ar;
    LoadCommLog(0, ar);
    ASSERT_EQ(ar.GetSize(), 3);
    EXPECT_EQ(static_cast<CCommLogEntry*>(ar[1])->m_strDesc, "other list");
    EXPECT_EQ(static_cast<CCommLogEntry*>(ar[1])->m_nCommLogType, 2);
    // CPtrArray holds bare pointers and deletes nothing, so whoever loads the entries must delete
    // them.
    for (INT_PTR i = 0; i < ar.GetSize(); ++i)
        delete static_cast<CCommLogEntry*>(ar[i]);
    dlg1.ShowWindow(SW_SHOW);
    PumpUntilIdle();
    SaveWindowPng(dlg1.GetSafeHwnd(), "servers/comm-log");
    // The channels are cleared while the dialogs still exist, so the log never holds a pointer to
    // a destroyed one.
    log.SetChannelDialog(1, NULL);
    log.SetChannelDialog(0, NULL);
    dlg1.DestroyWindow();
    dlg0.DestroyWindow();
}

// The tray's entries open the dialogs they name.
TEST_F(CommLogDlgTest, EachLogsMenuEntryNamesItsDialogsCaption)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(2000));
    for (int nList : {0, 1}) {
        CCommLogDlg dlg(nList, Parent());
        ASSERT_TRUE(dlg.Create(CCommLogDlg::IDD, Parent()));
        CString strCaption;
        dlg.GetWindowText(strCaption);
        CString strEntry;
        ASSERT_GT(menu.GetMenuString(nList == 1 ? 1925 : 1924, strEntry, MF_BYCOMMAND), 0);
        // The entry has a mnemonic in brackets after its name, which the caption lacks. An entry
        // without "(&" would be cut to nothing and fail the comparison.
        strEntry = strEntry.Left(strEntry.Find("(&"));
        EXPECT_EQ(strEntry, strCaption) << nList;
        dlg.DestroyWindow();
    }
}

TEST_F(CommLogDlgTest, AnEntryWithoutItsListIsShownAsTheActivityReport)
{
    auto* pEntry = new CCommLogEntry;
    pEntry->m_strDesc = "no list";
    CCommLogRecord record(pEntry);
    EXPECT_EQ(record.GetItem(1)->GetCaption(nullptr), LoadResString(37173));
}

TEST_F(CommLogDlgTest, EntriesWaitForTheList)
{
    // Create is not called, so there is no list window yet and even an empty array is refused.
    CCommLogDlg dlg(0, Parent());
    CPtrArray ar;
    EXPECT_FALSE(dlg.AddEntries(ar));
}

} // namespace
