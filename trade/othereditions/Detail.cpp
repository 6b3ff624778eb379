#include "trade/othereditions/Detail.h"

#include "outside/muTrade/Order.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/kit/XTPColorManager.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CDetail, CWnd)

BEGIN_MESSAGE_MAP(CDetail, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {

const UINT kSymbolCaption = 61034;
const UINT kQtyCaption = 61135;
const UINT kPriceCaption = 61129;
const UINT kActionCaption = 61141;
const int kLightEdge = 16;
const int kDarkEdge = 20;
const int kFontHeight = 24;
const int kPadding = 12;
const UINT kCellText = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
const COLORREF kCaptionBack = RGB(253, 230, 232);
const COLORREF kFirstValueBack = RGB(241, 242, 242);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kSeparator = RGB(182, 179, 177);

}

void CDetail::SetDetail(const COrder& order, UINT nActionText)
{
    CString strQty;
    strQty.Format("%d", order.GetQuantity());
    CString strPrice;
    strPrice.Format("%.2f", order.GetPrice());
    m_pairs = { { CStrUtil::LoadResourceString(kSymbolCaption), order.FormatSymbolString(1) },
        { CStrUtil::LoadResourceString(kQtyCaption), strQty }, { CStrUtil::LoadResourceString(kPriceCaption), strPrice },
        { CStrUtil::LoadResourceString(kActionCaption), CStrUtil::LoadResourceString(nActionText) } };
    if (m_hWnd != NULL)
        Invalidate();
}

BOOL CDetail::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CDetail::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    dc.FillSolidRect(rc, kWhite);
    const COLORREF clrLight = XTPColorManager()->GetColor(kLightEdge);
    const COLORREF clrDark = XTPColorManager()->GetColor(kDarkEdge);
    dc.Draw3dRect(rc, clrLight, clrDark);
    CRect rcOuter = rc;
    rcOuter.InflateRect(1, 1);
    dc.Draw3dRect(rcOuter, clrDark, clrLight);

    CFont font;
    LOGFONT lf {};
    if (CFont* pFont = GetFont())
        pFont->GetLogFont(&lf);
    lf.lfHeight = -kFontHeight;
    font.CreateFontIndirect(&lf);
    CFont* pOld = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);

    CRect rcArea(rc.left + 6, rc.top + 6, rc.right - 8, rc.bottom - 8);
    std::vector<int> widths;
    int nTotal = 0;
    for (const auto& pair : m_pairs) {
        const int nWidth = std::max(dc.GetTextExtent(pair.first).cx, dc.GetTextExtent(pair.second).cx) + kPadding;
        widths.push_back(nWidth);
        nTotal += nWidth;
    }
    const int nSpare = widths.empty() ? 0 : std::max(0, rcArea.Width() - nTotal) / static_cast<int>(widths.size());
    const int nLine = dc.GetTextExtent(CString("M")).cy + kPadding;
    const int nTop = rcArea.top + std::max(0, (rcArea.Height() - 2 * nLine) / 2);
    int nLeft = rcArea.left;
    for (size_t i = 0; i < m_pairs.size(); ++i) {
        const int nRight = nLeft + widths[i] + nSpare;
        CRect rcCaption(nLeft, nTop, nRight, nTop + nLine);
        CRect rcValue(nLeft, nTop + nLine, nRight, nTop + 2 * nLine);
        dc.FillSolidRect(rcCaption, kCaptionBack);
        dc.FillSolidRect(rcValue, i == 0 ? kFirstValueBack : kWhite);
        CString strCaption = m_pairs[i].first;
        CString strValue = m_pairs[i].second;
        dc.DrawText(strCaption, &rcCaption, kCellText);
        dc.DrawText(strValue, &rcValue, kCellText);
        if (i > 0)
            dc.FillSolidRect(CRect(nLeft - 1, nTop, nLeft + 1, nTop + 2 * nLine), kSeparator);
        nLeft = nRight;
    }
    dc.FillSolidRect(CRect(rcArea.left, nTop + nLine - 1, nLeft, nTop + nLine + 1), kSeparator);
    dc.SelectObject(pOld);
}
