// The small K-line charts' common part, of the tick pane's mini K-line and
// the option strategy view's index chart: bars with the default averages
// over a volume sub-chart, a price-label column at the right, a time axis
// below, a frequency button at the top left and the two cursor labels. It
// keeps which bars show and where the areas lie; its chart object holds the
// bars, computes the indicators and draws them.
#pragma once

#include "charts/tools/ToolYValueWnd.h"
#include "outside/muUI/MUIconButton.h"
#include "platform/mfc.h"

#include <array>

class CColorSet;
class CModeData;
class CStockKey;
class CTAObj;
class CToolArea;
struct CToolPoint;

class CMiniKChart {
public:
    static constexpr int SLOT_WIDTH = 8;
    static constexpr int ICON_SIZE = 16;
    static constexpr int SUB_INDICATOR = 2001;
    static constexpr UINT FREQ_BUTTON_ID = 8998;
    static constexpr UINT LABEL_ID = 9000;
    static constexpr UINT ICON_NORMAL = 9564;

    // How the passes draw the two sub-charts.
    struct Style {
        BOOL bGrid;
        int nChartType;
        // The average marks and the title lines.
        BOOL bTitles;
    };

    explicit CMiniKChart(CTAObj* pChart) : m_pChart(pChart) {}
    CTAObj* GetChart() const { return m_pChart; }
    void SetChart(CTAObj* pChart) { m_pChart = pChart; }

    // The two labels, then the button with its two icons; FALSE at the first that fails.
    BOOL CreateControls(CWnd* pParent);

    // Bar slots of a width: width / 8 rounded, at least 1.
    static int SlotsFor(int nWidth);
    // Empty slots right of the newest bar: a fifth of the slots for ticks,
    // else 2, and fewer than the slots when there are 1 or 2.
    static int MarginFor(int nFreq, int nVisible);

    // Asks the key for today's records of the frequency's list (51 for
    // minutes, else the trades), which the bars are folded from.
    static void RequestTicks(CStockKey* pKey, int nFreq);
    // The list a frequency's bars follow: 51 for minutes, else 1.
    static int ListOf(int nFreq);

    // The areas of a client rectangle, measured in the settings' smaller
    // digit font; an empty rectangle changes nothing.
    void Layout(CWnd* pWnd, CModeData* pData, const CRect& rcClient);
    void Layout(const CRect& rcClient, CSize text);
    // The first bar stands 8 pixels in while bars are fewer than slots, else
    // the shown bars end 2 pixels before the right edge.
    void CalcBarOffset();
    int BarsShown(int nBars) const;
    int LookBack() const;

    // The newest bars at nFreq for the client of pWnd; TRUE when they were
    // loaded and scaled. A failed load keeps the bars shown before.
    BOOL Reload(CWnd* pWnd, CStockKey* pKey, CModeData* pData, CColorSet* pColors, int nFreq);
    // The indicators over [nFirst, nLast]; FALSE without a key or bars.
    BOOL CalcIndicators(CStockKey* pKey, int nFirst, int nLast);
    // Bar offset, ranges and titles; *pChanged when a range widened.
    BOOL RecalcScales(CWnd* pWnd, CStockKey* pKey, CModeData* pData, BOOL* pChanged);
    // New data in the chart object: the bars it added, -1 when the window
    // could not follow. At the right end a tick or minute chart spends its
    // margin first; longer bars move the window by their number.
    int MergeNewBars(CWnd* pWnd, CStockKey* pKey, CModeData* pData, int nFreq, BOOL* pChanged);
    // The chart area's strip from the bar before the newest to the right edge
    // (the newest alone when it is the only one): what a tick repaints.
    CRect GetNewestColumn() const;
    // The time labels of the bars shown; bFull walks them all again.
    void CalcTimeAxis(CWnd* pWnd, CStockKey* pKey, CModeData* pData, BOOL bFull);

    // The price area is a digit high and the chart wider than the button.
    BOOL IsDrawable(CDC* pDC, CModeData* pData) const;
    // Background, chart area and, when drawable, both sub-charts and the
    // time axis (frames only otherwise).
    void Draw(CDC* pDC, CStockKey* pKey, CModeData* pData, CColorSet* pColors, const CRect& rcClient,
        const Style& style, int nLineWidth);

    // The frequency menu at the button, the current frequency checked; the
    // adjusted kinds only for a key with adjusted data. FALSE without the menu.
    BOOL TrackFreqMenu(CWnd* pOwner, CStockKey* pKey, int nFreq);
    // Items of the adjusted and quarter-to-year kinds need adjusted data.
    static void UpdateFreqCommand(CCmdUI* pCmdUI, CStockKey* pKey, int nCurrent);

    // The drawing tools' names: "2" the price area, "2001,5,10,2,i" sub-chart i.
    static void GetSubChartName(int nSubChart, CString* pName);
    // "2": 0; a name with four commas its last digit; else 0.
    static int FindSubChart(LPCSTR pszName);
    // The name without its area index; "2" stays.
    static void NormalizeSubChartName(CString* pName);
    // The area a point lies in, each a pixel wider at its right and bottom;
    // -1 in neither. Without a price area the indicator area counts as 0.
    int HitTest(const POINT& pt) const;
    BOOL GetSubChartScale(int nSubChart, CToolArea* pArea, int nFreq) const;

    // The price beside the label column and the bar's date below it, at a
    // tool point of a sub-chart; bShow FALSE hides them.
    void PlaceCursorLabels(CWnd* pWnd, CStockKey* pKey, CModeData* pData, CColorSet* pColors, int nSubChart,
        const CToolPoint& point, BOOL bShow);
    void HideCursorLabels();

    int GetFirst() const { return m_nFirst; }
    int GetLast() const { return m_nLast; }
    int GetVisible() const { return m_nVisible; }
    int GetRightMargin() const { return m_nRightMargin; }
    int GetBarOffset() const { return m_nBarOffset; }
    const CRect& GetChartRect() const { return m_rcChart; }
    const CRect& GetSubRect(int n) const { return m_rcSub[static_cast<size_t>(n)]; }
    const CRect& GetTitleRect(int n) const { return m_rcTitle[static_cast<size_t>(n)]; }
    const CRect& GetValueAxis() const { return m_rcValueAxis; }
    const CRect& GetTimeAxis() const { return m_rcTimeAxis; }
    const CRect& GetButtonRect() const { return m_rcButton; }
    CMUIconButton& GetButton() { return m_btnFreq; }
    CToolYValueWnd& GetValueLabel() { return m_wndValue; }
    CToolYValueWnd& GetTimeLabel() { return m_wndTime; }
    const CToolYValueWnd& GetValueLabel() const { return m_wndValue; }
    const CToolYValueWnd& GetTimeLabel() const { return m_wndTime; }

private:
    CTAObj* m_pChart;
    CMUIconButton m_btnFreq;
    std::array<CImageList, 2> m_images;
    CToolYValueWnd m_wndValue;
    CToolYValueWnd m_wndTime;
    int m_nFirst = 0;
    int m_nLast = 0;
    int m_nBarOffset = 0;
    int m_nVisible = 0;
    int m_nRightMargin = 2;
    CRect m_rcChart;
    std::array<CRect, 2> m_rcSub;
    std::array<CRect, 2> m_rcTitle;
    CRect m_rcValueAxis;
    CRect m_rcTimeAxis;
    CRect m_rcButton;
    std::array<double, 2> m_dHigh{};
    std::array<double, 2> m_dLow{};
    std::array<int, 2> m_nRangeUnit{};
};
