// CTradeNoticeDlg: the brokerage's HTML notice of one trade kind, shown
// modeless and reused for the kind's later notices.
#pragma once

#include "html/HtmlMessageWnd.h"
#include "platform/mfc.h"

#define IDD_TRADE_NOTICE 388

class CTradeNoticeDlg : public CDialog {
public:
    CTradeNoticeDlg();
    ~CTradeNoticeDlg() override;

    // Only the text's BODY element is shown; a text without one leaves the
    // view as it was.
    void SetNoticeHtml(LPCTSTR lpszText);
    // The BODY element last shown; empty before.
    const CString& GetShownHtml() const { return m_strShown; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    void ShowKeptBody();

    CHtmlMessageWnd m_wndNotice;
    CString m_strNotice;
    CString m_strBody;
    CString m_strShown;
};
