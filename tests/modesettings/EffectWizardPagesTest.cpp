/*
 * Takes the performance pane's wizard through its symbol, comparison and display pages and checks
 * what each shows and what the sheet's copy holds at the end. Start sets a known symbol and range
 * in the copy, lets the test change them, and then loads the pages from it. The lambdas given to
 * Run act on the page showing at the moment, so one control ID can mean different controls before
 * and after Next. Messages are gathered in m_run, and the active index tells whether a page let
 * go: 1, 2 and 3 are the three pages in order.
 */
#include "charts/compare/EffectModeData.h"

#include "base/TextUtil.h"
#include "outside/muSymbol/ListID.h"
#include "quotedata/StockMgr.h"
#include "tests/modesettings/SheetSteps.h"
#include "tests/modesettings/WizardSheetFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const int kEffectIndex = 15;

CString TooShort(UINT nUnit)
{
    CString strText;
    strText.Format(LoadResString(60050), static_cast<LPCTSTR>(LoadResString(nUnit)));
    return strText;
}

// Zero-padded, the form the pages rewrite a date to. Comparing dates through it also leaves out
// the time of day.
CString Day(const CTime& t)
{
    return t.Format("%Y/%m/%d");
}

// The performance pane's wizard pages over the simulated market.
class EffectWizardPagesTest : public CWizardSheetFixture {
protected:
    CEffectModeData* Copy() { return dynamic_cast<CEffectModeData*>(m_pSheet->GetModeData(CEffectModeData::MODE)); }
    CString Symbol()
    {
        CString strSymbol;
        Copy()->GetSymbolID(&strSymbol);
        return strSymbol;
    }
    // 2330.TW, no comparison symbols, the recent range; EDIT readies the
    // copy before the pages load from it.
    void Start(const std::function<void(CEffectModeData*)>& edit = nullptr)
    {
        StartOn(kEffectIndex, true);
        ASSERT_NE(Copy(), nullptr);
        Copy()->CheckSymbol("2330.TW", TRUE, FALSE);
        Copy()->SetOthersID(CStringArray());
        Copy()->SetRangeMode(0);
        // Runs after the fixed values, so a test can override them, and before the loop below, so
        // the pages load the result.
        if (edit)
            edit(Copy());
        for (CModePropertyPage* pPage : m_pPage->GetModePages(kEffectIndex))
            m_pSheet->LoadPage(pPage);
    }
    void SetText(int nID, const char* pszText) { ::SetWindowText(::GetDlgItem(Page(), nID), pszText); }
    void Enter(int nID, const char* pszText)
    {
        SetText(nID, pszText);
        // Return is handed straight to the active page's PreTranslateMessage and not posted, so
        // the page has dealt with the entry by the time Enter returns.
        MSG msg = {::GetDlgItem(Page(), nID), WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
        m_pSheet->GetActivePage()->PreTranslateMessage(&msg);
    }
    int ActiveIndex() const { return m_pSheet->GetActiveIndex(); }
    std::vector<std::string> Others()
    {
        CStringArray others;
        Copy()->GetOthersID(others);
        // Blank slots are kept, so a test can see which position a symbol was stored in or cleared
        // from.
        std::vector<std::string> texts;
        for (INT_PTR i = 0; i < others.GetSize(); ++i)
            texts.push_back(others[i].GetString());
        return texts;
    }
};

// Picks DAY in the date picker and confirms.
void PickDay(HWND hPicker, const CTime& day)
{
    // Just the date fields are filled, the time stays zero. The calendar must hold the day before
    // the OK command is sent; both are sent, not posted, so they take effect in this order.
    SYSTEMTIME st = {};
    st.wYear = static_cast<WORD>(day.GetYear());
    st.wMonth = static_cast<WORD>(day.GetMonth());
    st.wDay = static_cast<WORD>(day.GetDay());
    ::SendMessage(::GetDlgItem(hPicker, 1001), MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&st));
    ::SendMessage(hPicker, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

} // namespace

// A person walks the three pages: a new main symbol with rotation and
// neither radio (which keeps the symbol), two comparison symbols of which
// one repeats the main one, the weekly frequency and a start and end date.
// Leaving page 2 empties the repeat with a message once; Finish stores the
// rest.
TEST_F(EffectWizardPagesTest, ThePagesWalkInOrderAndFinishStoresWhatTheyShow)
{
    Start();
    CString strTyped, strOther;
    std::vector<int> steps;
    const INT_PTR nResult = Run([&](HWND) {
        steps.push_back(ActiveIndex());
        // The page completes the bare code: the edit then shows "2317" with the name, and the copy
        // ends up with 2317.TW.
        Enter(1121, "2317");
        strTyped = Text(1121);
        ::SendMessage(::GetDlgItem(Page(), 1161), BM_SETCHECK, BST_UNCHECKED, 0);
        ::SendMessage(::GetDlgItem(Page(), 1162), BM_SETCHECK, BST_UNCHECKED, 0);
        Click(1162);
        SetButton(1182, true);
        SetText(1123, "10");
        Press(ID_WIZNEXT);
        steps.push_back(ActiveIndex());
        // On this page 1121 is the first comparison symbol, no longer the main one.
        Enter(1121, "0050");
        strOther = Text(1121);
        // Repeats the main symbol in the second slot, which is what makes the first Next fail.
        Enter(1122, "2317");
        Choose(1242, 1);
        Click(1163);
        // Typed without leading zeros; it is stored as 2025/01/06. The range covers many weeks, so
        // the weekly frequency chosen above accepts it.
        SetText(1128, "2025/1/6");
        SetText(1129, "2025/03/28");
        Save("wizard-effect-compare");
        // This press clears the repeat, shows 60071 and stays, so index 2 is recorded twice; the
        // second Next goes on to 3.
        Press(ID_WIZNEXT);
        steps.push_back(ActiveIndex());
        Press(ID_WIZNEXT);
        steps.push_back(ActiveIndex());
        Press(ID_WIZFINISH);
    });
    EXPECT_EQ(nResult, ID_WIZFINISH);
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 2, 3}));
    EXPECT_EQ(m_run.m_boxes, (std::vector<CString>{LoadResString(60071)}));
    EXPECT_EQ(strTyped, "2317 鴻海");
    EXPECT_EQ(strOther.Left(4), "0050");
    EXPECT_EQ(Symbol(), "2317.TW");
    EXPECT_EQ(Copy()->GetLockSymbol(), 1);
    EXPECT_EQ(Copy()->GetRotate(), 1);
    EXPECT_EQ(Copy()->GetCycleTime(), 10);
    EXPECT_EQ(Others(), (std::vector<std::string>{"0050.TW", "", "", "", "", ""}));
    EXPECT_EQ(Copy()->GetFreqType(), 1);
    EXPECT_EQ(Copy()->GetRangeMode(), 2);
    EXPECT_EQ(Day(Copy()->GetStartDate()), "2025/01/06");
    EXPECT_EQ(Day(Copy()->GetEndDate()), "2025/03/28");
}

// A copy without a symbol shows its watch list's first, which it takes only
// on Finish; with the rotation off the interval is neither checked nor
// stored.
TEST_F(EffectWizardPagesTest, AShownListSymbolIsStoredOnFinishOnly)
{
    for (bool bFinish : {false, true}) {
        SCOPED_TRACE(bFinish ? "Finish" : "Cancel");
        // With no symbol of its own the copy has a list to fall back on. The rotation is off, so
        // the 7 must outlast whatever is typed as the interval.
        Start([](CEffectModeData* pData) {
            pData->CheckSymbol("", TRUE, FALSE);
            pData->SetListID(CListID(5, "2317.TW,2454.TW"));
            pData->SetRotate(0);
            pData->SetCycleTime(7);
        });
        CString strFirst;
        g_pStockMgr->GetListFirstSymbol(strFirst, Copy()->GetListID(1));
        // An empty first symbol would make the Finish and Cancel outcomes look the same, so the
        // test stops here.
        ASSERT_FALSE(strFirst.IsEmpty());
        CString strShown, strWhileShown;
        Run([&](HWND) {
            strShown = Text(1121);
            // Taken while the edit already shows the list's symbol: the copy must still be empty
            // at this point.
            strWhileShown = Symbol();
            // Out of range, but with the rotation off it must not hold up Finish.
            SetText(1123, "200");
            Press(bFinish ? ID_WIZFINISH : IDCANCEL);
        });
        // The edit shows code, space and name, the list gives code, dot and market. Cutting at the
        // space and at the dot leaves the code of both, as 2317 from 2317.TW.
        EXPECT_EQ(strShown.Left(strShown.Find(' ')), strFirst.Left(strFirst.Find('.')));
        EXPECT_EQ(strWhileShown, "");
        EXPECT_EQ(Symbol(), bFinish ? strFirst : CString());
        EXPECT_EQ(Copy()->GetRotate(), 0);
        EXPECT_EQ(Copy()->GetCycleTime(), 7);
    }
}

// Leaving the comparison page reads the range mode's dates: rewritten when
// read, told when malformed, not a day (a day past its month's end too) or
// too short for the frequency, the page kept then.
TEST_F(EffectWizardPagesTest, LeavingThePeriodPageChecksItsDates)
{
    // The table below keeps character pointers into this string, so it has to live, unchanged, as
    // long as the table.
    const CString strToday = Day(CTime::GetCurrentTime());
    // An empty strBox means that the page lets go. 2025/02/29 is refused and 2024/02/29 taken, as
    // only 2024 is a leap year. Weeks run from Sunday: Monday 2025/01/06 to Saturday 2025/01/11 is
    // one week, too short, while 2025/01/11 to 2025/01/12 touches two. In mode 1 today's date is
    // too recent for all six frequencies; the unit named is 60051 for 0 and 3, 60052 for 1 and 4,
    // 60053 for 2 and 5.
    const struct {
        int nMode, nFreq;
        const char* pszFirst;
        const char* pszEnd;
        CString strBox;
        const char* pszShown;
    } kCases[] = {
        {2, 0, "2025/2/3", "2025/03/01", "", "2025/02/03"},
        {2, 0, "2025-02-03", "2025/03/01", LoadResString(60072), "2025-02-03"},
        {2, 0, "2025/2", "2025/03/01", LoadResString(60072), "2025/2"},
        {2, 0, "2025/02/29", "2025/03/01", LoadResString(60073), "2025/02/29"},
        {2, 0, "2025/02/03", "2025/02/31", LoadResString(60073), "2025/02/03"},
        {2, 0, "2024/02/29", "2024/03/01", "", "2024/02/29"},
        {2, 1, "2025/01/06", "2025/01/11", TooShort(60052), "2025/01/06"},
        {2, 4, "2025/01/11", "2025/01/12", "", "2025/01/11"},
        {2, 2, "2025/03/01", "2025/03/31", TooShort(60053), "2025/03/01"},
        {1, 0, strToday, "", TooShort(60051), strToday},
        {1, 3, strToday, "", TooShort(60051), strToday},
        {1, 1, strToday, "", TooShort(60052), strToday},
        {1, 4, strToday, "", TooShort(60052), strToday},
        {1, 2, strToday, "", TooShort(60053), strToday},
        {1, 5, strToday, "", TooShort(60053), strToday},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.nMode << " " << c.nFreq << " " << c.pszFirst << " " << c.pszEnd);
        m_run.m_boxes.clear();
        Start([&](CEffectModeData* pData) {
            pData->SetRangeMode(c.nMode);
            pData->SetFreqType(c.nFreq);
        });
        CString strShown;
        int nIndex = 0;
        Run([&](HWND) {
            Press(ID_WIZNEXT);
            // Mode 1 has a single date in 1127; mode 2 has its start in 1128 and its end in 1129.
            const int nFirst = c.nMode == 1 ? 1127 : 1128;
            SetText(nFirst, c.pszFirst);
            if (c.nMode == 2)
                SetText(1129, c.pszEnd);
            Press(ID_WIZNEXT);
            nIndex = ActiveIndex();
            // The edit is looked up through page 2 itself, because after an accepted Next the
            // current page is 3 and does not hold it.
            char szText[32] = {};
            ::GetWindowText(::GetDlgItem(m_pSheet->GetPage(2)->GetSafeHwnd(), nFirst), szText, sizeof szText);
            strShown = szText;
            Press(IDCANCEL);
        });
        EXPECT_EQ(m_run.m_boxes, c.strBox.IsEmpty() ? std::vector<CString>{} : std::vector<CString>{c.strBox});
        // 3 when the dates were taken, 2 when the page was kept.
        EXPECT_EQ(nIndex, c.strBox.IsEmpty() ? 3 : 2);
        EXPECT_EQ(strShown, CString(c.pszShown));
    }
}

// The history date's button switches to range mode 1 and opens the picker;
// today is too recent, told, and the picker opens again until a good day.
TEST_F(EffectWizardPagesTest, ABadPickReopensThePicker)
{
    Start();
    const CTime today = CTime::GetCurrentTime();
    // A hundred days back is old enough to be accepted, where today is not.
    const CTime good = today - CTimeSpan(100, 0, 0, 0);
    CString strShown;
    bool bModeOne = false;
    // The first step works the wizard, the next two answer the pickers in the order they open. The
    // click on 1101 returns after the second picker closes, so the date and the radios are read
    // with the good day in place.
    m_run.Run([&] { return m_pSheet->DoModal(); },
        {[&](HWND) {
             Press(ID_WIZNEXT);
             Click(1101);
             strShown = Text(1127);
             // Mode 1 as the controls show it: its radio alone ticked, the date open for typing
             // and the range combo greyed.
             bModeOne = sheetsteps::Checked(Page(), 1162) && !sheetsteps::Checked(Page(), 1161)
                 && sheetsteps::Enabled(Page(), 1127) && !sheetsteps::Enabled(Page(), 1243);
             Press(ID_WIZFINISH);
         },
            [&](HWND hPicker) { PickDay(hPicker, today); }, [&](HWND hPicker) { PickDay(hPicker, good); }});
    EXPECT_EQ(m_run.m_boxes, (std::vector<CString>{TooShort(60051)}));
    EXPECT_EQ(strShown, Day(good));
    EXPECT_TRUE(bModeOne);
    EXPECT_EQ(Copy()->GetRangeMode(), 1);
    EXPECT_EQ(Day(Copy()->GetHistDate()), Day(good));
}

// The display page shows the stored drawing choices; a width outside 1..5
// shows no entry and is kept until one is picked.
TEST_F(EffectWizardPagesTest, TheDisplayPageKeepsAWidthItDoesNotList)
{
    for (bool bPick : {false, true}) {
        SCOPED_TRACE(bPick ? "picked" : "kept");
        Start([](CEffectModeData* pData) {
            // 7 has no entry in the combo. The title setting is not touched here, so its tick
            // comes from the copy's own starting value.
            pData->SetLineWidth(7);
            pData->SetDrawGrid(0);
            pData->SetHidePrice(1);
        });
        // The starting values differ from what is expected, so the checks fail if the page is
        // never read.
        int nShownWidth = 0;
        bool bGrid = true, bHide = false, bTitle = false;
        const INT_PTR nResult = Run([&](HWND) {
            Press(ID_WIZNEXT);
            Press(ID_WIZNEXT);
            nShownWidth = ComboSel(1245);
            bGrid = sheetsteps::Checked(Page(), 1181);
            bHide = sheetsteps::Checked(Page(), 25003);
            bTitle = sheetsteps::Checked(Page(), 25002);
            if (bPick) {
                // Entry n stands for width n + 1, so index 2 stores 3. The three boxes are turned
                // round as well, to show that Finish stores them.
                Choose(1245, 2);
                SetButton(1181, true);
                SetButton(25002, false);
                SetButton(25003, false);
            }
            Press(ID_WIZFINISH);
        });
        EXPECT_EQ(nResult, ID_WIZFINISH);
        EXPECT_EQ(nShownWidth, -1);
        EXPECT_FALSE(bGrid);
        EXPECT_TRUE(bHide);
        EXPECT_TRUE(bTitle);
        // Without a pick Finish must write back neither -1 nor a listed width, but leave the 7.
        EXPECT_EQ(Copy()->GetLineWidth(), bPick ? 3 : 7);
        EXPECT_EQ(Copy()->GetDrawGrid(), bPick ? 1 : 0);
        EXPECT_EQ(Copy()->GetDrawTitle(), bPick ? 0 : 1);
        EXPECT_EQ(Copy()->GetHidePrice(), bPick ? 0 : 1);
    }
}
