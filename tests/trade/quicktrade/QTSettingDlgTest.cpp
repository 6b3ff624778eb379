// The quick-trade settings sheet run modally over a record of its own: page
// edits and what the record holds after OK (and after Cancel), the colour
// page's reading of a stored colour text, and the third quick-trade
// window's settings command applying the sheet.
#include "trade/quicktrade/QTSettingDlg.h"

#include "base/TextUtil.h"
#include "tests/app/TestApp.h"
#include "outside/muTrade/TradeColor.h"
#include "outside/muUtil/UIntArray2.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "tests/frame/ModalDrive.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Copied into a vector so that whole contents can be compared and printed. An empty array gives an
// empty range and so an empty vector.
std::vector<UINT> Values(const CUIntArray& arr)
{
    return std::vector<UINT>(arr.GetData(), arr.GetData() + arr.GetSize());
}

// m_setting is the record that the sheet edits and that the tests read afterwards; m_boxes
// collects the texts of the message boxes shown on the way. A test passes its steps to Run, which
// holds the sheet's whole life.
class QTSettingDlgTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        zultest::InstallAppWindowCalls();
    }

    // DRIVE acts on the sheet and must end it; message boxes get ANSWER.
    INT_PTR Run(std::function<void(CQTSettingDlg&, HWND)> drive, INT_PTR nAnswer = IDYES)
    {
        CQTSettingDlg sheet(LoadResString(QTSETTING_CAPTION));
        // The sheet gets a pointer to the fixture's record, so the result can still be read after
        // the sheet is gone.
        sheet.SetSetting(&m_setting);
        const INT_PTR nResult = DriveModal(sheet, [&](HWND hSheet) { drive(sheet, hSheet); }, m_boxes, nAnswer);
        // Messages still queued are handled while the sheet object exists; it is destroyed when
        // Run returns.
        PumpUntilIdle();
        return nResult;
    }

    // The sheet as shown, its active page painted.
    std::string Picture(HWND hSheet, const std::string& name)
    {
        ::RedrawWindow(hSheet, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        PumpUntilIdle();
        return SaveWindowPng(hSheet, name);
    }
    // The page is activated before its window is returned, so the controls that a test addresses
    // by id are those of the page on show.
    static CWnd* Page(CQTSettingDlg& sheet, int nPage)
    {
        sheet.SetActivePage(nPage);
        return sheet.GetActivePage();
    }
    // CheckDlgButton changes the box but sends no notification, so BN_CLICKED is sent by hand. The
    // state is set first because the page's handler may read it.
    static void Click(CWnd* pPage, int nID, BOOL bCheck)
    {
        pPage->CheckDlgButton(nID, bCheck ? BST_CHECKED : BST_UNCHECKED);
        pPage->SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), reinterpret_cast<LPARAM>(pPage->GetDlgItem(nID)->GetSafeHwnd()));
    }
    // CB_SETCURSEL does not notify the parent either, so the selection message follows by hand.
    // The index counts from 0.
    static void Choose(CWnd* pPage, int nID, int nIndex)
    {
        pPage->SendDlgItemMessage(nID, CB_SETCURSEL, static_cast<WPARAM>(nIndex));
        pPage->SendMessage(WM_COMMAND, MAKEWPARAM(nID, CBN_SELENDOK), reinterpret_cast<LPARAM>(pPage->GetDlgItem(nID)->GetSafeHwnd()));
    }
    static BOOL Enabled(CWnd* pPage, int nID) { return pPage->GetDlgItem(nID)->IsWindowEnabled(); }
    static CListCtrl* List(CWnd* pPage) { return static_cast<CListCtrl*>(pPage->GetDlgItem(1202)); }
    // SendMessage returns after the sheet has dealt with the button, so a test can look at the
    // outcome on its next line.
    static void Ok(HWND hSheet) { ::SendMessage(hSheet, WM_COMMAND, IDOK, 0); }
    static void Cancel(HWND hSheet) { ::SendMessage(hSheet, WM_COMMAND, IDCANCEL, 0); }

    CQTSettingNew m_setting;
    std::vector<CString> m_boxes;
};

} // namespace

TEST_F(QTSettingDlgTest, PageEditsReachTheRecordOnOkOnly)
{
    // edit works on the pages while the sheet is open; check reads the record and runs after OK
    // alone.
    struct Case {
        const char* pszName;
        std::function<void(CQTSettingDlg&)> edit;
        std::function<void(const CQTSettingNew&)> check;
    };
    const Case cases[] = {
        {"volumes: a cleared and a 0 edit drop their presets, 499 passes",
            [](CQTSettingDlg& sheet) {
                CWnd* pPage = Page(sheet, 0);
                pPage->SetDlgItemText(1122, "");
                pPage->SetDlgItemText(1124, "0");
                pPage->SetDlgItemText(1128, "499");
            },
            [](const CQTSettingNew& s) {
                CUIntArray v;
                s.GetVolumes(v);
                // There are eight presets by default. The cleared one and the 0 drop out without
                // leaving a gap, and 499, the highest quantity accepted, takes the place of the
                // last.
                EXPECT_EQ(Values(v), (std::vector<UINT>{1, 3, 10, 15, 20, 499}));
            }},
        {"single click, right button, send option",
            [](CQTSettingDlg& sheet) {
                CWnd* pPage = Page(sheet, 0);
                Click(pPage, 1162, FALSE);
                Click(pPage, 1161, TRUE);
                // Control ids repeat between pages: 1181 here is on page 0, while 1181 on page 1
                // is the box for the alternative mode.
                Click(pPage, 1181, TRUE);
                Click(pPage, 1182, TRUE);
            },
            [](const CQTSettingNew& s) {
                EXPECT_EQ(s.GetClickMode(), 0);
                EXPECT_EQ(s.GetRightClickCancel(), 1);
                EXPECT_EQ(s.GetSendFlag(), 1);
            }},
        {"multi-level with its step and count",
            [](CQTSettingDlg& sheet) {
                CWnd* pPage = Page(sheet, 0);
                Click(pPage, 1183, TRUE);
                // Ticking the multi-level box enables the step list at once, before anything is
                // stored.
                EXPECT_TRUE(Enabled(pPage, 1242));
                Choose(pPage, 1242, 2);
                Choose(pPage, 1243, 9);
            },
            [](const CQTSettingNew& s) {
                EXPECT_EQ(s.GetMultiOrder(), 1);
                // The stored value is the list index plus one: index 2 is a step of 3 and index 9
                // a count of 10.
                EXPECT_EQ(s.GetMultiStep(), 3);
                EXPECT_EQ(s.GetMultiCount(), 10);
            }},
        {"the alternative mode greys multi-level and reads it off",
            [](CQTSettingDlg& sheet) {
                Click(Page(sheet, 0), 1183, TRUE);
                // Ticking this box brings up a question, which Run answers with Yes unless told
                // otherwise.
                Click(Page(sheet, 1), 1181, TRUE);
                // Going back to page 0 shows that a change made on one page reaches the controls
                // of another while the sheet is open.
                CWnd* pOrder = Page(sheet, 0);
                EXPECT_FALSE(Enabled(pOrder, 1183));
                EXPECT_FALSE(Enabled(pOrder, 1242));
                EXPECT_FALSE(Enabled(pOrder, 1243));
            },
            [](const CQTSettingNew& s) {
                EXPECT_EQ(s.GetKeyboardMode(), 1);
                // The multi-level box was ticked earlier, yet the record reads 0 because the
                // alternative mode overrides it.
                EXPECT_EQ(s.GetMultiOrder(), 0);
            }},
        {"the alternative mode off again gives multi-level back",
            [](CQTSettingDlg& sheet) {
                Click(Page(sheet, 0), 1183, TRUE);
                CWnd* pColumns = Page(sheet, 1);
                Click(pColumns, 1181, TRUE);
                Click(pColumns, 1181, FALSE);
                EXPECT_TRUE(Enabled(Page(sheet, 0), 1183));
            },
            [](const CQTSettingNew& s) {
                EXPECT_EQ(s.GetKeyboardMode(), 0);
                // Multi-level was ticked once, before the mode went on and off, so the tick must
                // survive being greyed.
                EXPECT_EQ(s.GetMultiOrder(), 1);
            }},
        {"unchecking every column stores none",
            [](CQTSettingDlg& sheet) {
                CListCtrl* pList = List(Page(sheet, 1));
                // A failed ASSERT leaves this lambda alone. Run's own steps go on to press OK or
                // Cancel, so the modal loop still ends.
                ASSERT_EQ(pList->GetItemCount(), 10);
                for (int i = 0; i < 10; ++i)
                    pList->SetCheck(i, FALSE);
            },
            [](const CQTSettingNew& s) {
                CUIntArray v;
                s.GetKeyActions(v);
                // An empty choice has to stay empty and must not turn back into the ten columns of
                // a fresh record.
                EXPECT_TRUE(Values(v).empty());
            }},
        {"a few columns, ascending",
            [](CQTSettingDlg& sheet) {
                CListCtrl* pList = List(Page(sheet, 1));
                for (int i = 0; i < 10; ++i)
                    pList->SetCheck(i, i == 7 || i == 2);
            },
            [](const CQTSettingNew& s) {
                CUIntArray v;
                s.GetKeyActions(v);
                // The stored values are the row numbers of the ticked columns, counted from 0.
                EXPECT_EQ(Values(v), (std::vector<UINT>{2, 7}));
            }},
        {"size mode", [](CQTSettingDlg& sheet) { Choose(Page(sheet, 2), 1242, 0); },
            [](const CQTSettingNew& s) { EXPECT_EQ(s.GetBarSize(), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        // Each case runs twice, first ended by Cancel and then by OK, so the same edits are seen
        // both dropped and stored.
        for (const BOOL bOk : {FALSE, TRUE}) {
            // A fresh record for each run keeps the edits of one case out of the next.
            m_setting = CQTSettingNew();
            const INT_PTR nResult = Run([&](CQTSettingDlg& sheet, HWND hSheet) {
                c.edit(sheet);
                bOk ? Ok(hSheet) : Cancel(hSheet);
            });
            EXPECT_EQ(nResult, bOk ? IDOK : IDCANCEL);
            if (bOk) {
                c.check(m_setting);
                continue;
            }
            // Cancel drops what the pages hold.
            const CQTSettingNew fresh;
            CUIntArray v;
            CUIntArray w;
            m_setting.GetVolumes(v);
            fresh.GetVolumes(w);
            EXPECT_EQ(Values(v), Values(w));
            EXPECT_EQ(m_setting.GetClickMode(), fresh.GetClickMode());
            EXPECT_EQ(m_setting.GetBarSize(), fresh.GetBarSize());
            // v still holds the eight volumes here. A size of 10 afterwards shows that the getter
            // replaces the array's contents and does not append to them.
            m_setting.GetKeyActions(v);
            EXPECT_EQ(v.GetSize(), 10);
        }
    }
}

TEST_F(QTSettingDlgTest, AVolumeAbove499KeepsTheSheetOpenWithTheFocusOnIt)
{
    HWND hFocus = NULL;
    HWND hEdit = NULL;
    const INT_PTR nResult = Run([&](CQTSettingDlg& sheet, HWND hSheet) {
        CWnd* pPage = Page(sheet, 0);
        pPage->SetDlgItemText(1123, "500");
        hEdit = pPage->GetDlgItem(1123)->GetSafeHwnd();
        EXPECT_FALSE(Picture(hSheet, "trade/qt-setting-order").empty());
        // 500 is one above the limit, so OK shows a message and leaves the sheet open. The focus
        // has to be read before Cancel, because closing the sheet moves it.
        Ok(hSheet);
        hFocus = ::GetFocus();
        Cancel(hSheet);
    });
    EXPECT_EQ(nResult, IDCANCEL);
    // Comparing the whole vector also checks that the message came up once and that no other box
    // followed.
    EXPECT_EQ(m_boxes, std::vector<CString>{CString("委託數量超過上限")});
    EXPECT_EQ(hFocus, hEdit);
    CUIntArray v;
    m_setting.GetVolumes(v);
    EXPECT_EQ(v.GetSize(), 8);
}

TEST_F(QTSettingDlgTest, NoToTheAlternativeModeQuestionLeavesItsBoxCleared)
{
    // Starts as TRUE, so the check below passes only if the drive ran and found the box cleared.
    BOOL bChecked = TRUE;
    Run(
        [&](CQTSettingDlg& sheet, HWND hSheet) {
            CWnd* pPage = Page(sheet, 1);
            EXPECT_FALSE(Picture(hSheet, "trade/qt-setting-columns").empty());
            Click(pPage, 1181, TRUE);
            // Read before OK, while the page still exists. The answer No has to clear the tick
            // that Click had just set.
            bChecked = pPage->IsDlgButtonChecked(1181) == BST_CHECKED;
            Ok(hSheet);
        },
        IDNO);
    EXPECT_EQ(m_boxes, std::vector<CString>{LoadResString(59763)});
    EXPECT_FALSE(bChecked);
    EXPECT_EQ(m_setting.GetKeyboardMode(), 0);
}

TEST_F(QTSettingDlgTest, TheColourPageShowsAndKeepsThePairsAndItsDefaultWritesOnlyTheCopy)
{
    // An empty colour text and a size of 2 both differ from what the Default button writes, so its
    // effect can be told from the starting state.
    m_setting.SetColours("");
    m_setting.SetBarSize(2);
    std::vector<QTCOLORITEM> shown;
    Run([&](CQTSettingDlg& sheet, HWND hSheet) {
        CWnd* pPage = Page(sheet, 2);
        // Copied before Default is pressed, so these are the pairs that the page made from the
        // empty text.
        shown = static_cast<CQTColorPage*>(pPage)->GetItems();
        EXPECT_EQ(pPage->SendDlgItemMessage(1242, CB_GETCURSEL), 2);
        EXPECT_FALSE(Picture(hSheet, "trade/qt-setting-colors").empty());
        pPage->SendMessage(WM_COMMAND, MAKEWPARAM(1101, BN_CLICKED), 0);
        Cancel(hSheet);
    });
    ASSERT_EQ(shown.size(), 14u);
    EXPECT_EQ(shown[2].crBack, GetColor(57));
    EXPECT_EQ(shown[2].crText, 0u);
    EXPECT_EQ(shown[13].strCaption, LoadResString(59756));
    // The sheet was closed with Cancel, yet both values changed: the colours from empty to the
    // default text and the size from 2 to 1. Unlike the page edits, the Default button does not
    // wait for OK.
    EXPECT_EQ(m_setting.GetColours(), CQTSettingNew::DefaultColours()) << "Default wrote the copy at once";
    EXPECT_EQ(m_setting.GetBarSize(), 1);
}

TEST_F(QTSettingDlgTest, AStoredColourTextGivesFourteenPairsWhateverItHolds)
{
    const auto defaults = CQTColorPage::ReadColorPairs(CQTSettingNew::DefaultColours());
    ASSERT_EQ(defaults.size(), 14u);
    // Each pair is background first, then text; the text colour 0 is black.
    EXPECT_EQ(defaults[0], std::make_pair(GetColor(55), COLORREF(0)));
    EXPECT_EQ(defaults[11], std::make_pair(GetColor(51), COLORREF(0)));
    // Builds a list counting up from 1000, so row i must read as 1000 + 2i and 1001 + 2i. Row 4,
    // for example, is 1008 and 1009.
    auto text = [](int nValues) {
        CUIntArray2 arr;
        for (int i = 0; i < nValues; ++i)
            arr.Add(static_cast<UINT>(1000 + i));
        return arr.ToString();
    };
    // nStoredRows is the number of leading rows taken from the text; the others are defaults. Ten
    // values fill five rows, and of forty the last twelve are ignored. One unreadable value
    // rejects the whole text, including the pair 3,1 in front of it.
    const struct {
        CString strText;
        int nStoredRows;
    } cases[] = {{text(10), 5}, {text(40), 14}, {text(28), 14}, {"3,1,x,2", 0}, {"", 0}};
    for (const auto& c : cases) {
        const auto pairs = CQTColorPage::ReadColorPairs(c.strText);
        ASSERT_EQ(pairs.size(), 14u) << c.strText;
        for (int i = 0; i < 14; ++i) {
            const auto expected = i < c.nStoredRows ? std::make_pair(COLORREF(1000 + 2 * i), COLORREF(1001 + 2 * i))
                                                    : defaults[static_cast<size_t>(i)];
            EXPECT_EQ(pairs[static_cast<size_t>(i)], expected) << c.strText << " row " << i;
        }
    }
}
