#include "panes/option/calc/CalcFieldRow.h"

#include "outside/muStock/StockKey.h"
#include "panes/option/calc/CalcFieldService.h"
#include "panes/option/calc/FieldTextCache.h"
#include "panes/option/calc/QuoteCellFormat.h"

namespace {

// The fields the option rows form with the caller's or the formula's values.
BOOL IsOptionRowField(int nFieldID, BOOL bBuild)
{
    if ((nFieldID >= 137 && nFieldID <= 144) || (nFieldID >= 265 && nFieldID <= 271))
        return TRUE;
    if (nFieldID == 272 || nFieldID == 273)
        return !bBuild;
    return nFieldID == OPTFIELD_INTRINSIC || nFieldID == OPTFIELD_TIME_VALUE || nFieldID == OPTFIELD_STRIKE_DISTANCE;
}

void FormOptionCell(CStockKey* pKey, CStockKey* pSpotKey, int nFieldID, CCalcFieldCell* pCell, CTime stamp,
    const CInnerTimeValues& values, double dUnderlying, BOOL bBuild)
{
    if (IsOptionRowField(nFieldID, bBuild)) {
        *pCell = CCalcFieldCell();
        FormatOptionField(pKey, pSpotKey, nFieldID, pCell, stamp, values.nNum114, values.nNum151, values.strText114,
            values.strText151, dUnderlying);
    } else {
        FormatField(pKey, pSpotKey, NULL, nFieldID, pCell, stamp, NULL, NULL);
    }
}

} // namespace

BOOL CCalcFieldRow::GetCellByField(const CCalcFieldService* pService, int nFieldID, CCalcFieldCell& cell) const
{
    int nColumn = -1;
    if (pService == NULL || pService->GetColumnCount() == 0 || !pService->LookupColumn(nFieldID, nColumn)
        || nColumn < 0 || nColumn >= GetCellCount())
        return FALSE;
    cell = m_arrCells[static_cast<size_t>(nColumn)];
    return TRUE;
}

void CCalcFieldRow::SetRelatedIDs(CStockKey* pKey)
{
    CString strIDs;
    if (pKey == NULL || !pKey->GetExtAttrField(12, "V1", strIDs))
        return;
    int nStart = 0;
    while (nStart <= strIDs.GetLength()) {
        int nEnd = strIDs.Find(',', nStart);
        if (nEnd < 0)
            nEnd = strIDs.GetLength();
        const CString strID = strIDs.Mid(nStart, nEnd - nStart);
        BOOL bHeld = strID.IsEmpty();
        for (INT_PTR i = 0; !bHeld && i < m_arrRelatedIDs.GetSize(); ++i)
            bHeld = m_arrRelatedIDs[i] == strID;
        if (!bHeld)
            m_arrRelatedIDs.Add(strID);
        nStart = nEnd + 1;
    }
}

void CCalcFieldRow::ResetQuoteCells()
{
    for (CCalcFieldCell& cell : m_arrCells) {
        if (IsQuoteField(cell.GetFieldID())) {
            cell.SetText("--");
            cell.SetValue(CCalcFieldCell::kNoValue);
        }
    }
}

void CCalcFieldRow::FillOptionRow(const std::map<int, int>& columns, CStockKey* pKey, CStockKey* pSpotKey,
    const CInnerTimeValues& values, double dUnderlying)
{
    m_arrCells.assign(columns.size(), CCalcFieldCell());
    for (const auto& [nFieldID, nColumn] : columns) {
        if (nColumn >= 0 && nColumn < GetCellCount())
            FormOptionCell(pKey, pSpotKey, nFieldID, GetCellPtr(nColumn), CTime(0), values, dUnderlying, TRUE);
    }
}

BOOL CCalcFieldRow::UpdateOptionCells(CStockKey* pKey, CStockKey* pSpotKey, CFieldTextCache* pCache,
    const CInnerTimeValues& values, BOOL bTick, int nFieldID, double dUnderlying, CTime stamp)
{
    if (pCache != NULL)
        pCache->SetTextGrown(FALSE);
    if (pKey == NULL)
        return FALSE;
    BOOL bChanged = FALSE;
    for (int i = 0; i < GetCellCount(); ++i) {
        const int nField = m_arrCells[static_cast<size_t>(i)].GetFieldID();
        if (nFieldID >= 1 && nField != nFieldID)
            continue;
        CCalcFieldCell cell;
        FormOptionCell(pKey, pSpotKey, nField, &cell, stamp, values, dUnderlying, FALSE);
        bChanged = TakeOptionCell(i, cell, pCache, bTick) || bChanged;
    }
    return bChanged;
}

BOOL CCalcFieldRow::TakeOptionCell(int i, const CCalcFieldCell& cell, CFieldTextCache* pCache, BOOL bTick)
{
    const CCalcFieldCell& old = m_arrCells[static_cast<size_t>(i)];
    const int f = cell.GetFieldID();
    const BOOL bLast = f == 48 || f == 268;
    const BOOL bChanged = !cell.IsSameAs(old) || (bTick && bLast) || (bLast && cell.GetState() != old.GetState())
        || (IsStateField(f) && cell.GetState() != old.GetState()) || IsFlagChange(f, cell.GetFlags(), old.GetFlags())
        || !old.ExtrasMatch(cell);
    if (!bChanged)
        return FALSE;
    CCalcFieldCell taken = cell;
    const CString& strText = taken.Text();
    taken.SetHighlight(strText.IsEmpty() || strText.CompareNoCase("--") == 0 ? 0 : IsHighlightField(f));
    taken.SetChanged(1);
    if (pCache != NULL) {
        CString strLongest;
        pCache->LookupText(f, strLongest);
        if (strText.GetLength() > strLongest.GetLength()) {
            pCache->SetTextGrown(TRUE);
            pCache->SetText(f, strText);
        }
    }
    m_arrCells[static_cast<size_t>(i)] = taken;
    return TRUE;
}
