#include "panes/AdvModeData.h"
#include "panes/BarModeData.h"

#include "base/TextUtil.h"
#include "tests/modesettings/SheetSteps.h"
#include "tests/modesettings/WizardSheetFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

const int kBarIndex = 1;
const int kAdvIndex = 2;

void Fill(CUIntArray& ids, const std::vector<UINT>& values)
{
    ids.RemoveAll();
    for (UINT n : values)
        ids.Add(n);
}

// Ids nFirst up to nEnd, less those left out.
std::vector<DWORD_PTR> IdRun(DWORD_PTR nFirst, DWORD_PTR nEnd, const std::vector<DWORD_PTR>& leftOut = {})
{
    std::vector<DWORD_PTR> out;
    for (DWORD_PTR n = nFirst; n < nEnd; ++n) {
        if (std::find(leftOut.begin(), leftOut.end(), n) == leftOut.end())
            out.push_back(n);
    }
    return out;
}

// The index bar's and the advance/decline chart's wizard pages.
class IndexWizardPagesTest : public CWizardSheetFixture {
protected:
    CBarModeData* Bar() { return dynamic_cast<CBarModeData*>(m_pSheet->GetModeData(2)); }
    CAdvModeData* Adv() { return dynamic_cast<CAdvModeData*>(m_pSheet->GetModeData(3)); }
    void Reload(int nIndex)
    {
        for (CModePropertyPage* pPage : m_pPage->GetModePages(nIndex))
            m_pSheet->LoadPage(pPage);
    }
    std::vector<bool> Checks(int nID) const { return sheetsteps::ListChecks(Page(), nID); }
    void SelectData(int nID, DWORD_PTR nData)
    {
        const std::vector<DWORD_PTR> data = sheetsteps::ListData(Page(), nID);
        const auto it = std::find(data.begin(), data.end(), nData);
        ASSERT_NE(it, data.end()) << nData;
        sheetsteps::Select(Page(), nID, static_cast<int>(it - data.begin()));
    }
    void ChooseCategory(int nCategory)
    {
        ::SendMessage(::GetDlgItem(Page(), 1242), CB_SETCURSEL, static_cast<WPARAM>(nCategory), 0);
        sheetsteps::Notify(Page(), 1242, CBN_SELENDOK);
    }
    int Selected(int nID) const { return static_cast<int>(::SendMessage(::GetDlgItem(Page(), nID), CB_GETCURSEL, 0, 0)); }
};

} // namespace

// The bar opens with its items in order less an id of no category, the
// ticks of "Select" and the shown category less what is chosen; a removed
// item of another category comes back only with its category; moves keep
// the ticks, and Finish writes both lists in list order.
TEST_F(IndexWizardPagesTest, TheItemPageChoosesOrdersAndTicksTheBarsItems)
{
    StartOn(kBarIndex, true);
    Fill(Bar()->GetBarIDs(), {3, 999, 102, 5});
    Fill(Bar()->GetSelect(), {3, 7, 5});
    Reload(kBarIndex);
    std::vector<DWORD_PTR> loaded, available, afterRemove, category1, chosen;
    std::vector<bool> loadedChecks, movedChecks;
    const INT_PTR nResult = Run([&](HWND) {
        loaded = sheetsteps::ListData(Page(), 1203);
        loadedChecks = Checks(1203);
        available = sheetsteps::ListData(Page(), 1202);
        sheetsteps::Select(Page(), 1203, 1);
        Click(1102);
        afterRemove = sheetsteps::ListData(Page(), 1202);
        ChooseCategory(1);
        category1 = sheetsteps::ListData(Page(), 1202);
        sheetsteps::Select(Page(), 1203, 0);
        SelectData(1202, 101);
        Click(1101);
        SelectData(1202, 104);
        sheetsteps::Notify(Page(), 1202, LBN_DBLCLK);
        Click(1103);
        chosen = sheetsteps::ListData(Page(), 1203);
        movedChecks = Checks(1203);
        Save("wizard-bar-items");
        Press(ID_WIZNEXT);
        Press(ID_WIZFINISH);
    });
    EXPECT_EQ(nResult, ID_WIZFINISH);
    EXPECT_EQ(loaded, (std::vector<DWORD_PTR>{3, 102, 5}));
    EXPECT_EQ(loadedChecks, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(available, IdRun(1, 14, {3, 5}));
    EXPECT_EQ(afterRemove, available) << "102 is not of the shown category";
    EXPECT_EQ(category1, IdRun(101, 114)) << "and comes back with its own";
    EXPECT_EQ(chosen, (std::vector<DWORD_PTR>{3, 104, 101, 5})) << "each after the selected entry, then 104 up";
    EXPECT_EQ(movedChecks, (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(sheetsteps::Ids(Bar()->GetBarIDs()), (std::vector<UINT>{3, 104, 101, 5}));
    EXPECT_EQ(sheetsteps::Ids(Bar()->GetSelect()), (std::vector<UINT>{3, 104, 101, 5}));
    EXPECT_TRUE(m_run.m_boxes.empty());
}

// The defaults give item 3 alone, ticked; an item named as a chosen one
// begins, its whole name here, is an item of its own and may be added.
TEST_F(IndexWizardPagesTest, ItemsAreKnownByIdNotByTheBeginningOfTheirNames)
{
    StartOn(kBarIndex, true);
    std::vector<CString> texts;
    std::vector<DWORD_PTR> chosen;
    bool bAddOffered = false;
    Run([&](HWND) {
        texts = sheetsteps::ListTexts(Page(), 1203);
        HWND hAvailable = ::GetDlgItem(Page(), 1202);
        const CString strPrefix = LoadResString(43003);
        const int nItem = static_cast<int>(
            ::SendMessage(hAvailable, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(strPrefix))));
        ::SendMessage(hAvailable, LB_SETITEMDATA, static_cast<WPARAM>(nItem), 4);
        sheetsteps::Select(Page(), 1202, nItem);
        bAddOffered = sheetsteps::Enabled(Page(), 1101);
        Click(1101);
        chosen = sheetsteps::ListData(Page(), 1203);
        Press(IDCANCEL);
    });
    EXPECT_EQ(texts, (std::vector<CString>{LoadResString(43003)}));
    EXPECT_TRUE(bAddOffered);
    EXPECT_EQ(chosen, (std::vector<DWORD_PTR>{3, 4}));
}

// An empty bar and a bar with nothing ticked refuse Finish, from the font
// page too, and show the item page.
TEST_F(IndexWizardPagesTest, AnEmptyOrUntickedBarRefusesFinishOnTheItemPage)
{
    StartOn(kBarIndex, true);
    std::vector<int> pages;
    Run([&](HWND) {
        auto* pList = static_cast<CCheckListBox*>(CWnd::FromHandlePermanent(::GetDlgItem(Page(), 1203)));
        pList->SetCheck(0, 0);
        Press(ID_WIZNEXT);
        Press(ID_WIZFINISH);
        pages.push_back(m_pSheet->GetActiveIndex());
        sheetsteps::Select(Page(), 1203, 0);
        Click(1102);
        Press(ID_WIZFINISH);
        pages.push_back(m_pSheet->GetActiveIndex());
        Press(IDCANCEL);
    });
    EXPECT_EQ(pages, (std::vector<int>{1, 1}));
    EXPECT_EQ(m_run.m_boxes, (std::vector<CString>{LoadResString(43503), LoadResString(43502)}));
    EXPECT_EQ(sheetsteps::Ids(Bar()->GetBarIDs()), (std::vector<UINT>{3})) << "the copy keeps its items";
}

// A loaded series the list does not offer shows the first entry, fixes
// type 2 and clears the overlap, and stays until another is picked; the
// overlap box is the first series' only, and keeps its state while off.
TEST_F(IndexWizardPagesTest, TheChartPageShowsAndKeepsTheLoadedSeries)
{
    struct Case {
        int nAdvID;
        int nType;
        int bOverlap;
        int nWidth;
        int nShown;
        bool bTypesOn;
        bool bOverlapOn;
        int nTypeShown;
        bool bOverlapShown;
        int nWidthShown;
    } const cases[] = {
        {11, 1, 1, 3, 0, false, true, 2, false, 2},
        {12, 1, 0, 1, 0, false, true, 2, false, 0},
        {1, 1, 1, 5, 0, true, true, 1, true, 4},
        {4, 2, 1, 7, 3, true, false, 2, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nAdvID);
        StartOn(kAdvIndex, true);
        Adv()->SetAdvID(c.nAdvID);
        Adv()->SetType(c.nType);
        Adv()->SetOverlap(c.bOverlap);
        Adv()->SetLineWidth(c.nWidth);
        Reload(kAdvIndex);
        int nShown = -2, nWidth = -2;
        bool bType1On = true, bType2On = true, bOverlapOn = false, bOverlap = false, bType1 = false, bType2 = false;
        Run([&](HWND) {
            nShown = Selected(1242);
            bType1On = sheetsteps::Enabled(Page(), 1161);
            bType2On = sheetsteps::Enabled(Page(), 1162);
            bOverlapOn = sheetsteps::Enabled(Page(), 1183);
            bOverlap = sheetsteps::Checked(Page(), 1183);
            bType1 = sheetsteps::Checked(Page(), 1161);
            bType2 = sheetsteps::Checked(Page(), 1162);
            nWidth = Selected(1243);
            Press(ID_WIZFINISH);
        });
        EXPECT_EQ(nShown, c.nShown);
        EXPECT_EQ(bType1On, c.bTypesOn);
        EXPECT_EQ(bType2On, c.bTypesOn);
        EXPECT_EQ(bOverlapOn, c.bOverlapOn);
        EXPECT_EQ(bOverlap, c.bOverlapShown);
        EXPECT_EQ(bType1, c.nTypeShown == 1);
        EXPECT_EQ(bType2, c.nTypeShown == 2);
        EXPECT_EQ(nWidth, c.nWidthShown);
        EXPECT_EQ(Adv()->GetAdvID(), c.nAdvID);
        EXPECT_EQ(Adv()->GetType(), c.nTypeShown);
        EXPECT_EQ(Adv()->GetOverlap(), c.bOverlapShown ? 1 : 0);
        EXPECT_EQ(Adv()->GetLineWidth(), c.nWidth);
    }
}

// Picking a series turns the types on and the overlap box by the series.
TEST_F(IndexWizardPagesTest, TheChartPageSetsSeriesOverlapTypeAndWidth)
{
    StartOn(kAdvIndex, true);
    Adv()->SetAdvID(12);
    Reload(kAdvIndex);
    bool bOverlapOnSecond = true, bTypesOn = false;
    const INT_PTR nResult = Run([&](HWND) {
        Choose(1242, 1);
        bOverlapOnSecond = sheetsteps::Enabled(Page(), 1183);
        bTypesOn = sheetsteps::Enabled(Page(), 1161) && sheetsteps::Enabled(Page(), 1162);
        Choose(1242, 0);
        SetButton(1183, true);
        ::SendMessage(::GetDlgItem(Page(), 1161), BM_SETCHECK, BST_UNCHECKED, 0);
        SetButton(1162, true);
        Choose(1243, 2);
        Save("wizard-adv-chart");
        Press(ID_WIZFINISH);
    });
    EXPECT_EQ(nResult, ID_WIZFINISH);
    EXPECT_FALSE(bOverlapOnSecond);
    EXPECT_TRUE(bTypesOn);
    EXPECT_EQ(Adv()->GetAdvID(), 1);
    EXPECT_EQ(Adv()->GetOverlap(), 1);
    EXPECT_EQ(Adv()->GetType(), 2);
    EXPECT_EQ(Adv()->GetLineWidth(), 3);
}
