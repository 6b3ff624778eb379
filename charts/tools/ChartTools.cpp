/*
 * Paints a chart's placed tools in passes that share one worker, DrawPass, which filters a copy of
 * the pane item's records by whole-chart flag, shape kind, frequency and sub-chart name.
 * DrawPlacedChartTools fixes the order: in each area the shapes come before the plain tools, so
 * their fills lie under the lines, and the whole-chart records come last, on top of everything.
 */
#include "charts/tools/ChartTools.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "charts/tools/ToolMgr.h"
#include "charts/tools/ToolPaneBase.h"
#include "charts/tools/ToolRecord.h"
#include "panes/PaneItem.h"

namespace {

enum class Pass { Plain, Marked, Shapes };

BOOL IsShape(int nToolID)
{
    return nToolID == 17 || nToolID == 18;
}

// The tool kind's line and fill colour indices; -1 for none.
void DefaultColorIDs(int nToolID, int* pLine, int* pFill)
{
    *pLine = *pFill = -1;
    // Tool 5, for example, gets line index 265 and no fill index.
    if (nToolID >= 1 && nToolID <= 12) {
        *pLine = 260 + nToolID;
    } else if (nToolID == 17) {
        *pLine = 280;
        *pFill = 284;
    } else if (nToolID == 18) {
        *pLine = 281;
        *pFill = 283;
    }
}

void DrawPass(Pass pass, CWnd* pChart, CDC* pDC, int nFrequency, const CString* pSymbol, void* pParam)
{
    auto* pHost = dynamic_cast<CToolPaneBase*>(pChart);
    CPaneItem* pItem = pHost != NULL ? pHost->GetPaneItem() : NULL;
    CToolMgr* pMgr = pHost != NULL ? pHost->GetToolMgr() : NULL;
    if (pItem == NULL || pMgr == NULL || pDC == NULL || pSymbol == NULL)
        return;
    CString strAdjusted = *pSymbol;
    pHost->NormalizeSubChartName(&strAdjusted);
    CColorSet* pColors = GetColorSetOf(pChart);
    // The loop walks a copy, so ReplaceTool can write to the pane item's own list meanwhile; i is
    // the record's position in both.
    const std::vector<CToolRecord> tools = pItem->GetToolList();
    for (size_t i = 0; i < tools.size(); ++i) {
        CToolRecord rec = tools[i];
        const BOOL bMarked = rec.bWholeChart != 0;
        // The marked pass takes whole-chart records of any kind; the other two refuse them and
        // divide the rest by IsShape.
        if (pass == Pass::Marked ? !bMarked : bMarked || IsShape(rec.nToolID) != (pass == Pass::Shapes))
            continue;
        const int nID = rec.nToolID;
        // A line colour of -1 means none was given yet. This step stands before the frequency
        // test, so records of other frequencies get their colours too. A kind without a default,
        // such as 13, stays at -1 and is not written back.
        if (rec.style.crLine == -1 && nID != 15 && nID != 16 && nID != 19 && pMgr->GetCurrentTool() != NULL
            && pColors != NULL) {
            int nLine = -1;
            int nFill = -1;
            DefaultColorIDs(nID, &nLine, &nFill);
            rec.style.crLine = nLine >= 0 ? static_cast<int>(pColors->GetColor(nLine)) : -1;
            rec.style.crFill = nFill >= 0 ? static_cast<int>(pColors->GetColor(nFill)) : -1;
            if (rec.style.crLine != -1)
                pItem->ReplaceTool(static_cast<int>(i), rec);
        }
        if (rec.nFrequency != nFrequency)
            continue;
        const BOOL bSameName = rec.strSubChart.CompareNoCase(strAdjusted) == 0;
        // The tools get the caller's spelling of the name, not the normalized one; only the local
        // copy changes, after any ReplaceTool.
        if (bSameName)
            rec.strSubChart = *pSymbol;
        if (bSameName || (pass == Pass::Marked && strAdjusted.CompareNoCase("2") == 0))
            pMgr->DrawToolRecord(nID, pChart, pDC, &rec, static_cast<CRgn*>(pParam));
    }
    // Tool 0 gets its call even when no record matched, and after the shapes pass as well as the
    // plain one.
    if (pass != Pass::Marked)
        pMgr->DrawToolRecord(0, pChart, pDC, NULL, static_cast<CRgn*>(pParam));
}

} // namespace

void DrawChartTools(CWnd* pChart, CDC* pDC, int nFrequency, const CString* pSymbol, void* pParam)
{
    DrawPass(Pass::Plain, pChart, pDC, nFrequency, pSymbol, pParam);
}

void DrawMarkedChartTools(CWnd* pChart, CDC* pDC, int nFrequency, const CString* pSymbol, void* pParam)
{
    DrawPass(Pass::Marked, pChart, pDC, nFrequency, pSymbol, pParam);
}

void DrawChartToolTypes17And18(CWnd* pChart, CDC* pDC, int nFrequency, const CString* pSymbol, void* pParam)
{
    DrawPass(Pass::Shapes, pChart, pDC, nFrequency, pSymbol, pParam);
}

void DrawPlacedChartTools(CWnd* pChart, CDC* pDC, int nFrequency, int nAreas)
{
    auto* pHost = dynamic_cast<CToolPaneBase*>(pChart);
    if (pHost == NULL)
        return;
    for (int i = 0; i < nAreas; ++i) {
        CString strName;
        if (!pHost->GetSubChartName(i, &strName))
            continue;
        DrawChartToolTypes17And18(pChart, pDC, nFrequency, &strName, NULL);
        DrawChartTools(pChart, pDC, nFrequency, &strName, NULL);
    }
    const CString strMain = "2";
    DrawMarkedChartTools(pChart, pDC, nFrequency, &strMain, NULL);
}
