#include "base/AppPaths.h"
#include "base/AppContext.h"
#include "base/TextUtil.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/MUSProxy/MUSSession.h"
#include "outside/muTitle/MUTitleMgr.h"
#include "frame/MatchReportToolBar.h"
#include "pages/ZULXML.h"
#include "pages/document/muDoc.h"
#include "pages/layout/PageSet.h"
#include "platform/core/PathMap.h"
#include "platform/test/desktop/DialogRun.h"
#include "platform/test/desktop/PostedMessages.h"
#include "platform/user/ModalResponder.h"
#include "quotedata/StockMgr.h"
#include "tests/frame/ShippedConfig.h"
#include "tests/frame/SymbolSearchFixture.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class MainFrameLinksTest : public CSymbolSearchFixture {
protected:
    void SetUp() override
    {
        CSymbolSearchFixture::SetUp();
        zultest::TakePosted(m_hWndFrame, WM_COMMAND);
    }
    void TearDown() override
    {
        MUSSetUserExtra("");
        if (!m_strConfig.empty()) {
            std::remove(m_strConfig.c_str());
            GetZULXML()->Release();
        }
        CSymbolSearchFixture::TearDown();
    }
    // A configuration of the test's own beside the program, gone after it.
    void WriteConfig(const char* pszText)
    {
        CString strName = GetProgramBaseName() + ".xml";
        strName.MakeUpper();
        m_strConfig = ZulNativePath(GetAppPaths()->GetRootFolder()) + "/" + strName.GetString();
        std::ofstream(m_strConfig) << pszText;
        ASSERT_TRUE(GetZULXML()->Load());
    }
    std::vector<UINT> PostedCommands()
    {
        std::vector<UINT> commands;
        for (const MSG& msg : zultest::TakePosted(m_hWndFrame, WM_COMMAND))
            commands.push_back(LOWORD(msg.wParam));
        return commands;
    }
    void Run(UINT nID) { m_pFrame->OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr); }
    // The login server's notice of a connection state ("<state> <service>").
    void SendConnState(const char* pszText)
    {
        BYTE record[MUS_NOTIFY_RECORD_SIZE] = {};
        const int nConnStateCommand = 18;
        memcpy(record + MUS_NOTIFY_CMD_CODE_OFFSET, &nConnStateCommand, sizeof nConnStateCommand);
        strcpy(reinterpret_cast<char*>(record) + MUS_NOTIFY_CMD_TEXT_OFFSET, pszText);
        m_pFrame->SendMessage(WM_ZUL_LOGINNOTIFY, MUS_NOTIFY_COMMAND, reinterpret_cast<LPARAM>(record));
    }

    std::string m_strConfig;
};

// The box's symbol goes into the address only for an exchange the user may
// open, or one the address names off the HTML server; an "http" address
// without it takes the default symbol, any other the active page's symbol.
TEST_F(MainFrameLinksTest, TheMenuSymbolPlaceholderTakesTheBoxSymbolWhereTheUserMayOpenIt)
{
    const CString strHost = g_pStockMgr->GetHtmlHost();
    struct {
        const char* pszAddress;
        const char* pszBox;
        const char* pszHtmlKey;
        CString strExpected;
        const char* pszPage = "";
    } const cases[] = {
        {"page://Q?[ZUL.MENUSYMBOL]", " 2317 ", "TW", "page://Q?2317.TW"},
        {"page://Q?[ZUL.MENUSYMBOL]", "2317", "SZ", "page://Q?"},
        {"page://TW?[ZUL.MENUSYMBOL]", "2317", "SZ", "page://TW?2317.TW"},
        {"page://Q?[ZUL.MENUSYMBOL]", "", "TW", "page://Q?"},
        {"http://[ZUL.HTMLSERVER]/q?[ZUL.MENUSYMBOL]", "2317", "TW", "http://" + strHost + "/q?2317.TW"},
        {"http://[ZUL.HTMLSERVER]/TW?[ZUL.MENUSYMBOL]", "2317", "SZ,CN", "http://" + strHost + "/TW?2330.TW"},
        {"http://x/q?[ZUL.MENUSYMBOL]", "", "TW", "http://x/q?2330.TW"},
        {"http://x/q?[ZUL.MENUSYMBOL]", "NOSUCH", "TW", "http://x/q?2330.TW"},
        {"page://P?[ZUL.SYMBOL]", "2317", "TW", "page://P?[ZUL.SYMBOL]"},
        {"http-F10://[ZUL.HTMLSERVER]/symbol/profile.htm?@symbolid=[ZUL.MENUSYMBOL]&@funcid=1", "2317", MUS_SIM_HTML_EXCH,
            "http-F10://" + strHost + "/symbol/profile.htm?@symbolid=2317.TW&@funcid=1"},
        {"module://22?[ZUL.MENUSYMBOL]", "", "TW", "module://22?2317.TW", "2317.TW"},
        {"module://22?[ZUL.MENUSYMBOL]", "2330", "TW", "module://22?2330.TW", "2317.TW"},
        {"module://22?[ZUL.MENUSYMBOL]", "", "SZ", "module://22?", "2317.TW"},
        {"http://x/q?[ZUL.MENUSYMBOL]", "", "TW", "http://x/q?2330.TW", "2317.TW"},
    };
    for (const auto& c : cases) {
        MUSSetUserExtra(CString("HtmlKey=") + c.pszHtmlKey);
        EXPECT_EQ(m_pFrame->ExpandModuleAddress(c.pszAddress, c.pszBox, c.pszPage), c.strExpected)
            << c.pszAddress << " / " << c.pszBox << " / " << c.pszHtmlKey << " / " << c.pszPage;
    }
}

// A module item runs its address; it is enabled as the command its address
// names is (the quick-trade window needs a futures login), and the strategy
// store's items stay disabled.
TEST_F(MainFrameLinksTest, AModuleItemOpensItsAddressAndStrategyStoreItemsStayDisabled)
{
    CMenuCmdPool* pPool = m_pFrame->GetModuleMenuPool();
    WORD nSymbols = pPool->Add("command://sz_Map_SymbolMgr", "Symbols", "");
    WORD nStore = pPool->Add("command://sz_StrategyStore?X", "Store", "");
    WORD nQuickTrade = pPool->Add("command://sz_Map_QuickTradeFutOpt", "QuickTrade", "");
    Run(nSymbols);
    Run(pPool->GetFreeID());
    EXPECT_EQ(PostedCommands(), std::vector<UINT>{6410});

    struct {
        WORD nID;
        BOOL bEnabled;
    } const cases[] = {{nSymbols, TRUE}, {nStore, FALSE}, {nQuickTrade, FALSE}};
    for (const auto& c : cases) {
        CTestCmdUI state;
        state.m_nID = c.nID;
        EXPECT_TRUE(m_pFrame->OnCmdMsg(c.nID, CN_UPDATE_COMMAND_UI, &state, nullptr));
        EXPECT_EQ(state.m_bEnabled, c.bEnabled) << c.nID;
    }
}

// The kind picks the command and the text it keeps; unhandled kinds change
// nothing, not even the kind.
TEST_F(MainFrameLinksTest, ALinkRequestPostsTheCommandOfItsKind)
{
    struct {
        int nKind;
        UINT nCommand;
        int nKindAfter;
        const char* pszSymbolCmd;
    } const cases[] = {
        {0, 6475, 0, ""},
        {91, 6475, 91, ""},
        {31, 6481, 31, "2330.TW"},
        {32, 6482, 32, "2330.TW"},
        {50, 6476, 50, "2330.TW"},
        {51, 6473, 51, "2330.TW"},
        {52, 6474, 52, "2330.TW"},
        {7, 0, 52, "2330.TW"},
        {-1, 0, 52, "2330.TW"},
        {92, 0, 52, "2330.TW"},
    };
    for (const auto& c : cases) {
        m_pFrame->PostLinkCommand(c.nKind, c.nCommand == 6475 || c.nCommand == 0 ? "param" : "2330.TW");
        std::vector<UINT> expected;
        if (c.nCommand != 0)
            expected.push_back(c.nCommand);
        EXPECT_EQ(PostedCommands(), expected) << c.nKind;
        EXPECT_EQ(m_pFrame->GetLinkKind(), c.nKindAfter) << c.nKind;
        EXPECT_EQ(m_pFrame->GetSymbolCommandText(), c.pszSymbolCmd) << c.nKind;
    }
}

// Kinds 11 to 49 hand a symbol group on as list-ID text; a text that names
// no group, and every other kind, go on unchanged.
TEST_F(MainFrameLinksTest, AGroupLinkKeepsItsGroupAsListIDText)
{
    struct {
        int nKind;
        const char* pszParam;
        const char* pszKept;
    } const cases[] = {
        {11, "2,TWSE,M01", "2:TWSE,M01"},
        {49, "3,TAG,ETF;PG,x", "3:TAG,ETF;PG,x"},
        {30, "5,2330.TW", "5:2330.TW"},
        {11, "TWSE,M01", "TWSE,M01"},
        {11, "2,", "2,"},
        {11, ",TWSE", ",TWSE"},
        {11, "", ""},
        {33, "2,TWSE,M01", "2:TWSE,M01"},
        {2, "2,TWSE,M01", "2,TWSE,M01"},
        {63, "2,TWSE,M01", "2,TWSE,M01"},
    };
    for (const auto& c : cases) {
        m_pFrame->PostLinkCommand(c.nKind, c.pszParam);
        EXPECT_EQ(PostedCommands(), std::vector<UINT>{6475}) << c.nKind << " " << c.pszParam;
        EXPECT_EQ(m_pFrame->GetLinkParam(), c.pszKept) << c.nKind << " " << c.pszParam;
    }
}

// A symbol-popup choice runs only after the menu closed: it comes back as a
// posted command 500 higher and opens its address for the symbol then.
TEST_F(MainFrameLinksTest, ASymbolPopupChoiceRunsAfterTheMenuClosed)
{
    m_pFrame->PostLinkCommand(50, "2330.TW");
    PostedCommands();
    CMenuCmdPool* pPool = m_pFrame->GetSymbolPopupPool();
    WORD nItem = pPool->Add("command://sz_Map_TitleMgr?[ZUL.SYMBOL]", "Titles", "");
    Run(nItem);
    EXPECT_EQ(PostedCommands(), std::vector<UINT>{static_cast<UINT>(nItem + 500)});
    Run(nItem + 500);
    EXPECT_EQ(PostedCommands(), std::vector<UINT>{6411});
    Run(pPool->GetFreeID() + 500);
    EXPECT_TRUE(PostedCommands().empty());
}

// The title-list command the menu item posts opens the editor on every
// title; OK keeps them.
TEST_F(MainFrameLinksTest, TheTitleListCommandOpensTheEditorOverEveryTitle)
{
    CMUTitleMgr* pTitles = g_pStockMgr->GetTitleMgr();
    ASSERT_NE(pTitles, nullptr);
    ASSERT_TRUE(pTitles->AddNewTitle("MINE", "我的", 5, "1"));
    const int nCount = pTitles->GetCount();
    zultest::CDialogRun run;
    run.Run([&] { Run(6411); return INT_PTR(0); },
        [&](HWND hDlg) {
            EXPECT_EQ(::SendMessage(::GetDlgItem(hDlg, MU_IDC_TITLELIST), LB_GETCOUNT, 0, 0), nCount);
            ::SendMessage(hDlg, WM_COMMAND, IDOK, 0);
        });
    EXPECT_EQ(run.m_nDialogs, 1);
    EXPECT_EQ(pTitles->GetCount(), nCount);
    EXPECT_NE(std::unique_ptr<CMUTitle>(pTitles->GetTitle("MINE")), nullptr);
}

TEST_F(MainFrameLinksTest, TheSymbolPageCommandsWaitForASymbol)
{
    Run(6471);
    Run(6472);
    EXPECT_EQ(PostedCommands(), (std::vector<UINT>{6473, 6474}));
    // No symbol: neither page nor address opens, and nothing asks.
    void* pBefore = m_pFrame->GetActivePageDocument();
    for (UINT nID : {6473u, 6474u, 6476u, 6481u, 6482u})
        Run(nID);
    EXPECT_EQ(static_cast<void*>(m_pFrame->GetActivePageDocument()), pBefore);
    EXPECT_TRUE(PostedCommands().empty());
}

// The trade module's page is the first address of its entry, the password
// entry's for a user who must change the password first.
TEST_F(MainFrameLinksTest, TheTradeModuleAddressComesFromItsModuleEntry)
{
    CString strUrl = "old";
    EXPECT_FALSE(m_pFrame->GetTradeModuleUrl(1, strUrl));
    EXPECT_TRUE(strUrl.IsEmpty());

    WriteConfig(R"(<Configuration><SalesMenu><DefaultVersion>
  <Map ID="1500" Name="Trade" Col="2"><Node Name="Home" Url="page://TradeHome"/></Map>
  <Map ID="1505" Name="Password" Col="2"><Node Name="Change" Url="page://ChangePwd"/></Map>
</DefaultVersion></SalesMenu></Configuration>)");
    struct {
        const char* pszChangePwd;
        const char* pszUrl;
    } const cases[] = {
        {"", "page://TradeHome"},
        {"<ChangePwd>1</ChangePwd>", "page://TradeHome"},
        {"<ChangePwd>0</ChangePwd>", "page://ChangePwd"},
    };
    for (const auto& c : cases) {
        MUSSetUserInfo(24, c.pszChangePwd, "");
        EXPECT_TRUE(m_pFrame->GetTradeModuleUrl(1, strUrl)) << c.pszChangePwd;
        EXPECT_EQ(strUrl, c.pszUrl) << c.pszChangePwd;
    }
    MUSSetUserInfo(24, "", "");
}

// 6432 opens the favourites' top map once it loads; the check a picked item
// meets on its way finds the command on.
TEST_F(MainFrameLinksTest, TheFavouritesModuleCommandOpensTheFavouritesMap)
{
    const CString strFavorite = GetAppPaths()->GetFavoriteFolder();
    ::CreateDirectory(strFavorite.Left(strFavorite.ReverseFind('\\')), NULL);
    ::CreateDirectory(strFavorite, NULL);
    CTestCmdUI state;
    state.m_nID = 6432;
    EXPECT_TRUE(m_pFrame->OnCmdMsg(6432, CN_UPDATE_COMMAND_UI, &state, nullptr));
    EXPECT_TRUE(state.m_bEnabled);
    Run(6432);
    CmuDoc* pDoc = m_pFrame->GetActivePageDocument();
    ASSERT_NE(pDoc, nullptr);
    EXPECT_EQ(pDoc->GetAddress(), "module://5?2000");
}

// The quote item of a symbol menu opens the page the symbol's market maps it
// to, not its own address; other items keep theirs.
TEST_F(MainFrameLinksTest, TheSymbolMenusQuoteItemOpensTheSymbolsMappedPage)
{
    WriteConfig(R"(<Configuration><DefaultPageMap><ExchID ID="1">
  <Symbol ST="1" SST="0" MapPage="command://sz_Map_SymbolMgr?[ZUL.SYMBOL]"/>
</ExchID></DefaultPageMap></Configuration>)");
    {
        CMUSSession& session = CMUSSession::Get();
        std::lock_guard<std::mutex> guard(session.m_lock);
        session.StartSession("u1");
        session.m_values[LIF_EXCH] = "1";
    }
    m_pFrame->PostLinkCommand(50, "2330.TW");
    PostedCommands();
    CMenuCmdPool* pPool = m_pFrame->GetSymbolPopupPool();
    WORD nQuote = pPool->Add("command://sz_Map_TitleMgr", LoadResString(47096), "");
    WORD nOther = pPool->Add("command://sz_Map_TitleMgr", "Other", "");
    Run(nQuote + 500);
    EXPECT_EQ(PostedCommands(), std::vector<UINT>{6410});
    Run(nOther + 500);
    EXPECT_EQ(PostedCommands(), std::vector<UINT>{6411});
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    session.EndSession();
}

TEST_F(MainFrameLinksTest, TheSubmodeIDsComeFromTheConfigurationsTickModes)
{
    WriteConfig(R"(<Configuration><SymbolTickMode>
  <TickMode SymbolType="6" SubType="0">4</TickMode>
</SymbolTickMode></Configuration>)");
    CString strIDs;
    EXPECT_TRUE(m_pFrame->GetSubmodeIDs(6, 0, strIDs));
    EXPECT_EQ(strIDs, "1,2,3,4");
    EXPECT_FALSE(m_pFrame->GetSubmodeIDs(99, 0, strIDs));
    EXPECT_TRUE(m_pFrame->GetDefaultSubmodeIDs(strIDs));
    EXPECT_EQ(strIDs, "1,2,3");
}

// The trade module's popup lists the catalogue its first address names, each
// entry as the command of its module page; it stands only while logged in
// with a trading edition.
TEST_F(MainFrameLinksTest, TheTradeModulePopupListsTheCataloguesModulePages)
{
    WriteConfig(R"(<Configuration><SalesMenu><DefaultVersion>
  <Map ID="1500" Name="Trade" Col="2"><Node Name="Nothing" Url=""/><Node Name="All" Url="module://5?1501"/></Map>
  <Map ID="1501" Name="Pages" Col="2">
    <Node Name="Reports &amp; fills" Url="module://8"/>
    <Node Name="Stock" Url="module://9?x=1"/>
    <Node Name="Login data" Url="module://14"/>
    <Node Name="Stock trade" Url="module://23?0"/>
  </Map>
</DefaultVersion></SalesMenu></Configuration>)");
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    ASSERT_TRUE(CMainFrame::FillTradeModuleMenu(&menu, 1500));
    ASSERT_EQ(menu.GetMenuItemCount(), 3) << "a page without a command of its own stays off the menu";
    const std::vector<std::pair<UINT, CString>> expected = {{6275, "Reports && fills"}, {6276, "Stock"}, {6281, "Login data"}};
    for (int i = 0; i < 3; ++i) {
        CString strText;
        CMainFrame::GetMenuText(&menu, static_cast<UINT>(i), strText, MF_BYPOSITION);
        EXPECT_EQ(menu.GetMenuItemID(i), expected[i].first);
        EXPECT_EQ(strText, expected[i].second);
    }
    menu.DestroyMenu();
    // The report bar's quick buttons open the same module pages, those with
    // a command (8 to 13) only; its first control lists them again.
    auto* pBar = dynamic_cast<CMatchReportToolBar*>(m_pFrame->GetToolBarAt(12));
    ASSERT_NE(pBar, nullptr);
    pBar->ListTradeModulePages();
    ASSERT_GE(pBar->GetControlCount(), 4);
    EXPECT_EQ(pBar->GetControl(0)->GetID(), 6290);
    EXPECT_EQ(pBar->GetControl(1)->GetID(), 6275);
    EXPECT_EQ(pBar->GetControl(2)->GetID(), 6276);
    EXPECT_EQ(pBar->GetControl(3)->GetID(), 6286);
    auto* pQuick = DYNAMIC_DOWNCAST(CXTPControlPopup, pBar->GetControl(0));
    ASSERT_NE(pQuick, nullptr);
    ASSERT_NE(pQuick->GetCommandBar(), nullptr);
    ASSERT_EQ(pQuick->GetCommandBar()->GetControlCount(), 2);
    EXPECT_EQ(pQuick->GetCommandBar()->GetControl(0)->GetCaption(), "成交回報");
    EXPECT_EQ(pQuick->GetCommandBar()->GetControl(1)->GetCaption(), "庫存查詢");
    CMenu none;
    ASSERT_TRUE(none.CreatePopupMenu());
    EXPECT_FALSE(CMainFrame::FillTradeModuleMenu(&none, 1505)) << "a module the configuration lacks";
    none.DestroyMenu();

    CXTPControls* pControls = m_pFrame->GetCommandBars()->GetMenuBar()->GetControls();
    struct {
        int nTradeType;
        int nConnState;
        bool bPopup;
    } const cases[] = {{0, 2, false}, {1, 1, false}, {1, 2, true}, {2, 3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.nTradeType << ", state " << c.nConnState);
        GetAppContext()->SetTradeType(c.nTradeType);
        MUSSetConnState(c.nConnState);
        ASSERT_TRUE(m_pFrame->CreateMenuBar());
        auto* pPopup = DYNAMIC_DOWNCAST(CXTPControlPopup, pControls->FindControl(7006));
        ASSERT_EQ(pPopup != nullptr, c.bPopup);
        if (pPopup == nullptr)
            continue;
        EXPECT_EQ(pPopup->GetCaption(), LoadResString(47451));
        ASSERT_EQ(pPopup->GetCommandBar()->GetControlCount(), 3);
        EXPECT_EQ(pPopup->GetCommandBar()->GetControl(2)->GetID(), 6281);
    }
    // The login server's "logged in" notice builds the bar anew.
    MUSSetConnState(1);
    ASSERT_TRUE(m_pFrame->CreateMenuBar());
    ASSERT_EQ(pControls->FindControl(7006), nullptr);
    MUSSetConnState(2);
    SendConnState("2 ");
    EXPECT_NE(DYNAMIC_DOWNCAST(CXTPControlPopup, pControls->FindControl(7006)), nullptr);
    GetAppContext()->SetTradeType(0);
    MUSSetConnState(1);
}

// A logout saves a named page's changes without asking and keeps a page that
// has no name yet with its changes; a login clears the logged-out mark.
// A page takes the last name a menu gave its address, so each shipped address
// has one name, which the bar button of a trade module page shows too.
TEST_F(MainFrameLinksTest, EveryShippedAddressHasOneNameInEveryMenuAndBar)
{
    m_strConfig = zultest::InstallShippedConfig();
    pugi::xml_document shipped;
    ASSERT_TRUE(shipped.load_file(m_strConfig.c_str()));
    std::map<std::string, std::string> names;
    for (const pugi::xpath_node& found : shipped.select_nodes("//*[@Url and @Desc]")) {
        const pugi::xml_node node = found.node();
        const auto [it, bNew] = names.emplace(node.attribute("Url").value(), node.attribute("Desc").value());
        EXPECT_EQ(it->second, node.attribute("Desc").value()) << it->first;
    }
    ASSERT_TRUE(GetZULXML()->Load());
    CUIntArray arrPages;
    CStringArray arrCaptions;
    ASSERT_TRUE(CMainFrame::GetTradeModulePages(1500, arrPages, arrCaptions));
    ASSERT_GE(arrPages.GetSize(), 6);
    for (INT_PTR i = 0; i < arrPages.GetSize(); ++i) {
        CString strButton = LoadResString(6267 + arrPages[i]);
        strButton = strButton.Mid(strButton.Find('\n') + 1);
        EXPECT_EQ(strButton, arrCaptions[i]) << "module " << arrPages[i];
    }
}

TEST_F(MainFrameLinksTest, ALogoutSavesNamedPagesUnaskedAndKeepsUnnamedOnes)
{
    ASSERT_TRUE(m_pFrame->ActivateChild(0, FALSE, FALSE));
    ASSERT_TRUE(m_pFrame->OpenPageWithLayout("Blank", FALSE));
    CmuDoc* pNamed = m_pFrame->GetActivePageDocument();
    ASSERT_NE(pNamed, nullptr);
    std::filesystem::create_directories(ZulNativePath(GetAppPaths()->GetDataFolder()));
    const CString strNamed = GetAppPaths()->GetDataFolder() + "\\LogoutSaved.mup";
    ASSERT_TRUE(pNamed->DoSave(strNamed, TRUE));
    ASSERT_TRUE(pNamed->IsPageAddress());
    ASSERT_FALSE(pNamed->IsNewPage());
    ASSERT_TRUE(m_pFrame->ActivateChild(2, FALSE, FALSE));
    ASSERT_TRUE(m_pFrame->OpenPageWithLayout("Blank", FALSE));
    CmuDoc* pBlank = m_pFrame->GetActivePageDocument();
    ASSERT_NE(pBlank, nullptr);
    ASSERT_NE(pBlank, pNamed);
    pNamed->SetModifiedLevel(2, FALSE, FALSE);
    pBlank->SetModifiedLevel(2, FALSE, FALSE);
    int nBoxes = 0;
    CScopedModalResponder responder([&](const CModalRequest&, INT_PTR* pResult) {
        ++nBoxes;
        *pResult = IDCANCEL;
        return true;
    });
    EXPECT_FALSE(m_pFrame->TakePendingNotice());
    SendConnState("0 ");
    EXPECT_EQ(nBoxes, 0);
    EXPECT_TRUE(m_pFrame->IsLoggedOut());
    // The next conversion handed over tells of the logout, once.
    EXPECT_TRUE(m_pFrame->TakePendingNotice());
    EXPECT_FALSE(m_pFrame->TakePendingNotice());
    EXPECT_EQ(pNamed->GetModifiedLevel(), 0);
    EXPECT_EQ(pBlank->GetModifiedLevel(), 2);
    MUSSetConnState(2);
    SendConnState("2 ");
    EXPECT_FALSE(m_pFrame->IsLoggedOut());
    MUSSetConnState(1);
    std::remove(ZulNativePath(strNamed).c_str());
}

// The active page is locked only as its page set says; a module page has none.
TEST_F(MainFrameLinksTest, TheActivePageIsLockedAsItsPageSetSays)
{
    m_pFrame->OpenLinkInWorkspace(0, 0, "2330.TW");
    ASSERT_NE(m_pFrame->GetActivePageDocument(), nullptr);
    EXPECT_FALSE(m_pFrame->IsActivePageLocked());
    ASSERT_TRUE(m_pFrame->ActivateChild(2, FALSE, FALSE));
    ASSERT_TRUE(m_pFrame->OpenPageWithLayout("Blank", FALSE));
    CPageSet* pSet = m_pFrame->GetActivePageDocument()->GetPageSet();
    ASSERT_NE(pSet, nullptr);
    EXPECT_FALSE(m_pFrame->IsActivePageLocked());
    pSet->SetLock(TRUE);
    EXPECT_TRUE(m_pFrame->IsActivePageLocked());
    pSet->SetLock(FALSE);
}

// A link into another workspace lands on that workspace's module page,
// which is active when the link's command runs.
TEST_F(MainFrameLinksTest, ALinkInAWorkspaceOpensItsModulePageFirst)
{
    m_pFrame->OpenLinkInWorkspace(0, 0, "2330.TW");
    EXPECT_EQ(m_pFrame->GetActiveChildID(), 0);
    CmuDoc* pDoc = m_pFrame->GetActivePageDocument();
    ASSERT_NE(pDoc, nullptr);
    EXPECT_EQ(pDoc->GetAddress(), "module://0");
    EXPECT_EQ(PostedCommands(), std::vector<UINT>{6475});
    EXPECT_EQ(m_pFrame->GetLinkKind(), 0);
    EXPECT_EQ(m_pFrame->GetLinkParam(), "2330.TW");
}

// The login's end gives the window the sales-menu kind of the user's value.
TEST_F(MainFrameLinksTest, TheSalesMenuKindFollowsTheUsersValueAtTheLoginsEnd)
{
    EXPECT_EQ(m_pFrame->GetSalesMenuType(), 2) << "before a login";
    const struct {
        const char* pszExtra;
        int nKind;
    } cases[] = {{"", 0}, {"SalesMenu=ZORE", 1}, {"SalesMenu=VIP", 2}, {"SalesMenu= ", 0}, {"SalesMenu=zore", 2}};
    for (const auto& c : cases) {
        MUSSetUserExtra(c.pszExtra);
        BYTE record[MUS_NOTIFY_RECORD_SIZE] = {};
        const int nAppInitCommand = 20;
        memcpy(record + MUS_NOTIFY_CMD_CODE_OFFSET, &nAppInitCommand, sizeof nAppInitCommand);
        m_pFrame->SendMessage(WM_ZUL_LOGINNOTIFY, MUS_NOTIFY_COMMAND, reinterpret_cast<LPARAM>(record));
        EXPECT_EQ(m_pFrame->GetSalesMenuType(), c.nKind) << c.pszExtra;
    }
}
