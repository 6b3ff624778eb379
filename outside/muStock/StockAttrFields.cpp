#include "outside/muStock/StockAttr.h"

// The quote and list operations a bare attribute answers with nothing, and
// the text of a field's value, which needs only the attributes.

int CStockAttr::GetTickCurrentIndex(int) const
{
    return 0;
}

int CStockAttr::GetTickField(int, int, int) const
{
    return MU_NOVALUE;
}

int CStockAttr::GetTickFieldString(int, int, int, CString& strText, int) const
{
    strText = "--";
    return MU_NOVALUE;
}

int CStockAttr::GetField(int) const
{
    return MU_NOVALUE;
}

int CStockAttr::GetFieldString(int nFieldID, CString& strText, int nMode) const
{
    return GetFieldString(nFieldID, MU_NOVALUE, strText, nMode);
}

BOOL CStockAttr::UpdateTick(int, int, int)
{
    return FALSE;
}

BOOL CStockAttr::UpdateQuote()
{
    return FALSE;
}

BOOL CStockAttr::UpdateData(int)
{
    return FALSE;
}

BOOL CStockAttr::IsPriceField(int field)
{
    // A ten-deep book's levels 6 to 10 and its two extra quotes.
    const int nDeepBid = 231;
    const int nDeepAsk = 241;
    const int nExtraBid = 251;
    const int nExtraAsk = 252;
    const int nDeep = 5;
    return (field >= MU_FIELD_REF && field <= MU_FIELD_LIMITDOWN) ||
        (field >= nDeepBid && field < nDeepBid + nDeep) || (field >= nDeepAsk && field < nDeepAsk + nDeep) ||
        field == nExtraBid || field == nExtraAsk ||
        (field >= MU_FIELD_BID1 && field < MU_FIELD_BID1 + MU_BOOK_LEVELS) ||
        (field >= MU_FIELD_ASK1 && field < MU_FIELD_ASK1 + MU_BOOK_LEVELS) ||
        (field >= MU_FIELD_LAST && field <= MU_FIELD_ASK) || field == MU_FIELD_CHANGE || field == MU_FIELD_PREVLAST
        || field == MU_FIELD_AVERAGE || field == MU_FIELD_ODDLAST || field == MU_FIELD_ODDHIGH || field == MU_FIELD_ODDLOW
        || field == MU_FIELD_ODDCHANGE || field == MU_FIELD_EARNINGS || IsBoardPriceField(field);
}

BOOL CStockAttr::IsBoardPriceField(int field)
{
    return (field >= MU_FIELD_ODDBID1 && field < MU_FIELD_ODDBID1 + MU_BOOK_LEVELS)
        || (field >= MU_FIELD_ODDASK1 && field < MU_FIELD_ODDASK1 + MU_BOOK_LEVELS) || field == MU_FIELD_ODDMATCH
        || field == MU_FIELD_ODDREF || field == MU_FIELD_ODDLIMITUP || field == MU_FIELD_ODDLIMITDOWN
        || field == MU_FIELD_ODDDIFF || field == MU_FIELD_ODDPREVIOUS
        || (field >= MU_FIELD_CASREF && field <= MU_FIELD_CASREF + 3)
        || (field >= MU_FIELD_VCMREF && field <= MU_FIELD_VCMREF + 2)
        || (field >= MU_FIELD_POSREF && field <= MU_FIELD_POSREF + 3);
}

BOOL CStockAttr::IsAverageField(int field)
{
    return field == MU_FIELD_BIDAVERAGE || field == MU_FIELD_ASKAVERAGE || field == MU_FIELD_DEALAVERAGE;
}

BOOL CStockAttr::IsTimeField(int field)
{
    return field == MU_FIELD_TIME || field == MU_FIELD_VCMSTART || field == MU_FIELD_VCMEND
        || field == MU_FIELD_ODDMATCHTIME || field == MU_FIELD_ODDTIME;
}

BOOL CStockAttr::IsCharField(int field)
{
    return field == MU_FIELD_STATE || field == MU_FIELD_FLAG || field == MU_FIELD_SIDE || field == MU_FIELD_ODDSIDE
        || field == MU_FIELD_ODDMATCHSIDE || field == MU_FIELD_CASSIDE || field == MU_FIELD_POSSIDE;
}

CString CStockAttr::TimeText(int nSeconds)
{
    CString strText;
    strText.Format("%02d:%02d:%02d", nSeconds / 3600, nSeconds / 60 % 60, nSeconds % 60);
    return strText;
}

int CStockAttr::GetFieldString(int nFieldID, int nValue, CString& strText, int nMode) const
{
    if (nValue == MU_NOVALUE) {
        strText = "--";
    } else if (IsCharField(nFieldID)) {
        strText = nValue > 0 && nValue < 128 ? CString(static_cast<char>(nValue)) : CString();
    } else if (IsTimeField(nFieldID)) {
        strText = TimeText(nValue);
    } else if (nFieldID == MU_FIELD_ASKSIDESHARE) {
        strText = FixedPointText(nValue, 2, 2) + "%";
    } else if (nFieldID == MU_FIELD_CHANGEPCT || nFieldID == MU_FIELD_ODDCHANGEPCT) {
        // Hundredths: exactly the digits "%.2f" of value / 100.0 gives.
        strText = FixedPointText(nValue, 2, 2);
        if (nMode == 1 || nMode == 2)
            strText += '%';
    } else if (IsAverageField(nFieldID)) {
        strText = FixedPointText(nValue, 2, 2);
    } else if (IsPriceField(nFieldID)) {
        strText = FormatPrice(nValue);
    } else {
        strText = FixedPointText(nValue, 0, 0);
    }
    return nValue;
}
