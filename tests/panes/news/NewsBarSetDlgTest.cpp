/*
 * Runs the news bar's settings dialog and checks what it shows and what it hands back. Sources and
 * settings are given before DoModal, because the dialog fills its trees from them. A responder
 * acts as the user while the dialog is up: it inspects the controls, changes some and sends OK or
 * Cancel. After DoModal returns, the test reads the outcome with GetSettings or compares tree
 * handles it noted down.
 */
#include "panes/news/NewsBarSetDlg.h"

#include "platform/user/ModalResponder.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class NewsBarSetDlgTest : public CLanguagePackDesktop {
protected:
    // Offers two providers and two top categories, the first with two children. The saved
    // providers are "a1", which matches the offered "A1" despite its case, and "ZZ", which is not
    // offered. Of the children of T1 only C1 is saved.
    void Open(CNewsBarSetDlg& dlg)
    {
        // The first argument of MakeCategory is the parent's code; an empty one makes a top
        // category.
        dlg.SetSources({CNewsBarSetDlg::MakeProvider("A1", "甲社"), CNewsBarSetDlg::MakeProvider("B2", "乙社")},
            {CNewsBarSetDlg::MakeCategory("", "T1", "台股"), CNewsBarSetDlg::MakeCategory("", "T2", "國際"),
                CNewsBarSetDlg::MakeCategory("T1", "C1", "上市"), CNewsBarSetDlg::MakeCategory("T1", "C2", "上櫃")});
        CNewsBarModeData settings;
        settings.SetRows(10);
        settings.SetFilterProvider(1);
        CStringArray providers;
        providers.Add("a1");
        providers.Add("ZZ");
        settings.SetProviders(providers);
        settings.SetFilterCat(1);
        CStringArray categories;
        categories.Add("T1");
        categories.Add("C1");
        settings.SetCategories(categories);
        dlg.SetSettings(settings);
    }
    static std::vector<std::string> Codes(const CStringArray& codes)
    {
        std::vector<std::string> out;
        for (INT_PTR i = 0; i < codes.GetSize(); ++i)
            out.push_back(codes[i].GetString());
        return out;
    }
};

} // namespace

// The saved choice shows as it was: an entitled provider checked, a top
// category with one of its two children checked shown partly checked; OK
// keeps it, without the provider no longer offered.
TEST_F(NewsBarSetDlgTest, TheSavedChoiceComesBackWithoutWhatIsNoLongerOffered)
{
    CNewsBarSetDlg dlg(nullptr);
    Open(dlg);
    // The trees can only be examined in here, while the dialog's windows exist; the closing
    // command is sent last.
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
        CWnd* pDlg = CWnd::FromHandle(request.hwnd);
        // The entries run from 3 to 10 lines, so 10 is at index 10 - 3 = 7.
        EXPECT_EQ(pDlg->SendDlgItemMessage(1242, CB_GETCURSEL), 7) << "ten lines: the last entry";
        CCheckTreeCtrl& providers = dlg.GetProviderTree();
        CCheckTreeCtrl& categories = dlg.GetCategoryTree();
        EXPECT_EQ(providers.GetCheckImage(dlg.FindItem(providers, "A1")), CHECKTREE_ALL);
        EXPECT_EQ(providers.GetCheckImage(dlg.FindItem(providers, "B2")), CHECKTREE_NONE);
        HTREEITEM hTop = dlg.FindItem(categories, "T1");
        EXPECT_EQ(categories.GetCheckImage(hTop), CHECKTREE_SOME);
        EXPECT_EQ(categories.GetParentItem(dlg.FindItem(categories, "C2")), hTop);
        SaveWindowPng(request.hwnd, "util/news-bar-settings");
        ::SendMessage(request.hwnd, WM_COMMAND, IDOK, 0);
        return false;
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    CNewsBarModeData out;
    dlg.GetSettings(out);
    EXPECT_EQ(out.GetRows(), 10);
    // The code comes back in the offered spelling, "A1", and "ZZ" is gone.
    EXPECT_EQ(Codes(out.GetProviders()), (std::vector<std::string> {"A1"}));
    // T1 is only partly checked but is still returned along with C1.
    EXPECT_EQ(Codes(out.GetCategories()), (std::vector<std::string> {"T1", "C1"}));
    EXPECT_TRUE(out.GetFilterProvider());
}

TEST_F(NewsBarSetDlgTest, TheFilterBoxAndItsTreeFollowEachOther)
{
    CNewsBarSetDlg dlg(nullptr);
    Open(dlg);
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
        CWnd* pDlg = CWnd::FromHandle(request.hwnd);
        CCheckTreeCtrl& providers = dlg.GetProviderTree();
        // CheckDlgButton changes the box without notifying the dialog, so the click notification
        // is sent by hand; it is what clears the tree.
        pDlg->CheckDlgButton(1181, BST_UNCHECKED);
        ::SendMessage(request.hwnd, WM_COMMAND, MAKEWPARAM(1181, BN_CLICKED), 0);
        EXPECT_FALSE(providers.IsAnyChecked());
        // The other direction: checking a provider switches the filter box back on.
        providers.Toggle(dlg.FindItem(providers, "B2"));
        EXPECT_EQ(pDlg->IsDlgButtonChecked(1181), static_cast<UINT>(BST_CHECKED));
        ::SendMessage(request.hwnd, WM_COMMAND, IDOK, 0);
        return false;
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    CNewsBarModeData out;
    dlg.GetSettings(out);
    // The saved A1 was cleared along with the box, so B2 is all that remains.
    EXPECT_EQ(Codes(out.GetProviders()), (std::vector<std::string> {"B2"}));
}

// A sub-category goes under the first parent from the previous one's on;
// one whose parent came earlier, and every one after it, stays on top.
TEST_F(NewsBarSetDlgTest, SubCategoriesFollowTheirParentsOrder)
{
    CNewsBarSetDlg dlg(nullptr);
    // D1 goes under T2. The search for the next parent starts there, so C1 does not find T1, which
    // came earlier, and D2 stays on top although its parent T2 exists.
    dlg.SetSources({CNewsBarSetDlg::MakeProvider("A1", "甲社")},
        {CNewsBarSetDlg::MakeCategory("", "T1", "台股"), CNewsBarSetDlg::MakeCategory("", "T2", "國際"),
            CNewsBarSetDlg::MakeCategory("T2", "D1", "美股"), CNewsBarSetDlg::MakeCategory("T1", "C1", "上市"),
            CNewsBarSetDlg::MakeCategory("T2", "D2", "歐股")});
    // Kept outside the responder because the tree is gone once DoModal returns; the handles are
    // then only compared, not used.
    HTREEITEM hD1Parent = nullptr, hT2 = nullptr, hC1Parent = nullptr, hD2Parent = nullptr;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
        CCheckTreeCtrl& categories = dlg.GetCategoryTree();
        hT2 = dlg.FindItem(categories, "T2");
        hD1Parent = categories.GetParentItem(dlg.FindItem(categories, "D1"));
        hC1Parent = categories.GetParentItem(dlg.FindItem(categories, "C1"));
        hD2Parent = categories.GetParentItem(dlg.FindItem(categories, "D2"));
        ::SendMessage(request.hwnd, WM_COMMAND, IDCANCEL, 0);
        return false;
    });
    dlg.DoModal();
    EXPECT_EQ(hD1Parent, hT2);
    // A null parent means that the item stands at the top level.
    EXPECT_EQ(hC1Parent, nullptr);
    EXPECT_EQ(hD2Parent, nullptr);
}

