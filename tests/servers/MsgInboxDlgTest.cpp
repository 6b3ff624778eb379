/*
 * Checks how inbox messages are sorted under day headings and how the dialog lists and colours
 * them. The first test calls the caption rule directly with fixed dates. The fixture tests go
 * through the dialog: messages reach it either from the record store, which Save fills before the
 * dialog is created, or as pointers handed to AddRecords. Results are read back from the report
 * control's rows and records.
 */
#include "servers/MsgInboxDlg.h"

#include "base/TextUtil.h"
#include "platform/kit/XTPReportGroupRow.h"
#include "platform/kit/XTPReportRecordItemDrawArgs.h"
#include "platform/kit/XTPReportRecordItemMetrics.h"
#include "servers/InboxMessage.h"
#include "servers/MsgRecStore.h"
#include "servers/MsgRecord.h"
#include "servers/MsgRecordItemDate.h"
#include "tests/servers/LoadedAppDesktop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CInboxMessage* Message(const char* pszTitle, const COleDateTime& time, const char* pszIDType)
{
    auto* pMsg = new CInboxMessage;
    pMsg->m_strTitle = pszTitle;
    pMsg->m_strContent = "text";
    pMsg->m_time = time;
    pMsg->m_strIDType = pszIDType;
    return pMsg;
}

COLORREF BackgroundOf(CXTPReportRecord* pRecord)
{
    // Asks the record for the metrics of its first column, as the control would when drawing, so a
    // colour can be checked without painting.
    XTP_REPORTRECORDITEM_DRAWARGS args;
    args.pItem = pRecord->GetItem(0);
    XTP_REPORTRECORDITEM_METRICS metrics;
    pRecord->GetItemMetrics(&args, &metrics);
    return metrics.clrBackground;
}

class MsgInboxDlgTest : public CLoadedAppDesktop {
protected:
    static void Save(std::vector<CInboxMessage*> messages)
    {
        CPtrArray ar;
        for (CInboxMessage* pMsg : messages)
            ar.Add(pMsg);
        // The messages are deleted straight after saving, so what the dialog shows later can only
        // come from the stored files.
        SaveMsgRecords(ar, "TW");
        for (CInboxMessage* pMsg : messages)
            delete pMsg;
    }
};

TEST(MsgGroupCaptionTest, EachRuleLooksAtItsOwnFieldOnly)
{
    // Against 15 March 2024, 14 March shares year and month and gives 38998, although only 12
    // hours 1 minute have passed. February and January share just the year and give 38997. The
    // last case matches in everything but the year and still gives 38996.
    const COleDateTime now(2024, 3, 15, 12, 0, 0);
    struct Case {
        COleDateTime time;
        int nCaption;
    } cases[] = {
        {COleDateTime(2024, 3, 15, 0, 0, 1), 38999},
        {COleDateTime(2024, 3, 14, 23, 59, 0), 38998},
        {COleDateTime(2024, 2, 28, 9, 0, 0), 38997},
        {COleDateTime(2024, 1, 20, 9, 0, 0), 38997},
        {COleDateTime(2023, 12, 31, 9, 0, 0), 38996},
        {COleDateTime(2023, 3, 15, 12, 0, 0), 38996},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MsgGroupCaptionID(c.time, now), c.nCaption) << c.time.Format("%Y-%m-%d").GetString();
}

TEST_F(MsgInboxDlgTest, OpeningShowsTheSavedMessagesByDayNewestFirstAndColoursApplicationWideOnes)
{
    ASSERT_TRUE(CreateMsgRecFolder());
    const COleDateTime now = COleDateTime::GetCurrentTime();
    const COleDateTime lastYear(now.GetYear() - 1, 6, 1, 8, 0, 0);
    // Saved out of order on purpose: "late" must come out above "early". Only "early" has type
    // "1", so one record expects the other colour.
    Save({Message("old", lastYear, "2"), Message("early", now - COleDateTimeSpan(0, 0, 1, 0), "1"),
        Message("late", now, "2")});

    CMsgInboxDlg dlg(Parent());
    ASSERT_TRUE(dlg.Create(238, Parent()));
    CXTPReportRows* pRows = dlg.GetReport().GetRows();
    std::vector<std::string> shown;
    for (int i = 0; i < pRows->GetCount(); ++i) {
        CXTPReportRow* pRow = pRows->GetAt(i);
        // Group rows carry no message, so the row kind decides the cast. Brackets keep a caption
        // from being taken for a title.
        if (pRow->IsGroupRow())
            shown.push_back("[" + std::string(static_cast<CXTPReportGroupRow*>(pRow)->GetCaption().GetString()) + "]");
        else
            shown.push_back(static_cast<CMsgRecord*>(pRow->GetRecord())->GetMessage().m_strTitle.GetString());
    }
    const std::string today = "[" + std::string(LoadResString(38999).GetString()) + "]";
    const std::string before = "[" + std::string(LoadResString(38996).GetString()) + "]";
    EXPECT_EQ(shown, (std::vector<std::string>{today, "late", "early", before, "old"}));

    CXTPReportRecords* pRecords = dlg.GetReport().GetRecords();
    for (int i = 0; i < pRecords->GetCount(); ++i) {
        auto* pRecord = static_cast<CMsgRecord*>(pRecords->GetAt(i));
        EXPECT_EQ(BackgroundOf(pRecord),
            pRecord->GetMessage().m_strIDType == "1" ? RGB(255, 192, 225) : RGB(225, 225, 225));
    }
    dlg.ShowWindow(SW_SHOW);
    PumpUntilIdle();
    SaveWindowPng(dlg.GetSafeHwnd(), "servers/msg-inbox");
    dlg.DestroyWindow();
}

TEST_F(MsgInboxDlgTest, NewMessagesWaitForTheListAndAreThenTakenOver)
{
    CMsgInboxDlg dlg(Parent());
    CPtrArray ar;
    ar.Add(Message("first", COleDateTime::GetCurrentTime(), "1"));
    // A refused call leaves the array and its messages with the caller, so the same array can be
    // passed again once the window exists. After that the record refers to the very object in
    // ar[0], which is why the test doesn't delete it.
    EXPECT_FALSE(dlg.AddRecords(ar));
    ASSERT_TRUE(dlg.Create(238, Parent()));
    EXPECT_EQ(dlg.GetReport().GetRecords()->GetCount(), 0);
    EXPECT_TRUE(dlg.AddRecords(ar));
    ASSERT_EQ(dlg.GetReport().GetRecords()->GetCount(), 1);
    EXPECT_EQ(&static_cast<CMsgRecord*>(dlg.GetReport().GetRecords()->GetAt(0))->GetMessage(), ar[0]);
    dlg.DestroyWindow();
}

} // namespace
