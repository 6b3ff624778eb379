/*
 * Drives the settings wizard for five modes and checks what each page leaves in the sheet's
 * working copy. A test prepares the copy through Start, works the controls in the callback given
 * to Run, and reads the copy again once Run has returned. Pages reach their values only while they
 * are active, so the callbacks press Next or Step before touching a later page's controls. The
 * boxes recorded in m_run add up within a test, so tests that loop clear them between passes. The
 * login flag lives in the shared session and is put back in TearDown.
 */
#include "html/user/UserPaneModeData.h"
#include "modesettings/pages/MatchReportAccountsPage.h"
#include "modesettings/pages/NewsFilterPage.h"
#include "modesettings/pages/QuickReportLayoutPage.h"
#include "panes/multichart/MultiChartModeData.h"
#include "panes/news/NewsModeData.h"
#include "panes/reports/MatchReportModeData.h"
#include "panes/reports/QuickReportModeData.h"
#include "tests/modesettings/WizardSheetFixture.h"
#include "tests/trade/reports/TradeUserSteps.h"

#include "base/TextUtil.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Mode numbers as the sheet's GetModeData takes them. The wizard counts the same modes from one
// lower, so news is mode 11 here and index 10 in Start.
constexpr int kNews = 11;
constexpr int kMultiChart = 12;
constexpr int kUserPane = 13;
constexpr int kMatchReport = 14;
constexpr int kQuickReport = 15;

// Copies the codes in order into a standard vector, so that one EXPECT_EQ compares the whole list,
// order included, and prints it on failure.
std::vector<std::string> Codes(const CStringArray& codes)
{
    std::vector<std::string> out;
    for (INT_PTR i = 0; i < codes.GetSize(); ++i)
        out.push_back(codes[i].GetString());
    return out;
}

// The news, multi-chart, user page, match report and quick report pages of
// the settings wizard over the simulated market.
class PaneWizardPagesTest : public CWizardSheetFixture {
protected:
    // Logs out and forgets the trade services before the base fixture goes, so that a login made
    // by one test does not reach the next, even when an expectation failed half way.
    void TearDown() override
    {
        SetLogin(false);
        reporttest::ForgetTradeServices();
        CWizardSheetFixture::TearDown();
    }
    // Sets the session's flag directly, without any login exchange. The lock is held for the
    // assignment only.
    static void SetLogin(bool bLogin)
    {
        CMUSSession& session = CMUSSession::Get();
        std::lock_guard<std::mutex> guard(session.m_lock);
        session.m_bLogin = bLogin;
    }
    // Gives null when the data of nMode is not a TData. Callers use the result unchecked, so the
    // mode number and the type must belong together.
    template <class TData>
    TData* Copy(int nMode)
    {
        return dynamic_cast<TData*>(m_pSheet->GetModeData(nMode));
    }
    // The mode's wizard with its pages loaded again after PREPARE set the
    // working copy up.
    void Start(int nMode, const std::function<void()>& prepare)
    {
        // The order matters: the sheet is started first, prepare then writes to its copy, and the
        // pages are loaded last. Loaded before prepare, they would still show the old values.
        StartOn(nMode - 1, true);
        prepare();
        for (CModePropertyPage* pPage : m_pPage->GetModePages(nMode - 1))
            m_pSheet->LoadPage(pPage);
    }
    // Gives null unless the active page is a TPage, so step to the page before calling this.
    template <class TPage>
    TPage* ActivePage() const
    {
        return dynamic_cast<TPage*>(m_pSheet->GetActivePage());
    }
    void SetText(int nID, const char* pszText) { ::SetWindowText(::GetDlgItem(Page(), nID), pszText); }
    // The text typed and the focus moved on, as a person leaving the edit.
    void Type(int nID, const char* pszText)
    {
        // Setting the window text does not move the focus, so the page would not hear that the
        // edit was left. The notification is therefore sent by hand after it.
        SetText(nID, pszText);
        ::SendMessage(Page(), WM_COMMAND, MAKEWPARAM(nID, EN_KILLFOCUS), reinterpret_cast<LPARAM>(::GetDlgItem(Page(), nID)));
    }
};

} // namespace

// Each mode's pages, edited and finished, leave their values in the working
// copy; the same edits cancelled leave the copy as it was.
TEST_F(PaneWizardPagesTest, FinishKeepsEachModesEditsAndCancelDropsThem)
{
    // One mode's round: prepare sets the starting value, edit runs while the sheet is open, and
    // check picks the expected values by whether the sheet was finished. The lambdas look the copy
    // up when they run and hold no pointer to it.
    struct Case {
        int nMode;
        std::function<void()> prepare;
        std::function<void()> edit;
        std::function<void(bool bFinished)> check;
    };
    // Each prepare sets a single value. The other values expected after Cancel, such as news speed
    // 2, are those the copy starts with.
    const Case cases[] = {
        {kNews, [this] { Copy<CNewsModeData>(kNews)->SetType(1); },
            [this] {
                SetButton(1162, false);
                SetButton(1161, true);
                // The stored speed is the combo position plus one: position 2 is saved as 3. The
                // match report's position 0 is saved as 1 in the same way.
                Choose(1244, 2);
                SetButton(1182, false);
                // Finish is later pressed on the second page, so the type, speed and title set
                // above must survive leaving the first.
                Press(ID_WIZNEXT);
                SetButton(1183, true);
            },
            [this](bool bFinished) {
                CNewsModeData* p = Copy<CNewsModeData>(kNews);
                EXPECT_EQ(p->GetType(), bFinished ? 3 : 1);
                EXPECT_EQ(p->GetShowDetailWnd(), 0);
                EXPECT_EQ(p->GetSpeed(), bFinished ? 3 : 2);
                EXPECT_EQ(p->GetShowTitle(), bFinished ? 0 : 1);
                EXPECT_EQ(p->GetFilterSymbol(), bFinished ? 1 : 0);
            }},
        {kMultiChart, [this] { Copy<CMultiChartModeData>(kMultiChart)->SetLockSymbol(0); },
            [this] {
                SetButton(1181, true);
                Press(ID_WIZNEXT);
                SetText(1123, "2");
                SetText(1124, "4");
                SetButton(1183, true);
                Choose(1242, 2);
            },
            [this](bool bFinished) {
                CMultiChartModeData* p = Copy<CMultiChartModeData>(kMultiChart);
                EXPECT_EQ(p->GetLockSymbol(), bFinished ? 1 : 0);
                EXPECT_EQ(p->GetRow(), bFinished ? 2 : 3);
                EXPECT_EQ(p->GetCol(), bFinished ? 4 : 3);
                EXPECT_EQ(p->GetVolChart(), bFinished ? 1 : 0);
                EXPECT_EQ(p->GetLineWidth(), bFinished ? 3 : 2);
            }},
        {kUserPane, [this] { Copy<CUserPaneModeData>(kUserPane)->SetLinkAddr("http://127.0.0.1/a.htm"); },
            [this] {
                SetText(1121, "");
                SetButton(1181, false);
            },
            [this](bool bFinished) {
                CUserPaneModeData* p = Copy<CUserPaneModeData>(kUserPane);
                EXPECT_EQ(p->GetLinkAddr(), bFinished ? "" : "http://127.0.0.1/a.htm") << "saved as typed, even empty";
                EXPECT_EQ(p->GetShowScroll(), bFinished ? 0 : 1);
            }},
        {kMatchReport, [this] { Copy<CMatchReportModeData>(kMatchReport)->SetShowType(0); },
            [this] {
                Click(1162);
                Choose(1242, 0);
                // Clears both report kinds. The check on them takes no account of bFinished,
                // because the emptied list and the untouched one both read back as 1 and 2.
                SetButton(1182, false);
                SetButton(1183, false);
                Press(ID_WIZNEXT);
            },
            [this](bool bFinished) {
                CMatchReportModeData* p = Copy<CMatchReportModeData>(kMatchReport);
                EXPECT_EQ(p->GetShowType(), bFinished ? 1 : 0);
                EXPECT_EQ(p->GetSpeed(), bFinished ? 1 : 2);
                CUIntArray types;
                p->GetDisType(&types);
                EXPECT_EQ(sheetsteps::Ids(types), (std::vector<UINT>{1, 2})) << "an empty list comes back as both";
            }},
        {kQuickReport, [this] { Copy<CQuickReportModeData>(kQuickReport)->SetLayout(0); },
            [this] {
                // Radios 1161 to 1169 stand for layouts 0 to 8, so 1169 is saved as 8.
                SetButton(1161, false);
                SetButton(1169, true);
            },
            [this](bool bFinished) {
                EXPECT_EQ(Copy<CQuickReportModeData>(kQuickReport)->GetLayout(), bFinished ? 8 : 0);
            }},
    };
    for (const Case& c : cases) {
        // Start runs again for the second pass, so Cancel is tried from the prepared values and
        // not from those just finished.
        for (const bool bFinish : {true, false}) {
            // The trace number is the mode followed by 1 for Finish or 0 for Cancel: news gives
            // 111, then 110.
            SCOPED_TRACE(c.nMode * 10 + (bFinish ? 1 : 0));
            Start(c.nMode, c.prepare);
            const INT_PTR nResult = Run([&](HWND) {
                c.edit();
                Press(bFinish ? ID_WIZFINISH : IDCANCEL);
            });
            EXPECT_EQ(nResult, bFinish ? ID_WIZFINISH : IDCANCEL);
            // A box here would mean that a page objected to its edits.
            EXPECT_TRUE(m_run.m_boxes.empty());
            c.check(bFinish);
            m_run.m_boxes.clear();
        }
    }
}

// The news filter page checks the saved codes in the simulated market's
// trees, shows a parent saved with some of its children partly checked and
// saves it again with them; a filter box over an empty tree refuses Finish
// from the first page and shows the filter page.
TEST_F(PaneWizardPagesTest, TheNewsFilterKeepsAPartlyCheckedParentAndRefusesAnEmptyFilter)
{
    Start(kNews, [this] {
        CNewsModeData* p = Copy<CNewsModeData>(kNews);
        p->SetFilterCat(1);
        CStringArray cats;
        cats.Add("TWS");
        // Lower case on purpose: the code must still find its tree item, and it is saved again as
        // TWS01.
        cats.Add("tws01");
        p->SetCategories(cats);
    });
    int nParent = -1, nPageAfterRefusal = -1;
    const INT_PTR nResult = Run([&](HWND) {
        Press(ID_WIZNEXT);
        const CNewsFilterTrees& trees = ActivePage<wizpages::CNewsFilterPage>()->GetTrees();
        CCheckTreeCtrl& categories = *trees.GetCategoryTree();
        nParent = categories.GetCheckImage(trees.FindItem(categories, "TWS"));
        // Turns the provider filter on with nothing checked in its tree. Back lets this pass
        // without a box; the refusal comes from Finish on the first page.
        SetButton(1181, true);
        Save("wizard-news-filter");
        Press(ID_WIZBACK);
        Press(ID_WIZFINISH);
        // Index 2 is the filter page, so the refused Finish has moved the wizard there from index
        // 1. The box can then be cleared without another Next.
        nPageAfterRefusal = m_pSheet->GetActiveIndex();
        SetButton(1181, false);
        Press(ID_WIZFINISH);
    });
    EXPECT_EQ(nResult, ID_WIZFINISH);
    EXPECT_EQ(nParent, CHECKTREE_SOME);
    EXPECT_EQ(m_run.m_boxes, (std::vector<CString>{LoadResString(43513)}));
    EXPECT_EQ(nPageAfterRefusal, 2);
    CNewsModeData* p = Copy<CNewsModeData>(kNews);
    EXPECT_EQ(Codes(p->GetCategories()), (std::vector<std::string>{"TWS", "TWS01"}));
    EXPECT_EQ(p->GetFilterCat(), 1);
    EXPECT_EQ(p->GetFilterProvider(), 0);
}

// Paging's interval and the mark's symbol are saved only while they are on;
// a mark resolves through the symbol input, and a text that resolves to no
// symbol keeps the page even with the mark off.
TEST_F(PaneWizardPagesTest, TheMultiChartLayoutSavesPagingAndMarkOnlyWhileOn)
{
    // Both switches on, then both off. The interval and symbol are typed in both passes, so the
    // second shows that typed values are dropped.
    struct Case {
        bool bCycle;
        bool bMark;
    } const cases[] = {{true, true}, {false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bCycle);
        // These stored values differ from the typed ones: with paging off the interval must stay
        // 10, not 5, and with the mark off the symbol must stay 2317.TW.
        Start(kMultiChart, [this] {
            CMultiChartModeData* p = Copy<CMultiChartModeData>(kMultiChart);
            p->SetCycleTime(10);
            p->SetMarkID("2317.TW");
            p->SetMark(0);
        });
        CString strShown;
        int nPageAfterBadMark = -1;
        const INT_PTR nResult = Run([&](HWND) {
            Step(2);
            SetButton(1185, c.bCycle);
            SetText(1122, "5");
            SetButton(1182, false);
            // Plain SetText sends no focus change, so it is Back that first meets the unknown
            // symbol. Had Back gone through, the active index would be 1 instead of 2.
            SetText(1125, "ZZZZ.TW");
            Press(ID_WIZBACK);
            nPageAfterBadMark = m_pSheet->GetActiveIndex();
            SetButton(1182, c.bMark);
            // Replaces the bad text in both passes, since it would hold the page even with the
            // mark off. Leaving the edit resolves the code, and the box then shows code and name.
            Type(1125, "2330.TW");
            strShown = Text(1125);
            Save("wizard-multichart-layout");
            Press(ID_WIZFINISH);
        });
        EXPECT_EQ(nResult, ID_WIZFINISH);
        EXPECT_EQ(nPageAfterBadMark, 2);
        EXPECT_EQ(strShown, "2330 台積電");
        CMultiChartModeData* p = Copy<CMultiChartModeData>(kMultiChart);
        EXPECT_EQ(p->GetCycleMode(), c.bCycle ? 1 : 0);
        EXPECT_EQ(p->GetCycleTime(), c.bCycle ? 5 : 10);
        EXPECT_EQ(p->GetMark(), c.bMark ? 1 : 0);
        EXPECT_EQ(p->GetMarkID(), c.bMark ? "2330.TW" : "2317.TW");
        m_run.m_boxes.clear();
    }
}

// An address typed on the user page and left by Back is not saved; Next
// shows the working copy's again.
TEST_F(PaneWizardPagesTest, AUserPageAddressLeftByBackIsNotSaved)
{
    Start(kUserPane, [this] { Copy<CUserPaneModeData>(kUserPane)->SetLinkAddr("http://127.0.0.1/html/symbol/info.htm"); });
    CString strAgain;
    std::vector<CString> steps;
    Run([&](HWND) {
        SetText(1121, "http://elsewhere/");
        Press(ID_WIZBACK);
        Press(ID_WIZNEXT);
        strAgain = Text(1121);
        // With no step tab the list stays empty and the comparison below fails, instead of a null
        // pointer being used.
        for (int i = 0; StepTab() != nullptr && i < StepTab()->GetCount(); ++i)
            steps.push_back(StepTab()->GetCaption(i));
        Press(IDCANCEL);
    });
    EXPECT_EQ(strAgain, "http://127.0.0.1/html/symbol/info.htm");
    EXPECT_EQ(Copy<CUserPaneModeData>(kUserPane)->GetLinkAddr(), "http://127.0.0.1/html/symbol/info.htm");
    EXPECT_EQ(steps, (std::vector<CString>{LoadResString(36014), LoadResString(47139), LoadResString(47100)}));
}

// The accounts page lists only the accounts the login named as the user's,
// so Finish drops the others; a reply to another request changes nothing,
// and once the login is gone the add says so.
TEST_F(PaneWizardPagesTest, TheAccountsPageKeepsTheUsersAccountsOnly)
{
    // The login and the user's one account are in place before Start, because the page picks its
    // accounts by them.
    SetLogin(true);
    reporttest::AnnounceTradeUser({"0001234"});
    Start(kMatchReport, [this] {
        CStringArray accounts;
        accounts.Add("0001234");
        accounts.Add("0009999");
        Copy<CMatchReportModeData>(kMatchReport)->SetListedAccounts(accounts);
    });
    std::vector<std::string> listed;
    // Starts as true so that the expectation fails if the callback never gets to set it.
    bool bWaitingAfterForeignReply = true;
    const INT_PTR nResult = Run([&](HWND) {
        Press(ID_WIZNEXT);
        CMatchReportAccountEditor& editor = ActivePage<wizpages::CMatchReportAccountsPage>()->GetAccountEditor();
        CStringArray shown;
        editor.GetAccounts(shown);
        listed = Codes(shown);
        ::SendMessage(Page(), 0x482, 0, 12345);
        // No add has been clicked yet, so the reply numbered 12345 answers no request and the
        // editor must not be waiting.
        bWaitingAfterForeignReply = editor.IsWaiting();
        // Logged out just for the click on Add, which then raises box 57602 instead of sending a
        // request. The login returns before Finish.
        SetLogin(false);
        SetText(1121, "123");
        SetText(1122, "pw");
        Click(1101);
        SetLogin(true);
        Save("wizard-matchreport-accounts");
        Press(ID_WIZFINISH);
    });
    EXPECT_EQ(nResult, ID_WIZFINISH);
    EXPECT_EQ(listed, (std::vector<std::string>{"0001234"}));
    EXPECT_FALSE(bWaitingAfterForeignReply);
    EXPECT_EQ(m_run.m_boxes, (std::vector<CString>{LoadResString(57602)}));
    CStringArray saved;
    Copy<CMatchReportModeData>(kMatchReport)->GetAccounts(&saved);
    EXPECT_EQ(Codes(saved), (std::vector<std::string>{"0001234"}));
}

// Outside the wizard the quick report page refuses to be shown and to
// finish; inside it, its three steps end with Finish.
TEST_F(PaneWizardPagesTest, TheQuickReportPageWorksOnlyInTheWizard)
{
    // A page built on its own has no sheet, so both calls must answer FALSE without reaching for
    // one.
    wizpages::CQuickReportLayoutPage page;
    EXPECT_EQ(page.GetWizardSheet(), nullptr);
    EXPECT_FALSE(page.OnSetActive());
    EXPECT_FALSE(page.OnWizardFinish());
    Start(kQuickReport, [this] { Copy<CQuickReportModeData>(kQuickReport)->SetLayout(6); });
    int nSteps = 0;
    bool bSixChecked = false;
    const INT_PTR nResult = Run([&](HWND) {
        nSteps = StepTab() != nullptr ? StepTab()->GetCount() : 0;
        bSixChecked = sheetsteps::Checked(Page(), 1167);
        Save("wizard-quickreport");
        // Nothing presses Finish here: stepping to index 2 itself ends the run with ID_WIZFINISH.
        Step(2);
    });
    EXPECT_EQ(nResult, ID_WIZFINISH);
    EXPECT_EQ(nSteps, 3);
    EXPECT_TRUE(bSixChecked);
    EXPECT_EQ(Copy<CQuickReportModeData>(kQuickReport)->GetLayout(), 6) << "a saved web page stays";
}
