/*
 * Runs the settings wizard for the quote table, and its mode choice page, as a real modal sheet
 * driven by clicks and messages. Page 0 chooses the mode and the mode's own pages follow from 1,
 * so page n is entry n - 1 of GetModePages. The pages load from a working copy and write back to
 * it when they are left or finished; a value out of range keeps the wizard on its page. Changes to
 * the copy therefore come after StartOn and need LoadPage before Run. Two tests log in first
 * because entitlement decides whether the alert condition is offered, and one checks the choice of
 * font faces without a wizard.
 */
#include "base/FontFaceCombos.h"
#include "modesettings/wizard/WizardNavigation.h"
#include "modesettings/wizard/WizardPage.h"
#include "modesettings/wizard/WizardPropertySheet.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "tests/app/TestApp.h"
#include "outside/muSymbol/ListID.h"
#include "outside/muTitle/MUTitle.h"
#include "outside/muTitle/MUTitleMgr.h"
#include "outside/muUI/VerticalTab.h"
#include "panes/PaneItem.h"
#include "panes/quote/QuoteModeData.h"
#include "platform/mfc/PropertySheetCodes.h"
#include "platform/test/desktop/DialogRun.h"
#include "tests/modesettings/WizardSheetFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

namespace {

// Counts from 0, while mode numbers count from 1: the quote table is mode 4, the number that Copy
// asks for.
const int kQuoteIndex = 3;

// The wizard of the quote table.
class SettingsWizardTest : public CWizardSheetFixture {
protected:
    CQuoteModeData* Copy() { return dynamic_cast<CQuoteModeData*>(m_pSheet->GetModeData(4)); }
};

// Moves on by one character after each hit, so overlapping hits count too. Find returns -1 when
// there is none left, which ends the loop.
int CountOf(const CString& strText, const char* pszPart)
{
    int nCount = 0;
    for (int n = strText.Find(pszPart); n >= 0; n = strText.Find(pszPart, n + 1))
        ++nCount;
    return nCount;
}

} // namespace

// The steps move straight to their pages, the last one finishes; the last
// page stands Back where Next was, page 0 hides Back, and Next from page 0
// puts the mode's pages in again.
TEST_F(SettingsWizardTest, TheStepsAndButtonsLeadThroughTheQuotePagesToFinish)
{
    StartOn(kQuoteIndex, true);
    std::vector<int> pages;
    std::vector<CString> steps;
    // The flags start as the opposite of what is expected, so a reading that was skipped fails the
    // test.
    bool bNextOnFirst = false, bNextOnLast = true, bBackOnZero = true, bNextBack = false;
    CRect rcNext, rcBackOnLast, rcBackAfter, rcBackBefore;
    int nPagesAfterNext = 0;
    CString strFinish, strCancel;
    const INT_PTR nResult = Run([&](HWND) {
        pages.push_back(m_pSheet->GetActiveIndex());
        for (int i = 0; StepTab() != nullptr && i < StepTab()->GetCount(); ++i)
            steps.push_back(StepTab()->GetCaption(i));
        bNextOnFirst = Visible(ID_WIZNEXT);
        rcNext = SheetRect(ID_WIZNEXT);
        rcBackBefore = SheetRect(ID_WIZBACK);
        Save("wizard-quote-list");
        // Page 0 is the mode choice, so the number of mode pages is also the index of the last
        // page.
        Step(m_pPage->GetModePages(kQuoteIndex).size());
        pages.push_back(m_pSheet->GetActiveIndex());
        bNextOnLast = Visible(ID_WIZNEXT);
        rcBackOnLast = SheetRect(ID_WIZBACK);
        Step(0);
        pages.push_back(m_pSheet->GetActiveIndex());
        bBackOnZero = Visible(ID_WIZBACK);
        bNextBack = Visible(ID_WIZNEXT);
        Save("wizard-mode-choice");
        // Next on page 0 puts the mode's pages in again. The page count read below shows that they
        // replace the old ones and are not added to them.
        Press(ID_WIZNEXT);
        pages.push_back(m_pSheet->GetActiveIndex());
        nPagesAfterNext = m_pSheet->GetPageCount();
        rcBackAfter = SheetRect(ID_WIZBACK);
        Step(2);
        pages.push_back(m_pSheet->GetActiveIndex());
        Save("wizard-quote-title");
        strFinish = SheetText(ID_WIZFINISH);
        strCancel = SheetText(IDCANCEL);
        // One step past the last page is the finishing step, so this ends the wizard in the way
        // the Finish button does.
        Step(m_pSheet->GetPageCount());
    });
    EXPECT_EQ(nResult, ID_WIZFINISH);
    const int nLast = static_cast<int>(m_pPage->GetModePages(kQuoteIndex).size());
    EXPECT_EQ(pages, (std::vector<int>{1, nLast, 0, 1, 2}));
    // The steps are the mode choice, one for each page of the mode, and the finishing one.
    ASSERT_EQ(steps.size(), static_cast<size_t>(nLast + 2));
    EXPECT_EQ(steps.front(), LoadResString(36005));
    EXPECT_EQ(steps[1], LoadResString(62665));
    EXPECT_EQ(steps.back(), LoadResString(47100));
    EXPECT_TRUE(bNextOnFirst);
    EXPECT_FALSE(bNextOnLast);
    EXPECT_EQ(rcBackOnLast, rcNext) << "Back stands where Next was";
    EXPECT_FALSE(bBackOnZero);
    EXPECT_TRUE(bNextBack);
    EXPECT_EQ(rcBackAfter, rcBackBefore) << "and goes back once the last page is left";
    EXPECT_EQ(nPagesAfterNext, nLast + 1) << "Next rebuilds the same mode's pages";
    // Counted, not just searched for, after several page changes, so a mnemonic put on the caption
    // twice would fail.
    EXPECT_EQ(CountOf(strFinish, "(&K)"), 1);
    EXPECT_EQ(CountOf(strCancel, "(&C)"), 1);
    EXPECT_EQ(m_pSheet->m_nModeIndex, kQuoteIndex);
}

// What the pages show is the working copy's; what they edit goes back into
// it on Finish, including a list text of "type,name".
TEST_F(SettingsWizardTest, TheQuotePagesEditTheWorkingCopy)
{
    StartOn(kQuoteIndex, true);
    CListID list;
    list.SetData(1, "L1", 1);
    Copy()->SetListID(list);
    Copy()->m_nCycleMode = 0;
    Copy()->m_nCycleTime = 7;
    // The page was set up before the copy was edited. Without loading it again it would show the
    // old list and could write that back.
    m_pSheet->LoadPage(m_pPage->GetModePages(kQuoteIndex)[0]);
    CString strListName, strFieldList;
    bool bEditGroups = false;
    CString strSecondTitle;
    {
        // The test owns the title it gets here. The block frees it before the wizard runs and
        // keeps just its id.
        std::unique_ptr<CMUTitle> pTitle(m_pStockMgr->GetTitleMgr()->GetTitle(1));
        ASSERT_NE(pTitle, nullptr);
        strSecondTitle = pTitle->GetID();
    }
    const INT_PTR nResult = Run([&](HWND) {
        strListName = Text(1121);
        bEditGroups = ::IsWindowEnabled(::GetDlgItem(Page(), 1102)) != FALSE;
        // Page() is the page now showing, so the ids 1181 and 1182, which recur below, mean other
        // boxes after each Next.
        SetButton(1181, true);
        SetButton(1182, true);
        Press(ID_WIZNEXT);
        // Entry 1 is the second title, the same one whose id was read from the title manager
        // above.
        Choose(1242, 1);
        strFieldList = Text(1123);
        SetButton(1181, false);
        ::SetWindowText(::GetDlgItem(Page(), 1124), "3");
        ::SetWindowText(::GetDlgItem(Page(), 1125), "2");
        Press(ID_WIZNEXT);
        Choose(1245, 2);
        SetButton(1190, true);
        SetButton(1182, false);
        Press(ID_WIZFINISH);
    });
    EXPECT_EQ(nResult, ID_WIZFINISH);
    EXPECT_FALSE(strListName.IsEmpty());
    EXPECT_TRUE(bEditGroups) << "a user list's groups can be edited";
    EXPECT_FALSE(strFieldList.IsEmpty());
    CQuoteModeData* pCopy = Copy();
    ASSERT_NE(pCopy->GetListID(1), nullptr);
    EXPECT_EQ(pCopy->GetListID(1)->GetType(), 1);
    EXPECT_EQ(pCopy->GetListID(1)->GetID(), "L1");
    EXPECT_TRUE(pCopy->IsSymbolLocked());
    EXPECT_TRUE(pCopy->m_bLockGroup);
    EXPECT_EQ(pCopy->GetTitleID(), strSecondTitle);
    EXPECT_EQ(pCopy->m_nShowHeader, 0);
    EXPECT_EQ(pCopy->m_nRow, 3);
    EXPECT_EQ(pCopy->m_nColumn, 2);
    EXPECT_EQ(pCopy->m_nBkCue, 1);
    EXPECT_EQ(pCopy->m_nShowTitle, 0);
    // The cycle mode was set to 0 at the start, so whatever the edit held must not replace 7.
    EXPECT_EQ(pCopy->m_nCycleTime, 7) << "kept while the table does not cycle";
    EXPECT_FALSE(pCopy->GetTextFontFace().IsEmpty()) << "an empty face takes the default";
    EXPECT_TRUE(m_run.m_boxes.empty());
}

// A value out of its range keeps the wizard open on its page: 6 rows on
// Finish, a cycle of 2 seconds on leaving the page, and on Finish from
// another page, whose walk shows the refusing page.
TEST_F(SettingsWizardTest, AValueOutOfRangeRefusesFinishOnItsPage)
{
    StartOn(kQuoteIndex, true);
    std::vector<int> pages;
    int nCycleSaved = -1;
    const INT_PTR nResult = Run([&](HWND) {
        Press(ID_WIZNEXT);
        ::SetWindowText(::GetDlgItem(Page(), 1124), "6");
        // Six rows are refused, so the wizard stays on page 2. Five are accepted below, which puts
        // the limit between the two.
        Press(ID_WIZFINISH);
        pages.push_back(m_pSheet->GetActiveIndex());
        ::SetWindowText(::GetDlgItem(Page(), 1124), "5");
        Press(ID_WIZNEXT);
        SetButton(1185, true);
        ::SetWindowText(::GetDlgItem(Page(), 1122), "2");
        // Leaving a page checks it as well: with cycling on, 2 seconds keeps page 3 in front
        // although step 2 was pressed.
        Step(2);
        pages.push_back(m_pSheet->GetActiveIndex());
        ::SetWindowText(::GetDlgItem(Page(), 1122), "3");
        // Three seconds are accepted, and the wizard moves to page 2.
        Step(2);
        ::SetWindowText(m_pSheet->GetPage(3)->GetDlgItem(1122)->GetSafeHwnd(), "2");
        // The edit on page 3 was changed while page 2 was showing, which works because page 3's
        // window already exists. Finish then checks that page too, brings it to the front and
        // stays open.
        Press(ID_WIZFINISH);
        pages.push_back(m_pSheet->GetActiveIndex());
        nCycleSaved = Copy()->m_nCycleTime;
        ::SetWindowText(::GetDlgItem(Page(), 1122), "30");
        Press(ID_WIZFINISH);
    });
    EXPECT_EQ(nResult, ID_WIZFINISH);
    EXPECT_EQ(pages, (std::vector<int>{2, 3, 3}));
    EXPECT_EQ(m_run.m_boxes.size(), 3u);
    // The refused 2 must not have reached the copy, even though Finish had begun to go through the
    // pages.
    EXPECT_NE(nCycleSaved, 2);
    EXPECT_EQ(Copy()->m_nCycleTime, 30);
    EXPECT_EQ(Copy()->m_nRow, 5);
}

// Mode 14 refused by the trade type starts with no mode; the hidden modes
// close the column; mode 16 may still start chosen; Finish on page 0
// ends with the mode as chosen there.
TEST_F(SettingsWizardTest, TheModeChoiceDropsARefusedMatchReportAndClosesTheColumn)
{
    // Kept alive to the end of the test, and made before the context is asked for its trade type.
    std::unique_ptr<CWinApp> app = zultest::MakeApp();
    GetAppContext()->SetTradeType(0);
    struct {
        int nIndex;
        int nShown;
    } const cases[] = {{13, -1}, {15, 15}, {kQuoteIndex, kQuoteIndex}};
    // Index 13 is mode 14, which this trade type refuses, so no mode is chosen (-1). Index 15 is
    // mode 16, whose button is hidden but which stays chosen.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nIndex);
        StartOn(c.nIndex, false);
        // Neither a mode nor the -1 for no mode, so a step that did not run cannot match a case.
        int nShown = -2;
        LONG nTop12 = 0, nTop13 = 0, nTop15 = 0, nTop16 = 0, nHeight = 0;
        bool bFinishEnabled = true;
        Run([&](HWND) {
            nShown = m_pPage->GetModeIndex();
            // Gives a mode button's top edge and, on the way, sets nHeight to that button's
            // height. It works for hidden buttons as well, since a hidden window keeps its
            // rectangle.
            auto top = [&](int nMode) {
                CRect rect;
                ::GetWindowRect(::GetDlgItem(Page(), WIZARDPAGE_FIRST_MODE_BUTTON + nMode - 1), &rect);
                nHeight = rect.Height();
                return rect.top;
            };
            nTop12 = top(12);
            nTop13 = top(13);
            nTop15 = top(15);
            nTop16 = top(16);
            bFinishEnabled = ::IsWindowEnabled(::GetDlgItem(m_pSheet->GetSafeHwnd(), ID_WIZFINISH)) != FALSE;
            Press(IDCANCEL);
        });
        EXPECT_EQ(nShown, c.nShown);
        // Finish needs a chosen mode, so the refused mode 14 leaves it disabled.
        EXPECT_EQ(bFinishEnabled, c.nShown >= 0);
        // With tops of 100 and 130 for 12 and 13 and a height of 20, the pitch is 30. Mode 15
        // would stand at 130 + 60 = 190 and moves up to 170; mode 16 would stand at 220 and moves
        // up to 180.
        const LONG nPitch = nTop13 - nTop12;
        EXPECT_EQ(nTop15, nTop13 + 2 * nPitch - nHeight) << "15 moves up by the hidden 14's height";
        EXPECT_EQ(nTop16, nTop13 + 3 * nPitch - 2 * nHeight) << "16 by 14's and its own";
    }
}

// A stored face that only begins an installed one stays itself when it is
// installed too; one that is not installed gives way to its fallback.
TEST_F(SettingsWizardTest, AFaceComboChoosesTheFaceItselfBeforeALongerOne)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP, CRect(0, 0, 200, 100), nullptr, 0));
    CComboBox text;
    CComboBox digit;
    // The style has no CBS_SORT, so the entries keep the order in which they are added and the
    // positions checked below are fixed.
    ASSERT_TRUE(text.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 100, 80), &parent, 1242));
    ASSERT_TRUE(digit.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 100, 80), &parent, 1243));
    const CString strDigitDefault = LoadResString(36022);
    for (CComboBox* pCombo : {&text, &digit}) {
        // The longer face comes before the exact one on purpose, so a plain search for the
        // beginning would stop at entry 0. The cast gives the braced list a single element type.
        for (const char* pszFace : {"Noto Sans CJK TC", "noto sans", static_cast<const char*>(strDigitDefault)})
            pCombo->AddString(pszFace);
    }
    CString strText = "Noto Sans";
    CString strDigit = "Missing Face";
    ChooseFaceCombos(&text, &digit, strText, strDigit);
    // "Noto Sans" matches "noto sans" regardless of case and keeps its own spelling in strText.
    EXPECT_EQ(text.GetCurSel(), 1);
    EXPECT_EQ(strText, "Noto Sans");
    EXPECT_EQ(digit.GetCurSel(), 2);
    // The fallback also replaces the caller's string, not just the selection.
    EXPECT_EQ(strDigit, strDigitDefault);
    strText = "Noto";
    ChooseFaceCombos(&text, &digit, strText, strDigit);
    EXPECT_EQ(text.GetCurSel(), 0) << "without the face itself, the first it begins";
    parent.DestroyWindow();
}

namespace {

// Reads the list box through messages, in display order. An id that the page does not have gives
// an empty result.
std::vector<CString> ListTexts(HWND hPage, int nID)
{
    std::vector<CString> texts;
    HWND hList = ::GetDlgItem(hPage, nID);
    const int nCount = static_cast<int>(::SendMessage(hList, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < nCount; ++i) {
        char szText[256] = {};
        ::SendMessage(hList, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(szText));
        texts.push_back(szText);
    }
    return texts;
}

// LB_SETCURSEL does not notify the page, so the selection change is sent as the list box would
// send it, with the id and code in wParam and the list's handle in lParam.
void SelectItem(HWND hPage, int nID, int nItem)
{
    HWND hList = ::GetDlgItem(hPage, nID);
    ::SendMessage(hList, LB_SETCURSEL, static_cast<WPARAM>(nItem), 0);
    ::SendMessage(hPage, WM_COMMAND, MAKEWPARAM(nID, LBN_SELCHANGE), reinterpret_cast<LPARAM>(hList));
}

} // namespace

// The last page: tabs moved in from the available lists and groups and put
// in order, alerts of 台股警示 ▸ 價格警示 chosen (each leaving the offer, the
// moves at the ends changing nothing), the condition of market 1 with its
// threshold, and the message field written at once; Finish keeps them all.
TEST_F(SettingsWizardTest, TheGroupsAndAlertsPageSetsTabsAlertsAndTheCondition)
{
    // Logs in before the wizard starts. With "1" among the entitlements, the condition of market 1
    // can be edited.
    Login("1,7,8");
    StartOn(kQuoteIndex, true);
    // The condition is stored unticked with 300, so the page opens with the box enabled and the
    // threshold disabled.
    Copy()->m_vecAlertCondition = {{1, 0, 0, {300}, -1}};
    // Entry 3 of the mode's pages is page 4 of the wizard, the one that Step(4) opens.
    m_pSheet->LoadPage(m_pPage->GetModePages(kQuoteIndex)[3]);
    std::vector<CString> groups, offered, offeredAfter, chosenAfterMoves, tabs;
    bool bConditionOn = false, bSpinOff = false, bMessageAtOnce = false;
    const INT_PTR nResult = Run([&](HWND) {
        Step(4);
        HWND hPage = Page();
        groups = ListTexts(hPage, 1202);
        offered = ListTexts(hPage, 1204);
        bConditionOn = ::IsWindowEnabled(::GetDlgItem(hPage, 1181)) != FALSE;
        bSpinOff = ::IsWindowEnabled(::GetDlgItem(hPage, 1121)) == FALSE;
        // Rebuilt while shown: the lists never point at freed records.
        dynamic_cast<CModePropertyPage*>(m_pSheet->GetActivePage())->RefreshControls();
        ::RedrawWindow(hPage, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        // Entry 0 is a new group each time, as an added one leaves the offer. The tabs become
        // groups[0], groups[1] and groups[2].
        for (int i = 0; i < 3; ++i) {
            SelectItem(hPage, 1202, 0);
            Click(1103);
        }
        // Up on the first tab and down on the last must leave the order alone. They also raise no
        // message, as the single box counted at the end shows.
        SelectItem(hPage, 1203, 0);
        Click(1101);
        SelectItem(hPage, 1203, 2);
        Click(1102);
        tabs = ListTexts(hPage, 1203);
        SelectItem(hPage, 1204, 0);
        Click(1107);
        SelectItem(hPage, 1204, 0);
        Click(1107);
        // The first alert is already at the top, so moving it up changes nothing.
        SelectItem(hPage, 1205, 0);
        Click(1105);
        chosenAfterMoves = ListTexts(hPage, 1205);
        offeredAfter = ListTexts(hPage, 1204);
        SetButton(1181, true);
        ::SetWindowText(::GetDlgItem(hPage, 1121), "99");
        // Refused because of 99, with the one box expected below. The page stays open, and 150
        // goes through on the second Finish.
        Press(ID_WIZFINISH);
        ::SetWindowText(::GetDlgItem(hPage, 1121), "150");
        SetButton(1184, true);
        // Read before the second Finish, so a value found here was written by the click itself.
        bMessageAtOnce = Copy()->GetShowMessageField() != 0;
        Save("wizard-quote-groups-alerts");
        Press(ID_WIZFINISH);
    });
    EXPECT_EQ(nResult, ID_WIZFINISH);
    ASSERT_GE(groups.size(), 3u);
    EXPECT_EQ(groups[0], LoadResString(46001));
    EXPECT_NE(std::find(groups.begin(), groups.end(), CString("上市")), groups.end());
    EXPECT_EQ(offered, (std::vector<CString>{"台股創當日新高", "台股觸及漲停", "台股創當日新低", "台股觸及跌停"}))
        << "class 0 before class 1";
    EXPECT_TRUE(bConditionOn) << "market 1 is entitled";
    EXPECT_TRUE(bSpinOff) << "its threshold follows the unchecked box";
    ASSERT_EQ(tabs.size(), 3u);
    EXPECT_EQ(tabs[0], groups[0]) << "tab 0 moved up stays first";
    EXPECT_EQ(tabs[2], groups[2]) << "the last tab moved down stays last";
    const CString strMark = LoadResString(47340);
    EXPECT_EQ(chosenAfterMoves, (std::vector<CString>{"台股創當日新高" + strMark, "台股觸及漲停" + strMark}));
    EXPECT_EQ(offeredAfter, (std::vector<CString>{"台股創當日新低", "台股觸及跌停"})) << "the chosen leave the offer";
    EXPECT_TRUE(bMessageAtOnce);
    EXPECT_EQ(m_run.m_boxes.size(), 1u) << "99 is below the threshold's range";
    CQuoteModeData* pCopy = Copy();
    EXPECT_EQ(pCopy->m_arrGroupID.size(), 3u);
    EXPECT_EQ(pCopy->m_arrGroupType.front(), 1u);
    // The positions of the three tabs; they come out ticked without a click on their boxes.
    EXPECT_EQ(pCopy->m_arrSelectedGroup, (std::vector<UINT>{0, 1, 2}));
    EXPECT_EQ(pCopy->m_arrSelectAlertID, (std::vector<CString>{"AL000001.TW", "AL000003.TW"}));
    EXPECT_EQ(pCopy->m_arrCheckedAlertID, pCopy->m_arrSelectAlertID);
    ASSERT_EQ(pCopy->m_vecAlertCondition.size(), 1u);
    EXPECT_EQ(pCopy->m_vecAlertCondition[0].bEnabled, 1);
    EXPECT_EQ(pCopy->m_vecAlertCondition[0].values, (std::vector<int>{150}));
}

// An unchecked condition keeps the threshold the working copy had.
TEST_F(SettingsWizardTest, AnUncheckedConditionKeepsItsThreshold)
{
    Login("1");
    StartOn(kQuoteIndex, true);
    // Stored as ticked, so the page opens with the threshold in use and the step has to switch it
    // off.
    Copy()->m_vecAlertCondition = {{1, 0, 1, {300}, -1}};
    m_pSheet->LoadPage(m_pPage->GetModePages(kQuoteIndex)[3]);
    const INT_PTR nResult = Run([&](HWND) {
        Step(4);
        ::SetWindowText(::GetDlgItem(Page(), 1121), "5000");
        // Unticked after 5000 was typed. The typed number is then neither refused nor stored: the
        // condition ends disabled and still has 300.
        SetButton(1181, false);
        Press(ID_WIZFINISH);
    });
    EXPECT_EQ(nResult, ID_WIZFINISH);
    ASSERT_EQ(Copy()->m_vecAlertCondition.size(), 1u);
    EXPECT_EQ(Copy()->m_vecAlertCondition[0].bEnabled, 0);
    EXPECT_EQ(Copy()->m_vecAlertCondition[0].values, (std::vector<int>{300}));
}
