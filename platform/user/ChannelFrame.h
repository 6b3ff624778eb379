// One request or reply of the channel between instances: a 32-bit length,
// then that many bytes of fields. The peer is another process, so every length
// it sends is checked against what is left and against the frame's bound.
#pragma once

#include "platform/core/Types.h"

#include <string>
#include <vector>

class CChannelFrame {
public:
    // A WM_COPYDATA block and its frame fields stay below this.
    static constexpr size_t kMaxPayload = 8u << 20;

    void PutU8(BYTE value);
    void PutU32(DWORD value);
    void PutU64(ULONGLONG value);
    void PutBytes(const void* data, size_t size);
    void PutString(const std::string& text) { PutBytes(text.data(), text.size()); }

    // Each reader fails, leaving the output alone, when the frame holds too
    // little; once one fails, the rest fail too.
    bool GetU8(BYTE* value);
    bool GetU32(DWORD* value);
    bool GetU64(ULONGLONG* value);
    bool GetBytes(std::vector<BYTE>* data);
    bool GetString(std::string* text);
    bool AtEnd() const { return m_good && m_read == m_data.size(); }

    const std::vector<BYTE>& Payload() const { return m_data; }
    void SetPayload(std::vector<BYTE> data);

    // Whole-frame I/O on a stream socket. timeoutMs < 0 waits without limit;
    // the limit covers the whole frame, so a peer that trickles bytes cannot
    // hold the reader longer.
    bool Write(int fd, int timeoutMs) const;
    bool Read(int fd, int timeoutMs);

    // Takes what the socket holds of the next frame without waiting, so that
    // one thread can gather many peers' frames. The body grows as bytes come:
    // a length alone reserves nothing.
    enum EReceive { kMore, kDone, kFailed };
    EReceive ReceiveSome(int fd);

private:
    bool Take(size_t size, const BYTE** bytes);

    std::vector<BYTE> m_data;
    size_t m_read = 0;
    bool m_good = true;

    BYTE m_header[4] = {};
    size_t m_headerGot = 0;
    size_t m_expected = 0;
    size_t m_received = 0;
};
