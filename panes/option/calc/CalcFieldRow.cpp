/*
 * Fills a row's cells and later refreshes them, replacing only those that changed. A fill builds
 * the cell array anew from a column map or field list; a refresh takes its fields from the cells
 * already there, so a row has to be filled first. The column fills and the refreshes share
 * FormCell, which picks the formatter by field and kind of refresh. Each refreshed cell then
 * passes through TakeCell, which compares it with the stored one, marks it, reports longer texts
 * to the cache and stores it.
 */
#include "panes/option/calc/CalcFieldRow.h"

#include "outside/muStock/StockKey.h"
#include "quotedata/StockList.h"
#include "panes/option/calc/CalcFieldService.h"
#include "panes/option/calc/FieldTextCache.h"
#include "panes/option/calc/QuoteCellFormat.h"
#include "panes/option/calc/TurnoverShare.h"

#include <algorithm>
#include <utility>

namespace {

// The fields the option rows form with the caller's or the formula's values.
BOOL IsOptionRowField(int nFieldID, BOOL bBuild)
{
    if ((nFieldID >= 137 && nFieldID <= 144) || (nFieldID >= 265 && nFieldID <= 271))
        return TRUE;
    // These two take the caller's values only on a refresh; a fill leaves them to the general
    // formatter.
    if (nFieldID == 272 || nFieldID == 273)
        return !bBuild;
    return nFieldID == OPTFIELD_INTRINSIC || nFieldID == OPTFIELD_TIME_VALUE || nFieldID == OPTFIELD_STRIKE_DISTANCE;
}

// The formula fields the general refresh and the quote-pane fill form
// against an underlying price.
BOOL IsFormulaField(int nFieldID)
{
    // The same number ranges as for option rows, without the pair that depends on bBuild and
    // without the intrinsic and time values.
    return (nFieldID >= 137 && nFieldID <= 144) || nFieldID == OPTFIELD_STRIKE_DISTANCE
        || (nFieldID >= 265 && nFieldID <= 271);
}

void FormCell(CCalcFieldRow::ERefreshKind kind, const CCellInputs& in, int nFieldID, CCalcFieldCell* pCell,
    BOOL bBuild)
{
    // The quote pane's refresh forms the formula fields as its fill did, so
    // that a refresh does not blank them.
    const BOOL bOption = kind == CCalcFieldRow::ERefreshKind::Option ? IsOptionRowField(nFieldID, bBuild)
                                                                    : IsFormulaField(nFieldID);
    if (bOption) {
        *pCell = CCalcFieldCell();
        FormatOptionField(in.pKey, in.pSpotKey, nFieldID, pCell, in.stamp, in.values.nNum114, in.values.nNum151,
            in.values.strText114, in.values.strText151, in.dUnderlying);
    } else if (kind == CCalcFieldRow::ERefreshKind::Option) {
        FormatField(in.pKey, in.pSpotKey, NULL, nFieldID, pCell, in.stamp, NULL, NULL);
    } else {
        FormatField(in.pKey, in.pSpotKey, in.pRelKey, nFieldID, pCell, in.stamp, in.pList, in.pUserData);
        if (in.bTurnoverShare && in.pKey != NULL && (nFieldID == 159 || nFieldID == 160)) {
            CString strText;
            // The share replaces the value and text FormatField has just set, while the cell's
            // other members stay. The call also fills strText, so it has to come before SetText.
            pCell->SetValue(GetTurnoverShare(in.pRelatedList, in.pRelatedIndex, in.pKey, strText));
            pCell->SetText(strText);
        }
    }
}

CCellInputs OptionInputs(CStockKey* pKey, CStockKey* pSpotKey, const CInnerTimeValues& values, double dUnderlying,
    CTime stamp)
{
    // The members are filled by position, so a change in the order of CCellInputs up to the stamp
    // has to be followed here.
    return CCellInputs {pKey, pSpotKey, NULL, NULL, NULL, values, dUnderlying, stamp};
}

// Holds the list for the time of a fill.
class CListHold {
public:
    explicit CListHold(CStockList* pList) : m_pList(pList)
    {
        if (m_pList != NULL)
            m_pList->AddRef();
    }
    ~CListHold()
    {
        if (m_pList != NULL)
            m_pList->Release();
    }
    // A copy would release the list a second time, so copying is ruled out.
    CListHold(const CListHold&) = delete;
    CListHold& operator=(const CListHold&) = delete;

private:
    CStockList* m_pList;
};

} // namespace

BOOL CCalcFieldRow::GetCellByField(const CCalcFieldService* pService, int nFieldID, CCalcFieldCell& cell) const
{
    int nColumn = -1;
    // The column comes from the service and may lie beyond this row's cells, hence the range
    // check. On FALSE the caller's cell is left untouched.
    if (pService == NULL || pService->GetColumnCount() == 0 || !pService->LookupColumn(nFieldID, nColumn)
        || nColumn < 0 || nColumn >= GetCellCount())
        return FALSE;
    cell = m_arrCells[static_cast<size_t>(nColumn)];
    return TRUE;
}

void CCalcFieldRow::SetRelatedIDs(CStockKey* pKey)
{
    GetRelatedSymbols(pKey, m_arrRelatedIDs);
}

void CCalcFieldRow::ResetQuoteCells()
{
    for (CCalcFieldCell& cell : m_arrCells) {
        if (IsQuoteField(cell.GetFieldID())) {
            cell.SetText("--");
            // The no-value mark differs from any real number, so the next quote counts as a
            // change. State, flags and change marks are kept.
            cell.SetValue(CCalcFieldCell::kNoValue);
        }
    }
}

void CCalcFieldRow::FillOptionRow(const std::map<int, int>& columns, CStockKey* pKey, CStockKey* pSpotKey,
    const CInnerTimeValues& values, double dUnderlying)
{
    const CCellInputs in = OptionInputs(pKey, pSpotKey, values, dUnderlying, CTime(0));
    // There are as many cells as map entries, so two fields with columns 0 and 1 fill two cells.
    // An entry whose column lies outside that range is skipped.
    m_arrCells.assign(columns.size(), CCalcFieldCell());
    for (const auto& [nFieldID, nColumn] : columns) {
        if (nColumn >= 0 && nColumn < GetCellCount())
            FormCell(ERefreshKind::Option, in, nFieldID, GetCellPtr(nColumn), TRUE);
    }
}

BOOL CCalcFieldRow::UpdateOptionCells(CStockKey* pKey, CStockKey* pSpotKey, CFieldTextCache* pCache,
    const CInnerTimeValues& values, BOOL bTick, int nFieldID, double dUnderlying, CTime stamp)
{
    // Cleared first, so that afterwards the flag tells whether this very update found a longer
    // text.
    if (pCache != NULL)
        pCache->SetTextGrown(FALSE);
    return RefreshCells(ERefreshKind::Option, OptionInputs(pKey, pSpotKey, values, dUnderlying, stamp), pCache, bTick,
        nFieldID);
}

BOOL CCalcFieldRow::UpdateCells(const CCellInputs& in, CFieldTextCache* pCache, BOOL bTick, int nFieldID)
{
    if (pCache != NULL)
        pCache->SetTextGrown(FALSE);
    return RefreshCells(ERefreshKind::General, in, pCache, bTick, nFieldID);
}

BOOL CCalcFieldRow::UpdateQuoteCells(const CCellInputs& in, CFieldTextCache* pCache, BOOL bTick, int nFieldID)
{
    // The cache's growth flag is not cleared here, so growth adds up over several rows until
    // someone else clears it.
    return RefreshCells(ERefreshKind::Quote, in, pCache, bTick, nFieldID);
}

void CCalcFieldRow::FillFromColumns(const std::map<int, int>& columns, const CCellInputs& in,
    std::map<int, CString>* pWidest, BOOL bVisible)
{
    const CListHold hold(in.pList);
    m_arrCells.assign(columns.size(), CCalcFieldCell());
    for (const auto& [nFieldID, nColumn] : columns) {
        if (nColumn < 0 || nColumn >= GetCellCount())
            continue;
        CCalcFieldCell* pCell = GetCellPtr(nColumn);
        FormCell(ERefreshKind::General, in, nFieldID, pCell, TRUE);
        if (!bVisible || pWidest == NULL)
            continue;
        const auto it = pWidest->find(nFieldID);
        // Width is measured in characters, not pixels, and a tie keeps the older text: "112.5"
        // replaces "12.5", but "99.9" does not.
        if (it == pWidest->end() || it->second.GetLength() < pCell->Text().GetLength())
            (*pWidest)[nFieldID] = pCell->Text();
    }
}

void CCalcFieldRow::FillFromFieldList(CStockKey* pKey, const int* pFieldIDs, int nCount, CStockList* pList,
    void* pUserData)
{
    const CListHold hold(pList);
    // Without a list or with a count below 1 the row ends up empty and the loop never reads
    // pFieldIDs. Cell i belongs to entry i, so a repeated field gets a cell of its own.
    m_arrCells.assign(static_cast<size_t>(pFieldIDs != NULL && nCount > 0 ? nCount : 0), CCalcFieldCell());
    for (int i = 0; i < GetCellCount(); ++i)
        FormatField(pKey, pKey != NULL ? pKey->GetRelatedStockKey() : NULL, NULL, pFieldIDs[i], GetCellPtr(i),
            CTime(0), pList, pUserData);
}

BOOL CCalcFieldRow::RefreshCells(ERefreshKind kind, const CCellInputs& in, CFieldTextCache* pCache, BOOL bTick,
    int nFieldID)
{
    if (in.pKey == NULL)
        return FALSE;
    BOOL bChanged = FALSE;
    for (int i = 0; i < GetCellCount(); ++i) {
        const int nField = m_arrCells[static_cast<size_t>(i)].GetFieldID();
        // A field number below 1 asks for every cell; otherwise all cells with that field are
        // refreshed.
        if (nFieldID >= 1 && nField != nFieldID)
            continue;
        CCalcFieldCell cell;
        FormCell(kind, in, nField, &cell, FALSE);
        // TakeCell stands on the left on purpose: after the first change, the other order would
        // skip it and leave the remaining cells stale.
        bChanged = TakeCell(kind, i, std::move(cell), in.pKey, pCache, bTick) || bChanged;
    }
    return bChanged;
}

void CCalcFieldRow::UpdateQuoteCellsOf(const CCellInputs& in, CFieldTextCache* pCache, BOOL bTick,
    const std::vector<int>& fields, std::vector<int>& changed)
{
    if (in.pKey == NULL)
        return;
    for (int i = 0; i < GetCellCount(); ++i) {
        const int nField = m_arrCells[static_cast<size_t>(i)].GetFieldID();
        if (std::find(fields.begin(), fields.end(), nField) == fields.end())
            continue;
        CCalcFieldCell cell;
        FormCell(ERefreshKind::Quote, in, nField, &cell, FALSE);
        // Changed fields are added to what the list already holds, and a field shown in two cells
        // can be added twice.
        if (TakeCell(ERefreshKind::Quote, i, std::move(cell), in.pKey, pCache, bTick))
            changed.push_back(nField);
    }
}

BOOL CCalcFieldRow::TakeCell(ERefreshKind kind, int i, CCalcFieldCell&& cell, CStockKey* pKey,
    CFieldTextCache* pCache, BOOL bTick)
{
    const CCalcFieldCell& old = m_arrCells[static_cast<size_t>(i)];
    const int f = cell.GetFieldID();
    // Extras are checked from the old cell's side, so an id that only the new cell has is no
    // change by itself.
    BOOL bChanged = !cell.IsSameAs(old) || !old.ExtrasMatch(cell);
    if (kind == ERefreshKind::Quote) {
        bChanged = bChanged || (f == 228 && (bTick || cell.GetField872() != old.GetField872()));
    } else {
        const BOOL bLast = f == 48 || (kind == ERefreshKind::Option && f == 268);
        const BOOL bState = cell.GetState() != old.GetState();
        // A last-price cell counts as changed on each tick even when its number stays the same, so
        // a second tick at 15.2 marks it again. Elsewhere a new state matters only for state
        // fields.
        bChanged = bChanged || (bLast && (bTick || bState)) || (IsStateField(f) && bState)
            || IsFlagChange(f, cell.GetFlags(), old.GetFlags())
            || (kind == ERefreshKind::General && bTick && f == 103 && pKey->GetSymbolType() == 17);
    }
    // The new cell is dropped whole, so the stored one keeps its stamp, marks and even its old
    // state.
    if (!bChanged)
        return FALSE;
    // A reference into the new cell, so it has to be used before that cell is moved into the row
    // below.
    const CString& strText = cell.Text();
    // Blank and "--" cells are never highlighted, even when the field normally is.
    cell.SetHighlight(strText.IsEmpty() || strText.CompareNoCase("--") == 0 ? 0 : IsHighlightField(f));
    cell.SetChanged(1);
    if (pCache != NULL) {
        CString strLongest;
        pCache->LookupText(f, strLongest);
        if (strText.GetLength() > strLongest.GetLength()) {
            pCache->SetTextGrown(TRUE);
            pCache->SetText(f, strText);
        }
    }
    m_arrCells[static_cast<size_t>(i)] = std::move(cell);
    return TRUE;
}
