// The custom trade panels' cells, paint manager and lock check box: what a
// quote cell draws in each mode and state, how high a row grows with its
// cells' fonts, and the lock check box's font.
#include "trade/quicktrade/CustomCells.h"

#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Red for rising, green for falling, and an ink and a paper that differ from both and from black
// and white. A pixel of exactly one of these values therefore tells which colour the cell chose.
const COLORREF kRising = RGB(230, 0, 0);
const COLORREF kFalling = RGB(0, 150, 0);
const COLORREF kPaper = RGB(200, 200, 200);
const COLORREF kOwnInk = RGB(0, 0, 255);
// The cell starts at 0,0, so a cell coordinate is also a pixel coordinate in the bitmap drawn on.
const CRect kCell(0, 0, 160, 40);

// Gives each test a visible host window to act as parent and as source of a screen DC, and a bold
// font 24 high. Drawn renders one item off screen, returns its colours and leaves the probed pixel
// in m_triangleInk.
class CustomCellsTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 0, 0, 640, 260, nullptr, nullptr));
        // A negative height asks GDI for the character height without internal leading. The row
        // height test counts on the 24.
        LOGFONT lf {};
        lf.lfHeight = -24;
        lf.lfWeight = FW_BOLD;
        ASSERT_TRUE(m_font.CreateFontIndirect(&lf));
    }
    // The reverse of SetUp: the host goes while the desktop under it still stands.
    void TearDown() override
    {
        m_host.DestroyWindow();
        CHeadlessDesktop::TearDown();
    }
    // The colours one cell leaves on a grey cell-sized bitmap.
    std::set<COLORREF> Drawn(CCustomDataItem& item, CPoint* pTriangle)
    {
        CClientDC screen(&m_host);
        CDC dc;
        EXPECT_TRUE(dc.CreateCompatibleDC(&screen));
        // The bitmap is made compatible with the screen DC, not with dc: a new memory DC holds a
        // monochrome bitmap, and one made after it would lose the colours.
        CBitmap bitmap;
        EXPECT_TRUE(bitmap.CreateCompatibleBitmap(&screen, kCell.Width(), kCell.Height()));
        // The old bitmap and font are kept to be put back at the end, as a GDI object must not be
        // deleted while a DC has it selected, and bitmap is destroyed before dc.
        CBitmap* pOldBitmap = dc.SelectObject(&bitmap);
        CFont* pOldFont = dc.SelectObject(&m_font);
        dc.FillSolidRect(&kCell, kPaper);
        // Set before Draw so that a cell which leaves the DC's text colour alone, as mode 3 is
        // expected to, shows up in blue.
        dc.SetTextColor(kOwnInk);
        XTP_REPORTRECORDITEM_DRAWARGS args;
        args.pDC = &dc;
        args.rcItem = kCell;
        EXPECT_EQ(item.Draw(&args), 1);
        // The text is centred, so its left edge is half the space left over. The probe lies 12
        // pixels left of that and 3 above the middle: a text 40 wide gives x = (160 - 40) / 2 - 12
        // = 48 and y = 20 - 3 = 17.
        const int w = dc.GetTextExtent("100").cx;
        *pTriangle = CPoint(kCell.left + (kCell.Width() - w) / 2 - 12, kCell.CenterPoint().y - 3);
        // Every pixel goes into the set. Smoothed glyph edges may add blended shades, so the tests
        // ask whether an exact colour is in it, not how many colours there are.
        std::set<COLORREF> colours;
        for (int x = 0; x < kCell.Width(); ++x)
            for (int y = 0; y < kCell.Height(); ++y)
                colours.insert(dc.GetPixel(x, y));
        // Must be read while the bitmap is still selected into dc.
        m_triangleInk = dc.GetPixel(pTriangle->x, pTriangle->y);
        dc.SelectObject(pOldFont);
        dc.SelectObject(pOldBitmap);
        return colours;
    }

    CWnd m_host;
    CFont m_font;
    // The probe pixel of the last Drawn call; equal to kPaper when nothing was drawn at that
    // place.
    COLORREF m_triangleInk = 0;
};

} // namespace

// Each mode by each state: the colours that must and must not show, and
// whether a triangle sits left of the text.
TEST_F(CustomCellsTest, AQuoteCellDrawsItsModeAndState)
{
    // In modes 0 to 2 the state picks the colour: black for 0, rising for 1, falling for 2. Mode 3
    // keeps the DC's own ink in each state. Mode 4 shows the rising colour in states 0 and 2
    // alike, and mode 5 the falling colour even in state 1.
    const COLORREF kWhite = RGB(255, 255, 255);
    const COLORREF kBlack = RGB(0, 0, 0);
    struct Case {
        int nMode;
        int nState;
        COLORREF clrShown;
        COLORREF clrAbsent;
        bool bTriangle;
    } const cases[] = {
        { 0, 0, kBlack, kRising, false }, { 0, 1, kRising, kFalling, false }, { 0, 2, kFalling, kRising, false },
        { 1, 0, kBlack, kRising, false }, { 1, 1, kRising, kFalling, true }, { 1, 2, kFalling, kRising, true },
        { 2, 1, kRising, kOwnInk, false }, { 2, 2, kFalling, kOwnInk, false },
        { 3, 0, kOwnInk, kBlack, false }, { 3, 1, kOwnInk, kRising, false }, { 3, 2, kOwnInk, kFalling, false },
        { 4, 0, kRising, kFalling, false }, { 4, 2, kRising, kFalling, false }, { 5, 1, kFalling, kRising, false },
    };
    for (const Case& c : cases) {
        // A new item for each case, so that no mode or state carries over from the one before.
        CCustomDataItem item;
        item.SetText("100");
        item.SetColors(kRising, kFalling);
        item.SetMode(c.nMode);
        item.SetState(c.nState);
        CPoint ptTriangle;
        const std::set<COLORREF> colours = Drawn(item, &ptTriangle);
        const std::string strCase = std::to_string(c.nMode) + "/" + std::to_string(c.nState);
        EXPECT_TRUE(colours.count(c.clrShown)) << strCase;
        EXPECT_FALSE(colours.count(c.clrAbsent)) << strCase;
        // Modes 4 and 5 must show white besides their rising or falling colour.
        if (c.nMode >= 4) {
            EXPECT_TRUE(colours.count(kWhite)) << strCase;
        }
        // Only mode 1 has the triangle: state 0 must leave the probe pixel as paper, while states
        // 1 and 2 must ink it.
        if (c.nMode == 1) {
            EXPECT_EQ(m_triangleInk != kPaper, c.bTriangle) << strCase;
        }
    }
    // A mode outside 0 to 5 keeps the one set.
    CCustomDataItem item;
    // 6 and -1 lie just outside the two ends. Starting from 4 tells ignoring from clamping, which
    // would leave 0 after the -1.
    item.SetMode(4);
    item.SetMode(6);
    item.SetMode(-1);
    EXPECT_EQ(item.GetMode(), 4);
}

TEST_F(CustomCellsTest, ARowIsAsHighAsItsLargestCellFontAndTheLockBoxIsBold)
{
    CXTPReportControl report;
    ASSERT_TRUE(report.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 480, 200), &m_host, 9701));
    // The control takes over the paint manager, and likewise the columns and records added below,
    // so none of them is deleted here.
    report.SetPaintManager(new CQTPaintMgr);
    for (int i = 0; i < 3; ++i)
        report.AddColumn(new CXTPReportColumn(i, "", 160));
    auto* pRecord = new CXTPReportRecord;
    auto* pText = new CCustomRecordItem3("TXF");
    pRecord->AddItem(pText);
    auto* pData = new CCustomDataItem;
    pData->SetText("23,150");
    pData->SetColors(kRising, kFalling);
    pData->SetMode(1);
    pData->SetState(CUSTOMDATA_STATE_RISING);
    pRecord->AddItem(pData);
    auto* pPlain = new CCustomRecordItem("鎖定");
    pPlain->SetColoured(1);
    pPlain->SetColourChoice(0);
    pRecord->AddItem(pPlain);
    report.AddRecord(pRecord);
    // Rows are built from the records by Populate; before it there is no row 0 to fetch.
    report.Populate();
    CXTPReportRow* pRow = report.GetRows()->GetAt(0);
    CClientDC dc(&report);
    CXTPReportPaintManager* pPaint = report.GetPaintManager();
    pText->SetFont(&m_font);
    // The font's height counts without its sign: -24 gives 24 + 1 + 5 = 30, and the font of 40
    // below gives 46. Only the first cell's font changes between the two, so the growth comes from
    // that cell.
    EXPECT_EQ(pPaint->GetRowHeight(&dc, pRow), 24 + 1 + 5);
    CFont large;
    LOGFONT lf {};
    lf.lfHeight = 40;
    ASSERT_TRUE(large.CreateFontIndirect(&lf));
    pText->SetFont(&large);
    EXPECT_EQ(pPaint->GetRowHeight(&dc, pRow), 40 + 1 + 5);
    EXPECT_EQ(pPaint->GetHeaderHeight(), pPaint->m_nHeaderHeight + 5);
    // A fixed height wins over the fonts: the same row, which still holds the font of 40, is 17
    // high for this manager.
    CCustomPaintMgr fixed;
    fixed.SetFixedRowHeight(17);
    EXPECT_EQ(fixed.GetRowHeight(&dc, pRow), 17);

    CLockCheckBox lock;
    ASSERT_TRUE(lock.Create("鎖定", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(0, 210, 120, 240), &m_host, 1301));
    LOGFONT lfPlain {};
    lfPlain.lfHeight = -12;
    lfPlain.lfWeight = FW_NORMAL;
    CFont plain;
    ASSERT_TRUE(plain.CreateFontIndirect(&lfPlain));
    // The box is handed a plain font 12 high and must build its own from it: bold, and 13 high,
    // one more than the given height without its sign.
    lock.SetFont(&plain);
    ASSERT_NE(lock.GetOwnFont(), nullptr);
    LOGFONT lfOwn {};
    lock.GetOwnFont()->GetLogFont(&lfOwn);
    EXPECT_EQ(lfOwn.lfWeight, FW_BOLD);
    EXPECT_EQ(lfOwn.lfHeight, 13);
    report.RedrawControl();
    PumpUntilIdle();
    SaveWindowPng(m_host.GetSafeHwnd(), "quicktrade/custom-cells");
    // Both windows are destroyed by hand because plain and large are declared after them and so
    // would be deleted first on leaving the scope, while the windows could still be using them.
    lock.DestroyWindow();
    report.DestroyWindow();
}

// The new panel's 委託 and 未平倉 labels, drawn large and coloured, are as
// high as its other texts: the table's font, whichever sign its height has.
TEST_F(CustomCellsTest, TheNewPanelsLabelsAreDrawnInTheTablesFont)
{
    // Both signs of 15 are tried, as GDI reads a positive height as the whole cell's and a
    // negative one as the character's. 20 and 12 show that the label follows the table and has no
    // size of its own.
    for (LONG nHeight : {15L, -15L, 20L, 12L}) {
        SCOPED_TRACE(nHeight);
        CXTPReportControl report;
        ASSERT_TRUE(report.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 480, 200), &m_host, 9702));
        report.SetPaintManager(new CQTPaintMgr);
        report.AddColumn(new CXTPReportColumn(0, "", 160));
        LOGFONT lf {};
        lf.lfHeight = nHeight;
        report.GetPaintManager()->SetTextFont(lf);
        auto* pRecord = new CXTPReportRecord;
        pRecord->AddItem(new CCustomRecordItem3("委託"));
        report.AddRecord(pRecord);
        report.Populate();
        auto* pItem = dynamic_cast<CCustomRecordItem3*>(pRecord->GetItem(0));
        ASSERT_NE(pItem, nullptr);
        // The rows the text inks on a white cell.
        auto inkedRows = [&]() {
            CClientDC screen(&m_host);
            CDC dc;
            EXPECT_TRUE(dc.CreateCompatibleDC(&screen));
            CBitmap bitmap;
            EXPECT_TRUE(bitmap.CreateCompatibleBitmap(&screen, kCell.Width(), kCell.Height()));
            CBitmap* pOld = dc.SelectObject(&bitmap);
            dc.FillSolidRect(&kCell, RGB(255, 255, 255));
            dc.SetTextColor(RGB(0, 0, 0));
            pItem->SetPlain(1);
            XTP_REPORTRECORDITEM_DRAWARGS args;
            args.pDC = &dc;
            args.rcItem = kCell;
            // Control, row and column are passed as well, since the label's height is expected to
            // follow the font set on this control.
            args.pControl = &report;
            args.pRow = report.GetRows()->GetAt(0);
            args.pColumn = report.GetColumns()->GetAt(0);
            EXPECT_EQ(pItem->Draw(&args), 1);
            int nTop = -1;
            int nBottom = -1;
            for (int y = 0; y < kCell.Height(); ++y)
                for (int x = 0; x < kCell.Width(); ++x)
                    if (dc.GetPixel(x, y) != RGB(255, 255, 255)) {
                        // One inked pixel is enough for a row: the first such row sets nTop, the
                        // last one nBottom. Ink from row 14 to 25 gives 11, and a blank cell gives
                        // -1 - -1 = 0.
                        nTop = nTop < 0 ? y : nTop;
                        nBottom = y;
                        break;
                    }
            dc.SelectObject(pOld);
            return nBottom - nTop;
        };
        const int nPlain = inkedRows();
        // Rules out a blank cell, for which the comparison below would hold as 0 equal to 0.
        ASSERT_GT(nPlain, 4);
        pItem->SetLarge(1);
        pItem->SetColoured(1);
        pItem->SetColourChoice(0);
        // Any pixel that is not white counts as ink, so the label's colour has no effect on the
        // measure; only a change of height would.
        EXPECT_EQ(inkedRows(), nPlain);
        report.DestroyWindow();
    }
}

