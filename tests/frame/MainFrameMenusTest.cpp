/*
 * Checks how the main window turns the XML configuration, the favourites folder, the stored recent
 * pages and the trade identities into menus, menu-bar popups and toolbar popups. One fixture
 * points the application at a writable root, writes a configuration there and leaves the making of
 * the frame to the test, so that a test can first change the file or the trade type. The other
 * uses a windowless frame over a simulated market for the symbol-group menus. Commands are
 * followed through the menu pools, which map an item's ID to its address, caption and tip. The
 * configuration, the identity list and the application paths are shared by the process, so the
 * fixture puts them back after a test.
 */
#include "base/AppPaths.h"
#include "base/AppRegConfig.h"
#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "tests/app/TestApp.h"
#include "frame/IconPopup.h"
#include "frame/MUToolBar.h"
#include "frame/TradeLoginButton.h"
#include "frame/MainFrame.h"
#include "pages/RecentPageList.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "pages/ZULXML.h"
#include "platform/kernel/AppPaths.h"
#include "platform/kit.h"
#include "platform/res/Resources.h"
#include "platform/test/TempFolder.h"
#include "tests/frame/IdentityPopup.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "tests/quotedata/StockMgrOverMarket.h"
#include "trade/RUVUidList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Menu 0 holds what the builder must get right; the other eleven only count.
std::string ConfigWithMenus(int nMenus)
{
    // Five entries in menu 0 become four menu items: the empty text turns into a separator, and
    // the popup "Empty" is dropped because neither the item without an address nor the one with
    // "://x" gives an item.
    std::string text = R"(<?xml version="1.0" encoding="UTF-8"?>
<Configuration><TopMenu>
  <Menu ID="0" name="Quote">
    <MenuItem Text="R&amp;D" Url="page://a" Desc="research" Code="7"/>
    <MenuItem Text="Orders" Url="page://orders" Code="891"/>
    <MenuItem Text=""/>
    <PopupMenu Text="Empty"><MenuItem Text="no address"/><MenuItem Text="bad" Url="://x"/></PopupMenu>
    <PopupMenu Text="More"><MenuItem Text="Deep" Url="http://deep"/></PopupMenu>
  </Menu>
)";
    // Starts at 1 because menu 0 stands in the text above. ConfigWithMenus(12) adds M1 to M11, and
    // ConfigWithMenus(1) adds nothing.
    for (int i = 1; i < nMenus; ++i)
        text += "  <Menu ID=\"" + std::to_string(i) + "\" name=\"M" + std::to_string(i)
            + "\"><MenuItem Text=\"Item\" Url=\"page://m" + std::to_string(i) + "\"/></Menu>\n";
    return text + "</TopMenu></Configuration>\n";
}

// Reads the direct controls in bar order, hidden ones included, so an index in the result is also
// the control's index on the bar.
std::vector<CString> CaptionsOf(CXTPCommandBar* pBar)
{
    std::vector<CString> captions;
    for (int i = 0; i < pBar->GetControlCount(); ++i)
        captions.push_back(pBar->GetControl(i)->GetCaption());
    return captions;
}

CXTPCommandBar* SubBarOf(CXTPCommandBar* pBar, int nID)
{
    // xtpControlError stands for a control of whatever type, and the two FALSE arguments admit
    // hidden controls and keep the search to the bar's own level. A missing control and one that
    // is not a popup both end as null in the downcast, so callers check one result.
    auto* pPopup = DYNAMIC_DOWNCAST(CXTPControlPopup, pBar->FindControl(xtpControlError, nID, FALSE, FALSE));
    return pPopup != nullptr ? pPopup->GetCommandBar() : nullptr;
}

// The frame is not made in SetUp: its menus are built from the configuration and trade type found
// at creation, so a test that needs others sets them before CreateFrame.
class MainFrameMenusTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        ZulResetAppPaths();
        // Read before the next line replaces it, since TearDown gives this value back.
        m_savedRoot = GetAppPaths()->GetRootFolder();
        GetAppPaths()->SetRootFolder(ZulWritableRootWindows());
        WriteConfig(ConfigWithMenus(12));
    }
    void TearDown() override
    {
        // The handle is tested instead of the pointer, because a frame deletes itself with its
        // window and m_pFrame may then dangle. In a test that made no frame the handle is still
        // null and nothing is destroyed.
        if (::IsWindow(m_hWndFrame))
            m_pFrame->DestroyWindow();
        // Drops the loaded configuration, so the next test's frame does not build its menus from
        // this test's file.
        GetZULXML()->Release();
        // The identities outlive the frame, and one left with several users allowed would alter
        // the next test's menus.
        GetRUVUidList()->RemoveAll();
        GetAppPaths()->SetRootFolder(m_savedRoot);
        ZulResetAppPaths();
        CLanguagePackDesktop::TearDown();
    }

    // Replaces the file on disk and nothing more. A configuration already in memory stays in force
    // until GetZULXML()->Load(), so a test that writes after CreateFrame has to load as well.
    static void WriteConfig(const std::string& text)
    {
        CString name = GetProgramBaseName() + ".xml";
        // The extension is raised along with the name: a program called "demo" would read
        // "DEMO.XML".
        name.MakeUpper();
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement and can be loaded straight afterwards.
        std::ofstream(ZulWritableRoot() + "/" + name.GetString(), std::ios::binary) << text;
    }
    // Call it after the configuration and the trade type are in place. The window is not shown
    // here; a test that wants a picture shows it itself.
    void CreateFrame()
    {
        m_pFrame = new CMainFrame;
        ASSERT_TRUE(m_pFrame->CreateMain(0, "Main"));
        // Kept apart from the pointer so that TearDown can ask whether the window still exists
        // without touching the frame.
        m_hWndFrame = m_pFrame->GetSafeHwnd();
        PumpUntilIdle();
    }
    CXTPCommandBar* MenuBar() const { return m_pFrame->GetCommandBars()->GetMenuBar(); }
    // Gives the raw menu text, in which a literal ampersand is still doubled.
    CString MenuString(CMenu* pMenu, int nPos) const
    {
        CString str;
        pMenu->GetMenuString(static_cast<UINT>(nPos), str, MF_BYPOSITION);
        return str;
    }

    CString m_savedRoot;
    // Not deleted by the fixture; destroying the window frees it.
    CMainFrame* m_pFrame = nullptr;
    HWND m_hWndFrame = nullptr;
};

TEST_F(MainFrameMenusTest, TheFirstMenuHoldsNumberedItemsAndDropsPopupsThatGotNothing)
{
    CreateFrame();
    CMenu* pMenu = m_pFrame->GetMainMenu(0);
    ASSERT_EQ(pMenu->GetMenuItemCount(), 4u);
    // Code 7 is padded to two digits and appended in brackets, and the ampersand is doubled
    // because a menu would otherwise take it as a mnemonic mark: "R&D" with 7 becomes "R&&D [07]".
    EXPECT_EQ(MenuString(pMenu, 0), "R&&D [07]");
    EXPECT_EQ(pMenu->GetMenuItemID(0), 2002u);
    // Without a trade type 891 is no page number.
    EXPECT_EQ(MenuString(pMenu, 1), "Orders");
    // The item with the empty text.
    EXPECT_NE(pMenu->GetMenuState(2, MF_BYPOSITION) & MF_SEPARATOR, 0u);
    EXPECT_EQ(MenuString(pMenu, 3), "More");
    ASSERT_NE(pMenu->GetSubMenu(3), nullptr);
    EXPECT_EQ(pMenu->GetSubMenu(3)->GetMenuItemCount(), 1u);

    CString strAddress;
    CString strCaption;
    CString strTip;
    // The pool keeps the plain caption, with a single ampersand, while the menu holds the escaped
    // one. A caption taken from the pool must therefore be escaped before it goes into a menu.
    ASSERT_TRUE(m_pFrame->GetModuleMenuPool()->Lookup(2002, strAddress, strCaption, strTip));
    EXPECT_EQ(strAddress, "page://a");
    EXPECT_EQ(strCaption, "R&D [07]");
    EXPECT_EQ(strTip, "research");
    CString strDesc;
    // Building the menu also records the item's Desc as the title of its address, which is how a
    // page opened from that address can get its name.
    EXPECT_TRUE(GetZULXML()->GetUrlTitle("page://a", strDesc));
    EXPECT_EQ(strDesc, "research");
    EXPECT_FALSE(m_pFrame->IsNewsMenuItem(2002));
}

TEST_F(MainFrameMenusTest, ATradeTypeNumbersTheTradePages)
{
    std::unique_ptr<CWinApp> app = zultest::MakeApp();
    // Has to come before CreateFrame, which composes the item texts. With type 1 the code 891
    // counts as a page number and is appended; the test above shows the same item without it.
    GetAppContext()->SetTradeType(1);
    CreateFrame();
    EXPECT_EQ(MenuString(m_pFrame->GetMainMenu(0), 1), "Orders [891]");
}

TEST_F(MainFrameMenusTest, TwelveTopMenusGiveNineMainMenusThatTheMenuBarAndBar7009Show)
{
    CreateFrame();
    // Nine slots, 0 to 8, take the first nine of the twelve configured menus, so the last one on
    // the bar is M8 and M9 to M11 have no slot here.
    for (int i = 0; i < 9; ++i)
        EXPECT_NE(m_pFrame->GetMainMenu(i)->GetSafeHmenu(), nullptr) << i;
    std::vector<CString> captions = CaptionsOf(MenuBar());
    ASSERT_GE(captions.size(), 9u);
    EXPECT_EQ(captions[0], "Quote");
    EXPECT_EQ(captions[8], "M8");
    // 6450 is the popup of main menu 0; its first control carries the first ID the module pool
    // gave out.
    CXTPCommandBar* pQuote = SubBarOf(MenuBar(), 6450);
    ASSERT_NE(pQuote, nullptr);
    EXPECT_EQ(pQuote->GetControl(0)->GetID(), 2002);
    // Slot 11 is bar 7009. "Item" is the first entry of M1 and its successors but not of menu 0,
    // so this tells that popup 5032 shows one of the later menus.
    CXTPCommandBar* pOnBar = SubBarOf(m_pFrame->GetToolBarAt(11), 5032);
    ASSERT_NE(pOnBar, nullptr);
    EXPECT_EQ(pOnBar->GetControl(0)->GetCaption(), "Item");

    // The view menu, ten items long, stands beside the system menu.
    EXPECT_NE(MenuBar()->FindControl(xtpControlError, 6226, FALSE, TRUE), nullptr);

    ASSERT_TRUE(m_pFrame->OnCmdMsg(6225, CN_COMMAND, nullptr, nullptr));
    m_pFrame->ShowWindow(SW_SHOW);
    PumpUntilIdle();
    // The picture is saved for looking at; nothing compares it.
    SaveWindowPng(m_hWndFrame, "main-window-menus");
}

TEST_F(MainFrameMenusTest, PlaceholdersBeyondTheTopMenusOrOfAnUnnamedMenuLeaveTheMenuBar)
{
    // Menu 1 lacks a name and ID 2 is missing, so of these three menus only "Only" may stand ahead
    // of the system menu.
    WriteConfig(R"(<Configuration><TopMenu>
  <Menu ID="0" name="Only"><MenuItem Text="A" Url="page://a"/></Menu>
  <Menu ID="1"><MenuItem Text="B" Url="page://b"/></Menu>
  <Menu ID="3" name="Unread"><MenuItem Text="C" Url="page://c"/></Menu>
</TopMenu></Configuration>)");
    CreateFrame();
    std::vector<CString> captions = CaptionsOf(MenuBar());
    ASSERT_GE(captions.size(), 2u);
    EXPECT_EQ(captions[0], "Only");
    // The system menu comes directly after "Only", which shows that the placeholders between them
    // were removed and not merely left blank.
    EXPECT_EQ(captions[1], LoadResString(47281) + "(&S)");
    EXPECT_EQ(m_pFrame->GetMainMenu(2)->GetSafeHmenu(), nullptr);
}

TEST_F(MainFrameMenusTest, ARebuildNumbersAfreshAndRebindsThePopups)
{
    CreateFrame();
    WriteConfig(R"(<Configuration><TopMenu>
  <Menu ID="0" name="Quote"><MenuItem Text="New" Url="page://new"/></Menu>
</TopMenu></Configuration>)");
    // RebuildMenus works from the configuration in memory, so the new file is loaded first.
    ASSERT_TRUE(GetZULXML()->Load());
    m_pFrame->RebuildMenus();
    CXTPCommandBar* pQuote = SubBarOf(MenuBar(), 6450);
    ASSERT_NE(pQuote, nullptr);
    // The old menu had four entries. A popup still bound to it would show them, and one control
    // proves that 6450 was tied to the new menu.
    ASSERT_EQ(pQuote->GetControlCount(), 1);
    EXPECT_EQ(pQuote->GetControl(0)->GetCaption(), "New");
    // Numbering starts again at 2002, and the pool count of 1 below shows that the old entries are
    // gone. An ID remembered from before a rebuild may thus name another address afterwards.
    EXPECT_EQ(pQuote->GetControl(0)->GetID(), 2002);
    EXPECT_EQ(m_pFrame->GetModuleMenuPool()->GetCount(), 1);
}

// The compact workspaces' sets become their menus, and the HTML bar leads
// with one popup per menu of a set.
TEST_F(MainFrameMenusTest, ACompactWorkspacesMenuSetLeadsTheHtmlBar)
{
    WriteConfig(R"(<Configuration><TopMenu>
  <Menu ID="0" name="Quote"><MenuItem Text="New" Url="page://new"/></Menu>
</TopMenu><ModeMenu><MenuSet ID="1">
  <Menu ID="0" name="Fast"><MenuItem Text="One" Url="page://one"/><MenuItem Text="Two" Url="page://two"/></Menu>
  <Menu ID="1" name="Info"><MenuItem Text="Web" Url="http://web"/></Menu>
</MenuSet></ModeMenu></Configuration>)");
    CreateFrame();
    // TRUE because the configuration has a menu set; the same call near the end gives FALSE when
    // it has none.
    EXPECT_TRUE(m_pFrame->BuildModeMenus());
    // The result points to the first menu of an array, one element per menu of the set.
    CMenu* pSet = m_pFrame->GetModeMenus(1);
    ASSERT_NE(pSet, nullptr);
    EXPECT_EQ(pSet[0].GetMenuItemCount(), 2);
    EXPECT_EQ(MenuString(&pSet[1], 0), "Web");
    // A set the file leaves out still has its array, with menus that have no handle, while a
    // number out of range such as 3 gives null. Callers need to tell these two cases apart.
    EXPECT_EQ(m_pFrame->GetModeMenus(0)[0].GetSafeHmenu(), nullptr);
    EXPECT_EQ(m_pFrame->GetModeMenus(3), nullptr);

    CMUToolBar* pHtmlBar = m_pFrame->GetToolBarAt(13);
    ASSERT_NE(pHtmlBar, nullptr);
    // Counted before the popups are added, so the checks below hold whatever controls the bar has
    // of its own.
    const int nOwn = pHtmlBar->GetControlCount();
    pHtmlBar->AddMenuPopups(pSet, GetZULXML(), 1);
    ASSERT_EQ(pHtmlBar->GetControlCount(), nOwn + 2);
    // Popups go to the front of the bar and are numbered from 7130 by their place in the set:
    // "Fast" is 7130 and "Info" is 7131.
    EXPECT_EQ(pHtmlBar->GetControl(0)->GetID(), 7130);
    EXPECT_EQ(pHtmlBar->GetControl(0)->GetCaption(), "Fast");
    EXPECT_EQ(pHtmlBar->GetControl(0)->GetTooltip(), "Fast");
    EXPECT_EQ(pHtmlBar->GetControl(1)->GetID(), 7131);
    CXTPCommandBar* pFast = SubBarOf(pHtmlBar, 7130);
    ASSERT_NE(pFast, nullptr);
    EXPECT_EQ(CaptionsOf(pFast), (std::vector<CString> {"One", "Two"}));
    // Built again, the bar holds one set only; an empty set leaves none.
    pHtmlBar->AddMenuPopups(pSet, GetZULXML(), 1);
    EXPECT_EQ(pHtmlBar->GetControlCount(), nOwn + 2);
    pHtmlBar->AddMenuPopups(m_pFrame->GetModeMenus(0), GetZULXML(), 0);
    EXPECT_EQ(pHtmlBar->GetControlCount(), nOwn);
    EXPECT_EQ(pHtmlBar->FindControl(xtpControlError, 7130, FALSE, FALSE), nullptr);

    WriteConfig(ConfigWithMenus(1));
    // ConfigWithMenus(1) has no ModeMenu element. The rebuild that follows must also clear the
    // menus left from the earlier set, as the null handle shows.
    ASSERT_TRUE(GetZULXML()->Load());
    EXPECT_FALSE(m_pFrame->BuildModeMenus());
    EXPECT_EQ(m_pFrame->GetModeMenus(1)[0].GetSafeHmenu(), nullptr);
}

// The trade type decides 6262 and 6263 in the system menu; a trade identity
// that allows several users shows the popup holding 6699.
TEST_F(MainFrameMenusTest, MenuVisibilityFollowsTheTradeTypeAndTheTradeIdentity)
{
    CreateFrame();
    struct {
        int nTradeType;
        int nMultiUID;
        BOOL bTrade;
        BOOL bIdentity;
    } cases[] = {{0, 0, FALSE, FALSE}, {1, 2, TRUE, TRUE}, {2, 0, TRUE, FALSE}, {4, 1, FALSE, TRUE}};
    // The rows separate the two conditions: type 2 shows the trade items without an identity, and
    // type 4 hides them although the identity popup is shown.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nTradeType);
        std::unique_ptr<CWinApp> app = zultest::MakeApp();
        GetAppContext()->SetTradeType(c.nTradeType);
        // Without this the third round, which sets no identity, would still find the entry with
        // value 2 from the second round and show the popup.
        GetRUVUidList()->RemoveAll();
        // A value of 0 adds no entry, so those rounds cover an empty identity list. AddIfMissing
        // hands back the entry, whose flag is then set in place.
        if (c.nMultiUID != 0)
            GetRUVUidList()->AddIfMissing("")->m_nMultiUID = c.nMultiUID;

        CXTPControlPopup* p7007 = AddIdentityPopup7007(MenuBar());

        m_pFrame->UpdateMenuBarItems(MenuBar());
        // Searches below the bar's own level, as the items sit inside the system menu, and
        // includes hidden controls, as two of the rounds expect them hidden.
        CXTPControl* p6262 = MenuBar()->FindControl(xtpControlError, 6262, FALSE, TRUE);
        CXTPControl* p6263 = MenuBar()->FindControl(xtpControlError, 6263, FALSE, TRUE);
        ASSERT_NE(p6262, nullptr);
        EXPECT_EQ(p6262->IsVisible(), c.bTrade);
        EXPECT_EQ(p6263->IsVisible(), c.bTrade);
        EXPECT_EQ(p7007->GetCommandBar()->GetControl(0)->IsVisible(), c.bIdentity);
        // The popup was added for this round; left in place, the next round would add a second
        // one.
        MenuBar()->GetControls()->Remove(p7007);
    }
}

TEST_F(MainFrameMenusTest, PathsMatchCaptionBeginningsAndHotKeysBecomeShortcutTexts)
{
    CreateFrame();
    // A popup whose caption only contains the path element is passed over.
    CMenu other;
    other.CreatePopupMenu();
    other.AppendMenu(MF_STRING, 6266, "Mini");
    auto* pOther = static_cast<CXTPControlPopup*>(MenuBar()->GetControls()->Add(xtpControlPopup, 0, nullptr, 0));
    // The path element is in this caption but not at its beginning. The popup also holds 6266, so
    // a looser match would give its item the shortcut too.
    pOther->SetCaption("X" + LoadResString(47281));
    pOther->SetCommandBar(&other);

    // 0x70 is the virtual key code of F1, which gives the text "F1".
    EXPECT_TRUE(m_pFrame->SetMenuBarShortcut(6266, 0x70));
    CXTPControl* pMini = nullptr;
    for (int i = 0; i < MenuBar()->GetControlCount() && pMini == nullptr; ++i) {
        CXTPControl* pTop = MenuBar()->GetControl(i);
        // Compares the beginning because the bar's caption goes on after the resource text, with
        // "(&S)". The decoy popup is left out by its pointer.
        if (pTop != pOther && pTop->GetCaption().Find(LoadResString(47281)) == 0)
            pMini = static_cast<CXTPControlPopup*>(pTop)->GetCommandBar()->FindControl(6266);
    }
    ASSERT_NE(pMini, nullptr);
    EXPECT_EQ(pMini->GetShortcutText(), "F1");
    EXPECT_EQ(pOther->GetCommandBar()->FindControl(6266)->GetShortcutText(), "");
    // No hot key leaves the text as it was.
    EXPECT_TRUE(m_pFrame->SetMenuBarShortcut(6266, 0));
    EXPECT_EQ(pMini->GetShortcutText(), "F1");

    CStringArray path;
    path.Add("NoSuchPopup");
    // TRUE does not mean that a control was found: a path that leads nowhere still gives TRUE, and
    // FALSE is the answer to an empty path.
    EXPECT_TRUE(m_pFrame->SetControlVisibleByPath(&path, MenuBar(), 6266, FALSE));
    CStringArray none;
    EXPECT_FALSE(m_pFrame->SetControlVisibleByPath(&none, MenuBar(), 6266, FALSE));
}

TEST_F(MainFrameMenusTest, AChosenItemGivesItsPopupItsPromptAndIcon)
{
    CreateFrame();
    auto* pPopup = static_cast<CXTPControlPopup*>(m_pFrame->GetToolBarAt(1)->FindControl(6227));
    ASSERT_NE(pPopup, nullptr);
    CMenu graphs;
    graphs.CreatePopupMenu();
    graphs.AppendMenu(MF_STRING, 6233, "Graph");
    pPopup->SetCommandBar(&graphs);
    // The icon before a choice is 6232, so the 6233 seen below comes from UpdatePopupPrompt.
    EXPECT_EQ(m_pFrame->GetToolBarIconId(6227), 6232);

    EXPECT_TRUE(m_pFrame->UpdatePopupPrompt(6233, 6227));
    EXPECT_EQ(pPopup->GetIconId(), 6233);
    EXPECT_EQ(pPopup->GetDescription(), LoadResString(6233));
    // 6240 is not in the popup's menu, so the call reports FALSE and the icon of the earlier
    // choice remains.
    EXPECT_FALSE(m_pFrame->UpdatePopupPrompt(6240, 6227));
    EXPECT_EQ(pPopup->GetIconId(), 6233);
    EXPECT_EQ(m_pFrame->GetToolBarIconId(6299), -1);
}

// The pack gives the trade login entry no caption of its own: it is the
// popup of the trade menu and stays on the menu bar.
TEST_F(MainFrameMenusTest, TheTradeLoginEntryIsAPopupThatStaysOnTheMenuBar)
{
    CreateFrame();
    // The condition for the popup form: with no text under 10052 the entry is not made as a
    // button.
    EXPECT_TRUE(LoadResString(10052).IsEmpty());
    CXTPControl* pLogin = MenuBar()->FindControl(7499);
    ASSERT_NE(pLogin, nullptr);
    EXPECT_EQ(pLogin->GetType(), xtpControlPopup);
    EXPECT_FALSE(pLogin->GetCaption().IsEmpty());
    auto* pPopup = DYNAMIC_DOWNCAST(CXTPControlPopup, pLogin);
    ASSERT_NE(pPopup, nullptr);
    ASSERT_NE(pPopup->GetCommandBar(), nullptr);
    EXPECT_EQ(pPopup->GetCommandBar()->GetTitle(), pLogin->GetCaption());
}

// A pack that names the login entry and gives it an image shows it as one
// button of that image, made once however often the bar asks.
TEST_F(MainFrameMenusTest, ANamedLoginEntryWithAnImageIsTheWindowsOneButton)
{
    CreateFrame();
    zultest::CTempFolder folder;
    const std::string image = ZulResourceFolder() + "/TW/cursors/drawtool08.png";
    std::filesystem::copy_file(image, folder.Path() + "/login.png");
    // A minimal language pack: the string 10052 names the entry and the bitmap 10053 gives its
    // image, the two things that turn the popup into a button.
    std::ofstream(folder.Path() + "/login.rc") << "STRINGTABLE\nBEGIN\n    10052 \"Login\"\nEND\n"
                                                  "10053 BITMAP \"login.png\"\n";
    HMODULE hPack = ::LoadLibrary(folder.Path().c_str());
    ASSERT_NE(hPack, nullptr);
    HINSTANCE hSaved = AfxGetResourceHandle();
    // Strings and images are looked up through the resource handle, so the pack has to be current
    // while the controls are made.
    AfxSetResourceHandle(hPack);
    CXTPControl* pControls[2] = {};
    // Asks twice, as a bar may, to show that the second request reuses the button of the first.
    for (CXTPControl*& pControl : pControls) {
        XTP_COMMANDBARS_CREATECONTROL create;
        create.nID = 7499;
        m_pFrame->CreateTradeLoginControl(&create);
        pControl = create.pControl;
        EXPECT_EQ(create.strCaption, "Login");
    }
    // Put back ahead of the ASSERT lines, since a failing one leaves the test at once and later
    // tests would go on using this pack.
    AfxSetResourceHandle(hSaved);
    ::FreeLibrary(hPack);
    auto* pFirst = DYNAMIC_DOWNCAST(CXTPControlCustom, pControls[0]);
    auto* pSecond = DYNAMIC_DOWNCAST(CXTPControlCustom, pControls[1]);
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pSecond, nullptr);
    auto* pButton = dynamic_cast<CTradeLoginButton*>(pFirst->GetControl());
    ASSERT_NE(pButton, nullptr);
    // Two controls share one button window.
    EXPECT_EQ(pSecond->GetControl(), pButton);
    CRect rc;
    pButton->GetClientRect(&rc);
    EXPECT_EQ(rc.Size(), pButton->GetImageSize());
    EXPECT_GT(rc.Width(), 0);
    EXPECT_EQ(pFirst->GetID(), 7499);
    EXPECT_EQ(pFirst->GetTooltip(), "Login");
    EXPECT_EQ(pFirst->GetFlags() & 1, 1u);
    // These controls were not added to a bar, so no bar frees them and the test has to.
    delete pControls[0];
    delete pControls[1];
}

// The popup's image is drawn in place of a caption; without one the popup
// keeps its own size and nothing is set.
TEST_F(MainFrameMenusTest, TheIconPopupTakesTheBitmapsIconAndSize)
{
    CIconPopup popup;
    // No bitmap loads under ID 1, so the call fails and the popup stays without an icon.
    EXPECT_FALSE(popup.SetIconFromBitmap(16, 16, 1));
    EXPECT_EQ(popup.GetIcon(), nullptr);
    ASSERT_TRUE(popup.SetIconFromBitmap(20, 18, 7626));
    ASSERT_NE(popup.GetIcon(), nullptr);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(7626));
    BITMAP info = {};
    bitmap.GetBitmap(&info);
    const CSize size = popup.GetSize(nullptr);
    // An image with an alpha channel keeps its own size and another is fitted to the size asked
    // for; both gain 4 each way. For the request of 20 by 18 that makes 24 by 22.
    if (CXTPImageManager::IsAlphaBitmapResource(7626))
        EXPECT_EQ(size, CSize(info.bmWidth + 4, info.bmHeight + 4));
    else
        EXPECT_EQ(size, CSize(24, 22));
}

// Without a trade service the split trade popups have nothing to show.
TEST_F(MainFrameMenusTest, TheTradeMarkerHidesAndWhatStoodBeforeTheTradePopupsGoes)
{
    CreateFrame();
    CXTPControls* pControls = MenuBar()->GetControls();
    CXTPControl* pMarker = pControls->FindControl(6910);
    ASSERT_NE(pMarker, nullptr);
    // Puts two foreign buttons directly behind the marker, ahead of the trade popups, where the
    // arranging has to clear them away.
    pControls->Add(xtpControlButton, 7201, nullptr, pControls->IndexOf(pMarker) + 1);
    pControls->Add(xtpControlButton, 7202, nullptr, pControls->IndexOf(pMarker) + 2);
    m_pFrame->ArrangeTradeMenus();
    // Looked up again because the arranging removes and may add controls, which shifts positions.
    int nMarker = pControls->IndexOf(pControls->FindControl(6910));
    EXPECT_FALSE(pControls->GetAt(nMarker)->IsVisible());
    // 6911 following the marker directly shows that 7201 and 7202 are both gone, though only 7201
    // is searched for by its ID below.
    EXPECT_EQ(pControls->GetAt(nMarker + 1)->GetID(), 6911);
    for (int nID = 6911; nID <= 6913; ++nID) {
        ASSERT_NE(pControls->FindControl(nID), nullptr) << nID;
        EXPECT_FALSE(pControls->FindControl(nID)->IsVisible()) << nID;
    }
    EXPECT_EQ(pControls->FindControl(7201), nullptr);
    EXPECT_NE(pControls->FindControl(7499), nullptr);
}

TEST_F(MainFrameMenusTest, RecentPagesFillTheirPopupInPlaceOfThePlaceholder)
{
    CreateFrame();
    CRecentPageList* pRecent = m_pFrame->GetRecentPages();
    ASSERT_NE(pRecent, nullptr);
    CXTPCommandBar* pSystem = nullptr;
    for (int i = 0; i < MenuBar()->GetControlCount(); ++i)
        if (CXTPCommandBar* pSub = SubBarOf(MenuBar(), MenuBar()->GetControl(i)->GetID()))
            if (pSub->FindControl(57616) != nullptr)
                pSystem = pSub;
    ASSERT_NE(pSystem, nullptr);
    CAppRegConfig* pConfig = m_pFrame->GetConfig();
    // Ten entries are stored so that the limit shows: the list takes p0 to p7 and leaves the last
    // two.
    pConfig->SaveInt("Setting", "Count", 10);
    for (int i = 0; i < 10; ++i)
        pConfig->SaveString("Setting", "Recent" + CString(std::to_string(i).c_str()),
            "C:\\Recent\\p" + CString(std::to_string(i).c_str()) + ".mul");
    pRecent->Load(pConfig);
    EXPECT_EQ(pRecent->GetCount(), 8);

    m_pFrame->FillRecentFiles(pSystem);
    CXTPControl* pPlaceholder = pSystem->FindControl(57616);
    // The placeholder is hidden and not removed, because a later fill needs it to find where the
    // entries belong.
    EXPECT_FALSE(pPlaceholder->IsVisible());
    int nAt = pSystem->GetControls()->IndexOf(pPlaceholder);
    // The caption is a mnemonic number followed by the file's name without folder or extension:
    // the first entry, C:\Recent\p0.mul, reads "&1 p0".
    EXPECT_EQ(pSystem->GetControl(nAt + 1)->GetCaption(), "&1 p0");
    // IDs run on from 57616, so the eighth entry has 57616 + 7 = 57623 and 57624 must not exist.
    EXPECT_EQ(pSystem->GetControl(nAt + 8)->GetID(), 57623);
    EXPECT_EQ(pSystem->FindControl(57624), nullptr);
    // A second fill replaces the entries. Had it added to them, position nAt + 9 would hold a
    // second first entry instead of what follows the list.
    m_pFrame->FillRecentFiles(pSystem);
    EXPECT_EQ(pSystem->GetControl(nAt + 8)->GetCaption(), "&8 p7");
    EXPECT_NE(pSystem->GetControl(nAt + 9)->GetID(), 57616);
}

// Page links of the favourites folder: its folders first, then its files,
// each file's path kept in the favourites pool.
TEST_F(MainFrameMenusTest, TheFavouritesMenuIsBuiltOnceUntilTheFolderChanges)
{
    CreateFrame();
    CString strFolder = GetAppPaths()->GetFavoriteFolder();
    // CreateDirectory makes one level at a time, so the parent comes first, then the favourites
    // folder, then "Sub".
    for (const CString& strPath : {strFolder.Left(strFolder.ReverseFind('\\')), strFolder, strFolder + "\\Sub"})
        ::CreateDirectory(strPath, NULL);
    for (const CString& strFile : {strFolder + "\\A&B.mul", strFolder + "\\Sub\\Inner.mul", strFolder + "\\skip.txt"}) {
        CFile file;
        ASSERT_TRUE(file.Open(strFile, CFile::modeCreate | CFile::modeWrite));
    }

    CMenu menu;
    menu.CreatePopupMenu();
    m_pFrame->BuildFavoritesMenu(&menu);
    // Two entries, the folder "Sub" and "A&B"; skip.txt is left out because it is not a page link.
    ASSERT_EQ(menu.GetMenuItemCount(), 2u);
    EXPECT_EQ(MenuString(&menu, 0), "Sub");
    ASSERT_NE(menu.GetSubMenu(0), nullptr);
    EXPECT_EQ(MenuString(menu.GetSubMenu(0), 0), "Inner");
    EXPECT_EQ(MenuString(&menu, 1), "A&&B");
    CString strAddress;
    CString strCaption;
    CString strTip;
    ASSERT_TRUE(m_pFrame->GetFavoritesPool()->Lookup(static_cast<WORD>(menu.GetMenuItemID(1)), strAddress, strCaption, strTip));
    // The pool keeps the real path with one ampersand, though the menu text has two.
    EXPECT_EQ(strAddress.Right(8), "\\A&B.mul");

    CMenu again;
    again.CreatePopupMenu();
    m_pFrame->BuildFavoritesMenu(&again);
    // The second menu stays empty: a build is skipped while the folder counts as unchanged,
    // whichever menu is passed in. A caller with a new menu has to signal the change first.
    EXPECT_EQ(again.GetMenuItemCount(), 0u);
    m_pFrame->OnFolderChanged();
    m_pFrame->BuildFavoritesMenu(&again);
    EXPECT_EQ(again.GetMenuItemCount(), 2u);
    // The links A&B and Inner, and not four: the rebuild empties the pool before it fills it
    // again.
    EXPECT_EQ(m_pFrame->GetFavoritesPool()->GetCount(), 2);

    // The layout popup reads them afresh after its own commands.
    CXTPPopupBar* pLayout = CXTPPopupBar::CreatePopupBar(m_pFrame->GetCommandBars());
    m_pFrame->FillLayoutPopup(pLayout);
    // Three commands of the popup's own, then the folder "Sub" and the link "A&&B". The group line
    // before control 3 parts them.
    ASSERT_EQ(pLayout->GetControlCount(), 5);
    EXPECT_EQ(pLayout->GetControl(2)->GetID(), 6431);
    EXPECT_TRUE(pLayout->GetControl(3)->GetBeginGroup());
    EXPECT_EQ(pLayout->GetControl(3)->GetType(), xtpControlPopup);
    EXPECT_EQ(pLayout->GetControl(4)->GetCaption(), "A&&B");
    // The popup came from CreatePopupBar with a reference that belongs to the test, which gives it
    // up here.
    pLayout->InternalRelease();
}

TEST_F(MainFrameMenusTest, ARecentLinkToATradeModuleOpensItAndLeavesTheList)
{
    std::unique_ptr<CWinApp> app = zultest::MakeApp();
    CreateFrame();
    CString strLink = GetAppPaths()->GetRootFolder() + "\\trade.mul";
    {
        CFile file;
        ASSERT_TRUE(file.Open(strLink, CFile::modeCreate | CFile::modeWrite));
        const char kLink[] = "<Link Version=\"100\"><Param Url=\"module://12\"/></Link>";
        // One less than the array size, to keep the terminating null out of the file. The block
        // around it closes the file before the link is opened.
        file.Write(kLink, sizeof(kLink) - 1);
    }
    m_pFrame->GetConfig()->SaveInt("Setting", "Count", 1);
    m_pFrame->GetConfig()->SaveString("Setting", "Recent0", strLink);
    // The stored entry reaches the window's list by this load; writing it to the settings is not
    // enough.
    m_pFrame->GetRecentPages()->Load(m_pFrame->GetConfig());
    // Routed past the filter that holds commands back while the login is offline.
    EXPECT_TRUE(m_pFrame->OnCmdMsg(57616, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(m_pFrame->GetActiveChildID(), 1) << "the trade module's tab";
    // The entry is taken off the list when it opens a trade module, unlike an ordinary page link
    // that would stay for reuse.
    EXPECT_EQ(m_pFrame->GetRecentPages()->GetAt(0), "");
}

TEST_F(MainFrameMenusTest, ThePaneModePopupTakesTheMenuOfTheActiveMode)
{
    CreateFrame();
    CXTPPopupBar* pPopup = CXTPPopupBar::CreatePopupBar(m_pFrame->GetCommandBars());
    m_pFrame->FillPaneModePopup(pPopup, 10);
    std::vector<int> ids;
    for (int i = 0; i < pPopup->GetControlCount(); ++i)
        ids.push_back(pPopup->GetControl(i)->GetID());
    EXPECT_EQ(ids, (std::vector<int> {8601, 8604}));
    // The same popup is filled again for another mode. A count of 2, not 4, shows that the earlier
    // items were cleared.
    m_pFrame->FillPaneModePopup(pPopup, 3);
    EXPECT_EQ(pPopup->GetControlCount(), 2);
    m_pFrame->FillPaneModePopup(pPopup, 16);
    EXPECT_EQ(pPopup->GetControl(0)->GetID(), 6203);
    pPopup->InternalRelease();
}

// Group menus over the quote hub of the simulated market; the window itself
// is not needed for them.
class MainFrameHubMenusTest : public CStockMgrOverMarketTest {
protected:
    void SetUp() override
    {
        CStockMgrOverMarketTest::SetUp();
        // No window is created in this fixture, so the pool is given its ID range by hand before
        // items are added.
        m_frame.GetModuleMenuPool()->SetRange(2001, 3500);
        m_menu.CreatePopupMenu();
    }
    CString ItemText(CMenu* pMenu, int nPos) const
    {
        CString str;
        pMenu->GetMenuString(static_cast<UINT>(nPos), str, MF_BYPOSITION);
        return str;
    }

    // Can be a plain member because it has no window, and so there is no window destruction
    // through which it would delete itself.
    CMainFrame m_frame;
    CMenu m_menu;
};

TEST_F(MainFrameHubMenusTest, AGroupMenuListsTheGroupsListsUnderThePattern)
{
    CMUSymbolListMgr* pMgr = g_pStockMgr->GetSymbolListMgr();
    ASSERT_NE(pMgr, nullptr);
    HANDLE hGroup = nullptr;
    ASSERT_TRUE(pMgr->GetGroupHandle(1, "TWSE", &hGroup, TRUE));
    int nLists = pMgr->GetGroupCount(1, hGroup);
    ASSERT_GT(nLists, 0);
    GroupInfo first = {};
    // The first list serves as the sample; its name and ID are read from the manager, so the
    // checks do not depend on the market's data.
    ASSERT_TRUE(pMgr->GetGroupInfo(1, hGroup, 0, &first));

    CMenuCmdPool* pPool = m_frame.GetModuleMenuPool();
    ASSERT_TRUE(m_frame.BuildGroupMenu(pPool, &m_menu, 1, "TWSE", "page://list?%s&x"));
    ASSERT_EQ(static_cast<int>(m_menu.GetMenuItemCount()), nLists);
    EXPECT_EQ(ItemText(&m_menu, 0), first.m_szName);
    CString strAddress;
    CString strCaption;
    CString strTip;
    ASSERT_TRUE(pPool->Lookup(static_cast<WORD>(m_menu.GetMenuItemID(0)), strAddress, strCaption, strTip));
    EXPECT_EQ(strAddress, CString("page://list?2,TWSE,") + first.m_szID + "&x");
    EXPECT_EQ(strTip, pMgr->GetGroupName(1, "TWSE") + " - " + first.m_szName);
    EXPECT_TRUE(m_frame.IsMenuGroup(1, "TWSE"));

    // An unknown group is remembered but gives nothing; type 2 is no group menu.
    EXPECT_FALSE(m_frame.BuildGroupMenu(pPool, &m_menu, 1, "NOSUCH", "page://list?%s"));
    EXPECT_TRUE(m_frame.IsMenuGroup(1, "NOSUCH"));
    // The type is checked before the group is remembered, so this call leaves no trace, while the
    // unknown group above does.
    EXPECT_FALSE(m_frame.BuildGroupMenu(pPool, &m_menu, 2, "TWSE", "page://list?%s"));
    EXPECT_FALSE(m_frame.IsMenuGroup(2, "TWSE"));
}

} // namespace

// Each identity of the active service: its display text (else its key) and
// its login state; choosing one names its key. Nothing without the flag.
TEST_F(MainFrameMenusTest, TheIdentityMenuListsEachIdentityWithItsLoginState)
{
    CreateFrame();
    RUVUidInfo* pInfo = GetRUVUidList()->AddIfMissing("");
    pInfo->AddAssoc("A123", "Main & co");
    pInfo->AddAssoc("B456", "");
    // A login sets the entry's logged-in flag.
    pInfo->SetAssocLoginState("B456", 1);
    CMenu menu;
    menu.CreatePopupMenu();
    m_pFrame->BuildIdentityMenu(&menu);
    EXPECT_EQ(menu.GetMenuItemCount(), 0u) << "the identity does not allow several users";

    // The entry is changed in place, and the next build reads the flag afresh, so no rebuild
    // signal is needed as with the favourites.
    pInfo->m_nMultiUID = 1;
    m_pFrame->BuildIdentityMenu(&menu);
    ASSERT_EQ(menu.GetMenuItemCount(), 2u);
    // The display text is used with its ampersand doubled. The bracket holds 37374 for an identity
    // not logged in and 37376 for one that is; B456 has no display text and appears under its key.
    EXPECT_EQ(MenuString(&menu, 0), "Main && co (" + LoadResString(37374) + ")");
    EXPECT_EQ(MenuString(&menu, 1), "B456 (" + LoadResString(37376) + ")");
    CString strKey, strCaption, strTip;
    ASSERT_TRUE(m_pFrame->GetIdentityPool()->Lookup(static_cast<WORD>(menu.GetMenuItemID(1)), strKey, strCaption, strTip));
    // The address slot of this pool holds the identity's key, so a handler can tell which one was
    // chosen without parsing the caption.
    EXPECT_EQ(strKey, "B456");
    EXPECT_EQ(strTip, strCaption);
}
