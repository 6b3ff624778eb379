#include "platform/test/desktop/PlainWindow.h"

namespace zultest {

namespace {

constexpr const char* kPlainClass = "ZulPlainTestWindow";

} // namespace

LRESULT CALLBACK PlainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(hwnd, message, wParam, lParam);
}

HWND CreatePlainWindow(DWORD style, int x, int y, int width, int height, HWND hParent)
{
    static const ATOM atom = [] {
        WNDCLASS wc {};
        wc.lpfnWndProc = PlainProc;
        wc.lpszClassName = kPlainClass;
        return RegisterClass(&wc);
    }();
    if (atom == 0)
        return nullptr;
    return CreateWindowEx(0, kPlainClass, "", style, x, y, width, height, hParent, nullptr, nullptr, nullptr);
}

} // namespace zultest
