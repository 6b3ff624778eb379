/*
 * Runs the column title dialog without a user and checks its line wrapping, its list and what OK
 * and Cancel do to the chosen title set. The fixture supplies the title manager and loads the
 * resource pack. Run then opens the dialog, and a modal responder notes the state of its controls
 * in the fixture's members before it sends the closing command. The tests compare those members
 * with the title manager and read the taken set from the dialog's own settings.
 */
#include "panes/ColumnTitleDlg.h"

#include "platform/user/ModalResponder.h"
#include "tests/panes/quote/QuotePaneFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// One character one unit, so widths read as lengths.
int Length(const CString& strText)
{
    return strText.GetLength();
}

void Fill(CStringArray& out, const std::vector<const char*>& names)
{
    for (const char* pszName : names)
        out.Add(pszName);
}

TEST(ColumnTitleDlgWrap, NamesWrapAtTheWidthAndAnOverlongFirstNameLeavesAnEmptyLine)
{
    struct Case {
        const char* name;
        std::vector<const char*> names;
        int nWidth;
        const char* expected;
    };
    // Each name counts with the space behind it. At width 11, "abcd efgh " takes 10 and "ij" no
    // longer fits, so it opens the next line. A name wider than the line breaks even an empty one,
    // hence the leading newline in the third case.
    const std::vector<Case> cases = {
        {"one line", {"ab", "cd"}, 20, "ab cd \n"},
        {"wrapped", {"abcd", "efgh", "ij", "klmnop"}, 11, "abcd efgh \nij klmnop \n"},
        {"overlong first", {"abcdefghijkl", "ab"}, 8, "\nabcdefghijkl \nab \n"},
        {"no fields", {}, 8, "\n"},
    };
    for (const Case& c : cases) {
        CStringArray names;
        Fill(names, c.names);
        EXPECT_EQ(CColumnTitleDlg::WrapNames(names, c.nWidth, Length), c.expected) << c.name;
    }
}

// The hub's title sets, and the TW pack the dialog's template comes from.
class ColumnTitleDlgTest : public CQuotePaneFixture {
protected:
    void SetUp() override
    {
        CQuotePaneFixture::SetUp();
        m_hPack = ::LoadLibrary("muVersion");
        ASSERT_NE(m_hPack, nullptr);
        AfxSetResourceHandle(m_hPack);
    }
    void TearDown() override
    {
        // The handle is taken off the pack before the pack is freed, so no resource lookup can
        // reach an unloaded module.
        AfxSetResourceHandle(NULL);
        ::FreeLibrary(m_hPack);
        CQuotePaneFixture::TearDown();
    }

    // The dialog as the user left it: the list's entries and selection,
    // whether editing was offered and the preview, then OK or Cancel.
    INT_PTR Run(CColumnTitleDlg& dlg, UINT nEnd, const char* pszPicture = nullptr)
    {
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
            auto* pCombo = static_cast<CComboBox*>(CWnd::FromHandle(::GetDlgItem(request.hwnd, IDC_COLUMN_TITLE_LIST)));
            // Any other modal request, or a dialog without the title list, is cancelled at once so
            // that the test cannot hang in it.
            if (request.kind != ZUL_MODAL_DIALOG || pCombo == nullptr) {
                *pResult = IDCANCEL;
                return true;
            }
            // Everything is read before the closing command is sent, because the controls may be
            // gone after it.
            m_nEntries = pCombo->GetCount();
            m_nSelected = pCombo->GetCurSel();
            m_bEditEnabled = ::IsWindowEnabled(::GetDlgItem(request.hwnd, IDC_COLUMN_TITLE_EDIT));
            CWnd::FromHandle(::GetDlgItem(request.hwnd, IDC_COLUMN_TITLE_PREVIEW))->GetWindowText(m_strPreview);
            if (pszPicture != nullptr)
                SaveWindowPng(request.hwnd, pszPicture);
            ::SendMessage(request.hwnd, WM_COMMAND, nEnd, 0);
            // No result is set on this path; DoModal's answer comes from the dialog's own handling
            // of the command.
            return false;
        });
        return dlg.DoModal();
    }

    HMODULE m_hPack = nullptr;
    int m_nEntries = -1;
    // GetCurSel answers -1 for no selection, so -2 tells that the dialog was never reached.
    int m_nSelected = -2;
    BOOL m_bEditEnabled = -1;
    CString m_strPreview;
};

TEST_F(ColumnTitleDlgTest, AnUnknownSetShowsTheDefaultOneAndOkTakesIt)
{
    CQuoteModeData data;
    data.m_strTitleListID = "NO_SUCH_SET";
    CColumnTitleDlg dlg(nullptr, &data);
    EXPECT_EQ(dlg.GetTitleID(), "NO_SUCH_SET");
    EXPECT_EQ(Run(dlg, IDOK), IDOK);
    CMUTitleMgr* pMgr = m_hub.GetTitleMgr();
    EXPECT_EQ(m_nEntries, pMgr->GetCount());
    EXPECT_EQ(m_nSelected, pMgr->GetDefaultIndex());
    EXPECT_TRUE(m_bEditEnabled);
    EXPECT_FALSE(m_strPreview.IsEmpty()) << "the default set's fields";
    CString strDefault;
    ASSERT_TRUE(m_hub.GetDefaultTitleID(strDefault));
    CString strTaken;
    // The taken set is read from the dialog's settings, not from data: the dialog works on a copy,
    // and the caller fetches the choice from there.
    dlg.GetSettings()->GetTitleListID(&strTaken);
    EXPECT_EQ(strTaken, strDefault);
    EXPECT_EQ(data.m_strTitleListID, "NO_SUCH_SET") << "the caller's settings stay";
}

TEST_F(ColumnTitleDlgTest, CancelLeavesTheCopysSetAndThePreviewNamesTheFields)
{
    m_hub.GetTitleMgr()->AddNewTitle("T_TEST", "test", 0, "1;2;48");
    CQuoteModeData data;
    data.m_strTitleListID = "T_TEST";
    CColumnTitleDlg dlg(nullptr, &data);
    EXPECT_EQ(Run(dlg, IDCANCEL, "panes/column-title-dlg"), IDCANCEL);
    CMUTitleMgr* pMgr = m_hub.GetTitleMgr();
    // A newly added set goes to the end of the list, so its index is the count less one.
    EXPECT_EQ(m_nSelected, pMgr->GetCount() - 1);
    CString strExpected;
    for (int nField : {1, 2, 48})
        strExpected += pMgr->GetFieldName(nField) + " ";
    // The control's line ends lose their carriage return, leaving the names, each with a space
    // behind it, and one newline.
    m_strPreview.Replace("\r", "");
    EXPECT_EQ(m_strPreview, strExpected + "\n");
    CString strTaken;
    dlg.GetSettings()->GetTitleListID(&strTaken);
    EXPECT_EQ(strTaken, "T_TEST");
}

} // namespace
