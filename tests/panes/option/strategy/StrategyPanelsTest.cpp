// The statistics panel, the analysis panel and its payoff chart on the
// simulated market's index options, as the trading view creates and feeds
// them: edits of the standard-deviation value, the statistics of a strategy,
// the days, tabs and filters, and the chart's scale and read-out.
#include "base/AppPaths.h"
#include "outside/muCommon/muCommon.h"
#include "panes/option/strategy/StrategyAnalysisDlg.h"
#include "panes/option/strategy/StrategyStatDlg.h"
#include "platform/kernel/AppPaths.h"
#include "platform/kit/XTPDrawHelpers.h"
#include "platform/kit/XTPPaintManager.h"
#include "platform/mfc/MessageMap.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/MessageSpy.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/user/ModalResponder.h"
#include "tests/panes/option/strategy/StrategyLegFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <tuple>
#include <vector>

namespace {

// A statistics panel whose edit takes any number, as one typed past the
// panel's own corrections would reach the calculation.
class CUncheckedStatDlg : public CStrategyStatDlg {
protected:
    // Does nothing on purpose: the text stays as it was set.
    afx_msg void OnAnyChange() {}
    DECLARE_MESSAGE_MAP()
};

// MFC searches the derived class's map before its base's, so this entry takes the edit's change
// notification and the base panel's correction is not reached.
BEGIN_MESSAGE_MAP(CUncheckedStatDlg, CStrategyStatDlg)
ON_EN_CHANGE(STRATEGY_STAT_EDIT, OnAnyChange)
END_MESSAGE_MAP()

class StrategyPanelsTest : public CHeadlessDesktop {
protected:
    // The order matters: paths first, then the library with the resources, which must be in place
    // before a panel is created, then the market and the parent window.
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ZulResetAppPaths();
        GetAppPaths()->Init(NULL);
        m_hPack = ::LoadLibrary("muVersion");
        ASSERT_NE(m_hPack, nullptr);
        // Dialog templates and strings are now looked up in the loaded library.
        AfxSetResourceHandle(m_hPack);
        ASSERT_TRUE(m_legs.Connect());
        m_hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 1000, 760);
        ASSERT_NE(m_hParent, nullptr);
    }
    void TearDown() override
    {
        // Not every test creates the panels, so each window is checked first. The analysis panel
        // lets go of the statistics panel before either is destroyed, and so keeps no pointer to a
        // dead window.
        if (m_analysis.GetSafeHwnd() != NULL) {
            m_analysis.SetStatDlg(nullptr);
            m_analysis.DestroyWindow();
        }
        if (m_pStat != nullptr && m_pStat->GetSafeHwnd() != NULL)
            m_pStat->DestroyWindow();
        ::DestroyWindow(m_hParent);
        // Deletes the orders, which the analysis panel's legs point at, so it waits until that
        // panel's window is gone.
        m_legs.Disconnect();
        // The resource handle must stop naming the library before the library is unloaded.
        AfxSetResourceHandle(NULL);
        ::FreeLibrary(m_hPack);
        CHeadlessDesktop::TearDown();
    }

    // Both panels, pointed at each other as the trading view docks them.
    void CreatePanels(CStrategyStatDlg* pStat)
    {
        // Kept as a pointer so that a test can pass either the ordinary panel or the unchecked
        // one; Cell and TearDown then work on whichever is in use.
        m_pStat = pStat;
        CWnd* pParent = CWnd::FromHandle(m_hParent);
        ASSERT_TRUE(m_pStat->Create(pParent));
        ASSERT_TRUE(m_analysis.Create(pParent));
        m_pStat->MoveWindow(0, 0, 520, 250);
        m_analysis.MoveWindow(0, 250, 1000, 510);
        m_pStat->ShowWindow(SW_SHOW);
        m_analysis.ShowWindow(SW_SHOW);
        // The link runs both ways. The analysis panel writes its results to the statistics panel
        // directly, and that panel sends its requests to a window handle, which exists only after
        // Create.
        m_analysis.SetStatDlg(m_pStat);
        m_pStat->SetNotifyWnd(m_analysis.GetSafeHwnd());
        PumpUntilIdle();
    }

    CString Cell(int nRow, int nColumn) { return m_pStat->GetStatList().GetItemText(nRow, nColumn); }

    // A bull call spread at the market's prices: the call at the index's
    // strike bought, the next one sold.
    void AddBullCallSpread()
    {
        // The bought call is added first, so item 0 is the lower strike and item 1 the upper; the
        // tests rely on that order.
        for (auto [nStep, cSide] : {std::pair {0, 'B'}, std::pair {1, 'S'}}) {
            CSymbolInfoFutOpt* pInfo = zultest::CStrategyLegs::Option(nStep, TRUE);
            ASSERT_NE(pInfo, nullptr);
            // The order starts at price 0 because the market price is known only once Leg has put
            // the symbol in the pool and filled m_dPrice2. That price is then set as a limit,
            // since the price type stays 0.
            COrder* pOrder = m_legs.Leg(pInfo, cSide, 1, 0);
            ASSERT_GT(pOrder->m_dPrice2, 0);
            pOrder->SetPrice(pOrder->m_dPrice2);
            ASSERT_TRUE(m_analysis.AddLeg(pOrder));
        }
    }

    HMODULE m_hPack = NULL;
    HWND m_hParent = NULL;
    zultest::CStrategyLegs m_legs;
    CStrategyStatDlg m_stat;
    CUncheckedStatDlg m_unchecked;
    // Null until CreatePanels, which TearDown checks.
    CStrategyStatDlg* m_pStat = nullptr;
    CStrategyAnalysisDlg m_analysis;
};

TEST_F(StrategyPanelsTest, TheStandardDeviationEditKeepsItsValueInRangeWithOneDecimal)
{
    CreatePanels(&m_stat);
    CWnd* pEdit = m_stat.GetDlgItem(STRATEGY_STAT_EDIT);
    ASSERT_NE(pEdit, nullptr);
    CString strText;
    pEdit->GetWindowText(strText);
    EXPECT_EQ(strText, "2");
    EXPECT_EQ(m_stat.GetSigma(), 2.0);
    // What is typed and what must remain: 25 is cut to the upper limit 20, 0 is raised to the
    // lower limit 0.5, 1.25 loses its second decimal and 3.5 stays.
    struct CCase {
        const char* pszTyped;
        const char* pszShown;
    } cases[] = {{"25", "20"}, {"0", "0.5"}, {"1.25", "1.2"}, {"3.5", "3.5"}};
    for (const CCase& c : cases) {
        pEdit->SetFocus();
        // Selects the old text so that the typing replaces it instead of adding to it.
        static_cast<CEdit*>(pEdit)->SetSel(0, -1);
        // Goes in as keystrokes, so the panel's correction meets each intermediate text as well:
        // for 25, first 2 and then 25.
        TypeText(pEdit->GetSafeHwnd(), c.pszTyped);
        PumpUntilIdle();
        pEdit->GetWindowText(strText);
        EXPECT_EQ(strText, c.pszShown) << c.pszTyped;
        EXPECT_EQ(m_stat.GetLastEditText(), c.pszShown) << c.pszTyped;
    }

    // No row of the statistics can be selected; a wider panel widens the
    // list, its four columns equal.
    CXTListCtrl& list = m_stat.GetStatList();
    EXPECT_EQ(list.GetItemCount(), 10);
    // The row's own rectangle gives a point that surely lies on an item, so an empty selection
    // means the click was refused and did not miss.
    CRect rcRow;
    list.GetItemRect(2, &rcRow, LVIR_BOUNDS);
    Click(list.GetSafeHwnd(), rcRow.left + 5, rcRow.CenterPoint().y);
    PumpUntilIdle();
    EXPECT_EQ(list.GetSelectedCount(), 0u);
    m_stat.MoveWindow(0, 0, 700, 250);
    PumpUntilIdle();
    CRect rcList;
    list.GetClientRect(&rcList);
    EXPECT_GT(rcList.Width(), 600);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(list.GetColumnWidth(i), list.GetColumnWidth(0));
    // Four equal whole-pixel columns cannot always fill the width exactly, so up to 8 pixels may
    // be left over.
    EXPECT_GE(list.GetColumnWidth(0) * 4, rcList.Width() - 8);

    // Its button asks the notify window to recalculate.
    HWND hSpy = zultest::CreatePlainWindow(WS_POPUP, 0, 0, 10, 10);
    CMessageSpy spy(hSpy);
    // Takes the analysis panel's place as the receiver, so the request is counted here and no
    // recalculation follows.
    m_stat.SetNotifyWnd(hSpy);
    m_stat.SendMessage(WM_COMMAND, MAKEWPARAM(STRATEGY_STAT_RECALC, BN_CLICKED), 0);
    PumpUntilIdle();
    ASSERT_EQ(spy.Count(STRATEGY_WM_ANALYSIS), 1);
    EXPECT_EQ(spy.Messages().back().wParam, 0x10000u);
    // The panel forgets the spy before its window is destroyed, and so keeps no dead handle.
    m_stat.SetNotifyWnd(NULL);
    ::DestroyWindow(hSpy);
}

TEST_F(StrategyPanelsTest, ABullCallSpreadFillsTheStatisticsAndTheDaysRange)
{
    CreatePanels(&m_stat);
    AddBullCallSpread();
    CStrategyLegList& legs = m_analysis.GetLegList();
    const COptionCalcEng::Item* pItems = legs.GetItems();
    // What the spread costs in points: the price paid for the lower call less the price received
    // for the upper. Times the multiplier 50 it is money, so a debit of 12.5 shows as 625.00.
    const double dDebit = pItems[0].dPrice - pItems[1].dPrice;
    CString strExpected;
    strExpected.Format("%.2f", dDebit * 50);
    EXPECT_EQ(Cell(0, 1), strExpected);
    CString strIndex;
    StockMgr()->GetPriceNow("TXO00.TF", &strIndex);
    EXPECT_EQ(Cell(1, 1), strIndex);
    ASSERT_EQ(legs.m_breakEvens.GetSize(), 1);
    strExpected.Format("%.2f", legs.m_breakEvens[0]);
    EXPECT_EQ(Cell(3, 1), strExpected);
    // The statistic is a fraction and the cell a percentage: 0.45 reads 45.00%.
    strExpected.Format("%.2f%%", legs.m_stats[2] * 100);
    EXPECT_EQ(Cell(4, 1), strExpected);
    EXPECT_GT(legs.m_stats[3], 0);
    EXPECT_LT(legs.m_stats[5], 0);
    // The loss is negative, so the ratio is taken without its sign: a gain of 3000 against a loss
    // of -2000 reads 1.50.
    strExpected.Format("%.2f", std::fabs(legs.m_stats[3] / legs.m_stats[5]));
    EXPECT_EQ(Cell(9, 1), strExpected);
    // The greeks at the index's price; a long and a short delta.
    for (int nRow = 0; nRow < 5; ++nRow)
        EXPECT_FALSE(Cell(nRow, 3).IsEmpty()) << nRow;
    EXPECT_NE(Cell(6, 3), "--");

    // Curves of one point per price step over the range, the strategy's last.
    EXPECT_EQ(legs.m_curve.GetPointCount(), legs.m_nLastPrice - legs.m_nFirstPrice + 1);
    EXPECT_EQ(legs.GetLeg(0)->m_curve.GetPointCount(), legs.m_curve.GetPointCount());
    EXPECT_EQ(legs.m_curve.m_nWidth, 2);

    // The days run from 1 to the legs' smallest remaining days.
    CSliderCtrl* pSlider = static_cast<CSliderCtrl*>(m_analysis.GetDlgItem(STRATEGY_ANALYSIS_SLIDER));
    EXPECT_EQ(pSlider->GetRangeMin(), 1);
    // Both legs are of one month, so the first leg's days are the smallest.
    EXPECT_EQ(pSlider->GetRangeMax(), pItems[0].nDays);
    EXPECT_EQ(pSlider->GetPos(), pItems[0].nDays);
    CString strDays;
    m_analysis.GetDlgItem(STRATEGY_ANALYSIS_DAYS)->GetWindowText(strDays);
    EXPECT_EQ(atoi(strDays), pItems[0].nDays);
    // Days typed past the range come back as the days in use.
    m_analysis.GetDlgItem(STRATEGY_ANALYSIS_DAYS)->SetWindowText("999");
    // Setting an edit's text sends its change notification before the call returns, so the
    // corrected days can be read at once. The 1 set below is in range and must reach both the list
    // and the slider.
    m_analysis.GetDlgItem(STRATEGY_ANALYSIS_DAYS)->GetWindowText(strDays);
    EXPECT_EQ(atoi(strDays), pItems[0].nDays);
    m_analysis.GetDlgItem(STRATEGY_ANALYSIS_DAYS)->SetWindowText("1");
    EXPECT_EQ(legs.GetDays(), 1);
    EXPECT_EQ(pSlider->GetPos(), 1);

    CComboBox* pLegs = static_cast<CComboBox*>(m_analysis.GetDlgItem(STRATEGY_ANALYSIS_LEGS));
    ASSERT_EQ(pLegs->GetCount(), 4);
    EXPECT_EQ(pLegs->GetCurSel(), 0);
    // Combo entries are not leg indexes: entry 3 carries the order of leg 1. The leg filter counts
    // the same way.
    EXPECT_EQ(pLegs->GetItemDataPtr(3), legs.GetLeg(1)->m_pOrder);

    // Without its last leg the greeks read 0 and the days are none.
    COrder* pFirst = legs.GetLeg(0)->m_pOrder;
    COrder* pSecond = legs.GetLeg(1)->m_pOrder;
    EXPECT_TRUE(m_analysis.RemoveLeg(pFirst));
    EXPECT_TRUE(m_analysis.RemoveLeg(pSecond));
    EXPECT_EQ(legs.GetItemCount(), 0);
    EXPECT_EQ(pLegs->GetCount(), 0);
    for (int nRow : {0, 1, 2, 3, 4, 6})
        EXPECT_EQ(Cell(nRow, 3), "0") << nRow;
    m_analysis.GetDlgItem(STRATEGY_ANALYSIS_DAYS)->GetWindowText(strDays);
    EXPECT_EQ(strDays, "0");
    // With no legs the cost is a plain zero, the break-even is blank, and the gain-to-loss ratio,
    // having no loss to divide by, shows its word for unlimited.
    EXPECT_EQ(Cell(0, 1), "0.00");
    EXPECT_EQ(Cell(3, 1), "");
    EXPECT_EQ(Cell(9, 1), "無限大");
}

// A bull call spread loses the same at every price below its lower strike
// and gains the same above its upper one: the statistics name the range of
// prices each extreme holds over, open on the side the curve runs out at.
TEST_F(StrategyPanelsTest, AnExtremeHeldOverARangeOfPricesShowsTheRange)
{
    CreatePanels(&m_stat);
    AddBullCallSpread();
    m_analysis.GetDlgItem(STRATEGY_ANALYSIS_DAYS)->SetWindowText("1");
    CStrategyLegList& legs = m_analysis.GetLegList();
    ASSERT_EQ(legs.GetDays(), 1);
    const CStrategyCurve& curve = legs.m_curve;
    ASSERT_GT(curve.GetPointCount(), 2);
    const int nLowStrike = legs.GetItems()[0].nStrike;
    const int nHighStrike = legs.GetItems()[1].nStrike;
    // Each case ties a row of the table to its extreme value, to the word the range must end in
    // and to the side it is open on: the largest loss downwards, the largest gain upwards.
    const struct {
        int nRow;
        double dExtreme;
        const char* pszOpen;
        BOOL bBelow;
    } cases[] = {{8, legs.m_stats[5], "以下", TRUE}, {6, legs.m_stats[3], "以上", FALSE}};
    for (const auto& c : cases) {
        const CString strText = Cell(c.nRow, 1);
        SCOPED_TRACE(strText.GetString());
        // The strings are multi-byte and Right counts chars, so the word's length in bytes is what
        // has to be cut off.
        ASSERT_EQ(strText.Right(static_cast<int>(std::strlen(c.pszOpen))), CString(c.pszOpen));
        // Reading stops at the first character that is no digit, so "9000以下" gives 9000.
        const int nEdge = std::atoi(strText);
        // The edge may lie beyond the strike but not between the strikes, where the curve slopes.
        EXPECT_TRUE(c.bBelow ? nEdge <= nLowStrike : nEdge >= nHighStrike);
        int nHeld = 0;
        for (int i = 0; i < curve.GetPointCount(); ++i) {
            const StrategyCurvePoint* pPoint = curve.GetPoint(i);
            const BOOL bInRange = c.bBelow ? pPoint->nPrice <= nEdge : pPoint->nPrice >= nEdge;
            // Compared for every point, so the range must be neither too wide nor too narrow: with
            // an edge of 9000 and the loss below it, 8999 has to hold the extreme and 9001 must
            // not. Half a unit of money allows for rounding.
            EXPECT_EQ(std::fabs(pPoint->values[0] - c.dExtreme) < 0.5, bInRange) << pPoint->nPrice;
            nHeld += bInRange;
        }
        // A range of one point would have to be shown as a single price instead.
        EXPECT_GT(nHeld, 1);
    }
    // Where the extreme is reached at one price only, that price.
    legs.m_stats[6] = curve.GetPoint(curve.GetPointCount() / 2)->nPrice;
    // The loss is moved by hand to the middle of the curve, its price in m_stats[6] and its value
    // here. The two must agree, since the range is found by comparing the curve with the value.
    legs.m_stats[5] = curve.GetPoint(curve.GetPointCount() / 2)->values[0];
    // Called directly, so that the cells are filled from the values just written.
    m_analysis.FillStatistics();
    CString strMiddle;
    strMiddle.Format("%d", curve.GetPoint(curve.GetPointCount() / 2)->nPrice);
    EXPECT_EQ(Cell(8, 1), strMiddle);
}

TEST_F(StrategyPanelsTest, OnlyBoughtLegsShowNoDeltaRatio)
{
    CreatePanels(&m_stat);
    CSymbolInfoFutOpt* pCall = zultest::CStrategyLegs::Option(0, TRUE);
    ASSERT_NE(pCall, nullptr);
    COrder* pOrder = m_legs.Leg(pCall, 'B', 2, 0);
    pOrder->SetPrice(pOrder->m_dPrice2);
    m_analysis.AddLeg(pOrder);
    // The ratio needs both a long and a short delta. Bought calls alone have no short one, so the
    // cell shows dashes instead of a division by zero.
    EXPECT_EQ(Cell(6, 3), "--");
}

TEST_F(StrategyPanelsTest, AStandardDeviationOutsideItsRangeIsRefusedWithAMessage)
{
    // The ordinary panel would correct the text before it got as far as the calculation, so the
    // unchecked one is used.
    CreatePanels(&m_unchecked);
    AddBullCallSpread();
    CWnd* pEdit = m_unchecked.GetDlgItem(STRATEGY_STAT_EDIT);
    // The program's boxes go through the window layer, as start-up sets them.
    static const MU_WINDOW_CALLS s_calls = {[](HWND hOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType) {
        return ::MessageBox(hOwner, lpszText, lpszCaption, nType);
    }, NULL, NULL};
    // The table is passed by address and stays in use until the NULL below, which is why it is
    // static.
    muSetWindowCalls(&s_calls);
    std::vector<CString> messages;
    // Answers each message box at once and keeps its text; without an answer the modal box would
    // hold up the test.
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
        messages.push_back(request.text);
        *pResult = IDOK;
        return true;
    });
    // The upper limit itself is allowed: no message, and 20 becomes the last valid value.
    pEdit->SetWindowText("20");
    m_analysis.Recalculate(FALSE);
    EXPECT_TRUE(messages.empty());
    pEdit->SetWindowText("20.5");
    CString strProbe;
    pEdit->GetWindowText(strProbe);
    EXPECT_EQ(strProbe, "20.5");
    // The panel reports what the edit holds, 20.5, while the analysis still remembers 20, because
    // nothing has been recalculated yet.
    EXPECT_EQ(m_unchecked.GetSigma(), 20.5);
    EXPECT_EQ(CStrategyAnalysisDlg::GetLastSigma(), 20.0);
    const int nPoints = m_analysis.GetLegList().m_curve.GetPointCount();
    // One value just above the range and the excluded zero. Each refusal puts 20 back and leaves
    // the curve with as many points as before.
    for (const char* pszRefused : {"20.5", "0"}) {
        pEdit->SetWindowText(pszRefused);
        m_analysis.Recalculate(FALSE);
        CString strText;
        pEdit->GetWindowText(strText);
        EXPECT_EQ(strText, "20") << pszRefused;
        EXPECT_EQ(m_analysis.GetLegList().m_curve.GetPointCount(), nPoints) << pszRefused;
    }
    // Taken back before the last checks, so a failed one cannot leave the table installed for
    // later tests.
    muSetWindowCalls(NULL);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "標準差倍數須大於0且不大於20");
}

TEST_F(StrategyPanelsTest, TabsSeriesAndLegFilterChooseWhatIsShown)
{
    CreatePanels(&m_stat);
    AddBullCallSpread();
    CComboBox* pSeries = static_cast<CComboBox*>(m_analysis.GetDlgItem(STRATEGY_ANALYSIS_SERIES));
    CComboBox* pLegs = static_cast<CComboBox*>(m_analysis.GetDlgItem(STRATEGY_ANALYSIS_LEGS));
    CWnd* pSlider = m_analysis.GetDlgItem(STRATEGY_ANALYSIS_SLIDER);
    CWnd* pDays = m_analysis.GetDlgItem(STRATEGY_ANALYSIS_DAYS);
    CWnd* pLabel = m_analysis.GetDlgItem(STRATEGY_ANALYSIS_DAYS_LABEL);
    // SetCurSel does not notify the parent as a user's choice does, so the notification is sent by
    // hand.
    const auto select = [&](CComboBox* pCombo, int nEntry) {
        pCombo->SetCurSel(nEntry);
        m_analysis.SendMessage(WM_COMMAND, MAKEWPARAM(pCombo->GetDlgCtrlID(), CBN_SELCHANGE),
            reinterpret_cast<LPARAM>(pCombo->GetSafeHwnd()));
    };
    ASSERT_EQ(pSeries->GetCount(), 6);
    // Series 2 does not depend on the chosen days, so the three day controls go grey.
    select(pSeries, 2);
    EXPECT_EQ(m_analysis.GetLegList().m_nSeries, 2);
    for (CWnd* pWnd : {pSlider, pDays, pLabel})
        EXPECT_FALSE(pWnd->IsWindowEnabled());
    m_analysis.GetTabControl().SetCurSel(1);
    PumpUntilIdle();
    EXPECT_EQ(pSeries->GetCurSel(), 0);
    EXPECT_FALSE(pSeries->IsWindowEnabled());
    for (CWnd* pWnd : {pSlider, pDays, pLabel})
        EXPECT_TRUE(pWnd->IsWindowEnabled());
    // The table tab shows series 0 in a locked combo but leaves the chart's own choice untouched.
    // That is how the return to tab 0 finds series 2 again and disables the slider once more.
    EXPECT_EQ(m_analysis.GetLegList().m_nSeries, 2);

    // The table: a row a point of the strategy's curve; a selected row stays
    // selected, by its price, when the days move.
    CStrategyPLListCtrl& table = m_analysis.GetTable();
    CStrategyCurve& combination = m_analysis.GetLegList().m_curve;
    ASSERT_EQ(table.GetItemCount(), combination.GetPointCount());
    // A row in the middle has neighbours on both sides, so a selection that slipped by one row
    // would be noticed.
    const int nRow = combination.GetPointCount() / 2;
    table.SetItemState(nRow, LVIS_SELECTED, LVIS_SELECTED);
    const int nPrice = combination.GetPoint(nRow)->nPrice;
    EXPECT_EQ(table.m_nSelectedPrice, nPrice);
    EXPECT_EQ(table.GetItemText(nRow, 0), CStrategyPLListCtrl::CellText(combination.GetPoint(nRow), 0));
    pDays->SetWindowText("2");
    // The new days compute the points again, so the row is looked up afresh and compared by price,
    // not by its old index or pointer.
    const int nSelected = table.GetNextItem(-1, LVNI_SELECTED);
    ASSERT_GE(nSelected, 0);
    EXPECT_EQ(reinterpret_cast<StrategyCurvePoint*>(table.GetItemData(nSelected))->nPrice, nPrice);
    // With the second leg chosen the table lists that leg's points.
    select(pLegs, 3);
    // Each row's item data is the address of its curve point, so equal addresses prove that the
    // table lists this leg's own curve.
    EXPECT_EQ(reinterpret_cast<StrategyCurvePoint*>(table.GetItemData(0)),
        m_analysis.GetLegList().GetLeg(1)->m_curve.GetPoint(0));

    m_analysis.GetTabControl().SetCurSel(0);
    PumpUntilIdle();
    EXPECT_EQ(pSeries->GetCurSel(), 2);
    EXPECT_TRUE(pSeries->IsWindowEnabled());
    EXPECT_FALSE(pSlider->IsWindowEnabled());

    // A leg's side changed: the combo is filled again, all curves shown.
    COrder* pSold = m_analysis.GetLegList().GetLeg(1)->m_pOrder;
    // The order alone is changed; the item keeps the old side until RefreshLeg reads the order
    // again.
    pSold->SetSide('B');
    EXPECT_TRUE(m_analysis.RefreshLeg(pSold));
    EXPECT_EQ(pLegs->GetCurSel(), 0);
    EXPECT_EQ(m_analysis.GetLegList().m_nLegFilter, 0);
    EXPECT_EQ(m_analysis.GetLegList().GetItems()[1].nBuy, 1);
    COrder stranger;
    EXPECT_FALSE(m_analysis.RefreshLeg(&stranger));
}

TEST_F(StrategyPanelsTest, TheChartDrawsTheChosenCurvesAndReadsThemOutUnderTheMouse)
{
    CreatePanels(&m_stat);
    AddBullCallSpread();
    CStrategyPLChart& chart = m_analysis.GetChart();
    CStrategyLegList& legs = m_analysis.GetLegList();
    // Painted now, because the plot rectangle and the points' screen places are read next.
    chart.UpdateWindow();
    PumpUntilIdle();
    const CRect rcPlot = chart.GetPlotRect();
    ASSERT_FALSE(rcPlot.IsRectEmpty());
    // Zero lies at mid-height, so gain and loss share one scale. The range is the larger size of
    // the two ends: -5000 to 2000 gives 5000.
    EXPECT_EQ(chart.GetZeroY(), rcPlot.bottom - rcPlot.Height() / 2);
    EXPECT_DOUBLE_EQ(chart.GetValueRange(0), std::max(std::fabs(legs.m_ranges[0][0]), std::fabs(legs.m_ranges[0][1])));
    // The plot's height spans twice the range. With a height of 400 and a range of 1000, 40 pixels
    // above zero is 40 * 2 * 1000 / 400 = 200.
    EXPECT_DOUBLE_EQ(chart.ValueFromY(chart.GetZeroY() - 40, 0), 40 * 2 * chart.GetValueRange(0) / rcPlot.Height());

    // Leg filter 3 draws the second leg alone; its points take screen places.
    legs.m_nLegFilter = 3;
    // The filter was written straight into the list, so the curves and the chart have to be
    // brought up to date by hand. The new points start at x 0, which shows below which curves were
    // not drawn.
    m_analysis.Recalculate(FALSE);
    chart.UpdateWindow();
    PumpUntilIdle();
    const int nLast = legs.m_curve.GetPointCount() - 1;
    EXPECT_EQ(legs.m_curve.GetPoint(nLast)->positions[0].x, 0);
    EXPECT_EQ(legs.GetLeg(0)->m_curve.GetPoint(nLast)->positions[0].x, 0);
    EXPECT_GT(legs.GetLeg(1)->m_curve.GetPoint(nLast)->positions[0].x, rcPlot.left);
    legs.m_nLegFilter = 0;
    m_analysis.Recalculate(FALSE);
    chart.UpdateWindow();
    PumpUntilIdle();

    // The mouse in the plot: the popup reads out the nearest point of every curve.
    const int x = rcPlot.left + rcPlot.Width() / 3;
    MoveMouse(chart.GetSafeHwnd(), x, rcPlot.top + 20);
    PumpUntilIdle();
    CStrategyPLTip& tip = chart.GetTip();
    EXPECT_TRUE(chart.IsReadoutRunning());
    EXPECT_TRUE(tip.IsWindowVisible());
    BOOL bExact = FALSE;
    // Asks the curve the same question as the chart, at the same x, so the popup must name the
    // price of this point.
    const int nIndex = legs.m_curve.FindNearestPoint(0, x, &bExact, nullptr);
    ASSERT_GE(nIndex, 0);
    EXPECT_EQ(tip.m_nPrice, legs.m_curve.GetPoint(nIndex)->nPrice);
    // One line for the whole strategy and one for each of the two legs.
    ASSERT_EQ(tip.m_lines.GetSize(), 3);
    CString strLine;
    // A line is name, value and colour parted by commas, the colour as a decimal number: RGB(255,
    // 0, 0) is 255.
    strLine.Format("組合,%.4f,%d", legs.m_curve.GetPoint(nIndex)->values[0], static_cast<int>(RGB(255, 0, 0)));
    EXPECT_EQ(tip.m_lines[0], strLine);
    EXPECT_EQ(tip.m_lines[1].Find("買進-"), 0);
    EXPECT_EQ(tip.m_lines[2].Find("賣出-"), 0);

    // The right arrow moves the cursor, and the read-out with it, a pixel on.
    CPoint ptBefore;
    ::GetCursorPos(&ptBefore);
    PressKey(chart.GetSafeHwnd(), VK_RIGHT);
    PumpUntilIdle();
    CPoint ptAfter;
    ::GetCursorPos(&ptAfter);
    EXPECT_EQ(ptAfter, CPoint(ptBefore.x + 1, ptBefore.y));

    // A click on the popup hides it and reaches the chart beneath.
    CRect rcTip, rcChart;
    tip.GetWindowRect(&rcTip);
    chart.GetWindowRect(&rcChart);
    ASSERT_TRUE(rcChart.PtInRect(rcTip.CenterPoint()));
    // Makes sure the popup really is the topmost window at that point. Otherwise the click would
    // reach the chart anyway and prove nothing.
    ASSERT_EQ(::WindowFromPoint(rcTip.CenterPoint()), tip.GetSafeHwnd());
    CMessageSpy beneath(chart.GetSafeHwnd());
    ButtonOnScreen(WM_LBUTTONDOWN, rcTip.CenterPoint());
    PumpUntilIdle();
    ButtonOnScreen(WM_LBUTTONUP, rcTip.CenterPoint());
    PumpUntilIdle();
    EXPECT_FALSE(tip.IsWindowVisible());
    EXPECT_EQ(beneath.Count(WM_LBUTTONDOWN), 1);
    ASSERT_GE(beneath.Count(WM_MOUSEACTIVATE), 1);

    // The panel's colour message recolours the strategy's curve or a leg's.
    m_analysis.SendMessage(STRATEGY_WM_ANALYSIS, 0, RGB(1, 2, 3));
    m_analysis.SendMessage(STRATEGY_WM_ANALYSIS, 2, RGB(4, 5, 6));
    // The first parameter picks the curve: 0 is the strategy's and 2 is leg 1, so 9 names no leg
    // here. The call answers 1 and the colours set before it stay.
    EXPECT_EQ(m_analysis.SendMessage(STRATEGY_WM_ANALYSIS, 9, RGB(7, 8, 9)), 1);
    EXPECT_EQ(legs.m_curve.m_crColor, RGB(1, 2, 3));
    EXPECT_EQ(legs.GetLeg(1)->m_curve.m_crColor, RGB(4, 5, 6));

    // Leaving the plot ends the read-out.
    MoveMouse(chart.GetSafeHwnd(), 2, 2);
    PumpUntilIdle();
    EXPECT_FALSE(chart.IsReadoutRunning());
    EXPECT_FALSE(tip.IsWindowVisible());
    // The point (-1, -1) stands for no mouse in the plot.
    EXPECT_EQ(chart.GetMousePoint(), CPoint(-1, -1));
}

TEST_F(StrategyPanelsTest, TheNextMonthsIronCondorIsPicturedWithItsReadout)
{
    CreatePanels(&m_stat);
    // Puts three and one strikes below bought and sold, calls one and three
    // above sold and bought.
    for (auto [nStep, bCall, cSide] : {std::tuple {-3, FALSE, 'B'}, std::tuple {-1, FALSE, 'S'},
             std::tuple {1, TRUE, 'S'}, std::tuple {3, TRUE, 'B'}}) {
        CSymbolInfoFutOpt* pInfo = zultest::CStrategyLegs::Option(nStep, bCall, 1);
        ASSERT_NE(pInfo, nullptr);
        COrder* pOrder = m_legs.Leg(pInfo, cSide, 1, 0);
        pOrder->SetPrice(pOrder->m_dPrice2);
        ASSERT_TRUE(m_analysis.AddLeg(pOrder));
    }
    CStrategyLegList& legs = m_analysis.GetLegList();
    // At the expiry: the condor's flat top between its sold strikes.
    m_analysis.GetDlgItem(STRATEGY_ANALYSIS_DAYS)->SetWindowText("1");
    // The profit between the sold strikes turns to loss once on each side, hence two break-evens.
    ASSERT_EQ(legs.m_breakEvens.GetSize(), 2);
    EXPECT_GT(legs.m_stats[3], 0);
    EXPECT_LT(legs.m_stats[5], 0);
    CStrategyPLChart& chart = m_analysis.GetChart();
    chart.UpdateWindow();
    PumpUntilIdle();
    const CRect rcPlot = chart.GetPlotRect();
    MoveMouse(chart.GetSafeHwnd(), rcPlot.CenterPoint().x, rcPlot.top + rcPlot.Height() / 3);
    PumpUntilIdle();
    ASSERT_TRUE(chart.GetTip().IsWindowVisible());
    // The strategy's line and those of its four legs.
    EXPECT_EQ(chart.GetTip().m_lines.GetSize(), 5);
    SaveWindowPng(m_analysis.GetSafeHwnd(), "panes/option/strategy-payoff");
    SaveWindowPng(chart.GetTip().GetSafeHwnd(), "panes/option/strategy-payoff-readout");

    // The price labels under the plot stand apart: inked columns closer
    // than a digit's width belong to one label, which is never wider than
    // the widest price. The chart is made as wide as puts a hundred points
    // just over one label's width apart.
    CClientDC dc(&chart);
    CFont* pOldFont = dc.SelectObject(XTPPaintManager()->GetRegularFont());
    // Prices have five digits here, so five nines stand for the widest label.
    const CSize sizeLabel = dc.GetTextExtent(CString("99999"));
    dc.SelectObject(pOldFont);
    const int nPoints = legs.m_curve.GetPointCount();
    ASSERT_GT(nPoints, 0);
    CRect rcWindow;
    chart.GetWindowRect(&rcWindow);
    chart.GetParent()->ScreenToClient(&rcWindow);
    BOOL bFound = FALSE;
    // Tries one width after another, since the plot's share of the window is known only after
    // painting. The redraw is immediate so that GetPlotRect is current.
    for (int w = 200; w < 2000 && !bFound; ++w) {
        chart.MoveWindow(rcWindow.left, rcWindow.top, w, rcWindow.Height(), FALSE);
        chart.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        const double dSpacing = static_cast<double>(chart.GetPlotRect().Width()) / nPoints * 100;
        // Accepts a spacing barely above one label: with a label of 30 pixels, at least 31 and
        // under 35. Labels a hundred points apart then just fit, the case in which they would
        // first run together.
        bFound = dSpacing >= sizeLabel.cx + 1 && dSpacing < sizeLabel.cx + sizeLabel.cx / 5 - 1;
    }
    ASSERT_TRUE(bFound);
    PumpUntilIdle();
    const CRect rcPlotNow = chart.GetPlotRect();
    // Taken from the band between the axis and the labels, as the background colour.
    const COLORREF crBack = dc.GetPixel(rcPlotNow.left + 2, rcPlotNow.bottom + sizeLabel.cy / 4);
    // What of the chart its parent shows.
    CRect rcShown;
    chart.GetParent()->GetClientRect(&rcShown);
    chart.GetParent()->ClientToScreen(&rcShown);
    chart.ScreenToClient(&rcShown);
    CRect rcClient;
    chart.GetClientRect(&rcClient);
    // Pixels outside the parent's client area are clipped and cannot be read back, so the scan
    // keeps to what is visible.
    rcShown.IntersectRect(&rcShown, &rcClient);
    std::vector<int> inked;
    for (int x = rcShown.left; x < rcShown.right - sizeLabel.cx; ++x) {
        for (int y = rcPlotNow.bottom + sizeLabel.cy / 2; y < rcPlotNow.bottom + 2 * sizeLabel.cy; ++y)
            if (dc.GetPixel(x, y) != crBack) {
                // One inked pixel is enough for a column, so each x is listed once and in rising
                // order.
                inked.push_back(x);
                break;
            }
    }
    ASSERT_FALSE(inked.empty());
    const int nDigit = sizeLabel.cx / 5;
    int nLabels = 1;
    int nStart = inked.front();
    // Runs one step past the end so that the last label is measured too. With a digit of 6 pixels,
    // columns 10, 11, 12, 40 split at the gap of 28, and the first label is 3 wide.
    for (size_t i = 1; i <= inked.size(); ++i) {
        if (i < inked.size() && inked[i] - inked[i - 1] < nDigit)
            continue;
        EXPECT_LE(inked[i - 1] - nStart + 1, sizeLabel.cx + 1) << "labels from x " << nStart << " run together";
        if (i < inked.size()) {
            nStart = inked[i];
            ++nLabels;
        }
    }
    EXPECT_GE(nLabels, 3);
    SaveWindowPng(m_stat.GetSafeHwnd(), "panes/option/strategy-stats");
}

TEST(StrategyPLChartScale, PriceLabelsStartAtAWholeHundredAndNeverCrowd)
{
    int nOffset = -1;
    // The label is rounded up to a hundred and the offset is its distance in pixels: from 17850 to
    // 17900 is 50 points at 2.0 each, so 100. A start on a hundred needs no offset.
    EXPECT_EQ(CStrategyPLChart::FirstLabel(17850, 2.0, 1, &nOffset), 17900);
    EXPECT_EQ(nOffset, 100);
    EXPECT_EQ(CStrategyPLChart::FirstLabel(17800, 2.0, 1, &nOffset), 17800);
    EXPECT_EQ(nOffset, 0);
    // The expected steps rise by 100, then 200, then 300: 100, 200, 400, 700. At 0.1 pixels a
    // point and a label of 60, 400 gives only 40 pixels and 700 gives 70. A point width of 0 can
    // never fit, so the search has to end by itself: fifty such rises make 127600.
    struct CCase {
        double dPointWidth;
        int nLabelWidth;
        int nStep;
    } cases[] = {{1.0, 40, 100}, {0.3, 40, 200}, {0.1, 40, 400}, {0.1, 60, 700}, {0.0, 40, 127600}};
    for (const CCase& c : cases)
        EXPECT_EQ(CStrategyPLChart::LabelStep(c.dPointWidth, 1, c.nLabelWidth), c.nStep) << c.dPointWidth;
}

TEST(StrategyCurveReadout, TheExactPointElseTheNearestTheLeftOneOnATie)
{
    CStrategyCurve curve;
    for (int i = 0; i < 3; ++i) {
        // The three points stand at x 10, 20 and 30.
        curve.AddPoint(i, 100 + i, 0)->positions[0].x = 10 + 10 * i;
    }
    BOOL bExact = FALSE;
    int nX = 0;
    EXPECT_EQ(curve.FindNearestPoint(0, 20, &bExact, &nX), 1);
    EXPECT_TRUE(bExact);
    // 15 is 5 away from both neighbours and goes to the left one, whose x comes back in nX. 16 is
    // nearer to 20, and 99 lies past the end, so the last point answers.
    EXPECT_EQ(curve.FindNearestPoint(0, 15, &bExact, &nX), 0);
    EXPECT_FALSE(bExact);
    EXPECT_EQ(nX, 10);
    EXPECT_EQ(curve.FindNearestPoint(0, 16, &bExact, &nX), 1);
    EXPECT_EQ(curve.FindNearestPoint(0, 99, &bExact, &nX), 2);
    CStrategyCurve empty;
    // An empty curve has no index to give, so callers must check for -1 before GetPoint.
    EXPECT_EQ(empty.FindNearestPoint(0, 5, &bExact, &nX), -1);
}

TEST_F(StrategyPanelsTest, ThePopupStaysInsideTheWorkArea)
{
    CStrategyPLTip tip;
    ASSERT_TRUE(tip.Create(CWnd::FromHandle(m_hParent)));
    tip.m_lines.Add("a,1,0");
    const CRect rcWork = CXTPDrawHelpers::GetWorkArea(CPoint(100, 100));
    // Near the bottom right corner the popup would run off the screen and has to be shifted; near
    // the top left there is room for it.
    for (CPoint pt : {CPoint(rcWork.right - 5, rcWork.bottom - 5), CPoint(rcWork.left + 5, rcWork.top + 5)}) {
        const CRect rc = tip.PlaceAt(pt);
        EXPECT_GE(rc.left, rcWork.left);
        EXPECT_LE(rc.right, rcWork.right);
        EXPECT_LE(rc.bottom, rcWork.bottom);
    }
    // With room to spare the popup stands 11 pixels right of and 22 below the given point: 5 + 11
    // = 16 and 5 + 22 = 27.
    EXPECT_EQ(tip.PlaceAt(CPoint(rcWork.left + 5, rcWork.top + 5)).TopLeft(), CPoint(rcWork.left + 16, rcWork.top + 27));
    tip.DestroyWindow();
}

} // namespace
