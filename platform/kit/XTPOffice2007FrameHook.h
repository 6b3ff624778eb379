// The hook a frame derives from to draw its caption in the Office 2007
// look. Frames here keep the window system's own caption, so it does nothing.
#pragma once

#include "platform/core/Types.h"

class CXTPOffice2007FrameHook {
public:
    CXTPOffice2007FrameHook() = default;
    virtual ~CXTPOffice2007FrameHook() = default;

    // A frame message before the frame sees it; TRUE when the hook took it.
    virtual BOOL OnHookMessage(HWND hWnd, UINT nMessage, WPARAM& wParam, LPARAM& lParam, LRESULT& lResult);
};
