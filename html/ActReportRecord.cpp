#include "html/ActReportRecord.h"

#include "html/WinActReportDlg.h"

IMPLEMENT_DYNAMIC(ActReportRecord, CStockTradeRec)

namespace {

const int kTextLeft = 52;
const int kMargin = 11;
const int kLineGap = 6;
const int kKindIcon = 35;
const int kTimeRight = 31;
const int kDeleteIcon = 16;
const int kDeleteRight = 25;
const int kDeleteTop = 9;
const UINT kWrap = DT_WORDBREAK | DT_EDITCONTROL;

// A text at its own extent from (x, y); one that would pass nRight ends
// there and takes two lines.
CRect DrawWrapped(CDC* pDC, const CString& strText, int x, int y, int nRight)
{
    const CSize size = pDC->GetTextExtent(strText);
    CRect rc(x, y, x + size.cx, y + size.cy);
    if (rc.right > nRight) {
        rc.right = nRight;
        rc.bottom = y + 2 * size.cy;
    }
    pDC->DrawText(strText, &rc, kWrap);
    return rc;
}

} // namespace

int ActReportRecordItem::Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs)
{
    if (pDrawArgs == nullptr || pDrawArgs->pDC == nullptr || pDrawArgs->pControl == nullptr ||
        pDrawArgs->pRow == nullptr)
        return 0;
    auto* pDlg = dynamic_cast<CWinActReportDlg*>(pDrawArgs->pControl->GetParent());
    ActReportEntry* pCard = pDlg != nullptr ? pDlg->GetShownReport(pDrawArgs->pRow->GetIndex()) : nullptr;
    if (pCard == nullptr)
        return 0;
    CDC* pDC = pDrawArgs->pDC;
    CXTPReportPaintManager* pPaintManager = pDrawArgs->pControl->GetPaintManager();
    const CRect rcRow = pDrawArgs->rcItem;
    const CRect rcClip(rcRow.left, rcRow.top - 1, rcRow.right, rcRow.bottom);
    pDC->IntersectClipRect(&rcClip);
    pDC->FillSolidRect(&rcRow, pCard->m_clrBackground);
    pDC->SetBkMode(TRANSPARENT);

    CFont* pOldFont = pDC->SelectObject(pPaintManager->GetBoldTextFont());
    pDC->SetTextColor(pCard->m_clrTitle);
    const int nTitleHeight = pDC->GetTextExtent(pCard->m_strTitle).cy;
    const CRect rcTitle =
        DrawWrapped(pDC, pCard->m_strTitle, rcRow.left + kTextLeft, rcRow.top + kMargin, rcRow.right);
    if (HICON hKind = pDlg->GetIcon(pCard->m_nKind))
        ::DrawIconEx(pDC->GetSafeHdc(), rcRow.left + kMargin, rcRow.top + kMargin + nTitleHeight, hKind, kKindIcon,
            kKindIcon, 0, NULL, DI_NORMAL);

    pDC->SelectObject(pPaintManager->GetTextFont());
    pDC->SetTextColor(pCard->m_clrText);
    const CSize szTime = pDC->GetTextExtent(pCard->m_strTime);
    CRect rcTime(rcRow.right - kTimeRight - szTime.cx, rcRow.top + kMargin, rcRow.right - kTimeRight,
        rcRow.top + kMargin + szTime.cy);
    pDC->DrawText(pCard->m_strTime, &rcTime, 0);
    const CRect rcLine1 =
        DrawWrapped(pDC, pCard->m_strLine1, rcRow.left + kTextLeft, rcTitle.bottom + kLineGap, rcRow.right);
    DrawWrapped(pDC, pCard->m_strLine2, rcRow.left + kTextLeft, rcLine1.bottom + kLineGap, rcRow.right);

    pCard->m_rcDelete = CRect(rcRow.right - kDeleteRight, rcRow.top + kDeleteTop, rcRow.right - kDeleteRight + kDeleteIcon,
        rcRow.top + kDeleteTop + kDeleteIcon);
    if (HICON hDelete = pDlg->GetIcon(0))
        ::DrawIconEx(pDC->GetSafeHdc(), pCard->m_rcDelete.left, pCard->m_rcDelete.top, hDelete, kDeleteIcon,
            kDeleteIcon, 0, NULL, DI_NORMAL);
    pDC->SelectObject(pOldFont);
    if (!pDC->IsPrinting())
        pDC->SelectClipRgn(nullptr);
    return 0;
}

ActReportRecord::ActReportRecord()
{
    AddItem(new ActReportRecordItem);
}

CString ActReportRecord::GetColumnText(CWnd*, CXTPReportRow*, int)
{
    return "國國國國";
}
