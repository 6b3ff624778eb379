#include "trade/quicktrade/TradeBarSettingDlg.h"

#include "app/DialogDrawUtil.h"
#include "app/muApp.h"

namespace {

const int kFirstVolume = 1121;
const int kSingleClick = 1161;
const int kDoubleClick = 1162;
const int kRightClickCancel = 1181;
const int kSendFlag = 1182;
const int kMultiOrder = 1183;
const int kMultiStep = 1242;
const int kMultiCount = 1243;
const int kSeparators[] = { 1141, 1142, 1143, 1144 };
const int kStepChoices = 3;
const int kCountChoices = 10;
const UINT kMaxVolume = 499;
const char kTooMany[] = "委託數量超過上限";

} // namespace

BEGIN_MESSAGE_MAP(CTradeBarSettingDlgBase, CDialog)
    ON_BN_CLICKED(kSingleClick, OnSingleClick)
    ON_BN_CLICKED(kDoubleClick, OnDoubleClick)
    ON_BN_CLICKED(kRightClickCancel, OnRightClickCancel)
    ON_BN_CLICKED(kSendFlag, OnSendFlag)
    ON_BN_CLICKED(kMultiOrder, OnMultiOrder)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CTradeBarSettingDlgBase::CTradeBarSettingDlgBase(CWnd* pParent)
    : CDialog(TRADEBARSETTING_IDD, pParent)
{
}

BOOL CTradeBarSettingDlgBase::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (const CTradeBarSettingBase* pRecord = GetRecord()) {
        pRecord->GetVolumes(m_values.volumes);
        m_values.nClickMode = pRecord->GetClickMode();
        m_values.nRightClickCancel = pRecord->GetRightClickCancel();
        m_values.nSendFlag = pRecord->GetSendFlag();
        m_values.nMultiOrder = pRecord->GetMultiOrder();
        m_values.nMultiStep = pRecord->GetMultiStep();
        m_values.nMultiCount = pRecord->GetMultiCount();
    }
    for (int i = 0; i < TRADEBAR_VOLUME_COUNT; ++i) {
        const int nID = kFirstVolume + i;
        if (i < m_values.volumes.GetSize()) {
            SetDlgItemInt(nID, m_values.volumes[i], TRUE);
            SendDlgItemMessage(nID, EM_LIMITTEXT, 3);
        } else {
            SetDlgItemInt(nID, 0, TRUE);
        }
    }
    CheckDlgButton(kRightClickCancel, m_values.nRightClickCancel != 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kSendFlag, m_values.nSendFlag != 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckRadioButton(kSingleClick, kDoubleClick, m_values.nClickMode == 0 ? kSingleClick : kDoubleClick);
    FillChoices(kMultiStep, kStepChoices, m_values.nMultiStep);
    FillChoices(kMultiCount, kCountChoices, m_values.nMultiCount);
    CheckDlgButton(kMultiOrder, m_values.nMultiOrder != 0 ? BST_CHECKED : BST_UNCHECKED);
    EnableMultiControls(m_values.nMultiOrder != 0);
    for (int nID : kSeparators) {
        if (CWnd* pMark = GetDlgItem(nID))
            pMark->ShowWindow(SW_HIDE);
    }
    return TRUE;
}

void CTradeBarSettingDlgBase::FillChoices(int nID, int nChoices, int nValue)
{
    CString strItem;
    for (int i = 1; i <= nChoices; ++i) {
        strItem.Format("%d", i);
        SendDlgItemMessage(nID, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(strItem)));
    }
    SendDlgItemMessage(nID, CB_SETCURSEL, static_cast<WPARAM>(nValue - 1));
}

void CTradeBarSettingDlgBase::EnableMultiControls(BOOL bEnable)
{
    for (int nID : { kMultiStep, kMultiCount }) {
        if (CWnd* pCombo = GetDlgItem(nID))
            pCombo->EnableWindow(bEnable);
    }
}

void CTradeBarSettingDlgBase::OnSingleClick() { m_values.nClickMode = 0; }

void CTradeBarSettingDlgBase::OnDoubleClick() { m_values.nClickMode = 1; }

void CTradeBarSettingDlgBase::OnRightClickCancel()
{
    m_values.nRightClickCancel = IsDlgButtonChecked(kRightClickCancel) == BST_CHECKED;
}

void CTradeBarSettingDlgBase::OnSendFlag() { m_values.nSendFlag = IsDlgButtonChecked(kSendFlag) == BST_CHECKED; }

void CTradeBarSettingDlgBase::OnMultiOrder()
{
    m_values.nMultiOrder = IsDlgButtonChecked(kMultiOrder) == BST_CHECKED;
    EnableMultiControls(m_values.nMultiOrder != 0);
}

void CTradeBarSettingDlgBase::OnPaint()
{
    CPaintDC dc(this);
    for (int nID : kSeparators)
        DrawEtchedLine(&dc, this, static_cast<UINT>(nID), 7);
}

void CTradeBarSettingDlgBase::OnOK()
{
    CUIntArray volumes;
    for (int i = 0; i < TRADEBAR_VOLUME_COUNT; ++i) {
        BOOL bNumber = FALSE;
        const UINT nVolume = GetDlgItemInt(kFirstVolume + i, &bNumber, FALSE);
        if (!bNumber)
            continue;
        if (nVolume > kMaxVolume) {
            ShowMessageStr(this, kTooMany, MB_OK);
            GotoDlgCtrl(GetDlgItem(kFirstVolume + i));
            return;
        }
        volumes.Add(nVolume);
    }
    m_values.volumes.RemoveAll();
    m_values.volumes.Append(volumes);
    // A list without a choice keeps the record's value.
    if (const LRESULT nStep = SendDlgItemMessage(kMultiStep, CB_GETCURSEL); nStep >= 0)
        m_values.nMultiStep = static_cast<int>(nStep) + 1;
    if (const LRESULT nCount = SendDlgItemMessage(kMultiCount, CB_GETCURSEL); nCount >= 0)
        m_values.nMultiCount = static_cast<int>(nCount) + 1;
    if (CTradeBarSettingBase* pRecord = GetRecord()) {
        pRecord->SetVolumes(m_values.volumes);
        pRecord->SetRightClickCancel(m_values.nRightClickCancel);
        pRecord->SetSendFlag(m_values.nSendFlag);
        pRecord->SetClickMode(m_values.nClickMode);
        pRecord->SetMultiOrder(m_values.nMultiOrder);
        pRecord->SetMultiStep(m_values.nMultiStep);
        pRecord->SetMultiCount(m_values.nMultiCount);
        pRecord->Save();
    }
    CDialog::OnOK();
}

BOOL CTradeBarSettingDlg2::OnInitDialog()
{
    CTradeBarSettingDlgBase::OnInitDialog();
    for (int nID : { kMultiOrder, kMultiStep, kMultiCount }) {
        if (CWnd* pControl = GetDlgItem(nID))
            pControl->EnableWindow(FALSE);
    }
    m_values.nMultiOrder = 0;
    return TRUE;
}
