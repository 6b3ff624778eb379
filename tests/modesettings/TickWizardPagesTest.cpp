#include "modesettings/TickKindOrder.h"
#include "panes/tick/TickModeData.h"
#include "outside/muSymbol/ListID.h"
#include "quotedata/StockMgr.h"

#include "tests/modesettings/SheetSteps.h"
#include "tests/modesettings/WizardSheetFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

const int kTickIndex = 0;

// The tick pane's wizard pages over the simulated market.
class TickWizardPagesTest : public CWizardSheetFixture {
protected:
    CTickModeData* Copy() { return dynamic_cast<CTickModeData*>(m_pSheet->GetModeData(1)); }
    CString Symbol()
    {
        CString strSymbol;
        Copy()->GetSymbolID(&strSymbol);
        return strSymbol;
    }
    // 2330.TW in layout 1 with kind 1, volume 2 at scale 1, rotating kinds
    // 3 and 5 with 5 on; the pages loaded as the wizard loads them.
    void Start(const char* pszSymbol = "2330.TW")
    {
        StartOn(kTickIndex, true);
        ASSERT_NE(Copy(), nullptr);
        Copy()->CheckSymbol(pszSymbol, TRUE, FALSE);
        Copy()->SetLayout(1);
        Copy()->SetSubchart(1);
        Copy()->SetVolume(2);
        Copy()->SetVolumeScale(1);
        Copy()->SetChart(1);
        CUIntArray kinds;
        kinds.Add(3);
        kinds.Add(5);
        CUIntArray on;
        on.Add(5);
        Copy()->SetRotatePaneIDs(kinds);
        Copy()->SetSelectRotatePaneIDs(on);
    }
    void Reload()
    {
        for (CModePropertyPage* pPage : m_pPage->GetModePages(kTickIndex))
            m_pSheet->LoadPage(pPage);
    }
    void SetText(int nID, const char* pszText) { ::SetWindowText(::GetDlgItem(Page(), nID), pszText); }
    void ClickRadio(int nID) { ::SendMessage(::GetDlgItem(Page(), nID), BM_CLICK, 0, 0); }
    void Key(UINT nMessage, WPARAM nKey, int nTarget)
    {
        MSG msg = {::GetDlgItem(Page(), nTarget), nMessage, nKey, 0, 0, {0, 0}};
        m_pSheet->GetActivePage()->PreTranslateMessage(&msg);
    }
    int Count(int nID) const { return static_cast<int>(::SendMessage(::GetDlgItem(Page(), nID), CB_GETCOUNT, 0, 0)); }
    int SelectedKind() const
    {
        HWND hCombo = ::GetDlgItem(Page(), 1242);
        const LRESULT nSel = ::SendMessage(hCombo, CB_GETCURSEL, 0, 0);
        return nSel < 0 ? -1 : static_cast<int>(::SendMessage(hCombo, CB_GETITEMDATA, static_cast<WPARAM>(nSel), 0));
    }
    std::vector<int> ComboKinds() const
    {
        std::vector<int> kinds;
        for (int i = 0; i < Count(1242); ++i)
            kinds.push_back(static_cast<int>(::SendMessage(::GetDlgItem(Page(), 1242), CB_GETITEMDATA, static_cast<WPARAM>(i), 0)));
        return kinds;
    }
};

std::vector<UINT> Ids(const CUIntArray* pIds)
{
    return sheetsteps::Ids(*pIds);
}

} // namespace

// A person goes through all five pages and finishes: the symbol typed on
// page 1, layout 4 picked (kind 1 gives way to 3), chart kind 4, volume off
// and on again in the second style at scale 2, and kind 1 added to the
// rotation; Finish puts all of it into the copy, Next hidden on the last page.
TEST_F(TickWizardPagesTest, EditsOnAllFivePagesReachTheCopyOnFinish)
{
    Start();
    Reload();
    CString strShown, strTyped;
    int nKinds = 0, nKind = 0;
    bool bNextOnLast = true;
    const INT_PTR nResult = Run([&](HWND) {
        strShown = Text(1121);
        SetText(1121, "2454");
        Key(WM_KEYDOWN, VK_RETURN, 1121);
        strTyped = Text(1121);
        ClickRadio(1161);
        SetButton(1181, true);
        SetText(1123, "10");
        Save("wizard-tick-symbol");
        Press(ID_WIZNEXT);
        Click(1106);
        nKinds = Count(1242);
        nKind = SelectedKind();
        SetButton(1181, true);
        Save("wizard-tick-layout");
        Press(ID_WIZNEXT);
        ClickRadio(1173);
        Press(ID_WIZNEXT);
        Click(1181);
        Click(1181);
        ClickRadio(1173);
        SetButton(1182, true);
        Save("wizard-tick-volume");
        Press(ID_WIZNEXT);
        sheetsteps::Select(Page(), 1202, 0);
        Click(1101);
        bNextOnLast = Visible(ID_WIZNEXT);
        Save("wizard-tick-rotation");
        Press(ID_WIZFINISH);
    });
    EXPECT_EQ(nResult, ID_WIZFINISH);
    EXPECT_EQ(strShown, "2330 台積電");
    EXPECT_EQ(strTyped, "2454 聯發科");
    EXPECT_EQ(nKinds, 44);
    EXPECT_EQ(nKind, 3);
    EXPECT_FALSE(bNextOnLast);
    EXPECT_EQ(Symbol(), "2454.TW");
    EXPECT_EQ(Copy()->IsSymbolLocked(), 1);
    EXPECT_EQ(Copy()->GetSymbolRotate(), 1);
    EXPECT_EQ(Copy()->GetSymbolCycleTime(), 10);
    EXPECT_EQ(Copy()->GetLayout(), 4);
    EXPECT_EQ(Copy()->GetSubchart(), 3);
    EXPECT_EQ(Copy()->GetShowTab(), 1);
    EXPECT_EQ(Copy()->GetChart(), 4);
    EXPECT_EQ(Copy()->GetVolume(), 3);
    EXPECT_EQ(Copy()->GetVolumeScale(), 2);
    EXPECT_EQ(Ids(Copy()->GetRotatePaneIDs()), (std::vector<UINT> {3, 5, 1}));
    EXPECT_EQ(Ids(Copy()->GetSelectRotatePaneIDs()), (std::vector<UINT> {5, 1}));
}

// Cancel leaves the pane's own settings, which the copy started from, alone.
TEST_F(TickWizardPagesTest, CancelLeavesThePanesSettings)
{
    GetDefaultPaneItem()->SetDefault();
    auto* pDefault = dynamic_cast<CTickModeData*>(GetDefaultPaneItem()->GetModeData(1));
    ASSERT_NE(pDefault, nullptr);
    CString strBefore;
    pDefault->GetSymbolID(&strBefore);
    const int nLayout = pDefault->GetLayout();
    Start();
    Reload();
    Run([&](HWND) {
        SetText(1121, "2454");
        Key(WM_KEYDOWN, VK_RETURN, 1121);
        Press(ID_WIZNEXT);
        Click(1107);
        Press(IDCANCEL);
    });
    CString strAfter;
    pDefault->GetSymbolID(&strAfter);
    EXPECT_EQ(strAfter, strBefore);
    EXPECT_EQ(pDefault->GetLayout(), nLayout);
}

// Layout 1 offers all 46 kinds in the tick order, 2 and 3 no kind 1, 4 and
// 5 neither 1 nor 2; a kind the new layout lacks gives way to its default,
// one it has stays; the rotation page offers the same order less what
// rotates already and less 38 and 39.
TEST_F(TickWizardPagesTest, TheKindListsFollowTheLayoutAndTheTickOrder)
{
    Start();
    Copy()->SetSubchart(5);
    Reload();
    std::vector<int> counts, firstKinds, available;
    int nKeptIn2 = 0, nKeptIn3 = 0, nDefaultIn4 = 0, nDefaultIn1 = 0;
    Run([&](HWND) {
        Press(ID_WIZNEXT);
        firstKinds = ComboKinds();
        for (int nIcon = 1103; nIcon <= 1107; ++nIcon) {
            Click(nIcon);
            counts.push_back(Count(1242));
        }
        Click(1104);
        nKeptIn2 = SelectedKind();
        Click(1105);
        nKeptIn3 = SelectedKind();
        Click(1103);
        Choose(1242, 0);
        Click(1106);
        nDefaultIn4 = SelectedKind();
        Click(1103);
        nDefaultIn1 = SelectedKind();
        for (int i = 0; i < 3; ++i)
            Press(ID_WIZNEXT);
        for (DWORD_PTR nData : sheetsteps::ListData(Page(), 1202))
            available.push_back(static_cast<int>(nData));
        Press(IDCANCEL);
    });
    EXPECT_EQ(firstKinds, AllTickKindsInOrder());
    EXPECT_EQ(std::vector<int>(firstKinds.begin(), firstKinds.begin() + 12),
        (std::vector<int> {1, 2, 3, 4, 21, 5, 30, 6, 31, 7, 22, 8}));
    EXPECT_EQ(counts, (std::vector<int> {46, 45, 45, 44, 44}));
    EXPECT_EQ(nKeptIn2, 5);
    EXPECT_EQ(nKeptIn3, 5);
    EXPECT_EQ(nDefaultIn4, 3);
    EXPECT_EQ(nDefaultIn1, 3);
    std::vector<int> expected = AllTickKindsInOrder();
    std::erase_if(expected, [](int nKind) { return nKind == 3 || nKind == 5 || nKind == 38 || nKind == 39; });
    EXPECT_EQ(available, expected);
}

// "Volume" 1, 2 and 3 through the show box turned off, or off and on again,
// then Finish: the style and scale come back with the box, off stores 1
// and scale 2; the indicator box starts clear whatever is stored.
TEST_F(TickWizardPagesTest, TheVolumeBoxKeepsScaleAndStyleWhileOff)
{
    struct Case {
        int nVolume;
        int nScale;
        int nClicks;
        int nVolumeAfter;
        int nScaleAfter;
    } const cases[] = {
        {1, 1, 0, 1, 2},
        {2, 1, 1, 1, 2},
        {2, 1, 2, 2, 1},
        {3, 1, 2, 3, 1},
        {3, 2, 0, 3, 2},
        {1, 1, 1, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nVolume << "/" << c.nScale << " x" << c.nClicks);
        Start();
        Copy()->SetVolume(c.nVolume);
        Copy()->SetVolumeScale(c.nScale);
        Copy()->SetShowInd(1);
        Reload();
        bool bIndicator = true;
        Run([&](HWND) {
            for (int i = 0; i < 3; ++i)
                Press(ID_WIZNEXT);
            bIndicator = sheetsteps::Checked(Page(), 1183);
            for (int i = 0; i < c.nClicks; ++i)
                Click(1181);
            Press(ID_WIZFINISH);
        });
        EXPECT_FALSE(bIndicator);
        EXPECT_EQ(Copy()->GetVolume(), c.nVolumeAfter);
        EXPECT_EQ(Copy()->GetVolumeScale(), c.nScaleAfter);
        EXPECT_EQ(Copy()->GetShowInd(), 0);
    }
}

// What the symbol edit resolves, and what opens the search: the title as
// shown with Enter, a new code left for Cancel, an empty edit left by Next,
// the search button over the title (the search cancelled), and Alt+X with
// the search button disabled; each leaves 2330.TW.
TEST_F(TickWizardPagesTest, TheSymbolEditResolvesOnlyChangedInput)
{
    struct Case {
        const char* pszName;
        std::function<void()> act;
        int nSearches;
    } const cases[] = {
        {"title and Enter", [this] { Key(WM_KEYDOWN, VK_RETURN, 1121); }, 0},
        {"new code, focus to Cancel",
            [this] {
                ::SetFocus(::GetDlgItem(m_pSheet->GetSafeHwnd(), IDCANCEL));
                SetText(1121, "2454");
                sheetsteps::Notify(Page(), 1121, EN_KILLFOCUS);
            },
            0},
        {"empty and Next",
            [this] {
                SetText(1121, "");
                Press(ID_WIZNEXT);
            },
            0},
        {"search cancelled", [this] { Click(1101); }, 1},
        {"Alt+X disabled",
            [this] {
                ::EnableWindow(::GetDlgItem(Page(), 1101), FALSE);
                Key(WM_SYSKEYDOWN, 'X', 1121);
            },
            0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        Start();
        Reload();
        int nSearches = 0;
        m_run.Run([&] { return m_pSheet->DoModal(); },
            {[&](HWND) {
                 c.act();
                 Press(IDCANCEL);
             },
                [&](HWND hSearch) {
                    ++nSearches;
                    ::SendMessage(hSearch, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                }});
        EXPECT_EQ(Symbol(), "2330.TW");
        EXPECT_EQ(nSearches, c.nSearches);
    }
}

// A copy without a symbol shows what the quote hub gives as its watch
// list's first, and keeps it at once.
TEST_F(TickWizardPagesTest, ACopyWithoutASymbolTakesItsListsFirst)
{
    Start();
    Copy()->CheckSymbol("", TRUE, FALSE);
    Copy()->SetListID(CListID(5, "2454.TW,2317.TW"));
    Reload();
    CString strFirst;
    g_pStockMgr->GetListFirstSymbol(strFirst, Copy()->GetListID(1));
    ASSERT_FALSE(strFirst.IsEmpty());
    CString strShown, strStored;
    Run([&](HWND) {
        strShown = Text(1121);
        strStored = Symbol();
        Press(IDCANCEL);
    });
    EXPECT_EQ(strStored, strFirst);
    EXPECT_EQ(strShown.Left(strShown.Find(' ')), strFirst.Left(strFirst.Find('.')));
}

// Kind 4's caption 價量表 begins kind 21's 價量表二: with 21 rotating, kind 4
// is still offered and can be added, as entries are known by their kind.
TEST_F(TickWizardPagesTest, AKindWhoseCaptionBeginsAnothersCanStillBeAdded)
{
    Start();
    CUIntArray kinds;
    kinds.Add(21);
    Copy()->SetRotatePaneIDs(kinds);
    Copy()->SetSelectRotatePaneIDs(CUIntArray());
    Reload();
    Run([&](HWND) {
        for (int i = 0; i < 4; ++i)
            Press(ID_WIZNEXT);
        const std::vector<DWORD_PTR> available = sheetsteps::ListData(Page(), 1202);
        const auto it = std::find(available.begin(), available.end(), DWORD_PTR {4});
        if (it != available.end()) {
            sheetsteps::Select(Page(), 1202, static_cast<int>(it - available.begin()));
            Click(1101);
        }
        Press(ID_WIZFINISH);
    });
    EXPECT_EQ(Ids(Copy()->GetRotatePaneIDs()), (std::vector<UINT> {21, 4}));
}
