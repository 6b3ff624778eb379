/*
 * Computes one value per bar with CalcSAR and draws it as a small cross over the prices instead of
 * a connected line. Calc and CalcInstant use the same function, and DrawSARMarks later reads the
 * records they leave.
 */
#include "charts/indicators/families/TAIndSAR.h"

#include "charts/TAObj.h"
#include "charts/indicators/TAMapping.h"
#include "charts/indicators/families/TrendOverlayCalc.h"
#include "outside/muUtil/StrUtil.h"
#include "panes/tick/TADataSeries.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr UINT IDS_SAR = 41179;
constexpr int FIRST_COLOR = 250;
constexpr int PLOT_STYLE = 16;
constexpr int LOOK_BACK = 420;

} // namespace

CTAIndSAR::CTAIndSAR(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndSAR::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    return CalcSeries(CalcSAR, pBars, nBars);
}

BOOL CTAIndSAR::CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                              int nRecordWidth)
{
    return CalcChangedBars(CalcSAR, pKey, pBars, nBars, nLast, nChanged, nRecordWidth);
}

int CTAIndSAR::GetMaxParam()
{
    return LOOK_BACK;
}

void CTAIndSAR::Draw(TA_DRAW_PARAM param)
{
    if (param.pDC == NULL || GetHistoryRecords(param.pBarData) == NULL)
        return;
    DrawSARMarks(param);
}

void CTAIndSAR::DrawSARMarks(const TA_DRAW_PARAM& param)
{
    CPen pen(PS_SOLID, 1, GetLineColor(0));
    CPen* pOldPen = param.pDC->SelectObject(&pen);
    // On a log scale the limits and each value are all converted, so the linear mapping below
    // places them correctly. Converting just one side would misplace the marks.
    const BOOL bLog = m_pOwner != NULL && m_pOwner->IsLogScale();
    const double dTop = bLog ? std::log(param.dPriceMax) : param.dPriceMax;
    const double dBottom = bLog ? std::log(param.dPriceMin) : param.dPriceMin;
    // The loop starts no lower than bar 0, but BarToX still gets the original nFirst, which keeps
    // the horizontal positions unchanged.
    for (int i = std::max(param.nFirst, 0); i <= param.nLast && i < m_nBarCount; ++i) {
        const CTAValueRecordRef pRecord = GetRecord(i);
        if (pRecord == NULL)
            break;
        const double v = pRecord->GetValue(0);
        // Written as a negated test so that NaN is skipped too, and std::log above zero stays
        // defined.
        if (!(v > 0.0) || !IsValidValue(v, 0))
            continue;
        const int x = CTAMapping::BarToX(param.rcPlot, i, param.nFirst, param.nLast);
        const int y = CTAMapping::ValueToYLinear(bLog ? std::log(v) : v, param.rcPlot, dTop, dBottom);
        // LineTo leaves out its end point, so x - 1 to x + 2 paints three pixels centred on x; the
        // vertical stroke works the same way.
        param.pDC->MoveTo(x - 1, y);
        param.pDC->LineTo(x + 2, y);
        param.pDC->MoveTo(x, y - 1);
        param.pDC->LineTo(x, y + 2);
    }
    // The old pen goes back before the local one is destroyed, since GDI must not lose a selected
    // object.
    param.pDC->SelectObject(pOldPen);
}

CTAIndicator::ValueFloor CTAIndSAR::GetValueFloor(int)
{
    return FLOOR_POSITIVE;
}

COLORREF CTAIndSAR::GetLineColor(int nLine)
{
    return GetColor(FIRST_COLOR + 0);
}

CString CTAIndSAR::GetLineName(int, int, int, BOOL)
{
    CString strName;
    // Parameters are whole numbers holding scaled fractions: 2, 3 and 20 appear as 0.020, 0.030
    // and 2.000.
    strName.Format("%s(%.3f, %.3f, %.3f)", CStrUtil::LoadResourceString(IDS_SAR).GetString(), GetParam(0) / 100.0,
                   GetParam(1) / 100.0, GetParam(2) / 10.0);
    return strName;
}

int CTAIndSAR::GetPlotStyle()
{
    return PLOT_STYLE;
}
