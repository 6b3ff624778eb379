/*
 * Searches the font table downwards for a size in which a cell's text fits. FitFont asks
 * SmallerFontOf for one step after another until the text fits or the steps run out.
 */
#include "panes/tick/CellFontFit.h"

#include "base/FontMgr2.h"
#include "base/FontRef.h"
#include "panes/tick/TickModeData.h"

CFontRef* CCellFontFit::SmallerFontOf(CTickModeData* pData, int nSteps, int nFontType)
{
    if (pData == NULL)
        return NULL;
    // A step counts only if it changes the size: nSteps 3 compares the size at -3 with the one at
    // -2.
    const int nSize = GetFontMgr2()->StepFontSize(pData->GetFontSize(), -nSteps);
    // Past the table's smallest size the steps stop.
    if (nSize <= 0 || nSize == GetFontMgr2()->StepFontSize(pData->GetFontSize(), 1 - nSteps))
        return NULL;
    return pData->GetFontSetting().GetSmallerFont(nSteps, nFontType, FALSE);
}

CFontRef* CCellFontFit::FitFont(CDC* pDC, CTickModeData* pData, const CString& strText, int nWidth, int nFontType,
    int nFromSteps)
{
    CFontRef* pFit = NULL;
    // The last font tried stays in pFit, so text too wide for the smallest size still gets that
    // one.
    for (int nSteps = nFromSteps + 1; CFontRef* pSmaller = SmallerFontOf(pData, nSteps, nFontType); ++nSteps) {
        pFit = pSmaller;
        if (pSmaller->CalcTextSize(pDC, strText).cx <= nWidth)
            break;
    }
    return pFit;
}
