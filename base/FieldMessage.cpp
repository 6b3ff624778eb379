/*
 * Splits a control-character-delimited message into parts, fields and number-value pairs, and
 * collects the pairs in a map the caller owns. Both message parsers choose one part and hand it to
 * ParsePart, which runs ParseOneField on each field.
 */
#include "base/FieldMessage.h"

#include <cstdlib>

namespace {

constexpr UINT FIELD_MAP_BUCKETS = 17;
constexpr INT_PTR FIELD_MAP_BLOCK = 10;

std::unique_ptr<CFieldMap> NewFieldMap()
{
    auto pMap = std::make_unique<CFieldMap>(FIELD_MAP_BLOCK);
    // The table size has to be set while the map is still empty.
    pMap->InitHashTable(FIELD_MAP_BUCKETS);
    return pMap;
}

// The map of a part's fields; malformed fields are left out.
std::unique_ptr<CFieldMap> ParsePart(const CString& strPart)
{
    CStringArray arFields;
    SplitByChar(strPart, arFields, FIELD_MSG_ITEM);
    // An empty part gives no map at all, whereas a part with only malformed fields gives an empty
    // map.
    if (arFields.GetSize() == 0)
        return nullptr;
    std::unique_ptr<CFieldMap> pMap = NewFieldMap();
    for (INT_PTR i = 0; i < arFields.GetSize(); ++i)
        ParseOneField(pMap.get(), arFields[i]);
    return pMap;
}

} // namespace

void SplitByChar(const CString& strText, CStringArray& arPieces, char chSep)
{
    arPieces.RemoveAll();
    if (strText.IsEmpty())
        return;
    int nStart = 0;
    for (int nAt = strText.Find(chSep); nAt >= 0; nAt = strText.Find(chSep, nStart)) {
        arPieces.Add(strText.Mid(nStart, nAt - nStart));
        nStart = nAt + 1;
    }
    // The rest after the last separator: "a;b;" split at ';' gives "a", "b" and an empty piece.
    arPieces.Add(strText.Mid(nStart));
}

BOOL ParseOneField(CFieldMap* pMap, const CString& strField)
{
    if (pMap == NULL || strField.IsEmpty())
        return FALSE;
    CStringArray arPieces;
    SplitByChar(strField, arPieces, FIELD_MSG_VALUE);
    if (arPieces.GetSize() != 2)
        return FALSE;
    const int nNumber = atoi(arPieces[0]);
    // A repeated number still returns TRUE, though its value is dropped.
    if (pMap->PLookup(nNumber) == NULL) {
        CString strValue = arPieces[1];
        pMap->SetAt(nNumber, strValue.Trim());
    }
    return TRUE;
}

std::unique_ptr<CFieldMap> ParseFieldMessage(const CString& strMessage)
{
    const int nPart = strMessage.Find(FIELD_MSG_PART);
    // Position 0 means an empty first part, which is refused like a missing ENQ.
    if (nPart <= 0)
        return nullptr;
    return ParsePart(strMessage.Left(nPart));
}

std::unique_ptr<CFieldMap> ParseFieldPair(const CString& strMessage)
{
    const int nPart = strMessage.Find(FIELD_MSG_PART);
    if (nPart <= 0)
        return nullptr;
    CStringArray arParts;
    SplitByChar(strMessage, arParts, FIELD_MSG_PART);
    // A trailing ENQ counts as opening a third, empty part, so such a message is refused.
    if (arParts.GetSize() != 2)
        return nullptr;
    return ParsePart(arParts[1]);
}
