// The paint passes of the drawing tools placed on a chart: each walks the
// pane item's records, gives a record its tool kind's default colours once,
// and has the tool manager draw the records of the chart's sub-chart name and
// frequency. pParam is handed on to the tools.
#pragma once

#include "platform/mfc.h"

// The records neither drawn over the whole chart nor rectangles or ellipses;
// then tool 0 draws what it shows without a record.
void DrawChartTools(CWnd* pChart, CDC* pDC, int nFrequency, const CString* pSymbol, void* pParam);
// The records drawn over the whole chart; under the name "2" every such
// record of the frequency, whatever its own sub-chart.
void DrawMarkedChartTools(CWnd* pChart, CDC* pDC, int nFrequency, const CString* pSymbol, void* pParam);
// The rectangles and ellipses (tools 17 and 18).
void DrawChartToolTypes17And18(CWnd* pChart, CDC* pDC, int nFrequency, const CString* pSymbol, void* pParam);
// Every area's records, nAreas of them by the host's sub-chart names, then
// the records drawn over the whole chart.
void DrawPlacedChartTools(CWnd* pChart, CDC* pDC, int nFrequency, int nAreas);
