#include "modesettings/pages/OptionColumnPage.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockKeyInfoLists.h"
#include "outside/muTitle/MUTitleMgr.h"
#include "panes/option/OptionModeData.h"

#include "tests/modesettings/SheetSteps.h"
#include "tests/quotedata/InfoListRows.h"
#include "tests/modesettings/WizardSheetFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

const int kOptionIndex = 5;
const char kFutures[] = "臺灣期貨交易所";
const char kHongKong[] = "香港交易所";

// The option chain's wizard pages over the simulated market.
class OptionWizardPagesTest : public CWizardSheetFixture {
protected:
    COptionModeData* Copy() { return dynamic_cast<COptionModeData*>(m_pSheet->GetModeData(COptionModeData::MODE)); }
    void Start(const char* pszSymbol)
    {
        StartOn(kOptionIndex, true);
        Copy()->CheckSymbol(pszSymbol, 1, FALSE);
        for (CModePropertyPage* pPage : m_pPage->GetModePages(kOptionIndex))
            m_pSheet->LoadPage(pPage);
    }
    // Two markets of one name, one of another exchange, and a short record.
    void UseTwoMarketsOfOneName()
    {
        m_rows.Replace(MU_INFO_OPTION_CATALOGUE,
            {{kFutures, "TXO", "TSE.TW", "2025/01", "TXO01.TF"}, {kFutures, "TXO", "TSE.TW", "2025/02", "TXO02.TF"},
                {kFutures, "TEO"}, {kFutures, "TEO", "TSE.TW", "2025/01", "TEO01.TF"},
                {kFutures, "TEO", "OTC.TW", "2025/01", "TEO11.TF"}, {kHongKong, "HSI", "HSI.HK", "2025/01", "HSI01.HK"}});
    }
    int ListSel(int nID) const
    {
        return static_cast<int>(::SendMessage(::GetDlgItem(Page(), nID), LB_GETCURSEL, 0, 0));
    }
    void SetText(int nID, const char* pszText) { ::SetWindowText(::GetDlgItem(Page(), nID), pszText); }
    static CString FieldName(UINT nField) { return g_pStockMgr->GetTitleMgr()->GetFieldName(static_cast<int>(nField)); }

    CInfoListRows m_rows;
};

} // namespace

// Only the markets of the exchanges the login holds are offered; two of one
// name stay apart by their codes. Without one, the combos stay empty and
// the stored symbol is kept.
TEST_F(OptionWizardPagesTest, TheSymbolPageOffersTheEntitledMarketsOnly)
{
    struct Case {
        const char* pszExchanges;
        std::vector<CString> markets;
    } const cases[] = {
        {"1,3,7", {kFutures, kFutures, kHongKong}},
        {"3", {kFutures, kFutures}},
        {"1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszExchanges);
        Login(c.pszExchanges);
        UseTwoMarketsOfOneName();
        Start("TEO11.TF");
        std::vector<CString> markets;
        int nMarket = -1, nUnderlying = -1, nSeriesCount = -1;
        const INT_PTR nResult = Run([&](HWND) {
            markets = ComboTexts(1243);
            nMarket = ComboSel(1243);
            nUnderlying = ComboSel(1244);
            nSeriesCount = static_cast<int>(ComboTexts(1242).size());
            Press(ID_WIZFINISH);
        });
        EXPECT_EQ(nResult, ID_WIZFINISH);
        EXPECT_EQ(markets, c.markets);
        CString strSymbol;
        Copy()->GetSymbolID(&strSymbol);
        EXPECT_EQ(strSymbol, "TEO11.TF");
        if (c.markets.empty()) {
            EXPECT_EQ(nSeriesCount, 0);
            EXPECT_EQ(Copy()->GetSymbolGroupInfo(), "");
        } else {
            EXPECT_EQ(nMarket, 1);
            EXPECT_EQ(nUnderlying, 1);
            EXPECT_EQ(Copy()->GetSymbolGroupInfo(), "TEO,OTC.TW,TEO11.TF");
        }
    }
}

// A new market selects the started-from underlying and series where it
// has them, else its first; the choice reaches the copy at once, and the
// symbol on Finish.
TEST_F(OptionWizardPagesTest, AMarketChangeSelectsTheStartedFromSeriesWhereItCan)
{
    Login("3");
    UseTwoMarketsOfOneName();
    Start("TXO02.TF");
    int nShownSeries = -1, nBackSeries = -1;
    CString strOnOther, strOnBack, strOnSeries;
    Run([&](HWND) {
        nShownSeries = ComboSel(1242);
        Choose(1243, 1);
        strOnOther = Copy()->GetSymbolGroupInfo();
        Choose(1243, 0);
        nBackSeries = ComboSel(1242);
        strOnBack = Copy()->GetSymbolGroupInfo();
        Choose(1242, 0);
        strOnSeries = Copy()->GetSymbolGroupInfo();
        Press(ID_WIZFINISH);
    });
    EXPECT_EQ(nShownSeries, 1);
    EXPECT_EQ(strOnOther, "TEO,TSE.TW,TEO01.TF");
    EXPECT_EQ(nBackSeries, 1);
    EXPECT_EQ(strOnBack, "TXO,TSE.TW,TXO02.TF");
    EXPECT_EQ(strOnSeries, "TXO,TSE.TW,TXO01.TF");
    CString strSymbol;
    Copy()->GetSymbolID(&strSymbol);
    EXPECT_EQ(strSymbol, "TXO01.TF");
}

// Show type 4 closes every other choice; only show type 1 opens the
// arbitrage columns. A type of no radio is kept.
TEST_F(OptionWizardPagesTest, TheShowTypeRulesTheOtherChoices)
{
    Start("");
    Copy()->SetType(7);
    Copy()->SetShowType(4);
    m_pSheet->LoadPage(m_pPage->GetModePages(kOptionIndex)[1]);
    const int kOthers[] = {1161, 1162, 1166, 1167, 1168, 1169, 1181};
    std::vector<bool> underFour, underTwo, underOne;
    bool bTypeShown = true;
    Run([&](HWND) {
        Press(ID_WIZNEXT);
        bTypeShown = sheetsteps::Checked(Page(), 1161) || sheetsteps::Checked(Page(), 1162);
        for (int nID : kOthers)
            underFour.push_back(sheetsteps::Enabled(Page(), nID));
        underFour.push_back(sheetsteps::Enabled(Page(), 1182));
        SetButton(1170, false);
        SetButton(1164, true);
        underTwo.push_back(sheetsteps::Enabled(Page(), 1161));
        underTwo.push_back(sheetsteps::Enabled(Page(), 1182));
        SetButton(1164, false);
        SetButton(1163, true);
        underOne.push_back(sheetsteps::Enabled(Page(), 1182));
        SetButton(1182, true);
        Press(ID_WIZFINISH);
    });
    EXPECT_FALSE(bTypeShown);
    EXPECT_EQ(underFour, std::vector<bool>(8, false));
    EXPECT_EQ(underTwo, (std::vector<bool>{true, false}));
    EXPECT_EQ(underOne, std::vector<bool>{true});
    EXPECT_EQ(Copy()->GetType(), 7);
    EXPECT_EQ(Copy()->GetShowType(), 1);
    EXPECT_EQ(Copy()->GetShowArbitrage(), 1);
}

// With cycling on, seconds outside 3..180 keep Finish on the page; with it
// off, the stored seconds stay whatever the box shows.
TEST_F(OptionWizardPagesTest, TheCycleSecondsAreCheckedAndStoredOnlyWhileCycling)
{
    struct Case {
        bool bCycle;
        const char* pszSeconds;
        bool bFinished;
        int nStored;
    } const cases[] = {
        {true, "200", false, 5}, {true, "30", true, 30}, {false, "200", true, 5}, {false, "30", true, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszSeconds);
        Start("");
        int nActive = -1;
        const INT_PTR nResult = Run([&](HWND) {
            Press(ID_WIZNEXT);
            SetButton(1185, c.bCycle);
            SetText(1121, c.pszSeconds);
            Press(ID_WIZFINISH);
            nActive = m_pSheet->GetActiveIndex();
            if (!c.bFinished)
                Press(IDCANCEL);
        });
        EXPECT_EQ(nResult == ID_WIZFINISH, c.bFinished);
        EXPECT_EQ(Copy()->GetCycleSec(), c.nStored);
        if (c.bFinished) {
            EXPECT_EQ(Copy()->GetCycleMode(), c.bCycle ? 1 : 0);
        } else {
            EXPECT_EQ(nActive, 2);
        }
    }
}

// The default columns and the end entry, the rest of the named fields
// available; Add with the end entry selected appends and moves on to the
// next field, wrapping; a column of no name is dropped on save.
TEST_F(OptionWizardPagesTest, TheColumnPageAppendsAtTheEndEntryAndMovesOn)
{
    Start("");
    CUIntArray ids;
    for (UINT n : {49u, 50u, 9999u, 48u, 78u, 51u, 52u})
        ids.Add(n);
    Copy()->SetTitleIDs(ids);
    std::vector<DWORD_PTR> chosen, availableBefore;
    int nChosenSel = -1, nAfterLast = -1;
    DWORD_PTR nNextAfterAdd = 0;
    Run([&](HWND) {
        Press(ID_WIZNEXT);
        Press(ID_WIZNEXT);
        chosen = sheetsteps::ListData(Page(), 1203);
        nChosenSel = ListSel(1203);
        availableBefore = sheetsteps::ListData(Page(), 1202);
        sheetsteps::Select(Page(), 1202, 1);
        Click(1101);
        nNextAfterAdd = sheetsteps::ListData(Page(), 1202)[static_cast<size_t>(ListSel(1202))];
        const int nLast = static_cast<int>(sheetsteps::ListData(Page(), 1202).size()) - 1;
        sheetsteps::Select(Page(), 1202, nLast);
        Click(1101);
        nAfterLast = ListSel(1202);
        Press(ID_WIZFINISH);
    });
    const DWORD_PTR kEnd = wizpages::COptionColumnPage::END_ENTRY;
    EXPECT_EQ(chosen, (std::vector<DWORD_PTR>{49, 50, 48, 78, 51, 52, kEnd}));
    EXPECT_EQ(nChosenSel, 6);
    ASSERT_GE(availableBefore.size(), 4u);
    EXPECT_EQ(availableBefore[0], 79u);
    EXPECT_EQ(nNextAfterAdd, availableBefore[2]);
    EXPECT_EQ(nAfterLast, 0);
    EXPECT_EQ(sheetsteps::Ids(*Copy()->GetTitleIDs()),
        (std::vector<UINT>{49, 50, 48, 78, 51, 52, static_cast<UINT>(availableBefore[1]),
            static_cast<UINT>(availableBefore.back())}));
}

// Removing every column refuses Finish on the page; the end entry neither
// leaves nor moves; moves keep each entry's field.
TEST_F(OptionWizardPagesTest, TheColumnPageKeepsItsEndEntryAndNeedsAColumn)
{
    Start("");
    CUIntArray ids;
    ids.Add(49);
    ids.Add(50);
    Copy()->SetTitleIDs(ids);
    std::vector<DWORD_PTR> afterMoves, afterRemoves;
    std::vector<CString> names;
    int nActive = -1;
    bool bDownOnLast = true, bRemoveOnEnd = true;
    const INT_PTR nResult = Run([&](HWND) {
        Step(3);
        sheetsteps::Select(Page(), 1203, 1);
        bDownOnLast = sheetsteps::Enabled(Page(), 1104);
        Click(1103);
        sheetsteps::Select(Page(), 1203, 2);
        bRemoveOnEnd = sheetsteps::Enabled(Page(), 1102);
        Click(1102);
        afterMoves = sheetsteps::ListData(Page(), 1203);
        names = sheetsteps::ListTexts(Page(), 1203);
        sheetsteps::Select(Page(), 1203, 0);
        Click(1102);
        Click(1102);
        afterRemoves = sheetsteps::ListData(Page(), 1203);
        Press(ID_WIZFINISH);
        nActive = m_pSheet->GetActiveIndex();
        Press(IDCANCEL);
    });
    const DWORD_PTR kEnd = wizpages::COptionColumnPage::END_ENTRY;
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_FALSE(bDownOnLast);
    EXPECT_FALSE(bRemoveOnEnd);
    EXPECT_EQ(afterMoves, (std::vector<DWORD_PTR>{50, 49, kEnd}));
    EXPECT_EQ(names, (std::vector<CString>{FieldName(50), FieldName(49), " "}));
    EXPECT_EQ(afterRemoves, std::vector<DWORD_PTR>{kEnd});
    EXPECT_EQ(nActive, 3);
    EXPECT_EQ(m_run.m_boxes.size(), 1u);
}

// 漲跌 (78) begins 漲跌幅 (79): with 79 chosen, 78 is still offered and
// added as a column of its own.
TEST_F(OptionWizardPagesTest, AFieldWhoseNameBeginsAnothersIsAddedAsItsOwn)
{
    Start("");
    CUIntArray ids;
    ids.Add(79);
    Copy()->SetTitleIDs(ids);
    std::vector<DWORD_PTR> available, chosen;
    Run([&](HWND) {
        Step(3);
        available = sheetsteps::ListData(Page(), 1202);
        const auto found = std::find(available.begin(), available.end(), DWORD_PTR {78});
        if (found != available.end()) {
            sheetsteps::Select(Page(), 1202, static_cast<int>(found - available.begin()));
            Click(1101);
        }
        chosen = sheetsteps::ListData(Page(), 1203);
        Press(ID_WIZFINISH);
    });
    EXPECT_EQ(FieldName(78), "漲跌");
    EXPECT_EQ(FieldName(79), "漲跌幅");
    EXPECT_NE(std::find(available.begin(), available.end(), DWORD_PTR {78}), available.end());
    EXPECT_EQ(chosen, (std::vector<DWORD_PTR>{79, 78, wizpages::COptionColumnPage::END_ENTRY}));
    EXPECT_EQ(sheetsteps::Ids(*Copy()->GetTitleIDs()), (std::vector<UINT>{79, 78}));
}

// Over the simulated market's option table: the futures exchange's market,
// its underlying group and its products; the PNGs show the pages.
TEST_F(OptionWizardPagesTest, ThePagesShowTheSimulatedOptionTable)
{
    Login("1,3,7,8");
    Start("");
    std::vector<CString> markets, series;
    Run([&](HWND) {
        markets = ComboTexts(1243);
        series = ComboTexts(1242);
        Save("wizard-option-symbol");
        Step(3);
        Save("wizard-option-columns");
        Press(ID_WIZFINISH);
    });
    EXPECT_EQ(markets, std::vector<CString>{kFutures});
    EXPECT_FALSE(series.empty());
}
