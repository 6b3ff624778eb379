// The quote boards at every font size the pane's strip steps through, over
// several widths: each figure drawn is drawn whole inside the board, none
// over another, every figure of the small size is still drawn, and the board
// settles after the step.
#include "panes/tick/TickQuoteWnd.h"

#include "panes/tick/TickOddLotTradeWnd.h"

#include "base/FontSetting.h"
#include "tests/panes/tick/TickQuoteBoardDesktop.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

class TickQuoteFontStepsTest : public CTickQuoteBoardDesktop {
protected:
    // A call of the month the market lists that day, at its first strike.
    static std::string ListedCall()
    {
        for (int nStrike = 5000; nStrike <= 40000; nStrike += 50) {
            const std::string strCode = "TXO202406C" + std::to_string(nStrike) + ".TF";
            if (ZNSimFindSymbol(strCode.c_str()) >= 0)
                return strCode;
        }
        return std::string();
    }

    // The value fields the last paint drew.
    static std::set<int> DrawnFields(const CTickQuoteWnd* pBoard)
    {
        std::set<int> fields;
        for (const auto& area : pBoard->GetFieldAreas())
            fields.insert(area.second);
        return fields;
    }

    // What the figures of the last paint look like, for comparing two paints.
    static std::vector<std::string> Figures(const CTickQuoteWnd* pBoard)
    {
        std::vector<std::string> figures;
        for (const auto& figure : pBoard->GetDrawnFigures()) {
            CString strLine;
            strLine.Format("%s@%d,%d,%d,%d", figure.strShown.GetString(), figure.rcText.left, figure.rcText.top,
                           figure.rcText.right, figure.rcText.bottom);
            figures.emplace_back(strLine.GetString());
        }
        return figures;
    }

    // The board at nSize as the strip's step leaves it: the pane's size
    // changed, the board told, the messages pumped and the board painted.
    void StepTo(CTickQuoteWnd* pBoard, int nSize)
    {
        m_pPane->m_data.SetFontSize(nSize);
        pBoard->OnChangeFontSize();
        PumpUntilIdle();
        pBoard->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    }

    // Every symbol of the market's kinds over three widths, at each size of
    // the table from the smallest up.
    template <class TBoard>
    void CheckEveryFontSize()
    {
        const std::array<int, 15>& sizes = CFontSetting::GetSizeTable();
        const std::string strCall = ListedCall();
        ASSERT_FALSE(strCall.empty());
        // An index, a stock, a future, an option and a Hong Kong stock:
        // display types 3, 4 (three templates) and 5.
        for (const std::string& strSymbol : {std::string("TSE.TW"), std::string("2330.TW"),
                                             std::string("FITX202406.TF"), strCall, std::string("0700.HK")}) {
            for (int nWidth : {240, 340, 480}) {
                SCOPED_TRACE(strSymbol + " " + std::to_string(nWidth));
                m_nFontSize = sizes.front();
                CTickQuoteWnd* pBoard = Open<TBoard>(strSymbol.c_str(), nWidth, 1000);
                ASSERT_NE(pBoard, nullptr);
                StepTo(pBoard, sizes.front());
                const std::set<int> smallFields = DrawnFields(pBoard);
                ASSERT_GT(smallFields.size(), 10u);
                CRect rcBoard;
                pBoard->GetClientRect(&rcBoard);
                rcBoard.DeflateRect(1, 1);
                for (int nSize : sizes) {
                    SCOPED_TRACE(nSize);
                    StepTo(pBoard, nSize);
                    CheckFigures(pBoard, rcBoard);
                    // The boards stay tall enough for every row at the large sizes.
                    for (int nField : smallFields)
                        EXPECT_EQ(DrawnFields(pBoard).count(nField), 1u) << "field " << nField;
                    // Settled: the paint asked for no other, and paints alike again.
                    EXPECT_FALSE(::GetUpdateRect(pBoard->GetSafeHwnd(), NULL, FALSE));
                    const std::vector<std::string> first = Figures(pBoard);
                    pBoard->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
                    EXPECT_EQ(Figures(pBoard), first);
                }
                Close();
            }
        }
    }

    // Each figure whole, within the board and clear of the others.
    static void CheckFigures(const CTickQuoteWnd* pBoard, CRect rcBoard)
    {
        const auto& figures = pBoard->GetDrawnFigures();
        ASSERT_FALSE(figures.empty());
        for (size_t i = 0; i < figures.size(); ++i) {
            const auto& figure = figures[i];
            EXPECT_EQ(figure.strShown, figure.strText);
            EXPECT_GE(figure.rcText.left, rcBoard.left) << figure.strText.GetString();
            EXPECT_LE(figure.rcText.right, rcBoard.right) << figure.strText.GetString();
            for (size_t j = 0; j < i; ++j) {
                CRect rcBoth;
                EXPECT_FALSE(rcBoth.IntersectRect(&figure.rcText, &figures[j].rcText))
                    << figure.strText.GetString() << " over " << figures[j].strText.GetString();
            }
        }
    }

    void Close()
    {
        m_hub.RemoveNotifyWnd(m_pPane->GetSafeHwnd());
        m_pPane->DestroyWindow();
        m_pPane = NULL;
        m_pBoard.reset();
    }
};

TEST_F(TickQuoteFontStepsTest, EveryFigureIsDrawnWholeAtEveryFontSize)
{
    CheckEveryFontSize<CTickQuoteWnd>();
}

// The board under its odd-lot name measures and places while it draws.
TEST_F(TickQuoteFontStepsTest, TheBoardThatPlacesWhileItDrawsKeepsFiguresWholeToo)
{
    CheckEveryFontSize<CTickOddLotTradeWnd>();
}

// While quotes stream at a large size the board draws its figures whole and
// leaves the pane as it was.
TEST_F(TickQuoteFontStepsTest, StreamingQuotesAtALargeSizeKeepFiguresWhole)
{
    m_nFontSize = 24;
    CTickQuoteWnd* pBoard = Open("TSE.TW", 300, 600);
    ASSERT_NE(pBoard, nullptr);
    CRect rcPane;
    m_pPane->GetWindowRect(&rcPane);
    for (int nRound = 0; nRound < 5; ++nRound) {
        ZNSimAdvance(20000);
        Deliver();
        pBoard->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        ASSERT_FALSE(pBoard->GetDrawnFigures().empty());
        for (const auto& figure : pBoard->GetDrawnFigures())
            EXPECT_EQ(figure.strShown, figure.strText) << "round " << nRound;
        CRect rcNow;
        m_pPane->GetWindowRect(&rcNow);
        EXPECT_EQ(rcNow, rcPane);
        EXPECT_FALSE(::GetUpdateRect(pBoard->GetSafeHwnd(), NULL, FALSE));
    }
}

} // namespace
