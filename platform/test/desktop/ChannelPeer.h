// A peer of the instance channel that frames its requests by hand, as a
// hostile or broken process of the same user would: any message with any
// parameters to any window of this process, past every check of the sender.
#pragma once

#include "platform/core/Types.h"
#include "platform/user/ChannelFrame.h"

namespace zultest {

struct CPeerMessage {
    bool post;
    HWND target;
    UINT message;
    ULONGLONG wParam;
    ULONGLONG lParam;
};

// Hands the message to this process's own channel server and serves this
// thread's queue until the answer comes: the server's error code, with its
// result in *result, or ERROR_BROKEN_PIPE when it closed without answering.
DWORD SendAsPeer(const CPeerMessage& message, ULONGLONG* result);
// As SendAsPeer, for the window's run given by instance: another run's
// handles are refused.
DWORD SendAsPeerTo(ULONGLONG instance, const CPeerMessage& message, ULONGLONG* result);

// The pieces of SendAsPeerTo, for callers that exchange on their own thread:
// the request as framed on the wire, and the server's answer read back.
CChannelFrame PeerRequest(ULONGLONG instance, const CPeerMessage& message);
DWORD ReadPeerAnswer(CChannelFrame& reply, ULONGLONG* result);

} // namespace zultest
