/*
 * Edits price and volume thresholds by row, an exchange list and a symbol list, and stores them in
 * signal mode data. Both threshold groups are CFilterRows and go through the same helpers, which
 * find a row's controls by adding its index to the group's first ids. ReadModeData loads flags and
 * thresholds, while LoadData takes the exchanges and the symbol list from the sheet's data.
 * SaveData validates and pulls the spin values into the rows; StoreFilters then writes the members
 * out, so it relies on SaveData having run.
 */
#include "modesettings/pages/SignalFilterPage.h"

#include "base/AppContext.h"
#include "modesettings/ListItemHeight.h"
#include "modesettings/SignalFilterDlgs.h"
#include "modesettings/SignalFilterPage.h"
#include "modesettings/SymbolEditInput.h"
#include "modesettings/wizard/WizardPropertySheet.h"

namespace wizpages {

namespace {

constexpr UINT kTemplate = 273;
constexpr int kStep = 2;
constexpr int kExchanges = 1202;
constexpr int kFilterByExch = 1193;
constexpr int kUseList = 1194;
constexpr int kListName = 1133;
constexpr int kChooseList = 1101;
constexpr UINT kNoExchange = 43512;

} // namespace

// Each group is given its first box, spin and label ids, then minimum, maximum and decimals. Row 1
// of the price group is thus box 1182, spin 1122 and label 1142, so the ids in the template must
// stay consecutive. The two groups start 6 ids apart, and more than 6 rows would make them
// overlap. m_exchanges is handed m_lbExch, which is declared before it and so already constructed.
CSignalFilterPage::CSignalFilterPage()
    : CWizardSettingsPage(kTemplate, kStep, FALSE), m_exchanges(m_lbExch), m_price(1181, 1121, 1141, 1, 999999, 2),
      m_volume(1187, 1127, 1147, 1, 100000, 0)
{
}

CSignalModeData* CSignalFilterPage::GetSheetModeData() const
{
    return CWizardPropertySheet::GetPageModeData<CSignalModeData>(this, CSignalModeData::MODE);
}

// A row's value is taken and checked only while its box is checked, so an
// unchecked row keeps what the copy holds.
void CSignalFilterPage::ExchangeRows(CDataExchange* pDX, CFilterRows& rows)
{
    for (int i = 0; i < ROWS; ++i) {
        const auto n = static_cast<size_t>(i);
        // The box has to be attached before GetCheck is called on it further down in the same
        // pass.
        if (rows.labels[n].GetSafeHwnd() == NULL) {
            DDX_Control(pDX, rows.nFirstCheck + i, rows.checks[n]);
            DDX_Control(pDX, rows.nFirstLabel + i, rows.labels[n]);
        }
        // Rows are skipped only when saving. On a loading pass each spin still goes through
        // DDX_SpinBox, whatever its box says.
        if (pDX->m_bSaveAndValidate && rows.checks[n].GetCheck() != BST_CHECKED)
            continue;
        DDX_SpinBox(pDX, rows.nFirstSpin + i, rows.spins[n], rows.nMin, rows.nMax, rows.nDecimals, rows.values[n]);
        if (rows.checks[n].GetCheck() == BST_CHECKED)
            DDV_MinMaxSpinBox(pDX, rows.nFirstSpin + i, rows.spins[n], rows.nMin, rows.nMax, rows.nDecimals, rows.values[n]);
    }
}

void CSignalFilterPage::DoDataExchange(CDataExchange* pDX)
{
    CWizardSettingsPage::DoDataExchange(pDX);
    ExchangeRows(pDX, m_price);
    ExchangeRows(pDX, m_volume);
    if (m_lbExch.GetSafeHwnd() == NULL) {
        DDX_Control(pDX, kExchanges, m_lbExch);
        FitItemHeight(m_lbExch);
    }
}

BOOL CSignalFilterPage::OnInitDialog()
{
    CWizardSettingsPage::OnInitDialog();
    RefreshControls();
    return TRUE;
}

BOOL CSignalFilterPage::ReadModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CSignalModeData*>(pModeData);
    if (pData == NULL)
        return FALSE;
    for (int i = 0; i < ROWS; ++i) {
        const auto n = static_cast<size_t>(i);
        m_price.on[n] = pData->GetPriceFilter(i) != 0 ? 1 : 0;
        m_volume.on[n] = pData->GetAvgVolFilter(i) != 0 ? 1 : 0;
        // A threshold is read only for a row that is on; for the others the array keeps the value
        // it had.
        if (m_price.on[n])
            m_price.values[n] = pData->GetPriceThreshold(i);
        if (m_volume.on[n])
            m_volume.values[n] = pData->GetAvgVolThreshold(i);
    }
    m_bFilterByExch = pData->GetFilterByExch();
    m_bUseList = pData->GetSymbolList();
    return TRUE;
}

void CSignalFilterPage::LoadData()
{
    // Must be set before the rows are refreshed, as RefreshRows tests its bits. The leading ::
    // picks the class of the same name outside wizpages.
    m_nMarkets = ::CSignalFilterPage::GetCatalogueMarkets();
    RefreshRows(m_volume);
    RefreshRows(m_price);
    if (const CSignalModeData* pData = GetSheetModeData())
        m_exchanges.Fill(pData);
    SetCheck(kFilterByExch, m_bFilterByExch);
    ShowSymbolList();
    BuildStepTab();
}

void CSignalFilterPage::RefreshRows(CFilterRows& rows)
{
    for (int i = 0; i < ROWS; ++i) {
        const auto n = static_cast<size_t>(i);
        // Each market is one bit of m_nMarkets. A row whose bit is missing is disabled and its box
        // and spin are not updated, but its flag and value stay in the arrays as read, and
        // StoreFilters writes them from there.
        const BOOL bOffered = (m_nMarkets & SignalMarketOfRow(i)) != 0;
        for (int nID : {rows.nFirstCheck + i, rows.nFirstSpin + i, rows.nFirstLabel + i})
            EnableItem(nID, bOffered);
        if (!bOffered)
            continue;
        SetCheck(rows.nFirstCheck + i, rows.on[n]);
        rows.spins[n].SetValue(rows.values[n]);
        // Comes after EnableItem, which has just enabled the spin along with its box; a row that
        // is off gets its spin disabled again.
        rows.spins[n].EnableWindow(rows.on[n] != 0);
    }
}

void CSignalFilterPage::ShowSymbolList()
{
    SetCheck(kUseList, m_bUseList);
    if (CSignalModeData* pData = GetSheetModeData()) {
        // The list's type and id are copied into m_ListID, so choosing another list leaves the
        // sheet's data alone until StoreFilters runs.
        const CListID* pList = pData->GetListID(1);
        m_ListID.SetData(pList->GetType(), pList->GetID(), 1);
    }
    ShowListName();
}

// Type 0 is the default list.
void CSignalFilterPage::ShowListName()
{
    CSignalModeData* pData = GetSheetModeData();
    const int nType = m_ListID.GetType();
    SetDlgItemText(kListName, nType == 0 ? GetDefaultListName()
                                         : GetListIDName(nType, m_ListID.GetID(), pData != NULL ? pData->GetListID(1) : NULL));
}

void CSignalFilterPage::OnChooseList()
{
    if (!ChoosePageList(this, m_ListID))
        return;
    ShowListName();
    // Setting a box from code sends no BN_CLICKED, so the flag has to be set by hand as well.
    SetCheck(kUseList, TRUE);
    m_bUseList = 1;
}

BOOL CSignalFilterPage::OnRowCheck(CFilterRows& rows, int nID)
{
    // An id outside the group returns FALSE, which lets OnCommand try one group after the other.
    // Id 1187, for example, gives row 0 when measured from the volume group's first box, 1187.
    const int nRow = nID - rows.nFirstCheck;
    if (nRow < 0 || nRow >= ROWS)
        return FALSE;
    const auto n = static_cast<size_t>(nRow);
    rows.on[n] = IsChecked(nID);
    rows.spins[n].EnableWindow(rows.on[n] != 0);
    return TRUE;
}

BOOL CSignalFilterPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    if (lParam == 0 || m_lbExch.GetSafeHwnd() == NULL)
        return CWizardSettingsPage::OnCommand(wParam, lParam);
    if (nID == kExchanges && nCode == CLBN_CHKCHANGE) {
        // The filter box follows the list: the first tick switches it on and removing the last one
        // switches it off. In the other direction, clearing the box unticks the list.
        m_bFilterByExch = m_exchanges.AnyTicked() ? 1 : 0;
        SetCheck(kFilterByExch, m_bFilterByExch);
        return TRUE;
    }
    if (nCode != BN_CLICKED)
        return CWizardSettingsPage::OnCommand(wParam, lParam);
    if (OnRowCheck(m_price, nID) || OnRowCheck(m_volume, nID))
        return TRUE;
    if (nID == kFilterByExch) {
        m_bFilterByExch = IsChecked(kFilterByExch);
        if (!m_bFilterByExch)
            m_exchanges.UntickAll();
    } else if (nID == kUseList) {
        m_bUseList = IsChecked(kUseList);
    } else if (nID == kChooseList) {
        OnChooseList();
    } else {
        return CWizardSettingsPage::OnCommand(wParam, lParam);
    }
    return TRUE;
}

BOOL CSignalFilterPage::SaveData()
{
    // The box can be checked by hand with no exchange ticked; that state is refused here, before
    // any spin value is taken.
    if (m_bFilterByExch && !m_exchanges.AnyTicked()) {
        ShowMessageID(this, kNoExchange, MB_OK);
        return FALSE;
    }
    return UpdateData(TRUE);
}

void CSignalFilterPage::StoreData()
{
    StoreFilters(GetSheetModeData());
}

void CSignalFilterPage::WriteModeData(CModeData* pModeData)
{
    StoreFilters(dynamic_cast<CSignalModeData*>(pModeData));
}

// An unchecked row's value stays as the copy holds it.
void CSignalFilterPage::StoreFilters(CSignalModeData* pData)
{
    // m_ListID is filled by LoadData, not by ReadModeData, so a page that was never opened has no
    // list to store and must leave pData as it is.
    if (pData == NULL || m_lbExch.GetSafeHwnd() == NULL)
        return;
    for (int i = 0; i < ROWS; ++i) {
        const auto n = static_cast<size_t>(i);
        if (m_volume.on[n])
            pData->SetAvgVolThreshold(m_volume.values[n], i);
        pData->SetAvgVolFilter(m_volume.on[n], i);
        if (m_price.on[n])
            pData->SetPriceThreshold(m_price.values[n], i);
        pData->SetPriceFilter(m_price.on[n], i);
    }
    pData->SetFilterByExch(m_bFilterByExch);
    m_exchanges.Store(pData);
    pData->SetSymbolList(m_bUseList);
    // GetListID returns a pointer, and the chosen list is written through it into the data's own
    // entry.
    pData->GetListID(1)->SetData(m_ListID.GetType(), m_ListID.GetID(), 1);
}

} // namespace wizpages
