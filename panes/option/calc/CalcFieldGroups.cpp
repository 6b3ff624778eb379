// The quote pane's calculation groups: a row and the symbols its cells are
// computed over. The group fields read the row's own quote; what makes them
// a group's is that the group's trade, a change of field 58, marks them.
#include "panes/option/calc/CalcFieldService.h"

BOOL CCalcFieldService::CalcGroupFields(CStockKey* pKey, CStockKey* pSpotKey, int nRowKey, CFieldTextCache* pCache,
    BOOL bField58Changed, int nFieldID)
{
    return UpdateQuoteRow(pKey, pSpotKey, NULL, NULL, nRowKey, pCache, bField58Changed, nFieldID);
}
