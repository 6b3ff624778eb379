// A dock bar of a main window that shows a page or text below the page area:
// the notice bar, the news popup, the bottom news bar and the match report
// bar. Each is made docked at the bottom and hidden, as wide as the
// monitor's work area and a fifth of its height.
#pragma once

#include "platform/mfc.h"

class CMuDockFrame : public CControlBar {
    DECLARE_DYNAMIC(CMuDockFrame)
public:
    CMuDockFrame();
    ~CMuDockFrame() override;

    // nTitleID names the bar's caption string; pFont is shared, not owned.
    virtual BOOL Create(CFrameWnd* pFrame, UINT nTitleID, UINT nBarID, CFont* pFont);
    CString GetTitle() const { return m_strTitle; }
    CSize GetDockedSize() const { return m_sizeDocked; }

    // The notice bar's page and the cookie it is opened with.
    void SetNotice(LPCTSTR lpszAddress, LPCTSTR lpszCookie);
    CString GetNoticeAddress() const { return m_strNoticeAddress; }

    // The news popup: busy while it shows a text of its own.
    BOOL IsBusy() const { return m_bBusy; }
    void ShowNewsText(LPCTSTR lpszText);
    CString GetNewsText() const { return m_strNewsText; }

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

protected:
    CString m_strTitle;
    CSize m_sizeDocked;
    CString m_strNoticeAddress;
    CString m_strNoticeCookie;
    CString m_strNewsText;
    BOOL m_bBusy;
};
