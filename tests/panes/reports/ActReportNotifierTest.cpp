/*
 * Checks that a report handed to the notifier by a worker thread is accepted at once but reaches
 * the report list only when the window's own thread pumps its messages.
 */
#include "panes/reports/ActReportNotifier.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "servers/MsgSymbol.h"

#include <gtest/gtest.h>

#include <thread>

using ActReportNotifierTest = CHeadlessDesktop;

TEST_F(ActReportNotifierTest, AReportFromAnotherThreadArrivesOnTheWindowsThread)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    CActReportNotifier notifier;
    ASSERT_TRUE(notifier.Create(&parent));
    CMsgSymbol symbol(0, 1, "RPT", "K1", "T1", 1);
    symbol.m_strInstData = "report";
    BOOL bTaken = FALSE;
    BOOL bOtherKind = TRUE;
    std::thread worker([&] {
        bOtherKind = notifier.OnTradeMsg(5, &symbol);
        bTaken = notifier.OnTradeMsg(10, &symbol);
    });
    // After the join the two flags can be read without a lock. The list is still empty because
    // this thread has not pumped yet.
    worker.join();
    EXPECT_FALSE(bOtherKind);
    EXPECT_TRUE(bTaken);
    EXPECT_FALSE(notifier.OnTradeMsg(10, nullptr));
    EXPECT_EQ(notifier.GetReports().GetSize(), 0);

    PumpUntilIdle();
    ASSERT_EQ(notifier.GetReports().GetSize(), 1);
    EXPECT_EQ(notifier.GetReports()[0], "report");
    notifier.DestroyWindow();
    parent.DestroyWindow();
}
