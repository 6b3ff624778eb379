#include "trade/quicktrade/QTSettingDlg.h"

IMPLEMENT_DYNAMIC(CQTSettingDlg, CPropertySheet)

CQTSettingDlg::CQTSettingDlg(LPCTSTR pszCaption, CWnd* pParent, UINT nSelectPage)
    : CPropertySheet(pszCaption, pParent, nSelectPage), m_pageOrder(this), m_pageColumns(this), m_pageColors(this)
{
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    AddPage(&m_pageOrder);
    AddPage(&m_pageColumns);
    AddPage(&m_pageColors);
}

BOOL CQTSettingDlg::OnInitDialog()
{
    CPropertySheet::OnInitDialog();
    return TRUE;
}
