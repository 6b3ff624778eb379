#include "pages/views/TeleViewWnd.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "pages/views/TextGridWnd.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "quotedata/StockMgr.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class TeleViewWndTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_pSaved = g_pStockMgr;
        g_pStockMgr = NULL;
        m_hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 900, 600);
        ASSERT_NE(m_hParent, nullptr);
        m_pView = new CTeleViewWnd;
        ASSERT_TRUE(m_pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 600),
            CWnd::FromHandle(m_hParent), 1));
        ASSERT_NE(m_pView->GetGrid(), nullptr);
    }
    void TearDown() override
    {
        DestroyWindow(m_hParent);
        g_pStockMgr = m_pSaved;
        ZNFini();
        CHeadlessDesktop::TearDown();
    }
    std::string Row(int nRow) const { return m_pView->GetGrid()->GetLine(nRow)->m_strText.GetString(); }

    CStockMgr* m_pSaved = NULL;
    HWND m_hParent = NULL;
    CTeleViewWnd* m_pView = NULL;
};

TEST_F(TeleViewWndTest, TheFirstPageFillsAGridOf23RowsOf80Columns)
{
    CTextGridWnd* pGrid = m_pView->GetGrid();
    EXPECT_EQ(pGrid->GetRowCount(), 23);
    EXPECT_EQ(pGrid->GetColumnCount(), 80);
    EXPECT_EQ(Row(0).substr(0, 7), "0100.HK");
    EXPECT_EQ(Row(1), std::string(80, '-'));
    CRect rcView;
    CRect rcGrid;
    m_pView->GetWindowRect(&rcView);
    pGrid->GetWindowRect(&rcGrid);
    EXPECT_LE(std::abs((rcGrid.left - rcView.left) - (rcView.right - rcGrid.right)), 1);
}

// Offsets are cells of the page: o lies in row o / 80, column o % 80.
TEST_F(TeleViewWndTest, PageBytesLandRowByRowAndStopAtTheLastRow)
{
    struct Case {
        int nStart;
        const char* pszData;
        int nRow;
        int nColumn;
        const char* pszExpected;
    } const cases[] = {
        {160, "ABC", 2, 0, "ABC"},
        {80 * 3 + 78, "WXYZ", 3, 78, "WX"},
        {80 * 3 + 78, "WXYZ", 4, 0, "YZ"},
        {80 * 22 + 79, "QR", 22, 79, "Q"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(m_pView->WriteFixPageText(c.nStart, c.pszData, static_cast<int>(strlen(c.pszData))));
        std::string strExpected = c.pszExpected;
        EXPECT_EQ(Row(c.nRow).substr(c.nColumn, strExpected.size()), strExpected) << c.nStart << " " << c.nRow;
    }
    EXPECT_TRUE(m_pView->WriteFixPageText(80 * 23, "Z", 1));
    EXPECT_FALSE(m_pView->WriteFixPageText(0, nullptr, 3));
    EXPECT_FALSE(m_pView->WriteFixPageText(0, "A", 0));
    EXPECT_FALSE(m_pView->WriteFixPageText(-1, "A", 1));
}

} // namespace
