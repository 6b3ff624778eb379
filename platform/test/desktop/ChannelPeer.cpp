#include "platform/test/desktop/ChannelPeer.h"

#include "platform/kernel/Error.h"
#include "platform/user/InstanceChannel.h"
#include "platform/user/Messages.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace zultest {

namespace {
constexpr BYTE kSend = 2;
constexpr BYTE kPost = 3;
constexpr DWORD kTimeoutMs = 5000;
}

DWORD SendAsPeer(const CPeerMessage& message, ULONGLONG* result)
{
    return SendAsPeerTo(CInstanceChannel::InstanceId(), message, result);
}

CChannelFrame PeerRequest(ULONGLONG instance, const CPeerMessage& message)
{
    CChannelFrame request;
    request.PutU8(message.post ? kPost : kSend);
    request.PutU64(reinterpret_cast<UINT_PTR>(message.target));
    request.PutU64(instance);
    request.PutU64(0);
    request.PutU32(message.message);
    request.PutString("");
    request.PutU64(message.wParam);
    request.PutU64(message.lParam);
    request.PutU32(kTimeoutMs);
    request.PutU8(0);
    request.PutU64(0);
    request.PutString("");
    return request;
}

DWORD ReadPeerAnswer(CChannelFrame& reply, ULONGLONG* result)
{
    DWORD error = 0;
    ULONGLONG value = 0;
    if (!reply.GetU32(&error) || !reply.GetU64(&value) || !reply.AtEnd())
        return ERROR_INVALID_DATA;
    if (result)
        *result = value;
    return error;
}

DWORD SendAsPeerTo(ULONGLONG instance, const CPeerMessage& message, ULONGLONG* result)
{
    CChannelFrame request = PeerRequest(instance, message);
    CChannelFrame reply;
    DWORD exchanged = ERROR_GEN_FAILURE;
    std::atomic<bool> done{false};
    std::thread asker([&] {
        exchanged = CInstanceChannel::Exchange(CInstanceChannel::SocketPath(), request, &reply, 2 * kTimeoutMs);
        done = true;
    });
    while (!done) {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&msg);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    asker.join();
    if (exchanged != ERROR_SUCCESS)
        return exchanged;
    return ReadPeerAnswer(reply, result);
}

} // namespace zultest
