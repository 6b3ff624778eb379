/*
 * Drives the K-line chart's wizard pages by window messages and control ids and checks what
 * reaches the working copy of the settings. A test calls Start to put known values into the copy
 * and load the pages from them, then runs the modal wizard with handlers that press, type and read
 * while it is open. Assertions on the results mostly follow once the wizard has closed, when the
 * copy can still be read. Controls are looked up on the active page, so one id can stand for
 * different controls: 1121 is the symbol on the first page and a period on the overlay page. Steps
 * therefore depend on which page is shown.
 */
#include "charts/settings/KChartModeData.h"
#include "modesettings/pages/KChartOverlayPage.h"
#include "modesettings/pages/KChartWizardPages.h"

#include "base/FrequencyIter.h"
#include "base/TextUtil.h"
#include "charts/settings/MainChartParam.h"
#include "charts/settings/SubChartParam.h"
#include "outside/muStock/StockKey.h"
#include "outside/muSymbol/ListID.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "quotedata/StockInfoNames.h"
#include "tests/modesettings/WizardSheetFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// One less than the number Copy() gives GetModeData, which is 10; the two have to change together.
const int kKChartIndex = 9;

// The K-line chart's wizard pages over the simulated market.
class KChartWizardPagesTest : public CWizardSheetFixture {
protected:
    // The pages are registered before a test calls Start, which asks the wizard page for them.
    void SetUp() override
    {
        CWizardSheetFixture::SetUp();
        CKChartWizardPages::Register();
    }
    // Null when the entry holds settings of another type; Start asserts against that before it
    // writes to the copy.
    CKChartModeData* Copy() { return dynamic_cast<CKChartModeData*>(m_pSheet->GetModeData(10)); }
    CString Symbol()
    {
        CString strSymbol;
        Copy()->GetSymbolID(&strSymbol);
        return strSymbol;
    }
    // Settings of 2330.TW at frequency 1, rotation off, then the pages
    // loaded from them as the wizard loads them.
    void Start(int nFreq = 1)
    {
        StartOn(kKChartIndex, true);
        ASSERT_NE(Copy(), nullptr);
        Copy()->CheckSymbol("2330.TW", TRUE, FALSE);
        // The default of 1 is a frequency the first page does not list, so tests using it also go
        // through its display as 2.
        Copy()->SetFreq(nFreq);
        Copy()->SetSymbolRotate(0);
        // 5 is the value the rotation test expects to find again when a time is refused or left
        // unwritten.
        Copy()->SetSymbolCycleTime(5);
        Copy()->SetTextFontFace("NoSuchFace");
        for (CModePropertyPage* pPage : m_pPage->GetModePages(kKChartIndex))
            m_pSheet->LoadPage(pPage);
    }
    // BM_CLICK acts like a mouse click, so the parent gets BN_CLICKED; BM_SETCHECK would change
    // the mark without telling the page.
    void ClickRadio(int nID) { ::SendMessage(::GetDlgItem(Page(), nID), BM_CLICK, 0, 0); }
    // The focus does not move, so a page cannot count on a lost focus to learn of the new text.
    void SetText(int nID, const char* pszText) { ::SetWindowText(::GetDlgItem(Page(), nID), pszText); }
    int ItemData(int nID, int nItem) const
    {
        return static_cast<int>(::SendMessage(::GetDlgItem(Page(), nID), CB_GETITEMDATA, static_cast<WPARAM>(nItem), 0));
    }
    int Count(int nID) const { return static_cast<int>(::SendMessage(::GetDlgItem(Page(), nID), CB_GETCOUNT, 0, 0)); }
    // Null while another page is active, so it is good only after the wizard has moved to the
    // overlay page.
    wizpages::CKChartOverlayPage* Overlay() const
    {
        return dynamic_cast<wizpages::CKChartOverlayPage*>(m_pSheet->GetActivePage());
    }
    // Finds an entry by its item data, the frequency, not by its text or place, and gives -1 when
    // it is not offered. The default 1242 is the overlay page's frequency list; the sub-chart page
    // has its own in 1252.
    int IndexOf(int nFreq, int nCombo = 1242) const
    {
        for (int i = 0; i < Count(nCombo); ++i) {
            if (ItemData(nCombo, i) == nFreq)
                return i;
        }
        return -1;
    }
    // IsWindowVisible also needs the parents to be visible, so a control of a page that is not
    // showing counts as hidden, as does an id the page lacks.
    bool Shown(int nID) const { return ::IsWindowVisible(::GetDlgItem(Page(), nID)) != FALSE; }
    // The slot's group and indicator chosen as a person chooses them.
    void ChooseIndicator(int nSlot, int nGroup, int nEntry)
    {
        // The group goes first because nEntry counts within it: in group 0 entry 3 gives indicator
        // 1004 and entry 29 gives 1030, while in group 2 entry 24 gives 37. Slots run from 0 to 4,
        // since 1247 + 5 would be 1252, the frequency list.
        Choose(1247 + nSlot, nGroup);
        Choose(1242 + nSlot, nEntry);
    }
    int Selected(int nID) const { return static_cast<int>(::SendMessage(::GetDlgItem(Page(), nID), CB_GETCURSEL, 0, 0)); }
};

} // namespace

// The mode's pages come with the wizard page, each its step on the strip;
// what they edit reaches the working copy: the symbol when it resolves, the
// frequency on leaving the first page, the rest on Finish.
TEST_F(KChartWizardPagesTest, ThePagesEditTheWorkingCopyAndFinishKeepsIt)
{
    Start();
    ASSERT_EQ(m_pPage->GetModePages(kKChartIndex).size(), 5u);
    std::vector<CString> steps;
    CString strTitle, strTyped, strList;
    bool bTypeOneOffered = false;
    int nShownFreq = 0, nChosenFreq = 0, nFreqOnLeaving = 0;
    CString strSymbolOnLeaving;
    bool bNextOnFont = true, bNextBack = false;
    int nActiveStep = -1, nFontSize = 0, nOverlayFreq = 0, nSubChartFreq = 0;
    const INT_PTR nResult = Run([&](HWND) {
        // The captions are collected here and again on the font page into the same vector, seven
        // each time, which makes the 14 checked below.
        for (int i = 0; StepTab() != nullptr && i < StepTab()->GetCount(); ++i)
            steps.push_back(StepTab()->GetCaption(i));
        strTitle = Text(1121);
        strList = Text(1122);
        for (int i = 0; i < Count(1242); ++i)
            bTypeOneOffered = bTypeOneOffered || ItemData(1242, i) == 1;
        nShownFreq = ItemData(1242, Selected(1242));
        Save("wizard-kline-general");
        SetText(1121, "2317");
        // The entry's item data is kept as the expected frequency, so the test does not depend on
        // which frequency stands fourth in the list.
        Choose(1242, 3);
        nChosenFreq = ItemData(1242, 3);
        // Entry 2 is width 3, as the entries count from 0 and the widths from 1.
        Choose(1243, 2);
        SetButton(1182, true);
        SetText(1123, "10");
        SetButton(1181, false);
        ClickRadio(1161);
        Press(ID_WIZNEXT);
        // Read straight after Next and before Finish, so these two values can only have come from
        // leaving the first page.
        strSymbolOnLeaving = Symbol();
        nFreqOnLeaving = Copy()->GetFreq();
        // Step 0 is the wizard's own page and the mode's pages are 1 to 5. Going back to the first
        // one shows the typed "2317" rewritten as code and name.
        Step(1);
        strTyped = Text(1121);
        Step(2);
        // 1172 and 1167 are in separate radio groups: the first gives chart type 6 and the second
        // coordinate 2, and both must hold after Finish.
        ClickRadio(1172);
        SetText(1126, "7");
        ClickRadio(1167);
        Press(ID_WIZNEXT);
        // The -1 stands for a page that is not the overlay page, so a wrong step fails the
        // comparison instead of using a null pointer.
        nOverlayFreq = Overlay() != nullptr ? Overlay()->GetShownFrequency() : -1;
        Press(ID_WIZNEXT);
        nSubChartFreq = ItemData(1252, Selected(1252));
        Press(ID_WIZNEXT);
        bNextOnFont = Visible(ID_WIZNEXT);
        for (int i = 0; StepTab() != nullptr && i < StepTab()->GetCount(); ++i)
            steps.push_back(StepTab()->GetCaption(i));
        nActiveStep = StepTab() != nullptr ? StepTab()->GetActiveTab() : -1;
        Choose(1243, 1);
        // The size is read from the entry's item data, so the check does not rely on which sizes
        // the list holds.
        nFontSize = static_cast<int>(::SendMessage(::GetDlgItem(Page(), 1243), CB_GETITEMDATA, 1, 0));
        Save("wizard-kline-font");
        // Going back one page shows that Next returns, and that Finish can be pressed before the
        // last page.
        Press(ID_WIZBACK);
        bNextBack = Visible(ID_WIZNEXT);
        Press(ID_WIZFINISH);
    });
    EXPECT_EQ(nResult, ID_WIZFINISH);
    // Fatal, because the lines below index into the vector.
    ASSERT_EQ(steps.size(), 14u);
    EXPECT_EQ(steps[0], LoadResString(36011));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(steps[static_cast<size_t>(i) + 1], LoadResString(47130 + static_cast<UINT>(i))) << i;
    EXPECT_EQ(steps[6], LoadResString(47100));
    EXPECT_EQ(nActiveStep, 5);
    EXPECT_EQ(nOverlayFreq, nChosenFreq) << "the overlays show the frequency chosen on the first page";
    EXPECT_EQ(nSubChartFreq, nChosenFreq) << "so do the sub-charts";
    EXPECT_FALSE(bNextOnFont) << "Finish stands where Next was on the last page";
    EXPECT_TRUE(bNextBack);
    EXPECT_EQ(strTitle, "2330 台積電");
    EXPECT_FALSE(strList.IsEmpty());
    EXPECT_FALSE(bTypeOneOffered);
    EXPECT_EQ(nShownFreq, 2) << "type 1 shows as type 2";
    EXPECT_EQ(strSymbolOnLeaving, "2317.TW");
    EXPECT_EQ(nFreqOnLeaving, nChosenFreq);
    EXPECT_EQ(strTyped, "2317 鴻海");
    CKChartModeData* pCopy = Copy();
    EXPECT_EQ(pCopy->GetFreq(), nChosenFreq);
    EXPECT_EQ(pCopy->GetLineWidth(), 3);
    EXPECT_EQ(pCopy->GetSymbolRotate(), 1);
    EXPECT_EQ(pCopy->GetSymbolCycleTime(), 10);
    EXPECT_EQ(pCopy->GetShowGrid(), 0);
    EXPECT_EQ(pCopy->GetLockSymbol(), 1);
    // The chart type is kept by frequency, so it is asked for the one chosen on the first page.
    EXPECT_EQ(pCopy->GetChartTypeOf(nChosenFreq), 6);
    EXPECT_EQ(pCopy->GetCurrentCoord(), 2);
    int nLines = 0;
    EXPECT_TRUE(pCopy->GetTLBLineCount(&nLines));
    EXPECT_EQ(nLines, 7);
    EXPECT_EQ(pCopy->GetFontSize(), nFontSize);
    EXPECT_NE(pCopy->GetTextFontFace(), "NoSuchFace") << "a face gone from the system is kept as the default";
    EXPECT_FALSE(pCopy->GetTextFontFace().IsEmpty());
    EXPECT_TRUE(m_run.m_boxes.empty());
}

// The rotation time is checked while the page's own box is on, though the
// settings had rotation off; with rotation off it is neither checked nor
// written.
TEST_F(KChartWizardPagesTest, TheRotationTimeIsCheckedWhileThePageTurnsRotationOn)
{
    // 2 and 999 lie outside the accepted times and 180 inside. 50 lies between 10, which the first
    // test stores, and 180, so with rotation off it stays out of the copy because it is not
    // written, not because it is refused.
    struct {
        bool bRotate;
        const char* pszTime;
        size_t nBoxes;
        int nStored;
    } const cases[] = {{true, "999", 1, 5}, {true, "2", 1, 5}, {true, "180", 0, 180}, {false, "50", 0, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszTime);
        Start();
        // The boxes are kept in the fixture across the cases, so an earlier refusal would
        // otherwise count again.
        m_run.m_boxes.clear();
        int nStoredOnRefusal = -1;
        const INT_PTR nResult = Run([&](HWND) {
            SetButton(1182, c.bRotate);
            SetText(1123, c.pszTime);
            Press(ID_WIZFINISH);
            nStoredOnRefusal = Copy()->GetSymbolCycleTime();
            // A refused Finish leaves the wizard open, and it has to be cancelled for the modal
            // run to end; an accepted one is already closing.
            if (!m_run.m_boxes.empty())
                Press(IDCANCEL);
        });
        EXPECT_EQ(m_run.m_boxes.size(), c.nBoxes);
        EXPECT_EQ(nResult, c.nBoxes == 0 ? ID_WIZFINISH : IDCANCEL);
        EXPECT_EQ(nStoredOnRefusal, c.nStored);
    }
}

// Each form a person types resolves to one symbol; a text no look-up knows
// opens the symbol search, and cancelling it changes nothing; Alt+X opens
// the search only while its button is enabled.
TEST_F(KChartWizardPagesTest, TypedSymbolsResolveAndUnknownTextOpensTheSearch)
{
    // The last case keeps "2330.TW", the symbol set by Start, because the search it opens is
    // cancelled.
    struct {
        const char* pszTyped;
        const char* pszStored;
        int nSearches;
    } const cases[] = {{"2317", "2317.TW", 0}, {"2317.TW", "2317.TW", 0}, {"2317.TW 鴻海", "2317.TW", 0},
        {"QQQQ", "2330.TW", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszTyped);
        Start();
        int nSearches = 0;
        // The handlers serve the dialogs in the order they open: the wizard first, then the
        // search. When the text resolves, the second one does not run and the count stays 0.
        m_run.Run([&] { return m_pSheet->DoModal(); },
            {[&](HWND) {
                 SetText(1121, c.pszTyped);
                 // Next resolves the text and writes the symbol; cancelling the wizard afterwards
                 // does not take it out of the copy read below.
                 Press(ID_WIZNEXT);
                 Press(IDCANCEL);
             },
                [&](HWND hSearch) {
                    ++nSearches;
                    ::SendMessage(hSearch, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                }});
        EXPECT_EQ(Symbol(), c.pszStored);
        EXPECT_EQ(nSearches, c.nSearches);
    }
    Start();
    int nSearches = 0;
    m_run.Run([&] { return m_pSheet->DoModal(); },
        {[&](HWND) {
             // The key message is built by hand and given to PreTranslateMessage, where the
             // message loop would offer it. It is sent once with button 1101 disabled and once
             // enabled, and the single search counted below belongs to the second.
             MSG msg = {Page(), WM_SYSKEYDOWN, 'X', 0, 0, {0, 0}};
             ::EnableWindow(::GetDlgItem(Page(), 1101), FALSE);
             m_pSheet->GetActivePage()->PreTranslateMessage(&msg);
             ::EnableWindow(::GetDlgItem(Page(), 1101), TRUE);
             m_pSheet->GetActivePage()->PreTranslateMessage(&msg);
             Press(IDCANCEL);
         },
            [&](HWND hSearch) {
                ++nSearches;
                ::SendMessage(hSearch, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            }});
    EXPECT_EQ(nSearches, 1);
    // Finish by its mnemonic moves no focus: the typed text is still taken.
    Start();
    Run([&](HWND) {
        SetText(1121, "2317");
        Press(ID_WIZFINISH);
    });
    EXPECT_EQ(Symbol(), "2317.TW");
}

// The comparison kind cannot be left without its symbol: with none, leaving
// opens the search, and cancelling it keeps the page; a typed symbol goes
// into every frequency when it resolves, on Finish too.
TEST_F(KChartWizardPagesTest, TheComparisonKindNeedsItsSymbolBeforeThePageIsLeft)
{
    Start();
    int nSearches = 0;
    int nPageAfterCancel = -1;
    m_run.Run([&] { return m_pSheet->DoModal(); },
        {[&](HWND) {
             Press(ID_WIZNEXT);
             // Radio 1170 is the comparison kind, chart type 4, which needs the symbol in 1125.
             ClickRadio(1170);
             SetText(1125, "");
             // This step back is refused: the search opens, is cancelled, and the active index
             // stays 2.
             Step(1);
             nPageAfterCancel = m_pSheet->GetActiveIndex();
             SetText(1125, "2317");
             // The second attempt resolves "2317" without a search, so the count stays at 1.
             Press(ID_WIZFINISH);
         },
            [&](HWND hSearch) {
                ++nSearches;
                ::SendMessage(hSearch, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            }});
    EXPECT_EQ(nSearches, 1);
    EXPECT_EQ(nPageAfterCancel, 2);
    CString strCompare;
    EXPECT_TRUE(Copy()->GetCompareSymbol(strCompare));
    EXPECT_EQ(strCompare, "2317.TW");
    // The copy is asked for its frequency because Start's 1 is shown as 2 on the first page, which
    // was left on the way here.
    EXPECT_EQ(Copy()->GetChartTypeOf(Copy()->GetFreq()), 4);
}

// Each frequency keeps its own record while another is shown; a checked
// period out of range keeps its frequency selected; Finish writes every
// frequency's block.
TEST_F(KChartWizardPagesTest, TheOverlayPageKeepsARecordPerFrequency)
{
    Start(FREQ_DAY);
    int nShown = 0, nAfterWeek = 0, nAfterInvalid = 0;
    CString strDayAgain;
    const INT_PTR nResult = Run([&](HWND) {
        Step(3);
        nShown = Overlay()->GetShownFrequency();
        SetButton(1181, true);
        SetText(1121, "13");
        // Switching stores the day's 13 in its record and shows the week's.
        Choose(1242, IndexOf(FREQ_WEEK));
        nAfterWeek = Overlay()->GetShownFrequency();
        SetButton(1181, true);
        SetText(1121, "800");
        // 800 is out of range, so this switch is refused with one message and the list goes back
        // to the week.
        Choose(1242, IndexOf(FREQ_DAY));
        nAfterInvalid = Overlay()->GetShownFrequency();
        // The week is still shown, so 17 goes into its record; the same switch is then accepted
        // and the day's 13 comes back.
        SetText(1121, "17");
        Choose(1242, IndexOf(FREQ_DAY));
        strDayAgain = Text(1121);
        Save("wizard-kline-overlay");
        Press(ID_WIZFINISH);
    });
    EXPECT_EQ(nResult, ID_WIZFINISH);
    EXPECT_EQ(nShown, FREQ_DAY);
    EXPECT_EQ(nAfterWeek, FREQ_WEEK);
    EXPECT_EQ(nAfterInvalid, FREQ_WEEK) << "an invalid checked period keeps its frequency";
    EXPECT_EQ(m_run.m_boxes.size(), 1u);
    EXPECT_EQ(strDayAgain, "13");
    EXPECT_EQ(Copy()->LookupMainChartParam(FREQ_DAY)->GetMAPeriod(0), 13);
    EXPECT_EQ(Copy()->LookupMainChartParam(FREQ_WEEK)->GetMAPeriod(0), 17);
}

// Apply to all copies the flags with the values to every frequency type,
// type 1 included, which the page never offers.
TEST_F(KChartWizardPagesTest, ApplyToAllReachesEveryFrequencyType)
{
    Start(FREQ_DAY);
    Run([&](HWND) {
        Step(3);
        SetButton(1181, true);
        SetText(1121, "21");
        SetButton(1189, true);
        // On this page 1101 is the apply button, whereas on the first page it opens the symbol
        // search.
        Click(1101);
        Press(ID_WIZFINISH);
    });
    for (CFrequencyIter it = CFrequencyIter::Begin(); it != CFrequencyIter::End(); ++it) {
        const MainChartParam* pMain = Copy()->LookupMainChartParam(*it);
        // A frequency without a block is passed over, which is why type 1 gets a check of its own
        // after the loop.
        if (pMain == nullptr)
            continue;
        SCOPED_TRACE(*it);
        EXPECT_EQ(pMain->GetMAPeriod(0), 21);
        EXPECT_TRUE(pMain->IsBBandOn());
    }
    EXPECT_NE(Copy()->LookupMainChartParam(1), nullptr);
}

// Finish needs the SAR start strictly below its maximum while the SAR is on;
// message 43517 keeps the wizard on the page.
TEST_F(KChartWizardPagesTest, TheSARStartMustLieBelowItsMaximum)
{
    // In the second case "0.10" and "0.1" differ as text but are equal as numbers, and equal is
    // already refused.
    struct {
        const char* pszStart;
        const char* pszStep;
        const char* pszMax;
        bool bAccepted;
    } const cases[] = {{"0.02", "0.02", "0.2", true}, {"0.10", "0.02", "0.1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszStart);
        Start(FREQ_DAY);
        m_run.m_boxes.clear();
        int nPage = -1;
        const INT_PTR nResult = Run([&](HWND) {
            Step(3);
            // The start is compared with the maximum only while this box is on.
            SetButton(1190, true);
            SetText(1135, c.pszStart);
            SetText(1136, c.pszStep);
            SetText(1137, c.pszMax);
            Press(ID_WIZFINISH);
            nPage = m_pSheet->GetActiveIndex();
            if (!m_run.m_boxes.empty())
                Press(IDCANCEL);
        });
        EXPECT_EQ(nResult, c.bAccepted ? ID_WIZFINISH : IDCANCEL);
        EXPECT_EQ(m_run.m_boxes.size(), c.bAccepted ? 0u : 1u);
        if (!c.bAccepted) {
            EXPECT_EQ(nPage, 3) << "the refusing page is shown";
        }
    }
}

// Each frequency keeps its own slots while another is shown: an indicator's
// rows and 1030's two lines follow the choice, a shown slot's number out of
// range keeps its frequency, an edited number survives a switch, and Finish
// writes both frequencies' blocks.
TEST_F(KChartWizardPagesTest, TheSubChartPageKeepsEachFrequencysSlotsAndFinishWritesThem)
{
    Start(FREQ_DAY);
    bool bTypeOneOffered = false, bThreeRowsFor1004 = false, bLinesElsewhere = true, bLinesFor1030 = false;
    CString strDayAgain;
    int nAfterInvalid = 0;
    const INT_PTR nResult = Run([&](HWND) {
        Step(4);
        for (int i = 0; i < Count(1252); ++i)
            bTypeOneOffered = bTypeOneOffered || ItemData(1252, i) == 1;
        // Control ids follow the slot: the box is 1181 + slot, the number edits start at 1121 + 3
        // * slot and the text edit is 1136 + slot. Slot 2 therefore has box 1183 and first number
        // 1127, and slot 4 has box 1185 and text 1140.
        SetButton(1181, true);
        ChooseIndicator(0, 0, 3);
        // 1004 takes three numbers, so the three rows of slot 0 show and its text edit 1136 stays
        // hidden.
        bThreeRowsFor1004 = Shown(1141) && Shown(1142) && Shown(1143) && !Shown(1136);
        bLinesElsewhere = Shown(1161) || Shown(1162);
        SetText(1121, "6");
        SetText(1122, "12");
        SetText(1123, "999");
        // 999 keeps the day selected; once the third number is 9 the same choice goes through.
        Choose(1252, IndexOf(FREQ_WEEK, 1252));
        nAfterInvalid = ItemData(1252, Selected(1252));
        SetText(1123, "9");
        Choose(1252, IndexOf(FREQ_WEEK, 1252));
        SetButton(1182, true);
        ChooseIndicator(1, 0, 29);
        // 1030 is set by a choice of two lines, radios 1163 and 1164 in slot 1, in place of the
        // further number rows.
        bLinesFor1030 = Shown(1163) && Shown(1164) && !Shown(1145);
        ClickRadio(1164);
        Choose(1252, IndexOf(FREQ_DAY, 1252));
        strDayAgain = Text(1121);
        Save("wizard-kline-subchart");
        Press(ID_WIZFINISH);
    });
    EXPECT_EQ(nResult, ID_WIZFINISH);
    EXPECT_EQ(m_run.m_boxes.size(), 1u);
    EXPECT_EQ(nAfterInvalid, FREQ_DAY);
    EXPECT_FALSE(bTypeOneOffered);
    EXPECT_TRUE(bThreeRowsFor1004);
    EXPECT_FALSE(bLinesElsewhere);
    EXPECT_TRUE(bLinesFor1030);
    EXPECT_EQ(strDayAgain, "6");
    const SubChartParam* pDay = Copy()->LookupSubChartParam(FREQ_DAY, 0);
    ASSERT_NE(pDay, nullptr);
    EXPECT_TRUE(pDay->IsShown());
    EXPECT_EQ(pDay->GetIndicatorID(0), 1000);
    EXPECT_EQ(pDay->GetIndicatorID(1), 1004);
    EXPECT_EQ(pDay->GetNParam(0), 6);
    EXPECT_EQ(pDay->GetNParam(1), 12);
    // The 9 typed after the refusal is stored, not the 999.
    EXPECT_EQ(pDay->GetNParam(2), 9);
    const SubChartParam* pWeek = Copy()->LookupSubChartParam(FREQ_WEEK, 1);
    ASSERT_NE(pWeek, nullptr);
    EXPECT_TRUE(pWeek->IsShown());
    EXPECT_EQ(pWeek->GetIndicatorID(1), 1030);
    EXPECT_EQ(pWeek->GetNParam(1), 2) << "the second line was chosen";
}

// Apply to all copies the shown frequency's slots to every frequency type,
// type 1 included.
TEST_F(KChartWizardPagesTest, ApplyToAllCopiesTheSlotsToEveryFrequencyType)
{
    Start(FREQ_DAY);
    Run([&](HWND) {
        Step(4);
        SetButton(1183, true);
        ChooseIndicator(2, 0, 1);
        SetText(1127, "33");
        Click(1101);
        Press(ID_WIZFINISH);
    });
    // Checked ahead of the loop, which skips frequencies without a block and would pass over a
    // missing type 1.
    ASSERT_NE(Copy()->LookupSubChartParam(1, 2), nullptr);
    for (CFrequencyIter it = CFrequencyIter::Begin(); it != CFrequencyIter::End(); ++it) {
        const SubChartParam* pSub = Copy()->LookupSubChartParam(*it, 2);
        if (pSub == nullptr)
            continue;
        SCOPED_TRACE(*it);
        EXPECT_TRUE(pSub->IsShown());
        EXPECT_EQ(pSub->GetIndicatorID(1), 1002);
        EXPECT_EQ(pSub->GetNParam(0), 33);
    }
}

// The symbol indicator takes a typed symbol, shown with its name; one the
// look-up does not know opens the search and, cancelled, keeps the wizard on
// the page; Enter resolves without leaving. A list indicator's edit is
// read-only, a slot without a code shows the list's first entry, and the pick
// button's chooser sets another.
TEST_F(KChartWizardPagesTest, TextParametersResolveSymbolsAndTakeListEntries)
{
    Start(FREQ_DAY);
    int nSearches = 0, nPageAfterRefusal = -1, nChoosers = 0;
    bool bSymbolWritable = false, bListReadOnly = false, bEnterKept = false;
    CString strListShown, strAfterEnter, strPicked;
    // Making an edit read-only at run time changes this style bit, so it tells the present state
    // and not just the one from the template.
    const auto readOnly = [this](int nID) {
        return (::GetWindowLong(::GetDlgItem(Page(), nID), GWL_STYLE) & ES_READONLY) != 0;
    };
    m_run.Run([&] { return m_pSheet->DoModal(); },
        {[&](HWND) {
             Step(4);
             SetButton(1184, true);
             ChooseIndicator(3, 2, 24);
             bSymbolWritable = Shown(1139) && Shown(1119) && !readOnly(1139);
             SetButton(1185, true);
             ChooseIndicator(4, 2, 25);
             bListReadOnly = Shown(1140) && readOnly(1140);
             strListShown = Text(1140);
             // The chooser opens here and its handler takes entry 1, the second of the list, so
             // the text changes from the first entry's name.
             Click(1120);
             strPicked = Text(1140);
             SetText(1139, "QQQQ");
             // Slot 3's unknown text opens the search, and cancelling it keeps the wizard on page
             // 4.
             Press(ID_WIZFINISH);
             nPageAfterRefusal = m_pSheet->GetActiveIndex();
             SetText(1139, "2317");
             MSG msg = {::GetDlgItem(Page(), 1139), WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
             // TRUE means the page has used up the key, so Enter does not go on to the wizard's
             // default button.
             bEnterKept = m_pSheet->GetActivePage()->PreTranslateMessage(&msg) != FALSE;
             strAfterEnter = Text(1139);
             Press(ID_WIZFINISH);
         },
            [&](HWND hChooser) {
                // The chooser's handler stands before the search's because Click(1120) comes
                // before the refused Finish; changing the order of those steps means changing the
                // order here.
                ++nChoosers;
                ::SendMessage(::GetDlgItem(hChooser, 1001), LB_SETCURSEL, 1, 0);
                ::SendMessage(hChooser, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            },
            [&](HWND hSearch) {
                ++nSearches;
                ::SendMessage(hSearch, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            }});
    const CPtrArray* pFinancial = CStockKey::GetInfoArray(8);
    ASSERT_NE(pFinancial, nullptr);
    // The second entry is read next, the one the chooser's handler picked by index 1.
    ASSERT_GE(pFinancial->GetSize(), 2);
    const CString strSecondCode = static_cast<const CStringArray*>(pFinancial->GetAt(1))->GetAt(2);
    EXPECT_EQ(nChoosers, 1);
    EXPECT_EQ(strPicked, GetStockInfoName8(strSecondCode));
    EXPECT_TRUE(bSymbolWritable);
    EXPECT_TRUE(bListReadOnly);
    EXPECT_EQ(nSearches, 1);
    EXPECT_EQ(nPageAfterRefusal, 4);
    EXPECT_TRUE(bEnterKept);
    EXPECT_EQ(strAfterEnter, "2317 鴻海");
    // With no first code the comparison below would say nothing about the list.
    ASSERT_FALSE(GetFirstStockInfoCode8().IsEmpty());
    EXPECT_EQ(strListShown, GetStockInfoName8(GetFirstStockInfoCode8()));
    const SubChartParam* pSymbol = Copy()->LookupSubChartParam(FREQ_DAY, 3);
    const SubChartParam* pList = Copy()->LookupSubChartParam(FREQ_DAY, 4);
    ASSERT_NE(pSymbol, nullptr);
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pSymbol->GetIndicatorID(1), 37);
    // The slot stores the full symbol, while its edit shows "2317 鴻海"; a list slot likewise stores
    // the code and shows the name.
    EXPECT_EQ(pSymbol->GetParam(), "2317.TW");
    EXPECT_EQ(pList->GetIndicatorID(1), 38);
    EXPECT_EQ(pList->GetParam(), strSecondCode);
}

// The option-indicator chooser gives the entry's label type with its code,
// and Finish writes both into the slot's block.
TEST_F(KChartWizardPagesTest, TheOptionIndicatorsChooserSetsTheSlotsLabelType)
{
    Start(FREQ_DAY);
    CString strPicked;
    m_run.Run([&] { return m_pSheet->DoModal(); },
        {[&](HWND) {
             Step(4);
             SetButton(1185, true);
             ChooseIndicator(4, 2, 27);
             Click(1120);
             strPicked = Text(1140);
             Press(ID_WIZFINISH);
         },
            [&](HWND hChooser) {
                ::SendMessage(::GetDlgItem(hChooser, 1001), LB_SETCURSEL, 1, 0);
                ::SendMessage(hChooser, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            }});
    const CPtrArray* pOptions = CStockKey::GetInfoArray(11);
    ASSERT_NE(pOptions, nullptr);
    ASSERT_GE(pOptions->GetSize(), 2);
    const auto* pSecond = static_cast<const CStringArray*>(pOptions->GetAt(1));
    // Field 2 is the code and field 4 the label type, so five fields are needed.
    ASSERT_GE(pSecond->GetSize(), 5);
    const SubChartParam* pSub = Copy()->LookupSubChartParam(FREQ_DAY, 4);
    ASSERT_NE(pSub, nullptr);
    EXPECT_EQ(pSub->GetIndicatorID(1), 40);
    EXPECT_EQ(pSub->GetParam(), pSecond->GetAt(2));
    EXPECT_EQ(strPicked, GetStockInfoName(pSecond->GetAt(2), 11));
    EXPECT_EQ(pSub->GetLabelShowType(), std::atoi(pSecond->GetAt(4))) << "the entry's label type";
    // atoi gives 0 for text that is not a number, so without this check a label type left at 0
    // could match an unreadable field.
    EXPECT_NE(pSub->GetLabelShowType(), 0);
}
