// A number edit takes digits, one point and a leading minus, typed as a
// person types them.
#include "outside/muUI/NumEdit.h"

#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class NumEditTest : public CHeadlessDesktop {
protected:
    // Each character as the keyboard's translation delivers it.
    static void Type(CEdit* pEdit, const std::string& text)
    {
        for (char ch : text)
            pEdit->SendMessage(WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(ch)), 1);
    }
};

TEST_F(NumEditTest, OnlyWhatMakesADecimalNumberIsTyped)
{
    HWND hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 200, 100);
    CNumEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(10, 10, 150, 30), CWnd::FromHandle(hParent), 1121));
    struct Case {
        const char* pszTyped;
        const char* pszText;
    };
    for (const Case& c : {Case {"2.5", "2.5"}, Case {"1.2.3", "1.23"}, Case {"a1b", "1"}, Case {"-3", "-3"},
             Case {"3-", "3"}, Case {"--1", "-1"}, Case {".5", ".5"}}) {
        edit.SetWindowText("");
        Type(&edit, c.pszTyped);
        CString strText;
        edit.GetWindowText(strText);
        EXPECT_EQ(strText, c.pszText) << c.pszTyped;
    }
    // A point typed over the selected one is no second point.
    edit.SetWindowText("1.5");
    edit.SetSel(1, 2);
    Type(&edit, ".");
    CString strText;
    edit.GetWindowText(strText);
    EXPECT_EQ(strText, "1.5");
    ::DestroyWindow(hParent);
}

} // namespace
