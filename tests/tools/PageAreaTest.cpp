#include "tools/PageArea.h"

#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muUtil/XmlDoc.h"
#include "pages/layout/AttrSetPtr.h"
#include "pages/layout/PageLayout.h"
#include "panes/PaneItem.h"
#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"

#include <gtest/gtest.h>

namespace {

BOOL LoadText(const char* pszXml, CPageArea& area)
{
    CXmlDoc xml;
    if (!xml.LoadString(pszXml))
        return FALSE;
    CAttrSetPtr pRoot(CXmlAttrSet::Create(xml.GetRoot(), FALSE));
    return area.Load(pRoot.get());
}

} // namespace

TEST(PageArea, TakesTheActiveItemsOfAPageAndRoundTripsThroughItsElement)
{
    CPageLayout page;
    CArea split;
    split.InitSingle(1000, 800);
    split.SetPaneCount(2);
    split.SetPaneRect(0, CRect(1, 1, 499, 799));
    split.SetPaneRect(1, CRect(501, 1, 999, 799));
    page.FromArea(split);

    CPageArea area;
    area.FromPageLayout(&page);
    ASSERT_TRUE(area.IsValid());
    CXmlDoc xml;
    ASSERT_TRUE(xml.LoadString("<Layout/>"));
    CAttrSetPtr pRoot(CXmlAttrSet::Create(xml.GetRoot(), TRUE));
    ASSERT_TRUE(area.Save(pRoot.get()));
    EXPECT_EQ(CString(CXmlAttrSet::RawXmlOf(pRoot.get())),
        "<Layout Version=\"100\"><Param Size=\"1000,800\" PaneNo=\"2\"/><Pane Index=\"0\" Rect=\"1,1,499,799\"/>"
        "<Pane Index=\"1\" Rect=\"501,1,999,799\"/></Layout>");

    CPageArea again;
    ASSERT_TRUE(again.Load(pRoot.get()));
    EXPECT_EQ(again.GetSize(), CSize(1000, 800));
    ASSERT_EQ(again.GetPaneCount(), 2);
    EXPECT_EQ(again.GetPaneRect(1), CRect(501, 1, 999, 799));
}

TEST(PageArea, RefusesOtherVersionsPaneCountsAndMissingPanes)
{
    struct Case {
        const char* pszXml;
        BOOL bLoads;
    };
    const Case cases[] = {
        {"<Layout Version=\"100\"><Param Size=\"10,10\" PaneNo=\"1\"/><Pane Index=\"0\" Rect=\"1,1,9,9\"/></Layout>", TRUE},
        {"<Layout Version=\"101\"><Param Size=\"10,10\" PaneNo=\"1\"/><Pane Index=\"0\" Rect=\"1,1,9,9\"/></Layout>", FALSE},
        {"<Layout><Param Size=\"10,10\" PaneNo=\"1\"/><Pane Index=\"0\" Rect=\"1,1,9,9\"/></Layout>", FALSE},
        {"<Layout Version=\"100\"><Param Size=\"10,10\" PaneNo=\"0\"/></Layout>", FALSE},
        {"<Layout Version=\"100\"><Param Size=\"10,10\" PaneNo=\"33\"/></Layout>", FALSE},
        {"<Layout Version=\"100\"><Param Size=\"10,10\" PaneNo=\"2\"/><Pane Index=\"0\" Rect=\"1,1,9,9\"/></Layout>", FALSE},
        {"<Layout Version=\"100\"><Param PaneNo=\"1\"/><Pane Index=\"0\" Rect=\"1,1,9,9\"/></Layout>", FALSE},
        {"<Layout Version=\"100\"/>", FALSE},
        {"<Layout Version=\"99\"><Param Size=\"10,10\" PaneNo=\"1\"/><Pane Index=\"0\" Rect=\"1,1,9,9\"/></Layout>", FALSE},
        {"<Layout Version=\"100\"><Param Size=\"1000,0\" PaneNo=\"1\"/><Pane Index=\"0\" Rect=\"1,1,9,9\"/></Layout>",
            FALSE},
        {"<Layout Version=\"100\"><Param Size=\"10,10\" PaneNo=\"1\"/><Pane Index=\"0\" Rect=\"5,1,5,9\"/></Layout>", FALSE},
        // Panes in any order, and one past the count ignored.
        {"<Layout Version=\"100\"><Param Size=\"10,10\" PaneNo=\"2\"/><Pane Index=\"2\" Rect=\"0,0,0,0\"/>"
         "<Pane Index=\"1\" Rect=\"6,1,9,9\"/><Pane Index=\"0\" Rect=\"1,1,4,9\"/></Layout>",
            TRUE},
    };
    for (const Case& c : cases) {
        CPageArea area;
        EXPECT_EQ(LoadText(c.pszXml, area), c.bLoads) << c.pszXml;
        EXPECT_EQ(area.IsEmpty(), !c.bLoads) << c.pszXml;
    }
}

TEST(PageArea, ASingleAreaIsOnePaneInsideTheBorder)
{
    CPageArea area;
    EXPECT_TRUE(area.IsEmpty());
    area.SetSinglePane(1000, 1000);
    EXPECT_FALSE(area.IsEmpty());
    ASSERT_EQ(area.GetPaneCount(), 1);
    EXPECT_EQ(area.GetPaneRect(0), CRect(1, 1, 999, 999));
    EXPECT_TRUE(area.IsValid());
}

class PageAreaPreviewTest : public CHeadlessDesktop {};

TEST_F(PageAreaPreviewTest, OutlinesReachOverTheBarAndStayInsideTheBorder)
{
    CPageArea area;
    area.SetSinglePane(1000, 1000);
    area.SetPaneCount(2);
    area.SetPaneRect(0, CRect(1, 1, 499, 999));
    area.SetPaneRect(1, CRect(501, 1, 999, 999));
    CWnd wnd;
    wnd.Attach(zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 200, 200));
    PumpUntilIdle();
    {
        CClientDC dc(&wnd);
        EXPECT_TRUE(area.DrawPreview(&dc, CRect(0, 0, 200, 200)));
        // The scale is 999 / 200: the left pane's right edge, 499 + 2, falls
        // on x 100, the outer edges, 998, on 199.
        const COLORREF crLine = ::GetSysColor(COLOR_BTNSHADOW);
        const COLORREF crWhite = RGB(255, 255, 255);
        struct {
            int x;
            int y;
            bool bLine;
        } const pixels[] = {{0, 50, true}, {100, 50, true}, {199, 50, true}, {50, 0, true}, {50, 199, true},
            {150, 199, true}, {50, 50, false}, {150, 100, false}, {101, 100, false}, {99, 100, false}};
        for (const auto& p : pixels)
            EXPECT_EQ(dc.GetPixel(p.x, p.y), p.bLine ? crLine : crWhite) << p.x << "," << p.y;
    }
    SaveWindowPng(wnd.GetSafeHwnd(), "tools/page-area-preview");
    ::DestroyWindow(wnd.Detach());
}
