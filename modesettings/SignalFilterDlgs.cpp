/*
 * Runs one dialog logic for two kinds of threshold; the derived classes supply the template, the
 * range, the spin boxes and the accessors of the copy. Init has to come before the dialog runs, as
 * it loads the rows and the markets to show. The exchange then moves values between controls and
 * arrays, and Store writes the arrays to a copy.
 */
#include "modesettings/SignalFilterDlgs.h"

namespace {

// Row i uses each first id plus i: row 2 has check 1183, spin box 1123, label 1143 and note 1224.
constexpr int kFirstCheck = 1181;
constexpr int kFirstSpin = 1121;
constexpr int kFirstLabel = 1141;
constexpr int kFirstNote = 1222;

} // namespace

CSignalFilterDlg::CSignalFilterDlg(UINT nTemplate, int nMin, int nMax, int nDecimals, const CSlots& slots,
    CWnd* pParent)
    : CDialog(nTemplate, pParent), m_nMin(nMin), m_nMax(nMax), m_nDecimals(nDecimals), m_slots(slots)
{
}

// Until this is called the market mask is 0 and no row would be shown.
void CSignalFilterDlg::Init(const CSignalModeData* pData, BYTE byMarkets)
{
    m_byMarkets = byMarkets;
    for (int i = 0; i < ROWS; ++i) {
        m_checks[static_cast<size_t>(i)] = (pData->*m_slots.pGetFlag)(i) != 0 ? 1 : 0;
        m_values[static_cast<size_t>(i)] = (pData->*m_slots.pGetValue)(i);
    }
}

void CSignalFilterDlg::Store(CSignalModeData* pData) const
{
    for (int i = 0; i < ROWS; ++i) {
        (pData->*m_slots.pSetFlag)(m_checks[static_cast<size_t>(i)], i);
        (pData->*m_slots.pSetValue)(m_values[static_cast<size_t>(i)], i);
    }
}

BOOL CSignalFilterDlg::IsRowShown(int nRow) const
{
    // A mask of 5 (Taiwan and mainland) shows rows 0 to 3 and row 5, and hides row 4.
    return (m_byMarkets & SignalMarketOfRow(nRow)) != 0;
}

void CSignalFilterDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int i = 0; i < ROWS; ++i) {
        const auto n = static_cast<size_t>(i);
        if (m_labels[n].GetSafeHwnd() == NULL) {
            DDX_Control(pDX, kFirstLabel + i, m_labels[n]);
            DDX_Control(pDX, kFirstCheck + i, m_btnChecks[n]);
        }
        DDX_Check(pDX, kFirstCheck + i, m_checks[n]);
        DDX_SpinBox(pDX, kFirstSpin + i, Spin(i), m_nMin, m_nMax, m_nDecimals, m_values[n]);
    }
    for (int i = 0; i < ROWS; ++i) {
        const auto n = static_cast<size_t>(i);
        // Only ticked rows must be in range. When saving, an unticked row's value becomes 0, so a
        // threshold is not kept once its box is cleared.
        if (m_checks[n])
            DDV_MinMaxSpinBox(pDX, kFirstSpin + i, Spin(i), m_nMin, m_nMax, m_nDecimals, m_values[n]);
        else if (pDX->m_bSaveAndValidate)
            m_values[n] = 0;
    }
}

BOOL CSignalFilterDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int i = 0; i < ROWS; ++i) {
        const BOOL bShown = IsRowShown(i);
        // Hidden rows are disabled too, so the keyboard cannot reach them.
        for (int nID : {kFirstCheck + i, kFirstSpin + i, kFirstLabel + i, kFirstNote + i})
            if (CWnd* pItem = GetDlgItem(nID)) {
                pItem->EnableWindow(bShown);
                pItem->ShowWindow(bShown ? SW_SHOW : SW_HIDE);
            }
        if (!bShown)
            continue;
        const auto n = static_cast<size_t>(i);
        CheckDlgButton(kFirstCheck + i, m_checks[n] ? BST_CHECKED : BST_UNCHECKED);
        Spin(i).EnableWindow(m_checks[n] != 0);
        Spin(i).SetValue(m_values[n]);
    }
    return TRUE;
}

BOOL CSignalFilterDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && nID >= kFirstCheck && nID < kFirstCheck + ROWS) {
        // Only the spin box follows the click; m_checks changes at the next exchange.
        Spin(nID - kFirstCheck).EnableWindow(IsDlgButtonChecked(nID) == BST_CHECKED);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// Prices are whole hundredths: with two decimals, 1 means 0.01 and 1250 means 12.50.
CSignalPriceFilterDlg::CSignalPriceFilterDlg(CWnd* pParent)
    : CSignalFilterDlg(330, 1, 999999, 2,
          {&CSignalModeData::GetPriceFilter, &CSignalModeData::GetPriceThreshold, &CSignalModeData::SetPriceFilter,
              &CSignalModeData::SetPriceThreshold},
          pParent)
{
}

// No decimals here, so the stored number is the volume as shown.
CSignalVolumeFilterDlg::CSignalVolumeFilterDlg(CWnd* pParent)
    : CSignalFilterDlg(331, 1, 100000, 0,
          {&CSignalModeData::GetAvgVolFilter, &CSignalModeData::GetAvgVolThreshold, &CSignalModeData::SetAvgVolFilter,
              &CSignalModeData::SetAvgVolThreshold},
          pParent)
{
}
