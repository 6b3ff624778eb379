#include "tests/panes/quote/QuotePaneFixture.h"

#include "base/ModalGuard.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "panes/quote/BackProcProgressDlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// With the language pack, for the progress dialog.
class QuotePaneSortTest : public CQuotePanePackFixture {
protected:
    void ClickHeader(int nCol) { NotifyFromGrid(TABLE_NOTIFY_HEADERCLICK, nCol, 0); }

    std::vector<CString> Symbols()
    {
        std::vector<CString> symbols;
        for (const CQuoteRow& row : m_pPane->GetRows())
            symbols.push_back(row.strSymbol);
        return symbols;
    }

    // Of the rows whose quotes the pane holds: the screens about the cursor.
    std::vector<int> Lasts()
    {
        std::vector<int> lasts;
        for (const CQuoteRow& row : m_pPane->GetRows()) {
            CStockKey* pKey = m_pPane->GetRowKey(row.strSymbol);
            if (pKey == nullptr)
                break;
            lasts.push_back(pKey->GetField(MU_FIELD_LAST));
        }
        return lasts;
    }
};

const char kEight[] = "2330.TW,2317.TW,2454.TW,2308.TW,2382.TW,2412.TW,2881.TW,2882.TW";

} // namespace

TEST_F(QuotePaneSortTest, HeaderClicksStepDescendingAscendingUnsorted)
{
    ASSERT_NE(Open(kEight, 1, 1), nullptr);
    const std::vector<CString> listOrder = Symbols();
    CQuoteModeData& data = m_pPane->m_data;
    // Column 2 shows the last price.
    ClickHeader(2);
    EXPECT_EQ(m_pPane->GetSortOrder(), 1);
    std::vector<int> lasts = Lasts();
    EXPECT_TRUE(std::is_sorted(lasts.rbegin(), lasts.rend()));
    EXPECT_NE(lasts.front(), lasts.back());
    EXPECT_EQ(data.m_nSortColumn, 48);
    EXPECT_EQ(data.m_nAscending, 1);
    ASSERT_EQ(data.m_arrSortIdx.size(), listOrder.size());
    for (size_t i = 0; i < listOrder.size(); ++i)
        EXPECT_EQ(m_pPane->GetRows()[i].nIndex, static_cast<int>(data.m_arrSortIdx[i]));
    EXPECT_EQ(m_pPane->GetGrid(0)->GetItemOfRow(0), m_pPane->GetRows()[0].nIndex);

    ClickHeader(2);
    EXPECT_EQ(m_pPane->GetSortOrder(), 2);
    lasts = Lasts();
    EXPECT_TRUE(std::is_sorted(lasts.begin(), lasts.end()));

    ClickHeader(2);
    EXPECT_EQ(m_pPane->GetSortOrder(), 0);
    EXPECT_EQ(Symbols(), listOrder);
    EXPECT_EQ(data.m_nSortColumn, -1);
    EXPECT_EQ(data.m_arrSortIdxInList, (std::vector<UINT> {0, 1, 2, 3, 4, 5, 6, 7}));

    // Another column starts again at descending.
    ClickHeader(2);
    ClickHeader(4);
    EXPECT_EQ(m_pPane->GetSortOrder(), 1);
    EXPECT_EQ(data.m_nSortColumn, 79);
}

TEST_F(QuotePaneSortTest, TextFieldsAndTheMessageColumnSortByText)
{
    ASSERT_NE(Open(kEight, 1, 1), nullptr);
    ClickHeader(0);
    ClickHeader(0);
    // Ascending by code.
    std::vector<CString> symbols = Symbols();
    EXPECT_TRUE(std::is_sorted(symbols.begin(), symbols.end()));
    EXPECT_EQ(symbols.front(), "2308.TW");
    // The column after the title is the message field; no row has a message.
    ClickHeader(6);
    EXPECT_EQ(m_pPane->m_data.m_nSortColumn, QUOTE_SIGNAL_FIELD);
    for (const CQuoteRow& row : m_pPane->GetRows())
        EXPECT_EQ(row.strText, "--") << row.strSymbol;
    // Past that no field: nothing changes.
    ClickHeader(7);
    EXPECT_EQ(m_pPane->m_data.m_nSortColumn, QUOTE_SIGNAL_FIELD);
}

TEST_F(QuotePaneSortTest, TheCursorStaysOnItsSymbolAndTheScreenFollowsIt)
{
    // Two rows a screen, so the cursor's symbol may land on another page.
    ASSERT_NE(Open(kEight, 1, 1), nullptr);
    m_pPane->SetWindowPos(NULL, 0, 0, 600, 3 * m_pPane->GetGrid(0)->GetRowHeight() + 40, SWP_NOZORDER);
    PumpUntilIdle();
    ASSERT_LT(m_pPane->GetRowsPerScreen(), 8);
    // A click on the first row makes it the cursor row.
    NMTABLECELL info = {};
    info.hdr.idFrom = QUOTE_GRID_ID_BASE;
    info.hdr.code = TABLE_NOTIFY_CELLCLICK;
    info.nRow = 1;
    m_pPane->SendMessage(WM_NOTIFY, QUOTE_GRID_ID_BASE, reinterpret_cast<LPARAM>(&info));
    ASSERT_EQ(m_pPane->GetCurRow(), 1);
    const CString strCursor = m_pPane->GetRows()[1].strSymbol;
    for (int nClick = 0; nClick < 3; ++nClick) {
        ClickHeader(2);
        const int nCur = m_pPane->GetCurRow();
        EXPECT_EQ(m_pPane->GetRows()[static_cast<size_t>(nCur)].strSymbol, strCursor) << nClick;
        const int nStart = m_pPane->m_data.m_nScreenStart;
        EXPECT_GE(nCur, nStart) << nClick;
        EXPECT_LT(nCur, nStart + m_pPane->GetRowsPerScreen()) << nClick;
    }
}

TEST_F(QuotePaneSortTest, AHeaderClickUnderAnotherModalDialogDoesNotSort)
{
    ASSERT_NE(Open(kEight, 1, 1), nullptr);
    const std::vector<CString> listOrder = Symbols();
    {
        CModalGuard open;
        ClickHeader(2);
    }
    EXPECT_EQ(m_pPane->GetSortOrder(), 0);
    EXPECT_EQ(Symbols(), listOrder);
}

TEST_F(QuotePaneSortTest, ASavedOrderComesBackOnlyForTheSameRows)
{
    ASSERT_NE(Open(kEight, 1, 1), nullptr);
    ClickHeader(2);
    const std::vector<CString> sorted = Symbols();
    CQuoteModeData saved;
    saved.CopyFrom(&m_pPane->m_data);
    m_pPane->DestroyWindow();
    ASSERT_NE(Open(kEight, 1, 1), nullptr);
    m_pPane->m_data.CopyFrom(&saved);
    m_pPane->InitialUpdate();
    EXPECT_EQ(Symbols(), sorted);
    // An order of another list is dropped.
    m_pPane->m_data.m_arrSortIdx[0] = 99;
    m_pPane->InitialUpdate();
    EXPECT_NE(Symbols(), sorted);
    EXPECT_TRUE(m_pPane->m_data.m_arrSortIdxInList.empty());
}

TEST_F(QuotePaneSortTest, ASortWaitsForTheServersJobWhoseProgressShowsAndCanBeCancelled)
{
    // Over 99 symbols, so that the server reports progress before the end.
    std::string strCodes = kEight;
    for (int i = 0; i < 12; ++i)
        strCodes += std::string(",") + kEight;
    ASSERT_NE(Open(strCodes.c_str(), 1, 1), nullptr);
    TakeServerRecords();
    const std::vector<CString> listOrder = Symbols();
    ClickHeader(2);
    EXPECT_NE(m_pPane->GetBackProcJob(), 0);
    EXPECT_EQ(Symbols(), listOrder) << "sorted before the server had the items";
    ASSERT_TRUE(DeliverBackProcRecord());
    CBackProcProgressDlg* pDialog = m_pPane->GetProgressDlg();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_TRUE(pDialog->IsShown());
    EXPECT_EQ(CQuotePaneWnd::GetBackProcState(), QUOTE_BACKPROC_SHOWN);
    EXPECT_EQ(pDialog->GetText().Right(4), ": 0%");
    ASSERT_TRUE(DeliverBackProcRecord());
    EXPECT_FALSE(pDialog->IsShown());
    EXPECT_EQ(CQuotePaneWnd::GetBackProcState(), QUOTE_BACKPROC_IDLE);
    EXPECT_EQ(m_pPane->GetBackProcJob(), 0);
    const std::vector<int> lasts = Lasts();
    ASSERT_GE(lasts.size(), 8u);
    EXPECT_TRUE(std::is_sorted(lasts.rbegin(), lasts.rend()));
    EXPECT_NE(lasts.front(), lasts.back());
    const std::vector<CString> sorted = Symbols();

    // Cancelled: the last order stands, and the job's end sorts nothing.
    ClickHeader(2);
    ASSERT_TRUE(DeliverBackProcRecord());
    ASSERT_TRUE(pDialog->IsShown());
    pDialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_FALSE(pDialog->IsShown());
    EXPECT_EQ(m_pPane->GetSortOrder(), 1);
    EXPECT_EQ(m_pPane->m_data.m_nSortColumn, 48);
    EXPECT_EQ(m_pPane->m_data.m_nAscending, 1);
    ASSERT_TRUE(DeliverBackProcRecord());
    EXPECT_EQ(Symbols(), sorted);
}

// A user list of two sections: a sort orders each section by itself, the
// sub-title rows stay where they were and the cursor keeps its symbol.
TEST_F(QuotePaneSortTest, EachSectionSortsByItselfUnderItsSubTitle)
{
    ASSERT_NE(OpenOwnList("U_SECTIONS", "電子:,2330.TW,2317.TW,2454.TW,2308.TW,金融:,2881.TW,2882.TW,2891.TW", 2, 1),
        nullptr);
    ASSERT_EQ(m_pPane->GetRows().size(), 9U);
    ASSERT_FALSE(m_pPane->GetRows()[0].IsSymbolRow());
    ASSERT_FALSE(m_pPane->GetRows()[5].IsSymbolRow());
    m_pPane->SelectCell(2, QUOTE_GRID_ID_BASE);
    const CString strCursor = m_pPane->GetRows()[2].strSymbol;

    ClickHeader(2);
    EXPECT_EQ(m_pPane->GetSortOrder(), 1);
    const std::vector<CQuoteRow>& rows = m_pPane->GetRows();
    EXPECT_FALSE(rows[0].IsSymbolRow());
    EXPECT_FALSE(rows[5].IsSymbolRow());
    for (const auto& section : {std::pair<size_t, size_t>(1, 5), std::pair<size_t, size_t>(6, 9)}) {
        std::vector<int> lasts;
        for (size_t i = section.first; i < section.second; ++i)
            lasts.push_back(m_pPane->GetRowKey(rows[i].strSymbol)->GetField(MU_FIELD_LAST));
        EXPECT_TRUE(std::is_sorted(lasts.rbegin(), lasts.rend())) << section.first;
    }
    EXPECT_EQ(rows[static_cast<size_t>(m_pPane->GetCurRow())].strSymbol, strCursor);
    m_pPane->UpdateWindow();
    for (int i = 0; i < m_pPane->GetGridCount(); ++i)
        m_pPane->GetGrid(i)->UpdateWindow();
    SaveWindowPng(m_pPane->GetSafeHwnd(), "panes/quote-sorted");
}

// Two groups of four and one of one: sorting in groups orders each group of
// two or more by itself under its heading; over the whole list the headings
// gather behind the symbols, which sort as one.
TEST_F(QuotePaneSortTest, GroupsSortApartOnlyWhilePartialSortIsOn)
{
    ASSERT_NE(
        OpenOwnList("U_GROUPS", "電子:,2330.TW,2317.TW,2454.TW,2308.TW,金融:,2881.TW,2882.TW,2891.TW,2886.TW,其他:,1301.TW"),
        nullptr);
    ASSERT_EQ(m_pPane->GetRows().size(), 12U);
    EXPECT_EQ(m_pPane->m_data.m_nSubTitleCount, 3);
    std::vector<int> dividers;
    ASSERT_TRUE(m_pPane->GetDividerRows(dividers));
    EXPECT_EQ(dividers, (std::vector<int>{0, 5, 10}));
    std::vector<std::pair<int, int>> segments;
    m_pPane->GetSortSegments(segments);
    EXPECT_EQ(segments, (std::vector<std::pair<int, int>>{{1, 4}, {6, 9}}));

    const auto symbolsOf = [&](size_t nFirst, size_t nEnd) {
        std::vector<CString> symbols;
        for (size_t i = nFirst; i < nEnd; ++i)
            symbols.push_back(m_pPane->GetRows()[i].strSymbol);
        std::sort(symbols.begin(), symbols.end());
        return symbols;
    };
    const auto sortedDescending = [&](size_t nFirst, size_t nEnd) {
        std::vector<int> values;
        for (size_t i = nFirst; i < nEnd; ++i)
            values.push_back(m_pPane->GetRowKey(m_pPane->GetRows()[i].strSymbol)->GetField(MU_FIELD_CHANGE));
        return std::is_sorted(values.rbegin(), values.rend());
    };
    const std::vector<CString> first = symbolsOf(1, 5);
    const std::vector<CString> second = symbolsOf(6, 10);
    // Column 3 shows the change.
    ClickHeader(3);
    ASSERT_EQ(m_pPane->GetSortOrder(), 1);
    for (size_t nDivider : {0U, 5U, 10U})
        EXPECT_FALSE(m_pPane->GetRows()[nDivider].IsSymbolRow()) << nDivider;
    EXPECT_EQ(symbolsOf(1, 5), first);
    EXPECT_EQ(symbolsOf(6, 10), second);
    EXPECT_TRUE(sortedDescending(1, 5));
    EXPECT_TRUE(sortedDescending(6, 10));
    EXPECT_EQ(m_pPane->GetRows()[11].strSymbol, "1301.TW");
    m_pPane->Invalidate(TRUE);
    m_pPane->GetGrid(0)->Invalidate(TRUE);
    PumpUntilIdle();
    SaveWindowPng(m_pPane->GetSafeHwnd(), "panes/quote-partial-sort");

    m_pPane->TogglePartialSort();
    ASSERT_FALSE(m_pPane->m_data.m_bPartialSort);
    for (size_t i = 0; i < 9; ++i)
        EXPECT_TRUE(m_pPane->GetRows()[i].IsSymbolRow()) << i;
    for (size_t i = 9; i < 12; ++i)
        EXPECT_FALSE(m_pPane->GetRows()[i].IsSymbolRow()) << i;
    EXPECT_TRUE(sortedDescending(0, 9));
}
