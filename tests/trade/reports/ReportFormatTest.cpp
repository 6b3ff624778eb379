// What the account report windows share: their font pairs, price texts,
// query code numbers, the page indicator of a grid and its column menu.
#include "trade/reports/AuthMatchReportCtrl.h"
#include "trade/reports/ReportColumnMenu.h"
#include "trade/reports/ReportFonts.h"
#include "trade/reports/ReportFormat.h"
#include "trade/reports/ZulReportPaintManager.h"

#include "outside/muStock/StockAttr.h"
#include "platform/kit/XTPCommandBarsTracker.h"
#include "platform/user/ModalResponder.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Builds the symbol the price tests format with; the tests choose only the number of decimals.
CStockAttr Attr(int nDecimals)
{
    BaseAttr base;
    // Zeroed before the fields are filled, so what is not set below is zero rather than stack
    // garbage.
    memset(&base, 0, sizeof(base));
    strcpy(base.m_info.m_szCode, "2330.TW");
    base.m_nSymbolType = MU_TYPE_STOCK;
    base.m_nDecimals = nDecimals;
    CStockAttr attr;
    attr.SetAttr(base);
    return attr;
}

// The expected texts come from the symbol's own formatter, fed whole price units: at two decimals
// 12.35 is 1235 units.
CString PriceText(const CStockAttr& attr, int nUnits)
{
    CString text;
    attr.GetPriceString(nUnits, text, 0);
    return text;
}

}

TEST(ReportFormat, PricesRoundHalfAwayFromZeroAtTheSymbolsDecimals)
{
    const CStockAttr attr = Attr(2);
    EXPECT_EQ(FormatReportPrice(12.345, &attr, "%.1f"), PriceText(attr, 1235));
    EXPECT_EQ(FormatReportPrice(-12.345, &attr, "%.1f"), PriceText(attr, -1235));
    EXPECT_EQ(FormatReportPrice(0, &attr, "%.1f"), PriceText(attr, 0));
    EXPECT_EQ(FormatReportPrice(12.344, &attr, "%.1f"), PriceText(attr, 1234));
    EXPECT_EQ(FormatReportPrice(12.345, nullptr, "%.2f"), "12.35");
    EXPECT_TRUE(IsSymbolType6("2330.TW", nullptr) == false);
}

// Codes match whole and by case, so "f022" and "F0220" are as unknown as the empty text. Numbers
// begin at 1, which leaves 0 free to mean unknown.
TEST(ReportFormat, QueryCodesAreNumberedExactly)
{
    const struct {
        const char* pszCode;
        int nIndex;
    } cases[] = { { "F022", 1 }, { "F030", 2 }, { "F031", 3 }, { "F040", 4 }, { "Q011", 5 }, { "f022", 0 },
        { "F0220", 0 }, { "", 0 } };
    for (const auto& c : cases)
        EXPECT_EQ(GetQueryCodeIndex(c.pszCode), c.nIndex) << c.pszCode;
}

TEST(ReportFonts, SettersAnswerThePreviousValueAndAssignmentCopiesAll)
{
    // The four faces come first, then the four sizes in the same order: text, digit, second text,
    // second digit. That is why SetDigitSize answers 2 and SetTextSize2 answers 3.
    CReportFonts fonts("Text", "Digit", "Text2", "Digit2", 1, 2, 3, 4);
    EXPECT_EQ(fonts.SetTextFace("Other"), "Text");
    EXPECT_EQ(fonts.SetDigitSize(9), 2);
    CReportFonts copy;
    // Assigned after two setters ran, so the copy has to show both changed and untouched values.
    copy = fonts;
    EXPECT_EQ(copy.GetTextFace(), "Other");
    EXPECT_EQ(copy.GetDigitFace(), "Digit");
    EXPECT_EQ(copy.GetDigitSize(), 9);
    EXPECT_EQ(copy.SetTextSize2(7), 3);
    EXPECT_EQ(copy.SetDigitFace2("X"), "Digit2");
}

namespace {

// Keeps a real grid of four columns, numbered 0 to 3, in a popup window, so that scrolling and the
// menu work on live windows.
class ReportGridMenuTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        ASSERT_TRUE(m_window.CreateEx(0, nullptr, "report", WS_POPUP | WS_VISIBLE, 0, 0, 600, 400, nullptr, nullptr));
        ASSERT_TRUE(m_report.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), &m_window, 9703));
        // The grid takes over the paint manager and the columns; the fixture must not delete them.
        m_report.SetPaintManager(new CZulReportPaintManager());
        for (int i = 0; i < 4; ++i)
            m_report.AddColumn(new CXTPReportColumn(i, "C", 60));
    }
    void TearDown() override
    {
        // The grid goes before its parent window, and the base class is torn down last, the
        // reverse of SetUp.
        m_report.DestroyWindow();
        m_window.DestroyWindow();
        CLanguagePackDesktop::TearDown();
    }
    void AddRows(int nCount)
    {
        for (int i = 0; i < nCount; ++i) {
            auto* pRecord = new CXTPReportRecord();
            for (int c = 0; c < 4; ++c)
                pRecord->AddItem(new CXTPReportRecordItemText("1234"));
            m_report.AddRecord(pRecord);
        }
        // New records become rows only with Populate, so one call after the loop is enough. Rows
        // are added to those already there.
        m_report.Populate();
    }
    std::vector<bool> Visible()
    {
        std::vector<bool> visible;
        for (int i = 0; i < m_report.GetColumns()->GetCount(); ++i)
            visible.push_back(m_report.GetColumns()->GetAt(i)->IsVisible() != FALSE);
        return visible;
    }
    // The menu answered with nChoice; whether 499 was shown checked and
    // which items the menu held.
    BOOL Choose(UINT nChoice, const std::set<int>& excluded, std::vector<UINT>* pItems = nullptr,
        BOOL* pAllChecked = nullptr)
    {
        // Answers the menu's modal loop, which would otherwise wait for a user. It has to stay in
        // scope until ShowColumnMenu returns.
        CScopedModalResponder responder([&](const CModalRequest&, INT_PTR* pResult) {
            CXTPCommandBar* pPopup = CXTPCommandBarsTracker::Get()->Innermost();
            CXTPControls* pControls = pPopup != nullptr ? pPopup->GetControls() : nullptr;
            for (int i = 0; pControls != nullptr && i < pControls->GetCount(); ++i) {
                CXTPControl* pControl = pControls->GetAt(i);
                if (pItems != nullptr)
                    pItems->push_back(static_cast<UINT>(pControl->GetID()));
                // Items and check mark are read here because the popup is open only while the
                // responder runs.
                if (pAllChecked != nullptr && pControl->GetID() == ID_REPORT_ALLCOLUMNS)
                    *pAllChecked = pControl->GetChecked();
            }
            *pResult = static_cast<INT_PTR>(nChoice);
            return true;
        });
        // Starts as TRUE, so a FALSE answer proves that ShowColumnMenu wrote it.
        BOOL bResult = TRUE;
        ShowColumnMenu(nullptr, &bResult, &m_report, excluded);
        return bResult;
    }

    CWnd m_window;
    CAuthMatchReportCtrl m_report;
};

}

TEST_F(ReportGridMenuTest, PageTextFollowsTheTopRow)
{
    EXPECT_EQ(GetReportPageText(&m_report), "1/1");
    AddRows(3);
    EXPECT_EQ(GetReportPageText(&m_report), "1/1");
    m_report.GetRecords()->RemoveAll();
    AddRows(95);
    m_report.AdjustLayout();
    SCROLLINFO info {};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    ASSERT_TRUE(m_report.GetScrollInfo(SB_VERT, &info));
    // The page size is the divisor below and must not be zero.
    ASSERT_GT(info.nPage, 0u);
    // Whole division plus one: a range maximum of 94 with 20 rows a page would give 94 / 20 + 1 =
    // 5 pages.
    const int nPages = static_cast<int>(static_cast<UINT>(info.nMax) / info.nPage + 1);
    ASSERT_GT(nPages, 1);
    CString expected;
    expected.Format("1/%d", nPages);
    EXPECT_EQ(GetReportPageText(&m_report), expected);
    // One arrow-down, not a page-down, is enough to turn the first number to 2.
    m_report.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    expected.Format("2/%d", nPages);
    EXPECT_EQ(GetReportPageText(&m_report), expected);
    EXPECT_EQ(GetReportPageText(nullptr), "1/1");
}

TEST_F(ReportGridMenuTest, ColumnMenuShowsAndHidesTheOfferedColumns)
{
    AddRows(2);
    std::vector<UINT> items;
    BOOL bAllChecked = FALSE;
    // Column commands are 500 plus the column index, so excluding column 1 leaves out 501.
    // Choosing the checked 499 hides the offered columns, while the excluded one stays visible.
    EXPECT_TRUE(Choose(ID_REPORT_ALLCOLUMNS, { 1 }, &items, &bAllChecked));
    EXPECT_TRUE(bAllChecked);
    EXPECT_EQ(items, (std::vector<UINT> { 499, 500, 502, 503, 498 }));
    EXPECT_EQ(Visible(), (std::vector<bool> { false, true, false, false }));

    // Set to TRUE so that the FALSE below must come from the menu; 499 is unchecked while offered
    // columns are hidden.
    bAllChecked = TRUE;
    EXPECT_TRUE(Choose(ID_REPORT_ALLCOLUMNS, { 1 }, nullptr, &bAllChecked));
    EXPECT_FALSE(bAllChecked);
    EXPECT_EQ(Visible(), (std::vector<bool> { true, true, true, true }));

    EXPECT_TRUE(Choose(ID_REPORT_COLUMN_FIRST + 2, {}));
    EXPECT_EQ(Visible(), (std::vector<bool> { true, true, false, true }));
    EXPECT_TRUE(Choose(ID_REPORT_FITCOLUMNS, {}));

    // A choice of 0 is a menu closed without a command: the answer is FALSE and the columns stay
    // as they were.
    EXPECT_FALSE(Choose(0, {}));
    EXPECT_EQ(Visible(), (std::vector<bool> { true, true, false, true }));
}
