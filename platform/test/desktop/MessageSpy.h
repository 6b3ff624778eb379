// Records what a window's procedure receives, in order, then lets it run.
#pragma once

#include "platform/user/Messages.h"

#include <vector>

struct CSpiedMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class CMessageSpy {
public:
    explicit CMessageSpy(HWND hwnd);
    ~CMessageSpy();
    CMessageSpy(const CMessageSpy&) = delete;
    CMessageSpy& operator=(const CMessageSpy&) = delete;

    const std::vector<CSpiedMessage>& Messages() const { return m_messages; }
    // Only these messages, in order.
    std::vector<UINT> Only(std::initializer_list<UINT> kinds) const;
    int Count(UINT message) const;
    void Clear() { m_messages.clear(); }

private:
    static LRESULT CALLBACK SpyProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_hwnd;
    WNDPROC m_previous;
    std::vector<CSpiedMessage> m_messages;
};
