#include "outside/muSymbol/SymbolAddDlg.h"

#include "outside/muSymbol/MUSymbolListMgr.h"
#include "platform/mfc.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CSymbolAddDlg, CDialog)

CSymbolAddDlg::CSymbolAddDlg(
    const CMUSymbolListMgr& lists, const CString& strSymbol, const CString& strListID, CWnd* pParent)
    : CDialog(MU_IDD_SYMBOLADD, pParent)
    , m_lists(lists)
    , m_strSymbol(strSymbol)
    , m_strListID(strListID)
{
}

void CSymbolAddDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, MU_IDC_ADDLIST, m_combo);
}

BOOL CSymbolAddDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(MU_IDC_ADDSYMBOL, m_strSymbol);
    int nSelect = 0;
    for (int i = 0; i < m_lists.GetMUSymbolListCount(MU_LIST_USER); ++i) {
        MUSymbolListInfo info = {};
        if (!m_lists.GetMUSymbolListInfo(i, &info, MU_LIST_USER))
            continue;
        CString strID(info.m_szID, static_cast<int>(strnlen(info.m_szID, sizeof(info.m_szID))));
        if (strID == m_strListID)
            nSelect = static_cast<int>(m_ids.size());
        m_ids.push_back(strID);
        m_combo.AddString(CString(info.m_szName, static_cast<int>(strnlen(info.m_szName, sizeof(info.m_szName)))));
    }
    m_combo.SetCurSel(m_ids.empty() ? -1 : nSelect);
    GotoDlgCtrl(&m_combo);
    return FALSE;
}

void CSymbolAddDlg::OnOK()
{
    const int nRow = m_combo.GetCurSel();
    if (nRow < 0 || nRow >= static_cast<int>(m_ids.size())) {
        MessageBeep(MB_ICONWARNING);
        return;
    }
    m_strListID = m_ids[static_cast<size_t>(nRow)];
    CDialog::OnOK();
}
