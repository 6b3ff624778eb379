// CProgressCtrlEx: a row of blocks that either animates a moving highlight
// (mode 1) or shows a value (mode 2). The splash's closing bar and the
// waiting dialogs use it, the dialogs over a subclassed item.
#pragma once

#include "platform/mfc.h"

#include <atomic>

// The control's messages; every handler returns 0.
#define PCEM_SETBLOCKS (WM_USER + 1)
#define PCEM_SETPOS (WM_USER + 2)
#define PCEM_SETGAP (WM_USER + 3)
#define PCEM_SETINTERVAL (WM_USER + 4)
#define PCEM_SETRANGE (WM_USER + 5)
#define PCEM_SETMODE (WM_USER + 6)
#define PCEM_START (WM_USER + 7)
#define PCEM_STOP (WM_USER + 8)
#define PCEM_STEP (WM_USER + 9)
#define PCEM_SETANIMSTYLE (WM_USER + 10)
#define PCEM_SETFILLSTYLE (WM_USER + 11)
#define PCEM_SETSUBSTEPS (WM_USER + 12)
#define PCEM_SETBKCOLOR (WM_USER + 13)
#define PCEM_SETBLOCKCOLOR (WM_USER + 14)
#define PCEM_SETBLOCKBORDER (WM_USER + 15)
#define PCEM_SETHIGHLIGHTCOLOR (WM_USER + 16)
#define PCEM_SETHIGHLIGHTBORDER (WM_USER + 17)
#define PCEM_RECALC (WM_USER + 18)
#define PCEM_RESET (WM_USER + 19)
#define PCEM_SYSBACKGROUND (WM_USER + 20)

class CProgressCtrlEx : public CStatic {
public:
    CProgressCtrlEx(int nBlocks, int nPos);
    ~CProgressCtrlEx() override;

    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, CCreateContext* pContext = NULL);

    void RecalcLayout();
    void Step();
    void ResetPosition();
    void SetMode(int nMode);
    // Mode 1 only; a running animation is stopped first.
    void StartAnimation();
    // Waits at most two intervals for the animation thread.
    void StopAnimation();
    // 1 bounce, 2 wrap forward, 4 wrap backward.
    void SetAnimationStyle(int nStyle);
    // 1 one moving block, 2 a fill growing in sub-steps.
    void SetFillStyle(int nStyle);
    void SetSubSteps(int nSubSteps);
    void UseSystemBackground(BOOL bUse);

    void SetInterval(int nMilliseconds) { m_nInterval = nMilliseconds; }
    void SetBlockFillColor(COLORREF cr) { m_crBlockFill = cr; }
    void SetBlockBorderColor(COLORREF cr) { m_crBlockBorder = cr; }
    void SetHighlightFillColor(COLORREF cr) { m_crHighlightFill = cr; }
    void SetHighlightBorderColor(COLORREF cr) { m_crHighlightBorder = cr; }
    void SetRange(int nMin, int nMax)
    {
        m_nMin = nMin;
        m_nMax = nMax;
    }

    int GetBlockCount() const { return m_nBlocks; }
    int GetPosition() const { return m_nPos; }
    int GetDirection() const { return m_nDirection; }
    int GetMode() const { return m_nMode; }
    int GetInterval() const { return m_nInterval; }
    int GetTotalSteps() const { return m_nTotalSteps; }
    BOOL IsAnimating() const { return m_pThread != NULL; }
    // Block i as it is drawn: widths accumulated as doubles, then truncated.
    CRect GetBlockRect(int nBlock) const;

protected:
    virtual void DrawBackground(CDC* pDC, const CRect& rect);
    virtual void DrawBlock(CDC* pDC, const CRect& rect);
    virtual void DrawHighlightBlock(CDC* pDC, const CRect& rect);
    virtual void DrawPartialBlock(CDC* pDC, const CRect& rect, int nWidth);

    void PreSubclassWindow() override;
    // The control's own messages, PCEM_SETBLOCKS to PCEM_SYSBACKGROUND.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSysColorChange();
    DECLARE_MESSAGE_MAP()

private:
    static UINT AnimationThreadProc(LPVOID pParam);
    void DrawBlocks(CDC* pDC);
    void ReleaseOffscreen();
    void Repaint();
    void OnControlMessage(UINT message, WPARAM wParam, LPARAM lParam);

    int m_nBlocks;
    int m_nDirection = 1;
    int m_nPos;
    CRect m_rcControl;
    int m_nGap = 1;
    double m_dBlockHeight = 0;
    double m_dBlockWidth = 0;
    CWinThread* m_pThread = NULL;
    std::atomic<bool> m_bRunning {false};
    int m_nInterval = 100;
    int m_nMode = 1;
    int m_nMin = 0;
    int m_nMax = 100;
    BOOL m_bSystemBackground = TRUE;
    int m_nAnimationStyle = 1;
    int m_nFillStyle = 1;
    int m_nSubSteps = 5;
    int m_nTotalSteps;
    COLORREF m_crBackground;
    COLORREF m_crBlockFill = RGB(160, 190, 240);
    COLORREF m_crBlockBorder = RGB(50, 90, 145);
    COLORREF m_crHighlightFill = RGB(190, 220, 255);
    COLORREF m_crHighlightBorder = RGB(0, 0, 255);
    CDC m_dcOffscreen;
    CBitmap m_bmpOffscreen;
    // A handle: the wrapper SelectObject gives is temporary and goes at idle.
    HGDIOBJ m_hOldBitmap = NULL;
};
