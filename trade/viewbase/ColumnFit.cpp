#include "trade/viewbase/ColumnFit.h"

#include "outside/muTrade/OrderUtil.h"
#include "platform/kit.h"

#include <algorithm>

namespace {
const char kReferenceChar[] = "國";
const int kListMargin = 12;

int TextWidth(CDC& dc, const CString& strText)
{
    CRect rc(0, 0, 0, 0);
    dc.DrawText(strText, &rc, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    return rc.Width();
}
}

void AutoSizeReportColumns(CXTPReportControl* pReport)
{
    if (pReport == nullptr || pReport->GetSafeHwnd() == nullptr || pReport->GetColumns()->GetCount() == 0)
        return;
    CClientDC dc(pReport);
    CFont* pOldFont = dc.SelectObject(XTPPaintManager()->GetRegularBoldFont());
    const int nRef = TextWidth(dc, kReferenceChar);
    CXTPReportColumns* pColumns = pReport->GetColumns();
    CXTPReportRecords* pRecords = pReport->GetRecords();
    for (int i = 0; i < pColumns->GetCount(); ++i) {
        CXTPReportColumn* pColumn = pColumns->GetAt(i);
        const CString strCaption = pColumn->GetCaption();
        if (strCaption.IsEmpty())
            continue;
        int nWidest = 0;
        for (int r = 0; r < pRecords->GetCount(); ++r)
            if (CXTPReportRecordItem* pItem = pRecords->GetAt(r)->GetItem(pColumn))
                nWidest = std::max(nWidest, TextWidth(dc, COrderUtil::ConvertNumber(pItem->GetCaption(pColumn), -1)));
        const int nNeeded = std::max(nWidest, TextWidth(dc, strCaption) + nRef / 2);
        if (pColumn->GetWidth() < nNeeded)
            pColumn->SetWidth(nNeeded);
    }
    dc.SelectObject(pOldFont);
}

void AutoFitListColumns(CXTListCtrl* pList)
{
    if (pList == nullptr || pList->GetSafeHwnd() == nullptr)
        return;
    CClientDC dc(pList);
    CFont* pOldFont = dc.SelectObject(XTPPaintManager()->GetRegularFont());
    CHeaderCtrl* pHeader = pList->GetHeaderCtrl();
    const int nColumns = pHeader != nullptr ? pHeader->GetItemCount() : 0;
    for (int i = 0; i < nColumns; ++i) {
        char szText[256] = {};
        HDITEM item {};
        item.mask = HDI_TEXT;
        item.pszText = szText;
        item.cchTextMax = sizeof(szText);
        if (!pHeader->GetItem(i, &item) || szText[0] == '\0')
            continue;
        int nWidth = TextWidth(dc, szText);
        for (int r = 0; r < pList->GetItemCount(); ++r) {
            const CString strCell = pList->GetItemText(r, i);
            if (!strCell.IsEmpty())
                nWidth = std::max(nWidth, TextWidth(dc, strCell));
        }
        pList->SetColumnWidth(i, nWidth + kListMargin);
    }
    dc.SelectObject(pOldFont);
}
