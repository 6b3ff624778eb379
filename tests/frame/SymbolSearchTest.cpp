#include "base/TextUtil.h"
#include "frame/FAPSymbolComboBox.h"
#include "frame/FAPSymbolComboBoxList.h"
#include "frame/MUToolBar.h"
#include "frame/SymbolRanking.h"
#include "frame/SymbolSearchEdit.h"
#include "frame/SymbolSearchResult.h"
#include "platform/user/ModalResponder.h"
#include "tests/frame/SymbolSearchFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <vector>

namespace {

std::vector<CString> Rows(CXTPControlComboBox* pBox)
{
    std::vector<CString> rows;
    for (int i = 0; i < pBox->GetCount(); ++i)
        rows.push_back(pBox->GetLBText(i));
    return rows;
}

struct ArrayOf : CStringArray {
    ArrayOf(std::initializer_list<const char*> texts)
    {
        for (const char* pszText : texts)
            Add(pszText);
    }
};

std::vector<CString> VectorOf(const CStringArray& arr)
{
    std::vector<CString> v;
    for (INT_PTR i = 0; i < arr.GetSize(); ++i)
        v.push_back(arr[i]);
    return v;
}

BOOL SetFlag(int, void* pParam)
{
    static_cast<std::atomic<bool>*>(pParam)->store(true);
    return TRUE;
}

} // namespace

class SymbolSearchTest : public CSymbolSearchFixture {
protected:
    void SetUp() override
    {
        CSymbolSearchFixture::SetUp();
        m_pBox = m_pFrame->GetToolBarAt(0)->GetSearchBox();
        ASSERT_NE(m_pBox, nullptr);
        m_pEdit = m_pBox->GetSearchEdit();
        ASSERT_NE(m_pEdit, nullptr);
        ASSERT_NE(m_pEdit->GetSafeHwnd(), nullptr);
        m_pList = DYNAMIC_DOWNCAST(CFAPSymbolComboBoxList, m_pBox->GetComboBoxList());
        ASSERT_NE(m_pList, nullptr);
    }

    // Until every search the edit started has its answer.
    void WaitForAnswers()
    {
        for (int i = 0; i < 500 && m_pEdit->GetPendingCount() > 0; ++i) {
            ::Sleep(10);
            PumpUntilIdle();
        }
        ASSERT_EQ(m_pEdit->GetPendingCount(), 0);
    }

    // Until the pool's worker has run everything queued before now.
    void WaitForPool()
    {
        std::atomic<bool> bDone(false);
        PoolTask task = {0, SetFlag, &bDone};
        ASSERT_TRUE(g_pThreadPool->AddTask(&task));
        for (int i = 0; i < 500 && !bDone; ++i)
            ::Sleep(10);
        ASSERT_TRUE(bDone);
    }

    void DropList()
    {
        ASSERT_TRUE(m_pList->Popup(m_pBox, FALSE));
        PumpUntilIdle();
    }

    CFAPSymbolComboBox* m_pBox = nullptr;
    CSymbolSearchEdit* m_pEdit = nullptr;
    CFAPSymbolComboBoxList* m_pList = nullptr;
};

TEST_F(SymbolSearchTest, TypedTextMatchesCodeExchangeAndNameWithoutCaseOrPoints)
{
    struct {
        const char* pszSymbol;
        const char* pszTyped;
        bool bMatch;
    } const cases[] = {
        {"2330.TW", "2330", true},
        {"2330.TW", "2330.tw", true},
        {"2330.TW", "30TW", true},
        {"2330.TW", "台積", true},
        {"2330.TW", "2317", false},
        {"TSE23.TW", "tse", true},
        {"NOPOINT", "point", true},
        {"9999.XX", "9999XX", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SymbolMatchesText(c.pszSymbol, c.pszTyped) != FALSE, c.bMatch) << c.pszSymbol << " " << c.pszTyped;
    EXPECT_EQ(MakeSymbolMatchText("2330.TW"), "2330TW台積電");
    EXPECT_EQ(MakeSymbolMatchText(".TW"), ".TW");
}

TEST_F(SymbolSearchTest, RankingPutsAbsentTextFirstThenByPositionThenByMatchText)
{
    struct {
        const char* pszText;
        std::vector<CString> expected;
    } const cases[] = {
        {"23", {"2317.TW", "2330.TW", "3231.TW"}},
        {"30", {"2317.TW", "3231.TW", "2330.TW"}},
        // Case-sensitive: the typed text as it is.
        {"tw", {"2317.TW", "2330.TW", "3231.TW"}},
    };
    for (const auto& c : cases) {
        CStringArray dst;
        EXPECT_TRUE(SortSearchResults(ArrayOf({"3231.TW", "2330.TW", "2317.TW"}), dst, c.pszText));
        EXPECT_EQ(VectorOf(dst), c.expected) << c.pszText;
    }
    // Where the key stands decides; a symbol starting with its point is its
    // own text, and one without the key comes first.
    CStringArray ordered;
    EXPECT_TRUE(SortSearchResults(ArrayOf({"1230.TW", ".23TW", "2330.TW", ".TWII"}), ordered, "23"));
    EXPECT_EQ(VectorOf(ordered), (std::vector<CString>{".TWII", "2330.TW", ".23TW", "1230.TW"}));
    ArrayOf dst({"kept"});
    EXPECT_FALSE(SortSearchResults(CStringArray(), dst, "23"));
    EXPECT_TRUE(SortSearchResults(ArrayOf({"2330.TW"}), dst, "x"));
    EXPECT_EQ(VectorOf(dst), (std::vector<CString>{"kept", "2330.TW"}));
}

// Typing shows the recent matches when the half second is up, and the
// market's matches below a "-" row when the worker answers.
TEST_F(SymbolSearchTest, RecentMatchesComeFirstAndTheMarketsBelowASeparator)
{
    SetRecent({"2330.TW", "2317.TW", "2454.TW"});
    ::SetFocus(m_pEdit->GetSafeHwnd());
    TypeText(m_pEdit->GetSafeHwnd(), "23");
    PumpUntilIdle();
    EXPECT_EQ(m_pEdit->GetPendingCount(), 0);
    AdvanceTime(500);
    EXPECT_EQ(m_pEdit->GetLastSearchText(), "23");
    // The answer may already be in: the recent rows lead either way.
    std::vector<CString> recent = Rows(m_pBox);
    ASSERT_GE(recent.size(), 2u);
    recent.resize(2);
    EXPECT_EQ(recent, (std::vector<CString>{"2317.TW", "2330.TW"}));
    WaitForAnswers();
    std::vector<CString> rows = Rows(m_pBox);
    ASSERT_GT(rows.size(), 3u);
    EXPECT_EQ(rows[2], "-");
    for (size_t i = 3; i < rows.size(); ++i)
        EXPECT_TRUE(SymbolMatchesText(rows[i], "23")) << rows[i];
    EXPECT_NE(std::find(rows.begin() + 3, rows.end(), "2308.TW"), rows.end());

    // The same text later starts no second search.
    AdvanceTime(500);
    EXPECT_EQ(m_pEdit->GetPendingCount(), 0);

    DropList();
    ASSERT_TRUE(m_pList->GetSafeHwnd() != NULL);
    EXPECT_EQ(static_cast<int>(m_pList->SendMessage(LB_GETCOUNT)), static_cast<int>(rows.size()));
    m_pList->SendMessage(LB_SETCURSEL, 1);
    m_pList->RedrawWindow();
    PumpUntilIdle();
    SaveWindowPng(m_pList->GetSafeHwnd(), "symbol-search-list");
}

TEST_F(SymbolSearchTest, SearchesByExchangeSuffixAndByKnownExchangeOnly)
{
    SetRecent({});
    struct {
        const char* pszText;
        const char* pszExpected;
        bool bAny;
    } const cases[] = {
        {".TW", "2330.TW", true},
        {"2330.TW", "2330.TW", true},
        // An exchange the code is not listed on falls back to the plain search.
        {"2330.HK", "", false},
        {".", "", false},
    };
    for (const auto& c : cases) {
        m_pBox->ResetContent();
        ASSERT_TRUE(m_pEdit->StartSearch(m_pBox, c.pszText));
        WaitForAnswers();
        std::vector<CString> rows = Rows(m_pBox);
        EXPECT_EQ(!rows.empty(), c.bAny) << c.pszText;
        if (c.bAny) {
            EXPECT_NE(std::find(rows.begin(), rows.end(), c.pszExpected), rows.end()) << c.pszText;
        }
    }
}

TEST_F(SymbolSearchTest, FiftyResultsAreShownAndThenTheMoreRow)
{
    CStringArray results;
    results.Add("9999.XX");
    for (int i = 0; i < 60; ++i) {
        CString strSymbol;
        strSymbol.Format("2%03d.XX", i);
        results.Add(strSymbol);
    }
    struct {
        std::initializer_list<const char*> recent;
        size_t nRows;
        const char* pszSecond;
    } const cases[] = {{{}, 51, "2001.XX"}, {{"2330.TW"}, 53, "-"}};
    for (const auto& c : cases) {
        SetRecent(c.recent);
        m_pBox->FillWithResults("2", results);
        std::vector<CString> rows = Rows(m_pBox);
        ASSERT_EQ(rows.size(), c.nRows);
        EXPECT_EQ(rows[1], c.pszSecond);
        EXPECT_EQ(rows.back(), ">");
        EXPECT_EQ(rows[rows.size() - 2], "2049.XX");
    }
    // No results: the recent rows alone, without a separator.
    m_pBox->FillWithResults("2", CStringArray());
    EXPECT_EQ(Rows(m_pBox), (std::vector<CString>{"2330.TW"}));
}

TEST_F(SymbolSearchTest, ArrowsAndClicksPassOverTheSeparatorAndTheMoreRowForcesTheSearchDialog)
{
    SetRecent({"2330.TW"});
    ::SetFocus(m_pEdit->GetSafeHwnd());
    DropList();
    m_pBox->FillWithResults("2", ArrayOf({"2000.XX", "2001.XX"}));
    ASSERT_EQ(Rows(m_pBox), (std::vector<CString>{"2330.TW", "-", "2000.XX", "2001.XX"}));
    m_pList->SendMessage(LB_SETCURSEL, 0);
    EXPECT_EQ(m_pList->OnHookKeyDown(VK_DOWN, 0), 1);
    EXPECT_EQ(m_pList->SendMessage(LB_GETCURSEL), 2);
    EXPECT_EQ(m_pList->OnHookKeyDown(VK_UP, 0), 1);
    EXPECT_EQ(m_pList->SendMessage(LB_GETCURSEL), 0);

    std::vector<CString> boxes;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        boxes.push_back(request.text);
        *result = IDOK;
        return true;
    });
    m_pBox->SetEditText("23");
    CRect rcRow;
    m_pList->SendMessage(LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&rcRow));
    Click(m_pList->GetSafeHwnd(), rcRow.left + 5, rcRow.CenterPoint().y);
    PumpUntilIdle();
    EXPECT_EQ(m_pBox->GetEditText(), "23");
    EXPECT_TRUE(boxes.empty());

    // A symbol row becomes the text and the box runs: an unknown exchange is told.
    ASSERT_TRUE(m_pList->GetSafeHwnd() != NULL);
    m_pList->SendMessage(LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&rcRow));
    Click(m_pList->GetSafeHwnd(), rcRow.left + 5, rcRow.CenterPoint().y);
    PumpUntilIdle();
    EXPECT_EQ(m_pBox->GetEditText(), "2000.XX");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], LoadResString(35073));

    DropList();
    m_pBox->FillWithResults("2", ArrayOf({"2000.XX"}));
    m_pBox->AddString(">");
    m_pList->SyncRows();
    m_pList->SendMessage(LB_SETCURSEL, static_cast<WPARAM>(m_pBox->GetCount() - 1));
    EXPECT_FALSE(m_pFrame->GetForceSymbolSearch());
    EXPECT_EQ(m_pList->OnHookKeyDown(VK_RETURN, 0), 0);
    EXPECT_TRUE(m_pFrame->GetForceSymbolSearch());
}

// An answer for a text no longer typed fills nothing; its task goes all the same.
TEST_F(SymbolSearchTest, AStaleAnswerIsDroppedAndItsTaskRemoved)
{
    SetRecent({});
    ASSERT_TRUE(m_pEdit->StartSearch(m_pBox, "23"));
    ASSERT_TRUE(m_pEdit->StartSearch(m_pBox, "2330"));
    EXPECT_EQ(m_pEdit->GetPendingCount(), 2);
    WaitForAnswers();
    std::vector<CString> rows = Rows(m_pBox);
    ASSERT_FALSE(rows.empty());
    for (const CString& strRow : rows)
        EXPECT_TRUE(SymbolMatchesText(strRow, "2330")) << strRow;

    auto* pStale = new CSymbolSearchResult;
    pStale->m_strText = "23";
    pStale->m_arrSymbols.Add("2317.TW");
    m_pEdit->SendMessage(WM_SYMBOL_SEARCH_RESULT, reinterpret_cast<WPARAM>(pStale));
    EXPECT_EQ(Rows(m_pBox), rows);
    EXPECT_EQ(m_pEdit->SendMessage(WM_SYMBOL_SEARCH_RESULT, 0), 0);
}

// The worker still holds its task and posts to a handle that is gone: the
// answer is freed there (ASan sees the rest).
TEST_F(SymbolSearchTest, AnEditDestroyedMidSearchLeavesNothingBehind)
{
    HWND hEdit = m_pEdit->GetSafeHwnd();
    ASSERT_TRUE(m_pEdit->StartSearch(m_pBox, "2"));
    m_pFrame->DestroyWindow();
    EXPECT_FALSE(::IsWindow(hEdit));
    WaitForPool();
    PumpUntilIdle();
}

TEST_F(SymbolSearchTest, TheDraggedHeightIsSavedAndNeverBelowFiveLines)
{
    SetRecent({"2330.TW"});
    ::SetFocus(m_pEdit->GetSafeHwnd());
    DropList();
    int nMin = m_pList->GetMinHeight();
    EXPECT_GT(nMin, 5 * 10);
    RECT rc = {0, 100, 200, 110};
    m_pList->SendMessage(WM_SIZING, WMSZ_BOTTOM, reinterpret_cast<LPARAM>(&rc));
    EXPECT_EQ(rc.bottom - rc.top, nMin);

    m_pList->SetWindowPos(NULL, 0, 0, 200, nMin + 40, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_pList->SetResizeDragging(TRUE);
    ::SetFocus(m_hWndFrame);
    PumpUntilIdle();
    EXPECT_EQ(CSymbolHistory::GetSymbolWindowHeight(), nMin + 40);
    EXPECT_FALSE(m_pList->IsResizeDragging());

    // A list that has not chosen its height takes the saved one.
    m_pList->SetTrackingMode(FALSE);
    m_pList->SetHeightChosen(FALSE);
    DropList();
    CRect rcList;
    m_pList->GetWindowRect(&rcList);
    EXPECT_EQ(rcList.Height(), nMin + 40);
}

TEST_F(SymbolSearchTest, EscapeRestoresTheTextAndF7LeavesTheBoxAsItIs)
{
    m_pBox->SetEditText("2330");
    ::SetFocus(m_pEdit->GetSafeHwnd());
    TypeText(m_pEdit->GetSafeHwnd(), "x");
    PumpUntilIdle();
    EXPECT_EQ(m_pBox->GetEditText(), "2330x");
    PressKey(m_pEdit->GetSafeHwnd(), VK_ESCAPE);
    PumpUntilIdle();
    EXPECT_EQ(m_pBox->GetEditText(), "2330");
    EXPECT_TRUE(FocusLeftFor(m_pEdit->GetSafeHwnd()));

    ::SetFocus(m_pEdit->GetSafeHwnd());
    TypeText(m_pEdit->GetSafeHwnd(), "y");
    PressKey(m_pEdit->GetSafeHwnd(), VK_F7);
    PumpUntilIdle();
    EXPECT_EQ(m_pBox->GetEditText(), "2330y");
    EXPECT_TRUE(FocusLeftFor(m_pEdit->GetSafeHwnd()));
}

// A button beside the box runs while the box's list is dropped, and the list
// closes: the search opens its dialog.
TEST_F(SymbolSearchTest, AButtonBesideTheBoxRunsWhileItsListIsDropped)
{
    CWnd* pShownEdit = m_pFrame->FindSymbolEdit(FALSE);
    ASSERT_NE(pShownEdit, nullptr);
    auto* pBar = DYNAMIC_DOWNCAST(CMUToolBar, pShownEdit->GetParent());
    ASSERT_NE(pBar, nullptr);
    CFAPSymbolComboBox* pBox = pBar->GetSearchBox();
    ASSERT_NE(pBox, nullptr);
    SetRecent({"2454.TW"});
    ::SetFocus(pShownEdit->GetSafeHwnd());
    pBox->SetEditText("2454");
    ASSERT_TRUE(pBox->GetComboBoxList()->Popup(pBox, FALSE));
    PumpUntilIdle();
    ASSERT_TRUE(pBox->IsListDropped());
    int nDialogs = 0;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        nDialogs += request.kind == ZUL_MODAL_DIALOG ? 1 : 0;
        *result = IDCANCEL;
        return true;
    });
    CXTPControl* pSearch = pBar->GetControls()->FindControl(5015);
    ASSERT_NE(pSearch, nullptr);
    const CRect rc = pSearch->GetRect();
    Click(pBar->GetSafeHwnd(), rc.CenterPoint().x, rc.CenterPoint().y);
    PumpUntilIdle();
    EXPECT_EQ(nDialogs, 1);
    EXPECT_FALSE(pBox->IsListDropped());
}
