/*
 * Drives the dialogs that choose a sub-chart's indicator and edit its parameters, first on their
 * own over a settings object and then through the commands of a live pane. A test puts a slot into
 * a known state, runs the dialog modally, and acts on its controls from a callback by sending
 * window messages. Control texts must be copied out inside that callback, since the controls are
 * gone once the dialog closes. The dialog object outlives the run, so its record can be read
 * afterwards and written to the settings with ApplyTo. The command tests select a chart area
 * instead and check which slot changed.
 */
#include "charts/settings/IndicatorSelectDlg.h"

#include "base/TextUtil.h"
#include "base/SymbolInput.h"
#include "tests/app/TestApp.h"
#include "charts/indicators/IndicatorCatalog.h"
#include "charts/settings/AddSubChartCommand.h"
#include "charts/settings/EditAreaIndicatorCommand.h"
#include "charts/settings/EditAreaParamsCommand.h"
#include "charts/settings/IndicatorParamDlg.h"
#include "charts/settings/NumberedListBox.h"
#include "charts/settings/SubChartParam.h"
#include "modesettings/KChartModeSheet.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "tests/charts/KChartPaneFixture.h"
#include "tests/quotedata/InfoListRows.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

constexpr int kList = 1202;
// The number rows have consecutive IDs, so row r is kFirstSpin + r for r from 0 to 2.
constexpr int kFirstSpin = 1121;
constexpr int kTextEdit = 1124;
constexpr int kChoice1 = 1161;
constexpr int kChoice2 = 1162;
// The order matters: entry g must be the group whose size GetIndicatorGroupSize(g) returns. The 0
// is a real group, the one indicator 37 belongs to, and not an end mark.
constexpr UINT kGroups[] = {1000, 2000, 0, 100, 200};

// The list index of an indicator: the catalogue in display order.
int IndexOf(int nIndicator)
{
    // The index runs on across groups. If the first group held 40 entries, the second group's
    // first entry would be index 40.
    int nIndex = 0;
    for (int g = 0; g < 5; ++g) {
        for (int p = 0; p < GetIndicatorGroupSize(g); ++p, ++nIndex) {
            if (BuildIndicatorGroup(kGroups[g], static_cast<UINT>(p)).nID == nIndicator)
                return nIndex;
        }
    }
    return -1;
}

CString Text(HWND hDlg, int nID)
{
    // Zeroed, so a control without text yields an empty string. Text beyond 255 characters is cut
    // off.
    char szText[256] = {};
    ::GetWindowText(::GetDlgItem(hDlg, nID), szText, sizeof szText);
    return szText;
}

BOOL Visible(HWND hDlg, int nID)
{
    // IsWindowVisible also requires the parent windows to be visible, so this tells shown from
    // hidden rows only while the dialog itself is on screen.
    return ::IsWindowVisible(::GetDlgItem(hDlg, nID));
}

void Select(HWND hDlg, int nIndex)
{
    // LB_SETCURSEL does not notify the parent, so the LBN_SELCHANGE a user's click would cause is
    // sent by hand. Without it the dialog would keep the previous indicator's rows.
    HWND hList = ::GetDlgItem(hDlg, kList);
    ::SendMessage(hList, LB_SETCURSEL, static_cast<WPARAM>(nIndex), 0);
    ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(kList, LBN_SELCHANGE), reinterpret_cast<LPARAM>(hList));
}

void SetText(HWND hDlg, int nID, const char* pszText)
{
    ::SetWindowText(::GetDlgItem(hDlg, nID), pszText);
}

// SendMessage returns after the dialog has handled the click, so what it changed can be read on
// the next line.
void Press(HWND hDlg, int nID)
{
    ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0);
}

// Holds a settings object of its own, so the dialogs can be tested without opening a pane.
class KChartPaneIndicatorTest : public CKChartPaneFixture {
protected:
    void SetUp() override
    {
        CKChartPaneFixture::SetUp();
        m_data.SetFreq(FREQ_DAY);
        m_data.Validate();
    }

    // The dialog on slot NSLOT of the settings; STEP acts on it.
    INT_PTR RunSelect(int nSlot, const std::function<void(HWND)>& step)
    {
        // Each run replaces the previous dialog. A reference obtained from its GetRecord is
        // invalid after the next RunSelect.
        m_pDlg = std::make_unique<CIndicatorSelectDlg>(CWnd::FromHandle(m_hParent));
        m_pDlg->SetSubChart(&m_data, nSlot);
        return RunDialog([&] { return m_pDlg->DoModal(); }, step);
    }

    CKChartModeData m_data;
    std::unique_ptr<CIndicatorSelectDlg> m_pDlg;
};

} // namespace

TEST_F(KChartPaneIndicatorTest, AnUnknownIndicatorOpensOnTheFirstWithItsBuiltInValues)
{
    // The slot is hidden and holds an ID that the catalogue does not have.
    SubChartParam* pSlot = m_data.GetSubChartParam(FREQ_DAY, 2);
    pSlot->SetShown(FALSE);
    pSlot->SetIndicatorID(1, 9999);
    CString strTitle;
    CString strFirst;
    int nCount = 0;
    int nSel = -1;
    CString strRow0;
    CString strRow1;
    BOOL bRow2 = TRUE;
    RunSelect(2, [&](HWND hDlg) {
        char szTitle[128] = {};
        ::GetWindowText(hDlg, szTitle, sizeof szTitle);
        strTitle = szTitle;
        HWND hList = ::GetDlgItem(hDlg, kList);
        nCount = static_cast<int>(::SendMessage(hList, LB_GETCOUNT, 0, 0));
        nSel = static_cast<int>(::SendMessage(hList, LB_GETCURSEL, 0, 0));
        char szItem[128] = {};
        ::SendMessage(hList, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(szItem));
        strFirst = szItem;
        strRow0 = Text(hDlg, kFirstSpin);
        strRow1 = Text(hDlg, kFirstSpin + 1);
        bRow2 = Visible(hDlg, kFirstSpin + 2);
        Press(hDlg, IDCANCEL);
    });
    // The title for a slot that is not shown; the next test opens a shown slot and expects another
    // string.
    EXPECT_STREQ(strTitle, LoadResString(47435));
    EXPECT_EQ(nCount, 113);
    EXPECT_EQ(nSel, 0);
    // The expected text is built from the catalogue's first entry and numbered as item 0 of 113,
    // the way the list shows it.
    CString strName = BuildIndicatorGroup(1000, 0).command.second;
    FormatNumberedItem(0, 113, strName);
    EXPECT_STREQ(strFirst, strName);
    EXPECT_STREQ(strRow0, "6");
    EXPECT_STREQ(strRow1, "12");
    EXPECT_FALSE(bRow2);
    // Opening on the first indicator and cancelling must not replace the unknown ID in the
    // settings.
    EXPECT_EQ(m_data.GetSubChartParam(FREQ_DAY, 2)->GetIndicatorID(1), 9999);
}

// Edited values come back when the user returns to an indicator; one never
// left shows the settings' defaults for the frequency; OK writes the group
// and the indicator chosen.
TEST_F(KChartPaneIndicatorTest, EditedValuesAreKeptAcrossSwitchesAndOKWritesTheChoice)
{
    SubChartParam* pSlot = m_data.GetSubChartParam(FREQ_DAY, 0);
    pSlot->SetShown(TRUE);
    pSlot->SetIndicatorID(0, 1000);
    pSlot->SetIndicatorID(1, 1001);
    // Worked out apart from the dialog, to compare with the rows it shows for an indicator not
    // visited before.
    SubChartParam defaults;
    defaults.SetIndicatorID(1, 1004);
    m_data.ApplyIndicatorDefaults(FREQ_DAY, &defaults);
    CString strTitle;
    CString strBack;
    CString strMacd[3];
    CString strCaption;
    ASSERT_EQ(RunSelect(0, [&](HWND hDlg) {
        char szTitle[128] = {};
        ::GetWindowText(hDlg, szTitle, sizeof szTitle);
        strTitle = szTitle;
        // The 20 is typed for indicator 1001. Going to 1004 and back must bring it up again,
        // although nothing has been saved to the settings yet.
        SetText(hDlg, kFirstSpin, "20");
        Select(hDlg, IndexOf(1004));
        for (int r = 0; r < 3; ++r)
            strMacd[r] = Text(hDlg, kFirstSpin + r);
        Select(hDlg, IndexOf(1001));
        strBack = Text(hDlg, kFirstSpin);
        // The choice ends in another group, so OK has to record both a new group and a new
        // indicator.
        Select(hDlg, IndexOf(2001));
        strCaption = Text(hDlg, 1141);
        ::RedrawWindow(hDlg, NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
        SaveWindowPng(hDlg, "charts/indicator-select");
        Press(hDlg, IDOK);
    }),
        IDOK);
    EXPECT_STREQ(strTitle, LoadResString(47436));
    EXPECT_STREQ(strBack, "20");
    EXPECT_STREQ(strCaption, LoadResString(44077));
    for (int r = 0; r < 3; ++r) {
        CString strExpected;
        strExpected.Format("%d", defaults.GetNParam(r));
        EXPECT_STREQ(strMacd[r], strExpected) << r;
    }
    // ApplyTo carries the dialog's record into the settings. pSlot points into those settings, so
    // the checks below read the result through it.
    m_pDlg->ApplyTo(&m_data);
    EXPECT_EQ(pSlot->GetIndicatorID(0), 2000);
    EXPECT_EQ(pSlot->GetIndicatorID(1), 2001);
}

// The rows of the indicator list, whose names are CJK, keep a clear pixel
// row between one row's text and the next: the list's lines of ink come in
// at least one run per row.
TEST_F(KChartPaneIndicatorTest, TheListsRowsDoNotRunIntoEachOther)
{
    int nRuns = 0;
    int nRows = 0;
    ASSERT_EQ(RunSelect(0, [&](HWND hDlg) {
        // The selection is cleared first, because the highlight bar would count as ink and join a
        // row to its neighbours.
        HWND hList = ::GetDlgItem(hDlg, 1202);
        ::SendMessage(hList, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        ::RedrawWindow(hList, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        RECT rc = {};
        ::GetClientRect(hList, &rc);
        // Whole rows only: a client height of 200 with rows of 18 gives 11.
        nRows = rc.bottom / static_cast<int>(::SendMessage(hList, LB_GETITEMHEIGHT, 0, 0));
        HDC hdc = ::GetDC(hList);
        // The background colour is sampled near the right edge at the top, away from where the
        // text of a row begins.
        const COLORREF crBack = ::GetPixel(hdc, rc.right - 2, 1);
        BOOL bInRun = FALSE;
        for (int y = 0; y < rc.bottom; ++y) {
            BOOL bInked = FALSE;
            for (int x = 0; x < rc.right && !bInked; ++x)
                bInked = ::GetPixel(hdc, x, y) != crBack;
            // A run is counted where ink follows a blank line. Lines blank, ink, ink, blank, ink
            // make two runs.
            nRuns += bInked && !bInRun ? 1 : 0;
            bInRun = bInked;
        }
        ::ReleaseDC(hList, hdc);
        Press(hDlg, IDOK);
    }),
        IDOK);
    // Keeps the comparison below meaningful: a list with hardly any rows would pass it easily.
    EXPECT_GT(nRows, 5);
    // At least, not exactly: a character with a gap between its strokes can split one row into
    // several runs. Fewer runs than rows means that two rows touch.
    EXPECT_GE(nRuns, nRows);
}

TEST_F(KChartPaneIndicatorTest, TheChoicePairAndTheTextRowReplaceNumberRows)
{
    SubChartParam* pSlot = m_data.GetSubChartParam(FREQ_DAY, 0);
    pSlot->SetShown(TRUE);
    pSlot->SetIndicatorID(0, 1000);
    pSlot->SetIndicatorID(1, 1030);
    // For this indicator the second number holds the choice: 1 checks the first button, 2 the
    // second.
    pSlot->SetNParam(1, 1);
    BOOL bPairShown = FALSE;
    BOOL bFirstChecked = FALSE;
    BOOL bRow1 = TRUE;
    ASSERT_EQ(RunSelect(0, [&](HWND hDlg) {
        bPairShown = Visible(hDlg, kChoice1) && Visible(hDlg, kChoice2);
        bFirstChecked = ::SendMessage(::GetDlgItem(hDlg, kChoice1), BM_GETCHECK, 0, 0) == BST_CHECKED;
        // Both buttons are set because BM_SETCHECK changes just the button it is sent to; a real
        // click would clear the other one.
        bRow1 = Visible(hDlg, kFirstSpin + 1);
        ::SendMessage(::GetDlgItem(hDlg, kChoice1), BM_SETCHECK, BST_UNCHECKED, 0);
        ::SendMessage(::GetDlgItem(hDlg, kChoice2), BM_SETCHECK, BST_CHECKED, 0);
        Press(hDlg, IDOK);
    }),
        IDOK);
    EXPECT_TRUE(bPairShown);
    EXPECT_TRUE(bFirstChecked);
    EXPECT_FALSE(bRow1);
    EXPECT_EQ(m_pDlg->GetRecord().GetNParam(1), 2);

    BOOL bPairHidden = FALSE;
    BOOL bTextShown = FALSE;
    BOOL bRowsHidden = FALSE;
    // The settings still hold indicator 1030, since the first run's record was never applied, so
    // this dialog starts with the pair shown and must hide it.
    ASSERT_EQ(RunSelect(0, [&](HWND hDlg) {
        Select(hDlg, IndexOf(37));
        bPairHidden = !Visible(hDlg, kChoice1) && !Visible(hDlg, kChoice2);
        bTextShown = Visible(hDlg, kTextEdit);
        bRowsHidden = !Visible(hDlg, kFirstSpin) && !Visible(hDlg, kFirstSpin + 1) && !Visible(hDlg, kFirstSpin + 2);
        Press(hDlg, IDOK);
    }),
        IDOK);
    EXPECT_TRUE(bPairHidden);
    EXPECT_TRUE(bTextShown);
    EXPECT_TRUE(bRowsHidden);
    const SubChartParam& record = m_pDlg->GetRecord();
    EXPECT_EQ(record.GetIndicatorID(0), 0);
    EXPECT_EQ(record.GetIndicatorID(1), 37);
    // With the number rows hidden, OK stores 2 in all three numbers.
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(record.GetNParam(r), 2) << r;
}

// The second period of these cannot go below the first; a value outside its
// row's range keeps the dialog open.
TEST_F(KChartPaneIndicatorTest, OKIsRefusedWhileARowIsOutsideItsRange)
{
    SubChartParam* pSlot = m_data.GetSubChartParam(FREQ_DAY, 0);
    pSlot->SetShown(TRUE);
    pSlot->SetIndicatorID(0, 1000);
    pSlot->SetIndicatorID(1, 1004);
    // The first case has the second period below the first, and the second shows that equal
    // periods are allowed. In the third the order is right, but 361 and 400 go past an upper
    // limit. IDABORT stands for a dialog that OK did not close.
    struct Case {
        const char* pszRow0;
        const char* pszRow1;
        INT_PTR nResult;
    } cases[] = {{"15", "14", IDABORT}, {"15", "15", IDOK}, {"361", "400", IDABORT}};
    for (const Case& c : cases) {
        // Boxes pile up across runs, so they are cleared to count those of one case: one for a
        // refusal, none for an accepted OK.
        m_boxes.clear();
        EXPECT_EQ(RunSelect(0, [&](HWND hDlg) {
            SetText(hDlg, kFirstSpin, c.pszRow0);
            SetText(hDlg, kFirstSpin + 1, c.pszRow1);
            Press(hDlg, IDOK);
        }),
            c.nResult)
            << c.pszRow0 << " " << c.pszRow1;
        EXPECT_EQ(m_boxes.size(), c.nResult == IDOK ? 0u : 1u) << c.pszRow0;
    }
}

TEST_F(KChartPaneIndicatorTest, ANewSubChartGoesAfterTheSelectionAmongTheClosedUpSlots)
{
    CTestKChartPane* pPane = Open(FREQ_DAY);
    ASSERT_NE(pPane, nullptr);
    // Installed for the commands run below and taken out again with muSetWindowCalls(NULL) at the
    // end of the test.
    zultest::InstallAppWindowCalls();
    // Gives every slot an indicator ID that tells its number, 2010 for slot 0 up to 2014 for slot
    // 4, so a sub-chart that moves can be recognised where it lands.
    auto Show = [&](std::initializer_list<int> slots) {
        for (int nSlot = 0; nSlot <= CKChartModeData::EXTRA_SLOT; ++nSlot) {
            SubChartParam* pParam = pPane->m_data.GetSubChartParam(FREQ_DAY, nSlot);
            pParam->SetShown(FALSE);
            pParam->SetIndicatorID(1, 2010 + nSlot);
        }
        for (const int nSlot : slots)
            pPane->m_data.GetSubChartParam(FREQ_DAY, nSlot)->SetShown(TRUE);
    };
    auto Slot = [&](int nSlot) { return pPane->m_data.GetSubChartParam(FREQ_DAY, nSlot); };
    Show({0, 1, 3});
    // Areas count the shown sub-charts from one, with 0 for the main chart. With slots 0, 1 and 3
    // shown, area 2 is slot 1.
    pPane->m_data.SetSelectedArea(2);
    RunDialog([&] { CAddSubChartCommand().Execute(pPane); return 0; }, [](HWND hDlg) {
        Select(hDlg, IndexOf(1003));
        Press(hDlg, IDOK);
    });
    ASSERT_EQ(m_nDialogs, 1);
    // The shown slots 0, 1 and 3 close up to 0, 1 and 2, and the new one goes in after the second.
    // That gives 2010, 2011, 1003 and 2013, with the last pushed back to slot 3.
    for (int nSlot = 0; nSlot < 4; ++nSlot)
        EXPECT_TRUE(Slot(nSlot)->IsShown()) << nSlot;
    EXPECT_FALSE(Slot(4)->IsShown());
    EXPECT_EQ(Slot(0)->GetIndicatorID(1), 2010);
    EXPECT_EQ(Slot(1)->GetIndicatorID(1), 2011);
    EXPECT_EQ(Slot(2)->GetIndicatorID(1), 1003);
    EXPECT_EQ(Slot(3)->GetIndicatorID(1), 2013);
    // The selection moves on to the new sub-chart, the third one shown.
    EXPECT_EQ(pPane->m_data.GetSelectedArea(), 3);

    // Cancelled, nothing moves; with five shown, the user is told.
    Show({0, 2});
    pPane->m_data.SetSelectedArea(0);
    RunDialog([&] { CAddSubChartCommand().Execute(pPane); return 0; }, [](HWND hDlg) { Press(hDlg, IDCANCEL); });
    // The gap at slot 1 is still there: closing up is part of adding and does not happen on
    // Cancel.
    EXPECT_TRUE(Slot(2)->IsShown());
    EXPECT_FALSE(Slot(1)->IsShown());
    EXPECT_EQ(Slot(2)->GetIndicatorID(1), 2012);
    EXPECT_TRUE(m_boxes.empty());
    Show({0, 1, 2, 3, 4});
    RunDialog([&] { CAddSubChartCommand().Execute(pPane); return 0; }, [](HWND hDlg) { Press(hDlg, IDOK); });
    // Still the two dialogs from the runs before: with every slot taken, the command shows a
    // message box instead of the list.
    EXPECT_EQ(m_nDialogs, 2);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_STREQ(m_boxes[0], LoadResString(43526));
    muSetWindowCalls(NULL);
}

TEST_F(KChartPaneIndicatorTest, TheSelectedSubChartTakesTheChosenIndicator)
{
    CTestKChartPane* pPane = Open(FREQ_DAY);
    ASSERT_NE(pPane, nullptr);
    for (int nSlot = 0; nSlot <= CKChartModeData::EXTRA_SLOT; ++nSlot)
        pPane->m_data.GetSubChartParam(FREQ_DAY, nSlot)->SetShown(nSlot == 1 || nSlot == 3);
    // Slots 1 and 3 are shown, so area 2 is the second of them, slot 3, and not slot 2.
    pPane->m_data.SetSelectedArea(2);
    RunDialog([&] { CEditAreaIndicatorCommand().Execute(pPane); return 0; }, [](HWND hDlg) {
        Select(hDlg, IndexOf(1013));
        Press(hDlg, IDOK);
    });
    const SubChartParam* pSecond = pPane->m_data.GetSubChartParam(FREQ_DAY, 3);
    EXPECT_EQ(pSecond->GetIndicatorID(1), 1013);
    EXPECT_TRUE(pSecond->IsShown());

    // The main area's settings are the settings sheet's; a chart without
    // areas has none.
    pPane->m_data.SetSelectedArea(0);
    BOOL bSheet = FALSE;
    RunDialog([&] { CEditAreaIndicatorCommand().Execute(pPane); return 0; }, [&](HWND hDlg) {
        // FromHandlePermanent returns just the object the program itself attached to the window,
        // never a temporary wrapper, so the cast tells the dialog's real class.
        bSheet = dynamic_cast<CKChartModeSheet*>(CWnd::FromHandlePermanent(hDlg)) != nullptr;
        Press(hDlg, IDCANCEL);
    });
    EXPECT_TRUE(bSheet);
    pPane->m_data.SetSelectedArea(2);
    pPane->m_data.SetChartTypeAll(6);
    RunDialog([&] { CEditAreaIndicatorCommand().Execute(pPane); return 0; }, [](HWND hDlg) { Press(hDlg, IDOK); });
    // No third dialog: with chart type 6 the command opens nothing, even though area 2 is still
    // selected.
    EXPECT_EQ(m_nDialogs, 2);
}

namespace {

class KChartPaneParamTest : public KChartPaneIndicatorTest {
protected:
    // The parameter dialog on slot 0 holding GROUP and INDICATOR; STEP acts on it.
    INT_PTR RunParams(int nGroup, int nIndicator, const std::function<void(HWND)>& step)
    {
        // The group and indicator are written on each run but the slot's text parameter is left
        // alone, so a test can set it beforehand. The dialog is kept for reading its record, until
        // the next run replaces it.
        SubChartParam* pSlot = m_data.GetSubChartParam(FREQ_DAY, 0);
        pSlot->SetShown(TRUE);
        pSlot->SetIndicatorID(0, nGroup);
        pSlot->SetIndicatorID(1, nIndicator);
        m_pParamDlg = std::make_unique<CIndicatorParamDlg>(CWnd::FromHandle(m_hParent));
        m_pParamDlg->SetSubChart(&m_data, 0);
        return RunDialog([&] { return m_pParamDlg->DoModal(); }, step);
    }

    std::unique_ptr<CIndicatorParamDlg> m_pParamDlg;
};

} // namespace

// The titles name the record's group and indicator; one not in its group
// shows the group's first, and a group outside the catalogue nothing.
TEST_F(KChartPaneParamTest, TheTitlesAndRowsFollowTheRecordsPlaceInTheCatalogue)
{
    // The first pair matches. In the second, 1001 is not in group 2000, so the caption is that of
    // the group's first indicator. Group 7 does not exist, and caption 0 stands for an empty text.
    struct Case {
        int nGroup, nIndicator;
        UINT nRow0Caption;
    } cases[] = {{1000, 1001, 44071}, {2000, 1001, 44077}, {7, 1001, 0}};
    for (const Case& c : cases) {
        CString strTitle;
        CString strName;
        CString strCaption;
        RunParams(c.nGroup, c.nIndicator, [&](HWND hDlg) {
            char szTitle[128] = {};
            ::GetWindowText(hDlg, szTitle, sizeof szTitle);
            strTitle = szTitle;
            strName = Text(hDlg, 1145);
            strCaption = Text(hDlg, 1141);
            if (c.nGroup == 1000)
                SaveWindowPng(hDlg, "charts/indicator-params");
            Press(hDlg, IDCANCEL);
        });
        const IndicatorGroupInfo group = GetIndicatorGroupInfo(static_cast<UINT>(c.nGroup));
        EXPECT_STREQ(strTitle, group.strName) << c.nGroup;
        // A name is expected in front of string 47412 for group 1000; the other two cases expect
        // that string alone.
        const CString strIndicator = c.nGroup == 1000 ? BuildIndicatorGroup(1000, 0).command.second : CString();
        EXPECT_STREQ(strName, strIndicator + LoadResString(47412)) << c.nGroup;
        EXPECT_STREQ(strCaption, c.nRow0Caption != 0 ? LoadResString(c.nRow0Caption) : CString()) << c.nGroup;
    }
}

// The edit names the code; the parameter keeps it. An empty one starts as
// the list's first code: the market's lists come first.
TEST_F(KChartPaneParamTest, ListCodesShowTheirNames)
{
    CInfoListRows rows;
    rows.Add(8, {"營收", "r", "F01", "成長率"});
    rows.Add(10, {"黃金", "c", "GC", "紐約金"});
    rows.Add(10, {"白銀", "c", "SI"});
    rows.Add(24, {"玉米", "c", "ZC", "芝加哥玉米"});
    // The shown name comes from the row's texts: F01 joins the first and the fourth, while ZC
    // shows the fourth alone. SI was added without a fourth text and shows as Undefined, yet its
    // code is kept.
    const struct {
        int nIndicator;
        const char* pszParam;
        const char* pszShown;
        const char* pszKept;
    } cases[] = {
        {38, "", "總經貨幣供給M1B", "M1B"},
        {38, "F01", "營收成長率", "F01"},
        {39, "SI", "Undefined", "SI"},
        {46, "ZC", "芝加哥玉米", "ZC"},
        {40, "", "美國十年公債殖利率", "US10Y"},
    };
    for (const auto& c : cases) {
        m_data.GetSubChartParam(FREQ_DAY, 0)->SetParam(c.pszParam);
        CString strShown;
        ASSERT_EQ(RunParams(0, c.nIndicator, [&](HWND hDlg) {
            strShown = Text(hDlg, kTextEdit);
            Press(hDlg, IDOK);
        }),
            IDOK);
        EXPECT_STREQ(strShown, c.pszShown) << c.nIndicator;
        EXPECT_STREQ(m_pParamDlg->GetRecord().GetParam(), c.pszKept) << c.nIndicator;
        m_nDialogs = 0;
    }
}

TEST_F(KChartPaneParamTest, OKStoresTheRawTextAndTheCheckedChoice)
{
    m_data.GetSubChartParam(FREQ_DAY, 0)->SetParam("2330.TW");
    CString strShown;
    ASSERT_EQ(RunParams(0, 37, [&](HWND hDlg) {
        strShown = Text(hDlg, kTextEdit);
        Press(hDlg, IDOK);
    }),
        IDOK);
    // The edit shows the symbol's title, while the record below must still hold the symbol itself.
    CString strTitle;
    ASSERT_TRUE(GetSymbolTitle("2330.TW", strTitle));
    EXPECT_STREQ(strShown, strTitle);
    // Refers to the record inside the current dialog, so it has to be read before the next
    // RunParams.
    const SubChartParam& text = m_pParamDlg->GetRecord();
    EXPECT_STREQ(text.GetParam(), "2330.TW");
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(text.GetNParam(r), 2) << r;

    ASSERT_EQ(RunParams(1000, 1030, [&](HWND hDlg) {
        SetText(hDlg, kFirstSpin, "12");
        ::SendMessage(::GetDlgItem(hDlg, kChoice2), BM_SETCHECK, BST_CHECKED, 0);
        Press(hDlg, IDOK);
    }),
        IDOK);
    EXPECT_EQ(m_pParamDlg->GetRecord().GetNParam(0), 12);
    EXPECT_EQ(m_pParamDlg->GetRecord().GetNParam(1), 2);

    ASSERT_EQ(RunParams(1000, 1001, [&](HWND hDlg) {
        SetText(hDlg, kFirstSpin + 1, "30");
        Press(hDlg, IDOK);
    }),
        IDOK);
    EXPECT_EQ(m_pParamDlg->GetRecord().GetNParam(1), 30);
    // Up to here the 30 has been checked in the dialog's record; ApplyTo brings it into the
    // settings.
    m_pParamDlg->ApplyTo(&m_data);
    EXPECT_EQ(m_data.GetSubChartParam(FREQ_DAY, 0)->GetNParam(1), 30);
}

TEST_F(KChartPaneParamTest, TheSelectedSubChartTakesTheEditedParameters)
{
    CTestKChartPane* pPane = Open(FREQ_DAY);
    ASSERT_NE(pPane, nullptr);
    for (int nSlot = 0; nSlot <= CKChartModeData::EXTRA_SLOT; ++nSlot)
        pPane->m_data.GetSubChartParam(FREQ_DAY, nSlot)->SetShown(nSlot == 2);
    SubChartParam* pSlot = pPane->m_data.GetSubChartParam(FREQ_DAY, 2);
    pSlot->SetIndicatorID(0, 1000);
    pSlot->SetIndicatorID(1, 1003);
    // Slot 2 is the only one shown, so it is area 1: the command has to turn the area into a slot
    // rather than use it as an index.
    pPane->m_data.SetSelectedArea(1);
    RunDialog([&] { CEditAreaParamsCommand().Execute(pPane); return 0; }, [](HWND hDlg) {
        SetText(hDlg, kFirstSpin, "33");
        Press(hDlg, IDOK);
    });
    EXPECT_EQ(m_nDialogs, 1);
    EXPECT_EQ(pPane->m_data.GetSubChartParam(FREQ_DAY, 2)->GetNParam(0), 33);
    // Editing the parameters must leave the choice of indicator as it was.
    EXPECT_EQ(pPane->m_data.GetSubChartParam(FREQ_DAY, 2)->GetIndicatorID(1), 1003);
}
