#include "trade/quicktrade/QTOrderPage.h"

#include "trade/quicktrade/QTSettingDlg.h"
#include "trade/quicktrade/TradeBarOrderControls.h"

BEGIN_MESSAGE_MAP(CQTOrderPage, CPropertyPage)
    ON_BN_CLICKED(TBC_SINGLE_CLICK, OnSingleClick)
    ON_BN_CLICKED(TBC_DOUBLE_CLICK, OnDoubleClick)
    ON_BN_CLICKED(TBC_RIGHT_CLICK, OnRightClick)
    ON_BN_CLICKED(TBC_SEND_OPTION, OnSendOption)
    ON_BN_CLICKED(TBC_MULTI_LEVEL, OnMultiLevel)
    ON_BN_CLICKED(1101, RestoreDefaults)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CQTOrderPage::CQTOrderPage(CQTSettingDlg* pSheet) : CPropertyPage(QTORDERPAGE_IDD), m_pSheet(pSheet) { }

BOOL CQTOrderPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    Load();
    HideSeparators(this, TBC_SEPARATORS);
    return TRUE;
}

BOOL CQTOrderPage::OnApply() { return Save(); }

void CQTOrderPage::Load()
{
    CQTSettingNew* pSetting = m_pSheet->GetSetting();
    if (pSetting == NULL)
        return;
    pSetting->GetVolumes(m_arrVolumes);
    m_bRightClick = pSetting->GetRightClickCancel() != 0;
    m_bDblClick = pSetting->GetClickMode() != 0;
    m_nSendOption = pSetting->GetSendFlag();
    ShowVolumeEdits(this, m_arrVolumes);
    CheckDlgButton(TBC_RIGHT_CLICK, m_bRightClick ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(TBC_SEND_OPTION, m_nSendOption != 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckRadioButton(TBC_SINGLE_CLICK, TBC_DOUBLE_CLICK, m_bDblClick ? TBC_DOUBLE_CLICK : TBC_SINGLE_CLICK);
    SendDlgItemMessage(TBC_LEVEL_STEP, CB_RESETCONTENT);
    SendDlgItemMessage(TBC_LEVEL_COUNT, CB_RESETCONTENT);
    FillLevelChoices(this, pSetting->GetMultiStep(), pSetting->GetMultiCount());
    // The record reads multi-level as off while its alternative mode is on.
    m_bMultiLevel = pSetting->GetMultiOrder() != 0;
    CheckDlgButton(TBC_MULTI_LEVEL, m_bMultiLevel ? BST_CHECKED : BST_UNCHECKED);
    if (CWnd* pMulti = GetDlgItem(TBC_MULTI_LEVEL))
        pMulti->EnableWindow(pSetting->GetKeyboardMode() == 0);
    EnableLevelChoices(this, m_bMultiLevel);
}

BOOL CQTOrderPage::Save()
{
    if (!ReadVolumeEdits(this, m_arrVolumes))
        return FALSE;
    CQTSettingNew* pSetting = m_pSheet->GetSetting();
    if (pSetting == NULL)
        return TRUE;
    pSetting->SetVolumes(m_arrVolumes);
    pSetting->SetRightClickCancel(m_bRightClick);
    pSetting->SetSendFlag(m_nSendOption);
    pSetting->SetClickMode(m_bDblClick);
    pSetting->SetMultiOrder(m_bMultiLevel);
    int nStep = pSetting->GetMultiStep();
    int nCount = pSetting->GetMultiCount();
    ReadLevelChoices(this, nStep, nCount);
    pSetting->SetMultiStep(nStep);
    pSetting->SetMultiCount(nCount);
    return TRUE;
}

void CQTOrderPage::RestoreDefaults()
{
    m_bDblClick = TRUE;
    CheckRadioButton(TBC_SINGLE_CLICK, TBC_DOUBLE_CLICK, TBC_DOUBLE_CLICK);
    m_bRightClick = FALSE;
    m_nSendOption = 0;
    m_bMultiLevel = FALSE;
    for (int nID : { TBC_RIGHT_CLICK, TBC_SEND_OPTION, TBC_MULTI_LEVEL })
        CheckDlgButton(nID, BST_UNCHECKED);
    EnableLevelChoices(this, FALSE);
    SendDlgItemMessage(TBC_LEVEL_STEP, CB_SETCURSEL, 0);
    SendDlgItemMessage(TBC_LEVEL_COUNT, CB_SETCURSEL, 0);
    CQTSettingNew defaults;
    defaults.GetVolumes(m_arrVolumes);
    ShowVolumeEdits(this, m_arrVolumes);
}

void CQTOrderPage::EnableMultiLevel(BOOL bEnable)
{
    if (GetSafeHwnd() == NULL)
        return;
    if (CWnd* pMulti = GetDlgItem(TBC_MULTI_LEVEL))
        pMulti->EnableWindow(bEnable);
    EnableLevelChoices(this, bEnable && m_bMultiLevel);
}

void CQTOrderPage::OnSingleClick() { m_bDblClick = FALSE; }

void CQTOrderPage::OnDoubleClick() { m_bDblClick = TRUE; }

void CQTOrderPage::OnRightClick() { m_bRightClick = IsDlgButtonChecked(TBC_RIGHT_CLICK) == BST_CHECKED; }

void CQTOrderPage::OnSendOption() { m_nSendOption = IsDlgButtonChecked(TBC_SEND_OPTION) == BST_CHECKED ? 1 : 0; }

void CQTOrderPage::OnMultiLevel()
{
    m_bMultiLevel = IsDlgButtonChecked(TBC_MULTI_LEVEL) == BST_CHECKED;
    EnableLevelChoices(this, m_bMultiLevel);
}

void CQTOrderPage::OnPaint()
{
    CPaintDC dc(this);
    DrawSeparators(&dc, this, TBC_SEPARATORS);
}
