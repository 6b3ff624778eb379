/*
 * Checks the percent and caption helpers and the two dialogs that show a background job's
 * progress. One dialog is fed counts by its owner and answers with reply messages, which CReplyWnd
 * collects. The other sends a request itself and follows the status records that carry its request
 * number. As DoModal blocks, that dialog is driven from inside a modal responder, with records
 * sent straight to its window.
 */
#include "tests/panes/quote/QuotePaneFixture.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "panes/quote/BackProcDlg.h"
#include "panes/quote/BackProcProgressDlg.h"
#include "platform/user/ModalResponder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The owner of a progress dialog: what the dialog told it.
class CReplyWnd : public CWnd {
public:
    // The replies in the order they came; nothing clears them, so a later check sees the earlier
    // ones too.
    std::vector<WPARAM> m_replies;

protected:
    afx_msg LRESULT OnReply(WPARAM wParam, LPARAM)
    {
        m_replies.push_back(wParam);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CReplyWnd, CWnd)
    ON_MESSAGE(WM_BACKPROC_REPLY, OnReply)
END_MESSAGE_MAP()

class BackProcDlgTest : public CQuotePanePackFixture {
protected:
    // Reads the position from the progress bar control itself, so it shows what the dialog really
    // displays.
    static int BarPos(HWND hDialog)
    {
        return static_cast<int>(::SendMessage(::GetDlgItem(hDialog, IDC_BACKPROC_BAR), PBM_GETPOS, 0, 0));
    }
    static CString Caption(HWND hDialog)
    {
        CString strText;
        CWnd::FromHandle(hDialog)->GetDlgItemText(IDC_BACKPROC_TEXT, strText);
        return strText;
    }
};

} // namespace

// A total of 0 gives 0 percent instead of a division. In the large case 30000000 x 100 is
// 3000000000, beyond a signed 32-bit int, and still has to come out as 75.
TEST(BackProcTextTest, PercentAndCaptionKeepOneLabel)
{
    EXPECT_EQ(BackProcPercent(50, 200), 25);
    EXPECT_EQ(BackProcPercent(10, 0), 0);
    // Counts whose product passes 32 bits.
    EXPECT_EQ(BackProcPercent(30000000, 40000000), 75);
    EXPECT_EQ(BackProcCaption("Work", 25, FALSE), "Work: 25");
    // The old number is cut off at the colon before the new one is added, so repeated updates do
    // not pile up: "Work: 10" becomes "Work" and then "Work: 25%". TRUE adds the percent sign.
    EXPECT_EQ(BackProcCaption("Work: 10", 25, TRUE), "Work: 25%");
    // A colon at the start is part of the label.
    EXPECT_EQ(BackProcCaption(":Work", 5, FALSE), ":Work: 5");
}

TEST_F(BackProcDlgTest, TheProgressDialogShowsItsOwnersCountsAndTellsItTheEnd)
{
    CReplyWnd owner;
    ASSERT_TRUE(owner.Create(NULL, NULL, WS_CHILD, CRect(0, 0, 10, 10), CWnd::FromHandle(m_hParent), 7));
    CBackProcProgressDlg dlg(&owner);
    dlg.SetTotal(200);
    ASSERT_TRUE(dlg.Show());
    // The label comes from the language resources, so the test takes the text before the colon
    // instead of spelling it out.
    const CString strLabel = dlg.GetText().Left(dlg.GetText().Find(':'));
    dlg.UpdateProgress(50);
    EXPECT_EQ(dlg.GetPos(), 25);
    EXPECT_EQ(dlg.GetText(), strLabel + ": 25%");
    dlg.UpdateProgress(100);
    EXPECT_EQ(dlg.GetText(), strLabel + ": 50%");
    dlg.SetTotal(0);
    dlg.UpdateProgress(150);
    EXPECT_EQ(dlg.GetPos(), 50) << "a total of 0 moves nothing";
    EXPECT_TRUE(owner.m_replies.empty());
    // With the total back at 200, a count of 200 reaches it: the dialog replies that it is done
    // and hides itself.
    dlg.SetTotal(200);
    dlg.UpdateProgress(200);
    EXPECT_EQ(owner.m_replies, std::vector<WPARAM>({BACKPROC_REPLY_DONE}));
    EXPECT_FALSE(dlg.IsShown());
    ASSERT_TRUE(dlg.Show());
    // The same dialog can be shown again after it ended. Cancelling hides it as well, but with a
    // different reply.
    dlg.SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(owner.m_replies, std::vector<WPARAM>({BACKPROC_REPLY_DONE, BACKPROC_REPLY_CANCELLED}));
    EXPECT_FALSE(dlg.IsShown());
    dlg.DestroyWindow();
    owner.DestroyWindow();
}

TEST_F(BackProcDlgTest, TheDrivingDialogFollowsOnlyItsOwnRequestUntilItEnds)
{
    CBackProcDlg idle(NULL);
    EXPECT_FALSE(idle.StartBackProc("2330.TW")) << "no server took the request";
    TakeServerRecords();
    // bFinish has three uses: TRUE ends by the record's finish flag at 60 of 200, FALSE by the
    // count reaching 200, and -1 sends no last record but cancels.
    struct Case {
        BOOL bFinish;
        INT_PTR nResult;
    } cases[] = {{TRUE, IDOK}, {FALSE, IDOK}, {-1, IDCANCEL}};
    for (const Case& c : cases) {
        CBackProcDlg dlg(NULL);
        ASSERT_TRUE(dlg.StartBackProc("2330.TW,2317.TW"));
        const int nID = dlg.GetRequestID();
        int nAsked = 0;
        // Runs while DoModal is starting the dialog. Returning false lets the dialog run on, so
        // its result comes from the messages sent here. The counter keeps the steps from running
        // twice.
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
            if (request.kind != ZUL_MODAL_DIALOG || nAsked++ > 0)
                return false;
            const HWND hDlg = request.hwnd;
            const CString strLabel = Caption(hDlg);
            // The fields are total, count, request number and finish flag. With a number one
            // higher than the dialog's own, the record must leave the bar at 0.
            const ZNBackProcStatus other {200, 50, nID + 1, 0};
            ::SendMessage(hDlg, WM_ZUL_QUOTEDATA, ZNS_BackProcStatus, reinterpret_cast<LPARAM>(&other));
            EXPECT_EQ(BarPos(hDlg), 0);
            const ZNBackProcStatus half {200, 50, nID, 0};
            EXPECT_EQ(::SendMessage(hDlg, WM_ZUL_QUOTEDATA, ZNS_BackProcStatus, reinterpret_cast<LPARAM>(&half)), 1);
            EXPECT_EQ(BarPos(hDlg), 25);
            EXPECT_EQ(Caption(hDlg), strLabel + ": 25");
            // A record of another kind is not taken, which the 0 shows; the dialog's own status
            // record returned 1.
            EXPECT_EQ(::SendMessage(hDlg, WM_ZUL_QUOTEDATA, ZNS_SymbolChange, 0), 0);
            if (c.bFinish == -1) {
                ::PostMessage(hDlg, WM_COMMAND, IDCANCEL, 0);
                return false;
            }
            // Finished, or done reaching the total, ends it.
            const ZNBackProcStatus last {200, c.bFinish ? 60 : 200, nID, c.bFinish};
            ::SendMessage(hDlg, WM_ZUL_QUOTEDATA, ZNS_BackProcStatus, reinterpret_cast<LPARAM>(&last));
            // 60 of 200 would be 30 percent, so a bar still at 25 shows that the finish flag was
            // acted on first.
            if (c.bFinish) {
                EXPECT_EQ(BarPos(hDlg), 25) << "a finished record moves the bar no more";
            }
            return false;
        });
        EXPECT_EQ(dlg.DoModal(), c.nResult);
        EXPECT_EQ(nAsked, 1);
    }
}
