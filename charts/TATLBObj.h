// The three-line-break chart object. It loads a symbol's K-line bars as the
// K-line chart object does (the source object below), turns their closes
// into line-break lines, and shows the lines as its own bar window, one
// record a block, so that the K-line object's layout, mapping, labels,
// anchors and read-outs serve the blocks unchanged.
#pragma once

#include "charts/TAObj.h"

#include <memory>

class CTitleStrip;
#include <vector>

// One line of the chart, made from the bar whose close ended it.
struct TLBLine {
    static constexpr double NO_VALUE = -2147483648.0;
    static constexpr double RISING = 1.0;
    static constexpr double FALLING = 2.0;

    TLBLine() = default;
    // Begin and end fields all from the bar; the builder then sets the begin.
    TLBLine(const MUHistData& bar, const std::vector<double>& arValues);
    // values[0] the high end, [1] the low end, [2] the direction; NO_VALUE outside.
    double GetValue(UINT nIndex) const;

    int nBeginDate = 0;
    int nEndDate = 0;
    int nBeginTradeDate = 0;
    int nEndTradeDate = 0;
    int nBeginTime = 0;
    int nEndTime = 0;
    double dVolume = 0.0;
    int nSeq = 0;
    int lClose = 0;
    int lOpen = 0;
    int lHigh = 0;
    int lLow = 0;
    std::vector<double> values;
};

class CTATLBObj : public CTAObj {
    DECLARE_DYNCREATE(CTATLBObj)
public:
    CTATLBObj();
    ~CTATLBObj() override;

    // The source bars: the K-line window the lines are built from.
    CTAObj& GetSource() { return *m_pSource; }
    const CTAObj& GetSource() const { return *m_pSource; }
    // Starts over for the key: the settings and colours go to the source, which
    // counts the key's bars; FALSE without a key or with nCount 0.
    BOOL InitBarData(CColorSet* pColors, CStockKey* pKey, int nCount, BOOL bRemoveTypes);
    // The newest nShown + nLookBack source bars, then their normalised copy.
    BOOL LoadBarData(CStockKey* pKey, int nScreen, int nShown, int nLookBack, int, int);
    int InstantDataUpdate(CStockKey* pKey);
    // The key's trades (minute frequencies) or quote changed; FALSE without a key.
    static BOOL IsTickUpdatedForFrequency(CStockKey* pKey, int nFrequency);
    BOOL UpdateDataByInstant(CStockKey* pKey, int nNew, int nScreen, int nShown, int nLookBack);
    // History and today's bars the key has for the frequency.
    int GetSourceBarCount() const { return m_pSource->GetBarCount(); }
    // The copy the lines are built from: missing prices are the last close,
    // high and low kept about the open, empty volumes 0. FALSE on NULL.
    BOOL SetLineBars(const MUHistData* pBars, int nCount);
    const std::vector<MUHistData>& GetLineBars() const { return m_arLineBars; }

    // The lines, with the reversal count "TLB" of the settings; 0 on every
    // early exit (an existing list then stays).
    int BuildLines();
    // Redoes the lines of today's bars after an instant update.
    int UpdateLines(CStockKey* pKey, int, int, int);
    // Removes the lines that end at or after today's first bar.
    void TrimLines(CStockKey* pKey);
    int GetLineCount() const { return static_cast<int>(m_arLines.size()); }
    const std::vector<TLBLine>& GetLines() const { return m_arLines; }
    COLORREF GetLineColor(int nLine) const;
    // "rising after rising", "reversal" and the like; empty outside the list.
    CString GetLineStateText(int nLine) const;
    void SetFirstLine(int n) { m_nFirstLine = n; }
    int GetFirstLine() const { return m_nFirstLine; }
    void SetEndLine(int n) { m_nEndLine = n; }
    int GetEndLine() const { return m_nEndLine; }

    // The blocks as this object's bar window: nScreen slots from block nFirst
    // on, the blocks before it the look-back.
    BOOL ShowBlocks(CStockKey* pKey, int nFirst, int nScreen);

    // Anchors on the whole line list, not only the blocks shown: a tool
    // reaching past the view keeps its far end on its block, off the plot.
    BOOL AnchorToPoint(int nChart, CRect rcChart, UINT nGap, POINT* pPoint, const CToolPoint* pAnchor,
        BOOL bLog) override;
    // TRUE with *pVisible FALSE when no line ends at the date and time key.
    BOOL LocateAnchor(CStockKey* pKey, int nChart, int nDate, int nTimeKey, double dValue, CToolPoint* pAnchor,
        BOOL* pVisible) override;
    // Visible between minus the first line and the blocks shown.
    BOOL AnchorToPointClamped(int nChart, CRect rcChart, UINT nGap, POINT* pPoint, const CToolPoint* pAnchor,
        BOOL bClamp, const int* pSuppress, BOOL bLog) override;
    // nFirstIndex is the absolute index of the first visible block.
    BOOL AnchorFromIndex(CStockKey* pKey, int nFirstIndex, CToolPoint* pAnchor) const override;
    // One of the visible lines ends at the anchor's date and time key.
    BOOL HasLineAt(CStockKey* pKey, const CToolPoint* pAnchor) const;
    BOOL HasBarAt(CStockKey* pKey, const CToolPoint* pAnchor) const override { return HasLineAt(pKey, pAnchor); }
    // Steps over the blocks that show a line; the anchor takes that line's data.
    BOOL MoveAnchor(CStockKey* pKey, int nChart, int nCharts, CRect rcChart, const CToolPoint* pIn, CToolPoint* pOut,
        int nBars, int nPixels, CAnchorMoveFlags* pFlags, BOOL bLog) override;
    // The value step on the dragged chart's own range, sub-charts included.
    BOOL DragAnchor(int nChart, int nBarLimit, CRect rcChart, UINT nGap, const CToolDragPoint* pIn,
        CToolDragPoint* pOut, POINT ptStart, POINT* pEnd, CAnchorMoveFlags* pFlags, BOOL bLog) override;

    // The title line above the chart, of the shown bar of pBars' three: one
    // field list for every frequency, the name box in the row's height.
    void DrawTitleLine(CDC* pDC, CStockKey* pKey, const MUHistData* pBars, CRect rcTitle, BOOL bUnderline,
        COLORREF crText, BOOL bWideGap) override;
    // One field list for every frequency.
    void DrawTitleFields(CTitleStrip& strip, double dVolumeHigh, int nLotSize) override;
    // The name field without the K-line's extra gap; the others as there.
    void DrawTitleField(CTitleStrip& strip, int nField, BOOL* pContinue) override;
    // Without the end-of-day, delayed and closed-market marks.
    void DrawQuoteStatus(CTitleStrip& strip) override;
    // The change from the record before; without its close, no percentage.
    void GetTitleChange(CStockKey* pKey, const MUHistData* pShown, const MUHistData* pPrev, CString* pChange,
        CString* pPercent) const;
    const CRect& GetNameBox() const override { return m_rcTitleBox; }
    const CString& GetTitleSymbol() const override { return m_strTitleID; }

    // The line under the cursor, found by the cursor's end date and time
    // key: the data window's rows (date, name, prices, the cursor's value on
    // the main chart, state, begin, end and the ends) and the tip.
    int GetDataRows(CStockKey* pKey, int nChart, const CToolPoint& cursor, std::vector<TA_TITLE_ITEM>& rows,
        BOOL bFlag, int nChartType);
    int GetLineRows(CStockKey* pKey, int nChart, const CToolPoint& cursor, std::vector<TA_TITLE_ITEM>& rows,
        BOOL bFlag, int nChartType);
    void GetBarTooltip(CStockKey* pKey, const CToolPoint& cursor, CString* pTip) override;
    void GetLineTooltip(CStockKey* pKey, const CToolPoint& cursor, CString* pTip);
    // The inspector's one group, the line's.
    int GetDataRowGroups(CStockKey* pKey, const CToolPoint& cursor, CInspectLines& groups, int nChartType) override;
    int GetLineRowGroup(CStockKey* pKey, const CToolPoint& cursor, std::vector<CInspectItem>& group);
    // The last block shown.
    void SelectLastLine();
    void SelectLastBar() override { SelectLastLine(); }
    // *pLast tells whether the line ending at the date and time key is the
    // list's last; left as it was without such a line.
    void IsLastLineAt(CStockKey* pKey, int nDate, int nTimeKey, BOOL* pLast);
    void IsLastBarAt(CStockKey* pKey, int nDate, int nTimeKey, BOOL* pLast) override
    {
        IsLastLineAt(pKey, nDate, nTimeKey, pLast);
    }
    // The line of the last block shown (at most the list's last).
    BOOL GetInstantLineInfo(CStockKey* pKey, int* pClose, int* pDate, int* pTimeKey);
    BOOL GetInstantBarInfo(CStockKey* pKey, int* pClose, int* pDate, int* pTimeKey, BOOL) override
    {
        return GetInstantLineInfo(pKey, pClose, pDate, pTimeKey);
    }

    // The line at a date and time: the first of the day, the last of the
    // week (Sunday to Saturday) or month, the first of the minute; chart type
    // 4 dates a line by its end trade date. -1 without one, for date 0 or
    // without bars.
    int FindLineIndex(int nFrequency, int nDate, int nTime, const MUHistData* pBars, int nCount,
        int nChartType) const;
    // The calendar boundaries from the first visible line to the list's end,
    // added to pCounts[0..6] (month, day, hour, half, quarter, five, minute).
    BOOL CountLineTimeBoundaries(int* pCounts) const;
    BOOL CountTimeBoundaries(int* pCounts) const override { return CountLineTimeBoundaries(pCounts); }
    CString GetFrequencyName(CKChartModeData* pSettings, int nFrequency) const;
    // Ids 214 and 46 keep no records of their own here.
    int DataTypeOf(int nID) const override;
    // As the K-line object's, without a sequence.
    BOOL GetBarKey(CStockKey* pKey, const MUHistData* pBars, int i, int* pDate, int* pTime, int* pSeq) const override;

    // The K-line pass without its price series, then the blocks and the caption.
    void DrawMainChart(CDC* pDC, CStockKey* pKey, CModeData* pModeData, CRect rcChart, CRect rcAxis, CRect rcPaint,
        BOOL bGrid, BOOL bLabelGrid, int nChartType, int nGap, int nFirst, int nLast, COLORREF crFrame, CFont* pFont,
        int nLineWidth, BOOL bLog, BOOL bMarks, BOOL bAllTitles, BOOL bTitles);
    // A frame in the line's colour around a half-tone of it and the background.
    void DrawLines(CDC* pDC, CStockAttr* pAttr, CRect rcPlot, int nFirst, int nLast, double dHigh, double dLow,
        int nWidth, CFont* pFont, BOOL bLog);
    // The caption with the reversal count, then the state of line nLine.
    void DrawTLBTitle(CDC* pDC, CStockAttr* pAttr, CModeData* pModeData, int nLeft, int nTop, int nRight, int nLine,
        CFont* pFont);

protected:
    void GetTitleChange(const CTitleStrip& strip, CString* pChange, CString* pPercent) const override;

private:
    // The name, its alert box in the row's height, and the gap after them.
    void DrawLineTitleName(CTitleStrip& strip, BOOL* pContinue);
    // The line the cursor record's date and time key name.
    int FindCursorLine(CStockKey* pKey, const CToolPoint& cursor, int nChartType) const;
    // The reversal count of the settings; 0 or less when there is none.
    int GetReversalCount() const;
    // The rule for the next line with the bar's close; TRUE when it made one.
    BOOL AppendNextLine(const MUHistData& bar, int nReversal);
    static BOOL IsUsable(const MUHistData& bar);
    // As the bar window's time key of the block the line shows.
    int GetLineTimeKey(CStockKey* pKey, const TLBLine& line) const;
    // The lines' usable positions: the blocks shown less those past the list.
    int UsablePositions() const;
    // An anchor's date, time key and prices from line nLine.
    void TakeLine(CStockKey* pKey, int nLine, CToolPoint* pAnchor) const;

    std::unique_ptr<CTAObj> m_pSource;
    std::vector<MUHistData> m_arLineBars;
    std::vector<TLBLine> m_arLines;
    // The shown symbol and the box its alert mark goes in; empty in
    // borderless full-screen display.
    CString m_strTitleID;
    CRect m_rcTitleBox;
    int m_nFirstLine = 0;
    int m_nEndLine = 0;
};
