// The whole page number table, 0 to 999 with the pages' names, as an HTML
// table to read and print.
#pragma once

#include "outside/muUI/MUHtmlCtrl.h"
#include "outside/muUI/MUIconButton.h"
#include "platform/kit/XTResizeDialog.h"
#include "platform/mfc.h"

class CPageNumberTable;

#define PAGENOHTMLDLG_IDD 209
#define PAGENOHTMLDLG_PRINT 1101
#define PAGENOHTMLDLG_CLOSE 1102
#define PAGENOHTMLDLG_HTML 1142

class CPageNoHtmlDlg : public CXTResizeDialog {
public:
    explicit CPageNoHtmlDlg(CWnd* pParent);

    // The style block for the font (none without one), then the table in
    // pairs of numbers, n and n + 1 on a row. Without trading the reserved
    // numbers show no name.
    static CString BuildHtml(const CPageNumberTable& table, const LOGFONT* pFont, int nPixelsPerInch, BOOL bTrades);
    const CString& GetShownHtml() const { return m_strHtml; }

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnPrint();
    afx_msg void OnClose();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CMUHtmlCtrl m_html;
    CMUIconButton m_print;
    CMUIconButton m_close;
    CString m_strHtml;
};
