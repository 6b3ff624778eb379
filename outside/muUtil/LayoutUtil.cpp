#include "outside/muUtil/LayoutUtil.h"

#include "platform/mfc/Wnd.h"

#include <algorithm>

namespace {

struct Placed {
    CWnd* pWnd;
    CRect rc;
    BOOL bKeepWidth;
};

} // namespace

BOOL LayoutUtil(const CRect& rcArea, const std::vector<LayoutField>& fields, CWnd* pParent, int nRowGap,
    BOOL bSpread, int nColGap)
{
    if (pParent == NULL || pParent->GetSafeHwnd() == NULL || rcArea.IsRectEmpty())
        return FALSE;
    std::vector<std::vector<Placed>> rows(1);
    for (const LayoutField& field : fields) {
        CWnd* pWnd = field.bUse ? pParent->GetDlgItem(static_cast<int>(field.nID)) : NULL;
        if (pWnd != NULL && (pWnd->GetStyle() & WS_VISIBLE) != 0) {
            CRect rc;
            pWnd->GetWindowRect(&rc);
            pParent->ScreenToClient(&rc);
            rows.back().push_back({pWnd, rc, field.bKeepWidth});
        }
        if (field.bEndRow && !rows.back().empty())
            rows.emplace_back();
    }
    if (rows.back().empty())
        rows.pop_back();
    const int nRows = static_cast<int>(rows.size());
    int y = rcArea.top;
    for (int r = 0; r < nRows; ++r) {
        std::vector<Placed>& row = rows[static_cast<size_t>(r)];
        int nFixed = nColGap * static_cast<int>(row.size() - 1);
        int nStretched = 0;
        int nHeight = 0;
        for (const Placed& p : row) {
            nFixed += p.bKeepWidth ? p.rc.Width() : 0;
            nStretched += p.bKeepWidth ? 0 : 1;
            nHeight = std::max(nHeight, p.rc.Height());
        }
        const int nFree = std::max(0, rcArea.Width() - nFixed);
        const int nBandTop = bSpread ? rcArea.top + rcArea.Height() * r / nRows : y;
        const int nBand = bSpread ? rcArea.top + rcArea.Height() * (r + 1) / nRows - nBandTop : nHeight;
        int x = rcArea.left;
        int nShared = 0;
        for (const Placed& p : row) {
            int w = p.rc.Width();
            if (!p.bKeepWidth) {
                // The last stretched control takes what division leaves over.
                ++nShared;
                w = nShared == nStretched ? nFree - nFree / nStretched * (nStretched - 1) : nFree / nStretched;
            }
            p.pWnd->MoveWindow(x, nBandTop + (nBand - p.rc.Height()) / 2, w, p.rc.Height());
            x += w + nColGap;
        }
        y += nHeight + nRowGap;
    }
    return TRUE;
}
