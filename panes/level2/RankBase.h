// The base of the Level-2 ranking windows: tick sub-windows showing one or two
// ranked tables the quote server publishes as rank symbols. It owns the
// exchange selector, the scroll bars, the column model (up to nine columns a
// table, one width per position shared by both), the layout side by side or
// stacked, titles and headers, scrolling, the key pool of the rank symbols
// and the refresh cycle; a ranking supplies the symbols, rows and body cells.
#pragma once

#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muUI/FlatScrollbar.h"
#include "panes/level2/ExchSelWnd.h"
#include "panes/tick/TickChildWnd.h"

#include <initializer_list>
#include <utility>
#include <vector>

class CFontRef;

#define RANK_EXCHSEL_ID 109
#define RANK_SCROLL_ID 8551
#define RANK_HEADER_HEIGHT 30
#define RANK_SELECTOR_WIDTH 150
#define RANK_SCROLL_SIZE 16
#define RANK_COLUMNS 9

class CRankBase : public CTickChildWnd {
    DECLARE_DYNCREATE(CRankBase)
public:
    using CWidths = std::pair<std::vector<int>, BOOL>;

    CRankBase();
    ~CRankBase() override;

    virtual void DrawTables(CDC* pDC);
    virtual void DrawTitleExtra(CDC* pDC, int nPart, CRect* pRect);
    virtual void DrawPart0Body(CDC* pDC, CFont* pTextFont, CFont* pDigitFont, CRect* pRect, const CRect* pContent);
    virtual void DrawPart1Body(CDC* pDC, CFont* pTextFont, CFont* pDigitFont, CRect* pRect, const CRect* pContent);
    virtual void DrawPart0Title(CDC* pDC, CFont* pFont, CRect* pRect, const CRect* pContent);
    virtual void DrawPart1Title(CDC* pDC, CFont* pFont, CRect* pRect, const CRect* pContent);
    virtual void DrawTitle(CDC* pDC, CFont* pFont, CRect* pRect, int nPart, const CRect* pContent);
    virtual void DrawPart0Header(CDC* pDC, CFont* pFont, CRect rect, const CRect* pContent, COLORREF* pBack,
                                 COLORREF* pText);
    virtual void DrawPart1Header(CDC* pDC, CFont* pFont, CRect rect, const CRect* pContent, COLORREF* pBack,
                                 COLORREF* pText);
    virtual void DrawHeader(CDC* pDC, CFont* pFont, CRect* pRect, const CRect* pContent, int nPart, COLORREF* pBack,
                            COLORREF* pText);
    virtual void RecalcLayout(BOOL bEnsureVisible);
    virtual void DrawUnderline(CDC* pDC, CFont* pFont, CRect* pRect, const CString* pText, COLORREF cr);
    virtual CWidths MeasureHeaderWidths(int nPart);
    virtual CWidths MeasureBodyWidths(int nPart);
    virtual BOOL UpdateColumnWidths(BOOL bHeader, BOOL bBody, int nPart);
    virtual int CalcColumnPad(int nWidth);
    virtual CString GetColumnTitle(int nColumnID, int nPart);
    virtual CString GetTitleText(int nPart);
    virtual BOOL Reload();
    virtual void FillRows();
    virtual void AcquireKeys();
    virtual BOOL PollKeys();

    void DrawContent(CDC* pDC) override;
    void OnSymbolChange() override;
    void OnZNDataNotify(int nKind, void* pData, BOOL bRedraw) override;
    void OnChangeFontSize() override;
    void OnColorSetChange() override;
    void OnWindowStatus(BOOL bShown) override;
    void OnRefresh() override;
    void Print(CDC* pDC, int nScale) override;
    BOOL IsRotationCandidate() override;

    CStockKey* AcquirePoolKey(const CString& strCode);
    // Both rank keys asked again for what changed; FALSE while either is
    // missing or neither changed.
    static BOOL PollRankKeys(CStockKey* const* ppKeys, int nList);
    void GetContentRect(CRect* pRect);
    BOOL GetVisibleRows(int nPart, int* pFirst, int* pLast);
    void DrawCellText(CDC* pDC, CFont* pFont, CRect rect, const CString* pText, UINT nFormat);
    void DrawCellFrame(CDC* pDC, CRect* pRect);
    // The digits left of the point grouped by three with ",".
    static CString GroupThousands(CString strText);
    static void FormatThousands(long n, CString* pText);
    static void FormatAmount(double d, CString* pText);
    // A ranked share's symbol: its six digits and its exchange's suffix;
    // "--" for an entry without a code.
    static void FormatRankSymbol(int nCode, int nExchID, CString* pText);

    // A ranked symbol to the page through the owning tick pane; FALSE for
    // none ("--") or in borderless full screen.
    BOOL LinkRankSymbol(const CString& strSymbol, BOOL bDouble);
    // The symbol's menu, with 加入自選股, tracked at the screen point.
    BOOL ShowSymbolMenu(const CString& strSymbol, CPoint point);

    // What the layout holds, for the rankings and their readers.
    int GetLayout() const { return m_nLayout; }
    int GetColumnPad() const { return m_nColumnPad; }
    int GetRowHeight() const { return m_nRowHeight; }
    int GetRowCount(int nPart) const { return m_nRowCount[nPart]; }
    int GetExchSel() const { return m_nExchSel; }
    const std::vector<int>& GetColumnWidths() const { return m_arrColumnWidth; }
    BOOL IsHScroll() const { return m_bHScroll; }
    BOOL IsVScroll() const { return m_bVScroll; }
    CRect GetBody(int nPart) const { return m_rcBody[nPart]; }
    CExchSelWnd& GetExchSelector() { return m_wndExchSel; }
    CFlatScrollbar& GetScrollBar(BOOL bVertical) { return bVertical ? m_wndVScroll : m_wndHScroll; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg LRESULT OnExchSelChanged(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    void ChooseLayoutMode();
    // Row height, and whether the full-screen offset moves the bars out of sight.
    int CalcRowHeight(CDC* pDC);
    int GetFullScreenOffset();
    // A bar's values: the page, the maximum and the old position clamped.
    void SetBar(CFlatScrollbar& bar, int nMax, int nPage, int nPos);
    void PlaceBars(const CRect& rcContent, int nTableWidth, int nVMax, int nVPage, int nVPos);
    int GetWidthSum() const;
    // The scroll offsets of the bars in use, horizontal in pixels and
    // vertical in rows.
    CPoint GetScrollOffset();
    void ResetScroll();
    // A refresh that does not wait for new data: the keys again, the rows,
    // the widths and the layout, painted at once.
    void ReloadAll();
    // The string of NID when it is one of KNOWN, else empty.
    static CString LoadKnownText(int nID, std::initializer_list<int> known);
    void ScrollBar(CFlatScrollbar& bar, UINT nSBCode, BOOL bVertical);
    void RedrawNow();
    // The title and header rows are not drawn when they would cross the
    // horizontal bar or the content's bottom.
    BOOL IsRowVisible(const CRect& rc, const CRect& rcContent);
    int GetBottomLimit(const CRect& rcContent);
    // Where the tables start: the content's corner moved by the scroll
    // offsets, the table width and the row height.
    struct CTableOrigin {
        CRect rcContent;
        int l = 0;
        int t = 0;
        int w = 0;
        int h = 0;
    };
    CTableOrigin GetTableOrigin();
    CFont* ModeFont(int nType, int nSize);
    static int Clamp(int nPos, int nMin, int nMax, int nPage);

    CExchSelWnd m_wndExchSel;
    CFlatScrollbar m_wndVScroll;
    CFlatScrollbar m_wndHScroll;
    int m_nLayout = 0;
    CRect m_rcBody[2];
    int m_nColumnID[2][RANK_COLUMNS] = {};
    int m_nColumnCount[2] = {};
    std::vector<int> m_arrColumnWidth;
    CStockkeyPoolMgr m_poolMgr;
    int m_nRowCount[2] = {};
    int m_nExchSel = 0;
    BOOL m_bHScroll = FALSE;
    BOOL m_bVScroll = FALSE;
    int m_nColumnPad = 0;
    int m_nRowHeight = 0;
};
