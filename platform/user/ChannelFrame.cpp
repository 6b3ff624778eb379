#include "platform/user/ChannelFrame.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// What a frame's body grows by as its bytes arrive.
constexpr size_t kReceiveChunk = 64u << 10;

int RemainingMs(Clock::time_point deadline, int timeoutMs)
{
    if (timeoutMs < 0)
        return -1;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

bool WaitFor(int fd, short events, Clock::time_point deadline, int timeoutMs)
{
    for (;;) {
        pollfd entry{fd, events, 0};
        int ready = poll(&entry, 1, RemainingMs(deadline, timeoutMs));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

bool SendAll(int fd, const BYTE* data, size_t size, Clock::time_point deadline, int timeoutMs)
{
    while (size > 0) {
        if (!WaitFor(fd, POLLOUT, deadline, timeoutMs))
            return false;
        ssize_t sent = send(fd, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)
                continue;
            return false;
        }
        data += sent;
        size -= static_cast<size_t>(sent);
    }
    return true;
}

} // namespace

void CChannelFrame::PutU8(BYTE value)
{
    m_data.push_back(value);
}

void CChannelFrame::PutU32(DWORD value)
{
    for (int shift = 0; shift < 32; shift += 8)
        m_data.push_back(static_cast<BYTE>(value >> shift));
}

void CChannelFrame::PutU64(ULONGLONG value)
{
    for (int shift = 0; shift < 64; shift += 8)
        m_data.push_back(static_cast<BYTE>(value >> shift));
}

void CChannelFrame::PutBytes(const void* data, size_t size)
{
    PutU32(static_cast<DWORD>(size));
    const BYTE* bytes = static_cast<const BYTE*>(data);
    m_data.insert(m_data.end(), bytes, bytes + size);
}

bool CChannelFrame::Take(size_t size, const BYTE** bytes)
{
    if (!m_good || size > m_data.size() - m_read) {
        m_good = false;
        return false;
    }
    *bytes = m_data.data() + m_read;
    m_read += size;
    return true;
}

bool CChannelFrame::GetU8(BYTE* value)
{
    const BYTE* bytes = nullptr;
    if (!Take(1, &bytes))
        return false;
    *value = bytes[0];
    return true;
}

bool CChannelFrame::GetU32(DWORD* value)
{
    const BYTE* bytes = nullptr;
    if (!Take(4, &bytes))
        return false;
    DWORD result = 0;
    for (int i = 3; i >= 0; --i)
        result = (result << 8) | bytes[i];
    *value = result;
    return true;
}

bool CChannelFrame::GetU64(ULONGLONG* value)
{
    const BYTE* bytes = nullptr;
    if (!Take(8, &bytes))
        return false;
    ULONGLONG result = 0;
    for (int i = 7; i >= 0; --i)
        result = (result << 8) | bytes[i];
    *value = result;
    return true;
}

bool CChannelFrame::GetBytes(std::vector<BYTE>* data)
{
    DWORD size = 0;
    const BYTE* bytes = nullptr;
    if (!GetU32(&size) || !Take(size, &bytes))
        return false;
    data->assign(bytes, bytes + size);
    return true;
}

bool CChannelFrame::GetString(std::string* text)
{
    DWORD size = 0;
    const BYTE* bytes = nullptr;
    if (!GetU32(&size) || !Take(size, &bytes))
        return false;
    text->assign(reinterpret_cast<const char*>(bytes), size);
    return true;
}

void CChannelFrame::SetPayload(std::vector<BYTE> data)
{
    m_data = std::move(data);
    m_read = 0;
    m_good = true;
}

bool CChannelFrame::Write(int fd, int timeoutMs) const
{
    if (m_data.size() > kMaxPayload)
        return false;
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
    BYTE header[4];
    DWORD size = static_cast<DWORD>(m_data.size());
    for (int i = 0; i < 4; ++i)
        header[i] = static_cast<BYTE>(size >> (8 * i));
    return SendAll(fd, header, sizeof header, deadline, timeoutMs)
        && SendAll(fd, m_data.data(), m_data.size(), deadline, timeoutMs);
}

bool CChannelFrame::Read(int fd, int timeoutMs)
{
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
    m_headerGot = 0;
    for (;;) {
        EReceive state = ReceiveSome(fd);
        if (state != kMore)
            return state == kDone;
        if (!WaitFor(fd, POLLIN, deadline, timeoutMs))
            return false;
    }
}

CChannelFrame::EReceive CChannelFrame::ReceiveSome(int fd)
{
    for (;;) {
        if (m_headerGot == sizeof m_header && m_received == m_expected) {
            m_data.resize(m_expected);
            m_read = 0;
            m_good = true;
            m_headerGot = 0;
            return kDone;
        }
        BYTE* target = nullptr;
        size_t wanted = 0;
        if (m_headerGot < sizeof m_header) {
            target = m_header + m_headerGot;
            wanted = sizeof m_header - m_headerGot;
        } else {
            if (m_received == m_data.size())
                m_data.resize(std::min(m_expected, m_received + kReceiveChunk));
            target = m_data.data() + m_received;
            wanted = m_data.size() - m_received;
        }
        ssize_t got = recv(fd, target, wanted, MSG_DONTWAIT);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return kMore;
        if (got <= 0)
            return kFailed;
        if (m_headerGot < sizeof m_header) {
            m_headerGot += static_cast<size_t>(got);
            if (m_headerGot < sizeof m_header)
                continue;
            DWORD size = 0;
            for (int i = 3; i >= 0; --i)
                size = (size << 8) | m_header[i];
            if (size > kMaxPayload)
                return kFailed;
            m_expected = size;
            m_received = 0;
            m_data.clear();
        } else {
            m_received += static_cast<size_t>(got);
        }
    }
}
