/*
 * Compares the indicator dialog with a hand-written table of the indicators allowed for each
 * symbol type and sub type, then works the dialog as a person would. Table() builds the expected
 * rows with Range() and Join(), and the first test asks an unshown dialog about each of them. The
 * other two open the dialog through Run(), which performs the given actions in the modal window,
 * and then read back the indicator and the switch.
 */
#include "panes/tick/TickIndicatorDlg.h"

#include "platform/user/ModalResponder.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

namespace {

std::vector<int> Range(int a, int b)
{
    // Both ends are included, so Range(1, 8) gives eight numbers; a start above the end gives
    // none.
    std::vector<int> out;
    for (int n = a; n <= b; ++n)
        out.push_back(n);
    return out;
}

std::vector<int> Join(std::initializer_list<std::vector<int>> parts)
{
    // Keeps the order of the parts and drops no duplicates. The order matters, since the first
    // number of a row is the expected default.
    std::vector<int> out;
    for (const std::vector<int>& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// One expected row. Sub type 603 stands for each sub type that has no row of its own, and inds is
// in list order.
struct Row {
    int nType;
    int nSubType;
    std::vector<int> inds;
};

// The table written out with its ranges expanded.
std::vector<Row> Table()
{
    // Shared by the four sub types of type 6 that have their own row. It stops at 48 where the
    // general row of type 6 goes on to 50.
    const std::vector<int> futures = {1, 2, 47, 48, 7, 8, 37, 63};
    std::vector<Row> rows = {
        {1, 603, Join({Range(1, 8), {78}})},
        {2, 603, Join({Range(9, 15), {45, 17, 18, 5, 6, 19, 20}, Range(23, 35), {7, 8, 65, 66}})},
        {3, 603, Join({Range(9, 12), {5, 6, 19, 20}, Range(23, 36), {7, 8}})},
        {4, 603, {9, 10, 11, 12, 31, 32, 33, 34, 35, 7, 8}},
        {5, 603, {}},
        {6, 603, Join({{1, 2}, Range(47, 50), {7, 8, 37, 63}, Range(38, 43)})},
        {6, 301, futures},
        {6, 302, futures},
        {6, 303, futures},
        {6, 304, futures},
        {7, 603, {}},
        {8, 603, Join({Range(1, 8), {37, 63}, Range(38, 43)})},
        {9, 603,
            Join({{1, 2}, Range(47, 50), {7, 8}, Range(38, 43), {44, 62, 55, 60, 57, 51, 52, 53, 54, 58, 56, 61, 59}})},
        {11, 603, Join({Range(13, 15), {45, 17, 18, 31, 32, 34, 35, 7, 8}})},
        {12, 603, {7, 8, 78}},
        {13, 603, {37, 63, 7, 8}},
        {14, 603, {}},
        {15, 603, {9, 10, 11, 12, 31, 32, 33, 34, 35, 7, 8}},
    };
    // These types are known but allow nothing. Type 10 is left out of the table on purpose and is
    // checked separately as an unknown type.
    for (int nType = 16; nType <= 27; ++nType)
        rows.push_back({nType, 603, {}});
    return rows;
}

// The dialog and the indicators' names come from the language pack.
class TickIndicatorDlgTest : public CLanguagePackDesktop {
protected:
    // The dialog run with a person doing ACT, then what OK or Cancel left.
    INT_PTR Run(CTickIndicatorDlg& dlg, const std::function<void(HWND)>& act)
    {
        // The answer runs while DoModal() is waiting. If act has not closed the dialog it is
        // cancelled here, as otherwise DoModal() would not return.
        CScopedModalResponder answer([&](const CModalRequest& request, INT_PTR*) {
            if (request.kind != ZUL_MODAL_DIALOG)
                return false;
            act(request.hwnd);
            if (::IsWindow(request.hwnd))
                ::SendMessage(request.hwnd, WM_COMMAND, IDCANCEL, 0);
            return false;
        });
        return dlg.DoModal();
    }
    static HWND List(HWND hDlg) { return ::GetDlgItem(hDlg, TICKINDICATORDLG_LIST); }
    static int SelectedData(HWND hDlg)
    {
        // Without a selection the list answers LB_ERR, which is negative, and this gives -1.
        // Otherwise the indicator is the item's data, not its position: in type 2's list position
        // 2 holds 11.
        const LRESULT nSel = ::SendMessage(List(hDlg), LB_GETCURSEL, 0, 0);
        return nSel < 0 ? -1 : static_cast<int>(::SendMessage(List(hDlg), LB_GETITEMDATA, nSel, 0));
    }
};

} // namespace

TEST_F(TickIndicatorDlgTest, TheTableAllowsEachRowsIndicatorsAndDefaultsToItsFirst)
{
    // Never shown; the constructor's values play no part, because each query names its own type
    // and sub type.
    const CTickIndicatorDlg dlg(1, 0, 0, 0, NULL);
    for (const Row& row : Table()) {
        // A row for every sub type answers sub types without their own row.
        const std::vector<int> subTypes = row.nSubType == 603 ? std::vector<int> {603, 0, 999} : std::vector<int> {row.nSubType};
        for (int nSub : subTypes) {
            // Sub type 0 of type 6 is not judged here; the general row is still tried with 603 and
            // 999.
            if (row.nType == 6 && nSub == 0)
                continue;
            const std::set<int> allowed(row.inds.begin(), row.inds.end());
            // Reaches past both ends of the numbers in the table, the highest being 78, so an
            // indicator allowed by mistake is noticed as well as a missing one.
            for (int n = -1; n <= 90; ++n)
                EXPECT_EQ(dlg.IsIndicatorAllowed(row.nType, nSub, n), allowed.count(n) > 0)
                    << row.nType << "/" << nSub << " indicator " << n;
            EXPECT_EQ(dlg.GetDefaultIndicator(row.nType, nSub), row.inds.empty() ? 0 : row.inds.front())
                << row.nType << "/" << nSub;
            // Compares the order as well as the members.
            EXPECT_EQ(dlg.GetAllowedIndicators(row.nType, nSub), row.inds) << row.nType << "/" << nSub;
        }
    }
    // 301 has its own row, without 49; 999 has none and falls back to the general row, which holds
    // 49.
    EXPECT_TRUE(dlg.IsIndicatorAllowed(6, 301, 48));
    EXPECT_FALSE(dlg.IsIndicatorAllowed(6, 301, 49));
    EXPECT_TRUE(dlg.IsIndicatorAllowed(6, 999, 49));
    for (int n = -1; n <= 90; ++n)
        EXPECT_FALSE(dlg.IsIndicatorAllowed(10, 0, n));
    // An unknown type gives a value of its own, whereas a known type with an empty row gives 0.
    EXPECT_EQ(dlg.GetDefaultIndicator(10, 0), TICKINDICATOR_UNKNOWN_TYPE);
    EXPECT_EQ(dlg.GetDefaultIndicator(5, 0), 0);
}

TEST_F(TickIndicatorDlgTest, TheListOffersTheAllowedIndicatorsAndOkTakesTheChoice)
{
    // Shown: the list holds type 2's indicators in order, the current one chosen.
    CTickIndicatorDlg dlg(1, 2, 0, 17, NULL);
    std::vector<int> listed;
    EXPECT_EQ(Run(dlg,
                  [&](HWND hDlg) {
                      for (int i = 0; i < static_cast<int>(::SendMessage(List(hDlg), LB_GETCOUNT, 0, 0)); ++i)
                          listed.push_back(static_cast<int>(::SendMessage(List(hDlg), LB_GETITEMDATA, i, 0)));
                      EXPECT_EQ(SelectedData(hDlg), 17);
                      SaveWindowPng(hDlg, "panes/tick-indicator-dlg");
                      // A double click on an item is OK.
                      ::SendMessage(List(hDlg), LB_SETCURSEL, 2, 0);
                      ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(TICKINDICATORDLG_LIST, LBN_DBLCLK),
                          reinterpret_cast<LPARAM>(List(hDlg)));
                  }),
        IDOK);
    EXPECT_EQ(listed, CTickIndicatorDlg(1, 0, 0, 0, NULL).GetAllowedIndicators(2, 0));
    // The double click fell on position 2, and type 2's list begins 9, 10, 11.
    EXPECT_EQ(dlg.GetIndicator(), 11);
    EXPECT_EQ(dlg.GetShowInd(), 1);
}

TEST_F(TickIndicatorDlgTest, WithTheSwitchOffTheListIsDisabledAndOkKeepsTheIndicator)
{
    CTickIndicatorDlg dlg(0, 2, 0, 17, NULL);
    EXPECT_EQ(Run(dlg,
                  [&](HWND hDlg) {
                      EXPECT_FALSE(::IsWindowEnabled(List(hDlg)));
                      // With the switch off nothing is selected, although 17 is in the list.
                      EXPECT_EQ(SelectedData(hDlg), -1);
                      // A double click without a choice does nothing.
                      ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(TICKINDICATORDLG_LIST, LBN_DBLCLK),
                          reinterpret_cast<LPARAM>(List(hDlg)));
                      // Checked before OK is sent, since a dialog closed by the double click would
                      // make the rest meaningless.
                      ASSERT_TRUE(::IsWindow(hDlg));
                      ::SendMessage(hDlg, WM_COMMAND, IDOK, 0);
                  }),
        IDOK);
    // OK without a selection falls back on the indicator the dialog was given.
    EXPECT_EQ(dlg.GetIndicator(), 17);
    EXPECT_EQ(dlg.GetShowInd(), 0);

    // Switched on, the list is enabled with nothing chosen: OK keeps it too.
    CTickIndicatorDlg on(0, 2, 0, 0, NULL);
    EXPECT_EQ(Run(on,
                  [&](HWND hDlg) {
                      // BM_SETCHECK alters the box without telling the dialog, so the click notice
                      // is sent by hand to make it enable the list.
                      HWND hShow = ::GetDlgItem(hDlg, TICKINDICATORDLG_SHOW);
                      ::SendMessage(hShow, BM_SETCHECK, BST_CHECKED, 0);
                      ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(TICKINDICATORDLG_SHOW, BN_CLICKED),
                          reinterpret_cast<LPARAM>(hShow));
                      EXPECT_TRUE(::IsWindowEnabled(List(hDlg)));
                      EXPECT_EQ(SelectedData(hDlg), -1);
                      ::SendMessage(hDlg, WM_COMMAND, IDOK, 0);
                  }),
        IDOK);
    EXPECT_EQ(on.GetShowInd(), 1);
    // Here the dialog was given 0, so there is nothing to keep, and type 2's default, the start of
    // Range(9, 15), is used.
    EXPECT_EQ(on.GetIndicator(), 9) << "no choice with no indicator takes the first";
}
