#include "charts/settings/ParamPanelDlg.h"

#include "base/TextUtil.h"
#include "base/SymbolInput.h"
#include "charts/settings/KChartModeData.h"
#include "quotedata/StockInfoNames.h"

namespace {

constexpr int IDC_FIRST_CAPTION = 1141;
constexpr int IDC_FIRST_SPIN = 1121;
constexpr int IDC_FIRST_COMPANION = 1222;
constexpr int IDC_TEXT_LABEL = 1144;
constexpr int IDC_TEXT_EDIT = 1124;
constexpr int IDC_TEXT_BUTTON = 1104;
constexpr int IDC_TEXT_NOTE = 1146;
constexpr int IDC_CHOICE_1 = 1161;
constexpr int IDC_CHOICE_2 = 1162;
constexpr UINT IDS_TEXT_BUTTON_TIP = 43610;
constexpr UINT IDB_TEXT_BUTTON = 55;
constexpr int kRowCount = 3;
// The exchange's range; a hidden row holds 2, which it passes.
constexpr int kExchangeMin = 1;
constexpr int kExchangeMax = 90;
constexpr int kHiddenValue = 2;
constexpr UINT kSymbolIndicator = 37;
constexpr UINT kChoiceIndicator = 1030;

BOOL IsRow(int nRow)
{
    return nRow >= 0 && nRow < kRowCount;
}

} // namespace

BEGIN_MESSAGE_MAP(CParamPanelDlg, CDialog)
    ON_BN_CLICKED(IDC_TEXT_BUTTON, OnTextButton)
    ON_EN_KILLFOCUS(IDC_TEXT_EDIT, OnKillFocusText)
END_MESSAGE_MAP()

CParamPanelDlg::CParamPanelDlg(UINT nTemplate, CWnd* pParent)
    : CDialog(nTemplate, pParent)
    , m_nSlot(-1)
    , m_nValues{kHiddenValue, kHiddenValue, kHiddenValue}
    , m_bResolving(FALSE)
{
}

void CParamPanelDlg::ApplyTo(CKChartModeData* pData) const
{
    if (pData == NULL)
        return;
    if (SubChartParam* pParam = pData->GetSubChartParam(pData->GetFreq(), m_nSlot))
        *pParam = m_record;
}

BOOL CParamPanelDlg::GetUnstoredParams(UINT, int*, CString*) const
{
    return FALSE;
}

void CParamPanelDlg::OnNoParams() {}

void CParamPanelDlg::SetupNumbers(const ParamRowSetup& setup)
{
    const int nFirst = m_rows.GetFirstRow();
    for (int r = 0; r < kRowCount; ++r) {
        const ParamRow& row = setup.rows[r];
        ShowParamRow(nFirst + r, row.nCaption != 0, row.nCaption != 0 ? LoadResString(row.nCaption) : CString());
        if (row.nCaption != 0)
            SetParamRange(nFirst + r, row.nMin, row.nMax);
    }
    int params[kRowCount] = {kHiddenValue, kHiddenValue, kHiddenValue};
    CString strText;
    int nOption = 0;
    if (!m_store.Lookup(setup.nIndicator, &params[0], &params[1], &params[2], &strText, &nOption)
        && !GetUnstoredParams(setup.nIndicator, params, &strText))
        return;
    for (int r = 0; r < kRowCount; ++r) {
        if (setup.rows[r].nCaption != 0)
            SetParamValue(nFirst + r, params[r]);
        else
            ResetParamValue(nFirst + r);
    }
    HideTextRow();
    if (setup.nIndicator == kChoiceIndicator)
        SetChoice(params[1]);
}

void CParamPanelDlg::SetupText(UINT nIndicator)
{
    HideParamRows(m_rows.GetFirstRow());
    ShowTextRow(SW_SHOWNORMAL);
    SetTextReadOnly(nIndicator != kSymbolIndicator);
    CString strValue;
    m_store.Lookup(nIndicator, NULL, NULL, NULL, &strValue, NULL);
    const int nList = CIndicatorInfoMap::GetInfoListOf(nIndicator);
    if (strValue.IsEmpty() && nList != 0)
        strValue = GetFirstStockInfoCode(nList);
    ShowTextParam(strValue, nIndicator);
}

void CParamPanelDlg::SetupNoParams()
{
    HideParamRows(m_rows.GetFirstRow());
    HideTextRow();
    OnNoParams();
}

void CParamPanelDlg::ShowParamRow(int nRow, BOOL bShow, const CString& strCaption)
{
    if (!IsRow(nRow))
        return;
    if (CWnd* pCaption = GetDlgItem(IDC_FIRST_CAPTION + nRow))
        pCaption->SetWindowText(strCaption);
    for (const int nID : {IDC_FIRST_CAPTION + nRow, IDC_FIRST_SPIN + nRow, IDC_FIRST_COMPANION + nRow}) {
        if (CWnd* pItem = GetDlgItem(nID))
            pItem->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    }
}

void CParamPanelDlg::SetParamRange(int nRow, int nMin, int nMax)
{
    if (IsRow(nRow))
        m_spin[nRow].SetRange(nMin, nMax);
}

void CParamPanelDlg::SetParamValue(int nRow, int nValue)
{
    if (!IsRow(nRow))
        return;
    m_spin[nRow].SetValue(nValue);
    m_spin[nRow].SetUseInnerMinMax(TRUE);
}

void CParamPanelDlg::ResetParamValue(int nRow)
{
    if (!IsRow(nRow))
        return;
    m_spin[nRow].SetValue(kHiddenValue);
    m_spin[nRow].SetUseInnerMinMax(FALSE);
}

void CParamPanelDlg::HideParamRows(int nFirstRow)
{
    for (int r = nFirstRow; r < nFirstRow + kRowCount; ++r) {
        ShowParamRow(r, FALSE, CString());
        ResetParamValue(r);
    }
}

void CParamPanelDlg::ShowTextRow(int nCmdShow)
{
    for (const int nID : {IDC_TEXT_LABEL, IDC_TEXT_EDIT, IDC_TEXT_BUTTON, IDC_TEXT_NOTE}) {
        if (CWnd* pItem = GetDlgItem(nID))
            pItem->ShowWindow(nCmdShow);
    }
}

void CParamPanelDlg::SetTextReadOnly(BOOL bReadOnly)
{
    if (CWnd* pEdit = GetDlgItem(IDC_TEXT_EDIT))
        pEdit->SendMessage(EM_SETREADONLY, static_cast<WPARAM>(bReadOnly));
}

// The edit shows the name; the parameter keeps the code.
void CParamPanelDlg::ShowTextParam(const CString& strValue, UINT nIndicator)
{
    m_strTextParam = strValue;
    CString strShown = strValue;
    CString strTitle;
    const int nList = CIndicatorInfoMap::GetInfoListOf(nIndicator);
    if (nIndicator == kSymbolIndicator && GetSymbolTitle(strValue, strTitle))
        strShown = strTitle;
    else if (nList != 0)
        strShown = GetStockInfoName(strValue, nList);
    SetDlgItemText(IDC_TEXT_EDIT, strShown);
}

BOOL CParamPanelDlg::ResolveSymbolText(const CString& strTyped)
{
    CString strSymbol;
    CString strTitle;
    if (!LookupSymbolInput(GetSafeHwnd(), strTyped, strSymbol) || !GetSymbolTitle(strSymbol, strTitle))
        return FALSE;
    SetDlgItemText(IDC_TEXT_EDIT, strTitle);
    m_strTextParam = strSymbol;
    return TRUE;
}

BOOL CParamPanelDlg::CheckSymbolText(BOOL bAllowEmpty)
{
    CString strTyped;
    GetDlgItemText(IDC_TEXT_EDIT, strTyped);
    if (strTyped.IsEmpty() && bAllowEmpty)
        return TRUE;
    if (ResolveSymbolText(strTyped))
        return TRUE;
    if (CWnd* pEdit = GetDlgItem(IDC_TEXT_EDIT))
        pEdit->SetFocus();
    return FALSE;
}

BOOL CParamPanelDlg::ShowChoicePair(BOOL bShow)
{
    if (m_btnChoice1.GetSafeHwnd() == NULL || m_btnChoice2.GetSafeHwnd() == NULL)
        return FALSE;
    m_btnChoice1.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    m_btnChoice2.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    return TRUE;
}

void CParamPanelDlg::SetChoice(int nChoice)
{
    if (nChoice <= 0 || m_btnChoice1.GetSafeHwnd() == NULL || m_btnChoice2.GetSafeHwnd() == NULL)
        return;
    if (nChoice == 1 || nChoice == 2) {
        m_btnChoice1.SetCheck(nChoice == 1 ? BST_CHECKED : BST_UNCHECKED);
        m_btnChoice2.SetCheck(nChoice == 2 ? BST_CHECKED : BST_UNCHECKED);
    }
}

int CParamPanelDlg::GetChoice() const
{
    if (m_btnChoice1.GetSafeHwnd() == NULL || m_btnChoice2.GetSafeHwnd() == NULL)
        return 0;
    if (m_btnChoice1.GetCheck() == BST_CHECKED)
        return 1;
    return m_btnChoice2.GetCheck() == BST_CHECKED ? 2 : 0;
}

void CParamPanelDlg::ExchangeRows(CDataExchange* pDX)
{
    for (int r = 0; r < kRowCount; ++r)
        DDX_SpinBox(pDX, IDC_FIRST_SPIN + r, m_spin[r], kExchangeMin, kExchangeMax, 0, m_nValues[r]);
    LinkSecondRange();
    for (int r = 0; r < kRowCount; ++r)
        DDV_MinMaxSpinBox(pDX, IDC_FIRST_SPIN + r, m_spin[r], kExchangeMin, kExchangeMax, 0, m_nValues[r]);
    DDX_Control(pDX, IDC_TEXT_BUTTON, m_btnText);
    DDX_Control(pDX, IDC_CHOICE_1, m_btnChoice1);
    DDX_Control(pDX, IDC_CHOICE_2, m_btnChoice2);
}

void CParamPanelDlg::LinkSecondRange()
{
    const UINT nIndicator = GetCurrentIndicator();
    if (nIndicator != 1004 && nIndicator != 1009)
        return;
    int nMin = 0;
    int nMax = 0;
    m_spin[1].GetRange(nMin, nMax);
    m_spin[1].SetRange(m_spin[0].GetValue(), nMax);
}

void CParamPanelDlg::PrepareTextButton()
{
    if (m_tip.Create(this))
        m_tip.AddTool(&m_btnText, LoadResString(IDS_TEXT_BUTTON_TIP));
    m_btnText.SetBitmap(IDB_TEXT_BUTTON, 16, 16, 2, RGB(192, 192, 192));
    m_btnText.SetStyle(MUUI_ICONBUTTON_FLAT, TRUE);
}

BOOL CParamPanelDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_SYSKEYDOWN && pMsg->wParam == 'X' && m_btnText.GetSafeHwnd() != NULL
        && m_btnText.IsWindowEnabled()) {
        OnTextButton();
        return TRUE;
    }
    CWnd* pEdit = GetDlgItem(IDC_TEXT_EDIT);
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && pEdit != NULL && pMsg->hwnd == pEdit->GetSafeHwnd()
        && GetCurrentIndicator() == kSymbolIndicator) {
        CString strTyped;
        pEdit->GetWindowText(strTyped);
        m_bResolving = TRUE;
        ResolveSymbolText(strTyped);
        m_bResolving = FALSE;
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

void CParamPanelDlg::OnTextButton()
{
    if (GetCurrentIndicator() == kSymbolIndicator) {
        ResolveSymbolText(CString());
        return;
    }
    CString strText = m_strTextParam;
    CString strCode;
    const int nList = CIndicatorInfoMap::GetInfoListOf(GetCurrentIndicator());
    if (!DoSearchInfoIndi(GetSafeHwnd(), nList, strText, strCode) || strCode.IsEmpty())
        return;
    ShowTextParam(strCode, GetCurrentIndicator());
}

void CParamPanelDlg::OnKillFocusText()
{
    if (m_bResolving)
        return;
    CWnd* pFocus = GetFocus();
    CWnd* pCancel = GetDlgItem(IDCANCEL);
    if (pFocus != NULL && pCancel != NULL && pFocus != pCancel && GetCurrentIndicator() == kSymbolIndicator)
        CheckSymbolText(TRUE);
}
