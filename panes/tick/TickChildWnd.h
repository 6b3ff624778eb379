// The base of every sub-window of a tick pane: the protocol by which the
// pane drives it (painting steps, data, symbol, fonts, colours, showing,
// printing), the pane's stock key, settings, fonts and colours, and the
// services its kinds share: text and board metrics, the notices drawn in
// place of content, per-minute trade statistics with a sliding 16-minute
// window, and a two-row proportion bar.
#pragma once

#include "charts/tools/ToolPaneBase.h"

#include <vector>

class CColorSet;
class CStockKey;
class CTickHtmlSink;
class CTickModeData;
class CTickPaneWnd;

#define TICK_CHILD_WND_TYPE 0x1008
#define TICK_KIND_NAME_BASE 39050

// One minute of the pane symbol's trades.
struct CTickMinuteRec {
    int nMinute = 0; // seconds of the day at the minute's start, at least 1
    int nOpen = 0;
    int nHigh = 0;
    int nLow = 0;
    int nClose = 0;
    int nVolume = 0;
    int nSide1 = 0;
    int nSide2 = 0;
    int nFirstTick = 0;
    int nEndTick = 0; // one past the minute's last tick
    int nWindowSide1 = 0; // side volumes of the 16 minutes ending with this one
    int nWindowSide2 = 0;
};

#define TICK_MINUTE_WINDOW 16

class CTickChildWnd : public CToolPaneBase {
    DECLARE_DYNCREATE(CTickChildWnd)
public:
    CTickChildWnd();
    ~CTickChildWnd() override;

    void SetOwnerPane(CWnd* pPane) { m_pOwnerPane = pPane; }
    BOOL CreateSubWnd(CWnd* pParent, UINT nIndex);
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    int GetWndType() override;
    int HitTestSubChart(CPoint point) override;

    virtual BOOL IsPaneReady();
    virtual void DrawBackground(CDC* pDC);
    virtual void DrawForeground(CDC* pDC);
    virtual void DrawContent(CDC* pDC);
    virtual void OnSymbolChange();
    virtual void OnZNDataNotify(int nKind, void* pData, BOOL bRedraw);
    virtual void OnChangeFontSize();
    virtual void OnColorSetChange();
    virtual void OnWindowStatus(BOOL bShown);
    virtual void OnRefresh();
    virtual BOOL IsCursorInWindow();
    virtual void Print(CDC* pDC, int nScale);
    // Whether the pane may rotate to this window for its current symbol.
    virtual BOOL IsRotationCandidate();
    // Whether the pane shows this window where a page names it by class: as
    // a rotation candidate, unless the window is left out of rotation for
    // what it is rather than for the symbol.
    virtual BOOL IsAvailable();
    virtual void OnShowView(BOOL bShow);
    virtual void OnLineWidthChange();
    virtual void Redraw();
    virtual BOOL IsRedrawDeferred();
    virtual CWnd* GetOwnerWnd();
    virtual void SetHtmlSink(CTickHtmlSink* pSink);
    virtual BOOL DrawNotice(CDC* pDC);
    virtual void SetWindowStatus(BOOL bShown);
    virtual BOOL DrawDelayNotice(CDC* pDC, CStockKey* pKey);
    virtual BOOL IsClickable();
    virtual void EnableDrawTool(BOOL bEnable);
    virtual CTickModeData* GetModeData();
    // Its last paint showed only its kind's name, which no quote changes.
    void MarkNameOnly();

    CStockKey* GetStockKey();
    CColorSet* GetColorSet() const { return m_pColorSet; }
    CDC* GetBufferDC(int cx, int cy, BOOL bFlag);
    // Where a paint draws: the pane's off-screen buffer of the client size,
    // else pPaintDC itself. *pBuffer (may be NULL) gets the buffer, or NULL.
    CDC* GetPaintTarget(CDC* pPaintDC, CDC** pBuffer);
    // rc of the buffer to the same place of pDC; nothing without a buffer.
    static void CopyFromBuffer(CDC* pDC, CDC* pBuffer, const CRect& rc);
    CTickPaneWnd* GetTickPaneOf(CWnd** ppChild);
    // A view inside another sub-window: the owner of its host, or the
    // stored owner before it has one.
    CWnd* GetHostOwnerWnd();
    // The pane item of the owner when that is a pane window.
    CPaneItem* GetOwnerPaneItem();
    // The owning tick pane's font size and faces into pData; without a tick
    // pane, the program's defaults when bDefaults. FALSE when nothing copied.
    BOOL CopyPaneFonts(CTickModeData* pData, BOOL bDefaults);
    void SetOwnerPaneDirty(BOOL bDirty);
    BOOL ForwardKeyToPane(UINT nChar);
    // New data: invalidates pRect (NULL: the whole window), marks the pane
    // while redraws wait, or holds the area for the pane's next frame.
    void InvalidateOrDefer(const CRect* pRect = NULL);
    // The pane's frame ends: the held area is invalidated.
    virtual void ReleaseHeldArea();

    // Text metrics in the pane's fonts; heights measured on "國" for the text
    // face (type 0) and "0" for the digit faces.
    int GetTextHeight(CDC* pDC, int nFontType, BOOL bSmaller, BOOL bPlusOne);
    int GetTextWidth(CDC* pDC, int nFontType, const CString& strText, BOOL bSmaller);
    int GetTextWidthCached(CDC* pDC, int nFontType, const CString& strText, BOOL bSmaller);
    static int ScaleColumnWidth(int cx) { return cx * 108 / 100; }
    static void DrawColoredText(CDC* pDC, CString strText, int x, int y, LPCRECT pRect, CFont* pFont,
        COLORREF crText, COLORREF crBack, UINT nExtraOptions);
    // A notice's text, transparent, in rc by nFormat; pFont NULL keeps the DC's.
    static void DrawCentredText(CDC* pDC, CFont* pFont, COLORREF crText, const CString& strText, CRect rc,
        UINT nFormat);

    // What the pane's layouts ask to size the quote board.
    int GetHalfWidth(CDC* pDC, CRect rc);
    int GetHalfHeight(CDC* pDC, CRect rc);
    int CalcBoardWidth(CDC* pDC);
    int CalcBoardWideWidth(CDC* pDC);
    int CalcBoardHeight(CDC* pDC);
    int CalcBoardCompactHeight(CDC* pDC);

    BOOL IsSubchartShown();
    BOOL IsDataRestricted();
    // A notification record names the pane's key: its leading symbol text
    // is the key's ID or read ID, in any case.
    BOOL IsRecordOfKey(const char* pRecord);
    // A tick notification of the kind names the list: kinds 4 and 5 by their
    // count at byte 20 (0: every list) and the ids from byte 24, kind 6 by
    // the id at byte 20.
    static BOOL RecordNamesList(int nKind, const char* pRecord, int nList);
    // The height of a text sample in a font; 0 without one.
    static int GetSampleHeight(CDC* pDC, CFont* pFont, LPCTSTR pszSample);
    // The integer "V1" item of an extended attribute; -1 without one.
    static int GetExtAttrV1(int nAttr, CStockKey* pKey, CString* pText);

    // 1 trades, 5 cumulative side volumes, 0 none.
    static int GetTickSeriesKind(CStockKey* pKey);
    static void SplitTickVolume(CStockKey* pKey, int i, int* pSide1, int* pSide2);
    // 0 nothing to do, 1 changed, 2 unchanged.
    int UpdateMinuteStats(int nFrom, int nTo);
    void RollMinuteWindow(CTickMinuteRec& rec);
    void ResetMinuteWindow();
    const std::vector<CTickMinuteRec>& GetMinuteRecs() const { return m_arrMinute; }
    void ClearMinuteRecs() { m_arrMinute.clear(); }

    static void DrawRatioBar(CDC* pDC, CColorSet* pColors, CString strRight, CString strLeft, double p0, double p1,
        double p2, double q0, double q1, double q2, BOOL bSecondRowOnTop, CFont* pFont, CRect rc, BOOL bLabels,
        int nColorMode);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnSysColorChange();
    DECLARE_MESSAGE_MAP()

    // A value cell's field to the main frame's trade pane; once the pane takes
    // it, the owning pane broadcasts the symbol, to its sync group too with
    // bToGroup. The query form only asks, and sets the trade cursor.
    BOOL SendFieldToTrade(int nField, BOOL bToGroup);
    BOOL QueryFieldTrade(int nField);
    CPoint GetClientCursorPos();
    // The notice that the pane's chosen kind has nothing for this symbol,
    // over the whole window; FALSE without a tick pane.
    BOOL DrawKindNotice(CDC* pDC);
    // A text centred over the whole window, the pane's tab mark cleared;
    // FALSE without a tick pane.
    BOOL DrawPaneNotice(CDC* pDC, const CString& strText);
    // The colour of a slot of the colour set; black without one.
    COLORREF GetSetColor(int nIndex) const;
    // Whether new data's layout work may wait for the pane's frame: the
    // frame already holds an area of this window, drawn from earlier data.
    // TRUE notes the work, which TakeFrameWork hands over once.
    BOOL DefersToFrame();
    BOOL TakeFrameWork();
    // The owner window as a tick pane, cast once per owner: every
    // notification asks for it several times.
    CTickPaneWnd* GetOwnerTickPane();

    CWnd* m_pOwnerPane = NULL;
    // The window it was created under: sub-windows never change parent, and
    // every notification asks for it.
    CWnd* m_pCreatedParent = NULL;
    std::vector<CTickMinuteRec> m_arrMinute;
    CTickMinuteRec m_aWindow[TICK_MINUTE_WINDOW];
    int m_nWindowPos = 0;
    BOOL m_bUpdatePending = FALSE;
    CRect m_rcHeld;
    BOOL m_bHeldWhole = FALSE;
    BOOL m_bFrameWork = FALSE;
    BOOL m_bNameOnly = FALSE;
    CWnd* m_pCastOwner = NULL;
    CTickPaneWnd* m_pCastPane = NULL;
    CColorSet* m_pColorSet = NULL;
    CFont* m_pTextFont = NULL;
    CFont* m_pDigitFont = NULL;
};

// What a kind not shown in full draws: the background and its kind's name.
void DrawTickKindPlaceholder(CTickChildWnd* pWnd, CDC* pDC, int nKind);
