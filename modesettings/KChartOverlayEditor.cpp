/*
 * Edits the main chart's overlays through one set of controls and a map of records keyed by
 * frequency. Load fills the map from the settings, Show copies the selected record into the
 * controls, Store reads the controls back, and Write puts the map into the settings. m_nShownFreq
 * names the record the controls belong to; the combo box can already point at another frequency,
 * so a switch has to store under the old one before showing the new one. The page's UpdateData
 * runs Exchange, which moves the values and range-checks the ticked rows.
 */
#include "modesettings/KChartOverlayEditor.h"

#include "base/FrequencyIter.h"
#include "base/TextUtil.h"
#include "charts/settings/KChartModeData.h"
#include "charts/settings/MainChartParam.h"
#include "modesettings/SARLimits.h"
#include "outside/muUtil/FrequencyUtility.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kFirstPeriod = 1121;
constexpr int kFirstMACheck = 1181;
constexpr int kAlligator = 1187;
constexpr int kMAChannel = 1188;
constexpr int kBBand = 1189;
constexpr int kSAR = 1190;
constexpr int kCDP = 1191;
constexpr int kFrequency = 1242;
constexpr int kFirstCalc = 1243;
constexpr int kFirstBasis = 1249;
constexpr UINT kFirstCalcText = 44090;
constexpr UINT kFirstBasisText = 44093;
constexpr int kCalcTypes = 3;
constexpr int kBasisTypes = 6;
constexpr int kMinPeriod = 1;
constexpr int kMaxPeriod = 720;
constexpr int kNoFrequency = 18;
constexpr std::array<int, 6> kDefaultPeriods = {{5, 10, 20, 30, 60, 240}};
constexpr int kFirstValue = 1127;
constexpr size_t kSARStart = 8;
constexpr size_t kSARMax = 10;

// The channel's, the band's and the SAR's values: their spins from 1127 on,
// the check that shows their group, and their limits; a value with decimals
// is the spin's integer.
struct ValueLimit {
    int nCheck;
    int nDefault;
    int nMin;
    int nMax;
    int nDecimals;
};
// Order matters: entries 0 to 3 are the channel's, 4 to 7 the band's and 8 to 10 the SAR's, the
// split that StoredValue, Write and kSARStart rely on. A default of 200 with two decimals stands
// for 2.00.
constexpr std::array<ValueLimit, 11> kValueLimits = {{
    {kMAChannel, 10, 1, 360, 0},
    {kMAChannel, 3, 1, 50, 0},
    {kMAChannel, 3, 1, 50, 0},
    {kMAChannel, 1, 1, 5, 0},
    {kBBand, 20, 1, 360, 0},
    {kBBand, 200, 1, 1000, 2},
    {kBBand, 200, 1, 1000, 2},
    {kBBand, 1, 1, 5, 0},
    {kSAR, 2, 1, 10, 2},
    {kSAR, 2, 1, 10, 2},
    {kSAR, 2, 1, 10, 1},
}};

// Turns a table position into the parameter number within its group: n = 6 reads band parameter 2,
// n = 9 SAR parameter 1.
int StoredValue(const MainChartParam& main, size_t n)
{
    const int i = static_cast<int>(n);
    return n < 4 ? main.GetMAChannelParam(i) : n < 8 ? main.GetBBandParam(i - 4) : main.GetSARParam(i - 8);
}

size_t Slot(int i)
{
    return static_cast<size_t>(i);
}

} // namespace

BOOL CKChartOverlayEditor::IsChecked(int nID) const
{
    return m_pPage->IsDlgButtonChecked(nID) == BST_CHECKED;
}

void CKChartOverlayEditor::Exchange(CDataExchange* pDX)
{
    // The combo boxes are attached on the first exchange; the values below move on every one.
    if (m_comboFreq.GetSafeHwnd() == NULL) {
        DDX_Control(pDX, kFrequency, m_comboFreq);
        for (int i = 0; i < 6; ++i) {
            DDX_Control(pDX, kFirstCalc + i, m_comboCalc[Slot(i)]);
            DDX_Control(pDX, kFirstBasis + i, m_comboBasis[Slot(i)]);
        }
    }
    for (int i = 0; i < 6; ++i) {
        DDX_SpinBox(pDX, kFirstPeriod + i, m_spinMA[Slot(i)], kMinPeriod, kMaxPeriod, 0, m_nMA[Slot(i)]);
        // A hidden average keeps whatever its box holds.
        if (IsChecked(kFirstMACheck + i))
            DDV_MinMaxSpinBox(pDX, kFirstPeriod + i, m_spinMA[Slot(i)], kMinPeriod, kMaxPeriod, 0, m_nMA[Slot(i)]);
    }
    for (size_t n = 0; n < kValueLimits.size(); ++n) {
        const ValueLimit& limit = kValueLimits[n];
        const int nID = kFirstValue + static_cast<int>(n);
        DDX_SpinBox(pDX, nID, m_spinValue[n], limit.nMin, limit.nMax, limit.nDecimals, m_nValue[n]);
        // Rows of an overlay that is off are not range-checked, so they cannot block the page. Box
        // 1132 is entry 5, a band value, and is checked only while 1189 is ticked.
        if (IsChecked(limit.nCheck))
            DDV_MinMaxSpinBox(pDX, nID, m_spinValue[n], limit.nMin, limit.nMax, limit.nDecimals, m_nValue[n]);
    }
}

int CKChartOverlayEditor::GetSelectedFrequency() const
{
    const int nItem = m_comboFreq.GetSafeHwnd() != NULL ? m_comboFreq.GetCurSel() : CB_ERR;
    return nItem >= 0 ? static_cast<int>(m_comboFreq.GetItemData(nItem)) : kNoFrequency;
}

void CKChartOverlayEditor::SelectFrequency(int nFreq)
{
    // Type 1 is never offered: settings of type 1 show type 2.
    const int nShown = nFreq == 1 ? 2 : nFreq;
    // The type is matched through the item data, as list positions do not follow the type numbers
    // once type 1 is left out. If no item matches, the selection stays.
    for (int i = 0; i < m_comboFreq.GetCount(); ++i) {
        if (static_cast<int>(m_comboFreq.GetItemData(i)) == nShown) {
            m_comboFreq.SetCurSel(i);
            return;
        }
    }
}

void CKChartOverlayEditor::FillFrequencies()
{
    m_comboFreq.ResetContent();
    for (CFrequencyIter it = CFrequencyIter::Begin(); it != CFrequencyIter::End(); ++it) {
        if (*it == 1)
            continue;
        const int nItem = m_comboFreq.AddString(CFrequencyUtility::GetDlgString(*it));
        m_comboFreq.SetItemData(nItem, static_cast<DWORD_PTR>(*it));
    }
}

void CKChartOverlayEditor::Load(const CKChartModeData& data)
{
    m_records.clear();
    for (CFrequencyIter it = CFrequencyIter::Begin(); it != CFrequencyIter::End(); ++it) {
        // The record is created even when the frequency has no block; its periods and values then
        // stay at -1 and its flags at 0.
        Record& record = m_records[*it];
        const MainChartParam* pMain = data.LookupMainChartParam(*it);
        if (pMain == NULL)
            continue;
        for (int i = 0; i < 6; ++i) {
            const int nPeriod = pMain->GetMAPeriod(i);
            // The fallback belongs to its row: a stored period of 0 or 721 in the sixth row
            // becomes 240.
            record.nPeriod[Slot(i)] = nPeriod >= kMinPeriod && nPeriod <= kMaxPeriod ? nPeriod : kDefaultPeriods[Slot(i)];
            record.bShown[Slot(i)] = pMain->IsMAShown(i) ? 1 : 0;
            record.nCalc[Slot(i)] = pMain->GetMACalcType(i);
            record.nBasis[Slot(i)] = pMain->GetMABasisType(i);
        }
        for (size_t n = 0; n < kValueLimits.size(); ++n) {
            const ValueLimit& limit = kValueLimits[n];
            const int nValue = StoredValue(*pMain, n);
            record.nValue[n] = nValue >= limit.nMin && nValue <= limit.nMax ? nValue : limit.nDefault;
        }
        record.bAlligator = pMain->IsAlligatorOn() ? 1 : 0;
        record.bChannel = pMain->IsMAChannelOn() ? 1 : 0;
        record.bBBand = pMain->IsBBandOn() ? 1 : 0;
        record.bSAR = pMain->IsSAROn() ? 1 : 0;
        record.bCDP = pMain->IsCDPOn() ? 1 : 0;
    }
}

void CKChartOverlayEditor::Show()
{
    // From here on the controls count as this frequency's, so edits of the previous one must
    // already be stored.
    m_nShownFreq = GetSelectedFrequency();
    const Record& record = m_records[m_nShownFreq];
    for (int i = 0; i < 6; ++i) {
        m_pPage->CheckDlgButton(kFirstMACheck + i, record.bShown[Slot(i)] ? BST_CHECKED : BST_UNCHECKED);
        m_nMA[Slot(i)] = record.nPeriod[Slot(i)];
        CComboBox& calc = m_comboCalc[Slot(i)];
        // The lists are rebuilt at each show; without the reset their entries would pile up.
        calc.ResetContent();
        for (int n = 0; n < kCalcTypes; ++n)
            calc.AddString(LoadResString(kFirstCalcText + static_cast<UINT>(n)));
        calc.SetCurSel(record.nCalc[Slot(i)]);
        CComboBox& basis = m_comboBasis[Slot(i)];
        basis.ResetContent();
        for (int n = 0; n < kBasisTypes; ++n)
            basis.AddString(LoadResString(kFirstBasisText + static_cast<UINT>(n)));
        basis.SetCurSel(record.nBasis[Slot(i)]);
    }
    for (size_t n = 0; n < kValueLimits.size(); ++n) {
        m_nValue[n] = record.nValue[n];
        if (kValueLimits[n].nDecimals > 0)
            m_spinValue[n].SetUsePrecision(true);
    }
    // Exchange now copies m_nMA and m_nValue into the spins, so both must be filled before this
    // call.
    m_pPage->UpdateData(FALSE);
    const std::array<std::pair<int, int>, 5> flags = {{{kAlligator, record.bAlligator}, {kMAChannel, record.bChannel},
        {kBBand, record.bBBand}, {kSAR, record.bSAR}, {kCDP, record.bCDP}}};
    for (const auto& [nID, bOn] : flags)
        m_pPage->CheckDlgButton(nID, bOn ? BST_CHECKED : BST_UNCHECKED);
}

// What the controls show, checked or not: leaving a page keeps it.
void CKChartOverlayEditor::Store(int nFreq)
{
    Record& record = m_records[nFreq];
    for (int i = 0; i < 6; ++i) {
        // The spins are read directly instead of m_nMA, so callers run UpdateData(TRUE) first to
        // have the values checked.
        record.nPeriod[Slot(i)] = m_spinMA[Slot(i)].GetValue();
        record.bShown[Slot(i)] = IsChecked(kFirstMACheck + i);
        // An empty selection is CB_ERR, -1, and is kept as entry 0.
        record.nCalc[Slot(i)] = std::max(0, m_comboCalc[Slot(i)].GetCurSel());
        record.nBasis[Slot(i)] = std::max(0, m_comboBasis[Slot(i)].GetCurSel());
    }
    for (size_t n = 0; n < kValueLimits.size(); ++n)
        record.nValue[n] = m_spinValue[n].GetValue();
    record.bAlligator = IsChecked(kAlligator);
    record.bChannel = IsChecked(kMAChannel);
    record.bBBand = IsChecked(kBBand);
    record.bSAR = IsChecked(kSAR);
    record.bCDP = IsChecked(kCDP);
}

void CKChartOverlayEditor::OnFrequencyChange()
{
    const int nFreq = GetSelectedFrequency();
    if (nFreq == m_nShownFreq)
        return;
    // The combo already shows the new frequency while the spins still hold the old one's values.
    // If they fail the check, the selection goes back; SetCurSel sends no CBN_SELCHANGE, so this
    // does not call the handler again.
    if (!m_pPage->UpdateData(TRUE)) {
        SelectFrequency(m_nShownFreq);
        return;
    }
    Store(m_nShownFreq);
    Show();
}

BOOL CKChartOverlayEditor::ApplyToAll()
{
    if (!m_pPage->UpdateData(TRUE))
        return FALSE;
    Store(m_nShownFreq);
    // Copies go into the records alone; the settings change when Write runs.
    const Record shown = m_records[m_nShownFreq];
    for (auto& [nFreq, record] : m_records)
        record = shown;
    return TRUE;
}

BOOL CKChartOverlayEditor::CheckSAR() const
{
    return CheckSARLimits(IsChecked(kSAR), m_spinValue[kSARStart], m_spinValue[kSARMax]);
}

void CKChartOverlayEditor::Write(CKChartModeData& data) const
{
    for (const auto& [nFreq, record] : m_records) {
        MainChartParam* pMain = data.LookupMainChartParam(nFreq);
        if (pMain == NULL)
            continue;
        for (int i = 0; i < 6; ++i) {
            // The flag is written first because the test below reads it back from the block.
            pMain->SetMAShown(i, record.bShown[Slot(i)]);
            // A hidden average keeps its stored period, type and basis.
            if (!pMain->IsMAShown(i))
                continue;
            pMain->SetMAPeriod(i, record.nPeriod[Slot(i)]);
            pMain->SetMACalcType(i, record.nCalc[Slot(i)]);
            pMain->SetMABasisType(i, record.nBasis[Slot(i)]);
        }
        pMain->SetAlligatorOn(record.bAlligator);
        pMain->SetMAChannelOn(record.bChannel);
        pMain->SetBBandOn(record.bBBand);
        pMain->SetSAROn(record.bSAR);
        pMain->SetCDPOn(record.bCDP);
        // Table positions are turned back into parameter numbers: n = 5 with the band on writes
        // band parameter 1. Values of an overlay that is off are left as stored.
        for (size_t n = 0; n < kValueLimits.size(); ++n) {
            const int i = static_cast<int>(n);
            if (n < 4 && record.bChannel)
                pMain->SetMAChannelParam(i, record.nValue[n]);
            else if (n >= 4 && n < kSARStart && record.bBBand)
                pMain->SetBBandParam(i - 4, record.nValue[n]);
            else if (n >= kSARStart && record.bSAR)
                pMain->SetSARParam(i - static_cast<int>(kSARStart), record.nValue[n]);
        }
    }
}
