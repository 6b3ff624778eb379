// The ladder's text cell in its layers (mark box, flash gradient, fixed and
// hover frames, the hover frame drawn and erased outside a paint) and the
// press-point icon strips, in a grid of their own.
#include "outside/muTrade/TradeColor.h"
#include "tests/trade/viewbase/ReportGridFixture.h"
#include "trade/viewbase/MutRecItemButtons2.h"
#include "trade/viewbase/MutRecItemImageButtons2.h"
#include "trade/viewbase/QTReportItemText.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each value is both a column's item index and the position of its item in the record, so SetUp
// must add the items in this order.
enum { kText, kStrip, kImages, kItems };
constexpr COLORREF kBack = RGB(200, 200, 200);
constexpr COLORREF kHover = RGB(0, 0, 255);
constexpr COLORREF kFrame = RGB(0, 160, 0);

// Three rows, each with a text cell, a strip of three buttons and a strip with one icon. The tests
// change a cell's state through its own methods and then read the colours back from the window.
// Most tests use row 1, and row 2 is the one that may not flash.
class QTCellsTest : public CReportGridTest {
protected:
    void SetUp() override
    {
        CReportGridTest::SetUp();
        m_grid.AddColumn(new CXTPReportColumn(kText, "price", 120));
        m_grid.AddColumn(new CXTPReportColumn(kStrip, "cmd", 100));
        m_grid.AddColumn(new CXTPReportColumn(kImages, "detail", 80));
        for (int i = 0; i < 3; ++i) {
            auto* pRecord = new CXTPReportRecord;
            // Row 2 may not flash.
            pRecord->AddItem(new CQTReportItemText(kBack, kHover, TRUE, kFrame, FALSE, "100", i != 2));
            auto* pLinks = new CRowCmdLinkArray;
            pLinks->Add(new CRowCmdLink(6901, 4, TRUE));
            pLinks->Add(new CRowCmdLink(6902, 5, TRUE));
            pLinks->Add(new CRowCmdLink(6903, -1, FALSE));
            pRecord->AddItem(new CMutRecItemButtons2(pLinks, 30, FALSE));
            auto* pIcons = new CRowCmdLinkArray;
            pIcons->Add(new CRowCmdLink(6914, 12, TRUE));
            pRecord->AddItem(new CMutRecItemImageButtons2(pIcons, 74, 32, 16, 38));
            m_grid.AddRecord(pRecord);
        }
        // Populate makes rows out of the records, and CellRect needs those rows. The redraw after
        // it matters too, because tests read pixels and m_rcHit without painting first.
        m_grid.Populate();
        Redraw();
    }

    // RedrawControl alone leaves the painting for later. UpdateWindow makes it happen before this
    // returns, so a Pixel call that follows sees the new state.
    void Redraw()
    {
        m_grid.RedrawControl();
        m_grid.UpdateWindow();
    }
    CQTReportItemText* Text(int nRow) { return static_cast<CQTReportItemText*>(Item(nRow, kText)); }
    CMutRecItemButtons2* Strip(int nRow) { return static_cast<CMutRecItemButtons2*>(Item(nRow, kStrip)); }
    // This looks a cell up by record, while CellRect goes by displayed row. The two agree on an
    // index only as long as the grid is neither sorted nor grouped. Text and Strip cast the result
    // unchecked, so the item index must fit the type.
    CXTPReportRecordItem* Item(int nRow, int nItem) { return m_grid.GetRecords()->GetAt(nRow)->GetItem(nItem); }
    CRect CellRect(int nRow, int nItem)
    {
        CXTPReportRow* pRow = m_grid.GetRows()->GetAt(nRow);
        return pRow->GetItemRect(pRow->GetRecord()->GetItem(nItem));
    }
    // Reads the window itself, in client coordinates, so it also sees what DrawHoverFrame puts
    // there outside a paint. A point outside the visible area gives CLR_INVALID, which equals none
    // of the expected colours.
    COLORREF Pixel(int x, int y)
    {
        CClientDC dc(&m_grid);
        return dc.GetPixel(x, y);
    }
};

} // namespace

// Two pixels of the cell's top line tell the layers apart. The centre is covered by a mark and by
// the gradient, the pixel at left + 2 by the gradient alone. Mark -1 thus gives GetColor(26) at
// the centre and kBack at the left, while a flash gives GetColor(32) at both.
TEST_F(QTCellsTest, TheMarkBoxAndTheFlashGradientDrawOnlyWhenTheirStateSaysSo)
{
    const struct {
        int nMark;
        BOOL bFlashing;
        COLORREF clrTop;
    } cases[] = {
        {0, FALSE, kBack},
        {-1, FALSE, GetColor(26)},
        {1, FALSE, GetColor(25)},
        {0, TRUE, GetColor(32)},
    };
    // Were the colours equal, a cell that confused mark 1 with mark -1 would still pass.
    ASSERT_NE(GetColor(25), GetColor(26)) << "the two marks must differ";
    for (const auto& c : cases) {
        Text(1)->SetMark(c.nMark);
        Text(1)->SetFlash(c.bFlashing);
        Redraw();
        const CRect rc = CellRect(1, kText);
        EXPECT_EQ(Pixel(rc.CenterPoint().x, rc.top), c.clrTop) << c.nMark << "," << c.bFlashing;
        EXPECT_EQ(Pixel(rc.left + 2, rc.top), c.nMark != 0 ? kBack : c.clrTop) << "the mark is as wide as the text";
    }
    // Flashing without leave to flash shows no gradient.
    Text(2)->SetFlash(TRUE);
    Redraw();
    EXPECT_EQ(Pixel(CellRect(2, kText).left + 2, CellRect(2, kText).top), kBack);
}

TEST_F(QTCellsTest, TheHoverFrameIsDrawnAndErasedOnTheWindowAndTheFixedFrameStays)
{
    CQTReportItemText* pCell = Text(1);
    const CRect rc = CellRect(1, kText);
    // The corner lies on the hover frame and on the fixed one, so this single pixel shows which is
    // uppermost, or kBack when there is neither.
    const CPoint corner(rc.left, rc.top);
    // Not hovering: drawing does nothing.
    pCell->DrawHoverFrame(&m_grid, CRect(), FALSE);
    EXPECT_EQ(Pixel(corner.x, corner.y), kBack);

    // From here to the first erasure nothing calls Redraw, so the changes in colour come from
    // DrawHoverFrame itself. The hover state has to be set first, since drawing depends on it.
    pCell->OnMouseMove(QT_MOUSE_HOVER, CPoint(), &m_grid);
    EXPECT_TRUE(pCell->IsHovering());
    pCell->DrawHoverFrame(&m_grid, CRect(), FALSE);
    EXPECT_EQ(Pixel(corner.x, corner.y), kHover);
    // A CRect's right and bottom lie outside it, so the cell's last pixel is at right - 1. The
    // frame stops one short of that, at right - 2.
    EXPECT_EQ(Pixel(rc.right - 2, rc.bottom - 2), kHover);
    EXPECT_NE(Pixel(rc.right - 1, rc.top + 3), kHover) << "shrunk by one pixel";
    // Erasing works once the pointer has left.
    pCell->OnMouseMove(QT_MOUSE_UNHOVER, CPoint(), &m_grid);
    EXPECT_FALSE(pCell->IsHovering());
    // The last argument TRUE erases. Unlike drawing, this must work when IsHovering is already
    // false, because the pointer has gone by then.
    pCell->DrawHoverFrame(&m_grid, CRect(), TRUE);
    EXPECT_EQ(Pixel(corner.x, corner.y), kBack);

    // A framed cell keeps its fixed frame through a hover and its erasure.
    pCell->SetFrame(TRUE);
    Redraw();
    EXPECT_EQ(Pixel(corner.x, corner.y), kFrame);
    // This time the hover frame comes from an ordinary paint, which must draw it after the fixed
    // frame.
    pCell->OnMouseMove(QT_MOUSE_HOVER, CPoint(), &m_grid);
    Redraw();
    EXPECT_EQ(Pixel(corner.x, corner.y), kHover) << "the hover frame lies over the fixed one";
    pCell->OnMouseMove(QT_MOUSE_UNHOVER, CPoint(), &m_grid);
    // Erasing has to bring back what lay beneath the hover frame, here kFrame and not the plain
    // background.
    pCell->DrawHoverFrame(&m_grid, CRect(), TRUE);
    EXPECT_EQ(Pixel(corner.x, corner.y), kFrame);

    // No window, or a cell of no shown row: nothing, and no crash.
    CQTReportItemText loose(kBack, kHover, TRUE, kFrame, FALSE, "1", FALSE);
    // This cell is built with hover on, like those in the grid, but belongs to no record, so there
    // is no row to give it a rectangle.
    loose.OnMouseMove(QT_MOUSE_HOVER, CPoint(), &m_grid);
    loose.DrawHoverFrame(&m_grid, CRect(), FALSE);
    loose.DrawHoverFrame(nullptr, CRect(), FALSE);
    EXPECT_EQ(Pixel(corner.x, corner.y), kFrame);
    // Hover off: the cell never hovers.
    CQTReportItemText plain("1");
    plain.OnMouseMove(QT_MOUSE_HOVER, CPoint(), &m_grid);
    EXPECT_FALSE(plain.IsHovering());
}

TEST_F(QTCellsTest, AStripDrawsTheHeldButtonSunkenAndItsClickReportsThePoint)
{
    CMutRecItemButtons2* pStrip = Strip(1);
    const CRect rc = CellRect(1, kStrip);
    const CRect rcFirst = pStrip->GetLinks()->GetLink(0)->m_rcHit;
    const CRect rcSecond = pStrip->GetLinks()->GetLink(1)->m_rcHit;
    // Buttons are 30 pixels wide and lie side by side from the cell's left edge at its full
    // height, so the second covers left + 30 up to left + 60.
    EXPECT_EQ(rcFirst, CRect(rc.left, rc.top, rc.left + 30, rc.bottom));
    EXPECT_EQ(rcSecond.left, rc.left + 30);
    // With no button held every framed button is raised.
    const COLORREF clrRaised = ::GetSysColor(COLOR_BTNFACE);
    const COLORREF clrSunken = ::GetSysColor(COLOR_3DDKSHADOW);
    EXPECT_EQ(Pixel(rcFirst.left, rcFirst.top), clrRaised);
    EXPECT_EQ(Pixel(rcSecond.left, rcSecond.top), clrRaised);

    // The strip remembers the point of the press, not a button number. The next paint draws the
    // button under that point sunken, hence the redraw before the pixels are read.
    pStrip->OnMouseMove(MUT_MOUSE_PRESSED, rcSecond.CenterPoint(), &m_grid);
    Redraw();
    EXPECT_EQ(Pixel(rcFirst.left, rcFirst.top), clrRaised);
    EXPECT_EQ(Pixel(rcSecond.left, rcSecond.top), clrSunken);
    pStrip->OnMouseMove(0, CPoint(1, 1), &m_grid);
    EXPECT_EQ(pStrip->GetPressPoint(), rcSecond.CenterPoint()) << "a plain move keeps the press";
    // A release sets the press point to (-1, -1), which stands for no press, whatever point comes
    // with it.
    pStrip->OnMouseMove(MUT_MOUSE_RELEASED, CPoint(), &m_grid);
    EXPECT_EQ(pStrip->GetPressPoint(), CPoint(-1, -1));

    SaveWindowPng(m_owner.GetSafeHwnd(), "trade/qt-cells");
    // 40 pixels into the cell is inside the second button. The owner gets only the column and the
    // point, and has to work out the button from them. The click must also leave no press behind.
    ClickCell(1, kStrip, 40);
    const CGridNotice notice = m_owner.Notice(NM_ITEMBUTTONCLICK);
    EXPECT_EQ(notice.nColumnItem, kStrip);
    EXPECT_EQ(notice.pt, CellPoint(1, kStrip, 40)) << "the click point, not a command id";
    EXPECT_EQ(pStrip->GetPressPoint(), CPoint(-1, -1));
}

// DrawButtonFace returns 0 when it skips the image. The icon is 32 by 16: it fits a button of 38
// by 20, but is too wide for one of 20 by 20 and too tall for one of 38 by 12.
TEST_F(QTCellsTest, AnImageLargerThanItsButtonIsNotDrawn)
{
    auto* pIcons = new CRowCmdLinkArray;
    pIcons->Add(new CRowCmdLink(6914, 12, TRUE));
    CMutRecItemImageButtons2 narrow(pIcons, 74, 32, 16, 20);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(64, 32, 1, 32, nullptr));
    CBitmap* pOld = dc.SelectObject(&bitmap);
    auto* pWide = static_cast<CMutRecItemImageButtons2*>(Item(0, kImages));
    EXPECT_EQ(pWide->DrawButtonFace(nullptr, &dc, &m_grid, 0, 0, 38, 20, 12), 33);
    EXPECT_EQ(narrow.DrawButtonFace(nullptr, &dc, &m_grid, 0, 0, 20, 20, 12), 0);
    EXPECT_EQ(pWide->DrawButtonFace(nullptr, &dc, &m_grid, 0, 0, 38, 12, 12), 0) << "taller than the button";
    // The bitmap is destroyed before the DC, being declared after it, and GDI does not delete a
    // bitmap that is still selected. It must be taken out here.
    dc.SelectObject(pOld);
    EXPECT_EQ(pWide->GetBitmapID(), 74);
}

// On a printing DC the icon goes through a picture on the DC's background:
// the icon's own pixels, and the button's others in that background.
TEST_F(QTCellsTest, APrintedIconIsDrawnOnThePagesBackground)
{
    auto* pImages = static_cast<CMutRecItemImageButtons2*>(Item(0, kImages));
    const auto draw = [&](BOOL bPrinting, std::vector<COLORREF>& pixels) {
        CDC dc;
        ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.CreateBitmap(40, 20, 1, 32, nullptr));
        CBitmap* pOld = dc.SelectObject(&bitmap);
        // RGB(1, 2, 3) marks the pixels the icon leaves alone. FillSolidRect also changes the DC's
        // background colour, so SetBkColor has to come after it.
        dc.FillSolidRect(0, 0, 40, 20, RGB(1, 2, 3));
        dc.SetBkColor(kBack);
        // Setting the flag by hand makes a memory DC count as a printing one, so no printer is
        // needed.
        dc.m_bPrinting = bPrinting;
        EXPECT_EQ(pImages->DrawButtonFace(nullptr, &dc, &m_grid, 0, 0, 38, 20, 12), 33);
        // Collects the 38 by 20 pixels of the button, row by row, so that an index means the same
        // place in both pictures.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 38; ++x)
                pixels.push_back(dc.GetPixel(x, y));
        dc.m_bPrinting = FALSE;
        dc.SelectObject(pOld);
    };
    std::vector<COLORREF> screen;
    std::vector<COLORREF> printed;
    draw(FALSE, screen);
    draw(TRUE, printed);
    ASSERT_EQ(screen.size(), printed.size());
    // Edge pixels the icon blends with what is beneath may differ; its solid ones may not.
    int nSolid = 0;
    // A pixel still in the marker colour on the screen DC was not touched by the icon, so in print
    // it must be kBack. The others are only counted where both pictures agree.
    for (size_t i = 0; i < screen.size(); ++i) {
        if (screen[i] == RGB(1, 2, 3))
            EXPECT_EQ(printed[i], kBack) << i;
        else
            nSolid += printed[i] == screen[i];
    }
    EXPECT_GT(nSolid, 0) << "the printed icon shows none of the icon's own pixels";
}
