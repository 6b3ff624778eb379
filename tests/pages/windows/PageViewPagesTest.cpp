// The page view's pages: adding, deleting, renaming, importing, rotating them,
// their tabs and tab menus, and the dialogs over them.
#include "tests/pages/windows/PageViewWndFixture.h"

namespace {

// Gives one fixed answer to every modal request while it lives and keeps the texts, so a test can
// tell whether the user was asked. Its scope matters: put it in a block when the next question
// needs another answer.
class CBoxAnswers {
public:
    explicit CBoxAnswers(INT_PTR nAnswer)
        : m_responder([this, nAnswer](const CModalRequest& request, INT_PTR* pResult) {
              m_asked.push_back(static_cast<LPCTSTR>(request.text));
              *pResult = nAnswer;
              return true;
          })
    {
    }
    size_t Count() const { return m_asked.size(); }

private:
    // Must stay above the responder. Members are destroyed in reverse order, so the callback that
    // writes here is gone before the list is.
    std::vector<std::string> m_asked;
    CScopedModalResponder m_responder;
};

// What the update handler of one command set.
class CStateCmdUI : public CCmdUI {
public:
    // Does not call the base class, which would look for a menu or a control to change; here there
    // is neither.
    void Enable(BOOL bOn) override { m_bEnabled = bOn; }
    void SetCheck(int nCheck) override { m_nCheck = nCheck; }

    // Starts as TRUE, so a command whose handler never calls Enable counts as enabled.
    BOOL m_bEnabled = TRUE;
    // Stays -1 when the handler sets no check, which differs from both unchecked (0) and checked
    // (1).
    int m_nCheck = -1;
};

// Sent, not posted: the command has finished on return, with the dialogs it ran. A responder for
// its questions must therefore be in place before the call.
void Command(CPageViewWnd* pView, UINT nID)
{
    pView->SendMessage(WM_COMMAND, nID, 0);
}

std::vector<CString> TabTexts(CPageViewWnd* pView)
{
    std::vector<CString> texts;
    for (int i = 0; i < pView->GetTabBar()->GetTabCount(); ++i)
        texts.push_back(pView->GetTabBar()->GetTabText(i));
    return texts;
}

TEST_F(PageViewWndTest, ANewPageFollowsTheCurrentOneAndShowsTheTabs)
{
    AddPage(MakePage("One", kTwoPanes));
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);
    ASSERT_FALSE(m_pageSet.IsShowTab());

    Command(pView, 6140);
    // The page count and the page number are two readings of the set, and both have to follow the
    // insertion.
    ASSERT_EQ(m_pageSet.GetPageCount(), 2);
    EXPECT_EQ(m_pageSet.GetPageNo(), 2);
    EXPECT_EQ(pView->GetSplitCount(), 2);
    EXPECT_EQ(pView->GetCurrentPage(), 1);
    EXPECT_EQ(m_pageSet.GetActive(), 1);
    EXPECT_TRUE(m_pageSet.IsShowTab());
    // The first page has two panes, so a count of one shows that the view now answers for the new
    // page.
    EXPECT_EQ(pView->GetPaneFrameCount(), 1);
    EXPECT_EQ(pView->GetActivePaneFrame(), pView->GetPaneFrame(0));
    const CString strName = m_pageSet.GetPage(1)->GetName();
    EXPECT_FALSE(strName.IsEmpty());
    EXPECT_EQ(TabTexts(pView), (std::vector<CString>{"One", strName}));
    EXPECT_EQ(pView->GetTabBar()->GetActiveTab(), 1);
    // The split window of the page left behind is hidden, not destroyed.
    EXPECT_FALSE(pView->GetSplit(0)->IsWindowVisible());
    EXPECT_EQ(pView->GetModifiedLevel(), 2);

    // A second new page goes between, under another name.
    pView->GetTabBar()->SetActiveTab(0, TRUE);
    Command(pView, 6140);
    ASSERT_EQ(m_pageSet.GetPageCount(), 3);
    EXPECT_EQ(pView->GetCurrentPage(), 1);
    EXPECT_NE(m_pageSet.GetPage(1)->GetName(), strName);
    EXPECT_EQ(m_pageSet.GetPage(2)->GetName(), strName);
}

TEST_F(PageViewWndTest, DeletingPagesShowsTheNeighbourAndTheLastHidesTheTabs)
{
    AddPage(MakePage("One", kTwoPanes));
    // The one pane here tells this page from its neighbours with two once it is shown.
    AddPage(MakePage("Two", {{CRect(1, 1, 399, 299), -1}}));
    AddPage(MakePage("Three", kTwoPanes));
    m_pageSet.SetShowTab(TRUE);
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);
    {
        // In a block of its own, so that the Cancel answer has ended before the OK answer below
        // begins.
        CBoxAnswers cancel(IDCANCEL);
        Command(pView, 6143);
        EXPECT_EQ(cancel.Count(), 1u);
        EXPECT_EQ(m_pageSet.GetPageCount(), 3);
    }
    CBoxAnswers ok(IDOK);
    // The first page goes: the former second one is page 0 and shows.
    Command(pView, 6143);
    ASSERT_EQ(m_pageSet.GetPageCount(), 2);
    EXPECT_EQ(m_pageSet.GetPageNo(), 2);
    EXPECT_EQ(pView->GetCurrentPage(), 0);
    EXPECT_EQ(m_pageSet.GetPage(0)->GetName(), "Two");
    EXPECT_EQ(TabTexts(pView), (std::vector<CString>{"Two", "Three"}));
    // The page had not been shown until now, so its panes must exist by the time the deletion
    // returns.
    EXPECT_TRUE(pView->ArePanesCreated(0));
    EXPECT_EQ(pView->GetPaneFrameCount(), 1);
    EXPECT_TRUE(pView->GetCurrentSplit()->IsWindowVisible());
    EXPECT_EQ(pView->GetActivePaneFrame(), pView->GetPaneFrame(0));
    EXPECT_TRUE(m_pageSet.IsShowTab());

    // Now the last page is deleted. No page follows it, so the one before is shown, and as a
    // single page it needs no tabs.
    pView->GetTabBar()->SetActiveTab(1, TRUE);
    Command(pView, 6143);
    ASSERT_EQ(m_pageSet.GetPageCount(), 1);
    EXPECT_EQ(m_pageSet.GetPage(0)->GetName(), "Two");
    EXPECT_FALSE(m_pageSet.IsShowTab());
    EXPECT_EQ(pView->GetModifiedLevel(), 2);
    // The only page is never deleted.
    Command(pView, 6143);
    EXPECT_EQ(m_pageSet.GetPageCount(), 1);
}

TEST_F(PageViewWndTest, NextPageWrapsAndZoomFollowsTheLayout)
{
    AddPage(MakePage("One", kTwoPanes));
    AddPage(MakePage("Two", kTwoPanes));
    CPageLayout* pZoomed = MakePage("Warrant", kTwoPanes);
    AddPage(pZoomed);
    // Set before the view opens, as if it had been loaded with the page.
    m_pageSet.GetPage(1)->SetZoom(1);
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);
    EXPECT_FALSE(pView->IsZoomed());

    // A page saved zoomed shows zoomed.
    Command(pView, 6147);
    EXPECT_EQ(pView->GetCurrentPage(), 1);
    EXPECT_EQ(pView->GetTabBar()->GetActiveTab(), 1);
    EXPECT_TRUE(pView->IsZoomed());
    Command(pView, 6206);
    EXPECT_FALSE(pView->IsZoomed());
    EXPECT_EQ(m_pageSet.GetPage(1)->GetZoom(), 0);
    Command(pView, 6206);
    EXPECT_TRUE(pView->IsZoomed());
    EXPECT_EQ(m_pageSet.GetPage(1)->GetZoom(), 1);

    // A page named for warrants never zooms.
    const CRect rcKept = m_pageSet.GetPage(1)->GetActiveItem(0)->GetRect();
    Command(pView, 6147);
    EXPECT_EQ(pView->GetCurrentPage(), 2);
    // Leaving the zoomed page keeps its layout.
    EXPECT_GT(m_pageSet.GetPage(1)->GetSize().cx, 0);
    // While zoomed, one pane fills the window. Those rectangles must not be saved over the page's
    // real ones when the page is left.
    EXPECT_EQ(m_pageSet.GetPage(1)->GetActiveItem(0)->GetRect(), rcKept);
    // On this page the command has no effect, since its name rules out zooming.
    Command(pView, 6206);
    EXPECT_FALSE(pView->IsZoomed());
    // The current page is the last of three, so next goes round to page 0.
    Command(pView, 6147);
    EXPECT_EQ(pView->GetCurrentPage(), 0);
    EXPECT_FALSE(pView->GetSplit(2)->IsWindowVisible());
}

TEST_F(PageViewWndTest, LockAndPageSymbolSwitchAsTheUserAnswers)
{
    AddPage(MakePage("One", kTwoPanes));
    AddPage(MakePage("Two", kTwoPanes));
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);
    Command(pView, 6116);
    EXPECT_TRUE(m_pageSet.IsLock());
    EXPECT_EQ(pView->GetModifiedLevel(), 2);
    Command(pView, 6116);
    EXPECT_FALSE(m_pageSet.IsLock());

    // Gives the active pane a symbol first; without one there would be nothing to hand to the
    // other pages.
    SendSymbol(pView, "2330");
    {
        CBoxAnswers ok(IDOK);
        Command(pView, 6146);
        EXPECT_EQ(ok.Count(), 1u);
    }
    // Switched on: the active pane's symbol goes to the other pages at once.
    EXPECT_TRUE(m_pageSet.IsSyncSymbol());
    EXPECT_EQ(m_pageSet.GetSyncSymbolText(), "2330");
    {
        // Cancelling the switch-off keeps it on but forgets the symbol.
        CBoxAnswers cancel(IDCANCEL);
        Command(pView, 6146);
    }
    EXPECT_TRUE(m_pageSet.IsSyncSymbol());
    EXPECT_TRUE(m_pageSet.GetSyncSymbolText().IsEmpty());

    // On a system page the lock command does nothing, so the page stays unlocked.
    m_pageSet.SetSystemPage(TRUE);
    Command(pView, 6116);
    EXPECT_FALSE(m_pageSet.IsLock());
}

TEST_F(PageViewWndTest, CommandStatesFollowThePage)
{
    // Both panes are in group 3, which is what makes the command for leaving a group available.
    AddPage(MakePage("One", {{CRect(1, 1, 199, 299), 3}, {CRect(201, 1, 399, 299), 3}}));
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);
    struct Case {
        UINT nID;
        BOOL bLocked;
        BOOL bEnabled;
        int nCheck;
    };
    // Several commands appear twice to show both sides of the lock. 6116 has to stay enabled on a
    // locked page, or it could not be unlocked. 6143 is off because there is just one page to
    // delete. 5064 works the other way round and is enabled only while locked.
    const Case cases[] = {
        {6104, FALSE, TRUE, -1}, {6104, TRUE, FALSE, -1}, {6116, TRUE, TRUE, 1}, {6116, FALSE, TRUE, 0},
        {6140, FALSE, TRUE, -1}, {6140, TRUE, FALSE, -1}, {6143, FALSE, FALSE, -1}, {6145, FALSE, TRUE, 0},
        {6206, FALSE, TRUE, 0}, {6101, FALSE, FALSE, -1}, {5062, FALSE, TRUE, -1}, {5063, FALSE, FALSE, -1},
        {5064, FALSE, FALSE, -1}, {5064, TRUE, TRUE, -1},
    };
    for (const Case& c : cases) {
        // Set for every row, so no row depends on the lock left by the one before.
        m_pageSet.SetLock(c.bLocked);
        CStateCmdUI state;
        state.m_nID = c.nID;
        // The normal route for asking a command's state: the view finds the handler and the
        // handler writes its answer into the state object.
        pView->OnCmdMsg(c.nID, CN_UPDATE_COMMAND_UI, &state, NULL);
        EXPECT_EQ(state.m_bEnabled, c.bEnabled) << c.nID;
        // Rows with -1 leave the check mark untested.
        if (c.nCheck >= 0) {
            EXPECT_EQ(state.m_nCheck, c.nCheck) << c.nID;
        }
    }

    // The last row left the page locked, and a locked page does not let a pane leave its group.
    m_pageSet.SetLock(FALSE);
    Command(pView, 6104);
    // Leaving the group leaves the other pane alone in it: no group either.
    EXPECT_EQ(pView->GetPaneFrame(0)->GetActiveItem()->GetSyncID(), -1);
    EXPECT_EQ(pView->GetPaneFrame(1)->GetActiveItem()->GetSyncID(), -1);
}

TEST_F(PageViewWndTest, RenamingAPageRefusesANameInUseAndTakesTheTrimmedOne)
{
    zultest::InstallAppWindowCalls();
    HMODULE hPack = ::LoadLibrary("muVersion");
    ASSERT_NE(hPack, nullptr);
    // The rename dialog is looked up in the language pack, so the pack must be the resource module
    // before the command runs.
    AfxSetResourceHandle(hPack);
    AddPage(MakePage("One", kTwoPanes));
    AddPage(MakePage("Two", kTwoPanes));
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);
    std::vector<CString> boxes;
    std::vector<CString> shown;
    {
        // Called for the dialog and for the box it raises. A box is answered here with true. For
        // the dialog the callback types a name, presses OK and returns false, which leaves the
        // dialog running; after a refusal it is called again for the same dialog.
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
            if (request.kind == ZUL_MODAL_MESSAGEBOX) {
                boxes.push_back(request.text);
                *pResult = IDOK;
                return true;
            }
            HWND hEdit = ::GetDlgItem(request.hwnd, 1121);
            char szText[64] = "";
            ::GetWindowText(hEdit, szText, sizeof(szText));
            // Read before the new text goes in, so the list shows what the dialog itself had put
            // there. Its length then picks the name to type: "Two" the first time, "  Three " the
            // second.
            shown.push_back(szText);
            ::SetWindowText(hEdit, shown.size() == 1 ? "Two" : "  Three ");
            ::SendMessage(request.hwnd, WM_COMMAND, IDOK, 0);
            return false;
        });
        Command(pView, 6144);
    }
    // The handle is taken back before the library goes, so that no later lookup reaches an
    // unloaded module.
    AfxSetResourceHandle(NULL);
    ::FreeLibrary(hPack);
    // The name in use is refused with its message and an empty edit.
    EXPECT_EQ(shown, (std::vector<CString>{"One", ""}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FALSE(boxes[0].IsEmpty());
    // The blanks around the typed name are gone, both in the page and on its tab.
    EXPECT_EQ(m_pageSet.GetPage(0)->GetName(), "Three");
    EXPECT_EQ(pView->GetTabBar()->GetTabText(0), "Three");
    EXPECT_EQ(pView->GetModifiedLevel(), 2);
}

// A page file of pages with these names, as the page document writes it.
CString WritePageFile(const zultest::CTempFolder& folder, const char* pszName, std::initializer_list<const char*> names)
{
    // A set apart from the view's own, so that writing the file does not touch the page under
    // test.
    CPageSet set;
    for (const char* pszPage : names)
        set.InsertPage(-1, MakePage(pszPage, kTwoPanes));
    CXmlDoc doc;
    doc.LoadString("<Page/>");
    IAttrSet* pRoot = CXmlAttrSet::Create(doc.GetRoot(), TRUE);
    set.Save(pRoot);
    // Copied into a string of its own, because the attribute set is released before the text is
    // written.
    const std::string text = static_cast<LPCTSTR>(CXmlAttrSet::RawXmlOf(pRoot));
    pRoot->Release();
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // when its path is returned.
    std::ofstream(folder.File(pszName)) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" << text << "\n";
    return ZulWindowsPath(folder.File(pszName));
}

TEST_F(PageViewWndTest, ImportedPagesFollowTheCurrentOneUnderNamesOfTheirOwn)
{
    std::unique_ptr<CWinApp> app = zultest::MakeApp();
    zultest::CTempFolder folder;
    AddPage(MakePage("A", kTwoPanes));
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);

    ASSERT_TRUE(pView->InsertPageFile(WritePageFile(folder, "three.mup", {"A", "A", "B"})));
    // The name "A" is taken, so the first imported page becomes "A(1)" and the second "A(2)". "B"
    // is free and stays as it is.
    EXPECT_EQ(TabTexts(pView), (std::vector<CString>{"A", "A(1)", "A(2)", "B"}));
    EXPECT_EQ(m_pageSet.GetPageNo(), 4);
    EXPECT_EQ(m_pageSet.GetPage(2)->GetName(), "A(2)");
    EXPECT_EQ(pView->GetCurrentPage(), 1);
    EXPECT_TRUE(pView->ArePanesCreated(1));
    // Panes are made just for the page that is shown; the other imported pages have a hidden split
    // window without panes.
    EXPECT_FALSE(pView->ArePanesCreated(2));
    EXPECT_TRUE(pView->GetSplit(1)->IsWindowVisible());
    EXPECT_FALSE(pView->GetSplit(2)->IsWindowVisible());
    EXPECT_TRUE(m_pageSet.IsShowTab());
    EXPECT_EQ(pView->GetModifiedLevel(), 2);

    // A link file brings the pages of the page it names.
    std::ofstream(folder.File("link.mul")) << "<Link Version=\"100\"><Param Url=\"page://"
                                           << ZulWindowsPath(folder.File("three.mup")).GetString() << "\"/></Link>";
    ASSERT_TRUE(pView->InsertPageFile(ZulWindowsPath(folder.File("link.mul"))));
    // The three pages go in after the current one at index 1, in front of "A(2)". The numbers 1
    // and 2 are in use for "A", so they get 3 and 4, and "B" becomes "B(1)".
    EXPECT_EQ(TabTexts(pView), (std::vector<CString>{"A", "A(1)", "A(3)", "A(4)", "B(1)", "A(2)", "B"}));

    std::ofstream(folder.File("bad.mup")) << "<Page";
    EXPECT_FALSE(pView->InsertPageFile(ZulWindowsPath(folder.File("bad.mup"))));
    EXPECT_EQ(muGetErrCode(), 35052u);
    // One page, then three and three more make seven; the broken file added none.
    EXPECT_EQ(m_pageSet.GetPageCount(), 7);
}

TEST_F(PageViewWndTest, ImportingPastSixteenPagesAsksAndKeepsWhatFits)
{
    std::unique_ptr<CWinApp> app = zultest::MakeApp();
    zultest::InstallAppWindowCalls();
    zultest::CTempFolder folder;
    // Fourteen pages leave room for two of the four in the file.
    for (int i = 0; i < 14; ++i)
        AddPage(MakePage(("P" + std::to_string(i)).c_str(), {{CRect(1, 1, 399, 299), -1}}));
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);
    const CString strFile = WritePageFile(folder, "four.mup", {"W", "X", "Y", "Z"});
    {
        CBoxAnswers no(IDNO);
        EXPECT_FALSE(pView->InsertPageFile(strFile));
        EXPECT_EQ(no.Count(), 1u);
        // Answering No takes none of the pages, not even the two that would fit.
        EXPECT_EQ(m_pageSet.GetPageCount(), 14);
    }
    CBoxAnswers yes(IDYES);
    EXPECT_TRUE(pView->InsertPageFile(strFile));
    // Answering Yes takes pages from the front of the file until sixteen are reached, so "W" and
    // "X" come in and "Y" and "Z" are left out.
    EXPECT_EQ(m_pageSet.GetPageCount(), 16);
    EXPECT_EQ(pView->GetSplitCount(), 16);
    EXPECT_EQ(m_pageSet.GetPage(1)->GetName(), "W");
    EXPECT_EQ(m_pageSet.GetPage(2)->GetName(), "X");
    // Page "P1" stood at index 1 and was moved up by the two new ones.
    EXPECT_EQ(m_pageSet.GetPage(3)->GetName(), "P1");
}

}

// The main window's entry asks the active pane: without one nothing takes the
// text; asked, a pane takes a symbol only when its mode's settings know it.
TEST_F(PageViewWndTest, TypedTextGoesToTheActivePaneOnly)
{
    // A view that was never opened has no window and no panes, so both questions must be answered
    // without a pane.
    CPageViewWnd bare;
    CString strSymbol = "2330.TW";
    int nHandled = 1;
    EXPECT_TRUE(bare.QueryPaneText(&strSymbol, &nHandled));
    EXPECT_FALSE(bare.PaneAcceptsSymbol(&strSymbol, FALSE));

    AddPage(MakePage("One", kTwoPanes));
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);
    ASSERT_NE(pView->GetActivePaneWnd(), nullptr);
    // With FALSE the active pane accepts the symbol; with TRUE the mode's settings are asked too,
    // and those of this pane do not know it.
    EXPECT_TRUE(pView->PaneAcceptsSymbol(&strSymbol, FALSE));
    EXPECT_FALSE(pView->PaneAcceptsSymbol(&strSymbol, TRUE));
    // Set to 1 again so that the 0 below can only come from this call.
    nHandled = 1;
    EXPECT_FALSE(pView->QueryPaneText(&strSymbol, &nHandled));
    EXPECT_EQ(nHandled, 0);
    EXPECT_EQ(strSymbol, "2330.TW");
    EXPECT_FALSE(pView->OpenSymbolLink("2330.TW"));
    // An ordinary page leaves a pane's step through its list to the pane.
    EXPECT_FALSE(pView->HandleListStep("2317.TW", "5,2330.TW,2317.TW"));
}

TEST_F(PageViewWndTest, KeysAndSymbolTextAskTheActivePaneAndAnEmptyAnswerClearsTheText)
{
    // The last argument makes the second pane the active one, which the final check relies on.
    AddPage(MakePage("One", kTwoPanes, 1));
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);
    EXPECT_FALSE(pView->HandleKey(VK_ESCAPE));
    // Filled on purpose: when there is no symbol, the old text must be cleared and not be left for
    // the caller to take as an answer.
    CString strText = "stale";
    EXPECT_FALSE(pView->GetActiveSymbolText(&strText));
    EXPECT_TRUE(strText.IsEmpty());
    // Hiding, showing and cancelling a tool must not move the active pane back to the first.
    pView->OnShowView(FALSE);
    pView->OnShowView(TRUE);
    pView->CancelToolMode();
    EXPECT_EQ(pView->GetActivePaneFrame(), pView->GetPaneFrame(1));
}

TEST_F(PageViewWndTest, PanesOfAHiddenPageStopAndTheirTimersPause)
{
    AddPage(MakePage("One", kTwoPanes));
    AddPage(MakePage("Two", kTwoPanes));
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);
    // The document view shows the page as its frame is activated.
    pView->ShowPagePanes(TRUE);
    CPaneWnd* pFirst = pView->GetPaneFrame(0)->GetActivePaneWnd();
    ASSERT_NE(pFirst, nullptr);
    ASSERT_TRUE(pFirst->IsReady());
    EXPECT_TRUE(pFirst->IsPaneActive());
    EXPECT_FALSE(pFirst->IsTimerPaused());

    pView->GetTabBar()->SetActiveTab(1, TRUE);
    // The checks wait until the messages of the page change have been handled.
    PumpUntilIdle();
    EXPECT_FALSE(pFirst->IsPaneActive());
    EXPECT_TRUE(pFirst->IsTimerPaused());
    // GetPaneFrame speaks of the current page, so index 0 would now be a pane of page two. The
    // pointer to the first page's pane stays usable, because a hidden page keeps its windows.
    CPaneWnd* pSecond = pView->GetPaneFrame(1)->GetActivePaneWnd();
    ASSERT_NE(pSecond, nullptr);
    EXPECT_TRUE(pSecond->IsPaneActive());
    EXPECT_FALSE(pSecond->IsTimerPaused());

    pView->GetTabBar()->SetActiveTab(0, TRUE);
    PumpUntilIdle();
    EXPECT_TRUE(pFirst->IsPaneActive());
    EXPECT_FALSE(pFirst->IsTimerPaused());
    // Coming back pauses the other page in turn, so just one page has running timers.
    EXPECT_TRUE(pSecond->IsTimerPaused());
}

TEST_F(PageViewWndTest, ATradeBarSymbolReachesOnlyThePanesThatFollowIt)
{
    AddPage(MakePage("One", kTwoPanes));
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);
    CPaneItem* pItem = pView->GetPaneFrame(1)->GetActiveItem();
    ASSERT_NE(pItem, nullptr);
    // Settings that exist are used; they are created only for an item that has none yet, since the
    // follow flag is kept in them.
    CModeData* pData = pItem->GetActiveModeData() != nullptr ? pItem->GetActiveModeData() : pItem->CreateModeData(1);
    ASSERT_NE(pData, nullptr);
    // Set on the second pane alone, so the first one can show that the symbol is not sent to
    // everybody.
    pData->SetSyncTradeBar(1);
    CMessageSpy other(pView->GetPaneFrame(0)->GetActivePaneWnd()->GetSafeHwnd());
    CMessageSpy following(pView->GetPaneFrame(1)->GetActivePaneWnd()->GetSafeHwnd());

    // lParam 0 hands it on as a plain symbol, 1 as the trade bar's own.
    EXPECT_EQ(pView->SendMessage(WM_PAGE_LINKED_SYMBOL, reinterpret_cast<WPARAM>("2330"), 0), 1);
    EXPECT_EQ(pView->SendMessage(WM_PAGE_LINKED_SYMBOL, reinterpret_cast<WPARAM>("2317"), 1), 1);
    // The same two symbols arrive as different messages and in the order sent: the plain symbol
    // first, then the trade bar's own.
    EXPECT_EQ(following.Only({WM_PANE_SYMBOL, WM_PAGE_LINKED_SYMBOL}),
        (std::vector<UINT>{WM_PANE_SYMBOL, WM_PAGE_LINKED_SYMBOL}));
    EXPECT_EQ(other.Count(WM_PANE_SYMBOL) + other.Count(WM_PAGE_LINKED_SYMBOL), 0);
}

namespace {

// The language pack's dialogs for the page view, while it lives.
class CLanguagePack {
public:
    // Loading may fail, so tests ask IsLoaded before they open a dialog. They create the pack
    // first, and it is therefore destroyed after the responders that work on its dialogs.
    CLanguagePack() : m_hPack(::LoadLibrary("muVersion"))
    {
        zultest::InstallAppWindowCalls();
        AfxSetResourceHandle(m_hPack);
    }
    ~CLanguagePack()
    {
        // Taken back before the library is freed, or the program would look for resources in a
        // module that is gone.
        AfxSetResourceHandle(NULL);
        ::FreeLibrary(m_hPack);
    }
    BOOL IsLoaded() const { return m_hPack != nullptr; }

private:
    HMODULE m_hPack;
};

// Each dialog gets these clicks, then OK.
CScopedModalResponder ClickThenOK(std::vector<UINT> clicks, int* pDialogs)
{
    // The clicks are captured by value, because the parameter ends with this function while the
    // responder lives on. The counter is captured as a pointer and must outlive the responder.
    return CScopedModalResponder([clicks, pDialogs](const CModalRequest& request, INT_PTR* pResult) {
        if (request.kind != ZUL_MODAL_DIALOG) {
            *pResult = IDYES;
            return true;
        }
        ++*pDialogs;
        // Setting a check by message does not tell the dialog about it, so the click notification
        // is sent as well.
        for (UINT nID : clicks) {
            HWND hItem = ::GetDlgItem(request.hwnd, static_cast<int>(nID));
            ::SendMessage(hItem, BM_SETCHECK, BST_CHECKED, 0);
            ::SendMessage(request.hwnd, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), reinterpret_cast<LPARAM>(hItem));
        }
        ::SendMessage(request.hwnd, WM_COMMAND, IDOK, 0);
        // False leaves the dialog to handle the OK itself.
        return false;
    });
}

} // namespace

TEST_F(PageViewWndTest, APastedPaneReplacesTheActiveOneOrJoinsItsTabs)
{
    CLanguagePack pack;
    ASSERT_TRUE(pack.IsLoaded());
    AddPage(MakePage("One", {{CRect(1, 1, 199, 299), 3}, {CRect(201, 1, 399, 299), -1}}));
    // The mode marks the pane to be copied, so that it can be recognised after the paste.
    m_pageSet.GetPage(0)->GetActiveItem(1)->SetMode(4);
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);
    pView->SetActivePane(1, TRUE);
    Command(pView, 6113);

    // Replacing keeps the pane's group and place.
    CPageLayout* pPage = m_pageSet.GetPage(0);
    // Writes the current places of the panes into the layout, so that the rectangle read next is
    // the one on the screen.
    pView->SaveLayout();
    const CRect rcPlace = pPage->GetActiveItem(0)->GetRect();
    pView->SetActivePane(0, TRUE);
    Command(pView, 6114);
    PumpUntilIdle();
    ASSERT_EQ(pView->GetPaneFrameCount(), 2);
    CPaneItem* pReplaced = pPage->GetActiveItem(0);
    ASSERT_NE(pReplaced, nullptr);
    // The mode comes from the copied pane, but the group and the place are those of the pane
    // replaced. The copied one had no group, so 3 cannot have come with it.
    EXPECT_EQ(pReplaced->GetMode(), 4);
    EXPECT_EQ(pReplaced->GetSyncID(), 3);
    EXPECT_EQ(pReplaced->GetRect(), rcPlace);
    EXPECT_EQ(pView->GetModifiedLevel(), 2);

    // With the choice of its modes as tabs the pane gets one more tab.
    int nDialogs = 0;
    {
        CScopedModalResponder responder = ClickThenOK({PASTEOPTIONDLG_FIRST}, &nDialogs);
        pView->SetActivePane(1, TRUE);
        Command(pView, 6132);
    }
    PumpUntilIdle();
    EXPECT_EQ(nDialogs, 1);
    // This paste adds an item to the same entry. The page keeps its two panes, and the tab bar has
    // to appear for the second item to be reachable.
    EXPECT_EQ(pPage->GetEntry(1)->m_pItems->GetSize(), 2);
    EXPECT_TRUE(pPage->GetEntry(1)->m_bShowTab);
    ASSERT_NE(pView->GetPaneFrame(1), nullptr);
    EXPECT_EQ(pView->GetPaneFrame(1)->GetTabCount(), 2);
}

TEST_F(PageViewWndTest, PagesTakeTheOrderAndTheRotationTheUserChooses)
{
    CLanguagePack pack;
    ASSERT_TRUE(pack.IsLoaded());
    AddPage(MakePage("One", kTwoPanes));
    AddPage(MakePage("Two", kTwoPanes));
    AddPage(MakePage("Three", kTwoPanes));
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);
    // Kept to show later that the window moved along with its page and was not made anew.
    CPageSplitWnd* pFirstSplit = pView->GetSplit(0);
    int nDialogs = 0;
    {
        // With no row chosen Down picks the first; the second Down moves it.
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
            ++nDialogs;
            for (int i = 0; i < 2; ++i)
                ::SendMessage(request.hwnd, WM_COMMAND, MAKEWPARAM(LISTORDERDLG_DOWN, BN_CLICKED),
                    reinterpret_cast<LPARAM>(::GetDlgItem(request.hwnd, LISTORDERDLG_DOWN)));
            ::SendMessage(request.hwnd, WM_COMMAND, IDOK, 0);
            *pResult = IDOK;
            return false;
        });
        Command(pView, 6142);
    }
    EXPECT_EQ(nDialogs, 1);
    EXPECT_EQ(TabTexts(pView), (std::vector<CString>{"Two", "One", "Three"}));
    EXPECT_EQ(m_pageSet.GetPage(1)->GetName(), "One");
    // The user was on "One" and stays there, so the current index follows the page from 0 to 1.
    EXPECT_EQ(pView->GetCurrentPage(), 1);
    EXPECT_EQ(m_pageSet.GetActive(), 1);
    EXPECT_EQ(pView->GetSplit(1), pFirstSplit);

    {
        // Counts the boxes raised from inside the loop below: the OK for "2" opens one, which
        // comes back to this same callback while the dialog is still being worked on.
        int nRefusals = 0;
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
            if (request.kind == ZUL_MODAL_MESSAGEBOX) {
                ++nRefusals;
                *pResult = IDOK;
                return true;
            }
            ++nDialogs;
            // A check set by message does not clear the other radio button, so the Off button is
            // cleared by hand.
            HWND hOn = ::GetDlgItem(request.hwnd, INTERVALDLG_ON);
            ::SendMessage(::GetDlgItem(request.hwnd, INTERVALDLG_OFF), BM_SETCHECK, BST_UNCHECKED, 0);
            ::SendMessage(hOn, BM_SETCHECK, BST_CHECKED, 0);
            // Two seconds is refused and keeps the dialog; ten is taken.
            for (const char* pszSeconds : {"2", "10"}) {
                ::SetWindowText(::GetDlgItem(request.hwnd, INTERVALDLG_SECONDS), pszSeconds);
                ::SendMessage(request.hwnd, WM_COMMAND, IDOK, 0);
            }
            *pResult = IDOK;
            return false;
        });
        Command(pView, 6148);
        EXPECT_EQ(nRefusals, 1);
    }
    // The counter runs on from the order dialog, so two means one dialog for each command.
    EXPECT_EQ(nDialogs, 2);
    EXPECT_TRUE(m_pageSet.IsRotate());
    EXPECT_EQ(m_pageSet.GetRotateTimer(), 10);
}

// A rotating page set steps only while its main window is shown.
TEST_F(PageViewWndTest, ARotatingPageStepsOnlyWhileItsMainWindowIsShown)
{
    AddPage(MakePage("One", kTwoPanes));
    AddPage(MakePage("Two", kTwoPanes));
    m_pageSet.SetRotate(TRUE);
    m_pageSet.SetRotateTimer(10);
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);
    const HWND hView = pView->GetSafeHwnd();
    pView->SetWindowsActive(FALSE);
    // KillTimer succeeds only for a timer that exists, so it serves as the question whether the
    // page is rotating.
    EXPECT_FALSE(::KillTimer(hView, PAGEVIEW_ROTATE_TIMER));
    pView->SetWindowsActive(TRUE);
    // This also removes the timer. The last check below therefore shows that no new one was
    // started once rotation was off.
    EXPECT_TRUE(::KillTimer(hView, PAGEVIEW_ROTATE_TIMER));
    m_pageSet.SetRotate(FALSE);
    pView->SetWindowsActive(TRUE);
    EXPECT_FALSE(::KillTimer(hView, PAGEVIEW_ROTATE_TIMER));
}

TEST_F(PageViewWndTest, PageTabsThatDoNotFitScrollWithTheActiveOneInView)
{
    for (int i = 0; i < 12; ++i)
        AddPage(MakePage(CString("Page number ") + std::to_string(i).c_str(), kTwoPanes));
    m_pageSet.SetShowTab(TRUE);
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);
    CTabBarWnd* pBar = pView->GetTabBar();
    // The tabs are laid out here and now, since the counts and button rectangles below come from
    // the last layout.
    pBar->RecalcLayout();
    ASSERT_TRUE(pBar->HasScrollButtons());
    EXPECT_EQ(pBar->GetFirstVisible(), 0);
    ASSERT_GT(pBar->GetVisibleCount(), 0);
    // Some of the tabs must be out of view, or there would be nothing to scroll.
    ASSERT_LT(pBar->GetVisibleCount(), 12);
    // Button 1 is previous and button 2 is next; button 0 opens the menu.
    EXPECT_FALSE(pBar->GetButtonRect(1).IsRectEmpty());
    EXPECT_FALSE(pBar->GetButtonRect(2).IsRectEmpty());

    // The last page chosen: the tabs before it give way.
    pBar->SetActiveTab(11, TRUE);
    pBar->RecalcLayout();
    EXPECT_EQ(pView->GetCurrentPage(), 11);
    // First visible index plus count minus one is the last visible index, so the chosen tab stands
    // at the end of the row.
    EXPECT_EQ(pBar->GetFirstVisible() + pBar->GetVisibleCount() - 1, 11);
    EXPECT_GT(pBar->GetFirstVisible(), 0);
    // Next on the last page and previous on the first change nothing.
    const CRect rcNext = pBar->GetButtonRect(2);
    // Sent straight to the bar in its own coordinates, so the mouse position on the screen does
    // not matter.
    pBar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rcNext.CenterPoint().x, rcNext.CenterPoint().y));
    EXPECT_EQ(pView->GetCurrentPage(), 11);
    const CRect rcPrev = pBar->GetButtonRect(1);
    pBar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rcPrev.CenterPoint().x, rcPrev.CenterPoint().y));
    // From page 11 the previous button goes one back.
    EXPECT_EQ(pView->GetCurrentPage(), 10);

    // The active one before the first shown becomes the first.
    pBar->SetActiveTab(0, TRUE);
    pBar->RecalcLayout();
    EXPECT_EQ(pBar->GetFirstVisible(), 0);
}

TEST_F(PageViewWndTest, AFewPageTabsAllShowAndTellTheirTextAsTips)
{
    AddPage(MakePage("One", kTwoPanes));
    AddPage(MakePage("Two", kTwoPanes));
    AddPage(MakePage("Three", kTwoPanes));
    m_pageSet.SetShowTab(TRUE);
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);
    CTabBarWnd* pBar = pView->GetTabBar();
    pBar->RecalcLayout();
    EXPECT_FALSE(pBar->HasScrollButtons());
    EXPECT_EQ(pBar->GetVisibleCount(), 3);
    CRect rcTab;
    // The tab is searched for by asking HitTest down the column at x = 5, so the test needs no
    // knowledge of the tab height. The first hit makes the rectangle one pixel large, which ends
    // the loop.
    for (int y = 0; y < 400 && rcTab.IsRectEmpty(); ++y) {
        if (pBar->HitTest(CPoint(5, y)) == 2)
            rcTab = CRect(5, y, 6, y + 1);
    }
    ASSERT_FALSE(rcTab.IsRectEmpty());
    TOOLINFO info = {};
    EXPECT_EQ(pBar->OnToolHitTest(rcTab.TopLeft(), &info), 2 * TABBAR_TIP_STEP + 5);
    TOOLTIPTEXTA tip = {};
    tip.hdr.code = TTN_NEEDTEXTA;
    // The id found by the hit test goes back to the bar in the text request, as the tooltip
    // control would send it. From that id the bar has to find the third tab again.
    tip.hdr.idFrom = info.uId;
    tip.hdr.hwndFrom = pBar->GetSafeHwnd();
    pBar->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&tip));
    EXPECT_STREQ(tip.szText, "Three");
}

namespace {

// A tab bar's menu, opened from its menu button and answered with a chosen
// item; the host's messages are spied on.
class CTabMenuDriver {
public:
    // The callback keeps a pointer to this object, so the driver must stay where it is. It reads
    // the answer when a menu appears, and Open sets that before the click.
    CTabMenuDriver(CTabBarWnd* pBar, CWnd* pHost)
        : m_pBar(pBar), m_spy(pHost->GetSafeHwnd()),
          m_responder([this](const CModalRequest& request, INT_PTR* pResult) {
              *pResult = request.kind == ZUL_MODAL_MENU ? static_cast<INT_PTR>(m_nAnswer) : IDCANCEL;
              return true;
          })
    {
        // Open clicks the middle of the menu button, so the button needs its rectangle first.
        m_pBar->RecalcLayout();
    }

    // Waiting for messages is a member of the test fixture, so the caller passes it in. The spy is
    // cleared first and then holds just what this opening caused.
    void Open(UINT_PTR nAnswer, const std::function<void()>& pump)
    {
        m_nAnswer = nAnswer;
        m_spy.Clear();
        const CPoint pt = m_pBar->GetButtonRect(0).CenterPoint();
        m_pBar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        pump();
    }
    CMessageSpy& Spy() { return m_spy; }

private:
    CTabBarWnd* m_pBar;
    CMessageSpy m_spy;
    CScopedModalResponder m_responder;
    UINT_PTR m_nAnswer = 0;
};

// The application and its frame manager, for as long as the scope lasts.
class CScopedFrameMgr {
public:
    // The application comes first, then its registry key and window calls, and the frame manager
    // last. If that fails the handle stays null, and IsStarted tells the test.
    CScopedFrameMgr() : m_app(zultest::MakeLoadedApp())
    {
        zultest::SetAppRegistryKey("");
        zultest::InstallAppWindowCalls();
        if (zultest::InitAppFrameMgr(0))
            m_hMgr = GetFrameMgr()->GetSafeHwnd();
    }
    ~CScopedFrameMgr()
    {
        ::DestroyWindow(m_hMgr);
        GetModuleMgr()->CloseSplash();
        // The manager's end quits the program's loop; the next test has its own.
        MSG msg;
        // Just the quit message is taken out of the queue; everything else stays for its own
        // window.
        while (::PeekMessage(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
    }
    BOOL IsStarted() const { return m_hMgr != nullptr; }

private:
    // Released after the destructor's body has run, so the application is still there while the
    // manager's window is destroyed.
    std::unique_ptr<CWinApp> m_app;
    HWND m_hMgr = nullptr;
};

} // namespace

TEST_F(PageViewWndTest, ThePageTabMenuChoosesAPageOrSendsAPageCommand)
{
    AddPage(MakePage("One", kTwoPanes));
    AddPage(MakePage("Two", kTwoPanes));
    m_pageSet.SetShowTab(TRUE);
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);
    CTabMenuDriver menu(pView->GetTabBar(), pView);
    const auto pump = [this] { PumpUntilIdle(); };
    // Menu answers count from 1, so 2 is the second tab and leads to page index 1.
    menu.Open(2, pump);
    EXPECT_EQ(pView->GetCurrentPage(), 1);
    EXPECT_EQ(menu.Spy().Count(WM_TABBAR_MENU), 1);

    // The page commands come only under a frame manager of version type 0.
    // The fourth is the page's deletion, asked first.
    const UINT_PTR nDelete = 2 + 1 + 3;
    // No frame manager exists yet, so the same answer meets no command.
    menu.Open(nDelete, pump);
    EXPECT_EQ(menu.Spy().Count(WM_COMMAND), 0);
    CScopedFrameMgr mgr;
    ASSERT_TRUE(mgr.IsStarted());
    for (int nType : {1, 0}) {
        SCOPED_TRACE(nType);
        GetFrameMgr()->SetVerType(nType);
        menu.Open(nDelete, pump);
        EXPECT_EQ(menu.Spy().Count(WM_COMMAND), nType == 0 ? 1 : 0);
        // The command was sent, but the driver answers the question before the deletion with
        // Cancel, so both pages remain.
        EXPECT_EQ(pView->GetSplitCount(), 2);
    }
}

namespace {

// Three panes are needed so that one stays outside while two are joined.
const std::vector<PaneShape> kThreePanes = {
    {CRect(1, 1, 132, 299), -1}, {CRect(134, 1, 265, 299), -1}, {CRect(267, 1, 399, 299), -1}};

// Gives the group of each pane of the current page in pane order; -1 stands for no group.
std::vector<int> FrameGroups(CPageViewWnd* pView)
{
    std::vector<int> groups;
    for (int i = 0; i < pView->GetPaneFrameCount(); ++i)
        groups.push_back(pView->GetPaneFrame(i)->GetActiveItem()->GetSyncID());
    return groups;
}

} // namespace

TEST_F(PageViewWndTest, TheSyncGroupDialogJoinsClickedPanesAndEndsOnEnterOrEscape)
{
    CLanguagePack pack;
    ASSERT_TRUE(pack.IsLoaded());
    AddPage(MakePage("One", kThreePanes));
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);
    SendSymbol(pView, "2330.TW");
    PumpUntilIdle();
    CPaneWnd* pSecond = pView->GetPaneFrame(1)->GetActivePaneWnd();
    CRect rcSecond;
    pSecond->GetWindowRect(&rcSecond);
    // Four pixels inside the pane's window, so the click lands on the pane and not on the bar
    // beside it.
    const POINT ptSecond{rcSecond.left + 4, rcSecond.top + 4};
    CMessageSpy spy(pSecond->GetSafeHwnd());
    // One function for each time the dialog asks for input. The responder reads the list by
    // reference, so each part of the test can put in its own steps and set the index back.
    std::vector<std::function<void(HWND)>> steps;
    size_t nStep = 0;
    BOOL bAssigning = FALSE;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
        bAssigning = pView->IsSyncAssigning();
        // When the steps have run out the dialog is ended from here, so that a dialog which fails
        // to close cannot keep the test waiting.
        if (nStep >= steps.size()) {
            *pResult = -2;
            return true;
        }
        steps[nStep++](request.hwnd);
        return false;
    });

    // A right click is swallowed; the left one joins the second pane.
    steps = {[&](HWND) {
                 ButtonOnScreen(WM_RBUTTONDOWN, ptSecond);
                 ButtonOnScreen(WM_LBUTTONDOWN, ptSecond);
                 ButtonOnScreen(WM_LBUTTONUP, ptSecond);
             },
        [&](HWND hDlg) { KeyDown(hDlg, VK_ESCAPE); }};
    pView->SendMessage(WM_COMMAND, 6103, 0);
    EXPECT_EQ(nStep, 2u);
    // Read while the dialog was open; the next check shows that the state ends with it.
    EXPECT_TRUE(bAssigning);
    EXPECT_FALSE(pView->IsSyncAssigning());
    // The active first pane had no group and took number 0, and the clicked pane joined it there.
    EXPECT_EQ(FrameGroups(pView), (std::vector<int>{0, 0, -1}));
    // The clicks meant a choice for the dialog, so the pane itself must see neither of them.
    EXPECT_EQ(spy.Count(WM_RBUTTONDOWN), 0);
    EXPECT_EQ(spy.Count(WM_LBUTTONDOWN), 0);
    EXPECT_EQ(pView->GetModifiedLevel(), 2);

    // From the third pane, which has no group: it takes the next free one,
    // and alone in it after Enter it has none.
    ASSERT_TRUE(pView->SetActivePane(2, TRUE));
    nStep = 0;
    steps = {[&](HWND hDlg) { KeyDown(hDlg, VK_RETURN); }};
    pView->SendMessage(WM_COMMAND, 6103, 0);
    EXPECT_EQ(nStep, 1u);
    // For a moment the third pane was in group 1. A group of one is no group, so confirming
    // removes it again.
    EXPECT_EQ(FrameGroups(pView), (std::vector<int>{0, 0, -1}));

    // Closed from outside: the new group stays as the dialog gave it.
    nStep = 0;
    steps = {[&](HWND) { EXPECT_TRUE(pView->CloseSyncDialog()); }};
    // Set to 0 so that the check below can tell whether the closed dialog marked the page as
    // changed.
    pView->SetModifiedLevel(0);
    pView->SendMessage(WM_COMMAND, 6103, 0);
    // The clean-up of single groups, seen with Enter above, does not run this time.
    EXPECT_EQ(FrameGroups(pView), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(pView->GetModifiedLevel(), 0);
}

// The page may go while the dialog runs: the dialog ends and the command
// touches nothing of the page after it.
TEST_F(PageViewWndTest, ThePageClosingUnderTheSyncGroupDialogEndsIt)
{
    CLanguagePack pack;
    ASSERT_TRUE(pack.IsLoaded());
    AddPage(MakePage("One", kThreePanes));
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);
    // The handle is kept because the view cannot be used once its window is destroyed; the command
    // and the last check go through the handle.
    const HWND hView = pView->GetSafeHwnd();
    int nAsked = 0;
    CScopedModalResponder responder([&](const CModalRequest&, INT_PTR* pResult) {
        // The first call destroys the view under the open dialog. A second call would mean that
        // the dialog is still running; it is then ended, and the count shows the failure.
        if (++nAsked == 1) {
            ::DestroyWindow(hView);
            return false;
        }
        *pResult = -2;
        return true;
    });
    ::SendMessage(hView, WM_COMMAND, 6103, 0);
    EXPECT_EQ(nAsked, 1);
    EXPECT_FALSE(::IsWindow(hView));
}

TEST_F(PageViewWndTest, TheOrderDialogRenamesARowUnlessTheNameIsInTheList)
{
    CLanguagePack pack;
    ASSERT_TRUE(pack.IsLoaded());
    AddPage(MakePage("One", kTwoPanes));
    AddPage(MakePage("Two", kTwoPanes));
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);
    std::vector<CString> names;
    int nBoxes = 0;
    HWND hList = nullptr;
    // Serves three things nested in one another: the order dialog, the name dialog opened by its
    // Rename button and the box for a refused name. The inner calls arrive before the outer
    // SendMessage returns.
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
        if (request.kind == ZUL_MODAL_MESSAGEBOX) {
            ++nBoxes;
            *pResult = IDOK;
            return true;
        }
        // The name field exists only in the name dialog, so it tells the two dialogs apart.
        if (::GetDlgItem(request.hwnd, IDC_TAB_NAME) != nullptr) {
            ::SetWindowText(::GetDlgItem(request.hwnd, IDC_TAB_NAME), names.front());
            // Each opening of the name dialog uses up one name, so the list needs one for each
            // press of Rename.
            names.erase(names.begin());
            ::SendMessage(request.hwnd, WM_COMMAND, IDOK, 0);
            return false;
        }
        hList = ::GetDlgItem(request.hwnd, LISTORDERDLG_LIST);
        // With no row chosen the first is renamed; then the second.
        ::SendMessage(request.hwnd, WM_COMMAND, MAKEWPARAM(LISTORDERDLG_RENAME, BN_CLICKED), 0);
        ::SendMessage(hList, LB_SETCURSEL, 1, 0);
        ::SendMessage(request.hwnd, WM_COMMAND, MAKEWPARAM(LISTORDERDLG_RENAME, BN_CLICKED), 0);
        // A refused name leaves the chosen row as it was.
        EXPECT_EQ(::SendMessage(hList, LB_GETCURSEL, 0, 0), 1);
        ::SendMessage(request.hwnd, WM_COMMAND, IDOK, 0);
        *pResult = IDOK;
        return false;
    });
    // "First" is taken; "First" again for the second row is in the list.
    names = {"First", "First"};
    pView->SendMessage(WM_COMMAND, 6142, 0);
    // The first renaming passes and the second is refused, so one box is shown and "Two" keeps its
    // name.
    EXPECT_EQ(nBoxes, 1);
    EXPECT_EQ(TabTexts(pView), (std::vector<CString>{"First", "Two"}));
    EXPECT_EQ(m_pageSet.GetPage(0)->GetName(), "First");
}

TEST_F(PageViewWndTest, APanesTabMenuChoosesAModeTabOrSendsAPaneCommand)
{
    CLanguagePack pack;
    ASSERT_TRUE(pack.IsLoaded());
    CPageLayout* pPage = MakePage("One", kTwoPanes);
    // A copy of the first item gives the pane its second tab, and with it a tab bar whose menu can
    // be opened.
    pPage->GetEntry(0)->m_pItems->Add(new CPaneItem(*pPage->GetActiveItem(0)));
    AddPage(pPage);
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);
    CPaneFrame* pFrame = pView->GetPaneFrame(0);
    ASSERT_EQ(pFrame->GetTabCount(), 2);
    ASSERT_NE(pFrame->GetTabBar()->GetSafeHwnd(), nullptr);
    CTabMenuDriver menu(pFrame->GetTabBar(), pFrame);
    const auto pump = [this] { PumpUntilIdle(); };
    menu.Open(2, pump);
    EXPECT_EQ(menu.Spy().Count(WM_TABBAR_MENU), 1);
    // Answer 2 is the second tab, which has index 1.
    EXPECT_EQ(pFrame->GetActiveTab(), 1);

    // The pane commands follow the tabs and a separator; the eighth shows
    // the tab bar (6133).
    CScopedFrameMgr mgr;
    ASSERT_TRUE(mgr.IsStarted());
    GetFrameMgr()->SetVerType(0);
    // The tabs use the answers 1 and 2, so the first command is 3 and the eighth 10.
    menu.Open(2 + 1 + 7, pump);
    std::vector<WPARAM> commands;
    for (const CSpiedMessage& msg : menu.Spy().Messages())
        if (msg.message == WM_COMMAND)
            commands.push_back(msg.wParam);
    // The whole list is compared, so no other command may have been sent along with it.
    EXPECT_EQ(commands, std::vector<WPARAM>{6133});
}

TEST_F(PageViewWndTest, APasteIntoAMultiSyncPaneHandsEveryTabThePastedList)
{
    CLanguagePack pack;
    ASSERT_TRUE(pack.IsLoaded());
    // Quote settings keep a list; the program links them in for mode 4.
    CRuntimeClass* pKept = GetModeDataClass(4);
    // Has to happen before settings for mode 4 are created below, since the table decides their
    // class.
    GetModeDataClassTable().SetAt(4, RUNTIME_CLASS(CQuoteModeData));
    CPageLayout* pPage = MakePage("One", kTwoPanes);
    for (int i = 0; i < 2; ++i) {
        pPage->GetActiveItem(i)->SetMode(4);
        CModeData* pData = pPage->GetActiveItem(i)->CreateModeData(4);
        ASSERT_NE(pData, nullptr);
        // Settings in use go with a copied pane.
        pData->SetInitFlag(1);
    }
    // Just the first pane gets the list, so finding it in the second pane later shows that the
    // paste brought it.
    pPage->GetActiveItem(0)->GetActiveModeData()->SetListID(CListID(5, "WL"));
    CPaneLayout* pTarget = pPage->GetEntry(1);
    // The target gets two tabs of the same mode, joined by the multi sync flag. One of them will
    // be replaced and the other has to follow.
    pTarget->m_pItems->Add(new CPaneItem(*pPage->GetActiveItem(1)));
    pTarget->m_bMultiSync = TRUE;
    pTarget->m_bShowTab = TRUE;
    AddPage(pPage);
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);
    // Copies the first pane, which is active after opening; the second is made active afterwards
    // to receive the paste.
    Command(pView, 6113);
    pView->SetActivePane(1, TRUE);
    int nDialogs = 0;
    {
        // The active mode alone is replaced; the other tab follows it.
        CScopedModalResponder responder = ClickThenOK({PASTEOPTIONDLG_LAST}, &nDialogs);
        Command(pView, 6132);
    }
    PumpUntilIdle();
    EXPECT_EQ(nDialogs, 1);
    CPaneFrame* pFrame = pView->GetPaneFrame(1);
    // Still two tabs: this choice replaces one and adds none.
    ASSERT_EQ(pFrame->GetTabCount(), 2);
    for (int i = 0; i < 2; ++i) {
        CListID* pID = pFrame->GetItem(i)->GetActiveModeData()->GetListID(1);
        ASSERT_NE(pID, nullptr) << i;
        // The ids are compared by their text, because each tab may hold an object of its own.
        EXPECT_EQ(pID->GetString(), CListID(5, "WL").GetString()) << i;
    }
    // The table is shared by the whole program, so the former class goes back for the tests that
    // follow.
    GetModeDataClassTable().SetAt(4, pKept);
}
