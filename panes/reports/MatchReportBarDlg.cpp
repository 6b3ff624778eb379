/*
 * Edits a copy of the bar's settings: OnInitDialog fills the controls from m_settings, and OnOK
 * reads them back into it. The caller therefore fills GetSettings() before the dialog opens and
 * takes the result from it after OK. Everything about accounts, including the keys and the
 * server's replies, is passed on to m_accounts.
 */
#include "panes/reports/MatchReportBarDlg.h"

#include "frame/MainFrame.h"
#include "base/FontSizeCombo.h"
#include "base/FontFaceCombos.h"
#include "quotedata/StockMgr.h"

namespace {

const UINT kRowsBox = 1242;
const UINT kSizeBox = 1243;
const UINT kTextFaceBox = 1244;
const UINT kDigitFaceBox = 1245;
const UINT kType1Box = 1181;
const UINT kType2Box = 1182;
const UINT kVerifyReply = 0x482;

} // namespace

BEGIN_MESSAGE_MAP(CMatchReportBarDlg, CDialog)
    ON_BN_CLICKED(MATCHREPORT_ADD_BUTTON, OnAdd)
    ON_BN_CLICKED(MATCHREPORT_REMOVE_BUTTON, OnRemove)
    ON_NOTIFY(LVN_ITEMCHANGED, MATCHREPORT_ACCOUNT_LIST, OnListChanged)
    ON_NOTIFY(NM_CLICK, MATCHREPORT_ACCOUNT_LIST, OnListChanged)
    ON_MESSAGE(kVerifyReply, OnVerifyReply)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CMatchReportBarDlg::CMatchReportBarDlg(CWnd* pParent) : CDialog(MATCHREPORT_BAR_DIALOG, pParent) {}

BOOL CMatchReportBarDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_comboRows.SubclassDlgItem(kRowsBox, this);
    m_comboSize.SubclassDlgItem(kSizeBox, this);
    m_comboText.SubclassDlgItem(kTextFaceBox, this);
    m_comboDigit.SubclassDlgItem(kDigitFaceBox, this);
    // The window is registered for notifications here and taken off again in OnDestroy; the two
    // calls must stay paired.
    if (g_pStockMgr != NULL)
        g_pStockMgr->AddNotifyWnd(GetSafeHwnd());
    CStringArray accounts;
    m_settings.GetAccounts(&accounts);
    m_accounts.Init(this, accounts);
    if (GetMainFrameOf(this) == NULL)
        return FALSE;
    CUIntArray types;
    m_settings.GetDisType(&types);
    // Both boxes are cleared first, so the loop needs only to set those of the types present, in
    // whatever order they come.
    CheckDlgButton(kType1Box, BST_UNCHECKED);
    CheckDlgButton(kType2Box, BST_UNCHECKED);
    for (INT_PTR i = 0; i < types.GetSize(); ++i) {
        if (types[i] == 1)
            CheckDlgButton(kType1Box, BST_CHECKED);
        else if (types[i] == 2)
            CheckDlgButton(kType2Box, BST_CHECKED);
    }
    m_comboRows.ResetContent();
    for (int n = CMatchReportBarData::MIN_ROWS; n <= CMatchReportBarData::MAX_ROWS; ++n) {
        CString strRows;
        strRows.Format("%d", n);
        m_comboRows.AddString(strRows);
    }
    // The index is the row count less the minimum: 5 rows select entry 2, and OnOK turns 2 back
    // into 5. This needs the entries in the order added; sorted as text, "10" would come before
    // "3".
    m_comboRows.SetCurSel(m_settings.GetRows() - CMatchReportBarData::MIN_ROWS);
    FillFaceCombos(&m_comboText, &m_comboDigit);
    SelectFaceCombos(&m_comboText, &m_comboDigit, m_settings.GetTextFontFace(), m_settings.GetDigitFontFace());
    FillFontSizeCombo(&m_comboSize);
    SelectFontSizeCombo(&m_comboSize, m_settings.GetFontSize());
    m_accounts.UpdateRemoveButton();
    return TRUE;
}

void CMatchReportBarDlg::OnDestroy()
{
    // Done before the base class call, while the window handle is still valid.
    if (g_pStockMgr != NULL)
        g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
    CDialog::OnDestroy();
}

BOOL CMatchReportBarDlg::PreTranslateMessage(MSG* pMsg)
{
    // The editor sees the key first. CDialog would otherwise take Enter as OK and Esc as Cancel,
    // even where the editor has a use for them.
    return m_accounts.PreTranslateMessage(pMsg) || CDialog::PreTranslateMessage(pMsg);
}

void CMatchReportBarDlg::OnAdd()
{
    m_accounts.Add();
}

void CMatchReportBarDlg::OnRemove()
{
    m_accounts.Remove();
}

void CMatchReportBarDlg::OnListChanged(NMHDR*, LRESULT* pResult)
{
    // A change of item and a plain click both arrive here, so the button follows the list's state
    // in either case.
    m_accounts.UpdateRemoveButton();
    *pResult = 0;
}

LRESULT CMatchReportBarDlg::OnVerifyReply(WPARAM wParam, LPARAM lParam)
{
    return m_accounts.OnReply(wParam, lParam);
}

void CMatchReportBarDlg::OnOK()
{
    CUIntArray types;
    if (IsDlgButtonChecked(kType1Box) == BST_CHECKED)
        types.Add(1);
    if (IsDlgButtonChecked(kType2Box) == BST_CHECKED)
        types.Add(2);
    // With neither box checked the list is empty, and GetDisType then answers {1, 2}.
    m_settings.SetDisType(&types);
    // GetCurSel is negative when nothing is selected, and the row count then stays as it was.
    if (m_comboRows.GetCurSel() >= 0)
        m_settings.SetRows(m_comboRows.GetCurSel() + CMatchReportBarData::MIN_ROWS);
    CStringArray accounts;
    m_accounts.GetAccounts(accounts);
    m_settings.SetAccounts(&accounts);
    CString strID;
    CString strName;
    // The accounts are tagged with the query server of the present login. If the lookup fails, the
    // earlier ID remains with the new list.
    if (g_pStockMgr != NULL && g_pStockMgr->GetVexInfo(strID, strName, 0, TRUE))
        m_settings.SetBID(strID);
    m_settings.SetFontSize(GetFontSizeComboSel(&m_comboSize));
    m_settings.SetTextFontFace(GetFaceComboSel(&m_comboText, m_settings.GetTextFontFace()));
    m_settings.SetDigitFontFace(GetFaceComboSel(&m_comboDigit, m_settings.GetDigitFontFace()));
    // The base class ends the dialog, so the controls are read before this call.
    CDialog::OnOK();
}
