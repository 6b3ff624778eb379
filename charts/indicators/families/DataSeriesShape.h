// What the data-series indicator classes share beyond their computation:
// line names from a list of string ids, the colours of a pair and its
// difference, and a parameter a class fixes.
#pragma once

#include "charts/indicators/TAIndicatorInfo.h"
#include "platform/core/String.h"

// The text of string nID.
CString DataSeriesLineName(UINT nID);
// The text of pIDs[nLine]; empty past the list.
CString DataSeriesLineName(const UINT* pIDs, int nCount, int nLine);
template <int N>
CString DataSeriesLineName(const UINT (&arIDs)[N], int nLine)
{
    return DataSeriesLineName(arIDs, N, nLine);
}

// A year-to-date class's line: line 0 its name (none when bBrief) and
// "sum" for symbol type 2, "holding" for the others; line 1 "net buying".
CString YearSumLineName(UINT nTitleID, int nLine, int nSymbolType, BOOL bBrief);

// The chart colour of a pair's line: 257 and 258 for the two values, 256 for
// their difference, 21 for any other line.
int DataSeriesPairColor(int nLine);

// Parameter 0 becomes nValue whatever the creation record held.
void SetFixedParam(CTAIndicatorInfo& info, int nValue);
