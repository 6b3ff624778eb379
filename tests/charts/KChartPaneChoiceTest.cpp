/*
 * Exercises the pick-one-from-a-list dialogs of the chart pane from the inside out. It begins with
 * the numbering of items and the typing of numbers in the list box, goes on to the providers that
 * turn list positions into settings, and then measures the dialog for lists of different length.
 * The last tests run the commands on an open pane: a provider fills the dialog, and a confirmed
 * choice is applied to the pane's settings. Time is driven through the process clock, so the
 * typing test doesn't have to wait.
 */
#include "charts/settings/ChoiceListDlg.h"

#include "base/FrequencyIter.h"
#include "base/TextUtil.h"
#include "tests/app/TestApp.h"
#include "base/ModalGuard.h"
#include "charts/settings/ChartTypeChoice.h"
#include "charts/settings/ChooseChartTypeCommand.h"
#include "charts/settings/ChooseFreqCommand.h"
#include "charts/settings/FreqChoice.h"
#include "charts/settings/NumberedListBox.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "platform/core/Clock.h"
#include "platform/test/desktop/PostedMessages.h"
#include "platform/user/ModalResponder.h"
#include "tests/charts/KChartPaneFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

constexpr int kList = 1202;
constexpr int kFrame = 1141;

class KChartPaneChoiceTest : public CKChartPaneFixture {
protected:
    // Picks list position POS and confirms, or cancels when POS is negative.
    static std::function<void(HWND)> Pick(int nPos)
    {
        return [nPos](HWND hDlg) {
            HWND hList = ::GetDlgItem(hDlg, kList);
            ::SendMessage(hList, LB_SETCURSEL, static_cast<WPARAM>(nPos), 0);
            ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(kList, LBN_SELCHANGE), reinterpret_cast<LPARAM>(hList));
            ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(nPos >= 0 ? IDOK : IDCANCEL, BN_CLICKED), 0);
        };
    }

    // Converts both corners to client coordinates, so the rectangles of two dialogs can be
    // compared wherever their windows stand on the screen.
    static CRect ChildRect(HWND hDlg, int nID)
    {
        CRect rc;
        ::GetWindowRect(::GetDlgItem(hDlg, nID), &rc);
        ::ScreenToClient(hDlg, reinterpret_cast<LPPOINT>(&rc.left));
        ::ScreenToClient(hDlg, reinterpret_cast<LPPOINT>(&rc.right));
        return rc;
    }

    struct Layout {
        // The child rectangles are in the dialog's client coordinates, rcWindow in screen
        // coordinates; only its size is meaningful across dialogs.
        CRect rcList, rcFrame, rcOK, rcCancel, rcWindow;
        int nCount = 0;
    };
    // Runs the dialog modally and measures it while open, then cancels. The provider is passed by
    // address and has to outlive the call.
    Layout Measure(CChoiceProvider& provider)
    {
        Layout layout;
        CChoiceListDlg dlg(CWnd::FromHandle(m_hParent));
        dlg.SetProvider(&provider);
        RunDialog([&] { return dlg.DoModal(); }, [&](HWND hDlg) {
            layout.rcList = ChildRect(hDlg, kList);
            layout.rcFrame = ChildRect(hDlg, kFrame);
            layout.rcOK = ChildRect(hDlg, IDOK);
            layout.rcCancel = ChildRect(hDlg, IDCANCEL);
            ::GetWindowRect(hDlg, &layout.rcWindow);
            layout.nCount = static_cast<int>(::SendMessage(::GetDlgItem(hDlg, kList), LB_GETCOUNT, 0, 0));
            ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        });
        return layout;
    }

};

} // namespace

// The index counts from 0 and the written number from 1, filled with spaces to five columns: index
// 112 of 113 gives "113  Day". An index outside 0 to count - 1 leaves the text as it was.
TEST(NumberedItemTest, OnlyNumbersWithinTheCountAreWritten)
{
    struct Case {
        int nIndex;
        UINT nCount;
        const char* pszExpected;
    } cases[] = {
        {0, 9, "1    Day"},
        {8, 9, "9    Day"},
        {9, 9, "Day"},
        {-1, 9, "Day"},
        {112, 113, "113  Day"},
        {0, 0, "Day"},
    };
    for (const Case& c : cases) {
        CString strText = "Day";
        FormatNumberedItem(c.nIndex, c.nCount, strText);
        EXPECT_STREQ(strText, c.pszExpected) << c.nIndex << "/" << c.nCount;
    }
}

TEST_F(KChartPaneChoiceTest, TypedDigitsRunTogetherForTwoSecondsFromTheFirst)
{
    CWnd* pParent = CWnd::FromHandle(m_hParent);
    CNumberedListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY | WS_VSCROLL, CRect(0, 0, 200, 300), pParent, 7));
    // With 113 items a number may have three digits, and 114 is the first one beyond the end.
    for (int i = 0; i < 113; ++i) {
        CString strItem;
        strItem.Format("item %d", i);
        FormatNumberedItem(i, 113, strItem);
        list.AddString(strItem);
    }
    // The clock counts microseconds, so the time is fixed at 1,700,000,000 seconds and later steps
    // of 1'500'000 are 1.5 seconds.
    CProcessClock::SetWall(1'700'000'000LL * 1'000'000);
    auto Type = [&](char ch) { list.SendMessage(WM_CHAR, static_cast<WPARAM>(ch), 0); };
    // Drains messages posted so far, so the counts below cover only the typing.
    zultest::TakePosted(m_hParent, WM_NUMBERED_LIST_TYPED);

    Type('1');
    Type('1');
    CProcessClock::Advance(1'500'000);
    Type('4');
    // 114 is beyond the list, so its leading 1 is dropped.
    EXPECT_EQ(list.GetCurSel(), 13);
    // One message for each digit, including the one that made the number too large.
    EXPECT_EQ(zultest::TakePosted(m_hParent, WM_NUMBERED_LIST_TYPED).size(), 3u);

    // CTime counts whole seconds: three after the first digit.
    CProcessClock::Advance(1'600'000);
    // 3.1 seconds have passed since the first digit but only 1.6 since the last. The 9 starts a
    // new number, which shows that the time runs from the first digit.
    Type('9');
    EXPECT_EQ(list.GetCurSel(), 8);
    // A character that is no digit neither moves the selection nor posts: the one message counted
    // below belongs to the 9.
    Type('x');
    EXPECT_EQ(list.GetCurSel(), 8);
    EXPECT_EQ(zultest::TakePosted(m_hParent, WM_NUMBERED_LIST_TYPED).size(), 1u);

    CProcessClock::Advance(3'000'000);
    // No item has the number 0, so the selection is cleared instead of staying on the ninth item.
    Type('0');
    EXPECT_EQ(list.GetCurSel(), -1);
    list.DestroyWindow();
}

TEST_F(KChartPaneChoiceTest, TheChoicesMapTheirPositionsToTheSettings)
{
    CChartTypeChoice types;
    types.FillItems();
    CStringArray items;
    types.GetItems(&items);
    ASSERT_EQ(items.GetSize(), 7);
    CString strSixth = LoadResString(47375);
    FormatNumberedItem(5, 7, strSixth);
    EXPECT_STREQ(items[5], strSixth);
    EXPECT_STREQ(types.GetTitle(), LoadResString(47361));

    CKChartModeData data;
    data.SetFreq(FREQ_DAY);
    data.Validate();
    data.SetChartTypeAll(5);
    data.GetSubChartParam(FREQ_DAY, 0)->SetShown(TRUE);
    types.Init(&data);
    // List position and chart type differ at the end of the list: type 5 is at position 6 and
    // position 5 stands for type 6. Code that takes one for the other would swap the two.
    EXPECT_EQ(types.GetCurSel(), 6);
    // Position 7 is past the seven items and is ignored, so the type stays 5.
    types.SetCurSel(7);
    EXPECT_EQ(types.GetChartType(), 5);
    types.SetCurSel(5);
    types.ApplyTo(&data);
    // The settings are on the daily frequency, yet the type is applied to the others too.
    EXPECT_EQ(data.GetChartTypeOf(FREQ_WEEK), 6);
    EXPECT_EQ(data.GetChartTypeOf(FREQ_MIN1), 6);

    CFreqChoice freqs;
    freqs.Init(&data);
    freqs.GetItems(&items);
    EXPECT_EQ(items.GetSize(), CFrequencyUtility::size(FALSE));
    EXPECT_EQ(freqs.GetCurSel(), CFrequencyIter(FREQ_DAY).GetIndex());
    EXPECT_STREQ(freqs.GetTitle(), LoadResString(47360));
    freqs.SetCurSel(CFrequencyIter(FREQ_WEEK).GetIndex());
    // Both the position just past the end and -1 are ignored, so the weekly choice made before
    // them is the one applied.
    freqs.SetCurSel(CFrequencyUtility::size(FALSE));
    freqs.SetCurSel(-1);
    freqs.ApplyTo(&data);
    EXPECT_EQ(data.GetFreq(), FREQ_WEEK);
}

TEST_F(KChartPaneChoiceTest, AShortListShrinksTheDialogAndAFullOneKeepsItsSize)
{
    CKChartModeData data;
    data.SetFreq(FREQ_DAY);
    data.Validate();
    CChartTypeChoice types;
    types.Init(&data);
    CFreqChoice freqs;
    freqs.Init(&data);
    // The base provider offers no items, which makes this the empty-list case.
    CChoiceProvider none;
    const Layout full = Measure(freqs);
    const Layout shrunk = Measure(types);
    const Layout empty = Measure(none);

    EXPECT_EQ(full.nCount, CFrequencyUtility::size(FALSE));
    EXPECT_EQ(shrunk.nCount, 7);
    EXPECT_EQ(empty.nCount, 0);
    // An empty list is not treated as a short one: the dialog keeps its full size.
    EXPECT_EQ(full.rcList, empty.rcList);
    EXPECT_EQ(full.rcWindow, empty.rcWindow);
    // The height the list gives up is the one measure for the rest: the frame and the window
    // shrink by it and the buttons move up by it, while the widths compared stay the same.
    const int nSaving = full.rcList.Height() - shrunk.rcList.Height();
    ASSERT_GT(nSaving, 0);
    EXPECT_EQ(shrunk.rcList.top, full.rcList.top);
    EXPECT_EQ(full.rcFrame.Height() - shrunk.rcFrame.Height(), nSaving);
    EXPECT_EQ(shrunk.rcFrame.left, full.rcFrame.left);
    EXPECT_EQ(shrunk.rcFrame.Width(), full.rcFrame.Width());
    EXPECT_EQ(full.rcOK.top - shrunk.rcOK.top, nSaving);
    EXPECT_EQ(full.rcCancel.top - shrunk.rcCancel.top, nSaving);
    EXPECT_EQ(full.rcWindow.Height() - shrunk.rcWindow.Height(), nSaving);
    EXPECT_EQ(shrunk.rcWindow.Width(), full.rcWindow.Width());
}

TEST_F(KChartPaneChoiceTest, TheChosenValueReachesThePaneOnlyWhenConfirmed)
{
    CTestKChartPane* pPane = Open(FREQ_DAY);
    ASSERT_NE(pPane, nullptr);
    // Area 1 is selected so that the reset to area 0 by a confirmed chart type can be seen below.
    pPane->m_data.SetSelectedArea(1);

    CChooseFreqCommand freq;
    EXPECT_EQ(RunDialog([&] { freq.Execute(pPane); return 0; }, Pick(-1)), 0);
    EXPECT_EQ(pPane->m_data.GetFreq(), FREQ_DAY);
    RunDialog([&] { CChooseFreqCommand().Execute(pPane); return 0; }, Pick(CFrequencyIter(FREQ_WEEK).GetIndex()));
    EXPECT_EQ(pPane->m_data.GetFreq(), FREQ_WEEK);

    RunDialog([&] { CChooseChartTypeCommand().Execute(pPane); return 0; }, Pick(-1));
    EXPECT_EQ(pPane->m_data.GetChartTypeOf(FREQ_WEEK), 1);
    EXPECT_EQ(pPane->m_data.GetSelectedArea(), 1);
    // Kept to check that the change of type reuses the same chart window and does not replace it.
    CTABaseWnd* pChart = pPane->GetChartWnd();
    RunDialog([&] { CChooseChartTypeCommand().Execute(pPane); return 0; }, Pick(0));
    EXPECT_EQ(pPane->m_data.GetChartTypeOf(FREQ_WEEK), 0);
    EXPECT_EQ(pPane->m_data.GetChartTypeOf(FREQ_DAY), 0);
    // A confirmed type moves the selection back to the main area; the cancelled dialog above left
    // it at 1.
    EXPECT_EQ(pPane->m_data.GetSelectedArea(), 0);
    EXPECT_EQ(pPane->GetChartWnd(), pChart);
    // Two frequency and two chart type dialogs, the cancelled ones included.
    EXPECT_EQ(m_nDialogs, 4);
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(KChartPaneChoiceTest, ASecondModalDialogIsRefused)
{
    CTestKChartPane* pPane = Open(FREQ_DAY);
    ASSERT_NE(pPane, nullptr);
    zultest::InstallAppWindowCalls();
    // Lives until the end of the test and stands for a dialog already open, so the command below
    // finds the modal state taken.
    CModalGuard outer;
    RunDialog([&] { CChooseFreqCommand().Execute(pPane); return 0; }, Pick(CFrequencyIter(FREQ_WEEK).GetIndex()));
    // The dialog was not opened, so the step that would have picked the weekly frequency did not
    // run. The user gets a message instead, and the pane stays daily.
    EXPECT_EQ(m_nDialogs, 0);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_STREQ(m_boxes[0], LoadResString(35077));
    EXPECT_EQ(pPane->m_data.GetFreq(), FREQ_DAY);
    muSetWindowCalls(NULL);
}
