/*
 * Drives a real main frame, and a few of its themes and controls on their own, to check how bars,
 * group tabs, a trade pane caption and the number gallery look and behave. The fixture builds a
 * new frame for each test and takes it down afterwards, so a theme or layout set in one test does
 * not reach the next. Tests of the group bar first load a layout, then build the bar and fetch it
 * by its ID 1013. Drawing is checked by painting onto a memory bitmap of a known colour and
 * reading single pixels, while two tests save the window as a picture.
 */
#include "frame/MainFrame.h"

#include "tests/app/TestApp.h"
#include "frame/GalleryTextItem.h"
#include "frame/GroupBarTheme.h"
#include "frame/GroupTabTheme.h"
#include "frame/MUBarsMgr.h"
#include "frame/MainStatusBar.h"
#include "frame/NumberGallery.h"
#include "trade/workspace/TradePaneTheme.h"
#include "outside/muTrade/MutButtonTheme.h"
#include "platform/kit/XTPControlGallery.h"
#include "platform/kit/XTPDockingPaneCaptionButton.h"
#include "platform/user/ModalResponder.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "tests/frame/SimTradeService.h"
#include "tests/trade/workspace/PaneLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// GoogleTest runs TearDown even after a fatal failure in SetUp, so the teardown has to cope with a
// frame that was never created.
class MainFrameThemeTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        // The base desktop, the window calls and the simulated trade service are in place before
        // CreateMain, so the frame starts up against them. The pump then handles the messages that
        // creation left queued, before the test body looks at anything.
        CLanguagePackDesktop::SetUp();
        zultest::InstallAppWindowCalls();
        UseSimTradeService();
        m_pFrame = new CMainFrame;
        ASSERT_TRUE(m_pFrame->CreateMain(0, NULL));
        m_hWnd = m_pFrame->GetSafeHwnd();
        PumpUntilIdle();
    }
    void TearDown() override
    {
        // If CreateMain failed, m_hWnd is still null and IsWindow skips the destroy; the same
        // check covers a window that a test has already closed.
        if (::IsWindow(m_hWnd))
            ::DestroyWindow(m_hWnd);
        // Messages left by the destroyed window are drained before the trade side is shut down and
        // the base class takes down the desktop.
        PumpUntilIdle();
        GetMgrZK()->TermPre();
        ZKPFini();
        CLanguagePackDesktop::TearDown();
    }
    COLORREF ToolBarFace() const
    {
        // Asks for the paint manager on every call instead of keeping a pointer, because SetTheme
        // can put another one in its place.
        return m_pFrame->GetCommandBars()->GetPaintManager()->GetXtremeColor(XPCOLOR_TOOLBAR_FACE);
    }

    // Built with the fixture, before SetUp, and released after TearDown, so the application object
    // outlives the frame.
    std::unique_ptr<CWinApp> m_app = zultest::MakeApp();
    // Set in SetUp and not deleted by the fixture, which ends the frame through its window.
    CMainFrame* m_pFrame = nullptr;
    // Kept apart from m_pFrame so that TearDown can test the window without touching the frame
    // object.
    HWND m_hWnd = nullptr;
};

} // namespace

// Only an Office 2007 style paint manager takes a colour base. Only the
// Aqua variant ships: the others find no colours and keep those shown; a
// colour base past 5 is refused.
TEST_F(MainFrameThemeTest, TheColourBaseTakesTheAquaColoursTheProgramCarries)
{
    // A COLORREF holds blue in the high byte and red in the low one, so this is red 0xE0, green
    // 0xEE, blue 0xF7.
    const COLORREF kAquaFace = 0xF7EEE0;
    CXTPCommandBars* pBars = m_pFrame->GetCommandBars();
    pBars->SetTheme(xtpThemeOfficeXP);
    EXPECT_FALSE(m_pFrame->ApplyColorBase(2));
    ASSERT_NE(ToolBarFace(), kAquaFace);
    pBars->SetTheme(xtpThemeOffice2007);
    struct Case {
        UINT colorBase;
        BOOL result;
        // The first row reads the face when the array is built, after the switch to Office 2007
        // and before any colour base is applied. The rows share one frame and depend on their
        // order: 2 brings in the Aqua face, and 4, 5 and 6 expect to find it still there.
        COLORREF face;
    } const cases[] = {{0, TRUE, ToolBarFace()}, {2, TRUE, kAquaFace}, {4, TRUE, kAquaFace}, {5, TRUE, kAquaFace},
        {6, FALSE, kAquaFace}};
    for (const Case& c : cases) {
        EXPECT_EQ(m_pFrame->ApplyColorBase(c.colorBase), c.result) << c.colorBase;
        EXPECT_EQ(ToolBarFace(), c.face) << c.colorBase;
    }
}

// With BmpBar 1 the group buttons take their icons in all three states.
TEST_F(MainFrameThemeTest, APictureGroupBarLoadsTheGroupIcons)
{
    ASSERT_TRUE(UsePaneLayout(m_pFrame, "<GroupDocs BmpBar=\"1\"><GroupDoc ID=\"500\"/></GroupDocs>"));
    ASSERT_TRUE(m_pFrame->BuildGroupViewBar());
    CXTPImageManager* pImages = m_pFrame->GetCommandBars()->GetImageManager();
    // The layout names group 500 alone, yet 508 and 512 must have icons too: loading them does not
    // depend on which groups are listed.
    for (UINT nID : {500u, 508u, 512u}) {
        CXTPImageManagerIcon* pIcon = pImages->GetImage(nID, 16);
        ASSERT_NE(pIcon, nullptr) << nID;
        for (XTPImageState state : {xtpImageNormal, xtpImageHot, xtpImageChecked})
            EXPECT_TRUE(pIcon->HasIcon(state)) << nID << " " << state;
    }
}

namespace {

// Almost black but not quite, so a pixel painted pure black, like the glyph of the caption button
// test, still differs from bare paper.
const COLORREF kPaper = RGB(1, 2, 3);

// A screen-coloured bitmap of paper colour to draw on.
class CPaper {
public:
    CPaper(int cx, int cy)
    {
        // The bitmap is made to match the screen, because one made to match a fresh memory DC
        // would be monochrome and lose the colours the tests read back.
        HDC screen = ::GetDC(nullptr);
        m_bitmap.CreateCompatibleBitmap(CDC::FromHandle(screen), cx, cy);
        ::ReleaseDC(nullptr, screen);
        m_dc.CreateCompatibleDC(nullptr);
        m_pOld = m_dc.SelectObject(&m_bitmap);
        m_dc.FillSolidRect(0, 0, cx, cy, kPaper);
    }
    // GDI cannot delete a bitmap while it is selected into a DC, so the former one goes back in
    // before the members are destroyed.
    ~CPaper() { m_dc.SelectObject(m_pOld); }
    CDC* DC() { return &m_dc; }

private:
    CBitmap m_bitmap;
    CDC m_dc;
    CBitmap* m_pOld = nullptr;
};

// The 60 by 24 buttons match the rectangles the separator test sets by hand.
const char kTabGroups[] = "<GroupDocs BmpBar=\"2\" IconSize=\"40,20\" ButtonSize=\"60,24\">"
                          "<GroupDoc ID=\"500\" Description=\"Stocks\"/><GroupDoc ID=\"501\" Description=\"Futures\"/>"
                          "<GroupDoc ID=\"502\" Description=\"Options\"/></GroupDocs>";

} // namespace

// BmpBar 2 gives the group bar its tab theme, any other value the plain one.
TEST_F(MainFrameThemeTest, TheGroupBarTakesTheThemeOfItsLayout)
{
    // All three layouts go through the same frame, with the tab look first, so the plain theme has
    // to replace it on the next build. The bar is looked up again after each build.
    for (const char* pszBmpBar : {"2", "0", "1"}) {
        CString strLayout;
        strLayout.Format("<GroupDocs BmpBar=\"%s\"><GroupDoc ID=\"500\"/></GroupDocs>", pszBmpBar);
        ASSERT_TRUE(UsePaneLayout(m_pFrame, strLayout));
        ASSERT_TRUE(m_pFrame->BuildGroupViewBar());
        CXTPToolBar* pBar = m_pFrame->GetCommandBars()->GetToolBar(1013);
        ASSERT_NE(pBar, nullptr);
        CRuntimeClass* pExpected = CString(pszBmpBar) == "2" ? RUNTIME_CLASS(CGroupTabTheme) : RUNTIME_CLASS(CGroupBarTheme);
        EXPECT_TRUE(pBar->GetPaintManager()->IsKindOf(pExpected)) << pszBmpBar;
        EXPECT_EQ(pBar->GetPaintManager()->GetCommandBarBorders(pBar),
            CString(pszBmpBar) == "2" ? CRect(3, 3, 3, 0) : CRect(0, 5, 0, 5));
    }
}

// A tab that is neither chosen nor hovered keeps the bar's face and gets only
// its separators; the last shown tab always ends in one, a middle tab does not.
TEST_F(MainFrameThemeTest, AGroupTabIsDrawnOnlyWhenChosenAndTheLastEndsInASeparator)
{
    ASSERT_TRUE(UsePaneLayout(m_pFrame, kTabGroups));
    ASSERT_TRUE(m_pFrame->BuildGroupViewBar());
    CXTPToolBar* pBar = m_pFrame->GetCommandBars()->GetToolBar(1013);
    ASSERT_NE(pBar, nullptr);
    CXTPPaintManager* pTheme = pBar->GetPaintManager();
    ASSERT_EQ(pBar->GetControlCount(), 3);
    // Places the tabs side by side without relying on a layout pass: tab 1 covers x from 60 to
    // 120.
    for (int i = 0; i < 3; ++i)
        pBar->GetControl(i)->SetRect(CRect(i * 60, 0, i * 60 + 60, 24));
    // The last control is hidden: the middle one is then the last shown.
    pBar->GetControl(2)->SetHideFlags(xtpHideGeneric);
    // bRightLine counts only in rows where bFace is FALSE, since a drawn face may cover the probed
    // pixel anyway.
    struct Case {
        int nControl;
        BOOL bChecked;
        BOOL bFace;
        BOOL bRightLine;
    } const cases[] = {{0, FALSE, FALSE, FALSE}, {0, TRUE, TRUE, FALSE}, {1, FALSE, FALSE, TRUE}, {1, TRUE, TRUE, TRUE}};
    for (const Case& c : cases) {
        CPaper paper(200, 30);
        CXTPControl* pControl = pBar->GetControl(c.nControl);
        pControl->SetChecked(c.bChecked);
        pTheme->DrawControlEntry(paper.DC(), pControl);
        // Unchecked again so that the next row starts with no tab chosen.
        pControl->SetChecked(FALSE);
        const int x = c.nControl * 60;
        // Probes the middle of the tab, then a point two pixels inside its right edge: for tab 1
        // these are x = 90 and x = 118.
        EXPECT_EQ(paper.DC()->GetPixel(x + 30, 12) != kPaper, c.bFace) << c.nControl << " " << c.bChecked;
        if (!c.bFace) {
            EXPECT_EQ(paper.DC()->GetPixel(x + 58, 12) != kPaper, c.bRightLine) << c.nControl;
        }
    }
}

// The plain group theme draws every caption button in the trade library's
// face, shrunk to the bar's icon size.
TEST_F(MainFrameThemeTest, APlainGroupButtonIsTheTradeFaceAtIconSize)
{
    ASSERT_TRUE(UsePaneLayout(m_pFrame, "<GroupDocs BmpBar=\"0\" IconSize=\"40,20\" ButtonSize=\"60,24\">"
                                           "<GroupDoc ID=\"500\" Description=\"Stocks\"/></GroupDocs>"));
    ASSERT_TRUE(m_pFrame->BuildGroupViewBar());
    CXTPToolBar* pBar = m_pFrame->GetCommandBars()->GetToolBar(1013);
    ASSERT_NE(pBar, nullptr);
    CXTPControl* pControl = pBar->GetControl(0);
    pControl->SetRect(CRect(0, 0, 60, 24));
    CPaper paper(70, 30);
    pBar->GetPaintManager()->DrawControlEntry(paper.DC(), pControl);
    EXPECT_EQ(paper.DC()->GetPixel(30, 12), CMutButtonTheme::clrBack2);
    // A face 40 wide centred in a button 60 wide leaves 10 pixels free on either side, so x = 5
    // must still be paper.
    EXPECT_EQ(paper.DC()->GetPixel(5, 12), kPaper) << "outside the icon-sized face";
}

// The help button of a trade pane taller than the caption keeps its highlight
// to a band of caption height + 2 around its centre, under the question mark.
TEST_F(MainFrameThemeTest, ATallTradePaneHelpButtonHighlightsABandAroundItsCentre)
{
    CTradePaneTheme theme;
    // The pixel rows probed below hold only for this height: the band is 18 + 2 = 20 high around
    // the centre of a 40 high button, y = 20, so it runs from 10 to 30. Rows 12 and 28 fall inside
    // it, 8 and 32 outside.
    ASSERT_EQ(theme.GetCaptionHeight(), 18);
    CXTPDockingPaneCaptionButton button(ID_TRADEPANE_HELP, nullptr);
    button.SetRect(CRect(0, 0, 14, 40));
    const COLORREF kGlyph = RGB(0, 0, 0);
    struct Case {
        DWORD dwState;
        COLORREF clrFace;
    } const cases[] = {{xtpCaptionButtonHot, theme.m_clrSelectedButton},
        {xtpCaptionButtonHot | xtpCaptionButtonPressed, theme.m_clrPressedButton}};
    for (const Case& c : cases) {
        CPaper paper(20, 45);
        button.SetState(c.dwState);
        theme.DrawCaptionButton(paper.DC(), &button, kGlyph);
        EXPECT_EQ(paper.DC()->GetPixel(3, 12), c.clrFace) << c.dwState;
        EXPECT_EQ(paper.DC()->GetPixel(3, 28), c.clrFace) << c.dwState;
        EXPECT_EQ(paper.DC()->GetPixel(3, 8), kPaper) << "above the band";
        EXPECT_EQ(paper.DC()->GetPixel(3, 32), kPaper) << "below the band";
        EXPECT_EQ(paper.DC()->GetPixel(7, 23), kGlyph) << "the question mark's dot";
    }
    // With no state set the question mark is still drawn, but on bare paper.
    button.SetState(0);
    CPaper paper(20, 45);
    theme.DrawCaptionButton(paper.DC(), &button, kGlyph);
    EXPECT_EQ(paper.DC()->GetPixel(3, 20), kPaper) << "no highlight at rest";
    EXPECT_EQ(paper.DC()->GetPixel(7, 23), kGlyph);
}

// In the trade workspace a tool bar's right click opens no menu; elsewhere it does.
TEST_F(MainFrameThemeTest, RightClickingABarInTheTradeWorkspaceShowsNoMenu)
{
    CMainStatusBar* pStatus = m_pFrame->GetStatusBar();
    ASSERT_NE(pStatus, nullptr);
    // The third argument is the ID by which SelectTabByID finds the tab later, so 1 is the page
    // tab and 3 the trade tab.
    ASSERT_TRUE(pStatus->GetTabCtrl().AddTab(-1, "page", 1, STATUSTAB_KIND_PAGE));
    ASSERT_TRUE(pStatus->GetTabCtrl().AddTab(-1, "trade", 3, STATUSTAB_KIND_TRADE));
    CXTPCommandBars* pBars = m_pFrame->GetCommandBars();
    ASSERT_TRUE(pBars->IsKindOf(RUNTIME_CLASS(CMUBarsMgr)));
    ASSERT_GT(pBars->GetCount(), 0);
    int nMenus = 0;
    // Answers modal requests in place of a user, so ContextMenu returns instead of waiting, and
    // counts only those that are menus. It writes to nMenus by reference, which is why the counter
    // is declared first.
    CScopedModalResponder responder([&nMenus](const CModalRequest& request, INT_PTR* pResult) {
        nMenus += request.kind == ZUL_MODAL_MENU;
        *pResult = 0;
        return true;
    });
    // The page tab comes first and must give one menu, which shows that the counter works before
    // the trade tab is expected to give none.
    for (int nTab : {1, 3}) {
        ASSERT_TRUE(pStatus->SelectTabByID(nTab));
        nMenus = 0;
        pBars->ContextMenu(pBars->GetAt(0), CPoint(100, 100));
        EXPECT_EQ(nMenus, nTab == 3 ? 0 : 1) << nTab;
    }
}

// The picture of both group looks, the tab look above the plain one, a group
// chosen in each.
TEST_F(MainFrameThemeTest, BothGroupBarLooksArePictured)
{
    ASSERT_TRUE(UsePaneLayout(m_pFrame, kTabGroups));
    ASSERT_TRUE(m_pFrame->BuildGroupViewBar());
    CXTPCommandBars* pBars = m_pFrame->GetCommandBars();
    pBars->GetToolBar(1013)->SetVisible(TRUE);
    // Built again, a shown bar docks at the top.
    ASSERT_TRUE(m_pFrame->BuildGroupViewBar());
    // Looked up after the second build, so no pointer from the first one is used.
    CXTPToolBar* pTabs = pBars->GetToolBar(1013);
    ASSERT_NE(pTabs, nullptr);
    pTabs->GetControl(1)->SetChecked(TRUE);
    // Gets the same sizes and clones of the same controls as the tab bar, leaving the paint
    // manager as the difference to be seen.
    CXTPToolBar* pPlain = pBars->Add("GroupView plain", xtpBarTop);
    ASSERT_NE(pPlain, nullptr);
    pPlain->SetIconSize(pTabs->GetIconSize());
    pPlain->SetButtonSize(pTabs->GetButtonSize());
    for (int i = 0; i < pTabs->GetControlCount(); ++i)
        pPlain->GetControls()->AddClone(pTabs->GetControl(i));
    pPlain->SetPaintManager(new CGroupBarTheme);
    pPlain->GetControl(1)->SetChecked(TRUE);
    m_pFrame->ShowWindow(SW_SHOW);
    pBars->RecalcFrameLayout();
    PumpUntilIdle();
    EXPECT_TRUE(pTabs->IsVisible());
    EXPECT_TRUE(pPlain->IsVisible());
    SaveWindowPng(m_hWnd, "frame/group-bar-themes");
}

// The number gallery: its first choice on a row of its own, then the caption
// as a label over 2 to 10; a long caption widens it.
TEST_F(MainFrameThemeTest, TheNumberGalleryOffersOneAloneThenTwoToTenUnderItsCaption)
{
    XTP_COMMANDBARS_CREATECONTROL cs;
    cs.nID = ID_NUMBER_GALLERY;
    cs.strCaption = "x";
    // No command bar takes this control, so the test owns it and frees it.
    std::unique_ptr<CXTPControl> pControl(CreateNumberGallery(&cs));
    auto* pGallery = DYNAMIC_DOWNCAST(CXTPControlGallery, pControl.get());
    ASSERT_NE(pGallery, nullptr);
    const int cxThumb = ::GetSystemMetrics(SM_CXHTHUMB);
    // The 111 is three columns of 37, to which the gallery adds the width of a scroll bar thumb.
    EXPECT_EQ(pGallery->GetSize(nullptr), CSize(111 + cxThumb, 125));
    EXPECT_TRUE(pGallery->IsShowLabels());
    CXTPControlGalleryItems* pItems = pGallery->GetItems();
    EXPECT_EQ(pItems->GetID(), ID_NUMBER_GALLERY_ITEMS);
    EXPECT_EQ(pItems->GetItemSize(), CSize(37, 24));
    // One single choice, one label and the nine numbers from 2 to 10.
    ASSERT_EQ(pItems->GetItemCount(), 11);
    CString strOne;
    ASSERT_TRUE(strOne.LoadString(7003));
    EXPECT_EQ(pItems->GetItem(0)->GetID(), 1);
    EXPECT_EQ(pItems->GetItem(0)->GetCaption(), strOne);
    EXPECT_EQ(pItems->GetItem(0)->GetToolTip(), strOne);
    // As wide as all three columns together, which leaves no room for another item on its row.
    EXPECT_EQ(pItems->GetItem(0)->GetSize(), CSize(111, 24));
    EXPECT_TRUE(pItems->GetItem(1)->IsLabel());
    EXPECT_EQ(pItems->GetItem(1)->GetCaption(), "x");
    for (int i = 0; i < pItems->GetItemCount(); ++i) {
        EXPECT_NE(dynamic_cast<CGalleryTextItem*>(pItems->GetItem(i)), nullptr) << i;
        // The label at index 1 makes index and number agree from here on: item 2 is the number 2
        // and item 10 the number 10.
        if (i >= 2) {
            EXPECT_EQ(pItems->GetItem(i)->GetID(), i);
            EXPECT_EQ(pItems->GetItem(i)->GetCaption(), CString(std::to_string(i).c_str()));
        }
    }
    cs.strCaption = "a caption far too long for the least width";
    std::unique_ptr<CXTPControl> pWide(CreateNumberGallery(&cs));
    // Without the thumb the width splits into three columns by whole-number division, so 200 would
    // give items 66 wide.
    const int cxWide = pWide->GetSize(nullptr).cx - cxThumb;
    EXPECT_GT(cxWide, 111);
    EXPECT_EQ(static_cast<CXTPControlGallery*>(pWide.get())->GetItems()->GetItemSize().cx, cxWide / 3);
}

// The number gallery in a popup, a number under the mouse, pictured.
TEST_F(MainFrameThemeTest, TheNumberGalleryIsPicturedInItsPopup)
{
    CXTPCommandBars* pBars = m_pFrame->GetCommandBars();
    CXTPPopupBar* pPopup = CXTPPopupBar::CreatePopupBar(pBars);
    XTP_COMMANDBARS_CREATECONTROL cs;
    cs.nID = ID_NUMBER_GALLERY;
    cs.strCaption = "2 - 10";
    cs.pCommandBar = pPopup;
    // Held by a plain pointer because the control is handed to the popup on the next line, unlike
    // in the test above.
    auto* pGallery = static_cast<CXTPControlGallery*>(CreateNumberGallery(&cs));
    pPopup->GetControls()->Add(pGallery, ID_NUMBER_GALLERY);
    // The checked number differs from the one under the mouse, so the picture shows both marks.
    pGallery->SetCheckedItem(3);
    std::string strPath;
    // An offset of one pixel from the centre is still well within an item, so a second move
    // changes the mouse position but not the number it points at.
    auto pointAtFive = [&](int dx) {
        CPoint pt = pGallery->GetItemRect(5).CenterPoint();
        MoveMouse(pPopup->GetSafeHwnd(), pt.x + dx, pt.y);
    };
    // Set up beforehand because TrackPopupMenu does not return while the menu is open. The first
    // step moves the mouse, and the second checks what the move selected and takes the picture.
    DuringModalLoops({[&] { pointAtFive(0); },
        [&] {
            EXPECT_EQ(pGallery->GetSelectedItem(), 5);
            strPath = SaveWindowPng(pPopup->GetSafeHwnd(), "frame/number-gallery");
            pointAtFive(1);
        }});
    CXTPCommandBars::TrackPopupMenu(pPopup, TPM_RETURNCMD, 200, 200, m_pFrame);
    pPopup->InternalRelease();
    // Filled in only by the second step, so an empty path also reveals that the step never ran.
    EXPECT_FALSE(strPath.empty());
}
