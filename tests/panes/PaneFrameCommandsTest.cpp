/*
 * Drives a pane frame through the commands that choose a tab's mode or change its settings, and
 * checks both their enabled or checked state and their effect. The fixture opens a real page view
 * with one pane; commands then arrive as WM_COMMAND, through CPaneSettingsDispatch or by way of
 * the view. Modes 1 and 4 use CSymbolModeData and mode 5 a recording window with CColumnsModeData,
 * so a test can tell the tab's own settings from a copy. Wizards really run and are ended by the
 * responder that Answer installs, which must happen before the command is sent.
 */
#include "panes/PaneFrame.h"

#include "charts/tools/ToolRecord.h"
#include "modesettings/OptionModeSheet.h"
#include "modesettings/wizard/WizardPage.h"
#include "modesettings/wizard/WizardPropertySheet.h"
#include "outside/muCommon/muCommon.h"
#include "pages/windows/TabBarWnd.h"
#include "panes/PaneItem.h"
#include "panes/PaneSettingsDispatch.h"
#include "panes/PaneWnd.h"
#include "platform/kit.h"
#include "platform/kit/XTPControlCmdUI.h"
#include "platform/kit/XTPControlNotify.h"
#include "platform/mfc/PropertySheetCodes.h"
#include "platform/test/desktop/DialogRun.h"
#include "platform/user/ModalResponder.h"
#include "tests/panes/PaneDesktop.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// One unit inside the 400 by 300 page on each side.
const CRect kWholePage(1, 1, 399, 299);

// Leads the library's message boxes to ::MessageBox, so they reach the modal responder, which logs
// their text and picks the answer.
int BoxThroughUser(HWND hOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    return ::MessageBox(hOwner, lpszText, lpszCaption, nType);
}

// Gives null when the item has no settings for the mode yet, or has settings of another class.
CSymbolModeData* SymbolDataOf(CPaneItem* pItem, int nMode)
{
    return dynamic_cast<CSymbolModeData*>(pItem->GetModeData(nMode));
}

} // namespace

// Settings of a list pane with tiles across, in place of mode 5's own class.
class CColumnsModeData : public CModeData {
    DECLARE_DYNCREATE(CColumnsModeData)
public:
    void CopyFrom(const CModeData* pSrc) override
    {
        // The source must be a CColumnsModeData as well, since the result of the cast below is
        // used without a test.
        CModeData::operator=(*pSrc);
        m_nColumns = dynamic_cast<const CColumnsModeData*>(pSrc)->m_nColumns;
    }
    int GetColumnCount() override { return m_nColumns; }
    BOOL SetColumnCount(int nColumns) override
    {
        m_nColumns = nColumns;
        return TRUE;
    }

    // With 1 as the start value, the first column command shows as checked on a fresh tab.
    int m_nColumns = 1;
};
IMPLEMENT_DYNCREATE(CColumnsModeData, CModeData)

// The list pane's window in place of mode 5's own: it records what it is
// handed and the commands that reach it.
class CRecordingPaneWnd : public CPaneWnd {
    DECLARE_DYNCREATE(CRecordingPaneWnd)
public:
    void ApplyModeData(CModeData* pData) override
    {
        auto* pColumns = dynamic_cast<CColumnsModeData*>(pData);
        // Logs -1 for settings of another class, so a wrong type shows up in the list instead of
        // being lost.
        m_applied.push_back(pColumns != nullptr ? pColumns->m_nColumns : -1);
        // Compares addresses, not values: a copy equal to the tab's settings still gives FALSE.
        m_bAppliedOwn = pData == GetActiveModeData();
    }
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        // Routing also passes through here for state queries and for handler lookups that fill
        // pHandlerInfo; neither is a command being run. The id is logged before the base class
        // looks for a handler, so commands without one are logged too.
        if (nCode == CN_COMMAND && pHandlerInfo == nullptr)
            m_commands.push_back(nID);
        return CPaneWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }

    // The frame stands in for a drawing window.
    CWnd* GetDrawToolWnd() override { return GetParent(); }

    std::vector<int> m_applied;
    std::vector<UINT> m_commands;
    BOOL m_bAppliedOwn = FALSE;
};
IMPLEMENT_DYNCREATE(CRecordingPaneWnd, CPaneWnd)

// A wizard run: the mode button pressed on the first page (0 for none)
// and whether Finish or Cancel ends it; message boxes get the answer given.
class PaneFrameCommandsTest : public CPaneDesktop {
protected:
    void SetUp() override
    {
        CPaneDesktop::SetUp();
        m_pSavedColumnsClass = GetModeDataClass(5);
        GetModeDataClassTable().SetAt(5, RUNTIME_CLASS(CColumnsModeData));
        CPaneWnd::SetPaneWndClass(5, RUNTIME_CLASS(CRecordingPaneWnd));
        // Done after the classes are swapped, so the default item's settings for modes 1, 4 and 5
        // are made from the test classes.
        GetDefaultPaneItem()->SetDefault();
        // Static, so that the address given to the library is still good after SetUp returns.
        static const MU_WINDOW_CALLS s_calls = {BoxThroughUser, NULL, NULL};
        muSetWindowCalls(&s_calls);
    }

    void TearDown() override
    {
        muSetWindowCalls(NULL);
        GetDefaultPaneItem()->SetDefault();
        // The base class closes the view and empties the page set, so mode 5's own classes come
        // back only once no test window or settings of that mode are in use there.
        CPaneDesktop::TearDown();
        GetModeDataClassTable().SetAt(5, m_pSavedColumnsClass);
        CPaneWnd::SetPaneWndClass(5, NULL);
    }

    // With a picture name the wizard is saved as a PNG once the mode is chosen.
    void Answer(int nModeButton, BOOL bFinish, INT_PTR nBoxAnswer = IDYES, const char* pszPicture = nullptr)
    {
        // The old one clears the process's responder as it goes.
        m_pResponder.reset();
        // The arguments are captured by value because the responder runs long after Answer has
        // returned. It handles three kinds of request: message boxes get nBoxAnswer, windows other
        // than the wizard are cancelled unopened, and the wizard is operated through its buttons.
        m_pResponder = std::make_unique<CScopedModalResponder>([=, this](const CModalRequest& request, INT_PTR* pResult) {
            if (request.kind == ZUL_MODAL_MESSAGEBOX) {
                m_boxTexts.push_back(request.text);
                *pResult = nBoxAnswer;
                return true;
            }
            auto* pSheet = dynamic_cast<CWizardPropertySheet*>(CWnd::FromHandle(request.hwnd));
            if (pSheet == nullptr) {
                *pResult = IDCANCEL;
                return true;
            }
            ++m_nWizards;
            auto* pPage = dynamic_cast<CWizardPage*>(pSheet->GetActivePage());
            // When the wizard opens past the mode choice, the active page is not a CWizardPage,
            // and the index is taken from the sheet.
            m_startIndex.push_back(pPage != nullptr ? pPage->GetModeIndex() : pSheet->m_nModeIndex);
            m_startPages.push_back(pSheet->GetActiveIndex());
            // The mode is changed on page 0, which a start on the mode's pages reaches by its step.
            if (pPage == nullptr && nModeButton > 0 && pSheet->SetActivePage(0))
                pPage = dynamic_cast<CWizardPage*>(pSheet->GetActivePage());
            // The mode buttons have consecutive ids starting with mode 1, so mode 4 is the first
            // id plus 3.
            if (pPage != nullptr && nModeButton > 0)
                pPage->SendMessage(WM_COMMAND, MAKEWPARAM(WIZARDPAGE_FIRST_MODE_BUTTON + nModeButton - 1, BN_CLICKED), 0);
            if (pszPicture != nullptr) {
                pSheet->UpdateWindow();
                SaveWindowPng(request.hwnd, pszPicture);
            }
            if (bFinish)
                pSheet->PressButton(PSBTN_FINISH);
            else
                pSheet->SendMessage(WM_COMMAND, IDCANCEL, 0);
            // Returning false lets the sheet go on by itself, and the Finish or Cancel sent above
            // is what ends it; true would mean the request was answered here.
            return false;
        });
    }

    CPaneFrame* OpenOnePane(int nMode)
    {
        m_pPage = AddPage({kWholePage}, nMode);
        // Mode 0 has no settings to create, and the tests rely on a tab of that mode starting
        // without them.
        if (nMode != 0)
            m_pPage->GetActiveItem(0)->CreateModeData(nMode);
        // The view must be open before a pane frame exists; null tells the test that opening
        // failed.
        return Open() != nullptr ? m_pView->GetPaneFrame(0) : nullptr;
    }

    // A tab of mode 5 whose window records what it is handed.
    CRecordingPaneWnd* OpenListPane()
    {
        m_pFrame = OpenOnePane(5);
        return m_pFrame != nullptr ? dynamic_cast<CRecordingPaneWnd*>(m_pFrame->GetActivePaneWnd()) : nullptr;
    }

    // Needs OpenListPane to have run, because that is what sets m_pFrame. Looks the settings up
    // afresh on each call.
    CColumnsModeData* OwnColumns()
    {
        return dynamic_cast<CColumnsModeData*>(m_pFrame->GetActiveItem()->GetActiveModeData());
    }

    CPageLayout* m_pPage = nullptr;
    // Filled by OpenListPane alone; tests that call OpenOnePane keep the frame in a local
    // variable.
    CPaneFrame* m_pFrame = nullptr;
    CRuntimeClass* m_pSavedColumnsClass = nullptr;
    std::unique_ptr<CScopedModalResponder> m_pResponder;
    std::vector<CString> m_boxTexts;
    // Holds zero-based mode indexes, one less than the mode number, with -1 for none chosen; mode
    // 4 is logged as 3.
    std::vector<int> m_startIndex;
    // Page 0 is the mode choice and page 1 the first page of the chosen mode's settings.
    std::vector<int> m_startPages;
    int m_nWizards = 0;
};

TEST_F(PaneFrameCommandsTest, TheModeWizardIsOfferedOnlyOnAnEditablePageThatDoesNotRotate)
{
    CPaneFrame* pFrame = OpenOnePane(0);
    ASSERT_NE(pFrame, nullptr);
    struct Case {
        const char* name;
        std::function<void(BOOL)> set;
    };
    // Each condition is switched on and off again by itself, so a greyed command can be put down
    // to that one condition.
    const std::vector<Case> cases = {
        {"locked", [&](BOOL b) { m_pageSet.SetLock(b); }},
        {"system page", [&](BOOL b) { m_pageSet.SetSystemPage(b); }},
        {"page rotating", [&](BOOL b) { m_pageSet.SetRotate(b); }},
        {"pane rotating", [&](BOOL b) { pFrame->SetRotate(b); }},
    };
    EXPECT_EQ(UpdateOf(pFrame, PANE_CHOOSE_MODE_COMMAND).bEnabled, TRUE);
    for (const Case& c : cases) {
        c.set(TRUE);
        EXPECT_EQ(UpdateOf(pFrame, PANE_CHOOSE_MODE_COMMAND).bEnabled, FALSE) << c.name;
        c.set(FALSE);
    }
    m_pageSet.SetLock(TRUE);
    Answer(4, TRUE);
    // Sends the command although it is greyed, since a message can arrive without the menu; the
    // frame has to refuse it by itself.
    pFrame->SendMessage(WM_COMMAND, PANE_CHOOSE_MODE_COMMAND, 0);
    EXPECT_EQ(m_nWizards, 0) << "a locked page opens no wizard";
}

TEST_F(PaneFrameCommandsTest, FinishGivesTheTabTheChosenModeAndCancelLeavesIt)
{
    CPaneFrame* pFrame = OpenOnePane(0);
    ASSERT_NE(pFrame, nullptr);
    CPaneItem* pItem = pFrame->GetActiveItem();
    CPaneWnd* pBefore = pFrame->GetActivePaneWnd();
    Answer(4, FALSE);
    pFrame->SendMessage(WM_COMMAND, PANE_CHOOSE_MODE_COMMAND, 0);
    EXPECT_EQ(pItem->GetMode(), 0);
    EXPECT_EQ(pFrame->GetActivePaneWnd(), pBefore);
    EXPECT_EQ(pItem->GetModeData(4), nullptr) << "cancelled, the item gains no settings";

    // Sets a value that fresh settings would not have, so the check after Finish can tell that the
    // tab got a copy of the defaults.
    GetDefaultPaneItem()->GetModeData(4)->SetUseUserList(1);
    Answer(4, TRUE, IDYES, "panes/mode-wizard");
    pFrame->SendMessage(WM_COMMAND, PANE_CHOOSE_MODE_COMMAND, 0);
    // Two entries because the cancelled run is logged as well; it left the tab without a mode, so
    // the second run starts from -1 again.
    EXPECT_EQ(m_startIndex, (std::vector<int>{-1, -1})) << "a tab without a mode starts with none chosen";
    EXPECT_EQ(pItem->GetMode(), 4);
    EXPECT_EQ(pFrame->GetActivePaneWnd()->GetDlgCtrlID(), PANE_WND_ID_BASE + 4);
    ASSERT_NE(pItem->GetModeData(4), nullptr);
    EXPECT_EQ(pItem->GetModeData(4)->GetUseUserList(), 1) << "the mode's defaults";
    EXPECT_EQ(pItem->GetModeData(4)->GetInitFlag(), 1);
    EXPECT_TRUE(m_boxTexts.empty());
    EXPECT_EQ(m_pView->GetModifiedLevel(), 2);
}

TEST_F(PaneFrameCommandsTest, TheTabsOwnModeIsAskedAboutAndOnYesRebuiltWithTheWizardsSettings)
{
    CPaneFrame* pFrame = OpenOnePane(4);
    ASSERT_NE(pFrame, nullptr);
    CPaneItem* pItem = pFrame->GetActiveItem();
    SymbolDataOf(pItem, 4)->m_strSymbol = "2330.TW";
    // By handle: a rebuilt window may take the freed one's address.
    const HWND hBefore = pFrame->GetActivePaneWnd()->GetSafeHwnd();
    CString strQuestion;
    // The expected question is loaded from the language pack, so the comparison holds for its
    // wording.
    strQuestion.LoadString(43511);

    // Button 0 leaves the starting choice alone, so Finish applies the mode the tab already has,
    // and that is what raises the question.
    Answer(0, TRUE, IDNO);
    pFrame->SendMessage(WM_COMMAND, PANE_CHOOSE_MODE_COMMAND, 0);
    EXPECT_EQ(m_startIndex, (std::vector<int>{3})) << "the tab's mode is chosen at the start";
    EXPECT_EQ(m_startPages, (std::vector<int>{0})) << "on the mode choice";
    EXPECT_EQ(m_boxTexts, (std::vector<CString>{strQuestion}));
    EXPECT_EQ(pFrame->GetActivePaneWnd()->GetSafeHwnd(), hBefore) << "No keeps the window";

    Answer(0, TRUE, IDYES);
    pFrame->SendMessage(WM_COMMAND, PANE_CHOOSE_MODE_COMMAND, 0);
    // The count covers both runs: one question answered No and one answered Yes.
    EXPECT_EQ(m_boxTexts.size(), 2u);
    EXPECT_EQ(pItem->GetMode(), 4);
    EXPECT_NE(pFrame->GetActivePaneWnd()->GetSafeHwnd(), hBefore) << "Yes rebuilds the window";
    EXPECT_EQ(pFrame->GetActivePaneWnd()->GetDlgCtrlID(), PANE_WND_ID_BASE + 4);
    EXPECT_EQ(SymbolDataOf(pItem, 4)->m_strSymbol, "2330.TW") << "the copy started from the tab's own settings";
}

// Only the chosen mode's copy comes from the pane; the others are defaults,
// and a mode the item has never shown gets new settings there.
TEST_F(PaneFrameCommandsTest, TheWizardCopiesTheChosenModeFromThePaneAndAddsAMissingOne)
{
    CPaneFrame* pFrame = OpenOnePane(4);
    ASSERT_NE(pFrame, nullptr);
    CPaneItem* pItem = pFrame->GetActiveItem();
    SymbolDataOf(pItem, 4)->m_strSymbol = "2330.TW";
    SymbolDataOf(GetDefaultPaneItem(), 1)->m_strSymbol = "2317.TW";
    SymbolDataOf(GetDefaultPaneItem(), 4)->m_strSymbol = "1101.TW";
    CWizardPropertySheet sheet("", pFrame);
    // Index 3 is mode 4. It has to be set before InitSettings, which uses it to decide which mode
    // is copied from the pane and not from the defaults.
    sheet.m_nModeIndex = 3;
    sheet.InitSettings(pFrame->GetActivePaneWnd());
    EXPECT_EQ(dynamic_cast<CSymbolModeData*>(sheet.GetModeData(4))->m_strSymbol, "2330.TW");
    EXPECT_EQ(dynamic_cast<CSymbolModeData*>(sheet.GetModeData(1))->m_strSymbol, "2317.TW");
    // For a mode outside 1 to 16 the sheet answers with plain CModeData and not with null; index
    // -1 leads to the same object as mode 0.
    for (int nOutside : {0, 17, -1})
        EXPECT_EQ(sheet.GetModeData(nOutside)->GetRuntimeClass(), RUNTIME_CLASS(CModeData)) << nOutside;
    EXPECT_EQ(sheet.GetModeDataOfIndex(-1), sheet.GetModeData(0));

    ASSERT_EQ(pItem->GetModeData(1), nullptr);
    // The item has no settings for mode 1 yet, so applying has to create them, filled from the
    // wizard's copy with 2317.TW.
    sheet.ApplyToPane(1);
    ASSERT_NE(SymbolDataOf(pItem, 1), nullptr);
    EXPECT_EQ(SymbolDataOf(pItem, 1)->m_strSymbol, "2317.TW");
    // The address is kept because others may hold it: applying a mode the item already has must
    // change this object, not replace it.
    CModeData* pOwn = pItem->GetModeData(4);
    dynamic_cast<CSymbolModeData*>(sheet.GetModeData(4))->m_strSymbol = "2454.TW";
    sheet.ApplyToPane(4);
    EXPECT_EQ(pItem->GetModeData(4), pOwn) << "overwritten in place";
    EXPECT_EQ(SymbolDataOf(pItem, 4)->m_strSymbol, "2454.TW");
}

TEST_F(PaneFrameCommandsTest, ANewTabOpensTheModeWizardAtOnce)
{
    CPaneFrame* pFrame = OpenOnePane(4);
    ASSERT_NE(pFrame, nullptr);
    // Set up before the tab is added, since the wizard opens as part of that command and would
    // otherwise find nothing to end it.
    Answer(1, TRUE);
    pFrame->SendMessage(WM_COMMAND, PANE_ADD_TAB_COMMAND, 0);
    PumpUntilIdle();
    ASSERT_EQ(pFrame->GetPaneCount(), 2);
    EXPECT_EQ(m_nWizards, 1);
    EXPECT_EQ(pFrame->GetActiveIndex(), 1);
    EXPECT_EQ(pFrame->GetActiveItem()->GetMode(), 1);
}

// The bar's list commands follow the tab's settings; the mode label and the
// font menu the page.
TEST_F(PaneFrameCommandsTest, TheListFontAndModeCommandsFollowTheTabAndThePage)
{
    CPaneFrame* pFrame = OpenOnePane(0);
    ASSERT_NE(pFrame, nullptr);
    CPaneItem* pItem = pFrame->GetActiveItem();
    // Expected states for three stages: a tab without settings, one with settings, and the same
    // tab on a locked page. The mode label runs against the rest: it works without settings and is
    // greyed by the lock, while the list and font commands need settings and ignore the lock.
    struct Case {
        UINT nID;
        BOOL bWithoutSettings;
        BOOL bWithSettings;
        BOOL bLocked;
    };
    // Mode 0 has no settings; mode 4 here keeps a list and a font.
    const Case cases[] = {
        {PANE_LIST_FIRST_COMMAND, FALSE, TRUE, TRUE},
        {PANE_LIST_LAST_COMMAND, FALSE, TRUE, TRUE},
        {PANE_MODE_LABEL_COMMAND, TRUE, TRUE, FALSE},
        {PANE_FONT_MENU_COMMAND, FALSE, TRUE, TRUE},
        {PANE_LARGER_FONT_COMMAND, FALSE, TRUE, TRUE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UpdateOf(pFrame, c.nID).bEnabled, c.bWithoutSettings) << c.nID;
    ASSERT_TRUE(pFrame->SetActiveMode(4, FALSE));
    for (const Case& c : cases)
        EXPECT_EQ(UpdateOf(pFrame, c.nID).bEnabled, c.bWithSettings) << c.nID;
    m_pageSet.SetLock(TRUE);
    for (const Case& c : cases)
        EXPECT_EQ(UpdateOf(pFrame, c.nID).bEnabled, c.bLocked) << c.nID << " locked";
    m_pageSet.SetLock(FALSE);
    // The mode is changed on the item alone, without rebuilding the window. Settings are created
    // too, so the grey font commands come from the mode and not from missing settings.
    pItem->SetMode(13);
    pItem->CreateModeData(13);
    EXPECT_EQ(UpdateOf(pFrame, PANE_FONT_MENU_COMMAND).bEnabled, FALSE) << "a user pane has no fonts";
    EXPECT_EQ(UpdateOf(pFrame, PANE_SMALLER_FONT_COMMAND).bEnabled, FALSE);
}

// The pane menu's settings wizard of one mode starts that mode from its
// defaults, not from the tab's own settings.
TEST_F(PaneFrameCommandsTest, TheSettingsWizardOfAModeStartsFromItsDefaults)
{
    CPaneFrame* pFrame = OpenOnePane(4);
    ASSERT_NE(pFrame, nullptr);
    CPaneItem* pItem = pFrame->GetActiveItem();
    // Three different symbols, so the value found afterwards tells where the settings came from:
    // the tab, the default of mode 4 or the default of mode 1.
    SymbolDataOf(pItem, 4)->m_strSymbol = "2330.TW";
    SymbolDataOf(GetDefaultPaneItem(), 4)->m_strSymbol = "1101.TW";
    SymbolDataOf(GetDefaultPaneItem(), 1)->m_strSymbol = "2317.TW";
    // The command id carries the mode: base plus 4 opens the wizard for mode 4.
    const UINT nQuoteWizard = PANE_SETTINGS_WIZARD_BASE + 4;

    Answer(0, FALSE);
    pFrame->SendMessage(WM_COMMAND, nQuoteWizard, 0);
    EXPECT_EQ(SymbolDataOf(pItem, 4)->m_strSymbol, "2330.TW") << "cancelled";
    Answer(0, TRUE);
    pFrame->SendMessage(WM_COMMAND, nQuoteWizard, 0);
    EXPECT_EQ(m_startIndex, (std::vector<int>{3, 3}));
    EXPECT_EQ(m_startPages, (std::vector<int>{1, 1})) << "on the quote table's first page";
    EXPECT_EQ(SymbolDataOf(pItem, 4)->m_strSymbol, "1101.TW");
    EXPECT_EQ(pItem->GetMode(), 4);

    Answer(1, TRUE);
    // The command still names mode 4, but button 1 on the first page picks mode 1. By now the tab
    // holds 1101.TW from the run before, and that symbol moves to mode 1 in place of its default
    // 2317.TW.
    pFrame->SendMessage(WM_COMMAND, nQuoteWizard, 0);
    EXPECT_EQ(pItem->GetMode(), 1) << "a mode chosen on the first page wins";
    EXPECT_EQ(SymbolDataOf(pItem, 1)->m_strSymbol, "1101.TW") << "the new mode carries the tab's symbol";
    EXPECT_TRUE(m_boxTexts.empty());
}

TEST_F(PaneFrameCommandsTest, TheCrossLineTogglesThePagesSwitch)
{
    CPaneFrame* pFrame = OpenOnePane(4);
    ASSERT_NE(pFrame, nullptr);
    EXPECT_EQ(UpdateOf(pFrame, PANE_CROSS_LINE_COMMAND).nChecked, 0);
    pFrame->SendMessage(WM_COMMAND, PANE_CROSS_LINE_COMMAND, 0);
    EXPECT_TRUE(m_pPage->GetShowCrossLine());
    EXPECT_EQ(UpdateOf(pFrame, PANE_CROSS_LINE_COMMAND).nChecked, 1);
    // Switching the cross line marks the page with level 1, below the 2 that a new mode leaves.
    EXPECT_EQ(m_pView->GetModifiedLevel(), 1);
    pFrame->SendMessage(WM_COMMAND, PANE_CROSS_LINE_COMMAND, 0);
    EXPECT_FALSE(m_pPage->GetShowCrossLine());
}

// The command stops at the frame (TRUE without a handler of its own) or goes
// on to the shown pane, which has none here.
TEST_F(PaneFrameCommandsTest, PaneSettingsStopAtABlankOrLockedPageAndOtherwiseReachThePane)
{
    CPaneFrame* pFrame = OpenOnePane(0);
    ASSERT_NE(pFrame, nullptr);
    // Calls the routing directly because its result is the point: TRUE means the frame kept the
    // command, FALSE that nobody further on took it.
    auto stops = [&] { return pFrame->OnCmdMsg(PANE_SETTINGS_COMMAND, CN_COMMAND, nullptr, nullptr); };
    EXPECT_TRUE(stops()) << "a page of one pane without a mode";
    EXPECT_EQ(UpdateOf(pFrame, PANE_SETTINGS_COMMAND).bEnabled, FALSE) << "no settings to open";
    // With a mode the page is no longer blank, so the command passes the frame and its state turns
    // to enabled.
    ASSERT_TRUE(pFrame->SetActiveMode(5, FALSE));
    EXPECT_FALSE(stops());
    EXPECT_EQ(UpdateOf(pFrame, PANE_SETTINGS_COMMAND).bEnabled, TRUE);
    m_pageSet.SetLock(TRUE);
    EXPECT_TRUE(stops()) << "locked";
    EXPECT_EQ(UpdateOf(pFrame, PANE_SETTINGS_COMMAND).bEnabled, FALSE);
    m_pageSet.SetLock(FALSE);
    pFrame->SetRotate(TRUE);
    EXPECT_EQ(UpdateOf(pFrame, PANE_SETTINGS_COMMAND).bEnabled, FALSE) << "the pane rotates";
}

TEST_F(PaneFrameCommandsTest, DeletingTheToolsEmptiesTheTabAndItsStoredTools)
{
    CPaneFrame* pFrame = OpenOnePane(5);
    ASSERT_NE(pFrame, nullptr);
    CPaneItem* pItem = pFrame->GetActiveItem();
    EXPECT_EQ(UpdateOf(pFrame, PANE_DELETE_TOOLS_COMMAND).bEnabled, FALSE) << "no tools";
    // Tools are kept per symbol, so the symbol is set before a tool is added.
    pItem->SetToolSymbol("2330.TW");
    CToolRecord line;
    line.nToolID = 3;
    line.nFrequency = 8;
    line.anchors[0] = {20240603, 0, 600.5, 12};
    line.anchors[1] = {20240610, 0, 612.25, 17};
    pItem->AddTool(line);
    ASSERT_EQ(pItem->GetToolCount(), 1);
    EXPECT_EQ(UpdateOf(pFrame, PANE_DELETE_TOOLS_COMMAND).bEnabled, TRUE);
    pFrame->SendMessage(WM_COMMAND, PANE_DELETE_TOOLS_COMMAND, 0);
    EXPECT_EQ(pItem->GetToolCount(), 0);
    EXPECT_EQ(pItem->GetToolSymbol(), "2330.TW");
    // Setting the symbol again brings back the tools stored for it, so a count of 0 shows that the
    // store was emptied and not just the tab's current list.
    pItem->SetToolSymbol("2330.TW");
    EXPECT_EQ(pItem->GetToolCount(), 0) << "the stored tools went too";
}

TEST_F(PaneFrameCommandsTest, AColumnCountReachesTheListPaneAsACopyAndOtherModesIgnoreIt)
{
    CRecordingPaneWnd* pWnd = OpenListPane();
    ASSERT_NE(pWnd, nullptr);
    CPaneFrame* pFrame = m_pFrame;
    CColumnsModeData* pOwn = OwnColumns();
    ASSERT_NE(pOwn, nullptr);
    EXPECT_EQ(UpdateOf(pFrame, PANE_COLUMN_COUNT_FIRST).nChecked, 1);
    EXPECT_EQ(UpdateOf(pFrame, PANE_COLUMN_COUNT_FIRST + 2).nChecked, 0);
    // The ids count up from one column, so the first plus 2 asks for three, and the pane logs 3.
    pFrame->SendMessage(WM_COMMAND, PANE_COLUMN_COUNT_FIRST + 2, 0);
    EXPECT_EQ(pWnd->m_applied, (std::vector<int>{3}));
    EXPECT_FALSE(pWnd->m_bAppliedOwn);
    // The pane here only records the copy it is handed, so the tab's own settings still say 1.
    EXPECT_EQ(pOwn->m_nColumns, 1) << "only the pane takes the copy over";

    ASSERT_TRUE(pFrame->SetActiveMode(4, FALSE));
    // The command stays enabled in mode 4, but those settings give no column count that matches,
    // so no entry is checked.
    EXPECT_EQ(UpdateOf(pFrame, PANE_COLUMN_COUNT_FIRST).bEnabled, TRUE);
    EXPECT_EQ(UpdateOf(pFrame, PANE_COLUMN_COUNT_FIRST).nChecked, 0) << "settings without tiles";
}

TEST_F(PaneFrameCommandsTest, ModeSettingsCommandsFollowTheModeAndTheForwardedOnesReachThePane)
{
    CPaneFrame* pFrame = OpenOnePane(5);
    ASSERT_NE(pFrame, nullptr);
    auto* pWnd = dynamic_cast<CRecordingPaneWnd*>(pFrame->GetActivePaneWnd());
    ASSERT_NE(pWnd, nullptr);
    // The expected states are for the same commands in mode 5 and then in mode 1, which shows that
    // each command belongs to particular modes.
    struct Case {
        UINT nID;
        BOOL bMode5;
        BOOL bMode1;
    };
    const Case cases[] = {
        {PANE_MODE_SETTINGS_FIRST, FALSE, FALSE},
        {PANE_MODE_SETTINGS_FIRST + 1, TRUE, FALSE},
        {PANE_FORWARD_SETTINGS_COMMAND, FALSE, TRUE},
        {PANE_MODE_SETTINGS_LAST, FALSE, FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UpdateOf(pFrame, c.nID).bEnabled, c.bMode5) << c.nID;
    // The last command depends on the page as well: greyed on an ordinary page in mode 5, enabled
    // on a system page.
    m_pageSet.SetSystemPage(TRUE);
    EXPECT_EQ(UpdateOf(pFrame, PANE_MODE_SETTINGS_LAST).bEnabled, TRUE) << "a system page";
    m_pageSet.SetSystemPage(FALSE);

    // Disabled here, the frame would not run them; the dispatch forwards them.
    CPaneSettingsDispatch(pFrame).OnModeSettings(PANE_FORWARD_SETTINGS_COMMAND);
    CPaneSettingsDispatch(pFrame).OnModeSettings(PANE_MODE_SETTINGS_LAST);
    // Written as numbers, in the order dispatched, so the test fixes the ids that arrive at the
    // pane whatever the constants are called.
    EXPECT_EQ(pWnd->m_commands, (std::vector<UINT>{7511, 6121}));

    ASSERT_TRUE(pFrame->SetActiveMode(1, FALSE));
    for (const Case& c : cases)
        EXPECT_EQ(UpdateOf(pFrame, c.nID).bEnabled, c.bMode1) << c.nID << " mode 1";
}

TEST_F(PaneFrameCommandsTest, ACancelledColumnTitleDialogStillHandsItsCopyOver)
{
    CPaneFrame* pFrame = OpenOnePane(5);
    ASSERT_NE(pFrame, nullptr);
    auto* pWnd = dynamic_cast<CRecordingPaneWnd*>(pFrame->GetActivePaneWnd());
    ASSERT_NE(pWnd, nullptr);
    // The title dialog is not the mode wizard, so the responder cancels it before it is shown.
    Answer(0, FALSE);
    CPaneSettingsDispatch(pFrame).OnModeSettings(PANE_COLUMN_TITLE_COMMAND);
    // One entry of 1: the copy was handed over once with its column count unchanged, and the check
    // below shows that it was not the tab's own object.
    EXPECT_EQ(pWnd->m_applied, (std::vector<int>{1}));
    EXPECT_FALSE(pWnd->m_bAppliedOwn);
}

namespace {

// A sheet that records its runs, asks the copy for three tiles across, and
// answers as told.
struct CSheetRuns {
    BOOL bCanEdit = TRUE;
    BOOL bOK = FALSE;
    int nRuns = 0;
};
// The functions in the sheet entry capture nothing, so orders to them and records from them go
// through this shared object. A test using the sheet must reset it first.
CSheetRuns s_sheetRuns;

// The first function says whether the settings can be edited, the second runs the sheet. The copy
// is changed before the answer is given, so even a cancelled run leaves a changed copy that must
// not reach the pane.
const CPaneSettingsSheet kRecordingSheet = {
    [](CModeData*, UINT) { return s_sheetRuns.bCanEdit; },
    [](CWnd*, CModeData* pCopy, UINT) {
        ++s_sheetRuns.nRuns;
        pCopy->SetColumnCount(3);
        return s_sheetRuns.bOK;
    }};

// Puts back the sheet a test registered over, however the test ends.
class CSheetRestore {
public:
    // Must be created before the test registers its own sheet, because it remembers whatever is
    // registered at this moment.
    explicit CSheetRestore(UINT nCommand) : m_nCommand(nCommand)
    {
        m_bHad = CPaneSettingsDispatch::GetSheet(nCommand, &m_sheet);
    }
    // Registers again only when there was a sheet before, since an entry without functions would
    // be refused.
    ~CSheetRestore()
    {
        if (m_bHad)
            CPaneSettingsDispatch::RegisterSheet(m_nCommand, m_sheet);
    }
    CSheetRestore(const CSheetRestore&) = delete;
    CSheetRestore& operator=(const CSheetRestore&) = delete;

    // Public so the test can confirm that a sheet was registered in the first place.
    BOOL m_bHad = FALSE;

private:
    UINT m_nCommand;
    CPaneSettingsSheet m_sheet = {nullptr, nullptr};
};

} // namespace

TEST_F(PaneFrameCommandsTest, ASettingsSheetEditsACopyThatOnlyOKHandsToThePane)
{
    const CSheetRestore restore(PANE_SIGNAL_SETTINGS_COMMAND);
    ASSERT_TRUE(restore.m_bHad) << "the signal sheet registers its entry";
    // Two refusals: the column title command does not take a registered sheet, and an entry
    // without functions is not accepted for a command that does.
    EXPECT_FALSE(CPaneSettingsDispatch::RegisterSheet(PANE_COLUMN_TITLE_COMMAND, kRecordingSheet));
    EXPECT_FALSE(CPaneSettingsDispatch::RegisterSheet(PANE_SIGNAL_SETTINGS_COMMAND, {nullptr, nullptr}));
    ASSERT_TRUE(CPaneSettingsDispatch::RegisterSheet(PANE_SIGNAL_SETTINGS_COMMAND, kRecordingSheet));
    s_sheetRuns = {};
    CRecordingPaneWnd* pWnd = OpenListPane();
    ASSERT_NE(pWnd, nullptr);
    CPaneFrame* pFrame = m_pFrame;
    CColumnsModeData* pOwn = OwnColumns();
    ASSERT_NE(pOwn, nullptr);

    // The rows build on each other, as the run count and the applied list are never reset. The
    // cancelled run gives one run and nothing applied; OK gives a second run and one 3; settings
    // that cannot be edited add neither.
    struct Case {
        BOOL bCanEdit;
        BOOL bOK;
        int nRuns;
        std::vector<int> applied;
    } cases[] = {
        {TRUE, FALSE, 1, {}},
        {TRUE, TRUE, 2, {3}},
        {FALSE, TRUE, 2, {3}},
    };
    for (const Case& c : cases) {
        s_sheetRuns.bCanEdit = c.bCanEdit;
        s_sheetRuns.bOK = c.bOK;
        CPaneSettingsDispatch(pFrame).OnModeSettings(PANE_SIGNAL_SETTINGS_COMMAND);
        EXPECT_EQ(s_sheetRuns.nRuns, c.nRuns) << c.bCanEdit << c.bOK;
        EXPECT_EQ(pWnd->m_applied, c.applied) << c.bCanEdit << c.bOK;
    }
    EXPECT_FALSE(pWnd->m_bAppliedOwn);
    EXPECT_EQ(pOwn->m_nColumns, 1) << "only the pane takes the copy over";
    // The recording sheet is registered for one command, so another settings command leaves the
    // count at 2.
    CPaneSettingsDispatch(pFrame).OnModeSettings(PANE_KCHART_PANELS_COMMAND);
    EXPECT_EQ(s_sheetRuns.nRuns, 2) << "no sheet for the K-line pages here";

    // The signal tab's command, only while its sheet has something to show.
    s_sheetRuns.bCanEdit = TRUE;
    EXPECT_FALSE(UpdateOf(pFrame, PANE_SIGNAL_SETTINGS_COMMAND).bEnabled) << "mode 5";
    // In mode 8 the signal command becomes available, while the K-line and option commands stay
    // greyed because they belong to other modes.
    ASSERT_TRUE(pFrame->SetActiveMode(8, FALSE));
    EXPECT_TRUE(UpdateOf(pFrame, PANE_SIGNAL_SETTINGS_COMMAND).bEnabled);
    EXPECT_FALSE(UpdateOf(pFrame, PANE_KCHART_PANELS_COMMAND).bEnabled);
    EXPECT_FALSE(UpdateOf(pFrame, PANE_OPTION_SETTINGS_COMMAND).bEnabled);
    // Same tab, same mode: now it is the sheet's own answer that greys the command.
    s_sheetRuns.bCanEdit = FALSE;
    EXPECT_FALSE(UpdateOf(pFrame, PANE_SIGNAL_SETTINGS_COMMAND).bEnabled);
}

// A box the sheet writes into its copy at once comes back to the tab only
// with OK.
TEST_F(PaneFrameCommandsTest, TheOptionTabsSheetHandsNothingBackOnCancel)
{
    CPaneFrame* pFrame = OpenOnePane(6);
    ASSERT_NE(pFrame, nullptr);
    auto* pData = dynamic_cast<COptionModeData*>(pFrame->GetActiveItem()->GetActiveModeData());
    ASSERT_NE(pData, nullptr);
    pData->SetShowType(1);
    // Starts unticked, so a value of 1 at the end could only come from the cancelled sheet.
    pData->SetShowArbitrage(0);
    bool bTicked = false;
    zultest::CDialogRun run;
    // SendMessage does not return until the sheet closes, so the second function works on the open
    // sheet in the meantime.
    run.Run([&] { return pFrame->SendMessage(WM_COMMAND, PANE_OPTION_SETTINGS_COMMAND, 0); },
        [&](HWND hSheet) {
            HWND hPage = reinterpret_cast<HWND>(::SendMessage(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
            // Setting the check by message does not notify the page, so the click is sent
            // separately afterwards; without it the sheet would not write the box into its copy.
            HWND hBox = ::GetDlgItem(hPage, 1182);
            ::SendMessage(hBox, BM_SETCHECK, BST_CHECKED, 0);
            ::SendMessage(hPage, WM_COMMAND, MAKEWPARAM(1182, BN_CLICKED), reinterpret_cast<LPARAM>(hBox));
            auto* pSheet = dynamic_cast<COptionModeSheet*>(CWnd::FromHandle(hSheet));
            // Proves that the copy had changed before Cancel; without this the final check could
            // pass although nothing was ever ticked.
            bTicked = pSheet != nullptr && pSheet->GetOptionModeData()->GetShowArbitrage() == 1;
            ::SendMessage(hSheet, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        });
    EXPECT_TRUE(bTicked);
    // Fetched again, because the tab may hold a different settings object after the command.
    pData = dynamic_cast<COptionModeData*>(pFrame->GetActiveItem()->GetActiveModeData());
    ASSERT_NE(pData, nullptr);
    EXPECT_EQ(pData->GetShowArbitrage(), 0);
}

TEST_F(PaneFrameCommandsTest, TheOptionTabsSheetOpensWithoutTheDefaultButtons)
{
    CPaneFrame* pFrame = OpenOnePane(6);
    ASSERT_NE(pFrame, nullptr);
    EXPECT_TRUE(UpdateOf(pFrame, PANE_OPTION_SETTINGS_COMMAND).bEnabled);
    std::vector<BOOL> shownButtons;
    {
        // Lives in a block of its own, so the responder is gone before the mode is switched. It
        // returns true, so the sheet is inspected as it opens and closed at once.
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
            auto* pSheet = dynamic_cast<COptionModeSheet*>(CWnd::FromHandle(request.hwnd));
            // The -1 marks a window that is not the option sheet, which the comparison with FALSE
            // below then reports.
            shownButtons.push_back(pSheet != nullptr ? pSheet->IsShowDefaultButtons() : -1);
            *pResult = IDCANCEL;
            return true;
        });
        pFrame->SendMessage(WM_COMMAND, PANE_OPTION_SETTINGS_COMMAND, 0);
    }
    EXPECT_EQ(shownButtons, (std::vector<BOOL>{FALSE}));
    ASSERT_TRUE(pFrame->SetActiveMode(4, FALSE));
    EXPECT_FALSE(UpdateOf(pFrame, PANE_OPTION_SETTINGS_COMMAND).bEnabled);
}

// The bars' mode box gives the active tab the chosen mode and shows the
// tab's mode; a page that may not change keeps its mode and greys the box.
TEST_F(PaneFrameCommandsTest, TheBarsModeBoxSwitchesTheTabsModeAndShowsIt)
{
    CPaneFrame* pFrame = OpenOnePane(4);
    ASSERT_NE(pFrame, nullptr);
    CXTPControlComboBox combo;
    combo.SetID(PANE_MODE_COMBO_COMMAND);
    // Entries 0, 1 and 2 carry the modes 1, 4 and 5 as item data, so an entry number is not a mode
    // number.
    for (int nMode : {1, 4, 5})
        combo.SetItemData(combo.AddString(_T("mode")), static_cast<DWORD_PTR>(nMode));
    auto update = [&] {
        CXTPControlCmdUI state(&combo);
        // As the bars ask: through the page's view, which routes to the active pane.
        EXPECT_TRUE(state.DoUpdate(m_pView, FALSE));
    };
    auto choose = [&](int nEntry) {
        combo.SetCurSel(nEntry);
        // Built the way the command bar reports a choice: a notification routed as a command, with
        // the code and WM_NOTIFY packed into one value and the control passed in the notification
        // structure.
        NMXTPCONTROL notify = {{NULL, PANE_MODE_COMBO_COMMAND, CBN_XTP_EXECUTE}, &combo};
        LRESULT result = 0;
        AFX_NOTIFY extra = {&result, &notify.hdr};
        EXPECT_TRUE(m_pView->OnCmdMsg(PANE_MODE_COMBO_COMMAND, MAKELONG(CBN_XTP_EXECUTE, WM_NOTIFY), &extra, NULL));
    };
    update();
    EXPECT_EQ(combo.GetCurSel(), 1) << "the box shows the tab's mode";
    EXPECT_TRUE(combo.GetEnabled());

    // Entry 2 carries mode 5, whose window in these tests is the recording one.
    choose(2);
    EXPECT_EQ(pFrame->GetActiveItem()->GetMode(), 5);
    EXPECT_NE(dynamic_cast<CRecordingPaneWnd*>(pFrame->GetActivePaneWnd()), nullptr) << "the pane is rebuilt";
    // Puts the box on a wrong entry first, so the next check shows that the update moved it.
    combo.SetCurSel(0);
    update();
    EXPECT_EQ(combo.GetCurSel(), 2);

    m_pageSet.SetLock(TRUE);
    // Choosing moves the box to entry 1 although the page refuses mode 4; the update that follows
    // has to put it back on entry 2.
    choose(1);
    EXPECT_EQ(pFrame->GetActiveItem()->GetMode(), 5) << "a locked page keeps its mode";
    update();
    EXPECT_EQ(combo.GetCurSel(), 2);
    EXPECT_FALSE(combo.GetEnabled());
    m_pageSet.SetLock(FALSE);

    // Set on the item directly, because the box has no entry for mode 13. The update then clears
    // the selection instead of leaving the old mode showing.
    pFrame->GetActiveItem()->SetMode(13);
    update();
    EXPECT_EQ(combo.GetCurSel(), -1) << "a mode the box does not list";
    EXPECT_FALSE(combo.GetEnabled());
}
