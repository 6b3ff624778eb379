// How a symbol's traded volume splits between the two trade sides, over the
// day and over the last minutes, and the two-row bar of the quote boards.
#pragma once

#include "platform/mfc.h"

#include <utility>

class CColorSet;
class CStockKey;

// (side 1, side 2); (0, 0) without data.
using CSideVolumes = std::pair<int, int>;

// The day's pair: the key's fields 14 and 15, for a symbol with one tick a
// trade or with minute ticks alike.
CSideVolumes GetSideVolumes(CStockKey* pKey);
// The pair of the last nMinutes minutes of ticks.
CSideVolumes GetSideVolumesLastMinutes(CStockKey* pKey, int nMinutes);
// Empties pValues; FALSE without a key, an array or a quote. Otherwise the
// day's pair then the last 15 minutes' pair.
BOOL GetSideVolumeArray(CStockKey* pKey, CArray<int, int>* pValues);
// The two percentage texts, the shares of pValues' day pair (both "0.00%"
// without the day's volumes), and, with a non-empty rc, the bar of pValues'
// four values.
void DrawSideVolumeCell(CDC* pDC, CColorSet* pColors, CRect rc, CStockKey* pKey, HFONT hFont, CString* pText1,
                        CString* pText2, const CArray<int, int>* pValues);
// The day's row under a thin row of the recent minutes, side 1 in colour 33
// from the left and side 2 in colour 28, on colour 301; colour 302 alone
// without any volume.
void DrawSideVolumeBar(CDC* pDC, CColorSet* pColors, double dDay1, double dDay2, double dRecent1, double dRecent2,
                       CRect rc);
