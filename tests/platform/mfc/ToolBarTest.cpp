/*
 * Checks a CToolBar loaded from a resource script: its layout, clicks, button states, tips,
 * prompts and images. The fixture writes the script and a generated bitmap to a temporary folder,
 * loads them as the resource module and builds a frame with a pane, a status bar and the tool bar.
 * Tests send mouse input, drain the queue through the app's PreTranslateMessage and then look at
 * the recorded commands, the button styles or the painted pixels. Update handlers run only when a
 * test calls OnIdle or OnUpdateCmdUI. One test puts a bar in a window that is no frame, and the
 * last only parses scripts.
 */
#include "platform/mfc.h"
#include "platform/res/ResourceModule.h"
#include "platform/test/BmpImage.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// These IDs must match the numbers in kPack, which are written out because the script includes no
// header.
constexpr UINT IDR_STYLEBAR = 25005;
constexpr UINT ID_BOLD = 25006;
constexpr UINT ID_ITALIC = 25007;
constexpr UINT ID_UNDERLINE = 25008;

// Each button string holds the status bar prompt, then the tip, split at the \n. In this raw
// literal that is a backslash and an n, which the script's own escape turns into a line end. The
// buttons take the images of style.bmp from left to right, with the separator skipped.
const char kPack[] = R"rc(LANGUAGE LANG_CHINESE, SUBLANG_CHINESE_TRADITIONAL
STRINGTABLE
BEGIN
    0xE001 "就緒"
    25006 "把文字改成粗體\n粗體"
    25007 "把文字改成斜體\n斜體"
    25008 "在文字下面畫線\n底線"
END
25005 TOOLBAR DISCARDABLE 16, 15
BEGIN
    BUTTON 25006
    BUTTON 25007
    SEPARATOR
    BUTTON 25008
END
25005 BITMAP "style.bmp"
)rc";

// The images' colours: each a square on the light grey face of tool bar bitmaps.
const COLORREF kImageColours[] = {RGB(255, 0, 0), RGB(0, 128, 0), RGB(0, 0, 255)};

// Three 16 x 15 images, each a square (pixels 3..12, 3..11) of its colour.
std::string StyleBitmap()
{
    // x / 16 picks the image and x % 16 the column in it: x = 20, y = 5 gives column 4 of image 1,
    // inside its square, so green; x = 16 gives column 0, so grey.
    return zultest::Bmp24(48, 15, [](int x, int y) {
        int ix = x % 16;
        bool inside = ix >= 3 && ix <= 12 && y >= 3 && y <= 11;
        return inside ? kImageColours[x / 16] : RGB(192, 192, 192);
    });
}

class CPaneWnd : public CWnd {};

// Records commands in the order they arrive. Bold has no update handler and stays enabled at idle
// because it has a command handler; MFC disables buttons that have neither.
class CStyleFrame : public CFrameWnd {
public:
    std::vector<UINT> m_commands;
    BOOL m_bItalicAllowed = FALSE;
    BOOL m_bUnderline = TRUE;

protected:
    afx_msg void OnBold() { m_commands.push_back(ID_BOLD); }
    afx_msg void OnItalic() { m_commands.push_back(ID_ITALIC); }
    afx_msg void OnUnderline() { m_commands.push_back(ID_UNDERLINE); }
    afx_msg void OnUpdateItalic(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bItalicAllowed); }
    // SetCheck also gives the button the TBBS_CHECKBOX style, which stays when the check is taken
    // off.
    afx_msg void OnUpdateUnderline(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bUnderline ? 1 : 0); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CStyleFrame, CFrameWnd)
    ON_COMMAND(ID_BOLD, OnBold)
    ON_COMMAND(ID_ITALIC, OnItalic)
    ON_COMMAND(ID_UNDERLINE, OnUnderline)
    ON_UPDATE_COMMAND_UI(ID_ITALIC, OnUpdateItalic)
    ON_UPDATE_COMMAND_UI(ID_UNDERLINE, OnUpdateUnderline)
END_MESSAGE_MAP()

class ToolBarTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        std::filesystem::create_directories(m_folder.File("TW"));
        std::ofstream(m_folder.File("TW/muVersion.rc"), std::ios::binary) << kPack;
        // The script names style.bmp without a folder, so the bitmap goes beside it, and both must
        // be written before LoadLibrary.
        std::ofstream(m_folder.File("TW/style.bmp"), std::ios::binary) << StyleBitmap();
        setenv("ZUL_RESOURCES", m_folder.Path().c_str(), 1);
        m_hPack = ::LoadLibrary("muVersion");
        ASSERT_NE(m_hPack, nullptr);
        AfxSetResourceHandle(m_hPack);

        m_pFrame = new CStyleFrame;
        ASSERT_TRUE(m_pFrame->Create(nullptr, "註解", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
        ASSERT_TRUE(m_pane.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), m_pFrame,
            AFX_IDW_PANE_FIRST));
        ASSERT_TRUE(m_status.Create(m_pFrame));
        // The separator pane shows the frame's prompts, which the hover test reads.
        const UINT indicators[] = {ID_SEPARATOR};
        ASSERT_TRUE(m_status.SetIndicators(indicators, 1));
        // CBRS_TOOLTIPS asks for tips, CBRS_FLYBY for the prompt in the status bar while the mouse
        // is over a button.
        ASSERT_TRUE(m_bar.CreateEx(m_pFrame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY));
        ASSERT_TRUE(m_bar.LoadToolBar(IDR_STYLEBAR));
        m_pFrame->ShowWindow(SW_SHOW);
        m_pFrame->RecalcLayout();
        m_pApp = std::make_unique<CWinApp>("ZulToolBarTest");
        m_pApp->m_pMainWnd = m_pFrame;
        // Handles the waiting messages but runs no OnIdle, so the update handlers have not been
        // called when a test begins.
        PumpThroughThread();
    }
    void TearDown() override
    {
        // Cleared first, because MFC posts WM_QUIT when the thread's main window is destroyed.
        if (m_pApp != nullptr)
            m_pApp->m_pMainWnd = nullptr;
        if (m_pFrame != nullptr && ::IsWindow(m_pFrame->m_hWnd))
            m_pFrame->DestroyWindow();
        // Destroys the thread's tool tip window, while the app object still exists.
        AfxTermThread();
        AfxSetResourceHandle(nullptr);
        if (m_hPack != nullptr)
            ::FreeLibrary(m_hPack);
        unsetenv("ZUL_RESOURCES");
        CImageList::DeleteTempMap();
        m_pApp.reset();
        CHeadlessDesktop::TearDown();
    }

    // The thread's loop: each message goes through PreTranslateMessage first.
    void PumpThroughThread()
    {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // The tool tip gets its mouse messages here; a message that is taken goes no further.
            if (m_pApp != nullptr && m_pApp->PreTranslateMessage(&msg))
                continue;
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        PumpUntilIdle();
    }
    CRect ChildRect(CWnd& child) const
    {
        CRect rect;
        child.GetWindowRect(&rect);
        m_pFrame->ScreenToClient(&rect);
        return rect;
    }
    CPoint ButtonCentre(int nIndex) const
    {
        CRect rect;
        m_bar.GetItemRect(nIndex, &rect);
        return rect.CenterPoint();
    }
    void ClickButton(int nIndex)
    {
        CPoint pt = ButtonCentre(nIndex);
        Click(m_bar.m_hWnd, pt.x, pt.y);
        PumpThroughThread();
    }
    // The middle of a button's image as the bar drew it.
    COLORREF ImagePixel(int nIndex) { return ImagePixel(m_bar, nIndex); }
    static COLORREF ImagePixel(CToolBar& bar, int nIndex)
    {
        CRect rect;
        bar.GetItemRect(nIndex, &rect);
        HDC hdc = ::GetDC(bar.m_hWnd);
        // The margin of 3 plus 8 across and 7 down lands on pixel (8, 7) of the image, inside its
        // square. For a button at (0, 0) that is (11, 10). This reads what is already painted, so
        // pump the messages first.
        COLORREF clr = ::GetPixel(hdc, rect.left + 3 + 8, rect.top + 3 + 7);
        ::ReleaseDC(bar.m_hWnd, hdc);
        return clr;
    }
    CToolTipCtrl* Tip() const { return AfxGetModuleThreadState()->m_pToolTip; }

    zultest::CTempFolder m_folder;
    HMODULE m_hPack = nullptr;
    std::unique_ptr<CWinApp> m_pApp;
    CStyleFrame* m_pFrame = nullptr;
    CPaneWnd m_pane;
    CStatusBar m_status;
    CToolBar m_bar;
};

TEST_F(ToolBarTest, ALoadedBarDocksAtTheTopAndThePaneShrinksByItsHeight)
{
    ASSERT_EQ(m_bar.GetCount(), 4);
    EXPECT_EQ(m_bar.GetItemID(2), static_cast<UINT>(ID_SEPARATOR));
    EXPECT_EQ(m_bar.GetButtonStyle(2), static_cast<UINT>(TBBS_SEPARATOR));
    EXPECT_EQ(m_bar.CommandToIndex(ID_UNDERLINE), 3);
    EXPECT_EQ(m_bar.CommandToIndex(1234), -1);
    UINT nID = 0, nStyle = 0;
    int iImage = -1;
    m_bar.GetButtonInfo(3, nID, nStyle, iImage);
    EXPECT_EQ(nID, ID_UNDERLINE);
    EXPECT_EQ(nStyle, static_cast<UINT>(TBBS_BUTTON));
    // The separator takes no image.
    EXPECT_EQ(iImage, 2);
    EXPECT_EQ(m_bar.GetToolBarCtrl().GetButtonCount(), 4);
    EXPECT_EQ(m_bar.GetToolBarCtrl().GetStyle(), static_cast<DWORD>(TBSTYLE_FLAT));

    // The image with 3 pixels round it and one more right and below; the
    // buttons in a row, the separator between them.
    CRect rects[4];
    for (int i = 0; i < 4; ++i)
        m_bar.GetItemRect(i, &rects[i]);
    // The sums are 16 + 3 + 3 + 1 = 23 and 15 + 3 + 3 + 1 = 22.
    EXPECT_EQ(rects[0].Size(), CSize(23, 22));
    EXPECT_EQ(rects[1].left, rects[0].right);
    EXPECT_EQ(rects[3].left, rects[2].right);
    EXPECT_GT(rects[2].Width(), 0);

    CRect client;
    m_pFrame->GetClientRect(&client);
    CSize size = m_bar.CalcFixedLayout(TRUE, TRUE);
    CRect bar = ChildRect(m_bar);
    EXPECT_EQ(bar, CRect(0, 0, client.right, size.cy));
    EXPECT_GE(size.cy, rects[0].bottom);
    CRect status = ChildRect(m_status);
    EXPECT_EQ(ChildRect(m_pane), CRect(0, size.cy, client.right, status.top));
    EXPECT_EQ(m_pFrame->GetControlBar(AFX_IDW_TOOLBAR), &m_bar);

    // Hidden, the pane gets its strip back.
    m_pFrame->ShowControlBar(&m_bar, FALSE, FALSE);
    EXPECT_EQ(ChildRect(m_pane).top, 0);
    m_pFrame->ShowControlBar(&m_bar, TRUE, FALSE);
    EXPECT_EQ(ChildRect(m_pane).top, size.cy);

    // Docked at a side the buttons stack and the bar is a button wide.
    CSize vert = m_bar.CalcFixedLayout(FALSE, FALSE);
    CSize horz = m_bar.CalcFixedLayout(FALSE, TRUE);
    EXPECT_GE(vert.cx, 23);
    EXPECT_LT(vert.cx, horz.cx);
    // Three buttons of 22 make 66; the separator's width becomes its height in a column.
    EXPECT_GE(vert.cy, 3 * 22 + rects[2].Width());
    EXPECT_EQ(m_bar.CalcDynamicLayout(-1, LM_HORZ | LM_HORZDOCK), horz);
}

TEST_F(ToolBarTest, ButtonTextsGrowEveryButtonAndTheBar)
{
    CRect before;
    m_bar.GetItemRect(0, &before);
    int cyBar = m_bar.CalcFixedLayout(TRUE, TRUE).cy;
    ASSERT_TRUE(m_bar.SetButtonText(0, "粗體字"));
    // Item 2 is the separator, which takes no text.
    EXPECT_FALSE(m_bar.SetButtonText(2, "x"));
    EXPECT_STREQ(m_bar.GetButtonText(0), "粗體字");
    CRect after, other;
    m_bar.GetItemRect(0, &after);
    m_bar.GetItemRect(1, &other);
    EXPECT_GT(after.Width(), before.Width());
    EXPECT_GT(after.Height(), before.Height());
    EXPECT_EQ(other.Size(), after.Size());
    // The space round the buttons stays the same, so the bar grows by just what a button grows.
    EXPECT_EQ(m_bar.CalcFixedLayout(TRUE, TRUE).cy - cyBar, after.Height() - before.Height());
}

TEST_F(ToolBarTest, AMissingResourceOrABadSizeFailsAndKeepsTheBar)
{
    EXPECT_FALSE(m_bar.LoadToolBar(999));
    EXPECT_EQ(m_bar.GetCount(), 4);
    EXPECT_FALSE(m_bar.LoadBitmap(999));
    EXPECT_FALSE(m_bar.SetButtons(nullptr, -1));
    // Too small a button for its image is refused.
    m_bar.SetSizes(CSize(20, 20), CSize(16, 15));
    CRect rect;
    m_bar.GetItemRect(0, &rect);
    EXPECT_EQ(rect.Size(), CSize(23, 22));
}

TEST_F(ToolBarTest, AClickSendsTheCommandAndAReleaseElsewhereDoesNot)
{
    ClickButton(0);
    EXPECT_EQ(m_pFrame->m_commands, std::vector<UINT>{ID_BOLD});
    EXPECT_EQ(m_bar.GetButtonStyle(0) & TBBS_PRESSED, 0u);

    // Down on a button, up off it: the button comes back up and nothing is sent.
    POINT down = ButtonCentre(0);
    ::ClientToScreen(m_bar.m_hWnd, &down);
    // The cursor is moved before each button event, so that the position and the event agree.
    MoveMouseOnScreen(down);
    ButtonOnScreen(WM_LBUTTONDOWN, down);
    PumpThroughThread();
    EXPECT_NE(m_bar.GetButtonStyle(0) & TBBS_PRESSED, 0u);
    POINT away = {50, 200};
    ::ClientToScreen(m_pane.m_hWnd, &away);
    MoveMouseOnScreen(away);
    // The bar hears of this release over the pane because it captured the mouse on the press.
    ButtonOnScreen(WM_LBUTTONUP, away);
    PumpThroughThread();
    EXPECT_EQ(m_bar.GetButtonStyle(0) & TBBS_PRESSED, 0u);
    EXPECT_EQ(m_pFrame->m_commands.size(), 1u);
}

TEST_F(ToolBarTest, UpdateHandlersDisableAndCheckButtonsWhenTheThreadIdles)
{
    // Before the idle round the italic button is drawn in its colour.
    EXPECT_EQ(ImagePixel(1), kImageColours[1]);
    m_pApp->OnIdle(0);
    // The new state shows in the pixels only after the bar has been repainted.
    PumpThroughThread();
    EXPECT_NE(m_bar.GetButtonStyle(1) & TBBS_DISABLED, 0u);
    EXPECT_FALSE(m_bar.GetToolBarCtrl().IsButtonEnabled(ID_ITALIC));
    EXPECT_EQ(m_bar.GetButtonStyle(3), static_cast<UINT>(TBBS_CHECKBOX | TBBS_CHECKED));
    EXPECT_TRUE(m_bar.GetToolBarCtrl().IsButtonChecked(ID_UNDERLINE));

    // Disabled: greyed, and clicks do nothing.
    EXPECT_EQ(ImagePixel(0), kImageColours[0]);
    // A disabled image is drawn as a shape in the shadow colour, so the middle of its square has
    // that colour.
    EXPECT_EQ(ImagePixel(1), ::GetSysColor(COLOR_BTNSHADOW));
    ClickButton(1);
    EXPECT_TRUE(m_pFrame->m_commands.empty());
    EXPECT_EQ(m_bar.GetButtonStyle(1) & TBBS_PRESSED, 0u);
    EXPECT_FALSE(SaveWindowPng(m_bar.m_hWnd, "ToolBar").empty());

    // Enabled again on the next round.
    m_pFrame->m_bItalicAllowed = TRUE;
    m_pFrame->m_bUnderline = FALSE;
    m_pApp->OnIdle(0);
    PumpThroughThread();
    EXPECT_EQ(ImagePixel(1), kImageColours[1]);
    EXPECT_EQ(m_bar.GetButtonStyle(3), static_cast<UINT>(TBBS_CHECKBOX));
    ClickButton(1);
    EXPECT_EQ(m_pFrame->m_commands, std::vector<UINT>{ID_ITALIC});
}

TEST_F(ToolBarTest, HoverShowsTheTipFromTheStringAndThePromptInTheStatusBar)
{
    // Tips pop up only while the top-level parent is active.
    m_pFrame->SetActiveWindow();
    EXPECT_STREQ(m_status.GetPaneText(0), "就緒");
    CPoint pt = ButtonCentre(1);
    MoveMouse(m_bar.m_hWnd, pt.x, pt.y);
    PumpThroughThread();
    // This is the part of string 25007 before the line end; the tip below is the part after it.
    EXPECT_STREQ(m_status.GetPaneText(0), "把文字改成斜體");
    // The prompt came at once, but a tip waits for its initial delay, by default the double-click
    // time. The clock is moved on instead of waiting.
    AdvanceTime(::GetDoubleClickTime());
    PumpThroughThread();
    ASSERT_NE(Tip(), nullptr);
    ASSERT_TRUE(Tip()->IsWindowVisible());
    CString tip;
    Tip()->GetWindowText(tip);
    EXPECT_STREQ(tip, "斜體");

    // The separator is no tool and has no prompt.
    pt = ButtonCentre(2);
    MoveMouse(m_bar.m_hWnd, pt.x, pt.y);
    PumpThroughThread();
    EXPECT_FALSE(Tip()->IsWindowVisible());
    EXPECT_STREQ(m_status.GetPaneText(0), "就緒");

    pt = ButtonCentre(3);
    MoveMouse(m_bar.m_hWnd, pt.x, pt.y);
    PumpThroughThread();
    EXPECT_STREQ(m_status.GetPaneText(0), "在文字下面畫線");
    // Leaving the bar brings the idle prompt back.
    MoveMouse(m_pane.m_hWnd, 50, 50);
    PumpThroughThread();
    EXPECT_STREQ(m_status.GetPaneText(0), "就緒");
}

// A bar in a window that is no frame, as dialogs hold theirs.
class CHostWnd : public CWnd {
public:
    std::vector<UINT> m_commands;

protected:
    afx_msg void OnItalic() { m_commands.push_back(ID_ITALIC); }
    afx_msg void OnUpdateBold(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CHostWnd, CWnd)
    ON_COMMAND(ID_ITALIC, OnItalic)
    ON_UPDATE_COMMAND_UI(ID_BOLD, OnUpdateBold)
END_MESSAGE_MAP()

TEST_F(ToolBarTest, ABarOutsideAFrameServesItsOwnerWithTheOwnersImages)
{
    CHostWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 20, 20, 300, 200, nullptr, nullptr));
    CToolBar bar;
    ASSERT_TRUE(bar.CreateEx(&host, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_TOOLTIPS,
        CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR));
    ASSERT_TRUE(bar.LoadToolBar(IDR_STYLEBAR));
    // No frame lays this bar out, so it is placed by hand.
    bar.MoveWindow(10, 10, 93, 30);

    // Yellow images of the owner's in place of the bar's own.
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap strip;
    ASSERT_TRUE(strip.CreateBitmap(48, 15, 1, 32, nullptr));
    CBitmap* pOld = dc.SelectObject(&strip);
    dc.FillSolidRect(0, 0, 48, 15, RGB(255, 255, 0));
    // A bitmap still selected in a device context cannot be added to an image list.
    dc.SelectObject(pOld);
    CImageList images;
    ASSERT_TRUE(images.Create(16, 15, ILC_COLOR24, 0, 4));
    // Add gives the index of the first new image, 0 in an empty list. The cast picks the overload
    // with a mask bitmap over the one with a mask colour.
    ASSERT_EQ(images.Add(&strip, static_cast<CBitmap*>(nullptr)), 0);
    // The control uses the list without owning it and hands back the former one, here the bar's
    // own. So images must stay alive for as long as the control may draw from it.
    CImageList* pWell = bar.GetToolBarCtrl().SetImageList(&images);
    ASSERT_NE(pWell, nullptr);
    EXPECT_NE(pWell->m_hImageList, images.m_hImageList);
    EXPECT_EQ(bar.GetToolBarCtrl().GetImageList()->m_hImageList, images.m_hImageList);

    // Called by hand, since no idle round runs in this test. FALSE leaves buttons without a
    // command handler enabled.
    bar.OnUpdateCmdUI(&host, FALSE);
    EXPECT_TRUE(bar.GetToolBarCtrl().IsButtonChecked(ID_BOLD));
    PumpThroughThread();
    EXPECT_EQ(ImagePixel(bar, 0), RGB(255, 255, 0));

    CPoint pt;
    CRect rect;
    bar.GetItemRect(1, &rect);
    pt = rect.CenterPoint();
    Click(bar.m_hWnd, pt.x, pt.y);
    PumpThroughThread();
    // The command goes to the bar's owner, the host, and not to the frame.
    EXPECT_EQ(host.m_commands, std::vector<UINT>{ID_ITALIC});
    EXPECT_TRUE(m_pFrame->m_commands.empty());
    // At the end of the scope images is destroyed before bar, so the windows go first, the bar
    // before its parent.
    bar.DestroyWindow();
    host.DestroyWindow();
}

// Needs no window or folder, as the script is parsed from memory.
TEST(ToolBarResourceTest, ItemsThatAreNeitherButtonsNorSeparatorsFailTheFile)
{
    // Each text is paired with the place its error must name. BUTTON 0 and MENUITEM 5 stand on the
    // third line, so bar.rc:3; the zero image width stands in the header, so bar.rc:1.
    const std::pair<const char*, const char*> cases[] = {
        {"1 TOOLBAR 16, 15\nBEGIN\n    BUTTON 0\nEND\n", "bar.rc:3"},
        {"1 TOOLBAR 16, 15\nBEGIN\n    MENUITEM 5\nEND\n", "bar.rc:3"},
        {"1 TOOLBAR 0, 15\nBEGIN\nEND\n", "bar.rc:1"},
    };
    for (const auto& [text, where] : cases) {
        CResourceModule module;
        std::string error;
        EXPECT_FALSE(module.LoadText(text, "bar.rc", ".", error)) << text;
        EXPECT_NE(error.find(where), std::string::npos) << error;
    }
}

} // namespace
