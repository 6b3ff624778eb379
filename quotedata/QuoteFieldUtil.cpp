/*
 * Recognises symbol fields, splits comma-joined attribute texts into distinct entries, and fetches
 * a row's symbol with or without the part after its last dot.
 */
#include "quotedata/QuoteFieldUtil.h"

#include "outside/muStock/StockKey.h"

namespace {

// The taken items are joined by "," and searched as one text, so an item
// that is part of an earlier one counts as taken.
void AppendDistinct(const CString& strItem, CString& strTaken, CStringArray* pValues)
{
    // Order matters: "12,1" keeps only 12, while "1,12" keeps both.
    if (!strTaken.IsEmpty() && strTaken.Find(strItem) >= 0)
        return;
    pValues->Add(strItem);
    if (!strTaken.IsEmpty())
        strTaken += ",";
    strTaken += strItem;
}

} // namespace

BOOL IsSymbolField(int nFieldID)
{
    switch (nFieldID) {
    case 1:
    case 2:
    case 155:
    case 156:
    case 157:
    case 164:
        return TRUE;
    default:
        return FALSE;
    }
}

void GetExtAttrValues(CStockKey* pKey, CStringArray* pValues)
{
    if (pKey == NULL || pValues == NULL)
        return;
    CString strText;
    pKey->GetExtAttrField(12, "V1", strText);
    AppendDistinctValues(strText, pValues);
}

void AppendDistinctValues(const CString& strText, CStringArray* pValues)
{
    if (pValues == NULL)
        return;
    // Starts empty on each call, so entries already in pValues are not compared.
    CString strTaken;
    int nStart = 0;
    for (int nComma = strText.Find(',', nStart); nComma >= 0; nComma = strText.Find(',', nStart)) {
        AppendDistinct(strText.Mid(nStart, nComma - nStart), strTaken, pValues);
        nStart = nComma + 1;
    }
    // A text ending in a comma adds no empty last entry.
    if (nStart < strText.GetLength())
        AppendDistinct(strText.Mid(nStart), strTaken, pValues);
}

void StripExchangeSuffix(CString* pSymbol, BOOL bNoExch)
{
    if (pSymbol == NULL)
        return;
    pSymbol->TrimRight();
    if (!bNoExch)
        return;
    // The last dot decides: A.B.C becomes A.B, and a text whose only dot comes first becomes
    // empty.
    const int nDot = pSymbol->ReverseFind('.');
    if (nDot > 0)
        *pSymbol = pSymbol->Left(nDot);
    else if (nDot == 0)
        pSymbol->Empty();
}

void GetListSymbol(CString* pSymbol, const std::vector<CString>& symbols, int nIndex, BOOL bNoExch)
{
    // An index outside the list leaves *pSymbol as it was, so a caller should start from an empty
    // string, as RowSymbol does.
    if (pSymbol == NULL || nIndex < 0 || nIndex >= static_cast<int>(symbols.size()))
        return;
    *pSymbol = symbols[static_cast<size_t>(nIndex)];
    StripExchangeSuffix(pSymbol, bNoExch);
}
