#include "platform/test/desktop/PostedMessages.h"

namespace zultest {

std::vector<MSG> TakePosted(HWND hwnd, UINT message)
{
    std::vector<MSG> posts;
    MSG msg;
    while (PeekMessage(&msg, hwnd, message, message, PM_REMOVE))
        posts.push_back(msg);
    return posts;
}

} // namespace zultest
