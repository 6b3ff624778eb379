#include "pages/controls/SymbolListSelectDlg.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "quotedata/StockMgr.h"

namespace {
const UINT kListNames[] = {60520, 60521};
const UINT kNothingChecked = 43516;
const int kNameKind = 2;
} // namespace

BEGIN_MESSAGE_MAP(CSymbolListSelectDlg, CDialog)
    ON_BN_CLICKED(SYMBOLLISTSELECTDLG_ENABLE, OnEnableClicked)
    ON_CBN_SELCHANGE(SYMBOLLISTSELECTDLG_COMBO, OnListChanged)
END_MESSAGE_MAP()

CSymbolListSelectDlg::CSymbolListSelectDlg(BYTE bEnabled, int nListIndex, const CCheckSymbolList& benchmarks,
    const CCheckSymbolList& related, CWnd* pParent)
    : CDialog(SYMBOLLISTSELECTDLG_IDD, pParent)
    , m_bEnabled(bEnabled)
    , m_nListIndex(nListIndex)
    , m_nShownIndex(nListIndex)
{
    for (const CCheckSymbolList* pList : {&benchmarks, &related}) {
        m_working.push_back(std::make_shared<CCheckSymbolList>(*pList));
        m_results.push_back(std::make_shared<CCheckSymbolList>(*pList));
    }
}

CCheckSymbolList* CSymbolListSelectDlg::GetResultList(int nIndex)
{
    return nIndex >= 0 && nIndex < static_cast<int>(m_results.size()) ? m_results[static_cast<size_t>(nIndex)].get()
                                                                       : NULL;
}

BOOL CSymbolListSelectDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_btnEnable.SubclassDlgItem(SYMBOLLISTSELECTDLG_ENABLE, this)
        || !m_cmbList.SubclassDlgItem(SYMBOLLISTSELECTDLG_COMBO, this)
        || !m_lstSymbols.SubclassDlgItem(SYMBOLLISTSELECTDLG_LIST, this))
        return TRUE;
    m_btnEnable.SetCheck(m_bEnabled ? BST_CHECKED : BST_UNCHECKED);
    FillCombo();
    FillList();
    return TRUE;
}

int CSymbolListSelectDlg::GetComboList()
{
    const int nSel = m_cmbList.GetCurSel();
    return nSel >= 0 ? static_cast<int>(m_cmbList.GetItemData(nSel)) : -1;
}

void CSymbolListSelectDlg::FillCombo()
{
    m_cmbList.ResetContent();
    for (int i = 0; i < static_cast<int>(m_working.size()); ++i) {
        if (m_working[static_cast<size_t>(i)] == nullptr || m_working[static_cast<size_t>(i)]->GetCount() == 0)
            continue;
        const int nItem = m_cmbList.AddString(LoadResString(kListNames[i]));
        m_cmbList.SetItemData(nItem, static_cast<DWORD_PTR>(i));
        if (i == m_nListIndex)
            m_cmbList.SetCurSel(nItem);
    }
    if (m_cmbList.GetCurSel() < 0 && m_cmbList.GetCount() > 0)
        m_cmbList.SetCurSel(0);
    UpdateEnabling();
}

void CSymbolListSelectDlg::UpdateEnabling()
{
    const BOOL bChecked = m_btnEnable.GetCheck() == BST_CHECKED;
    m_cmbList.EnableWindow(bChecked && m_cmbList.GetCount() > 1);
    m_lstSymbols.EnableWindow(bChecked);
}

void CSymbolListSelectDlg::FillList()
{
    UpdateEnabling();
    const int nIndex = GetComboList();
    if (nIndex < 0)
        return;
    m_lstSymbols.ResetContent();
    const CCheckSymbolList& list = *m_working[static_cast<size_t>(nIndex)];
    for (int i = 0; i < list.GetCount(); ++i) {
        const CString strSymbol = list.GetSymbolAt(i);
        CString strName;
        if (g_pStockMgr == NULL || !g_pStockMgr->LookUpSymbolString(kNameKind, strSymbol, "", strName)
            || strName.IsEmpty())
            strName = strSymbol;
        const int nItem = m_lstSymbols.AddString(strName);
        m_lstSymbols.SetCheck(nItem, list.IsChecked(i) ? 1 : 0);
    }
}

void CSymbolListSelectDlg::SaveChecks(int nIndex)
{
    if (nIndex < 0 || nIndex >= static_cast<int>(m_working.size()))
        return;
    CCheckSymbolList& list = *m_working[static_cast<size_t>(nIndex)];
    if (m_lstSymbols.GetCount() != list.GetCount())
        return;
    for (int i = 0; i < list.GetCount(); ++i)
        list.SetChecked(i, m_lstSymbols.GetCheck(i) == 1);
}

void CSymbolListSelectDlg::OnEnableClicked()
{
    UpdateEnabling();
}

void CSymbolListSelectDlg::OnListChanged()
{
    SaveChecks(m_nShownIndex);
    FillList();
    m_nShownIndex = GetComboList();
}

void CSymbolListSelectDlg::OnOK()
{
    const BOOL bEnabled = m_btnEnable.GetCheck() == BST_CHECKED;
    BOOL bAnyChecked = FALSE;
    for (int i = 0; i < m_lstSymbols.GetCount(); ++i)
        bAnyChecked = bAnyChecked || m_lstSymbols.GetCheck(i) == 1;
    if (bEnabled && !bAnyChecked) {
        ShowMessageID(this, kNothingChecked, MB_OK | MB_ICONINFORMATION);
        return;
    }
    m_bEnabled = bEnabled ? 1 : 0;
    // Without any list to choose the old choice stands.
    if (GetComboList() >= 0)
        m_nListIndex = GetComboList();
    SaveChecks(m_nListIndex);
    for (size_t i = 0; i < m_working.size(); ++i)
        *m_results[i] = *m_working[i];
    CDialog::OnOK();
}
