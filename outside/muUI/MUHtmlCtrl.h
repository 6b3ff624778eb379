// CMUHtmlCtrl: the page control of the HTML windows, in its least form: it
// keeps the address it was sent to and the text it was given, and paints the
// background of its colour scheme.
#pragma once

#include "platform/core/String.h"
#include "platform/mfc/Wnd.h"

class CMUHtmlCtrl : public CWnd {
    DECLARE_DYNCREATE(CMUHtmlCtrl)
public:
    CMUHtmlCtrl();
    ~CMUHtmlCtrl() override;

    using CWnd::Create;
    // NMODE is how the page is hosted; NSCHEME the colour scheme (a colour
    // style, 0 light).
    BOOL Create(const RECT& rect, CWnd* pParentWnd, UINT nID, int nMode, int nScheme, DWORD dwStyle);
    int GetMode() const { return m_nMode; }
    int GetScheme() const { return m_nScheme; }
    void SetScheme(int nScheme);

    // The page's address; the text given before stays until another comes.
    BOOL Navigate(LPCTSTR lpszURL, DWORD dwFlags = 0, LPCTSTR lpszTarget = nullptr, LPCTSTR lpszHeaders = nullptr,
        LPVOID lpvPostData = nullptr, DWORD dwPostDataLen = 0);
    CString GetLocationURL() const { return m_strURL; }
    BOOL SetHTML(LPCTSTR lpszHTML, BOOL bRedraw = TRUE);
    CString GetHTML() const { return m_strHTML; }
    COLORREF GetBackColor() const;

    // Paints the control's background into PDC at the viewport origin, at
    // NSCALE times its size (1 without a scale).
    void Printing(CDC* pDC, int nScale);

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

private:
    int m_nMode = 0;
    int m_nScheme = 0;
    CString m_strURL;
    CString m_strHTML;
};
