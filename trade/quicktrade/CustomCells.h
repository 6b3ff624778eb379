// The custom trade panels' report pieces: text cells on a blue gradient with
// optional enlarged or trade-coloured text (CCustomRecordItem,
// CCustomRecordItem3), quote cells that show a rise or fall
// (CCustomDataItem), a header with one centred title (CCustomHeader), paint
// managers that fix or fit the row height (CCustomPaintMgr, CQTPaintMgr),
// buttons with their own text colour (CCustomButton, CCustomButton3) and the
// panel's lock check box (CLockCheckBox on CFontStyleButton).
#pragma once

#include "platform/kit.h"
#include "platform/mfc.h"

// The cells' and header's gradient, top to bottom.
#define CUSTOMCELL_GRADIENT_TOP RGB(221, 236, 254)
#define CUSTOMCELL_GRADIENT_BOTTOM RGB(129, 169, 226)

class CCustomRecordItem : public CXTPReportRecordItem {
    DECLARE_DYNCREATE(CCustomRecordItem)
public:
    explicit CCustomRecordItem(LPCTSTR lpszText = "") : m_strText(lpszText) {}

    int Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs) override;
    void SetFont(CFont*) override {}

    void SetText(LPCTSTR lpszText) { m_strText = lpszText; }
    const CString& GetText() const { return m_strText; }
    // Non-zero: the kit's background shows, no gradient.
    void SetPlain(int nPlain) { m_nPlain = nPlain; }
    void SetLarge(int nLarge) { m_nLarge = nLarge; }
    void SetColoured(int nColoured) { m_nColoured = nColoured; }
    // 0, 1, 2 trade colours 25, 26, 48; another the device context's colour.
    void SetColourChoice(int nChoice) { m_nColourChoice = nChoice; }
    const CRect& GetCellRect() const { return m_rcCell; }

protected:
    // The gradient unless plain; the font and colour to draw the text in.
    // nDelta and nLargeDelta change the base font's height.
    void DrawCell(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, BOOL bFromMetrics, int nDelta, int nLargeDelta,
        UINT nFormat);

    CString m_strText;
    CRect m_rcCell;
    int m_nPlain = 0;
    int m_nLarge = 0;
    int m_nColoured = 0;
    int m_nColourChoice = 3;
};

class CCustomRecordItem3 : public CCustomRecordItem {
    DECLARE_DYNCREATE(CCustomRecordItem3)
public:
    explicit CCustomRecordItem3(LPCTSTR lpszText = "") : CCustomRecordItem(lpszText) {}

    int Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs) override;
    CString GetCaption(CXTPReportColumn*) override { return m_strText; }
    // The cell keeps the font, so that GetFont answers it.
    void SetFont(CFont* pFont) override { CXTPReportRecordItem::SetFont(pFont); }
};

#define CUSTOMDATA_STATE_NONE 0
#define CUSTOMDATA_STATE_RISING 1
#define CUSTOMDATA_STATE_FALLING 2

class CCustomDataItem : public CXTPReportRecordItem {
    DECLARE_DYNCREATE(CCustomDataItem)
public:
    CCustomDataItem() = default;

    int Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs) override;

    void SetText(LPCTSTR lpszText) { m_strText = lpszText; }
    // 0 to 5: 0 and 2 the text in the state's colour, 1 with a triangle too,
    // 3 in the device context's colour, 4 and 5 white on the rising or falling
    // colour. Other values leave the mode.
    void SetMode(int nMode);
    int GetMode() const { return m_nMode; }
    // Where the cell was last drawn.
    const CRect& GetCellRect() const { return m_rcCell; }
    void SetState(int nState) { m_nState = nState; }
    void SetColors(COLORREF clrRising, COLORREF clrFalling);
    // Non-zero: the paint manager's text font 30 units high while drawn.
    void SetLargeFont(int nLarge) { m_nLargeFont = nLarge; }

private:
    CString m_strText = "--";
    CRect m_rcCell;
    int m_nMode = 0;
    int m_nState = CUSTOMDATA_STATE_NONE;
    COLORREF m_clrRising = 0;
    COLORREF m_clrFalling = 0;
    int m_nLargeFont = 0;
};

class CCustomHeader : public CXTPReportHeader {
    DECLARE_DYNCREATE(CCustomHeader)
public:
    CCustomHeader();
    CCustomHeader(CXTPReportControl* pControl, CXTPReportColumns* pColumns, LPCTSTR lpszTitle);

    void Draw(CDC* pDC, CRect rcHeader, int nLeftOffset) override;
    const CString& GetTitle() const { return m_strTitle; }

private:
    CString m_strTitle;
};

class CCustomPaintMgr : public CXTPReportPaintManager {
    DECLARE_DYNCREATE(CCustomPaintMgr)
public:
    int GetRowHeight(CDC* pDC, CXTPReportRow* pRow) override;
    void SetFixedRowHeight(int nHeight) { m_nFixedRowHeight = nHeight; }

private:
    int m_nFixedRowHeight = 0;
};

// Each row as high as its largest cell font needs.
class CQTPaintMgr : public CXTPReportPaintManager {
    DECLARE_DYNCREATE(CQTPaintMgr)
public:
    int GetRowHeight(CDC* pDC, CXTPReportRow* pRow) override;
    int GetHeaderHeight() override;
};

class CCustomButton : public CXTButton {
    DECLARE_DYNCREATE(CCustomButton)
public:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // Kept for the next drawing; nothing is redrawn.
    void SetColorText(COLORREF crText) override { m_clrText = crText; }
    COLORREF GetOwnTextColor() const { return m_clrText; }

private:
    COLORREF m_clrText = 0;
};

class CCustomButton3 : public CCustomButton {
    DECLARE_DYNCREATE(CCustomButton3)
};

// Style bits a CFontStyleButton adds to or removes from its window's font.
#define FONTSTYLE_BOLD 1
#define FONTSTYLE_ITALIC 2
#define FONTSTYLE_UNDERLINE 4
#define FONTSTYLE_STRIKEOUT 8

class CFontStyleButton : public CButton {
public:
    CFontStyleButton(int nAdd = 0, int nRemove = 0, int nHeight = 0);

    // Takes the font's description as its own and applies the style.
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetOwnFont() { return m_font.GetSafeHandle() != NULL ? &m_font : NULL; }

protected:
    void PreSubclassWindow() override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()

private:
    void ApplyStyle(BOOL bRedraw);

    CFont m_font;
    int m_nAdd;
    int m_nRemove;
    int m_nHeight;
};

class CLockCheckBox : public CFontStyleButton {
public:
    CLockCheckBox();

protected:
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    COLORREF m_clrText;
    COLORREF m_clrBack;
    COLORREF m_clrDisabledText;
    COLORREF m_clrDisabledBack;
};
