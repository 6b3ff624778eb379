/*
 * Runs the news settings sheet over a simulated market and checks its display page and its filter
 * page with the provider and category trees. The tests plant settings in the copy the sheet holds,
 * open the sheet, and act on it through button presses and direct calls on the trees; OK then
 * writes the pages back to that copy. What the windows show is read into locals during the run,
 * while the copy is read afterwards. Button 1116 leads to the filter page at index 1 and 1115 to
 * the display page at index 0, and the filter page has to be current when its trees are fetched.
 */
#include "modesettings/NewsModeSheet.h"

#include "base/TextUtil.h"
#include "platform/mfc/PropertySheetCodes.h"
#include "tests/modesettings/ModeSettingsDesktop.h"
#include "tests/modesettings/SheetSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace sheetsteps;

// The order is kept, so comparing the result checks the sequence of the codes as well as which
// ones are there.
std::vector<std::string> Codes(const CStringArray& codes)
{
    std::vector<std::string> out;
    for (INT_PTR i = 0; i < codes.GetSize(); ++i)
        out.push_back(codes[i].GetString());
    return out;
}

// Whatever the array held before is removed first, so the codes given are the only ones in it.
void Fill(CStringArray& codes, std::initializer_list<const char*> texts)
{
    codes.RemoveAll();
    for (const char* psz : texts)
        codes.Add(psz);
}

// The index counts from 0 and is that of the page shown at the moment of the call.
int PageIndex(HWND hSheet)
{
    return static_cast<int>(::SendMessage(hSheet, PSM_HWNDTOINDEX, reinterpret_cast<WPARAM>(Page(hSheet)), 0));
}

// The news sheet over the simulated market's providers and categories.
class NewsModeSheetTest : public CModeSettingsDesktop {
protected:
    // The cast gives null while another page is current, so callers press 1116 first.
    static CNewsFilterPage* FilterPage(HWND hSheet)
    {
        return dynamic_cast<CNewsFilterPage*>(CWnd::FromHandle(Page(hSheet)));
    }
};

} // namespace

// Saved codes come back checked whatever their case, a parent with some of
// its children shows partly checked, and OK writes the codes as the trees
// have them: the vanished one dropped, the parent kept with its child.
TEST_F(NewsModeSheetTest, TheFilterPageShowsAndSavesTheTreesChecks)
{
    CNewsModeSheet sheet(nullptr);
    // The copy belongs to the sheet object, not to its window, so it can still be read after the
    // dialog has closed.
    CNewsModeData* pCopy = sheet.GetNewsModeData();
    pCopy->SetFilterProvider(1);
    // "mops" differs from the tree's "MOPS" only in case and must come back checked; "GONE" has no
    // item in the tree and so is missing from what OK saves.
    Fill(pCopy->GetProviderArray(), {"mops", "GONE"});
    pCopy->SetFilterCat(1);
    Fill(pCopy->GetCatArray(), {"TWS", "tws01"});
    std::vector<int> pages;
    int nMops = -1, nCna = -1, nTws = -1, nTws02 = -1;
    HTREEITEM hTwsParent = nullptr, hTws = nullptr;
    const INT_PTR nResult = Run(sheet, [&](HWND hSheet) {
        // Going there, back and there again gives the indexes 1, 0, 1 and ends on the filter page,
        // which the tree access below needs.
        for (int nID : {1116, 1115, 1116}) {
            Press(hSheet, nID);
            pages.push_back(PageIndex(hSheet));
        }
        const CNewsFilterTrees& trees = FilterPage(hSheet)->GetTrees();
        CCheckTreeCtrl& providers = *trees.GetProviderTree();
        CCheckTreeCtrl& categories = *trees.GetCategoryTree();
        nMops = providers.GetCheckImage(trees.FindItem(providers, "MOPS"));
        nCna = providers.GetCheckImage(trees.FindItem(providers, "CNA"));
        hTws = trees.FindItem(categories, "TWS");
        nTws = categories.GetCheckImage(hTws);
        nTws02 = categories.GetCheckImage(trees.FindItem(categories, "TWS02"));
        hTwsParent = categories.GetParentItem(trees.FindItem(categories, "TWS02"));
        ::RedrawWindow(hSheet, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        SaveWindowPng(hSheet, "modesettings/news-filter");
        Press(hSheet, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(pages, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(nMops, CHECKTREE_ALL);
    EXPECT_EQ(nCna, CHECKTREE_NONE);
    // TWS01 is checked and TWS02 is not, so their parent TWS is partly checked although its own
    // code was in the saved list.
    EXPECT_EQ(nTws, CHECKTREE_SOME);
    EXPECT_EQ(nTws02, CHECKTREE_NONE);
    EXPECT_EQ(hTwsParent, hTws);
    // The saved text is the tree's spelling, "MOPS", not the "mops" that was planted.
    EXPECT_EQ(Codes(pCopy->GetProviderArray()), (std::vector<std::string>{"MOPS"}));
    EXPECT_EQ(Codes(pCopy->GetCatArray()), (std::vector<std::string>{"TWS", "TWS01"}));
    EXPECT_EQ(pCopy->GetFilterProvider(), 1);
}

// A filter box over an empty tree refuses OK with its message and shows the
// filter page; unchecking the box clears its tree, and the last check
// taken off a tree unchecks its box.
TEST_F(NewsModeSheetTest, AFilterOverAnEmptyTreeIsRefused)
{
    CNewsModeSheet sheet(nullptr);
    CNewsModeData* pCopy = sheet.GetNewsModeData();
    pCopy->SetFilterProvider(1);
    Fill(pCopy->GetProviderArray(), {"CNA"});
    pCopy->SetFilterCat(1);
    Fill(pCopy->GetCatArray(), {"MAC"});
    int nPageAfterRefusal = -1;
    bool bTreeCleared = false, bBoxFollowedTree = false;
    const INT_PTR nResult = Run(sheet, [&](HWND hSheet) {
        Press(hSheet, 1116);
        HWND hPage = Page(hSheet);
        const CNewsFilterTrees& trees = FilterPage(hSheet)->GetTrees();
        CCheckTreeCtrl& categories = *trees.GetCategoryTree();
        // This empties the tree and leaves its filter box ticked, which is the state OK refuses.
        // Toggling items one by one behaves differently, as shown further down.
        categories.SetAllItems(CHECKTREE_NONE);
        // The display page is brought up before OK, so index 1 afterwards proves that the refusal
        // switched back to the filter page.
        Press(hSheet, 1115);
        Press(hSheet, IDOK);
        nPageAfterRefusal = PageIndex(hSheet);
        SetButton(hPage, 1181, false);
        bTreeCleared = !trees.GetProviderTree()->IsAnyChecked();
        // The first toggle checks IND and the second takes the tree's last check off again, which
        // must untick box 1182.
        categories.Toggle(trees.FindItem(categories, "IND"));
        categories.Toggle(trees.FindItem(categories, "IND"));
        bBoxFollowedTree = !Checked(hPage, 1182);
        // The box is ticked again and one item checked, so the category filter is valid and the
        // second OK goes through.
        SetButton(hPage, 1182, true);
        categories.Toggle(trees.FindItem(categories, "MAC01"));
        Press(hSheet, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
    // One message over both presses of OK: the first was refused and the second was not.
    EXPECT_EQ(m_run.m_boxes, (std::vector<CString>{LoadResString(43514)}));
    EXPECT_EQ(nPageAfterRefusal, 1);
    EXPECT_TRUE(bTreeCleared);
    EXPECT_TRUE(bBoxFollowedTree);
    EXPECT_EQ(pCopy->GetFilterProvider(), 0);
    EXPECT_TRUE(pCopy->GetProviderArray().IsEmpty());
    // Only MAC01 was toggled, yet MAC is saved too, because a parent is kept along with its
    // checked child.
    EXPECT_EQ(Codes(pCopy->GetCatArray()), (std::vector<std::string>{"MAC", "MAC01"}));
}

// The display page's rules as a table: the layout's radio and speed box, a
// speed out of range shown as the second entry, and what OK writes (no
// layout radio leaves the box and the layout as they were).
TEST_F(NewsModeSheetTest, TheDisplayPageShowsAndSavesTheLayout)
{
    // Within range the entry shown is the speed minus 1, so speed 3 shows entry 2; speeds 9 and 0
    // both show entry 1. The speed box is on for types 3 and 5 and off for 1 and 2. Types 1 to 3
    // write a detail value of 0 or 1, while type 5 leaves the planted 7.
    const struct {
        int nType, nSpeed;
        bool bSpeedOn;
        int nSpeedShown;
        int nTypeSaved, nDetailSaved;
    } kCases[] = {
        {1, 1, false, 0, 1, 0},
        {2, 9, false, 1, 2, 1},
        {3, 3, true, 2, 3, 0},
        {5, 0, true, 1, 5, 7},
    };
    for (const auto& c : kCases) {
        CNewsModeSheet sheet(nullptr);
        CNewsModeData* pCopy = sheet.GetNewsModeData();
        pCopy->SetType(c.nType);
        pCopy->SetSpeed(c.nSpeed)->SetShowDetailWnd(7)->SetShowTitle(0);
        pCopy->SetTextFontFace("NoSuchFace");
        bool bSpeedOn = false;
        int nSpeedShown = -1;
        CString strFace;
        Run(sheet, [&](HWND hPage0) {
            HWND hPage = Page(hPage0);
            bSpeedOn = Enabled(hPage, 1244);
            nSpeedShown = static_cast<int>(::SendMessage(::GetDlgItem(hPage, 1244), CB_GETCURSEL, 0, 0));
            // Control ids are per page: 1182 is the title box here and the category filter box on
            // the filter page. The title starts at 0, so reading 1 later shows that OK stored it.
            SetButton(hPage, 1182, true);
            Press(hPage0, IDOK);
        });
        EXPECT_EQ(bSpeedOn, c.bSpeedOn) << c.nType;
        EXPECT_EQ(nSpeedShown, c.nSpeedShown) << c.nType;
        EXPECT_EQ(pCopy->GetType(), c.nTypeSaved) << c.nType;
        EXPECT_EQ(pCopy->m_nShowDetailWnd, c.nDetailSaved) << c.nType;
        EXPECT_EQ(pCopy->GetShowTitle(), 1) << c.nType;
        EXPECT_NE(pCopy->GetTextFontFace(), CString("NoSuchFace")) << "the default face shows and is saved";
    }
}

TEST_F(NewsModeSheetTest, TheDefaultButtonsRestoreAndSaveWhenAsked)
{
    auto* pDefaults = DefaultSettings<CNewsModeData>();
    ASSERT_NE(pDefaults, nullptr);
    for (int nAnswer : {IDYES, IDNO}) {
        const bool bYes = nAnswer == IDYES;
        // The defaults are planted again for each answer, since the Yes pass saves over them.
        pDefaults->SetFilterProvider(1);
        Fill(pDefaults->GetProviderArray(), {"CNA"});
        pDefaults->SetInitFlag(0);
        CNewsModeSheet sheet(nullptr);
        sheet.GetNewsModeData()->SetFilterProvider(0);
        // Starting from the opposite of the expected value makes the check fail if the callback
        // never reads the box.
        bool bFilterShown = !bYes;
        const int nQuestions = RunAnswering(nAnswer, [&] { return sheet.DoModal(); }, [&](HWND hSheet) {
            Press(hSheet, 1116);
            Press(hSheet, MODESHEET_RESTORE_DEFAULTS);
            // The copy had the filter off and the defaults have it on, so the box is ticked after
            // Yes and stays clear after No.
            bFilterShown = Checked(Page(hSheet), 1181);
            Press(hSheet, MODESHEET_SAVE_DEFAULT);
            Press(hSheet, IDCANCEL);
        });
        EXPECT_EQ(nQuestions, 2) << nAnswer;
        EXPECT_EQ(bFilterShown, bYes) << nAnswer;
        EXPECT_EQ(pDefaults->GetInitFlag(), bYes ? 1 : 0) << nAnswer;
        EXPECT_EQ(Codes(pDefaults->GetProviderArray()), (std::vector<std::string>{"CNA"})) << nAnswer;
    }
    // The default pane item is shared, so its news settings are reset rather than left as this
    // test planted them.
    pDefaults->SetDefaults();
}
