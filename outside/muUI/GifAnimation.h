// CGifAnimation: a static control that plays the frames of an animated GIF,
// each for its own delay (at least MUUI_GIF_MIN_DELAY ms), from its first
// frame again after the last.
#pragma once

#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/ImageFrames.h"
#include "platform/mfc/Static.h"

#include <vector>

#define MUUI_GIF_MIN_DELAY 20
// The delay of a frame that gives none.
#define MUUI_GIF_DEFAULT_DELAY 100

class CGifAnimation : public CStatic {
public:
    CGifAnimation() = default;
    ~CGifAnimation() override;
    CGifAnimation(const CGifAnimation&) = delete;
    CGifAnimation& operator=(const CGifAnimation&) = delete;

    // The frames of GIF data or of a resource of the module; FALSE, keeping
    // no frames, when they do not decode.
    BOOL LoadAnimatedGif(const void* pData, size_t nSize);
    BOOL Load(HINSTANCE hInstance, LPCTSTR lpszName, LPCTSTR lpszType);
    // Stops and drops every frame: the control shows its background only.
    void RemoveAll();
    // Behind transparent pixels and an empty control; CLR_NONE for the
    // dialog's face.
    void SetBKColor(COLORREF clrBack);
    // The first frame's size; (0, 0) without frames.
    CSize GetSize() const;
    int GetFrameCount() const { return static_cast<int>(m_frames.size()); }
    int GetFrame() const { return m_nFrame; }
    // The frame's delay as played.
    int GetFrameDelay(int nFrame) const;

    // From the shown frame on; FALSE without a window or frames.
    BOOL Play();
    void Stop();
    BOOL IsPlaying() const { return m_bPlaying; }

protected:
    afx_msg void OnPaint();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    std::vector<ZUL_IMAGE_FRAME> m_frames;
    int m_nFrame = 0;
    BOOL m_bPlaying = FALSE;
    COLORREF m_clrBack = CLR_NONE;
};
