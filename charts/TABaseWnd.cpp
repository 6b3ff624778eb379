/*
 * Gives the chart windows their link to the K-line pane and a few shared services. Settings,
 * colours and stock key are fetched from the parent pane on each call, so a window under another
 * parent gets NULL or a fallback, and callers must test for it. The frequency to chart is worked
 * out from the key and the settings together. The rest helps derived charts: style dialogs for the
 * selected drawing, the end-of-day notice, buffered painting, the title's alert mark and the
 * dragging of stored anchors.
 */
#include "charts/TABaseWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/ModalGuard.h"
#include "charts/KChartPaneWnd.h"
#include "charts/TAObj.h"
#include "charts/settings/KChartModeData.h"
#include "charts/tools/LineStyleDlg.h"
#include "charts/tools/ModifyTool.h"
#include "charts/tools/ToolArea.h"
#include "charts/tools/ToolRecord.h"
#include "charts/tools/ToolColorDlg.h"
#include "charts/tools/ToolMgr.h"
#include "frame/MainFrame.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "outside/muUtil/StrUtil.h"
#include "quotedata/StockMgr.h"
#include "tools/AlertTextPane.h"

#include <cstring>
#include <functional>
#include <vector>

IMPLEMENT_DYNCREATE(CTABaseWnd, CToolPaneBase)

BEGIN_MESSAGE_MAP(CTABaseWnd, CToolPaneBase)
    ON_WM_CREATE()
    ON_COMMAND(CTABaseWnd::ID_TOOL_COLOR, OnToolColor)
    ON_COMMAND(CTABaseWnd::ID_TOOL_LINESTYLE, OnToolLineStyle)
END_MESSAGE_MAP()

namespace {

// With the modify tool current and no other modal dialog open, edit runs on
// the selected drawing's style; TRUE from it writes the style back.
void EditSelectedStyle(CToolPaneBase* pWnd, const std::function<BOOL(CModifyTool*, CToolLineStyle&, int)>& edit)
{
    CToolMgr* pMgr = pWnd->GetToolMgr();
    if (pMgr == NULL || pMgr->GetCurrentToolID() != 0)
        return;
    // The copied shared pointer keeps the tool alive while the dialog runs its own message loop,
    // even if the manager changes tools meanwhile.
    const std::shared_ptr<CTool> spTool = pMgr->GetCurrentTool();
    auto* pTool = dynamic_cast<CModifyTool*>(spTool.get());
    if (pTool == NULL)
        return;
    CModalGuard guard;
    CToolLineStyle style;
    int nToolID = 0;
    if (!CModalGuard::CanShowModal(pWnd) || !pTool->GetSelectedStyle(pWnd, &style, &nToolID))
        return;
    // A cancelled dialog returns FALSE, so the drawing keeps its old style; edit works on a local
    // copy until this point.
    if (edit(pTool, style, nToolID))
        pTool->SetSelectedStyle(pWnd, style);
}

} // namespace

int CTABaseWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    return CToolPaneBase::OnCreate(lpCreateStruct) == -1 ? -1 : 0;
}

void CTABaseWnd::OnToolColor()
{
    // Seeds the dialog with the drawing's own colours and the tool's defaults; the fill colour can
    // be edited for tools 17 and 18 only.
    EditSelectedStyle(this, [this](CModifyTool* pTool, CToolLineStyle& style, int nToolID) {
        CToolColorDlg dlg(this);
        dlg.SetColors(style);
        dlg.SetDefaultColors(pTool->GetDefaultLineColor(this, nToolID), pTool->GetDefaultFillColor(this, nToolID));
        dlg.EnableFillColor(nToolID == 17 || nToolID == 18);
        if (dlg.DoModal() != IDOK)
            return FALSE;
        dlg.GetColors(style);
        return TRUE;
    });
}

void CTABaseWnd::OnToolLineStyle()
{
    EditSelectedStyle(this, [this](CModifyTool*, CToolLineStyle& style, int) {
        CLineStyleDlg dlg(this);
        dlg.SetLineStyle(style);
        if (dlg.DoModal() != IDOK)
            return FALSE;
        dlg.GetLineStyle(style);
        return TRUE;
    });
}

BOOL CTABaseWnd::SelectTool(int nToolID)
{
    // A pane restricted to end-of-day data refuses the tool before the base class can change the
    // current one.
    if (!IsFrequencyAllowed())
        return FALSE;
    return CToolPaneBase::SelectTool(nToolID);
}

CKChartPaneWnd* CTABaseWnd::GetKChartPane()
{
    CWnd* pParent = GetParent();
    // The runtime class test makes the static_cast valid; a chart hosted by any other window gets
    // NULL here.
    return pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CKChartPaneWnd))
        ? static_cast<CKChartPaneWnd*>(pParent)
        : NULL;
}

CKChartModeData* CTABaseWnd::GetModeData()
{
    CKChartPaneWnd* pPane = GetKChartPane();
    return pPane != NULL ? pPane->GetKChartModeData() : NULL;
}

CColorSet* CTABaseWnd::GetChartColorSet()
{
    CKChartPaneWnd* pPane = GetKChartPane();
    return pPane != NULL ? pPane->GetChartColorSet() : GetColorSetOf(this);
}

int CTABaseWnd::GetKLineBarWidth()
{
    CKChartModeData* pData = GetModeData();
    // Returns 0 without settings, so a caller must not divide by it untested.
    return pData != NULL ? pData->GetBarWidth() : 0;
}

CStockKey* CTABaseWnd::GetStockKey()
{
    CKChartPaneWnd* pPane = GetKChartPane();
    return pPane != NULL ? pPane->GetStockKey() : NULL;
}

int CTABaseWnd::GetEffectiveFrequency(CStockKey* pKey, CKChartModeData* pData)
{
    if (g_pStockMgr == NULL || pKey == NULL || pData == NULL)
        return FREQ_DAY;
    int nFreq = pData->GetFreq();
    const int nType = pData->GetChartTypeOf(nFreq);
    if (CFrequencyUtility::IsTick(nFreq) && (nType == 4 || nType == 6))
        return FREQ_DAY;
    // An adjusted code lies three above its plain counterpart. Only the local value changes; the
    // settings keep the adjusted frequency, so it applies again for a key that has adjusted data.
    if (!pKey->IsAdjustDataAvailable() && CFrequencyUtility::IsAdjustDWM(nFreq))
        nFreq -= 3;
    // The hub's own look-up of the authorised exchanges stands in for the
    // symbol's entitlement.
    CString strID;
    pKey->GetID(strID, 0);
    BOOL bAuthorized = FALSE;
    if (CFrequencyUtility::IsTick(nFreq) && pKey->GetExchID() == 7 && pKey->GetSymbolType() == 16
        && g_pStockMgr->LookUpAuthorizedSymbolString(strID, &bAuthorized))
        return FREQ_DAY;
    return nFreq;
}

BOOL CTABaseWnd::IsFrequencyAllowed()
{
    CKChartPaneWnd* pPane = GetKChartPane();
    // A chart without a K-line pane has nothing to restrict it and counts as allowed.
    return pPane == NULL || !pPane->IsIntradayRestricted();
}

BOOL CTABaseWnd::DrawRestrictedNotice(CDC* pDC, CRect rc)
{
    if (pDC == NULL || IsFrequencyAllowed())
        return FALSE;
    // Without colours the notice cannot be drawn, so the result is FALSE, and the caller goes on
    // as if there were no restriction.
    CColorSet* pColors = GetChartColorSet();
    if (pColors == NULL)
        return FALSE;
    CKChartModeData* pData = GetModeData();
    DrawIntradayNotice(pDC, rc, pColors, pData != NULL ? pData->GetFont(0) : NULL);
    return TRUE;
}

// The font may be NULL, in which case the DC's current one is used. Font, text colour and
// background mode are put back, because the DC belongs to the caller.
void CTABaseWnd::DrawIntradayNotice(CDC* pDC, CRect rc, CColorSet* pColors, CFont* pFont)
{
    pDC->FillSolidRect(&rc, pColors->GetColor(20));
    CFont* pOld = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    CString strNotice;
    // The first resource string is a format that takes the second one as its argument.
    strNotice.Format(CStrUtil::LoadResourceString(63712), static_cast<LPCTSTR>(CStrUtil::LoadResourceString(36011)));
    const COLORREF crOld = pDC->SetTextColor(pColors->GetColor(21));
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(strNotice, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(crOld);
    if (pOld != NULL)
        pDC->SelectObject(pOld);
}

BOOL CTABaseWnd::IsKeyOf(const char* pszSymbol)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || pszSymbol == NULL)
        return FALSE;
    // The length is capped at the size of the notification's code field, since a code that fills
    // the field would have no terminating zero to stop at.
    const CString strCode(pszSymbol, static_cast<int>(strnlen(pszSymbol, sizeof(ZNSymbolNotify::m_szCode))));
    CString strID;
    CString strReadID;
    pKey->GetID(strID, 0);
    pKey->GetReadID(strReadID);
    return strCode.CompareNoCase(strID) == 0 || strCode.CompareNoCase(strReadID) == 0;
}

void CTABaseWnd::PaintBuffered(CPaintDC& dc, const std::function<void(CDC*, const CRect&)>& draw)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    if (rcClient.IsRectEmpty())
        return;
    CDC memDC;
    CBitmap bitmap;
    // The bitmap is made compatible with the paint DC, not the memory DC: a new memory DC holds a
    // one-pixel monochrome bitmap and would yield a monochrome buffer.
    if (!memDC.CreateCompatibleDC(&dc) || !bitmap.CreateCompatibleBitmap(&dc, rcClient.Width(), rcClient.Height()))
        return;
    CBitmap* pOld = memDC.SelectObject(&bitmap);
    draw(&memDC, rcClient);
    dc.BitBlt(0, 0, rcClient.Width(), rcClient.Height(), &memDC, 0, 0, SRCCOPY);
    // The bitmap must be out of the DC before the destructors run: bitmap is destroyed first, and
    // GDI does not delete a bitmap that is still selected.
    memDC.SelectObject(pOld);
}

BOOL CTABaseWnd::DrawTitleAlertMark(CDC* pDC, CSymbolAlertMark* pMark, const CString& strSymbol, const CRect& rcMark,
    CToolTipCtrl* pTip)
{
    // Without an alert manager or a mark there is nothing to draw, which counts as success.
    IKWSymbolAlertMgr* pMgr = GetIKWSymbolAlertMgr();
    if (pMgr == NULL || pMark == NULL)
        return TRUE;
    CMainFrame* pMain = GetMainFrameOf(this);
    CAlertTextPane* pAlertFrame = pMain != NULL ? pMain->GetAlertInspector() : NULL;
    if (pAlertFrame == NULL || !::IsWindow(pAlertFrame->GetSafeHwnd()))
        return FALSE;
    std::vector<CSymbolAlertMark> marks(1);
    // A new symbol drops the registration under the old ID, before that ID is overwritten, and
    // registers again; a mere move updates the rectangle. An unchanged mark goes straight to
    // drawing.
    if (pMark->m_strID != strSymbol) {
        if (!pMark->m_strID.IsEmpty())
            pMgr->RemoveMarks(GetSafeHwnd(), pMark->m_strID);
        pMark->m_strID = strSymbol;
        pMark->m_rect = rcMark;
        marks[0] = *pMark;
        pMgr->RegisterMarks(GetSafeHwnd(), marks, 0, pAlertFrame, pTip);
    } else if (pMark->m_rect != rcMark) {
        pMark->m_rect = rcMark;
        marks[0] = *pMark;
        pMgr->UpdateMarks(GetSafeHwnd(), marks, 1, 0);
    }
    // If neither symbol nor rectangle changed, marks[0] is still the blank element made above, so
    // it is filled here for every case.
    marks[0] = *pMark;
    pMgr->DrawMarks(GetSafeHwnd(), pDC, marks, 0);
    return TRUE;
}

BOOL CTABaseWnd::ShiftAnchorOn(CTAObj& obj, UINT nGap, int nSubChart, CToolAnchor* pIn, CToolAnchor* pOut,
    CPoint* pFrom, CPoint* pTo, int* pState)
{
    CToolArea area;
    CToolPoint tp;
    BOOL bExact = FALSE;
    CToolPoint moved;
    // The order matters: the drag needs the area from GetSubChartScale and the point from
    // FindToolPoint. If any step fails, StoreShiftedAnchor is not reached and FALSE is returned.
    if (pIn == NULL || pOut == NULL || pFrom == NULL || pTo == NULL || !GetSubChartScale(nSubChart, &area)
        || !FindToolPoint(nSubChart, pIn->nDate, pIn->nTime, pIn->dValue, &tp, &bExact)
        || !obj.DragToolPoint(GetStockKey(), nSubChart, area.m_rcArea, nGap, tp, *pFrom, pTo, &moved))
        return FALSE;
    StoreShiftedAnchor(nSubChart, *pIn, &moved, pOut, pState);
    return TRUE;
}
