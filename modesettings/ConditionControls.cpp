/*
 * Drives a block of alert conditions from one table of descriptors, in which a value control names
 * its check box by control id. SetTable comes first, Exchange then binds the controls,
 * LoadConditions moves stored records into them and SaveConditions builds records from them.
 * Whether a box is checked or enabled is read from its window, not from the table. The order of a
 * condition's value descriptors in the table is also the order of the values in its record, on
 * loading and on saving alike.
 */
#include "modesettings/ConditionControls.h"

#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/ZNProxy/ZNProxy.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr int kAuthFlag = 0;

} // namespace

// The spans look into the page's own arrays, which must outlive this object and stay where they
// are.
CConditionControls::CConditionControls(CWnd* pPage, std::span<CButton> checks, std::span<CDeltaSpinBox> spins)
    : m_pPage(pPage), m_checks(checks), m_spins(spins)
{
}

std::vector<AlertCondCtrl> CConditionControls::SignalConditionTable(const std::array<int, 6>& checkIDs,
    const std::array<int, 6>& spinIDs)
{
    struct Row {
        int nMarket;
        int nKind;
        int nSpinIndex;
        int nMin;
        int nMax;
    };
    // Rows follow the order of the id arrays, while nSpinIndex follows the page's array of spins,
    // where market 8 (2 and 3) comes before market 7 (4 and 5).
    const Row kRows[] = {{1, 0, 0, 100, 999999}, {1, 1, 1, 3, 10}, {7, 0, 4, 15, 999999}, {7, 1, 5, 3, 10},
        {8, 0, 2, 1000, 999999}, {8, 1, 3, 3, 10}};
    std::vector<AlertCondCtrl> table;
    for (size_t i = 0; i < checkIDs.size(); ++i) {
        const Row& row = kRows[i];
        const int nIndex = static_cast<int>(i);
        table.push_back({row.nMarket, row.nKind, AlertCondCtrl::CHECK_BOX, checkIDs[i], -1, nIndex, 0, -1, -1, -1, 0});
        // The minimum serves as value, lower bound and default, so the first row starts at 100 in
        // a range of 100 to 999999.
        table.push_back({row.nMarket, 2, AlertCondCtrl::DELTA_SPIN, spinIDs[i], checkIDs[i], row.nSpinIndex, row.nMin,
            row.nMin, row.nMax, 0, row.nMin});
    }
    return table;
}

void CConditionControls::SetSignalDeltas(std::span<CDeltaSpinBox> spins)
{
    // Goes by spin index, not by table row: spin 0 (market 1) steps by 50, spin 2 (market 8) by
    // 500 and spin 4 (market 7) by 5. The odd spins hold the counts and are not touched.
    const int kDeltas[] = {50, 500, 5};
    for (size_t i = 0; i < std::size(kDeltas) && 2 * i < spins.size(); ++i)
        spins[2 * i].SetDelta(kDeltas[i]);
}

void CConditionControls::SetTable(std::vector<AlertCondCtrl> table)
{
    m_table = std::move(table);
    for (AlertCondCtrl& ctrl : m_table)
        ctrl.nValue = ctrl.nDefault;
}

// Gives NULL both for a descriptor of the other type and for an index outside the page's array, so
// one test by the caller covers both. SpinOf works the same way.
CButton* CConditionControls::CheckOf(const AlertCondCtrl& ctrl) const
{
    const auto n = static_cast<size_t>(ctrl.nIndex);
    return ctrl.nCtrlType == AlertCondCtrl::CHECK_BOX && ctrl.nIndex >= 0 && n < m_checks.size() ? &m_checks[n] : NULL;
}

CDeltaSpinBox* CConditionControls::SpinOf(const AlertCondCtrl& ctrl) const
{
    const auto n = static_cast<size_t>(ctrl.nIndex);
    return ctrl.nCtrlType == AlertCondCtrl::DELTA_SPIN && ctrl.nIndex >= 0 && n < m_spins.size() ? &m_spins[n] : NULL;
}

bool CConditionControls::HasControl(const AlertCondCtrl& ctrl) const
{
    return m_pPage->GetDlgItem(ctrl.nCtrlID) != NULL;
}

void CConditionControls::Exchange(CDataExchange* pDX)
{
    for (AlertCondCtrl& ctrl : m_table) {
        if (CButton* pCheck = CheckOf(ctrl)) {
            if (pCheck->GetSafeHwnd() == NULL)
                DDX_Control(pDX, ctrl.nCtrlID, *pCheck);
        } else if (CDeltaSpinBox* pSpin = SpinOf(ctrl)) {
            DDX_DeltaSpinBox(pDX, ctrl.nCtrlID, *pSpin, ctrl.nMin, ctrl.nMax, ctrl.nDecimals, ctrl.nValue);
        }
    }
    // Ranges are checked in a second pass, once the controls are bound and the values exchanged.
    // Unchecked conditions are passed over, so a value that is not in use cannot hold up the page.
    for (const AlertCondCtrl& box : m_table) {
        CButton* pCheck = CheckOf(box);
        if (pCheck == NULL || pCheck->GetSafeHwnd() == NULL || pCheck->GetCheck() != BST_CHECKED)
            continue;
        for (AlertCondCtrl& ctrl : m_table)
            if (ctrl.nParentID == box.nCtrlID)
                if (CDeltaSpinBox* pSpin = SpinOf(ctrl))
                    DDV_MinMaxDeltaSpinBox(pDX, ctrl.nCtrlID, *pSpin, ctrl.nMin, ctrl.nMax, ctrl.nDecimals, ctrl.nValue);
    }
}

void CConditionControls::LoadConditions(const std::vector<AlertCondItem>& conditions)
{
    for (const AlertCondCtrl& box : m_table) {
        const AlertCondItem* pFound = NULL;
        for (const AlertCondItem& item : conditions)
            if (item.nMarket == box.nCondID && item.nKind == box.nCondType) {
                pFound = &item;
                break;
            }
        // A value descriptor is no condition of its own; it is handled below as the child of its
        // box.
        if (pFound == NULL && box.nCondType == 2)
            continue;
        CButton* pCheck = CheckOf(box);
        if (pCheck != NULL && HasControl(box))
            pCheck->SetCheck(pFound != NULL && pFound->bEnabled ? BST_CHECKED : BST_UNCHECKED);
        size_t nChild = 0;
        for (AlertCondCtrl& ctrl : m_table) {
            if (ctrl.nParentID != box.nCtrlID)
                continue;
            // Counted before the skips, so that values[j] still belongs to the child at place j
            // when an earlier child has no control.
            const size_t j = nChild++;
            CDeltaSpinBox* pSpin = SpinOf(ctrl);
            if (pSpin == NULL || !HasControl(ctrl))
                continue;
            // Without a record the default comes back. A record with too few values leaves the
            // remaining spins as they are.
            if (pFound == NULL)
                ctrl.nValue = ctrl.nDefault;
            else if (j < pFound->values.size())
                ctrl.nValue = pFound->values[j];
            else
                continue;
            pSpin->SetValue(ctrl.nValue);
        }
    }
    // Runs after the loop because EnableValues reads the check marks from the windows, which must
    // be set by then.
    for (const AlertCondCtrl& box : m_table)
        if (CheckOf(box) != NULL)
            EnableValues(box.nCtrlID);
}

void CConditionControls::EnableValues(int nCheckID)
{
    CWnd* pCheck = m_pPage->GetDlgItem(nCheckID);
    const BOOL bOn = pCheck != NULL && pCheck->IsWindowEnabled() && m_pPage->IsDlgButtonChecked(nCheckID) == BST_CHECKED;
    for (const AlertCondCtrl& ctrl : m_table)
        if (ctrl.nParentID == nCheckID)
            if (CWnd* pValue = m_pPage->GetDlgItem(ctrl.nCtrlID))
                pValue->EnableWindow(bOn);
}

BOOL CConditionControls::GetEntitledExchanges(std::vector<EntitledExchange>& entitled)
{
    entitled.clear();
    char* pExchanges = NULL;
    int nExchanges = 0;
    if (!ZNGetExch(&pExchanges, &nExchanges, 1))
        return FALSE;
    BYTE* pAuth = NULL;
    int nAuth = 0;
    // A failure here still ends in TRUE with an empty list, so EnableByEntitlement then disables
    // the condition boxes.
    if (!MUSGetLoginInfoAuth(kAuthFlag, &pAuth, &nAuth))
        nAuth = 0;
    for (int i = 0; pExchanges != NULL && i < nExchanges; ++i) {
        const auto* pExch = reinterpret_cast<const ZNExchInfo*>(pExchanges + static_cast<size_t>(i) * ZN_EXCH_SIZE);
        for (int k = 0; pAuth != NULL && k < nAuth; ++k) {
            const char* pEntry = reinterpret_cast<const char*>(pAuth + static_cast<size_t>(k) * MUS_AUTH_RECORD_SIZE);
            // The id is text that may fill its field without a terminator, hence strnlen. It is
            // compared as a number, so "0012" and "12" both match exchange 12.
            if (static_cast<short>(atoi(CString(pEntry, static_cast<int>(strnlen(pEntry, MUS_AUTH_ID_SIZE)))))
                == pExch->m_nExchID) {
                entitled.push_back({pExch->m_nExchID,
                    CString(pExch->m_szName, static_cast<int>(strnlen(pExch->m_szName, sizeof(pExch->m_szName))))});
                // One match is enough; going on would list the exchange again for a further
                // matching record.
                break;
            }
        }
    }
    // Both buffers are this function's to release, each in its own way: the exchange list through
    // ZNFreeBuffer, the login records with delete[].
    if (pExchanges != NULL)
        ZNFreeBuffer(pExchanges);
    delete[] pAuth;
    return TRUE;
}

// Changes the check boxes alone. Their value boxes follow at the next EnableValues or
// LoadConditions, so this belongs before those calls.
void CConditionControls::EnableByEntitlement()
{
    std::vector<EntitledExchange> entitled;
    if (!GetEntitledExchanges(entitled))
        return;
    for (const AlertCondCtrl& box : m_table) {
        if (CheckOf(box) == NULL || !HasControl(box))
            continue;
        BOOL bEntitled = FALSE;
        for (const EntitledExchange& exch : entitled)
            bEntitled = bEntitled || exch.nID == box.nCondID;
        m_pPage->GetDlgItem(box.nCtrlID)->EnableWindow(bEntitled);
    }
}

std::vector<AlertCondItem> CConditionControls::SaveConditions(const std::vector<AlertCondItem>& existing) const
{
    std::vector<AlertCondItem> saved;
    for (const AlertCondCtrl& box : m_table) {
        if (box.nParentID != -1)
            continue;
        AlertCondItem item;
        item.nMarket = box.nCondID;
        item.nKind = box.nCondType;
        CButton* pCheck = CheckOf(box);
        item.bEnabled = pCheck != NULL && pCheck->GetSafeHwnd() != NULL && pCheck->GetCheck() == BST_CHECKED ? 1 : 0;
        if (item.bEnabled) {
            // Values are read from the spin boxes themselves, not from nValue, so no Exchange is
            // needed just before.
            for (const AlertCondCtrl& ctrl : m_table)
                if (ctrl.nParentID == box.nCtrlID)
                    if (CDeltaSpinBox* pSpin = SpinOf(ctrl))
                        item.values.push_back(pSpin->GetValue());
        } else {
            // An unchecked condition with no old record is saved without values, and
            // LoadConditions then leaves its spins unchanged.
            for (const AlertCondItem& old : existing)
                if (old.nMarket == item.nMarket && old.nKind == item.nKind)
                    item.values = old.values;
        }
        if (item.nKind != 2)
            saved.push_back(item);
    }
    return saved;
}
