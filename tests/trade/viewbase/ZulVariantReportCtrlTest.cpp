// The grid of stacked cells: rows as tall as their tallest stack, columns
// as wide as their widest line as numbers show, two lines drawn one above
// the other, and a sort over stacked and plain cells that keeps the stacked
// rows in their order.
#include "trade/viewbase/ZulVariantReportCtrl.h"

#include "outside/muTrade/OrderUtil.h"
#include "platform/test/desktop/Artifacts.h"
#include "tests/trade/viewbase/ReportGridFixture.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/VariantReportRow.h"
#include "trade/viewbase/ZulReportRecordItemVariant.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Each test gets a live report grid inside a popup owner window, with item 0 as the plain column
// and item 1 as the stacked one. Tests add records through AddRow or by hand, then call Populate,
// which turns records into the rows that GetRows returns. Rows must therefore be read after
// Populate, and read again after the next one.
class ZulVariantReportCtrlTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        ASSERT_TRUE(m_owner.CreateEx(0, nullptr, "grid", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
        ASSERT_TRUE(m_grid.CreateReport(&m_owner, kGridID, CRect(0, 0, 400, 300), 74, 0x50810115));
        const COLUMNDESC desc[] = {
            {RUNTIME_CLASS(CMutReportCol), 0, 0, 80, -1, true, DT_LEFT, false, true, true},
            {RUNTIME_CLASS(CMutReportCol), 1, 0, 120, -1, true, DT_LEFT, false, true, true},
        };
        ASSERT_TRUE(InitReportColumns(&m_grid, desc, 2));
    }
    void TearDown() override
    {
        // Teardown runs in the reverse order of SetUp: the child grid goes before the window that
        // holds it, and the shared report managers are let go only once no grid window is left.
        m_grid.DestroyWindow();
        m_owner.DestroyWindow();
        ReleaseSharedReportManagers();
        CLanguagePackDesktop::TearDown();
    }

    // A row of a plain cell and a stack of the lines given (an empty text
    // for each empty one).
    CXTPReportRecord* AddRow(const char* pszPlain, std::initializer_list<const char*> lines, int nHeight = 0)
    {
        // The record takes over the items added to it and the grid takes over the record, so
        // nothing is deleted here. The returned pointer is borrowed and lasts as long as the grid
        // keeps the record.
        auto* pRecord = new CXTPReportRecord;
        pRecord->AddItem(new CXTPReportRecordItemText(pszPlain));
        auto* pStack = new CZulReportRecordItemVariant;
        // Every line of one stack gets the same nHeight. The default of 0 fixes no height, so
        // tests that care about a fixed one pass it themselves.
        for (const char* pszLine : lines)
            pStack->AddSubItem(new CXTPReportRecordItemText(pszLine), nHeight);
        pRecord->AddItem(pStack);
        return m_grid.AddRecord(pRecord);
    }
    int TextHeight()
    {
        CClientDC dc(&m_grid);
        CFont* pOld = dc.SelectObject(m_grid.GetPaintManager()->GetTextFont());
        // The height of a text extent comes from the selected font and not from the characters, so
        // any non-empty sample gives the same number.
        const int nHeight = dc.GetTextExtent("2027/01/01").cy;
        dc.SelectObject(pOld);
        return nHeight;
    }

    CGridOwner m_owner;
    CZulVariantReportCtrl m_grid;
};

TEST_F(ZulVariantReportCtrlTest, ARowIsAsTallAsItsTallestStackOfShownLines)
{
    // This record has a single item and so nothing at all in the stacked column, which makes row 0
    // the case without a stack.
    CXTPReportRecord* pPlain = m_grid.AddRecord(new CXTPReportRecord);
    pPlain->AddItem(new CXTPReportRecordItemText("plain"));
    AddRow("two", {"2027/01/01", "2027/12/31"});
    // The fixed line height of 20 does not enter the expected result: the row is still measured as
    // three text lines.
    AddRow("three", {"2027/01/01", "2027/06/30", "2027/12/31"}, 20);
    AddRow("blank", {"2027/01/01", ""});
    m_grid.Populate();
    CClientDC dc(&m_grid);
    CFont* pOld = dc.SelectObject(m_grid.GetPaintManager()->GetTextFont());
    // A stacked line counts as its text height plus 4 pixels. With a 16 pixel font that is 20 a
    // line, so two lines need 40 and three need 60, and the kit's own row height wins wherever it
    // is larger.
    const int nLine = TextHeight() + 4;
    const int nKit = m_grid.GetPaintManager()->GetRowHeight(&dc, nullptr);
    CXTPReportRows* pRows = m_grid.GetRows();
    ASSERT_EQ(pRows->GetCount(), 4);
    ASSERT_NE(dynamic_cast<CVariantReportRow*>(pRows->GetAt(0)), nullptr) << "the grid makes its own rows";
    EXPECT_EQ(pRows->GetAt(0)->GetHeight(&dc, 400), nKit) << "no stack keeps the kit's height";
    EXPECT_EQ(pRows->GetAt(1)->GetHeight(&dc, 400), std::max(nKit, 2 * nLine));
    EXPECT_EQ(pRows->GetAt(2)->GetHeight(&dc, 400), std::max(nKit, 3 * nLine)) << "fixed line heights alike";
    EXPECT_EQ(pRows->GetAt(3)->GetHeight(&dc, 400), std::max(nKit, nLine)) << "an empty line adds nothing";
    EXPECT_EQ(pRows->GetAt(1)->GetHeight(nullptr, 400), std::max(nKit, 2 * nLine)) << "measured without a DC";
    dc.SelectObject(pOld);
}

TEST_F(ZulVariantReportCtrlTest, AColumnFitsItsWidestLineAsANumberShowsIt)
{
    // The empty middle line must neither widen the column nor stop the measuring before the widest
    // line, which comes last.
    CXTPReportRecord* pRecord = AddRow("x", {"1234", "", "1234567"});
    CXTPReportRecord* pPlain = m_grid.AddRecord(new CXTPReportRecord);
    pPlain->AddItem(new CXTPReportRecordItemText("x"));
    pPlain->AddItem(new CXTPReportRecordItemText("1234567890"));
    m_grid.Populate();
    CClientDC dc(&m_grid);
    CFont* pOld = dc.SelectObject(m_grid.GetPaintManager()->GetTextFont());
    // The expected width is that of the grouped text. "1,234,567" is wider than "1234567" by its
    // two commas, so measuring the raw digits would come out too narrow.
    const int nGrouped = dc.GetTextExtent(COrderUtil::ConvertNumber("1234567", -1)).cx;
    dc.SelectObject(pOld);
    // Without this check the width comparison would still pass if both sides stopped grouping
    // digits.
    ASSERT_EQ(COrderUtil::ConvertNumber("1234567", -1), "1,234,567");

    CXTPReportColumn* pColumn = m_grid.GetColumns()->Find(1);
    // The width is passed in and out as a running maximum over the rows of a column, which is why
    // each case below sets its own starting value.
    int nWidth = 0;
    m_grid.CalcItemWidth(pColumn, pRecord, &nWidth);
    EXPECT_EQ(nWidth, nGrouped);
    nWidth = nGrouped + 50;
    m_grid.CalcItemWidth(pColumn, pRecord, &nWidth);
    EXPECT_EQ(nWidth, nGrouped + 50) << "a width is only raised";
    nWidth = 0;
    m_grid.CalcItemWidth(pColumn, pPlain, &nWidth);
    EXPECT_GT(nWidth, nGrouped) << "a plain cell measures as the grid's";
    // Neither call has both a column and a record, so the starting 7 must come back untouched.
    nWidth = 7;
    m_grid.CalcItemWidth(pColumn, nullptr, &nWidth);
    m_grid.CalcItemWidth(nullptr, pRecord, &nWidth);
    EXPECT_EQ(nWidth, 7);
}

TEST_F(ZulVariantReportCtrlTest, TwoLinesOfHeightZeroShareTheCellOneAboveTheOther)
{
    AddRow("x", {"2027/01/01", "2027/12/31"});
    m_grid.Populate();
    CZulReportRecordItemVariant* pStack
        = dynamic_cast<CZulReportRecordItemVariant*>(m_grid.GetRecords()->GetAt(0)->GetItem(1));
    ASSERT_NE(pStack, nullptr);
    EXPECT_EQ(pStack->GetLineHeight(0), 0);
    EXPECT_EQ(pStack->GetSubRecord()->GetItemCount(), 2);

    CClientDC screen(&m_owner);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    // The bitmap is made from the window's DC because a new memory DC holds a monochrome one, and
    // a bitmap compatible with that would lose the colours.
    bitmap.CreateCompatibleBitmap(&screen, 120, 40);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    // A new bitmap's contents are undefined, and the count below takes every pixel that is not
    // pure white for ink.
    dc.FillSolidRect(0, 0, 120, 40, RGB(255, 255, 255));
    XTP_REPORTRECORDITEM_DRAWARGS args;
    args.pDC = &dc;
    args.pControl = &m_grid;
    args.pColumn = m_grid.GetColumns()->Find(1);
    args.pItem = pStack;
    args.rcItem = CRect(0, 0, 120, 40);
    args.nTextAlign = DT_LEFT;
    pStack->Draw(&args);
    // Ink by row: each line's text sits in its own 20 pixels, centred there.
    int nTop = -1;
    int nBottom = -1;
    int nInkAbove = 0;
    int nInkBelow = 0;
    for (int y = 0; y < 40; ++y) {
        int nInk = 0;
        for (int x = 0; x < 120; ++x)
            nInk += dc.GetPixel(x, y) != RGB(255, 255, 255) ? 1 : 0;
        (y < 20 ? nInkAbove : nInkBelow) += nInk;
        if (nInk > 0 && nTop < 0)
            nTop = y;
        if (nInk > 0)
            nBottom = y;
    }
    // The bitmap is declared after the DC and so destroyed before it, and GDI does not delete a
    // bitmap that is still selected.
    dc.SelectObject(pOld);
    EXPECT_GT(nInkAbove, 20);
    EXPECT_GT(nInkBelow, 20);
    // On a blank cell nTop would stay -1 and pass this line, so the two ink counts above are what
    // prove that something was drawn.
    EXPECT_LT(nTop, 10);
    EXPECT_GE(nBottom, 30);
    EXPECT_EQ(args.rcItem, CRect(0, 0, 120, 40)) << "the cell's rectangle comes back";
    EXPECT_EQ(args.nTextAlign, DT_LEFT) << "and so does its alignment";
    AddRow("1,234", {"2027/02/01", "2028/01/31"});
    m_grid.Populate();
    m_grid.AdjustColumnWidths(FALSE, std::make_pair(-1, 10));
    m_grid.RedrawWindow();
    PumpUntilIdle();
    SaveWindowPng(m_grid.GetSafeHwnd(), "trade/variant-grid");
}

TEST_F(ZulVariantReportCtrlTest, SortingStacksAmongPlainCellsCompletesAndKeepsTheStacksInTheirOrder)
{
    // A thousand rows: every third a stack of two lines, the rest one-line
    // stacks and plain texts in the sorted column.
    for (int i = 0; i < 1000; ++i) {
        CString strTag;
        // Four padded digits make text order equal number order, as in "0003" before "0012", which
        // the comparison of tags below relies on.
        strTag.Format("%04d", i);
        if (i % 3 == 0) {
            AddRow(strTag.GetString(), {"2027/01/01", "2027/12/31"});
            continue;
        }
        auto* pRecord = m_grid.AddRecord(new CXTPReportRecord);
        pRecord->AddItem(new CXTPReportRecordItemText(strTag));
        CString strValue;
        // 7919 shares no factor with 1000, so the values are scattered without repeats: row 1 gets
        // 919, row 2 gets 838 and row 4 gets 676. The input is thus far from sorted.
        strValue.Format("%03d", (i * 7919) % 1000);
        if (i % 3 == 1) {
            auto* pStack = new CZulReportRecordItemVariant;
            pStack->AddSubItem(new CXTPReportRecordItemText(strValue), 0);
            pRecord->AddItem(pStack);
        } else {
            pRecord->AddItem(new CXTPReportRecordItemText(strValue));
        }
    }
    // The tags of the stacked rows have to rise in both directions, so a descending sort may not
    // simply reverse them.
    for (BOOL bIncreasing : {TRUE, FALSE}) {
        m_grid.GetColumns()->SetSortColumn(m_grid.GetColumns()->Find(1), bIncreasing);
        m_grid.Populate();
        CXTPReportRows* pRows = m_grid.GetRows();
        ASSERT_EQ(pRows->GetCount(), 1000);
        // An empty text sorts before "0000", so the first stacked row passes the comparison.
        CString strLast;
        for (int i = 0; i < pRows->GetCount(); ++i) {
            CXTPReportRecord* pRecord = pRows->GetAt(i)->GetRecord();
            auto* pStack = dynamic_cast<CZulReportRecordItemVariant*>(pRecord->GetItem(1));
            // One-line stacks are skipped along with plain texts, since the order is only promised
            // for stacks of two lines or more.
            if (pStack == nullptr || pStack->GetLineCount() < 2)
                continue;
            const CString strTag = pRecord->GetItem(0)->GetCaption(nullptr);
            EXPECT_LT(strLast, strTag) << "stacked rows keep their order";
            strLast = strTag;
        }
    }
}

}
