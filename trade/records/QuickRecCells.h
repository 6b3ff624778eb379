// Cells and texts the quick report rows share: a time cell, the side
// colours and the foreign side word.
#pragma once

#include "platform/kit.h"

#include <ctime>

class COrder;
class CRowCmdLinkArray;

// A time as local time in lpszFormat with a tooltip of the whole date and
// time; an empty text cell for a time below 1.
CXTPReportRecordItem* NewQuickTimeCell(time_t tTime, LPCTSTR lpszFormat);

// A record's price decimals; an import that leaves them unset (below 0)
// shows two.
int QuickPriceDecimals(int nDecimals);

// The trade colour of a side's text: buy, sell, neither.
int QuickSideColorIndex(int nBS);
void SetQuickSideColor(CXTPReportRecordItem* pItem, int nBS);

// The foreign side word, with the named price kind 5 in brackets after it.
CString QuickOverseasSideText(const COrder& order);

// The name of the order's source in its trade service's source list; the
// record's own source text when the service has none.
CString QuickSourceName(const COrder& order);

// The detail button strip of an order row: one framed button, 6914.
CRowCmdLinkArray* NewQuickDetailButton();
CXTPReportRecordItem* NewQuickDetailCell();
#define QUICKREC_DETAIL_BITMAP 74

// A volume in units, without a suffix.
CXTPReportRecordItem* NewQuickVolumeCell(int nVolume, const COrder& order);
int QuickVolumeUnit(const COrder& order);

// The drawn colours of an order row's cells: black in a trade report, the
// side cell by its leg's side, a failed order's status red, else black in
// a trade report or without a paint manager, clrText otherwise.
void UpdateQuickOrderColors(CXTPReportRecord* pRecord, XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, int nColumn,
    BOOL bTradeReport, COLORREF clrText, int nSideItem, int nStatusItem);
// Colour-set entry 21 of the grid's window, when it has a paint manager and a colour set.
void TakeQuickTextColor(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, COLORREF& clrText);
// A failed order's message is one link over its whole text.
CXTPReportRecordItem* NewQuickMessageCell(const COrder& order);
