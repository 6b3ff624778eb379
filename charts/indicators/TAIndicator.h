// The base of every technical indicator: the creation record, the value
// series, the value scale, and the common computation protocol, scale,
// drawing and value texts. A derived class adds its calculation and names.
#pragma once

#include "charts/indicators/TABarSeries.h"
#include "charts/indicators/TADrawParam.h"
#include "charts/indicators/TAIndicatorInfo.h"
#include "charts/indicators/TATitleItem.h"
#include "charts/indicators/TAValueSeries.h"
#include "platform/mfc.h"

#include <bit>
#include <cstdint>
#include <vector>

class CFontRef;
class CModeData;
class CStockAttr;
class CStockKey;
class CTADataSeries;
class CTAObj;

// The sentinels of a scale or a line range that nothing has set yet.
constexpr double TA_RANGE_UNSET_MAX = -1000000000.0;
constexpr double TA_RANGE_UNSET_MIN = 1000000000.0;

// A calculation over bars [nFirst, nEnd) of a series, the records before
// nFirst kept as they stand; nBars is not read.
typedef BOOL (*TACalcFunction)(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam,
                               int nBars, int nFirst, int nEnd);

class CTAIndicator {
public:
    CTAIndicator(const CTAIndicatorInfo& info, CTAObj* pOwner);
    virtual ~CTAIndicator();
    CTAIndicator(const CTAIndicator&) = delete;
    CTAIndicator& operator=(const CTAIndicator&) = delete;

    // Computation.
    virtual BOOL Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth);
    virtual BOOL CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                             int nRecordWidth);
    // Rows [nFirst, nEnd) from the bars, the rows before them kept; FALSE
    // when the indicator computes its rows only as a whole.
    virtual BOOL CalcRows(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nFirst, int nEnd, int nRecordWidth);
    // How many bars a row reads, back from its own, when it reads no others
    // and a row moved along with the bars is the very double a new
    // calculation makes; 0 when rows carry state from every bar before them.
    virtual int GetValueWindow();
    // Scale.
    virtual void CalcScale(CStockAttr* pAttr, double* pMax, double* pMin, double* pStep, CRect rc, int nLabelHeight,
                           int nDecimals, int nFrequency, BOOL bOddSteps);
    // The indicator's own entry of the data window; none in the base.
    virtual int GetTitleItems(TA_TITLE_ITEM** ppCursor);
    // One entry per shown line for bar nBar (-1: none); 0 without pAttr or a cursor.
    virtual int GetDataItems(CStockAttr* pAttr, int nBar, int nDecimals, int nFrequency, TA_TITLE_ITEM** ppCursor,
                             BOOL bBrief);
    virtual int GetMaxParam();
    virtual void Draw(TA_DRAW_PARAM param);
    // What a line's values must be, beyond not empty, to be drawn, scaled
    // and shown; asked once a line, so a scan tests its values inline.
    enum ValueFloor { FLOOR_NONE, FLOOR_NOT_NEGATIVE, FLOOR_POSITIVE, FLOOR_PERCENT };
    virtual ValueFloor GetValueFloor(int nLine);
    BOOL IsValidValue(double dValue, int nLine) { return PassesFloor(dValue, GetValueFloor(nLine)); }
    static BOOL PassesFloor(double dValue, ValueFloor floor)
    {
        // Only the exact pattern of the empty value: a computed value that
        // merely comes close is still a value.
        if (std::bit_cast<std::uint64_t>(dValue) == std::bit_cast<std::uint64_t>(TA_EMPTY_VALUE))
            return FALSE;
        if (floor == FLOOR_NOT_NEGATIVE)
            return dValue >= 0.0;
        if (floor == FLOOR_POSITIVE)
            return dValue > 0.0;
        if (floor == FLOOR_PERCENT)
            return dValue >= 0.0 && dValue <= 100.0;
        return TRUE;
    }
    virtual BOOL AllowNegativeScale(CStockAttr* pAttr);
    virtual void GetRange(double* pMax, double* pMin, CDC* pDC, CFont* pFont, CRect rcArea);
    virtual void GetValueUnit(CStockAttr* pAttr, int nFrequency, double dValue, int nLine, CString* pOut);
    virtual COLORREF GetLineColor(int nLine);
    virtual BOOL IsLogScale();
    virtual CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief);
    virtual int GetLineCount();
    virtual void GetRange0To100(int nFirst, int nLast, int nLine, double* pMax, double* pMin);
    virtual void GetRangePlusMinus100(int nFirst, int nLast, int nLine, double* pMax, double* pMin);
    virtual void GetRangeMinus100To0(int nFirst, int nLast, int nLine, double* pMax, double* pMin);
    virtual void GetLineRange(int nFirst, int nLast, int nLine, double* pMax, double* pMin);
    // Plot style 13's sticks on the indicator's own scale rather than on one
    // symmetric around 0 of their own.
    virtual BOOL SticksOnOwnScale();
    virtual int GetPlotStyle();
    virtual void DrawEmptyScale(CDC* pDC, CRect rcArea, CFont* pFont);
    // The title line: each shown line's name, value at nBar, mark and unit.
    // The layout fills the title arrays and extends *pUnion; the drawing
    // paints what the last layout placed left of nRight.
    virtual void CalcTitleRect(CStockAttr* pAttr, CDC* pDC, CModeData* pModeData, int nFrequency, int nLeft, int nTop,
                               int nRight, int nBottom, int nBar, int nDecimals, int nSymbolType, CRect* pUnion,
                               BOOL bShow);
    virtual void DrawTitle(CDC* pDC, CStockAttr* pAttr, CModeData* pModeData, int nFrequency, int nLeft, int nTop,
                           int nRight, int nBottom, int nBar, int nDecimals, int nSymbolType);
    const CRect& GetTitleEntryRect(int nLine) const { return m_arTitleRect[nLine]; }
    const CString& GetTitleName(int nLine) const { return m_arTitleName[nLine]; }
    const CString& GetTitleValueText(int nLine) const { return m_arTitleValue[nLine]; }

    // Services for the chart.
    void SetBarCount(int n) { m_nBarCount = n; }
    void ClearValues();
    BOOL PrepareValues(CTABarSeries* pBars, int nFirst, int nEnd);
    // The rows move nBy bars left with a window that took nBy new bars at its
    // right end: the rows a calculation over the new window would make again
    // are computed (the first window's worth; the last nBy rows prepared,
    // left for the tick pass). FALSE, and the rows are to be computed in full,
    // when the indicator cannot move or its rows are not one a bar.
    BOOL ShiftValues(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nBy, int nRecordWidth);
    UINT GetID() const { return m_info.m_nID; }
    // n is below the parameter count; 0 otherwise.
    int GetParam(int n) const;
    CString GetName() const { return m_info.m_strName; }
    // The name of the data set the indicator reads: its name text for one of
    // a data series, empty for those of the price bars.
    CString GetDataName() const;
    int GetRecordCount() const { return m_values.GetSize(); }
    // Null outside [0, record count) and for a missing record.
    CTAValueRecordRef GetRecord(int nBar) { return m_values.GetAt(nBar); }
    int GetFirstBarOfYear(CTABarSeries* pBars);
    COLORREF GetColor(int nIndex);
    int ValueToY(CRect rc, double dValue);
    // 0.0 unless dMax and dMin are the stored scale.
    double YToValue(CRect rc, int y, double dMax, double dMin);

    // The value scale of a sub-chart.
    void PrepareScale(CStockAttr* pAttr, int nFirst, int nLast, int nLeft, int nTop, int nRight, int nBottom,
                      CFontRef* pFont, int nDecimals, int nFrequency, double* pMax, double* pMin, double* pStep,
                      int* pLabelCount);
    void CalcRange(int nFirst, int nLast, double* pMax, double* pMin);
    int GetRangeMode() const;
    int GetScaleKind() const;
    void GetRangeByMode(int nFirst, int nLast, int nLine, double* pMax, double* pMin);

    // Value texts.
    void FormatValue(CStockAttr* pAttr, int nFrequency, CString* pOut, double dValue, int nLine, int nDecimals,
                     BOOL bTwoDecimals);
    void FormatScaleLabel(CStockAttr* pAttr, int nFrequency, CString* pOut, double dValue, double dStep,
                          double dMax, double dMin, int nDecimals, int nDigits, BOOL bFraction, BOOL bValueText,
                          int nNoUnit);
    void FormatScaleValue(CStockAttr* pAttr, int nFrequency, double dValue, CString* pOut, int nNoUnit);
    void GetValueUnitText(CStockAttr* pAttr, int nFrequency, double dValue, int nLine, CString* pOut);
    static BOOL IsFormulaText(CString str);

    // Drawing primitives.
    BOOL HasValues(int nFirst, int nLast);
    void DrawScale(CDC* pDC, CRect rcArea, CRect rcScale, CRect rcClip, BOOL bGrid, double dMax, double dMin,
                   CFont* pFont);
    void DrawLine(CTADataSeries* pBarData, int nFirst, int nLast, double dMax, double dMin, CDC* pDC, CRect rcPlot,
                  int nLine, int nPenWidth);
    void DrawPolyline(const CArray<int, int>& arBar, const CArray<double, double>& arValue, int nFirst, int nLast,
                      double dMax, double dMin, CDC* pDC, CRect rcPlot, COLORREF crColor, int nPenWidth);
    void DrawSegment(CDC* pDC, int x1, int y1, int x2, int y2);
    void DrawSticks(CDC* pDC, CTADataSeries* pBarData, int nFirst, int nLast, double dMax, double dMin, CRect rcPlot,
                    int nBarWidth, int nLine);
    void DrawStick(CDC* pDC, double dValue, CRect rcPlot, int nBar, int nFirst, int nLast, double dMax, double dMin,
                   int nBarWidth, COLORREF crColor);
    void DrawFilledBar(CDC* pDC, double dValue, CRect rcPlot, int nBar, int nFirst, int nLast, double dMax,
                       double dMin, int nBarWidth, COLORREF crColor, double dOpacity);

    // Whether the chart's bar record nBar has open, high, low and close all above 0.
    static BOOL IsDrawableBar(CTADataSeries* pBarData, int nBar);

protected:
    // The entry most classes give: the name of string nNameID in colour 21.
    int WriteTitleItem(TA_TITLE_ITEM** ppCursor, UINT nNameID);
    // The line name most classes give: string nTextID followed by nParam.
    static CString NameWithParam(UINT nTextID, int nParam);
    // calc over the whole series.
    BOOL CalcSeries(TACalcFunction calc, CTABarSeries* pBars, int nBars);
    // A tick: calc over the changed bars at the end, [m_nBarCount - nChanged
    // - 1, m_nBarCount); the base's full calculation when they reach past the
    // first bar or calc fails.
    BOOL CalcChangedBars(TACalcFunction calc, CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast,
                         int nChanged, int nRecordWidth);

    // Scale rounding: a raw step up to 1, 2 or 5 times a power of ten.
    double RoundStep(double dStep, BOOL bGeneral) const;
    // The walk of the general scales: label count, centring, decimals, labels.
    void CalcGeneralLabels(CStockAttr* pAttr, double* pMax, double* pMin, double* pStep, CRect rc, int nLabelHeight,
                           int h, int n, double dOrigMax, double dOrigMin, int nDecimals, int nFrequency,
                           BOOL bOddSteps);
    void AddScaleLabels(CStockAttr* pAttr, double dMax, double dMin, double dStep, CRect rc, int n, int nDecimals,
                        int nFrequency, BOOL bFraction, int nDigits, BOOL bWalkAll);
    // The points of line nLine over the visible bars, as the polyline takes them.
    void CollectLinePoints(CTADataSeries* pBarData, int nFirst, int nLast, int nLine, BOOL bLog,
                           CArray<int, int>& arBar, CArray<double, double>& arValue);
    // One line of a main-chart overlay on the chart's price scale, in logarithms
    // when the chart's scale is logarithmic.
    void DrawOverlayLine(const TA_DRAW_PARAM& param, int nLine, COLORREF crColor);

    CTAIndicatorInfo m_info;
    int m_nLineCount;
    int m_nBarCount;
    int m_nScaleDecimals;
    double m_dScaleStep;
    double m_dMax;
    double m_dMin;
    CStringArray m_arTitleName;
    CStringArray m_arTitleValue;
    CArray<CRect, const CRect&> m_arTitleRect;
    // What one title entry was last measured from: a tick that leaves the
    // value and its format as they were keeps the text and the width.
    struct TitleEntryMemo {
        BOOL bKept = FALSE;
        double dValue = 0.0;
        double dMax = 0.0;
        CStockAttr* pAttr = NULL;
        CFontRef* pDigit = NULL;
        CFontRef* pText = NULL;
        int nFrequency = 0;
        int nDecimals = 0;
        int nSymbolType = 0;
        CString strName;
        CString strValue;
        // A line's name reads only fixed parameters, the symbol type and
        // the language pack: formatted again when one of the last two moves.
        BOOL bNamed = FALSE;
        int nNameSymbolType = 0;
        HINSTANCE hNamePack = NULL;
        CString strLineName;
        int nWidth = 0;
    };
    std::vector<TitleEntryMemo> m_arTitleMemo;
    CArray<double, double> m_arLineMax;
    CArray<double, double> m_arLineMin;
    CTAValueSeries m_values;
    CStringArray m_arScaleText;
    CArray<int, int> m_arScaleY;
    CTAObj* m_pOwner;
};
