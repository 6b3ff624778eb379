// A number edit takes digits, one point and a leading minus, typed as a
// person types them.
#include "outside/muUI/NumEdit.h"

#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"

#include <gtest/gtest.h>

#include <cstring>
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
    // A price's form: no minus, the tick's decimals at most.
    edit.SetNumberForm(FALSE, 2);
    for (const Case& c : {Case {"-5", "5"}, Case {"12.345", "12.34"}, Case {"1a2", "12"}, Case {"0.05", "0.05"}}) {
        edit.SetWindowText("");
        Type(&edit, c.pszTyped);
        CString strText;
        edit.GetWindowText(strText);
        EXPECT_EQ(strText, c.pszText) << "price " << c.pszTyped;
    }
    // A quantity's: whole numbers.
    edit.SetNumberForm(FALSE, 0);
    edit.SetWindowText("");
    Type(&edit, "3.5");
    CString strWhole;
    edit.GetWindowText(strWhole);
    EXPECT_EQ(strWhole, "35");
    edit.SetNumberForm(TRUE, -1);
    // A point typed over the selected one is no second point.
    edit.SetWindowText("1.5");
    edit.SetSel(1, 2);
    Type(&edit, ".");
    CString strText;
    edit.GetWindowText(strText);
    EXPECT_EQ(strText, "1.5");
    ::DestroyWindow(hParent);
}

TEST_F(NumEditTest, APasteThatMakesNoNumberOfTheFormIsRefused)
{
    HWND hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 200, 100);
    CNumEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(10, 10, 150, 30), CWnd::FromHandle(hParent), 1121));
    edit.SetNumberForm(FALSE, 2);
    for (const auto& [pszPasted, pszText] : {std::pair {"abc", ""}, std::pair {"-12", ""}, std::pair {"612.5", "612.5"}}) {
        ASSERT_TRUE(::OpenClipboard(hParent));
        ::EmptyClipboard();
        HGLOBAL hBlock = ::GlobalAlloc(GMEM_MOVEABLE, std::strlen(pszPasted) + 1);
        std::memcpy(::GlobalLock(hBlock), pszPasted, std::strlen(pszPasted) + 1);
        ::GlobalUnlock(hBlock);
        EXPECT_NE(::SetClipboardData(CF_TEXT, hBlock), nullptr);
        ::CloseClipboard();
        edit.SetWindowText("");
        edit.SendMessage(WM_PASTE, 0, 0);
        CString strText;
        edit.GetWindowText(strText);
        EXPECT_EQ(strText, pszText) << pszPasted;
    }
    ::DestroyWindow(hParent);
}

} // namespace
