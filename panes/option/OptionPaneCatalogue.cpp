// The underlying's choice: the quote library's catalogue of option
// underlyings (group, subgroup, item), the groups the login may see, the
// group path the page keeps and the underlying combo.
#include "panes/option/OptionPaneWnd.h"

#include "base/TextUtil.h"
#include "outside/muStock/StockKey.h"
#include "panes/option/OptionExchangeRights.h"
#include "panes/option/OptionModeData.h"
#include "quotedata/StockMgr.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const int kLinkedProductsAttr = 19;
const int kSeriesRelation = 4;

CString ModeSymbolOf(COptionModeData* pData)
{
    CString str;
    pData->GetSymbolID(&str);
    return str;
}

// *pIndex is written only on a match, so callers set it to -1 beforehand and can test for a
// negative value afterwards.
BOOL IndexOfNoCase(const CStringArray& arr, const CString& str, int* pIndex)
{
    for (int i = 0; i < arr.GetSize(); ++i) {
        if (arr[i].CompareNoCase(str) == 0) {
            *pIndex = i;
            return TRUE;
        }
    }
    return FALSE;
}

// Exact, case-sensitive counterpart of IndexOfNoCase. It answers -1 when the text is absent, which
// callers either test or clamp to the first entry.
int IndexOf(const CStringArray& arr, const CString& str)
{
    for (int i = 0; i < arr.GetSize(); ++i) {
        if (arr[i] == str)
            return i;
    }
    return -1;
}

// The first and the last comma stand apart, neither at an end.
BOOL IsWellFormedPath(const CString& strPath)
{
    // For "A,B,C" the commas stand at 1 and 3 and the end at 4, so the path passes. "A,,C" fails
    // because the commas are only 1 apart, and a single comma fails because both searches find the
    // same one. Further commas are let through and fall into the middle part: "A,B,C,D" has the
    // subgroup "B,C".
    const int nFirst = strPath.Find(',');
    const int nLast = strPath.ReverseFind(',');
    const int nEnd = strPath.GetLength() - 1;
    return nFirst > 0 && nFirst < nEnd && nLast > 0 && nLast < nEnd && nLast - nFirst > 1;
}

} // namespace

// Codes and groups run in parallel, so an index into one fits the other. Without mode data or a
// quote manager the arrays stay as they were passed; callers hand in empty ones and read a size of
// 0 as nothing to offer.
void COptionPaneWnd::GetAuthorisedGroups(CStringArray* pCodes, CStringArray* pGroups)
{
    if (GetOptionModeData() == NULL || g_pStockMgr == NULL)
        return;
    g_pStockMgr->GetCatalogueGroups(pCodes, pGroups);
    FilterOptionExchangesByLogin(pCodes, pGroups);
}

BOOL COptionPaneWnd::GetSubgroups(const CString& strGroup, CStringArray* pSubgroups)
{
    return g_pStockMgr != NULL && g_pStockMgr->GetCatalogueSubgroups(strGroup, pSubgroups);
}

CString COptionPaneWnd::GetDefaultGroupPath()
{
    CStringArray codes;
    CStringArray groups;
    GetAuthorisedGroups(&codes, &groups);
    CStringArray subgroups;
    // A group in the list also proves that g_pStockMgr is set, because GetAuthorisedGroups adds
    // nothing without it. The later call through the pointer relies on this test coming first.
    if (groups.GetSize() == 0 || !GetSubgroups(groups[0], &subgroups) || subgroups.GetSize() == 0)
        return CString();
    CStringArray names;
    CStringArray ids;
    g_pStockMgr->GetCatalogueItems(groups[0], subgroups[0], &names, &ids);
    if (ids.GetSize() == 0)
        return CString();
    return groups[0] + "," + subgroups[0] + "," + ids[0];
}

// Brings a stored path into line with the catalogue the login may see, one part after the other:
// group, subgroup, item. A part that is still known takes the catalogue's spelling, an unknown one
// gives way to a first entry. An empty path is left to EnsureGroupPath, and when the catalogue
// offers nothing the path stays as it came.
void COptionPaneWnd::RepairGroupPath(CString* pPath)
{
    if (pPath->IsEmpty())
        return;
    if (!IsWellFormedPath(*pPath)) {
        *pPath = GetDefaultGroupPath();
        return;
    }
    const int nFirst = pPath->Find(',');
    const int nLast = pPath->ReverseFind(',');
    CString strGroup = pPath->Left(nFirst);
    CString strSubgroup = pPath->Mid(nFirst + 1, nLast - nFirst - 1);
    CString strItem = pPath->Mid(nLast + 1);
    CStringArray codes;
    CStringArray groups;
    GetAuthorisedGroups(&codes, &groups);
    if (groups.GetSize() == 0)
        return;
    int nGroup = -1;
    if (IndexOfNoCase(groups, strGroup, &nGroup))
        strGroup = groups[nGroup];
    // The last group that holds the subgroup wins over the group named.
    BOOL bSubgroupFound = FALSE;
    // There is no break on a match, which is what lets a later group win. With subgroup S in
    // groups 0 and 2, a path naming group 0 ends up in group 2.
    for (int i = 0; i < groups.GetSize(); ++i) {
        CStringArray subgroups;
        GetSubgroups(groups[i], &subgroups);
        int nSub = -1;
        if (IndexOfNoCase(subgroups, strSubgroup, &nSub)) {
            nGroup = i;
            strGroup = groups[i];
            strSubgroup = subgroups[nSub];
            bSubgroupFound = TRUE;
        }
    }
    // No permitted group holds the subgroup. The named group then offers its first subgroup, or
    // group 0 does if the named one is unknown too. Should that group have no subgroups, the first
    // group that has one is taken.
    if (!bSubgroupFound) {
        if (nGroup < 0)
            nGroup = 0;
        strGroup = groups[nGroup];
        CStringArray subgroups;
        GetSubgroups(strGroup, &subgroups);
        if (subgroups.GetSize() > 0) {
            strSubgroup = subgroups[0];
        } else {
            BOOL bAny = FALSE;
            for (int i = 0; i < groups.GetSize() && !bAny; ++i) {
                CStringArray other;
                GetSubgroups(groups[i], &other);
                if (other.GetSize() > 0) {
                    strGroup = groups[i];
                    strSubgroup = other[0];
                    bAny = TRUE;
                }
            }
            if (!bAny)
                return;
        }
    }
    CStringArray names;
    CStringArray ids;
    g_pStockMgr->GetCatalogueItems(strGroup, strSubgroup, &names, &ids);
    if (ids.GetSize() == 0)
        return;
    int nItem = -1;
    if (!IndexOfNoCase(ids, strItem, &nItem))
        strItem = ids[0];
    const CString strNew = strGroup + "," + strSubgroup + "," + strItem;
    // A difference in case alone counts as no change, so neither the caller's path nor the one in
    // the mode data is rewritten for spelling.
    if (strNew.CompareNoCase(*pPath) == 0)
        return;
    *pPath = strNew;
    if (COptionModeData* pData = GetOptionModeData())
        pData->SetSymbolGroupInfo(strNew);
}

// Swaps the last part of the stored path for the newly chosen item and leaves group and subgroup
// alone. It acts only on a path with exactly two commas; counting stops at the third, which is
// enough to reject it.
void COptionPaneWnd::SetGroupPathItem(const CString& strItemID)
{
    COptionModeData* pData = GetOptionModeData();
    if (pData == NULL || strItemID.IsEmpty())
        return;
    CString strPath = pData->GetSymbolGroupInfo();
    if (strPath.IsEmpty())
        return;
    int nCommas = 0;
    for (int i = 0; i < strPath.GetLength() && nCommas < 3; ++i) {
        if (strPath[i] == ',')
            ++nCommas;
    }
    if (nCommas != 2)
        return;
    // With "A,B,C" the last comma is at 3, so Left(4) keeps "A,B," and item "D" gives "A,B,D".
    strPath = strPath.Left(strPath.ReverseFind(',') + 1) + strItemID;
    pData->SetSymbolGroupInfo(strPath);
}

// Gives the mode data a path, from the default if there was none, and then hands the path's item
// to CheckSymbol. Callers therefore read the symbol from the mode data after this call, not
// before.
void COptionPaneWnd::EnsureGroupPath()
{
    COptionModeData* pData = GetOptionModeData();
    if (pData == NULL)
        return;
    CString strPath = pData->GetSymbolGroupInfo();
    if (strPath.IsEmpty()) {
        strPath = GetDefaultGroupPath();
        pData->SetSymbolGroupInfo(strPath);
    } else {
        RepairGroupPath(&strPath);
    }
    // Without a comma ReverseFind gives -1, so Mid(0) returns the whole text. An empty default
    // path thus yields an empty item, and CheckSymbol is not called.
    const CString strItem = strPath.Mid(strPath.ReverseFind(',') + 1);
    if (!strItem.IsEmpty())
        pData->CheckSymbol(strItem, FALSE, FALSE);
}

// Lists the subgroup that holds the symbol and selects the symbol in it. The catalogue row is read
// as code, group, subgroup, item name and item ID, in positions 0 to 4. On failure the combo's
// items are not touched, though m_arrUnderlyings may have been emptied.
BOOL COptionPaneWnd::FillUnderlyingCombo(const CString& strSymbolID, CMUCustomizeComboBox* pCombo)
{
    if (g_pStockMgr == NULL || pCombo == NULL)
        return FALSE;
    CStringArray row;
    if (!g_pStockMgr->FindCatalogueRow(strSymbolID, &row) || row.GetSize() < 5)
        return FALSE;
    CStringArray codes;
    CStringArray groups;
    if (!g_pStockMgr->GetCatalogueGroups(&codes, &groups) || codes.GetSize() == 0 || codes.GetSize() != groups.GetSize())
        return FALSE;
    int nGroup = 0;
    for (int i = 0; i < codes.GetSize(); ++i) {
        if (codes[i] == row[0] && groups[i] == row[1]) {
            nGroup = i;
            break;
        }
    }
    CStringArray subgroups;
    if (!GetSubgroups(groups[nGroup], &subgroups) || subgroups.GetSize() == 0)
        return FALSE;
    // A subgroup that is not found gives -1, which max turns into 0, the first subgroup.
    const int nSub = std::max(IndexOf(subgroups, row[2]), 0);
    m_arrUnderlyings.RemoveAll();
    CStringArray names;
    // Names and IDs must match one to one, because the combo shows the names while
    // m_arrUnderlyings supplies the ID at the same index. Lists of different length are dropped
    // altogether.
    if (!g_pStockMgr->GetCatalogueItems(groups[nGroup], subgroups[nSub], &names, &m_arrUnderlyings)
        || names.GetSize() == 0 || names.GetSize() != m_arrUnderlyings.GetSize()) {
        m_arrUnderlyings.RemoveAll();
        return FALSE;
    }
    int nItem = 0;
    for (int i = 0; i < names.GetSize(); ++i) {
        if (names[i] == row[3] && m_arrUnderlyings[i] == row[4]) {
            nItem = i;
            break;
        }
    }
    // The items have to stay in the order they are added. A combo that sorted them would pair a
    // name with another item's ID.
    pCombo->ResetContent();
    for (int i = 0; i < names.GetSize(); ++i)
        pCombo->AddString(names[i]);
    pCombo->SetCurSelString(names[nItem]);
    pCombo->SetCurSel(nItem);
    return TRUE;
}

// Does its work only while the combo is empty, so it can be called on each sync at little cost.
void COptionPaneWnd::EnsureUnderlyingCombo()
{
    COptionModeData* pData = GetOptionModeData();
    if (pData == NULL || m_cboUnderlying.GetSafeHwnd() == NULL || m_cboUnderlying.GetCount() > 0)
        return;
    for (int nPass = 0; nPass < 2 && m_cboUnderlying.GetCount() == 0; ++nPass) {
        // The second pass starts over from the default path.
        if (nPass == 1)
            pData->SetSymbolGroupInfo(CString());
        // The order matters: EnsureGroupPath settles the path and checks its item, the symbol is
        // read back from the mode data, and only then can the combo be filled around it.
        m_arrUnderlyings.RemoveAll();
        EnsureGroupPath();
        m_strSymbolID = ModeSymbolOf(pData);
        FillUnderlyingCombo(m_strSymbolID, &m_cboUnderlying);
    }
}

// Refills the combo when the mode's symbol is not among the listed IDs, as after a change to
// another subgroup. Otherwise the list stays and only the selection moves.
void COptionPaneWnd::SyncUnderlyingCombo(COptionModeData* pData)
{
    if (pData == NULL)
        return;
    EnsureUnderlyingCombo();
    const CString strSymbol = ModeSymbolOf(pData);
    if (!strSymbol.IsEmpty()) {
        if (m_arrUnderlyings.GetSize() == 0)
            FillUnderlyingCombo(strSymbol, &m_cboUnderlying);
        else if (IndexOf(m_arrUnderlyings, strSymbol) < 0 && m_cboUnderlying.GetSafeHwnd() != NULL)
            FillUnderlyingCombo(strSymbol, &m_cboUnderlying);
    }
    SelectUnderlyingInCombo();
}

void COptionPaneWnd::SelectUnderlyingInCombo()
{
    COptionModeData* pData = GetOptionModeData();
    if (pData == NULL || m_cboUnderlying.GetSafeHwnd() == NULL || m_arrUnderlyings.GetSize() == 0)
        return;
    const CString strSymbol = ModeSymbolOf(pData);
    const int nItem = strSymbol.IsEmpty() ? -1 : IndexOf(m_arrUnderlyings, strSymbol);
    if (nItem < 0 || m_cboUnderlying.GetCurSel() == nItem)
        return;
    CString strName;
    m_cboUnderlying.GetLBText(nItem, strName);
    m_cboUnderlying.SetCurSelString(strName);
    m_cboUnderlying.SetCurSel(nItem);
}

// Switches the page to another underlying. FALSE means nothing changed: no symbol, the same symbol
// in whatever case, or one that CheckSymbol turned down. The symbol comes by value, so it does not
// depend on the m_arrUnderlyings element the caller passed.
BOOL COptionPaneWnd::OnUnderlyingSelected(CString strSymbolID)
{
    COptionModeData* pData = GetOptionModeData();
    if (strSymbolID.IsEmpty() || pData == NULL || strSymbolID.CompareNoCase(m_strSymbolID) == 0)
        return FALSE;
    if (!pData->CheckSymbol(strSymbolID, FALSE, FALSE))
        return FALSE;
    m_strSymbolID = ModeSymbolOf(pData);
    SetGroupPathItem(m_strSymbolID);
    // The old month and strike belong to the former chain. With the saved item emptied and both
    // selections at -1, FillSelectorCombo finds no valid selection during the reload and has
    // RestoreActiveItem choose one. This must therefore happen before ReloadChain.
    pData->SetActiveItem(CString());
    m_nMonthSel = -1;
    m_nStrikeSel = -1;
    m_bCentred = 0;
    ReloadChain(TRUE, TRUE, TRUE, FALSE, FALSE);
    SetPageModified(1);
    RedrawAll();
    return TRUE;
}

void COptionPaneWnd::OnUnderlyingSelChange()
{
    const int nSel = m_cboUnderlying.GetCurSel();
    // The upper bound covers a combo that still shows items after a failed refill has emptied
    // m_arrUnderlyings.
    if (nSel != CB_ERR && nSel < m_arrUnderlyings.GetSize())
        OnUnderlyingSelected(m_arrUnderlyings[nSel]);
}

int COptionPaneWnd::FindComboItem(CComboBox* pCombo, const CString& strText)
{
    if (pCombo == NULL || strText.IsEmpty())
        return -1;
    CString strItem;
    for (int i = 0; i < pCombo->GetCount(); ++i) {
        pCombo->GetLBText(i, strItem);
        if (strItem == strText)
            return i;
    }
    return -1;
}

// Adds the series of the products the underlying names as linked. Having none is a success; FALSE
// is returned only for a missing key. A product without related symbols is skipped and the next
// ones are still tried.
BOOL COptionPaneWnd::AddLinkedProducts(CStockKey* pUnderlying, CStringArray* pSeries)
{
    if (pUnderlying == NULL)
        return FALSE;
    CString strProducts;
    if (!pUnderlying->GetExtAttrField(kLinkedProductsAttr, "V1", strProducts) || strProducts.IsEmpty()
        || g_pStockMgr == NULL)
        return TRUE;
    CStringArray products;
    SplitString(strProducts, products, ',');
    for (int i = 0; i < products.GetSize(); ++i) {
        CStringArray ids;
        if (!g_pStockMgr->GetRelatedSymbolIDs(products[i], kSeriesRelation, &ids) || ids.GetSize() == 0)
            continue;
        const INT_PTR nAt = pSeries->GetSize() > 0 ? pSeries->GetSize() - 1 : 0;
        for (int k = 0; k < ids.GetSize(); ++k)
            pSeries->InsertAt(nAt + k, ids[k]);
    }
    return TRUE;
}
