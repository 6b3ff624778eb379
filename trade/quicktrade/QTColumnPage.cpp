/*
 * Lets the user tick list rows and switch the alternative mode, both kept in the sheet's setting
 * record. Load sets the controls from the record and Save writes them back when the page is
 * applied. The mode's switch reaches further: it enables or disables multi-level orders on the
 * order page and changes the record's multi-order flag straight away.
 */
#include "trade/quicktrade/QTColumnPage.h"

#include "base/TextUtil.h"
#include "outside/muCommon/muCommon.h"
#include "trade/quicktrade/QTSettingDlg.h"

namespace {

const int kList = 1202;
const int kAltMode = 1181;

} // namespace

BEGIN_MESSAGE_MAP(CQTColumnPage, CPropertyPage)
    ON_BN_CLICKED(kAltMode, OnAltMode)
    ON_BN_CLICKED(1101, RestoreDefaults)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CQTColumnPage::CQTColumnPage(CQTSettingDlg* pSheet) : CPropertyPage(QTCOLUMNPAGE_IDD), m_pSheet(pSheet) { }

void CQTColumnPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, kList, m_list);
}

BOOL CQTColumnPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_list.SetExtendedStyle(LVS_EX_INFOTIP | LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES | LVS_EX_GRIDLINES);
    BuildList();
    Load();
    return TRUE;
}

// The first column is as wide as its sample text and the others split the rest 3 to 2. A rest of
// 303 gives 181 and 121; rounding down leaves one pixel unused, so the columns cannot outgrow the
// list.
void CQTColumnPage::BuildList()
{
    CRect rc;
    m_list.GetClientRect(&rc);
    int nFirst = 0;
    {
        CClientDC dc(&m_list);
        CFont* pOld = dc.SelectObject(m_list.GetFont());
        nFirst = dc.GetTextExtent(CString("國國國")).cx;
        dc.SelectObject(pOld);
    }
    const int nRest = rc.Width() - nFirst;
    m_list.InsertColumn(0, LoadResString(59701), LVCFMT_CENTER, nFirst);
    m_list.InsertColumn(1, LoadResString(59702), LVCFMT_CENTER, nRest * 3 / 5);
    m_list.InsertColumn(2, LoadResString(59703), LVCFMT_CENTER, nRest * 2 / 5);
    for (int i = 0; i < QT_COLUMN_COUNT; ++i) {
        m_list.InsertItem(i, "");
        m_list.SetItemText(i, 1, LoadResString(static_cast<UINT>(59704 + i)));
        m_list.SetItemText(i, 2, LoadResString(static_cast<UINT>(59720 + i)));
    }
    if (CHeaderCtrl* pHeader = m_list.GetHeaderCtrl(); pHeader != NULL && m_header.m_hWnd == NULL)
        m_header.SubclassWindow(pHeader->GetSafeHwnd());
    if (m_header.m_hWnd != NULL)
        m_header.FreezeAllColumns();
}

BOOL CQTColumnPage::OnApply()
{
    UpdateData(TRUE);
    return Save();
}

void CQTColumnPage::Load()
{
    CQTSettingNew* pSetting = m_pSheet->GetSetting();
    if (pSetting == NULL)
        return;
    m_bAltMode = pSetting->GetKeyboardMode() != 0;
    CheckDlgButton(kAltMode, m_bAltMode ? BST_CHECKED : BST_UNCHECKED);
    // Old ticks are cleared first, since the record lists just the rows that are on.
    for (int i = 0; i < m_list.GetItemCount(); ++i)
        m_list.SetCheck(i, FALSE);
    CUIntArray columns;
    pSetting->GetKeyActions(columns);
    for (INT_PTR i = 0; i < columns.GetSize(); ++i)
        if (static_cast<int>(columns[i]) < m_list.GetItemCount())
            m_list.SetCheck(static_cast<int>(columns[i]), TRUE);
    UpdateData(FALSE);
}

// The ticked rows are stored as their row numbers in ascending order, so moving a row in the list
// changes what a stored number refers to.
BOOL CQTColumnPage::Save()
{
    CQTSettingNew* pSetting = m_pSheet->GetSetting();
    if (pSetting == NULL)
        return TRUE;
    CUIntArray columns;
    for (int i = 0; i < m_list.GetItemCount(); ++i)
        if (m_list.GetCheck(i))
            columns.Add(static_cast<UINT>(i));
    pSetting->SetKeyActions(columns);
    pSetting->SetKeyboardMode(m_bAltMode ? 1 : 0);
    return TRUE;
}

// Changes the controls and m_bAltMode; the record follows at the next Save.
void CQTColumnPage::RestoreDefaults()
{
    CheckDlgButton(kAltMode, BST_UNCHECKED);
    m_bAltMode = FALSE;
    for (int i = 0; i < m_list.GetItemCount(); ++i)
        m_list.SetCheck(i, TRUE);
}

void CQTColumnPage::OnAltMode()
{
    CQTSettingNew* pSetting = m_pSheet->GetSetting();
    if (IsDlgButtonChecked(kAltMode) != BST_CHECKED) {
        m_bAltMode = FALSE;
        m_pSheet->GetOrderPage()->EnableMultiLevel(TRUE);
        // Puts back the flag that was kept when the mode was switched on.
        if (pSetting != NULL)
            pSetting->SetMultiOrder(m_bSavedMultiLevel);
        return;
    }
    // The box is already ticked when the question appears, so a refusal has to untick it again.
    if (muShowMessageStr(GetSafeHwnd(), LoadResString(59763), MB_YESNO | MB_ICONQUESTION) != IDYES) {
        m_bAltMode = FALSE;
        CheckDlgButton(kAltMode, BST_UNCHECKED);
        return;
    }
    m_bAltMode = TRUE;
    m_pSheet->GetOrderPage()->EnableMultiLevel(FALSE);
    if (pSetting != NULL) {
        // The flag is read before the next line overwrites it, or the user's choice could not be
        // restored.
        m_bSavedMultiLevel = pSetting->GetMultiOrder();
        pSetting->SetMultiOrder(FALSE);
    }
}

void CQTColumnPage::OnSize(UINT nType, int cx, int cy)
{
    CPropertyPage::OnSize(nType, cx, cy);
    Invalidate();
}
