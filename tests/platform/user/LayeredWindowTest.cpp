/*
 * Checks that a window's alpha reaches the headless backend's surface only while the window has
 * WS_EX_LAYERED, and that the attributes read back as set. One window goes through the states in
 * turn, so the steps depend on their order.
 */
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/user/Backend.h"
#include "platform/user/LayeredWindow.h"
#include "platform/user/Window.h"
#include "platform/user/backend/HeadlessBackend.h"

#include <gtest/gtest.h>

namespace {

using LayeredWindowTest = CHeadlessDesktop;

TEST_F(LayeredWindowTest, AlphaReachesTheSurfaceOfALayeredWindowOnly)
{
    // SurfaceOpacity is asked of the headless backend, so the test stops if another one is in use.
    auto* pBackend = dynamic_cast<CHeadlessBackend*>(ZulBackend());
    ASSERT_NE(pBackend, nullptr);
    HWND hPlain = zultest::CreatePlainWindow(WS_POPUP);
    ASSERT_NE(hPlain, nullptr);
    // Without WS_EX_LAYERED, as on Windows, nothing is taken.
    EXPECT_FALSE(::SetLayeredWindowAttributes(hPlain, 0, 100, LWA_ALPHA));
    EXPECT_FALSE(::GetLayeredWindowAttributes(hPlain, nullptr, nullptr, nullptr));

    ::SetWindowLongPtr(hPlain, GWL_EXSTYLE, ::GetWindowLongPtr(hPlain, GWL_EXSTYLE) | WS_EX_LAYERED);
    ASSERT_TRUE(::SetLayeredWindowAttributes(hPlain, RGB(1, 2, 3), 200, LWA_ALPHA));
    COLORREF crKey = 0;
    BYTE bAlpha = 0;
    DWORD dwFlags = 0;
    ASSERT_TRUE(::GetLayeredWindowAttributes(hPlain, &crKey, &bAlpha, &dwFlags));
    EXPECT_EQ(crKey, RGB(1, 2, 3));
    EXPECT_EQ(bAlpha, 200);
    EXPECT_EQ(dwFlags, static_cast<DWORD>(LWA_ALPHA));
    EXPECT_EQ(pBackend->SurfaceOpacity(hPlain), 200);

    // A colour key alone leaves the window opaque.
    ASSERT_TRUE(::SetLayeredWindowAttributes(hPlain, RGB(1, 2, 3), 50, LWA_COLORKEY));
    // The 50 passed along is ignored without LWA_ALPHA, and the surface goes from 200 back to 255.
    EXPECT_EQ(pBackend->SurfaceOpacity(hPlain), 255);
    ::DestroyWindow(hPlain);
    EXPECT_FALSE(::SetLayeredWindowAttributes(hPlain, 0, 100, LWA_ALPHA));
}

} // namespace
