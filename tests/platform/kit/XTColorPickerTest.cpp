/*
 * Tests CXTColorPicker as the child of a window that records each command it receives. A colour
 * reaches the picker by three ways: the drop-down's closing messages sent by hand, the colour
 * dialog run under a modal responder, and data exchange with a variable. The tests then compare
 * the picker's colour and, for the first two, the notifications the parent got.
 */
#include "platform/kit.h"
#include "platform/mfc/DataExchange.h"
#include "platform/user/ModalResponder.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

constexpr int IDC_PICKER = 1101;

// A parent that keeps the pickers' notifications: control id and code.
class CPickerParent : public CWnd {
public:
    std::vector<std::pair<UINT, UINT>> m_notes;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        m_notes.emplace_back(LOWORD(wParam), HIWORD(wParam));
        return CWnd::OnCommand(wParam, lParam);
    }
};

class XTColorPickerTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), "pickers", WS_POPUP | WS_VISIBLE,
            CRect(0, 0, 200, 100), NULL, 0));
        ASSERT_TRUE(m_picker.Create("", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 110, 34), &m_parent,
            IDC_PICKER));
    }
    void TearDown() override
    {
        // Destroying the parent destroys the picker's window with it, while both objects still
        // exist.
        m_parent.DestroyWindow();
        CHeadlessDesktop::TearDown();
    }

    CPickerParent m_parent;
    CXTColorPicker m_picker;
};

} // namespace

TEST_F(XTColorPickerTest, AChoiceFromTheDropDownBecomesTheColourAndTellsTheParent)
{
    EXPECT_EQ(m_picker.GetColor(), CLR_DEFAULT);
    m_picker.SetDefaultColor(RGB(0, 255, 0));
    EXPECT_EQ(m_picker.GetShownColor(), RGB(0, 255, 0)) << "no colour of its own shows the default";
    // The first argument removes bits and the second adds them: 0x40 is added here, then the next
    // call takes it out and puts in 0x02, so exactly 0x02 is left.
    m_picker.ModifyCPStyle(0, 0x40);
    m_picker.ModifyCPStyle(0x40, 0x02);
    EXPECT_EQ(m_picker.GetCPStyle(), 0x02u);

    m_picker.SendMessage(CPN_XT_SELENDOK, RGB(1, 2, 3));
    EXPECT_EQ(m_picker.GetColor(), RGB(1, 2, 3));
    EXPECT_EQ(m_parent.m_notes, (std::vector<std::pair<UINT, UINT>>{{IDC_PICKER, CPN_XT_SELENDOK}}));
    m_picker.SendMessage(CPN_XT_SELENDCANCEL);
    EXPECT_EQ(m_picker.GetColor(), RGB(1, 2, 3)) << "a close without a choice changes nothing";
    EXPECT_EQ(m_parent.m_notes.size(), 1u);
}

TEST_F(XTColorPickerTest, APressOpensTheKitsColourDialogWithTheShownColour)
{
    m_picker.SetColor(RGB(10, 20, 30));
    std::vector<UINT> kinds;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        // Only one dialog is expected. A further request is answered with IDABORT at once, so the
        // test fails or ends instead of waiting in a second modal loop.
        if (!kinds.empty()) {
            *result = IDABORT;
            return true;
        }
        // The OK command is posted, not sent, so it is handled once the responder has returned and
        // the dialog's own loop is running.
        kinds.push_back(request.kind);
        ::PostMessage(request.hwnd, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        return false;
    });
    m_picker.SendMessage(BM_CLICK);
    EXPECT_EQ(kinds, std::vector<UINT>{ZUL_MODAL_DIALOG});
    EXPECT_EQ(m_picker.GetColor(), RGB(10, 20, 30));
    EXPECT_EQ(m_parent.m_notes, (std::vector<std::pair<UINT, UINT>>{{IDC_PICKER, BN_CLICKED}, {IDC_PICKER, CPN_XT_SELENDOK}}))
        << "OK in the dialog is a choice";
}

TEST_F(XTColorPickerTest, DataExchangeMovesTheColourBothWays)
{
    COLORREF clr = RGB(200, 0, 0);
    // FALSE carries the variable into the control and TRUE, further down, carries the control's
    // colour into the variable.
    CDataExchange toControls(&m_parent, FALSE);
    DDX_XTColorPicker(&toControls, IDC_PICKER, clr);
    EXPECT_EQ(m_picker.GetColor(), RGB(200, 0, 0));
    m_picker.SetColor(RGB(0, 0, 200));
    CDataExchange toValue(&m_parent, TRUE);
    DDX_XTColorPicker(&toValue, IDC_PICKER, clr);
    EXPECT_EQ(clr, RGB(0, 0, 200));
}
