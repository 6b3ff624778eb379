/*
 * Checks the table that gives each catalogue indicator its parameter row, then the sheet page that
 * edits the sub-chart slots. The table test walks the groups and entries and compares the row
 * lookup with the editor's own mapping in both directions. The page tests fill slots directly in a
 * settings object, open the sheet on page 3 and press OK from a step that runs while it is open.
 * Refusals are seen as texts in m_boxes, and the stored result is read from the settings once the
 * sheet has closed.
 */
#include "modesettings/IndicatorParamRows.h"
#include "modesettings/KChartIndicatorPage.h"
#include "modesettings/KChartModeSheet.h"

#include "base/TextUtil.h"
#include "charts/indicators/IndicatorCatalog.h"
#include "charts/settings/MainChartParam.h"
#include "charts/settings/SubChartParam.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "platform/mfc/PropertySheetCodes.h"
#include "tests/charts/KChartPaneFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Every position of the catalogue has its row, named by group and entry,
// and the defaults the settings give an indicator without stored values lie
// within its row's limits.
TEST(IndicatorParamRows, EveryCatalogueEntryHasItsRow)
{
    CIndicatorParamRows rows;
    ASSERT_TRUE(rows.Init(nullptr));
    // Equals the sum of the four kinds counted below: 37 + 1 + 4 + 71 = 113.
    EXPECT_EQ(rows.GetRowCount(), 113);
    std::map<CIndicatorParamRows::RowKind, int> kinds;
    CKChartModeData data;
    data.SetFreq(FREQ_DAY);
    data.Validate();
    for (int nGroup = 0; nGroup < 5; ++nGroup) {
        for (int nEntry = 0; nEntry < GetIndicatorGroupSize(nGroup); ++nEntry) {
            // Keys count groups and entries from 1, the editor's functions from 0: the first entry
            // of the first group is MakeKey(1, 1) but GetIndicatorID(0, 0).
            const int nKey = CIndicatorParamRows::MakeKey(nGroup + 1, nEntry + 1);
            const CIndicatorParamRows::Row* pRow = rows.FindRow(nKey);
            ASSERT_NE(pRow, nullptr) << nKey;
            const int nID = CKChartSubChartEditor::GetIndicatorID(nGroup, nEntry);
            EXPECT_EQ(pRow->nIndicator, nID) << nKey;
            // The way back from the ID must end at the same position, so two entries sharing an ID
            // would fail here.
            EXPECT_EQ(CKChartSubChartEditor::GetIndicatorGroupType(nID), nGroup) << nID;
            EXPECT_EQ(CKChartSubChartEditor::GetIndicatorIndex(nID), nEntry) << nID;
            ++kinds[pRow->nKind];
            if (pRow->nKind != CIndicatorParamRows::PARAMS)
                continue;
            // Starts at -1 so that a value left unfilled shows up against a row whose minimum is 0
            // or more.
            int values[3] = {-1, -1, -1};
            CString strText;
            data.LookupSubChartParam(FREQ_DAY, 4)->SetShown(FALSE);
            data.GetIndicatorParams(FREQ_DAY, 4, nID, &values[0], &values[1], &values[2], strText, nullptr);
            for (int k = 0; k < 3; ++k) {
                const ParamRow& param = pRow->params[k];
                // A caption of 0 marks a parameter the indicator does not have; its limits are not
                // compared.
                if (param.nCaption == 0)
                    continue;
                EXPECT_LE(param.nMin, values[k]) << "indicator " << nID << " parameter " << k;
                EXPECT_LE(values[k], param.nMax) << "indicator " << nID << " parameter " << k;
            }
        }
    }
    EXPECT_EQ(kinds[CIndicatorParamRows::PARAMS], 37);
    EXPECT_EQ(kinds[CIndicatorParamRows::SYMBOL], 1);
    EXPECT_EQ(kinds[CIndicatorParamRows::LIST_ENTRY], 4);
    EXPECT_EQ(kinds[CIndicatorParamRows::NO_PARAMS], 71);
    EXPECT_EQ(rows.FindRow(CIndicatorParamRows::MakeKey(1, 32)), nullptr);
    // Unknown IDs give 0 for both group and index, the same answer as for the very first entry. A
    // caller can't tell the two apart from the result alone.
    EXPECT_EQ(CKChartSubChartEditor::GetIndicatorGroupType(-1), 0);
    EXPECT_EQ(CKChartSubChartEditor::GetIndicatorIndex(9999), 0);
    // 2018 lies past the 17 entries of its group: no position names it.
    EXPECT_EQ(CKChartSubChartEditor::GetIndicatorGroupType(2018), 0);
    EXPECT_EQ(CKChartSubChartEditor::GetIndicatorIndex(2018), 0);
}

class KChartIndicatorPageTest : public CKChartPaneFixture {
protected:
    static HWND Page(HWND hSheet) { return reinterpret_cast<HWND>(::SendMessage(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0)); }
    static void Press(HWND hWnd, int nID) { ::SendMessage(hWnd, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0); }
    static CKChartModeData DailySettings()
    {
        CKChartModeData data;
        data.SetFreq(FREQ_DAY);
        data.Validate();
        return data;
    }
    // Writes a daily slot without going through the page. ID 0 takes the group value and ID 1 the
    // indicator, as in 1000 and 1001, followed by the three parameters.
    static void SetSlot(CKChartModeData& data, int nSlot, BOOL bShown, int nGroup, int nID, int p0, int p1, int p2)
    {
        SubChartParam* pSub = data.LookupSubChartParam(FREQ_DAY, nSlot);
        pSub->SetShown(bShown);
        pSub->SetIndicatorID(0, nGroup);
        pSub->SetIndicatorID(1, nID);
        pSub->SetNParam(0, p0);
        pSub->SetNParam(1, p1);
        pSub->SetNParam(2, p2);
    }
    // The sub-chart page alone, STEP acting on it.
    BOOL Edit(CKChartModeData& copy, const std::function<void(HWND hSheet, HWND hPage)>& step)
    {
        // Emptied for each run, so a test that edits several times counts only the messages of the
        // latest sheet.
        m_boxes.clear();
        return RunDialog([&] { return CKChartModeSheet::EditSettings(nullptr, 3, TRUE, copy); },
            [&](HWND hSheet) { step(hSheet, Page(hSheet)); });
    }
};

} // namespace

// OK writes back what the page loaded: shown slots with their indicators
// and parameters, a hidden slot only its flag, its stored values kept.
TEST_F(KChartIndicatorPageTest, OkWritesBackEverySlotAsLoaded)
{
    CKChartModeData copy = DailySettings();
    SetSlot(copy, 0, TRUE, 1000, 1001, 7, 14, 2);
    SetSlot(copy, 1, TRUE, 1000, 1004, 10, 20, 5);
    // Hidden but with values of its own, so a page that cleared or replaced the parameters of
    // hidden slots would be caught.
    SetSlot(copy, 2, FALSE, 1000, 1007, 3, 4, 6);
    SetSlot(copy, 3, TRUE, 2000, 2001, 0, 30, 2);
    SetSlot(copy, 4, FALSE, 0, 0, 0, 0, 0);
    copy.LookupSubChartParam(FREQ_DAY, 5)->SetShown(TRUE);
    // Copied by value before the sheet opens, because OK writes into the same slots that are
    // compared afterwards.
    std::array<SubChartParam, 6> before;
    for (int s = 0; s < 6; ++s)
        before[static_cast<size_t>(s)] = *copy.LookupSubChartParam(FREQ_DAY, s);
    const BOOL bOK = Edit(copy, [&](HWND hSheet, HWND) {
        ::RedrawWindow(hSheet, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        SaveWindowPng(hSheet, "modesettings/kline-subchart-page");
        Press(hSheet, IDOK);
    });
    EXPECT_TRUE(bOK);
    EXPECT_TRUE(m_boxes.empty());
    for (int s = 0; s < 6; ++s)
        EXPECT_TRUE(*copy.LookupSubChartParam(FREQ_DAY, s) == before[static_cast<size_t>(s)]) << s;
}

// The second parameter of 1004 and 1009 may not be below the first: OK
// says so and keeps the sheet open until it is not.
TEST_F(KChartIndicatorPageTest, TheSecondParameterOf1004And1009IsAtLeastTheFirst)
{
    for (int nID : {1004, 1009}) {
        CKChartModeData copy = DailySettings();
        // Starts valid with 5 and 10. The step then types 4, which is below 5 and refused, and
        // after it 5, which passes because equal values are allowed.
        SetSlot(copy, 0, TRUE, 1000, nID, 5, 10, 9);
        const BOOL bOK = Edit(copy, [&](HWND hSheet, HWND hPage) {
            ::SetWindowText(::GetDlgItem(hPage, 1122), "4");
            Press(hSheet, IDOK);
            // Only a refusal leaves the sheet open. Had the first OK been accepted, the page's
            // handles would be gone and must not be used again.
            if (!m_boxes.empty()) {
                ::SetWindowText(::GetDlgItem(hPage, 1122), "5");
                Press(hSheet, IDOK);
            }
        });
        EXPECT_TRUE(bOK) << nID;
        // Exactly one message: the first OK was refused and the second was not.
        EXPECT_EQ(m_boxes.size(), 1u) << nID;
        EXPECT_EQ(copy.LookupSubChartParam(FREQ_DAY, 0)->GetNParam(1), 5) << nID;
    }
}

// Without a main chart (kind 5) one of the first five sub-charts must be
// shown; the sixth does not count.
TEST_F(KChartIndicatorPageTest, KindFiveNeedsASubChart)
{
    CKChartModeData copy = DailySettings();
    copy.SetChartTypeAll(5);
    for (int s = 0; s < 5; ++s)
        copy.LookupSubChartParam(FREQ_DAY, s)->SetShown(FALSE);
    // Shown on purpose: the refusal that follows proves that this slot does not satisfy the rule.
    copy.LookupSubChartParam(FREQ_DAY, 5)->SetShown(TRUE);
    // Passes message requests on to ::MessageBox, with the text then read from m_boxes. The table
    // is static because muSetWindowCalls is given its address, and the lambda captures nothing so
    // that it can serve as a plain function pointer.
    static const MU_WINDOW_CALLS s_calls = {[](HWND hOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType) {
        return ::MessageBox(hOwner, lpszText, lpszCaption, nType);
    }, NULL, NULL};
    muSetWindowCalls(&s_calls);
    CString strBox;
    const BOOL bOK = Edit(copy, [&](HWND hSheet, HWND hPage) {
        Press(hSheet, IDOK);
        // Copied while the sheet is open; the click on 1182 after it shows the second sub-chart,
        // which makes the next OK acceptable.
        if (!m_boxes.empty())
            strBox = m_boxes.front();
        ::SendMessage(::GetDlgItem(hPage, 1182), BM_CLICK, 0, 0);
        Press(hSheet, IDOK);
    });
    // Takes the table out again so that later tests do not run with it.
    muSetWindowCalls(NULL);
    EXPECT_TRUE(bOK);
    EXPECT_EQ(strBox, LoadResString(43520));
    EXPECT_TRUE(copy.LookupSubChartParam(FREQ_DAY, 1)->IsShown());
}
