// Captions and value texts of the quote board's fields, for the board's
// symbol and market mode. The board's GetFieldTitle and FormatFieldValue
// hand their fields to these.
#pragma once

#include "platform/core/String.h"

class CStockAttr;
class CStockKey;

// Empty without a key or for a field without a caption.
CString GetQuoteBoardFieldTitle(CStockKey* pKey, int nField);
// The value text into strText and the raw value back, 0x80000000 when
// there is none; without a key strText stays as it is. nMarketMode 2 reads
// a type-2 symbol's series figures.
int FormatQuoteBoardValue(CStockKey* pKey, int nMarketMode, int nField, CString& strText);
// The board's drawn text of the fields it formats anew from their raw
// values (14-16, 61-65 and the level volumes); other fields keep strText.
void FormatDrawnBoardValue(CStockKey* pKey, int nMarketMode, int nField, CString& strText);
// A value in ten-thousandths; string 39128 for no value.
CString FormatTenThousandths(int nValue);
BOOL FormatScaledValue(CStockKey* pKey, int nField, int nValue, BOOL bFlag, CString& strText);
// The field at the last ticks of series 36 and 37, entries of a series
// without ticks left as they were; TRUE when series 37 has a tick.
BOOL GetSeriesOffsets(CStockKey* pKey, int nField, int anOut[2]);
// 999999999 in a best bid or ask field stands for something other than a price.
BOOL IsPriceMarkerValue(CStockKey* pKey, int nField, int nValue);
BOOL IsExchange12Type16(CStockAttr* pAttr);
// The row of the board's template table: 4 for type 15 with sub type 1 or 2.
int GetTemplateRow(CStockAttr* pAttr);
