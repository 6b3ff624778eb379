/*
 * Drives the dialog in which the user picks a list of symbols to compare with and marks its
 * entries. Each test builds the dialog from a benchmark list and a related list and starts it
 * through Run, which works on the controls while DoModal is active and makes sure that it ends.
 * The results are then read from the dialog object, which outlives its window.
 */
#include "pages/controls/SymbolListSelectDlg.h"

#include "base/TextUtil.h"
#include "tests/app/TestApp.h"
#include "platform/user/ModalResponder.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Holds the two lists given to the dialogs and the texts of the notices they raise. The lists
// differ in length, two entries against three, so an entry count tells which one is shown.
class SymbolListSelectDlgTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        // The dialog's notices go through the program's message box.
        zultest::InstallAppWindowCalls();
        m_benchmarks.Add("TSE.TW", TRUE);
        m_benchmarks.Add("OTC.TW", FALSE);
        m_related.Add("2317.TW", TRUE);
        m_related.Add("2454.TW", TRUE);
        m_related.Add("0050.TW", FALSE);
    }
    // Runs the dialog; ACT works on it once it shows and closes it. The
    // message boxes it raises are answered and kept.
    INT_PTR Run(CSymbolListSelectDlg& dlg, const std::function<void(HWND)>& act)
    {
        // The responder lives as long as this call. It sees each modal request while DoModal runs
        // and tells the kinds apart, because a notice can come up while act is still working on
        // the dialog.
        CScopedModalResponder answer([&](const CModalRequest& request, INT_PTR* result) {
            if (request.kind == ZUL_MODAL_MESSAGEBOX) {
                // The text is kept for the test to check, and the box is answered with OK at once,
                // since no user is there to close it.
                m_messages.push_back(request.text.GetString());
                *result = IDOK;
                return true;
            }
            // Takes only the dialog under test, so act is never run on another window.
            if (request.kind != ZUL_MODAL_DIALOG || request.hwnd != dlg.GetSafeHwnd())
                return false;
            act(request.hwnd);
            // If act left the dialog open, Cancel closes it; otherwise DoModal would go on
            // waiting.
            if (::IsWindow(request.hwnd))
                ::SendMessage(request.hwnd, WM_COMMAND, IDCANCEL, 0);
            // No result is set here, so DoModal returns the code the dialog itself ended with,
            // such as IDOK.
            return false;
        });
        return dlg.DoModal();
    }
    static CCheckListBox* List(HWND hDlg)
    {
        // FromHandlePermanent finds only controls that have a lasting C++ object, and the cast
        // gives null when the class is another one.
        return dynamic_cast<CCheckListBox*>(
            CWnd::FromHandlePermanent(::GetDlgItem(hDlg, SYMBOLLISTSELECTDLG_LIST)));
    }
    static CComboBox* Combo(HWND hDlg)
    {
        return dynamic_cast<CComboBox*>(CWnd::FromHandlePermanent(::GetDlgItem(hDlg, SYMBOLLISTSELECTDLG_COMBO)));
    }
    static void Choose(HWND hDlg, int nItem)
    {
        // SetCurSel sends no notification to the parent, so the selection change is sent
        // separately; without it the dialog would not switch lists.
        Combo(hDlg)->SetCurSel(nItem);
        ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(SYMBOLLISTSELECTDLG_COMBO, CBN_SELCHANGE),
            reinterpret_cast<LPARAM>(::GetDlgItem(hDlg, SYMBOLLISTSELECTDLG_COMBO)));
    }
    // Gives the marks as 0 and 1 in list order. The list must not be null.
    static std::vector<int> Checks(const CCheckSymbolList* pList)
    {
        std::vector<int> checks;
        for (int i = 0; i < pList->GetCount(); ++i)
            checks.push_back(pList->IsChecked(i) ? 1 : 0);
        return checks;
    }

    CCheckSymbolList m_benchmarks {CHECKSYMBOLLIST_BENCHMARK};
    CCheckSymbolList m_related {CHECKSYMBOLLIST_RELATED};
    std::vector<std::string> m_messages;
};

} // namespace

TEST_F(SymbolListSelectDlgTest, MarksMadeBeforeASwitchOfListsAreKept)
{
    // The first two arguments are the enabled state and the index of the list shown first; here 1
    // is the related list.
    CSymbolListSelectDlg dlg(1, 1, m_benchmarks, m_related, NULL);
    const INT_PTR nResult = Run(dlg, [&](HWND hDlg) {
        ASSERT_EQ(Combo(hDlg)->GetCount(), 2);
        EXPECT_TRUE(::IsWindowEnabled(Combo(hDlg)->GetSafeHwnd()));
        // The item data of a combo entry holds the list's index.
        ASSERT_EQ(Combo(hDlg)->GetItemData(Combo(hDlg)->GetCurSel()), 1u);
        CCheckListBox* pList = List(hDlg);
        ASSERT_EQ(pList->GetCount(), 3);
        EXPECT_EQ(pList->GetCheck(1), 1);
        SaveWindowPng(hDlg, "pages/symbol-list-select");
        // The related marks go from 1, 1, 0 to 1, 0, 1. The switch right after has to store them
        // before the control is filled with the other list.
        pList->SetCheck(1, 0);
        pList->SetCheck(2, 1);
        Choose(hDlg, 0);
        ASSERT_EQ(pList->GetCount(), 2);
        // The benchmark marks become 1, 1, again stored by the switch that follows.
        pList->SetCheck(1, 1);
        Choose(hDlg, 1);
        EXPECT_EQ(pList->GetCheck(1), 0) << "the related list keeps what was unmarked";
        EXPECT_EQ(pList->GetCheck(2), 1);
        // OK is pressed with the benchmark list showing, so the list index read below is 0
        // although the dialog was opened with 1.
        Choose(hDlg, 0);
        ::SendMessage(hDlg, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(dlg.GetEnabled(), 1);
    EXPECT_EQ(dlg.GetListIndex(), 0);
    EXPECT_EQ(Checks(dlg.GetResultList(0)), (std::vector<int>{1, 1}));
    EXPECT_EQ(Checks(dlg.GetResultList(1)), (std::vector<int>{1, 0, 1}));
    // There are two lists, so index 2 gives null.
    EXPECT_EQ(dlg.GetResultList(2), nullptr);
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(SymbolListSelectDlgTest, AnEmptyBenchmarkListLeavesOnlyTheRelatedListToChoose)
{
    // Asks for list 0, the benchmarks, but that list is empty.
    CSymbolListSelectDlg dlg(1, 0, CCheckSymbolList(CHECKSYMBOLLIST_BENCHMARK), m_related, NULL);
    Run(dlg, [&](HWND hDlg) {
        ASSERT_EQ(Combo(hDlg)->GetCount(), 1);
        CString strText;
        Combo(hDlg)->GetLBText(0, strText);
        EXPECT_STREQ(strText, LoadResString(60521));
        EXPECT_EQ(Combo(hDlg)->GetCurSel(), 0);
        // With a single entry there is nothing to choose, so the combo box is disabled.
        EXPECT_FALSE(::IsWindowEnabled(Combo(hDlg)->GetSafeHwnd()));
        // The three related symbols are shown although index 0 was asked for.
        EXPECT_EQ(List(hDlg)->GetCount(), 3);
    });
    // The code above leaves the dialog open, so Run cancels it, and the index stays as passed in
    // although the other list was shown.
    EXPECT_EQ(dlg.GetListIndex(), 0) << "Cancel changes nothing";
}

TEST_F(SymbolListSelectDlgTest, OkWithNothingMarkedSaysSoUnlessComparingIsOff)
{
    CSymbolListSelectDlg dlg(1, 1, m_benchmarks, m_related, NULL);
    const INT_PTR nResult = Run(dlg, [&](HWND hDlg) {
        CCheckListBox* pList = List(hDlg);
        // Unmarks every entry of the related list, the one shown here.
        for (int i = 0; i < pList->GetCount(); ++i)
            pList->SetCheck(i, 0);
        ::SendMessage(hDlg, WM_COMMAND, IDOK, 0);
        // With comparing on and nothing marked, OK raises a notice and the dialog stays open.
        ASSERT_TRUE(::IsWindow(hDlg));
        ASSERT_EQ(m_messages.size(), 1u);
        EXPECT_STREQ(m_messages[0].c_str(), LoadResString(43516));
        ::SendMessage(::GetDlgItem(hDlg, SYMBOLLISTSELECTDLG_ENABLE), BM_SETCHECK, BST_UNCHECKED, 0);
        ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(SYMBOLLISTSELECTDLG_ENABLE, BN_CLICKED),
            reinterpret_cast<LPARAM>(::GetDlgItem(hDlg, SYMBOLLISTSELECTDLG_ENABLE)));
        // BM_SETCHECK alone sends no click notification, so BN_CLICKED is sent after it. The
        // handler then disables both the list and the combo box.
        EXPECT_FALSE(::IsWindowEnabled(pList->GetSafeHwnd()));
        EXPECT_FALSE(::IsWindowEnabled(Combo(hDlg)->GetSafeHwnd()));
        ::SendMessage(hDlg, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(dlg.GetEnabled(), 0);
    // The marks are taken over even with comparing off: all three entries come back unmarked.
    EXPECT_EQ(Checks(dlg.GetResultList(1)), (std::vector<int>{0, 0, 0}));
    // Still the one notice from the first OK; the second OK passed without another.
    EXPECT_EQ(m_messages.size(), 1u);
}
