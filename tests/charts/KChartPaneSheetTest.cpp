/*
 * Runs the K-line settings sheet as a real modal dialog and checks what it shows, what it writes
 * back and what it leaves alone. Most tests give RunDialog two callbacks: the first opens the
 * sheet, through a pane command or EditSettings, and the second gets the sheet's window while it
 * is modal, works its controls and usually ends it with OK or Cancel. Values seen while the sheet
 * is open go into captured locals and are mostly checked once RunDialog has returned. Page
 * controls are looked up on the current page, so a page must be made active before its controls
 * are clicked. Tests that open several panes destroy each one and clear m_pPane before the next
 * Open.
 */
#include "base/AppPaths.h"
#include "modesettings/KChartModeSheet.h"

#include "charts/settings/MainChartParam.h"

#include "outside/muCommon/muCommon.h"
#include "panes/PaneItem.h"

#include "base/ModalGuard.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muUtil/XmlDoc.h"
#include "platform/res/DialogTemplate.h"
#include "platform/test/desktop/StalePixels.h"
#include "platform/test/desktop/WindowText.h"
#include "tests/charts/KChartPaneFixture.h"
#include "tests/frame/MainFrameParent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using Pages = std::array<int, 4>;

// The main window's timer that updates its bars while a dialog is open.
const UINT_PTR kOpenDialogsTick = 2;

// HasPage counts pages from 1, so slot 0 of the result stands for page 1. Comparing whole arrays
// lets a failure show the four slots together.
Pages PagesOf(const CKChartModeSheet& sheet)
{
    return {sheet.HasPage(1), sheet.HasPage(2), sheet.HasPage(3), sheet.HasPage(4)};
}

// Set 1 has all four pages, set 2 the last two and set 3 the last one. The numbers 0 and 7 lie
// outside those sets and get the four pages of set 1.
TEST(KChartModeSheet, PageSetsChooseThePages)
{
    const struct {
        int nSet;
        Pages pages;
    } cases[] = {{1, {1, 1, 1, 1}}, {2, {0, 0, 1, 1}}, {3, {0, 0, 0, 1}}, {0, {1, 1, 1, 1}}, {7, {1, 1, 1, 1}}};
    for (const auto& c : cases) {
        // The sheet is not run here: its pages, its button flag and its instance name must be
        // settled by the constructor alone.
        CKChartModeSheet sheet(nullptr, c.nSet);
        EXPECT_EQ(PagesOf(sheet), c.pages) << c.nSet;
        EXPECT_TRUE(sheet.IsShowDefaultButtons());
        // ANewerSheetOfTheModeCancelsTheOpenOne uses the same string to make a rival sheet, so a
        // change of the name has to be made in both places.
        EXPECT_EQ(sheet.GetInstanceName(), "A6E715F1-89A3-44e6-939F-A30771894DA9");
    }
}

// A page is added only if its panel is switched on and the kind takes it. With panels 1, 1, 0, 1,
// kind 0 gets page 2 alone, kind 1 gets page 4 alone, and kinds 2 and -1 get pages 1, 2 and 4.
TEST(KChartModeSheet, ShownPanelsChooseThePagesOfAKind)
{
    const struct {
        int nKind;
        Pages pages;
    } cases[] = {{0, {0, 1, 0, 0}}, {1, {0, 0, 0, 1}}, {2, {1, 1, 0, 1}}, {-1, {1, 1, 0, 1}}};
    for (const auto& c : cases) {
        CKChartModeSheet sheet(nullptr);
        // SetShowPan counts from 0 while HasPage counts from 1: the 0 at index 2 is what keeps
        // page 3 out. The flags are set before AddPagesByShowPan, which chooses by them.
        const Pages shown = {1, 1, 0, 1};
        for (int i = 0; i < 4; ++i)
            sheet.GetKChartModeData()->SetShowPan(i, shown[static_cast<size_t>(i)]);
        sheet.AddPagesByShowPan(c.nKind);
        EXPECT_EQ(PagesOf(sheet), c.pages) << c.nKind;
    }
}

// The helpers send their messages instead of posting them, so the sheet has dealt with a press or
// a click by the time they return and the next line can read the result.
class KChartPaneSheetTest : public CKChartPaneFixture {
protected:
    // For buttons of the sheet itself: it sends the command a click would cause, without touching
    // the button window. Controls on a page go through Click.
    static void Press(HWND hWnd, int nID) { ::SendMessage(hWnd, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0); }
    // The answer changes with the active page, so a handle kept from before SetActivePage or a
    // page command belongs to the old page.
    static HWND Page(HWND hSheet)
    {
        return reinterpret_cast<HWND>(::SendMessage(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    }
    // BM_CLICK makes the button change its own check state and then notify the page, which a bare
    // WM_COMMAND would not do for a check box. The control must be on the current page, otherwise
    // GetDlgItem finds nothing and the click is lost.
    static void Click(HWND hSheet, int nID) { ::SendMessage(::GetDlgItem(Page(hSheet), nID), BM_CLICK, 0, 0); }
    static CKChartModeSheet* SheetOf(HWND hSheet)
    {
        // The permanent map holds only windows that have a lasting C++ object, so no temporary
        // wrapper is made. The cast gives null for a window that is not a K-line sheet.
        return dynamic_cast<CKChartModeSheet*>(CWnd::FromHandlePermanent(hSheet));
    }
    // The settings of a daily chart as the pane would hand them over.
    static CKChartModeData DailySettings()
    {
        CKChartModeData data;
        data.SetFreq(FREQ_DAY);
        // The tests use the daily and weekly main chart records of this result without adding
        // them, so both must exist once this has run.
        data.Validate();
        return data;
    }
};

TEST_F(KChartPaneSheetTest, TheCaptionNamesTheMode)
{
    // The caption is read from the property sheet header that the constructor fills, so no window
    // is needed.
    CKChartModeSheet sheet(nullptr, 1);
    EXPECT_STREQ(sheet.m_psh.pszCaption, "技術分析設定");
}

// The default buttons sit in the tab row's right end, and the tabs grow to
// their height whether they are shown or not, with the pages and OK below.
TEST_F(KChartPaneSheetTest, TheTabRowTakesTheDefaultButtons)
{
    // Measured in the first pass, which has the buttons, and kept for the second, which has none
    // to measure. With FALSE first, the tab height would be compared with 0 and any tab would
    // pass.
    int nButtonHeight = 0;
    for (BOOL bButtons : {TRUE, FALSE}) {
        CKChartModeData copy = DailySettings();
        RunDialog([&] { return CKChartModeSheet::EditSettings(nullptr, 1, bButtons, copy); },
            [&](HWND hSheet) {
                CKChartModeSheet* pSheet = SheetOf(hSheet);
                CTabCtrl* pTab = pSheet->GetTabControl();
                CRect rcTab;
                CRect rcItem;
                CRect rcOK;
                CRect rcPage;
                pTab->GetWindowRect(&rcTab);
                // Unlike the other rectangles, which are in screen coordinates, this one is
                // relative to the tab control. That is why rcTab.top is added to rcItem.bottom
                // before it is compared with the page.
                pTab->GetItemRect(0, &rcItem);
                ::GetWindowRect(::GetDlgItem(hSheet, IDOK), &rcOK);
                ::GetWindowRect(Page(hSheet), &rcPage);
                HWND hSave = ::GetDlgItem(hSheet, MODESHEET_SAVE_DEFAULT);
                HWND hRestore = ::GetDlgItem(hSheet, MODESHEET_RESTORE_DEFAULTS);
                if (bButtons) {
                    ASSERT_NE(hSave, nullptr);
                    ASSERT_NE(hRestore, nullptr);
                    CRect rcSave;
                    CRect rcRestore;
                    ::GetWindowRect(hSave, &rcSave);
                    ::GetWindowRect(hRestore, &rcRestore);
                    EXPECT_EQ(rcSave.right, rcTab.right);
                    EXPECT_EQ(rcSave.top, rcTab.top);
                    // The save button sits flush in the corner and the restore button ends six
                    // pixels before it: if save starts at x = 500, restore ends at 494.
                    EXPECT_EQ(rcRestore.right, rcSave.left - 6);
                    nButtonHeight = rcSave.Height();
                    ::RedrawWindow(hSheet, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
                    SaveWindowPng(hSheet, "charts/kline-settings-buttons");
                } else {
                    EXPECT_EQ(hSave, nullptr);
                }
                EXPECT_GE(rcItem.Height(), nButtonHeight) << bButtons;
                EXPECT_GE(rcPage.top, rcTab.top + rcItem.bottom) << bButtons;
                EXPECT_GE(rcOK.top, rcTab.bottom) << bButtons;
                Press(hSheet, IDCANCEL);
            });
    }
    // A height of 0 would make the height checks above pass for any tab, so this shows that they
    // compared with something.
    EXPECT_GT(nButtonHeight, 0);
}

// The settings command shows all four pages, the settings button the last
// two; both put a maximised area back and count the frequency's blocks as
// valid before the sheet opens.
TEST_F(KChartPaneSheetTest, SettingsCommandsShowTheirPagesOnRestoredAreas)
{
    const struct {
        UINT nID;
        int nPages;
    } cases[] = {{6115u, 4}, {8555u, 2}};
    for (const auto& c : cases) {
        CTestKChartPane* pPane = Open(FREQ_DAY);
        ASSERT_NE(pPane, nullptr);
        pPane->m_data.MaximizeChartArea(FREQ_DAY, -1, 0);
        // State 3 and the maximised area give the command something to undo; the checks below want
        // state 1 and nothing maximised.
        pPane->m_data.LookupSubChartParam(FREQ_DAY, 1)->SetState(3);
        // Stays at -1 if the sheet does not open, so the page count check fails then too.
        int nTabs = -1;
        BOOL bValid = FALSE;
        RunDialog([&] { return pPane->SendMessage(WM_COMMAND, c.nID, 0); },
            [&](HWND hSheet) {
                auto* pSheet = dynamic_cast<CKChartModeSheet*>(CWnd::FromHandlePermanent(hSheet));
                ASSERT_NE(pSheet, nullptr);
                nTabs = pSheet->GetTabControl()->GetItemCount();
                // Read while the sheet is open, because the block must already count as valid when
                // the sheet gets its data.
                bValid = pSheet->GetKChartModeData()->LookupSubChartParam(FREQ_DAY, 1)->GetState() == 1;
                if (c.nID == 6115) {
                    SaveWindowPng(hSheet, "charts/kline-settings");
                }
                Press(hSheet, IDCANCEL);
            });
        EXPECT_EQ(nTabs, c.nPages) << c.nID;
        EXPECT_TRUE(bValid) << c.nID;
        // The sheet was cancelled and the area is still restored, so the command itself puts it
        // back and does not wait for the sheet's result.
        EXPECT_FALSE(pPane->m_data.IsChartAreaMaximized(FREQ_DAY)) << c.nID;
        pPane->DestroyWindow();
        m_pPane = nullptr;
    }
}

// What the sheet's pages edit reaches the pane on OK: a K-line kind keeps the
// chart window, the O/X kind takes its own.
TEST_F(KChartPaneSheetTest, TheSheetsEditsReachThePaneOnOk)
{
    const struct {
        int nRadio;
        int nType;
        BOOL bSameWindow;
    } cases[] = {{1168, 2, TRUE}, {1169, 3, FALSE}};
    for (const auto& c : cases) {
        CTestKChartPane* pPane = Open(FREQ_DAY);
        ASSERT_NE(pPane, nullptr);
        // Kept only to compare addresses. It must not be used as a window after OK, since the O/X
        // case expects another window in its place.
        CTABaseWnd* pBefore = pPane->GetChartWnd();
        RunDialog([&] { return pPane->SendMessage(WM_COMMAND, 6115, 0); },
            [&](HWND hSheet) {
                // SetActivePage counts from 0, so this is the second page, which holds both the
                // chart type buttons and 1167, the choice that reads back as coordinate 2.
                SheetOf(hSheet)->SetActivePage(1);
                Click(hSheet, c.nRadio);
                Click(hSheet, 1167);
                Press(hSheet, IDOK);
            });
        EXPECT_EQ(pPane->m_data.GetChartTypeOf(FREQ_DAY), c.nType) << c.nRadio;
        EXPECT_EQ(pPane->m_data.GetCurrentCoord(), 2) << c.nRadio;
        // The O/X kind is told by the cast: its window is not a CTAChartWnd, so the result must be
        // null.
        if (c.bSameWindow)
            EXPECT_EQ(pPane->GetChartWnd(), pBefore) << c.nRadio;
        else
            EXPECT_EQ(dynamic_cast<CTAChartWnd*>(pPane->GetChartWnd()), nullptr) << c.nRadio;
        pPane->DestroyWindow();
        m_pPane = nullptr;
    }
}

// A page saved after the sheet changed its K-line pane keeps the pane's
// settings, so the pane opens again from the saved page with its chart and
// the strip the sheet turned on.
TEST_F(KChartPaneSheetTest, APageSavedAfterTheSheetOpensThePaneAgain)
{
    // Succeeds only if the item loaded and holds K-line data afterwards, which the later casts of
    // GetModeData depend on. The attribute set is released here; what was read stays in the item.
    auto loadPage = [](CPaneItem& item, const std::string& strXml) {
        CXmlDoc in;
        EXPECT_TRUE(in.LoadString(strXml.c_str())) << strXml;
        IAttrSet* pIn = CXmlAttrSet::Create(in.GetRoot(), FALSE);
        const BOOL bLoaded = item.LoadActiveMode(pIn, 109);
        pIn->Release();
        return bLoaded && item.GetModeData(CKChartModeData::MODE) != nullptr;
    };
    CPaneItem page;
    ASSERT_TRUE(loadPage(page, "<Modes><Param Rect=\"1,1,999,999\" Mode=\"10\" SyncID=\"1\"/>"
                               "<Mode Index=\"10\" Init=\"1\" SymbolID=\"2330.TW\"/></Modes>"));
    // The pane works on the page's own data object and not on one of its own, so what the sheet
    // writes on OK is there when the page is saved. The page therefore has to outlive the pane.
    CTestKChartPane* pPane = Open(FREQ_DAY, [&](CTestKChartPane& pane) {
        pane.m_pPageData = dynamic_cast<CKChartModeData*>(page.GetModeData(CKChartModeData::MODE));
    });
    ASSERT_NE(pPane, nullptr);
    RunDialog([&] { return pPane->SendMessage(WM_COMMAND, 6115, 0); },
        [&](HWND hSheet) {
            SheetOf(hSheet)->SetActivePage(0);
            // 1185 is the check box behind GetFixedShowInspectWnd, the setting followed from here
            // through the saved XML to the visible strip.
            Click(hSheet, 1185);
            Press(hSheet, IDOK);
        });
    ASSERT_TRUE(pPane->GetKChartModeData()->GetFixedShowInspectWnd());
    // The pane is closed before the page is saved, so the XML can hold only what the pane left in
    // the page's data.
    pPane->DestroyWindow();
    m_pPane = nullptr;

    CXmlDoc out;
    out.LoadString("<Modes/>");
    IAttrSet* pOut = CXmlAttrSet::Create(out.GetRoot(), TRUE);
    EXPECT_TRUE(page.SaveActiveMode(pOut, 109));
    // The text is copied into a string while pOut is still held, since the set is released on the
    // next line.
    const std::string strSaved = static_cast<LPCTSTR>(CXmlAttrSet::RawXmlOf(pOut));
    pOut->Release();
    // Loading into a fresh item means that the settings can reach the second pane only through the
    // saved XML.
    CPaneItem again;
    ASSERT_TRUE(loadPage(again, strSaved)) << strSaved;
    pPane = Open(FREQ_DAY, [&](CTestKChartPane& pane) {
        pane.m_pPageData = dynamic_cast<CKChartModeData*>(again.GetModeData(CKChartModeData::MODE));
    });
    ASSERT_NE(pPane, nullptr);
    ASSERT_NE(pPane->GetChartWnd(), nullptr);
    CRect rcChart;
    pPane->GetChartWnd()->GetClientRect(&rcChart);
    EXPECT_FALSE(rcChart.IsRectEmpty());
    EXPECT_TRUE(pPane->GetInspectWnd()->IsWindowVisible());
    pPane->DestroyWindow();
    m_pPane = nullptr;
}

// A page an earlier build saved without the pane's settings opens the chart
// with the defaults.
TEST_F(KChartPaneSheetTest, APaneWithoutItsSettingsOpensWithTheDefaults)
{
    CTestKChartPane* pPane = Open(FREQ_DAY, [](CTestKChartPane& pane) { pane.m_bItemSettings = TRUE; });
    ASSERT_NE(pPane, nullptr);
    // The test put no K-line data into the item, so what is found here came from opening the pane.
    // Flag 1 marks it as set up, which a page needs before it saves a pane's settings.
    CModeData* pData = pPane->m_item.GetModeData(CKChartModeData::MODE);
    ASSERT_NE(pData, nullptr);
    EXPECT_EQ(pData->GetInitFlag(), 1);
    ASSERT_NE(pPane->GetChartWnd(), nullptr);
    CRect rcChart;
    pPane->GetChartWnd()->GetClientRect(&rcChart);
    EXPECT_FALSE(rcChart.IsRectEmpty());
    pPane->DestroyWindow();
    m_pPane = nullptr;
}

// The command must give up before it changes the pane. Without the guard, 8555 puts a maximised
// area back, as SettingsCommandsShowTheirPagesOnRestoredAreas checks; here the area has to stay
// maximised.
TEST_F(KChartPaneSheetTest, AnotherModalDialogKeepsTheSheetShut)
{
    CTestKChartPane* pPane = Open(FREQ_DAY);
    ASSERT_NE(pPane, nullptr);
    pPane->m_data.MaximizeChartArea(FREQ_DAY, -1, 0);
    {
        // Counts as an open modal dialog for as long as it is in scope, so the command has to be
        // sent inside this block.
        CModalGuard other;
        RunDialog([&] { return pPane->SendMessage(WM_COMMAND, 8555, 0); }, [](HWND) {});
    }
    EXPECT_TRUE(pPane->m_data.IsChartAreaMaximized(FREQ_DAY));
}

// OK writes what the pages edited into the copy, across pages and for every
// frequency where the page says so; Cancel writes nothing.
TEST_F(KChartPaneSheetTest, OkWritesThePagesIntoTheCopyAndCancelNothing)
{
    for (int nButton : {IDOK, IDCANCEL}) {
        CKChartModeData copy = DailySettings();
        // The starting values are read before the sheet runs, because OK overwrites them in the
        // copy. After Cancel the same values must still be there.
        const int nGrid = copy.GetShowGrid();
        const int nOffered = copy.GetShowPan(0);
        const BOOL bLastAverage = copy.LookupMainChartParam(FREQ_DAY)->IsMAShown(5);
        RunDialog([&] { return CKChartModeSheet::EditSettings(CWnd::FromHandle(m_hParent), 1, TRUE, copy); },
            [&](HWND hSheet) {
                Click(hSheet, 1181);
                Click(hSheet, 1195);
                SheetOf(hSheet)->SetActivePage(1);
                Click(hSheet, 1167);
                // The type buttons run on from 1168 for type 2 and 1169 for type 3, so 1172
                // chooses type 6.
                Click(hSheet, 1172);
                SheetOf(hSheet)->SetActivePage(2);
                ::SetWindowText(::GetDlgItem(Page(hSheet), 1121), "7");
                Click(hSheet, 1186);
                // Pressed with the third page active, so OK has to gather the edits of the two
                // pages that are no longer shown as well.
                Press(hSheet, nButton);
            });
        const BOOL bOK = nButton == IDOK;
        EXPECT_EQ(copy.GetShowGrid(), bOK ? !nGrid : nGrid) << nButton;
        EXPECT_EQ(copy.GetShowPan(0), bOK ? !nOffered : nOffered) << nButton;
        EXPECT_EQ(copy.GetCurrentCoord(), bOK ? 2 : 1) << nButton;
        // The sheet was opened on daily bars, yet the weekly record is checked: the type and the
        // coordinate chosen on the second page go to every frequency.
        EXPECT_EQ(copy.GetChartTypeOf(FREQ_WEEK), bOK ? 6 : 1) << nButton;
        EXPECT_EQ(copy.LookupMainChartParam(FREQ_WEEK)->GetCoord(), bOK ? 2 : 1) << nButton;
        EXPECT_EQ(copy.LookupMainChartParam(FREQ_DAY)->GetMAPeriod(0), bOK ? 7 : 5) << nButton;
        EXPECT_EQ(copy.LookupMainChartParam(FREQ_DAY)->IsMAShown(5), bOK ? !bLastAverage : bLastAverage) << nButton;
    }
}

// The rotation time is checked only while rotation is on: out of range, OK
// says why and keeps the sheet open on the page.
TEST_F(KChartPaneSheetTest, TheRotationTimeIsCheckedOnlyWhileRotating)
{
    // With rotation on, 2 is refused with a box and 30 is then taken, so the copy ends at 30. With
    // rotation off, the first OK closes the sheet without a box, and the 2 is not stored either:
    // the copy keeps 10.
    for (int bRotate : {1, 0}) {
        CKChartModeData copy = DailySettings();
        copy.SetSymbolRotate(bRotate);
        copy.SetSymbolCycleTime(10);
        // The boxes of the first pass would otherwise be counted in the second, which expects
        // none.
        m_boxes.clear();
        const BOOL bOK = RunDialog([&] { return CKChartModeSheet::EditSettings(nullptr, 1, TRUE, copy); },
            [&](HWND hSheet) {
                HWND hCycle = ::GetDlgItem(Page(hSheet), 1123);
                ::SetWindowText(hCycle, "2");
                Press(hSheet, IDOK);
                // A recorded box means that OK was refused and the sheet is still open. Without
                // one the sheet has already accepted OK, and a second press would have nothing to
                // answer it.
                if (!m_boxes.empty()) {
                    ::SetWindowText(hCycle, "30");
                    Press(hSheet, IDOK);
                }
            });
        EXPECT_TRUE(bOK) << bRotate;
        EXPECT_EQ(m_boxes.size(), bRotate ? 1u : 0u) << bRotate;
        EXPECT_EQ(copy.GetSymbolCycleTime(), bRotate ? 30 : 10) << bRotate;
    }
}

// Restore puts the mode's defaults into the copy and the shown page; save
// keeps the copy as the defaults without its area heights and bar width.
// Each asks first, and No changes nothing.
TEST_F(KChartPaneSheetTest, TheDefaultButtonsRestoreAndSaveTheModesDefaultsWhenAsked)
{
    // Sends the questions through ::MessageBox, where the responder below sees them as message box
    // requests and can answer them. The table is static because its address stays in use until the
    // call with NULL at the end of the test.
    static const MU_WINDOW_CALLS s_calls = {[](HWND hOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType) {
        return ::MessageBox(hOwner, lpszText, lpszCaption, nType);
    }, NULL, NULL};
    muSetWindowCalls(&s_calls);
    CPaneItem* pDefaultItem = GetDefaultPaneItem();
    // The default item is shared beyond this test and may already hold K-line data, so an object
    // is added only when there is none.
    if (pDefaultItem->GetModeData(10) == nullptr)
        pDefaultItem->AddModeData(new CKChartModeData, 10);
    auto* pDefaults = dynamic_cast<CKChartModeData*>(pDefaultItem->GetModeData(10));
    ASSERT_NE(pDefaults, nullptr);
    for (int nAnswer : {IDYES, IDNO}) {
        const BOOL bYes = nAnswer == IDYES;
        *pDefaults = DailySettings();
        // The grid is off in the defaults and on in the copy, so a restore shows as 1 turning into
        // 0. The init flag starts at 0 and is 1 afterwards only if the save took place.
        pDefaults->SetShowGrid(0);
        pDefaults->SetInitFlag(0);
        CKChartModeData copy = DailySettings();
        copy.SetShowGrid(1);
        int nQuestions = 0;
        LRESULT nShownAfterRestore = -1;
        int nCopyAfterRestore = -1;
        BOOL bStepped = FALSE;
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
            if (request.kind == ZUL_MODAL_MESSAGEBOX) {
                ++nQuestions;
                *pResult = nAnswer;
                return true;
            }
            if (bStepped)
                return false;
            // Set before the first press, because the presses below raise message boxes that come
            // back into this responder while it is still running. Those take the branch above; the
            // sheet itself is worked only once.
            bStepped = TRUE;
            HWND hSheet = request.hwnd;
            CKChartModeData* pCopy = SheetOf(hSheet)->GetKChartModeData();
            Press(hSheet, MODESHEET_RESTORE_DEFAULTS);
            nShownAfterRestore = ::SendMessage(::GetDlgItem(Page(hSheet), 1181), BM_GETCHECK, 0, 0);
            nCopyAfterRestore = pCopy->GetShowGrid();
            // Gives the copy an area height and a bar width unlike the defaults just before
            // saving. The checks for 0 and DEFAULT_BAR_WIDTH_INDEX would mean nothing if the copy
            // still had those values.
            pCopy->SetMainChartY(FREQ_DAY, 120);
            pCopy->IncreaseBarWidth();
            Press(hSheet, MODESHEET_SAVE_DEFAULT);
            Press(hSheet, IDCANCEL);
            return false;
        });
        CKChartModeSheet::EditSettings(nullptr, 1, TRUE, copy);
        // One question for each button, whichever way it is answered.
        EXPECT_EQ(nQuestions, 2) << nAnswer;
        EXPECT_EQ(nShownAfterRestore, bYes ? BST_UNCHECKED : BST_CHECKED) << nAnswer;
        EXPECT_EQ(nCopyAfterRestore, bYes ? 0 : 1) << nAnswer;
        EXPECT_EQ(pDefaults->GetInitFlag(), bYes ? 1 : 0) << nAnswer;
        EXPECT_EQ(pDefaults->GetMainChartY(FREQ_DAY), 0) << nAnswer;
        EXPECT_EQ(pDefaults->GetStatusIdx(), CKChartModeData::DEFAULT_BAR_WIDTH_INDEX) << nAnswer;
        // Cancel keeps the pane's copy as it was.
        EXPECT_EQ(copy.GetShowGrid(), 1) << nAnswer;
    }
    muSetWindowCalls(NULL);
}

// Without the default buttons the sheet has none; the page letters skip the
// pages not added.
TEST_F(KChartPaneSheetTest, PageLettersSkipMissingPagesAndTheButtonsCanBeLeftOut)
{
    CKChartModeData copy = DailySettings();
    std::vector<int> active;
    BOOL bButtons = TRUE;
    RunDialog([&] { return CKChartModeSheet::EditSettings(nullptr, 2, FALSE, copy); },
        [&](HWND hSheet) {
            bButtons = ::GetDlgItem(hSheet, MODESHEET_SAVE_DEFAULT) != nullptr;
            // Set 2 has only pages 3 and 4, at indexes 0 and 1. 1118 goes to page 4, index 1; 1115
            // and 1116 ask for missing pages and leave it there; 1117 goes to page 3, index 0.
            // Starting with 1118 matters: from index 0, a missing page that wrongly led to the
            // first tab would not be noticed.
            for (int nID : {1118, 1115, 1116, 1117}) {
                ::SendMessage(hSheet, WM_COMMAND, nID, 0);
                active.push_back(SheetOf(hSheet)->GetActiveIndex());
            }
            Press(hSheet, IDCANCEL);
        });
    EXPECT_FALSE(bButtons);
    EXPECT_EQ(active, (std::vector<int> {1, 1, 1, 0}));
}

// The overlay page keeps each frequency's averages apart: a type and a basis
// chosen for the daily bars stay with them, a wrong period keeps its
// frequency shown, and OK writes every frequency's record.
TEST_F(KChartPaneSheetTest, TheOverlayPageEditsEachFrequencyApart)
{
    CKChartModeData copy = DailySettings();
    ASSERT_NE(copy.LookupMainChartParam(FREQ_WEEK), nullptr);
    copy.LookupMainChartParam(FREQ_DAY)->SetMAShown(0, TRUE);
    copy.LookupMainChartParam(FREQ_WEEK)->SetMAShown(0, TRUE);
    // The weekly average starts with type 2, so it can be told from the type 1 chosen for the
    // daily bars later.
    copy.LookupMainChartParam(FREQ_WEEK)->SetMACalcType(0, 2);
    int nWeekCalc = -1;
    int nShownAfterBadPeriod = -1;
    // Starts apart from nShownAfterBadPeriod, so the two cannot match by chance if the callback
    // does not run.
    int nWeekItem = -2;
    RunDialog([&] { return CKChartModeSheet::EditSettings(nullptr, 1, FALSE, copy); },
        [&](HWND hSheet) {
            SheetOf(hSheet)->SetActivePage(2);
            HWND hPage = Page(hSheet);
            ::RedrawWindow(hSheet, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            SaveWindowPng(hSheet, "charts/kline-overlay");
            // CB_SETCURSEL does not notify the parent, so the selection change is sent by hand.
            // Without it the page would go on working with the old choice.
            auto choose = [&](int nID, int nItem) {
                ::SendMessage(::GetDlgItem(hPage, nID), CB_SETCURSEL, static_cast<WPARAM>(nItem), 0);
                ::SendMessage(hPage, WM_COMMAND, MAKEWPARAM(nID, CBN_SELCHANGE),
                    reinterpret_cast<LPARAM>(::GetDlgItem(hPage, nID)));
            };
            // Finds the entry by the frequency stored as its item data, so the test does not
            // depend on the order of the list. Gives -1 if the frequency is not offered.
            auto frequencyItem = [&](int nFreq) {
                const int nCount = static_cast<int>(::SendMessage(::GetDlgItem(hPage, 1242), CB_GETCOUNT, 0, 0));
                for (int i = 0; i < nCount; ++i)
                    if (static_cast<int>(::SendMessage(::GetDlgItem(hPage, 1242), CB_GETITEMDATA, i, 0)) == nFreq)
                        return i;
                return -1;
            };
            EXPECT_EQ(::SendMessage(::GetDlgItem(hPage, 1242), CB_GETCURSEL, 0, 0), frequencyItem(FREQ_DAY));
            choose(1243, 1);
            choose(1249, 2);
            nWeekItem = frequencyItem(FREQ_WEEK);
            choose(1242, nWeekItem);
            // Must read 2, the weekly record's own type. A 1 here would mean that the daily choice
            // had leaked into the weekly one.
            nWeekCalc = static_cast<int>(::SendMessage(::GetDlgItem(hPage, 1243), CB_GETCURSEL, 0, 0));
            ::SetWindowText(::GetDlgItem(hPage, 1121), "0");
            choose(1242, frequencyItem(FREQ_DAY));
            // A period of 0 is refused, so the switch back to daily does not happen and the weekly
            // entry stays selected. The 7 typed next therefore goes into the weekly record, where
            // it is checked after OK.
            nShownAfterBadPeriod = static_cast<int>(::SendMessage(::GetDlgItem(hPage, 1242), CB_GETCURSEL, 0, 0));
            ::SetWindowText(::GetDlgItem(hPage, 1121), "7");
            Press(hSheet, IDOK);
        });
    EXPECT_EQ(nWeekCalc, 2);
    EXPECT_EQ(nShownAfterBadPeriod, nWeekItem);
    const MainChartParam* pDay = copy.LookupMainChartParam(FREQ_DAY);
    const MainChartParam* pWeek = copy.LookupMainChartParam(FREQ_WEEK);
    EXPECT_EQ(pDay->GetMACalcType(0), 1);
    EXPECT_EQ(pDay->GetMABasisType(0), 2);
    EXPECT_EQ(pWeek->GetMACalcType(0), 2);
    EXPECT_EQ(pWeek->GetMAPeriod(0), 7);
    EXPECT_FALSE(m_boxes.empty());
}

// A newer K-line sheet cancels the one already open; a sheet of another
// mode leaves it alone.
TEST_F(KChartPaneSheetTest, ANewerSheetOfTheModeCancelsTheOpenOne)
{
    const struct {
        const char* pszOther;
        INT_PTR nResult;
    } cases[] = {{"A6E715F1-89A3-44e6-939F-A30771894DA9", IDCANCEL}, {"11547113-A908-4e8f-AF01-2F454F5898B0", IDOK}};
    for (const auto& c : cases) {
        CKChartModeSheet sheet(nullptr, 1);
        const INT_PTR nResult = RunDialog([&] { return sheet.DoModal(); },
            [&](HWND hSheet) {
                // Constructing the second sheet is enough; it is not run. With the same instance
                // name the open sheet ends with IDCANCEL though nothing was pressed. With another
                // name it must still be open, which the OK pressed next proves by its result.
                CModePropertySheet newer(c.pszOther, nullptr, 10);
                if (c.nResult == IDOK)
                    Press(hSheet, IDOK);
            });
        EXPECT_EQ(nResult, c.nResult) << c.pszOther;
    }
}

// The sheet holds the main window while it is open, so the window's tick
// for open dialogs leaves its bars alone; OK and Cancel both give it back.
TEST_F(KChartPaneSheetTest, TheMainWindowAndItsBarsComeBackAsTheyWereAfterTheSheet)
{
    // The application paths are shared by the whole process, so the root folder is remembered here
    // and put back at the end.
    const CString strSavedRoot = GetAppPaths()->GetRootFolder();
    GetAppPaths()->SetRootFolder(ZulWritableRootWindows());
    CMainFrame* pFrame = MakeMainFrameTheParent(m_hParent, TRUE);
    ASSERT_NE(pFrame, nullptr);
    ASSERT_NE(Open(FREQ_DAY), nullptr);
    // Lists the enabled state of each control of each bar in a fixed order, so that two calls can
    // be compared as a whole.
    auto barStates = [&] {
        std::vector<BOOL> states;
        CXTPCommandBars* pBars = pFrame->GetCommandBars();
        for (int i = 0; pBars != nullptr && i < pBars->GetCount(); ++i)
            for (int j = 0; j < pBars->GetAt(i)->GetControlCount(); ++j)
                states.push_back(pBars->GetAt(i)->GetControl(j)->GetEnabled());
        return states;
    };
    const std::vector<BOOL> before = barStates();
    // If no control were enabled beforehand, a tick that disabled the bars would change nothing
    // and the comparison below would pass regardless.
    ASSERT_NE(std::count(before.begin(), before.end(), TRUE), 0);
    for (int nButton : {IDOK, IDCANCEL}) {
        BOOL bFrameEnabled = TRUE;
        RunDialog([&] { return m_pPane->SendMessage(WM_COMMAND, 6115); },
            [&](HWND hSheet) {
                bFrameEnabled = pFrame->IsWindowEnabled();
                // The tick is sent by hand instead of waited for, so it falls while the sheet is
                // open.
                pFrame->SendMessage(WM_TIMER, kOpenDialogsTick);
                Press(hSheet, nButton);
            });
        EXPECT_FALSE(bFrameEnabled) << nButton;
        EXPECT_TRUE(pFrame->IsWindowEnabled()) << nButton;
        // A count left above 0 would keep later sheets shut, as
        // AnotherModalDialogKeepsTheSheetShut shows.
        EXPECT_EQ(CModalGuard::GetModalCount(), 0) << nButton;
        EXPECT_EQ(barStates(), before) << nButton;
    }
    EXPECT_EQ(m_nDialogs, 2);
    GetAppPaths()->SetRootFolder(strSavedRoot);
}

} // namespace


// The mouse reaches every control of the shown page where its template puts
// it, though the page lies beneath the tab control; a click on a check box
// turns it over and shows at once.
TEST_F(KChartPaneSheetTest, TheMouseReachesTheControlsOfTheShownPage)
{
    CKChartModeData copy = DailySettings();
    // The general page's template gives the expected control IDs, texts and places, so the page is
    // measured against its own resource and not against numbers repeated here.
    const ZUL_DIALOGTEMPLATE* pTemplate = ZulFindDialogTemplate(AfxGetResourceHandle(), MAKEINTRESOURCE(318));
    ASSERT_NE(pTemplate, nullptr);
    RunDialog([&] { return CKChartModeSheet::EditSettings(nullptr, 1, TRUE, copy); },
        [&](HWND hSheet) {
            // Every page made once, the general page shown again.
            for (int nPage : {3, 2, 1, 0})
                SheetOf(hSheet)->SetActivePage(nPage);
            HWND hPage = Page(hSheet);
            // Handles what is waiting in the queue, such as paints and mouse messages, and returns
            // as soon as it is empty.
            auto pump = [] {
                MSG msg;
                while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
                    ::TranslateMessage(&msg);
                    ::DispatchMessage(&msg);
                }
            };
            pump();
            for (const ZUL_DIALOGITEMTEMPLATE& item : pTemplate->items) {
                // The separators' places are hidden: the page draws its lines there.
                if (item.nId >= 1141 && item.nId <= 1144)
                    continue;
                // The template gives a corner and a size in dialog units. They are turned into two
                // corners first, because MapDialogRect converts the four edges to pixels by the
                // page's font.
                RECT rc = {item.x, item.y, item.x + item.cx, item.y + item.cy};
                static_cast<CDialog*>(SheetOf(hSheet)->GetActivePage())->MapDialogRect(&rc);
                // Left of the middle: a combo box's template height is its drop-down's.
                POINT pt = {rc.left + 4, rc.top + 4};
                ::ClientToScreen(hPage, &pt);
                POINT ptPage = pt;
                ::ScreenToClient(hPage, &ptPage);
                // Looks only among the page's direct children and also finds disabled ones, so it
                // tests the layout. WindowFromPoint below starts from the screen instead, where a
                // tab control lying over the page would take the point.
                HWND hControl = ::ChildWindowFromPointEx(hPage, ptPage, CWP_SKIPINVISIBLE);
                EXPECT_EQ(::GetDlgCtrlID(hControl), item.nId) << item.strText.GetString();
                if (!item.strText.IsEmpty()) {
                    EXPECT_EQ(zultest::WindowText(hControl), item.strText.GetString()) << item.nId;
                }
                // Labels and disabled controls let the page take the mouse.
                char szClass[32] = {};
                ::GetClassName(hControl, szClass, sizeof szClass);
                const bool bTakesMouse = ::IsWindowEnabled(hControl) && std::string(szClass) != "Static";
                EXPECT_EQ(::WindowFromPoint(pt), bTakesMouse ? hControl : hPage) << item.nId;
            }
            for (int nID : {1182, 1181, 1183, 1184, 1185, 1195}) {
                HWND hBox = ::GetDlgItem(hPage, nID);
                const LRESULT nBefore = ::SendMessage(hBox, BM_GETCHECK, 0, 0);
                RECT rc;
                ::GetWindowRect(hBox, &rc);
                // Six pixels in from the left edge at half height, so the click lands at the box
                // end of the control and not out on its label.
                const POINT pt = {rc.left + 6, (rc.top + rc.bottom) / 2};
                MoveMouseOnScreen(pt);
                // The button messages go by screen position and not to the box's handle, so the
                // click arrives only if the hit test leads to the box.
                ButtonOnScreen(WM_LBUTTONDOWN, pt);
                ButtonOnScreen(WM_LBUTTONUP, pt);
                pump();
                EXPECT_EQ(::SendMessage(hBox, BM_GETCHECK, 0, 0), nBefore == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED)
                    << nID;
                EXPECT_EQ(zultest::StalePixels(hBox, "charts/kline-settings-check-" + std::to_string(nID)), "") << nID;
            }
            // The sheet edits its own data, which shows the clicks before OK, while copy still has
            // the starting values. A grid of 1 in copy must therefore be 0 here, and the other way
            // round.
            CKChartModeData* pCopy = SheetOf(hSheet)->GetKChartModeData();
            EXPECT_EQ(pCopy->GetShowGrid(), copy.GetShowGrid() ? 0 : 1);
            EXPECT_EQ(pCopy->GetShowHighLowPrice(), copy.GetShowHighLowPrice() ? 0 : 1);
            EXPECT_EQ(pCopy->GetSymbolRotate(), copy.GetSymbolRotate() ? 0 : 1);
            Press(hSheet, IDCANCEL);
        });
}
