#include "platform/kit.h"
#include "platform/kit/XTPControlGallery.h"
#include "platform/kit/XTPImageManager.h"
#include "platform/kit/XTPPopupBar.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

namespace {

// A gallery whose items area is 90 x 60 at (10, 20): a full-width item, a
// label, then n items of 30 x 20, three to a row.
class XTPControlGalleryTest : public CHeadlessDesktop {
protected:
    void Fill(int nItems)
    {
        auto* pItems = new CXTPControlGalleryItems(900);
        pItems->SetItemSize(CSize(30, 20));
        pItems->AddItem(1, "one")->SetSize(CSize(90, 20));
        pItems->AddLabel("more");
        for (int i = 2; i < 2 + nItems; ++i) {
            CString strCaption;
            strCaption.Format("%d", i);
            pItems->AddItem(i, strCaption);
        }
        m_gallery.SetItems(pItems);
        pItems->InternalRelease();
        m_gallery.SetControlSize(CSize(90 + ::GetSystemMetrics(SM_CXHTHUMB), 60));
        m_gallery.SetRect(CRect(10, 20, 100 + ::GetSystemMetrics(SM_CXHTHUMB), 80));
    }

    CXTPControlGallery m_gallery;
};

} // namespace

// Labels take a row of their own, items fill rows left to right; hidden
// labels leave no row.
TEST_F(XTPControlGalleryTest, ItemsFillRowsUnderTheirLabels)
{
    Fill(4);
    EXPECT_EQ(m_gallery.GetSize(nullptr), CSize(90 + ::GetSystemMetrics(SM_CXHTHUMB), 60));
    struct Case {
        BOOL bLabels;
        int nItem;
        CRect rc;
    } const cases[] = {
        {TRUE, 0, CRect(10, 20, 100, 40)}, {TRUE, 1, CRect(10, 40, 100, 60)}, {TRUE, 2, CRect(10, 60, 40, 80)},
        {TRUE, 4, CRect(70, 60, 100, 80)}, {TRUE, 5, CRect(10, 80, 40, 100)}, {FALSE, 1, CRect(0, 0, 0, 0)},
        {FALSE, 2, CRect(10, 40, 40, 60)}, {FALSE, 9, CRect(0, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        m_gallery.ShowLabels(c.bLabels);
        EXPECT_EQ(m_gallery.GetItemRect(c.nItem), c.rc) << c.bLabels << " " << c.nItem;
    }
}

// Scrolling moves the rows up a row at a time and stops at the last row; the
// point finds items, never a label or the scroll bar.
TEST_F(XTPControlGalleryTest, ScrollingMovesRowsAndThePointFindsItems)
{
    Fill(7);
    // Rows: one, the label, then three rows of numbers: 100 pixels in 60.
    m_gallery.SetScrollPos(99);
    EXPECT_EQ(m_gallery.GetScrollPos(), 2);
    EXPECT_EQ(m_gallery.GetItemRect(0), CRect(10, -20, 100, 0));
    m_gallery.SetScrollPos(-1);
    EXPECT_EQ(m_gallery.GetScrollPos(), 0);
    EXPECT_EQ(m_gallery.HitTestItem(CPoint(15, 25)), 0);
    EXPECT_EQ(m_gallery.HitTestItem(CPoint(50, 45)), -1) << "the label";
    EXPECT_EQ(m_gallery.HitTestItem(CPoint(95, 65)), 4);
    EXPECT_EQ(m_gallery.HitTestItem(CPoint(101, 65)), -1) << "the scroll bar";
    // A press on the scroll bar's lower half scrolls down one row.
    const int xBar = 100 + ::GetSystemMetrics(SM_CXHTHUMB) / 2;
    m_gallery.OnClick(FALSE, CPoint(xBar, 75));
    EXPECT_EQ(m_gallery.GetScrollPos(), 1);
    EXPECT_EQ(m_gallery.HitTestItem(CPoint(15, 25)), -1) << "the label is now at the top";
    EXPECT_EQ(m_gallery.HitTestItem(CPoint(15, 45)), 2);
    m_gallery.OnClick(FALSE, CPoint(xBar, 25));
    EXPECT_EQ(m_gallery.GetScrollPos(), 0);
}

// The mouse highlights the item under it; a release over an item chooses it,
// over a label nothing.
TEST_F(XTPControlGalleryTest, TheReleaseOverAnItemChoosesIt)
{
    Fill(4);
    m_gallery.OnMouseMove(CPoint(45, 65));
    EXPECT_EQ(m_gallery.GetSelectedItem(), 3);
    m_gallery.OnMouseMove(CPoint(45, 45));
    EXPECT_EQ(m_gallery.GetSelectedItem(), -1);
    m_gallery.OnLButtonUp(CPoint(45, 45));
    EXPECT_EQ(m_gallery.GetSelectedItem(), -1);
    m_gallery.OnLButtonUp(CPoint(75, 65));
    EXPECT_EQ(m_gallery.GetSelectedItem(), 4);
    EXPECT_EQ(m_gallery.GetItems()->GetItem(4)->GetID(), 4);
}

// Galleries share their items, the last one frees them; the kit makes a
// gallery for its control type.
TEST_F(XTPControlGalleryTest, GalleriesShareTheirItems)
{
    Fill(2);
    CXTPControlGalleryItems* pItems = m_gallery.GetItems();
    {
        CXTPControlGallery other;
        other.SetItems(pItems);
    }
    m_gallery.SetItems(nullptr);
    EXPECT_EQ(m_gallery.GetItems(), nullptr);
    auto* pControl = CXTPControls::CreateControl(xtpControlGallery);
    EXPECT_NE(DYNAMIC_DOWNCAST(CXTPControlGallery, pControl), nullptr);
    delete pControl;
}

// A gallery chosen in a popup answers with its items' command, the chosen
// item selected; the items frame the gallery when it shows borders.
TEST_F(XTPControlGalleryTest, APopupGalleryAnswersWithItsItemsCommand)
{
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    CXTPPopupBar* pPopup = CXTPPopupBar::CreatePopupBar(nullptr);
    auto* pGallery = new CXTPControlGallery;
    auto* pItems = CXTPControlGalleryItems::CreateItems(nullptr, 7017);
    EXPECT_EQ(pItems->GetImageManager(), XTPImageManager());
    pItems->SetItemSize(CSize(30, 20));
    for (int i = 0; i < 6; ++i)
        pItems->AddItem(i, "n");
    pGallery->SetItems(pItems);
    pItems->InternalRelease();
    pGallery->SetControlSize(CSize(90 + ::GetSystemMetrics(SM_CXHTHUMB) + 2, 42));
    pGallery->ShowBorders(TRUE);
    pPopup->GetControls()->Add(pGallery, 7016);
    DuringModalLoops({[&] {
        const CRect rcFirst = pGallery->GetItemRect(0);
        EXPECT_EQ(rcFirst.TopLeft(), pGallery->GetRect().TopLeft() + CPoint(1, 1)) << "inside the frame";
        const CPoint pt = pGallery->GetItemRect(4).CenterPoint();
        Click(pPopup->GetSafeHwnd(), pt.x, pt.y);
    }});
    const UINT nResult = CXTPCommandBars::TrackPopupMenu(pPopup, TPM_RETURNCMD, 100, 100, &host);
    EXPECT_EQ(nResult, 7017u);
    EXPECT_EQ(pGallery->GetSelectedItem(), 4);
    pPopup->InternalRelease();
    host.DestroyWindow();
}

// An item with a picture shows it centred; the items hold their image
// manager until they go.
TEST_F(XTPControlGalleryTest, AnItemShowsItsPictureFromTheItemsImages)
{
    auto* pImages = new CXTPImageManager;
    CDC dcStrip;
    ASSERT_TRUE(dcStrip.CreateCompatibleDC(nullptr));
    CBitmap bmpStrip;
    ASSERT_TRUE(bmpStrip.CreateBitmap(40, 10, 1, 32, nullptr));
    CBitmap* pOldStrip = dcStrip.SelectObject(&bmpStrip);
    dcStrip.FillSolidRect(0, 0, 20, 10, RGB(0, 0, 255));
    dcStrip.FillSolidRect(20, 0, 20, 10, RGB(255, 0, 0));
    dcStrip.SelectObject(pOldStrip);
    ASSERT_TRUE(pImages->SetIcons(bmpStrip, nullptr, 2, CSize(20, 10)));
    auto* pItems = new CXTPControlGalleryItems(900);
    pImages->InternalAddRef();
    pItems->SetImageManager(pImages);
    pImages->InternalRelease();
    pItems->SetItemSize(CSize(30, 20));
    pItems->AddItem(1, 1);
    pItems->AddItem(2, "two");
    m_gallery.SetItems(pItems);
    pItems->InternalRelease();
    m_gallery.SetControlSize(CSize(60 + ::GetSystemMetrics(SM_CXHTHUMB), 20));
    m_gallery.SetRect(CRect(0, 0, 60 + ::GetSystemMetrics(SM_CXHTHUMB), 20));
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap bmp;
    ASSERT_TRUE(bmp.CreateBitmap(100, 20, 1, 32, nullptr));
    CBitmap* pOld = dc.SelectObject(&bmp);
    dc.FillSolidRect(0, 0, 100, 20, RGB(0, 255, 0));
    m_gallery.Draw(&dc);
    EXPECT_EQ(dc.GetPixel(15, 10), RGB(255, 0, 0)) << "picture 1 in the middle";
    EXPECT_NE(dc.GetPixel(2, 2), RGB(255, 0, 0)) << "the margin around it";
    EXPECT_NE(dc.GetPixel(45, 10), RGB(255, 0, 0)) << "the captioned item";
    dc.SelectObject(pOld);
    EXPECT_EQ(m_gallery.GetItems()->GetImageManager(), pImages);
    m_gallery.SetItems(nullptr);
}
