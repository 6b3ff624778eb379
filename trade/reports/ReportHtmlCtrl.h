// CReportHtmlCtrl: the page of the transaction report. It wraps the query
// server's body in a page whose style sheet comes from the main window's
// colour set, its font sizes following the report page's font; so a font
// or colour change lays out the same body anew. The page runs no scripts
// and fetches nothing of its own.
#pragma once

#include "outside/muUI/MUHtmlCtrl.h"

class CReportHtmlCtrl : public CMUHtmlCtrl {
    DECLARE_DYNAMIC(CReportHtmlCtrl)
public:
    // The body of a page without an answer.
    static const char kEmptyBody[];

    CReportHtmlCtrl();

    BOOL Create(CWnd* pParent, UINT nID, const RECT& rc);
    const CString& GetBody() const { return m_strBody; }
    void SetBody(const CString& strBody) { m_strBody = strBody; }
    // The kept body; nothing while it is empty.
    void Render();
    // The empty page; the kept body stays.
    void Clear();
    // The page's head: the colour set's style sheet at the report font's
    // sizes (12 outside a report page).
    CString BuildStyleHead();

private:
    void Show(const CString& strBody);

    CString m_strBody;
};
