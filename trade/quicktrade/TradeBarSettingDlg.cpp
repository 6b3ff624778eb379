/*
 * Edits a working copy, m_values, of one settings record. OnInitDialog loads the copy from
 * GetRecord and puts it in the controls, the click handlers change the copy alone, and OnOK reads
 * the volume edits and level choices before it writes everything back and saves. Closing any other
 * way therefore leaves the record as it was. With no record the defaults of Values show, and OK
 * closes without saving.
 */
#include "trade/quicktrade/TradeBarSettingDlg.h"

#include "trade/quicktrade/TradeBarOrderControls.h"

namespace {

const int kSingleClick = TBC_SINGLE_CLICK;
const int kDoubleClick = TBC_DOUBLE_CLICK;
const int kRightClickCancel = TBC_RIGHT_CLICK;
const int kSendFlag = TBC_SEND_OPTION;
const int kMultiOrder = TBC_MULTI_LEVEL;

} // namespace

// The volume edits and the level choices have no handler here, so their values reach m_values in
// OnOK.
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
    ShowVolumeEdits(this, m_values.volumes);
    CheckDlgButton(kRightClickCancel, m_values.nRightClickCancel != 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kSendFlag, m_values.nSendFlag != 0 ? BST_CHECKED : BST_UNCHECKED);
    // CheckRadioButton clears every button with an id from kSingleClick to kDoubleClick, so the
    // ids must stay in that order. A mode other than 0 shows as double click.
    CheckRadioButton(kSingleClick, kDoubleClick, m_values.nClickMode == 0 ? kSingleClick : kDoubleClick);
    FillLevelChoices(this, m_values.nMultiStep, m_values.nMultiCount);
    CheckDlgButton(kMultiOrder, m_values.nMultiOrder != 0 ? BST_CHECKED : BST_UNCHECKED);
    // The step and count choices follow the multi-order box; OnMultiOrder repeats this on each
    // click.
    EnableLevelChoices(this, m_values.nMultiOrder != 0);
    HideSeparators(this, TBC_SEPARATORS);
    return TRUE;
}

void CTradeBarSettingDlgBase::OnSingleClick() { m_values.nClickMode = 0; }

void CTradeBarSettingDlgBase::OnDoubleClick() { m_values.nClickMode = 1; }

void CTradeBarSettingDlgBase::OnRightClickCancel()
{
    // The comparison stores exactly 1 or 0, whatever nonzero value the record held before.
    m_values.nRightClickCancel = IsDlgButtonChecked(kRightClickCancel) == BST_CHECKED;
}

void CTradeBarSettingDlgBase::OnSendFlag() { m_values.nSendFlag = IsDlgButtonChecked(kSendFlag) == BST_CHECKED; }

void CTradeBarSettingDlgBase::OnMultiOrder()
{
    m_values.nMultiOrder = IsDlgButtonChecked(kMultiOrder) == BST_CHECKED;
    EnableLevelChoices(this, m_values.nMultiOrder != 0);
}

void CTradeBarSettingDlgBase::OnPaint()
{
    // Constructing the CPaintDC validates the update region; without it Windows would keep sending
    // WM_PAINT.
    CPaintDC dc(this);
    DrawSeparators(&dc, this, TBC_SEPARATORS);
}

void CTradeBarSettingDlgBase::OnOK()
{
    // Read into a local array first: when an edit is refused the dialog stays open and m_values
    // keeps its old volumes.
    CUIntArray volumes;
    if (!ReadVolumeEdits(this, volumes))
        return;
    // MFC arrays have no assignment, and Append adds at the end, so without emptying first eight
    // old and eight new volumes would make sixteen.
    m_values.volumes.RemoveAll();
    m_values.volumes.Append(volumes);
    ReadLevelChoices(this, m_values.nMultiStep, m_values.nMultiCount);
    if (CTradeBarSettingBase* pRecord = GetRecord()) {
        pRecord->SetVolumes(m_values.volumes);
        pRecord->SetRightClickCancel(m_values.nRightClickCancel);
        pRecord->SetSendFlag(m_values.nSendFlag);
        pRecord->SetClickMode(m_values.nClickMode);
        pRecord->SetMultiOrder(m_values.nMultiOrder);
        pRecord->SetMultiStep(m_values.nMultiStep);
        pRecord->SetMultiCount(m_values.nMultiCount);
        // Save comes after all the setters so that one save takes in every changed value.
        pRecord->Save();
    }
    CDialog::OnOK();
}

// The base must run first, since it fills m_values and enables the level choices from the record;
// the steps after it then turn multi-price orders off.
BOOL CTradeBarSettingDlg2::OnInitDialog()
{
    CTradeBarSettingDlgBase::OnInitDialog();
    if (CWnd* pMulti = GetDlgItem(kMultiOrder))
        pMulti->EnableWindow(FALSE);
    EnableLevelChoices(this, FALSE);
    // OnOK writes this copy back, so OK stores 0 even when the record held 1.
    m_values.nMultiOrder = 0;
    return TRUE;
}
