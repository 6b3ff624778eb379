/*
 * Drives the modal dialog guard with an owner window while a scripted responder answers the
 * refusal box. The fixture loads a resource module, makes the owner and routes message boxes
 * through the window layer; teardown undoes these steps in reverse. The test counts the boxes
 * shown while guards are open.
 */
#include "base/ModalGuard.h"
#include "outside/muCommon/muCommon.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/user/ModalResponder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The program hands its message boxes to the window layer; so does the test.
int BoxThroughUser(HWND hOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    return ::MessageBox(hOwner, lpszText, lpszCaption, nType);
}

class ModalGuardTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_hPack = ::LoadLibrary("muVersion");
        ASSERT_NE(m_hPack, nullptr);
        AfxSetResourceHandle(m_hPack);
        m_hOwner = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 200, 100);
        // Static storage keeps the table valid after SetUp returns.
        static const MU_WINDOW_CALLS s_calls = {BoxThroughUser, NULL, NULL};
        muSetWindowCalls(&s_calls);
    }
    void TearDown() override
    {
        muSetWindowCalls(NULL);
        ::DestroyWindow(m_hOwner);
        // Cleared before the module is freed, so no resource lookup can reach an unloaded module.
        AfxSetResourceHandle(NULL);
        ::FreeLibrary(m_hPack);
        CHeadlessDesktop::TearDown();
    }

    HMODULE m_hPack = nullptr;
    HWND m_hOwner = nullptr;
};

TEST_F(ModalGuardTest, AnOpenGuardedDialogRefusesTheNextWithOneBoxAtATime)
{
    CWnd* pOwner = CWnd::FromHandle(m_hOwner);
    EXPECT_TRUE(CModalGuard::CanShowModal(pOwner));
    int boxes = 0;
    // Starts TRUE, so the FALSE expected later also proves that the responder ran.
    BOOL bAskedAgain = TRUE;
    std::string text;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        ++boxes;
        text = request.text;
        // A second refusal while the box is up shows no box of its own.
        bAskedAgain = CModalGuard::CanShowModal(pOwner);
        *result = IDOK;
        return true;
    });
    {
        CModalGuard open;
        EXPECT_EQ(CModalGuard::GetModalCount(), 1);
        CModalGuard next;
        EXPECT_FALSE(CModalGuard::CanShowModal(pOwner));
    }
    EXPECT_EQ(boxes, 1);
    EXPECT_FALSE(bAskedAgain);
    CString strExpected;
    ASSERT_TRUE(strExpected.LoadString(35077));
    EXPECT_EQ(text, std::string(strExpected.GetString()));
    // Both guards have left their scope, which brings the count back to 0 and allows dialogs
    // again.
    EXPECT_EQ(CModalGuard::GetModalCount(), 0);
    EXPECT_TRUE(CModalGuard::CanShowModal(pOwner));
}

} // namespace
