#include "trade/TradeNoticeDlg.h"

namespace {
const int IDC_NOTICE_PLACE = 6538;
}

BEGIN_MESSAGE_MAP(CTradeNoticeDlg, CDialog)
END_MESSAGE_MAP()

CTradeNoticeDlg::CTradeNoticeDlg()
    : CDialog(IDD_TRADE_NOTICE, NULL)
{
}

CTradeNoticeDlg::~CTradeNoticeDlg()
{
    if (m_wndNotice.GetSafeHwnd() != NULL)
        m_wndNotice.DestroyWindow();
}

void CTradeNoticeDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
}

BOOL CTradeNoticeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CWnd* pPlace = GetDlgItem(IDC_NOTICE_PLACE);
    CRect rc;
    if (pPlace != NULL) {
        pPlace->GetWindowRect(&rc);
        ScreenToClient(&rc);
        pPlace->DestroyWindow();
    }
    if (!m_wndNotice.Create(NULL, NULL, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rc, this, IDC_NOTICE_PLACE))
        return FALSE;
    if (!m_strNotice.IsEmpty())
        ShowKeptBody();
    return TRUE;
}

void CTradeNoticeDlg::SetNoticeHtml(LPCTSTR lpszText)
{
    m_strNotice = lpszText != NULL ? lpszText : "";
    const int nBody = m_strNotice.Find("<BODY");
    if (nBody < 0)
        return;
    CString strBody = m_strNotice.Mid(nBody);
    const int nEnd = strBody.Find("</BODY>");
    if (nEnd < 0)
        return;
    m_strBody = strBody.Left(nEnd + static_cast<int>(sizeof "</BODY>") - 1);
    ShowKeptBody();
}

void CTradeNoticeDlg::ShowKeptBody()
{
    if (m_wndNotice.GetSafeHwnd() == NULL || m_strBody.IsEmpty())
        return;
    m_wndNotice.SetHTML(m_strBody);
    m_strShown = m_strBody;
}
