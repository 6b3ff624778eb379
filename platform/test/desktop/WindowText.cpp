#include "platform/test/desktop/WindowText.h"

#include "platform/user/Window.h"

namespace zultest {

std::string WindowText(HWND hwnd)
{
    std::string text(static_cast<size_t>(GetWindowTextLength(hwnd)) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowText(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

} // namespace zultest
