/*
 * Prepares the edited settings for one more sub-chart. The shown slots are read from data and
 * packed into copy, the insert position is worked out from the selected area, and the dialog then
 * edits the new slot in copy. Packing has to come first, since position and shift assume no gaps.
 * FALSE can come after copy has been rearranged, so its contents count only on TRUE.
 */
#include "charts/settings/AddSubChartCommand.h"

#include "base/AppContext.h"
#include "charts/KChartPaneWnd.h"
#include "charts/settings/IndicatorSelectDlg.h"
#include "charts/settings/KChartModeData.h"
#include "charts/settings/SubChartParam.h"

namespace {

constexpr UINT kFullMessage = 43526;
// The slots a user fills; the extra slot after them is the news area's.
constexpr int kUserSlots = 5;

} // namespace

BOOL CAddSubChartCommand::EditCopy(CKChartPaneWnd* pPane, CKChartModeData& data, CKChartModeData& copy)
{
    const int nFreq = copy.GetFreq();
    if (IsBlockedChartType(copy.GetChartTypeOf(nFreq)) || copy.GetSubChartParam(nFreq, 0) == NULL)
        return FALSE;
    int nLeading = 0;
    // Reaches kUserSlots only when no slot is free; a gap anywhere stops it earlier.
    while (nLeading < kUserSlots && data.IsSubChartShown(nFreq, nLeading))
        ++nLeading;
    if (nLeading == kUserSlots) {
        ShowMessageID(pPane, kFullMessage, MB_OK | MB_ICONINFORMATION);
        return FALSE;
    }
    int nTo = 0;
    for (int nFrom = 0; nFrom < kUserSlots; ++nFrom) {
        if (data.IsSubChartShown(nFreq, nFrom))
            *copy.GetSubChartParam(nFreq, nTo++) = *data.GetSubChartParam(nFreq, nFrom);
    }
    for (; nTo < kUserSlots; ++nTo)
        *copy.GetSubChartParam(nFreq, nTo) = SubChartParam();

    const int nSelected = data.GetSelectedArea();
    const int nAreas = pPane->CountShownCharts();
    int p = nSelected + 1;
    if (data.IsExtraSubChartShown(nFreq)) {
        // The news area stays last: an insert after it goes before it.
        const int nLast = data.IsMainChartShown(nFreq) ? nSelected + 1 : nSelected;
        if (nAreas == nLast)
            p = nSelected;
    }
    const int nSlot = p - 1;
    if (nSlot < 0 || nSlot >= kUserSlots)
        return FALSE;
    if (copy.IsSubChartShown(nFreq, nSlot)) {
        // Runs from the top down so no slot is overwritten before it has moved. At least one slot
        // was free, so after packing the last is unused and nothing is lost.
        for (int i = kUserSlots - 2; i >= nSlot; --i)
            *copy.GetSubChartParam(nFreq, i + 1) = *copy.GetSubChartParam(nFreq, i);
    }
    *copy.GetSubChartParam(nFreq, nSlot) = SubChartParam();

    CIndicatorSelectDlg dlg(pPane);
    dlg.SetSubChart(&copy, nSlot);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    dlg.ApplyTo(&copy);
    // Set after ApplyTo, so the slot ends up shown whatever the dialog wrote.
    copy.GetSubChartParam(nFreq, nSlot)->SetShown(TRUE);
    copy.SetSelectedArea(p);
    return TRUE;
}
