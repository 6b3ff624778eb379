// The multi-chart pane's settings sheet, opened by the pane's 6115 over the
// simulated market: what the page shows, what OK hands back to the pane, and
// the mark symbol's checks.
#include "modesettings/MultiChartGeneralPage.h"
#include "modesettings/MultiChartModeSheet.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muSymbol/ListID.h"
#include "outside/simmarket/SimCalendar.h"
#include "panes/PaneFrame.h"
#include "panes/PaneItem.h"
#include "panes/multichart/MultiChartModeData.h"
#include "panes/multichart/MultiChartPaneWnd.h"
#include "platform/mfc/PropertySheetCodes.h"
#include "platform/test/desktop/DialogRun.h"
#include "tests/modesettings/AnsweredRun.h"
#include "quotedata/StockMgr.h"
#include "tests/panes/PaneDesktop.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kToday = 20261230;

// Runs a real pane and its settings sheet over a simulated connection. SetUp builds from the feed
// up to the global stock manager, OpenPane adds a page with prepared settings, and m_run drives
// the modal sheet and collects the message boxes it shows.
class MultiChartModeSheetTest : public CPaneDesktop {
protected:
    void SetUp() override
    {
        CPaneDesktop::SetUp();
        ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(kToday, 13 * 3600000LL)));
        // A popup without WS_VISIBLE, so it never shows; it only serves as the hub's parent
        // window.
        ASSERT_TRUE(m_hubParent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
        ASSERT_TRUE(m_hub.Create(&m_hubParent, ZUL_IDW_STOCKMGR));
        ASSERT_TRUE(m_hub.Init());
        g_pStockMgr = &m_hub;
        // The table is static because its address is handed over and must still be valid after
        // SetUp returns. Its message box entry goes to the real ::MessageBox, where the dialog run
        // can catch the text.
        static const MU_WINDOW_CALLS s_calls = {[](HWND hOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType) {
            return ::MessageBox(hOwner, lpszText, lpszCaption, nType);
        }, NULL, NULL};
        muSetWindowCalls(&s_calls);
    }
    void TearDown() override
    {
        muSetWindowCalls(NULL);
        // The base closes its windows while the stock manager is still reachable. The global
        // pointer is cleared before the hub ends, and the connection goes last, after everything
        // that uses it.
        CPaneDesktop::TearDown();
        g_pStockMgr = NULL;
        m_hub.Term();
        m_hubParent.DestroyWindow();
        ZNFini();
    }

    CMultiChartPaneWnd* OpenPane(const char* pszMark)
    {
        CPageLayout* pPage = AddPage({CRect(1, 1, 399, 299)}, CMultiChartModeData::MODE);
        CPaneItem* pItem = pPage->GetEntry(0)->m_pItems->GetAt(0);
        // The settings are written into the page's item before the view opens, so the pane starts
        // with them and no later refresh is needed.
        auto* pData = dynamic_cast<CMultiChartModeData*>(pItem->CreateModeData(CMultiChartModeData::MODE));
        if (pData == nullptr)
            return nullptr;
        pData->SetInitFlag(1);
        CListID id;
        // Four symbols fill the 2 by 2 grid set below exactly.
        id.SetData(5, "2330.TW,2317.TW,2454.TW,2308.TW", 0);
        pData->SetListID(id);
        pData->SetCol(2);
        pData->SetRow(2);
        pData->SetCycleTime(20);
        pData->SetMarkID(pszMark);
        pData->Validate();
        if (Open() == nullptr)
            return nullptr;
        return dynamic_cast<CMultiChartPaneWnd*>(m_pView->GetPaneFrame(0)->GetPaneWnd(0));
    }
    // Lets a test open several panes in turn. The view goes before the page set, because its panes
    // were built from that page's items.
    void CloseView()
    {
        if (m_pView != nullptr)
            m_pView->DestroyWindow();
        m_pView = nullptr;
        m_pageSet.Clear(TRUE);
    }
    static HWND Page(HWND hSheet) { return reinterpret_cast<HWND>(::SendMessage(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0)); }
    // Sends the command straight to the window, so it also works for an ID sent to the sheet
    // itself. It does not change the state of a check box; Click does.
    static void Press(HWND hWnd, int nID) { ::SendMessage(hWnd, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0); }
    // BM_CLICK acts on the control itself: a check box toggles and its parent is notified, as with
    // a mouse click.
    static void Click(HWND hPage, int nID) { ::SendMessage(::GetDlgItem(hPage, nID), BM_CLICK, 0, 0); }
    static std::string Text(HWND hPage, int nID)
    {
        char szText[256] = {};
        ::GetWindowText(::GetDlgItem(hPage, nID), szText, sizeof szText);
        return szText;
    }
    static CMultiChartModeData* CopyOf(HWND hSheet)
    {
        // Only the permanent map returns the sheet's own object. A temporary wrapper would be a
        // plain CWnd, and the cast would give null.
        return dynamic_cast<CMultiChartModeSheet*>(CWnd::FromHandlePermanent(hSheet))->GetMultiChartModeData();
    }

    CWnd m_hubParent;
    CStockMgr m_hub;
    zultest::CDialogRun m_run;
};

} // namespace

// The pane's settings command opens the sheet on its settings; OK hands the
// grid, paging, volume and the typed mark back to the pane; Cancel nothing.
TEST_F(MultiChartModeSheetTest, OkHandsTheEditedGridPagingAndMarkToThePane)
{
    for (int nButton : {IDOK, IDCANCEL}) {
        CMultiChartPaneWnd* pPane = OpenPane("");
        ASSERT_NE(pPane, nullptr);
        std::string strRows;
        std::string strCycle;
        BOOL bCycleEnabled = TRUE;
        // The message does not return until the sheet closes, so the second function does its work
        // inside the sheet's modal loop. It stores what it saw in locals, which are checked after
        // Run.
        m_run.Run([&] { return pPane->SendMessage(WM_COMMAND, 6115, 0); },
            [&](HWND hSheet) {
                HWND hPage = Page(hSheet);
                strRows = Text(hPage, 1123);
                strCycle = Text(hPage, 1122);
                // Read before any click: paging is off in the opened settings, so the cycle time
                // shows 20 but cannot be edited.
                bCycleEnabled = ::IsWindowEnabled(::GetDlgItem(hPage, 1122));
                ::SetWindowText(::GetDlgItem(hPage, 1123), "4");
                ::SetWindowText(::GetDlgItem(hPage, 1124), "5");
                // Paging is switched on before the cycle time is typed, which enables the field.
                // The clicks on 1183 and 1182 below turn on the volume chart and marking.
                Click(hPage, 1185);
                ::SetWindowText(::GetDlgItem(hPage, 1122), "10");
                Click(hPage, 1183);
                Click(hPage, 1182);
                ::SetWindowText(::GetDlgItem(hPage, 1125), "2317");
                if (nButton == IDOK)
                    SaveWindowPng(hSheet, "modesettings/multichart");
                Press(hSheet, nButton);
            });
        CMultiChartModeData* pData = pPane->GetMultiChartData();
        const BOOL bOK = nButton == IDOK;
        EXPECT_EQ(strRows, "2");
        EXPECT_EQ(strCycle, "20");
        EXPECT_FALSE(bCycleEnabled);
        EXPECT_EQ(pData->GetRow(), bOK ? 4 : 2) << nButton;
        EXPECT_EQ(pData->GetCol(), bOK ? 5 : 2) << nButton;
        EXPECT_EQ(pData->GetCycleMode(), bOK ? 1 : 0) << nButton;
        EXPECT_EQ(pData->GetCycleTime(), bOK ? 10 : 20) << nButton;
        EXPECT_EQ(pData->GetVolChart(), bOK ? 1 : 0) << nButton;
        EXPECT_EQ(pData->GetMark(), bOK ? 1 : 0) << nButton;
        // The typed 2317 comes back completed with its market as 2317.TW; after Cancel the mark is
        // still empty.
        EXPECT_EQ(pData->GetMarkID(), bOK ? "2317.TW" : "") << nButton;
        EXPECT_TRUE(m_run.m_boxes.empty()) << nButton;
        CloseView();
    }
}

// A grid outside 1 to 5 and marking without a mark symbol refuse OK with
// their messages; a stored mark the table does not know loads empty, and
// turning marking off keeps the stored mark.
TEST_F(MultiChartModeSheetTest, TheGridAndTheMarkAreCheckedOnOk)
{
    const struct {
        const char* pszMark;
        const char* pszRows;
        BOOL bMark;
        const char* pszBox;
        const char* pszKept;
    } cases[] = {{"", "6", FALSE, "請輸入 1 到 5 之間的數值。", ""}, {"ZZZZ.TW", "3", TRUE, "請輸入標示商品。", "ZZZZ.TW"},
        {"2330.TW", "3", FALSE, nullptr, "2330.TW"}};
    for (const auto& c : cases) {
        CMultiChartPaneWnd* pPane = OpenPane(c.pszMark);
        ASSERT_NE(pPane, nullptr);
        // Marking starts as the opposite of what the case wants, because the click on 1182 in the
        // sheet toggles it.
        pPane->GetMultiChartData()->SetMark(c.bMark ? 0 : 1);
        m_run.m_boxes.clear();
        std::string strMarkShown;
        m_run.Run([&] { return pPane->SendMessage(WM_COMMAND, 6115, 0); },
            [&](HWND hSheet) {
                HWND hPage = Page(hSheet);
                strMarkShown = Text(hPage, 1125);
                Click(hPage, 1182);
                ::SetWindowText(::GetDlgItem(hPage, 1123), c.pszRows);
                Press(hSheet, IDOK);
                // A refused OK leaves the sheet open. Without this Cancel its modal loop would go
                // on and Run would not return.
                if (!m_run.m_boxes.empty())
                    Press(hSheet, IDCANCEL);
            });
        if (c.pszBox == nullptr) {
            EXPECT_TRUE(m_run.m_boxes.empty()) << c.pszMark;
            // A known mark is shown as its code and name, not as the stored 2330.TW.
            EXPECT_EQ(strMarkShown, "2330 台積電");
        } else {
            ASSERT_EQ(m_run.m_boxes.size(), 1u) << c.pszMark;
            EXPECT_EQ(m_run.m_boxes[0], c.pszBox);
        }
        if (std::string(c.pszMark) == "ZZZZ.TW") {
            EXPECT_EQ(strMarkShown, "");
        }
        // In the two refused cases the sheet ends with Cancel, so the stored mark stays, even
        // ZZZZ.TW, which the page showed as empty. In the third case OK goes through with marking
        // off.
        EXPECT_EQ(pPane->GetMultiChartData()->GetMarkID(), c.pszKept) << c.pszMark;
        CloseView();
    }
}

// Restore puts the mode's defaults, checked, into the copy and the page;
// save stores the copy as the defaults with their Init flag. Each asks
// first, and No changes nothing.
TEST_F(MultiChartModeSheetTest, TheDefaultButtonsRestoreAndSaveWhenAsked)
{
    CPaneItem* pDefaultItem = GetDefaultPaneItem();
    // The default item may not hold settings for this mode yet. They are added once and then reset
    // at the start of each round, as the item outlives the loop.
    if (pDefaultItem->GetModeData(CMultiChartModeData::MODE) == nullptr)
        pDefaultItem->AddModeData(new CMultiChartModeData, CMultiChartModeData::MODE);
    auto* pDefaults = dynamic_cast<CMultiChartModeData*>(pDefaultItem->GetModeData(CMultiChartModeData::MODE));
    ASSERT_NE(pDefaults, nullptr);
    for (int nAnswer : {IDYES, IDNO}) {
        const BOOL bYes = nAnswer == IDYES;
        *pDefaults = CMultiChartModeData();
        // 9 is out of range on purpose: restoring has to show 3, which proves that the defaults
        // are checked on their way into the sheet.
        pDefaults->SetRow(9);
        pDefaults->SetCol(4);
        pDefaults->SetInitFlag(0);
        CMultiChartModeSheet sheet(nullptr);
        sheet.GetMultiChartModeData()->SetRow(2);
        std::string strRowsShown;
        int nCopyRows = -1;
        // Each question gets the same answer, and the count is two either way: one for restoring
        // and one for saving.
        const int nQuestions = RunAnswering(nAnswer, [&] { return sheet.DoModal(); }, [&](HWND hSheet) {
            Press(hSheet, MODESHEET_RESTORE_DEFAULTS);
            strRowsShown = Text(Page(hSheet), 1123);
            nCopyRows = CopyOf(hSheet)->GetRow();
            ::SetWindowText(::GetDlgItem(Page(hSheet), 1124), "1");
            Press(hSheet, MODESHEET_SAVE_DEFAULT);
            // Cancel closes the sheet but does not take back the saved defaults, as the checks
            // below expect.
            Press(hSheet, IDCANCEL);
        });
        EXPECT_EQ(nQuestions, 2) << nAnswer;
        EXPECT_EQ(strRowsShown, bYes ? "3" : "2") << nAnswer;
        EXPECT_EQ(nCopyRows, bYes ? 3 : 2) << nAnswer;
        EXPECT_EQ(pDefaults->GetInitFlag(), bYes ? 1 : 0) << nAnswer;
        // After Yes the restored copy has 3 rows and 4 columns, the page then gets 1 column, and
        // saving stores 3 by 1 with the Init flag set. After No the defaults keep 9 rows, 4
        // columns and flag 0.
        EXPECT_EQ(pDefaults->GetCol(), bYes ? 1 : 4) << nAnswer;
        EXPECT_EQ(pDefaults->GetRow(), bYes ? 3 : 9) << nAnswer;
    }
}

// The search button over the mark as shown opens the symbol search, which,
// cancelled, leaves the mark as it was.
TEST_F(MultiChartModeSheetTest, TheSearchButtonOverTheShownMarkOpensTheSearch)
{
    CMultiChartPaneWnd* pPane = OpenPane("2330.TW");
    ASSERT_NE(pPane, nullptr);
    int nSearches = 0;
    std::string strAfter;
    // Two functions are passed, one for each nested dialog: the sheet's button message blocks
    // while the search is open, and the second function cancels the search so that the first can
    // go on.
    m_run.Run([&] { return pPane->SendMessage(WM_COMMAND, 6115, 0); },
        {[&](HWND hSheet) {
             HWND hPage = Page(hSheet);
             ::SendMessage(hPage, WM_COMMAND, MAKEWPARAM(1102, BN_CLICKED),
                 reinterpret_cast<LPARAM>(::GetDlgItem(hPage, 1102)));
             strAfter = Text(hPage, 1125);
             Press(hSheet, IDCANCEL);
         },
            [&](HWND hSearch) {
                ++nSearches;
                Press(hSearch, IDCANCEL);
            }});
    // Without this count the unchanged mark would prove nothing, since a button that opened no
    // search would leave it the same.
    EXPECT_EQ(nSearches, 1);
    EXPECT_EQ(strAfter, "2330 台積電");
}
