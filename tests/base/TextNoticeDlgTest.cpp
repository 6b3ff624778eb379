#include "base/TextNoticeDlg.h"

#include "platform/user/ModalResponder.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

namespace {
class TextNoticeDlgTest : public CLanguagePackDesktop {};
} // namespace

TEST_F(TextNoticeDlgTest, ShowsItsTextAndEndsWithTheButtonPressed)
{
    for (UINT nButton : {IDOK, IDCANCEL}) {
        CTextNoticeDlg dlg(nullptr);
        dlg.SetText("憑證\r\n第二行");
        CString strShown;
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
            CWnd::FromHandle(request.hwnd)->GetDlgItemText(651, strShown);
            ::SendMessage(request.hwnd, WM_COMMAND, nButton, 0);
            return false;
        });
        EXPECT_EQ(dlg.DoModal(), static_cast<INT_PTR>(nButton));
        EXPECT_EQ(strShown, "憑證\r\n第二行");
    }
}
