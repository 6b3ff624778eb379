// CSplashWnd: the splash window, its picture cut to the key colour, its text,
// and, in the closing form, the progress bar with its 60-second timeout.
#pragma once

#include "platform/mfc.h"

class CProgressCtrlEx;

// Called on the splash thread when the closing splash timed out, in place of
// ending the process.
typedef int (*SPLASHTIMEOUTPROC)();

class CSplashWnd : public CWnd {
public:
    CSplashWnd();
    ~CSplashWnd() override;

    // Loads the picture and creates and shows the window, on the splash thread.
    BOOL Create();
    // Rows from the bottom up, each cut into runs of pixels not of the key
    // colour, one pixel high. NULL without a picture.
    static HRGN BuildWindowRegion(HBITMAP hBitmap, COLORREF crKey);

    BOOL m_bCloseAllowed = FALSE;
    BOOL m_bFromFile = FALSE;
    UINT m_nResourceID = 0;
    CString m_strFile;
    HICON m_hIcon;
    // Pixels of this colour are cut out; 0xFFFFFF cuts nothing.
    COLORREF m_crKey = RGB(255, 255, 255);
    // A picture the caller loaded; used before the file and the resource.
    HBITMAP m_hBitmap = NULL;
    CFont m_font;
    CString m_strText;
    CRect m_rcText;
    UINT m_nTextFormat = DT_WORDBREAK | DT_VCENTER;
    COLORREF m_crText = RGB(255, 255, 255);
    BOOL m_bProgress = FALSE;
    SPLASHTIMEOUTPROC m_pfnTimeout = NULL;
    // Above 0: a task-bar button, and minimised after that many seconds.
    int m_nMinimizeAfter = 0;

    CProgressCtrlEx* GetProgress() const { return m_pProgress; }
    int GetPictureWidth() const { return m_nWidth; }
    int GetPictureHeight() const { return m_nHeight; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    BOOL LoadPicture();
    void CreateProgress();
    void DestroyProgress();

    CBitmap m_bitmap;
    int m_nHeight = 0;
    int m_nWidth = 0;
    CWnd m_wndOwner;
    CProgressCtrlEx* m_pProgress = NULL;
};
