/*
 * Builds the exchange entries from the library's table and maps their ticks to the copy's exchange
 * codes and market flags. Some codes have two entries, so the code in the item data cannot tell
 * them apart; m_entries therefore remembers the list position of each flagged entry, with -1 for
 * one that is not listed. Fill sets these positions, and Store depends on them.
 */
#include "modesettings/SignalExchList.h"

#include "base/TextUtil.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "panes/signal/SignalModeData.h"

#include <cstring>

CSignalExchList::CSignalExchList(CCheckListBox& list) : m_list(list)
{
    m_entries.fill(-1);
}

void CSignalExchList::Add(const CString& strText, UINT nCode, int nEntry)
{
    // The position is kept for later ticks, so the list must not be sorted or rearranged after
    // this: a later insertion above would shift it.
    const int nItem = m_list.AddString(strText);
    m_list.SetItemData(nItem, nCode);
    if (nEntry >= 0)
        m_entries[static_cast<size_t>(nEntry)] = nItem;
}

// Only the table's entries whose flag is set are offered.
void CSignalExchList::Fill(const CSignalModeData* pData)
{
    m_list.ResetContent();
    m_entries.fill(-1);
    char* pRecords = NULL;
    int nRecords = 0;
    if (ZNGetExch(&pRecords, &nRecords, 1))
        for (int i = 0; pRecords != NULL && i < nRecords; ++i) {
            // Records lie ZN_EXCH_SIZE bytes apart, so the step is taken in bytes and not by the
            // size of the struct.
            const auto* pExch = reinterpret_cast<const ZNExchInfo*>(pRecords + static_cast<size_t>(i) * ZN_EXCH_SIZE);
            if (pExch->m_nActive == 0)
                continue;
            const auto nCode = static_cast<UINT>(pExch->m_nExchID);
            // The length is bounded because a name that fills its array may have no terminator.
            const CString strName(pExch->m_szName, static_cast<int>(strnlen(pExch->m_szName, sizeof(pExch->m_szName))));
            if (nCode == 1) {
                Add(LoadResString(43200), 1, ENTRY_TSE);
                Add(LoadResString(43201), 1, ENTRY_OTC);
            } else if (nCode == 7) {
                Add(LoadResString(43202), 7, ENTRY_HKSTOCK);
                Add(LoadResString(43203), 7, ENTRY_HKFUTOPT);
            } else {
                Add(strName, nCode, nCode == 8 ? ENTRY_SHSHANGHAI : nCode == 9 ? ENTRY_SHSHENZHEN : -1);
            }
        }
    // Outside the success test, so a buffer is released whenever one was returned.
    if (pRecords != NULL)
        ZNFreeBuffer(pRecords);
    const CUIntArray& exchIDs = *pData->GetExchID();
    // A split or flagged market needs both its code and its flag. With code 1 stored, TSE set and
    // OTC clear, only the TSE entry is ticked; without code 1 neither is.
    for (int v = 0; v < exchIDs.GetSize(); ++v) {
        const UINT nCode = exchIDs[v];
        if (nCode == 1) {
            Tick(ENTRY_TSE, pData->GetTSE());
            Tick(ENTRY_OTC, pData->GetOTC());
        } else if (nCode == 7) {
            Tick(ENTRY_HKSTOCK, pData->GetHKStock());
            Tick(ENTRY_HKFUTOPT, pData->GetHKFutOpt());
        } else if (nCode == 8) {
            Tick(ENTRY_SHSHANGHAI, pData->GetSHShanghai());
        } else if (nCode == 9) {
            Tick(ENTRY_SHSHENZHEN, pData->GetSHShenzhen());
        } else {
            for (int i = 0; i < m_list.GetCount(); ++i)
                if (m_list.GetItemData(i) == nCode)
                    m_list.SetCheck(i, 1);
        }
    }
}

void CSignalExchList::Tick(int nEntry, int bOn)
{
    // An entry missing from the table has position -1 and is passed over.
    const int nItem = m_entries[static_cast<size_t>(nEntry)];
    if (nItem >= 0 && bOn)
        m_list.SetCheck(nItem, 1);
}

BOOL CSignalExchList::IsEntryTicked(int nEntry)
{
    const int nItem = m_entries[static_cast<size_t>(nEntry)];
    return nItem >= 0 && m_list.GetCheck(nItem) != 0;
}

BOOL CSignalExchList::AnyTicked()
{
    for (int i = 0; i < m_list.GetCount(); ++i)
        if (m_list.GetCheck(i) != 0)
            return TRUE;
    return FALSE;
}

void CSignalExchList::UntickAll()
{
    for (int i = 0; i < m_list.GetCount(); ++i)
        m_list.SetCheck(i, 0);
}

// A code goes in once per ticked entry, so TSE and OTC together store 1 twice, which Fill reads
// back to the same ticks. Exchanges that were not listed drop out, and their flags become 0.
void CSignalExchList::Store(CSignalModeData* pData)
{
    CUIntArray exchIDs;
    for (int i = 0; i < m_list.GetCount(); ++i)
        if (m_list.GetCheck(i))
            exchIDs.Add(static_cast<UINT>(m_list.GetItemData(i)));
    pData->SetExchIDs(exchIDs);
    pData->SetTSE(IsEntryTicked(ENTRY_TSE));
    pData->SetOTC(IsEntryTicked(ENTRY_OTC));
    pData->SetHKStock(IsEntryTicked(ENTRY_HKSTOCK));
    pData->SetHKFutOpt(IsEntryTicked(ENTRY_HKFUTOPT));
    pData->SetSHShanghai(IsEntryTicked(ENTRY_SHSHANGHAI));
    pData->SetSHShenzhen(IsEntryTicked(ENTRY_SHSHENZHEN));
}
