// A message sent from one thread to a window of another. Internal.
#pragma once

#include "platform/user/Messages.h"

#include <memory>

class CThreadQueue;

struct CSentMessage {
    HWND hwnd = NULL;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    // ISMEX_SEND, ISMEX_NOTIFY or ISMEX_CALLBACK.
    DWORD kind = ISMEX_SEND;
    // The queue that waits for the answer; null for notifications.
    std::shared_ptr<CThreadQueue> sender;
    SENDASYNCPROC callback = nullptr;
    ULONG_PTR callbackData = 0;
    // A callback's answer travelling back to the sender's thread.
    bool isAnswer = false;

    // Guarded by the sender queue's lock.
    bool done = false;
    bool failed = false;
    LRESULT result = 0;
};

// The send whose handler runs innermost on this thread, for InSendMessage and
// ReplyMessage; null while a same-thread send runs. Returns the outer one,
// which ZulLeaveSend puts back.
CSentMessage* ZulEnterSend(CSentMessage* sent);
void ZulLeaveSend(CSentMessage* outer);
