#include "modesettings/BarModeSheet.h"

#include "outside/muCommon/muCommon.h"
#include "panes/PaneItem.h"
#include "platform/mfc/PropertySheetCodes.h"
#include "platform/test/desktop/DialogRun.h"
#include "tests/modesettings/AnsweredRun.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Codes = std::vector<UINT>;

class BarModeSheetTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        static const MU_WINDOW_CALLS s_calls = {[](HWND hOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType) {
            return ::MessageBox(hOwner, lpszText, lpszCaption, nType);
        }, NULL, NULL};
        muSetWindowCalls(&s_calls);
    }
    void TearDown() override
    {
        muSetWindowCalls(NULL);
        CLanguagePackDesktop::TearDown();
    }
    static HWND Page(HWND hSheet) { return reinterpret_cast<HWND>(::SendMessage(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0)); }
    static void Press(HWND hWnd, int nID) { ::SendMessage(hWnd, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0); }
    static void Notify(HWND hPage, int nID, UINT nCode)
    {
        ::SendMessage(hPage, WM_COMMAND, MAKEWPARAM(nID, nCode), reinterpret_cast<LPARAM>(::GetDlgItem(hPage, nID)));
    }
    static void ChooseGroup(HWND hPage, int nGroup)
    {
        ::SendMessage(::GetDlgItem(hPage, 1242), CB_SETCURSEL, static_cast<WPARAM>(nGroup), 0);
        Notify(hPage, 1242, CBN_SELENDOK);
    }
    static void Select(HWND hPage, int nList, int nItem)
    {
        ::SendMessage(::GetDlgItem(hPage, nList), LB_SETCURSEL, static_cast<WPARAM>(nItem), 0);
        Notify(hPage, nList, LBN_SELCHANGE);
    }
    static Codes ListCodes(HWND hPage, int nList)
    {
        Codes codes;
        HWND hList = ::GetDlgItem(hPage, nList);
        const int nCount = static_cast<int>(::SendMessage(hList, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < nCount; ++i)
            codes.push_back(static_cast<UINT>(::SendMessage(hList, LB_GETITEMDATA, static_cast<WPARAM>(i), 0)));
        return codes;
    }
    static Codes Of(const CUIntArray& array)
    {
        Codes codes;
        for (INT_PTR i = 0; i < array.GetSize(); ++i)
            codes.push_back(array[i]);
        return codes;
    }
    static void SetCodes(CUIntArray& array, const Codes& codes)
    {
        array.RemoveAll();
        for (UINT nCode : codes)
            array.Add(nCode);
    }
    static BOOL Enabled(HWND hPage, int nID) { return ::IsWindowEnabled(::GetDlgItem(hPage, nID)); }

    zultest::CDialogRun m_run;
};

} // namespace

// The bar's items load in order with their ticks, a code of no group left
// out; the first group's list lacks what the bar shows. Across a group
// change, add puts the chosen item after the selection, remove of another
// group's item leaves it out of the shown group, the arrows move an item
// with its tick and disable at the ends; OK keeps the order and the ticks.
TEST_F(BarModeSheetTest, TheBarListKeepsOrderAndTicksAcrossGroups)
{
    CBarModeSheet sheet(nullptr);
    CBarModeData* pCopy = sheet.GetBarModeData();
    SetCodes(pCopy->GetBarIDs(), {3, 501, 103, 11});
    SetCodes(pCopy->GetSelect(), {103});
    Codes loaded;
    Codes available;
    BOOL bUpAtEnd = FALSE;
    BOOL bDownAtEnd = TRUE;
    Codes afterRemove;
    BOOL bUpAtTop = TRUE;
    const INT_PTR nResult = m_run.Run([&] { return sheet.DoModal(); }, [&](HWND hSheet) {
        HWND hPage = Page(hSheet);
        loaded = ListCodes(hPage, 1203);
        available = ListCodes(hPage, 1202);
        bUpAtEnd = Enabled(hPage, 1103);
        bDownAtEnd = Enabled(hPage, 1104);
        SaveWindowPng(hSheet, "modesettings/bar-items");
        ChooseGroup(hPage, 3);
        Select(hPage, 1203, 0);
        Select(hPage, 1202, 0);
        Notify(hPage, 1101, BN_CLICKED);
        Select(hPage, 1203, 0);
        Notify(hPage, 1102, BN_CLICKED);
        afterRemove = ListCodes(hPage, 1202);
        Select(hPage, 1203, 2);
        Notify(hPage, 1103, BN_CLICKED);
        Notify(hPage, 1103, BN_CLICKED);
        bUpAtTop = Enabled(hPage, 1103);
        Press(hSheet, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(loaded, (Codes {3, 103, 11}));
    EXPECT_EQ(available.size(), 11u);
    EXPECT_TRUE(std::find(available.begin(), available.end(), 3u) == available.end());
    EXPECT_TRUE(bUpAtEnd);
    EXPECT_FALSE(bDownAtEnd);
    EXPECT_EQ(afterRemove, (Codes {302, 303, 304, 305, 306, 307, 308, 309}));
    EXPECT_FALSE(bUpAtTop);
    EXPECT_EQ(Of(pCopy->GetBarIDs()), (Codes {11, 301, 103}));
    EXPECT_EQ(Of(pCopy->GetSelect()), (Codes {301, 103}));
}

// OK needs items and a tick: without them it says why and keeps the sheet.
TEST_F(BarModeSheetTest, AnEmptyOrUntickedBarRefusesOk)
{
    const struct {
        Codes bar;
        Codes select;
        const char* pszBox;
    } cases[] = {{{}, {}, "指數列至少要有一個項目。"}, {{3, 11}, {}, "請至少勾選一個項目。"}};
    for (const auto& c : cases) {
        CBarModeSheet sheet(nullptr);
        SetCodes(sheet.GetBarModeData()->GetBarIDs(), c.bar);
        SetCodes(sheet.GetBarModeData()->GetSelect(), c.select);
        m_run.m_boxes.clear();
        BOOL bStayed = FALSE;
        m_run.Run([&] { return sheet.DoModal(); }, [&](HWND hSheet) {
            Press(hSheet, IDOK);
            bStayed = ::IsWindowVisible(hSheet);
            Press(hSheet, IDCANCEL);
        });
        ASSERT_EQ(m_run.m_boxes.size(), 1u) << c.pszBox;
        EXPECT_EQ(m_run.m_boxes[0], c.pszBox);
        EXPECT_TRUE(bStayed) << c.pszBox;
    }
}

// Restore copies the defaults' items, ticks and title into the copy and the
// page; save stores the copy's with the Init flag. No changes nothing.
TEST_F(BarModeSheetTest, TheDefaultButtonsRestoreAndSaveWhenAsked)
{
    CPaneItem* pDefaultItem = GetDefaultPaneItem();
    if (pDefaultItem->GetModeData(CBarModeData::MODE) == nullptr)
        pDefaultItem->AddModeData(new CBarModeData, CBarModeData::MODE);
    auto* pDefaults = dynamic_cast<CBarModeData*>(pDefaultItem->GetModeData(CBarModeData::MODE));
    ASSERT_NE(pDefaults, nullptr);
    for (int nAnswer : {IDYES, IDNO}) {
        const BOOL bYes = nAnswer == IDYES;
        SetCodes(pDefaults->GetBarIDs(), {101, 102});
        SetCodes(pDefaults->GetSelect(), {102});
        pDefaults->SetShowTitle(0);
        pDefaults->SetInitFlag(0);
        CBarModeSheet sheet(nullptr);
        SetCodes(sheet.GetBarModeData()->GetBarIDs(), {3});
        SetCodes(sheet.GetBarModeData()->GetSelect(), {3});
        Codes shown;
        const int nQuestions = RunAnswering(nAnswer, [&] { return sheet.DoModal(); }, [&](HWND hSheet) {
            Press(hSheet, MODESHEET_RESTORE_DEFAULTS);
            shown = ListCodes(Page(hSheet), 1203);
            ::SendMessage(::GetDlgItem(Page(hSheet), 1182), BM_SETCHECK, BST_CHECKED, 0);
            Press(hSheet, MODESHEET_SAVE_DEFAULT);
            Press(hSheet, IDCANCEL);
        });
        EXPECT_EQ(nQuestions, 2) << nAnswer;
        EXPECT_EQ(shown, bYes ? (Codes {101, 102}) : (Codes {3})) << nAnswer;
        EXPECT_EQ(Of(sheet.GetBarModeData()->GetSelect()), bYes ? (Codes {102}) : (Codes {3})) << nAnswer;
        EXPECT_EQ(pDefaults->GetInitFlag(), bYes ? 1 : 0) << nAnswer;
        EXPECT_EQ(pDefaults->GetShowTitle(), bYes ? 1 : 0) << nAnswer;
    }
}
