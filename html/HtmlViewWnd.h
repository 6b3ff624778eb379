// The content window of web addresses. It keeps the address it shows and
// counts its navigations, by which the page view decides to reuse it.
#pragma once

#include "pages/views/ChildViewWnd.h"

class CHtmlViewWnd : public CChildViewWnd {
    DECLARE_DYNCREATE(CHtmlViewWnd)
public:
    CHtmlViewWnd() = default;

    void Navigate(LPCTSTR lpszUrl);
    CString GetAddress() const { return m_strAddress; }
    int GetNavigateCount() const { return m_nNavigateCount; }

    // Shows the document's web address.
    void InitialUpdate() override;

private:
    CString m_strAddress;
    int m_nNavigateCount = 0;
};
