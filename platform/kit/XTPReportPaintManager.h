// How report controls look: fonts, heights, check and tree glyphs, options
// and colours, and one virtual per drawing step so that a program's manager
// can replace any of them. Shared between controls and reference counted.
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Rect.h"
#include "platform/core/String.h"
#include "platform/kit/XTPPaintManagerColor.h"
#include "platform/kit/XTPReportRecordItemDrawArgs.h"
#include "platform/kit/XTPReportRecordItemMetrics.h"
#include "platform/mfc/Font.h"

class CDC;
class CImageList;
class CXTPReportColumn;
class CXTPReportControl;
class CXTPReportGroupRow;
class CXTPReportHeader;
class CXTPReportHyperlink;
class CXTPReportInplaceButton;
class CXTPReportRow;

class CXTPReportPaintManager : public CObject {
    DECLARE_DYNAMIC(CXTPReportPaintManager)
public:
    CXTPReportPaintManager();
    ~CXTPReportPaintManager() override;
    CXTPReportPaintManager(const CXTPReportPaintManager&) = delete;
    CXTPReportPaintManager& operator=(const CXTPReportPaintManager&) = delete;

    void InternalAddRef() { ++m_nRefs; }
    void InternalRelease();

    // The colours' standard values and the fonts' metrics, from the system's.
    virtual void RefreshMetrics();
    virtual COLORREF GetControlBackColor(CXTPReportControl* pControl);
    virtual int GetRowHeight(CDC* pDC, CXTPReportRow* pRow);
    virtual int GetHeaderHeight();
    virtual int GetFooterHeight();
    // The row's background, before its cells.
    virtual void FillRow(CDC* pDC, CXTPReportRow* pRow, CRect rcRow);
    virtual void FillHeaderControl(CDC* pDC, CRect rcHeader);
    virtual void DrawColumn(CDC* pDC, CXTPReportColumn* pColumn, CXTPReportHeader* pHeader, CRect rcColumn,
        BOOL bDrawExternal = FALSE);
    virtual void FillGroupByControl(CDC* pDC, CRect& rcGroupBy);
    virtual void FillFooter(CDC* pDC, CRect rcFooter);
    virtual void DrawColumnFooter(CDC* pDC, CXTPReportColumn* pColumn, CXTPReportHeader* pHeader, CRect rcColumn);
    virtual void DrawTriangle(CDC* pDC, CRect rcTriangle, BOOL bToDown);
    virtual void DrawGroupRow(CDC* pDC, CXTPReportGroupRow* pRow, CRect rcRow);
    virtual void DrawFocusedRow(CDC* pDC, CRect rcRow);
    virtual void DrawVerticalGrid(CDC* pDC, int x, int nTop, int nBottom);
    virtual void DrawHorizontalGrid(CDC* pDC, int nLeft, int y, int nRight);
    virtual void DrawNoItems(CDC* pDC, CRect rcReport);
    // The caption inside the cell's text rectangle, its links drawn as links.
    virtual void DrawItemCaption(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pMetrics);
    // One line from nCharCounter on, links from nHyperlinkCounter on; both
    // counters move past what was drawn.
    virtual void DrawTextLine(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, const CString& strText, CRect rcItem,
        int nFlag, int& nCharCounter, int& nHyperlinkCounter);
    // Plain text at *pnCurrDrawPos; moves it on; returns the width drawn.
    virtual int DrawString(int* pnCurrDrawPos, CDC* pDC, const CString& strDraw, CRect rcDraw, UINT nFormat);
    // A link's text at *pnCurrDrawPos, noting the spot it hits at.
    virtual int DrawLink(int* pnCurrDrawPos, XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, CXTPReportHyperlink* pHyperlink,
        const CString& strText, CRect rcLink, int nFlag);
    // Glyph 0/1 tree collapsed/expanded, 2/3 check box, 4/5 disabled check
    // box; with no DC only measures. Returns the glyph's size.
    virtual CSize DrawGlyph(CDC* pDC, CRect rcGlyph, int nGlyph);
    virtual void DrawTreeGlyph(CDC* pDC, CRect rcGlyph, BOOL bExpanded);
    // An image of the control's image manager; with no DC only measures.
    virtual CSize DrawBitmap(CDC* pDC, CXTPReportControl* pControl, CRect rcColumn, int nIcon);
    virtual void DrawInplaceButton(CDC* pDC, CXTPReportInplaceButton* pButton);

    CFont* GetTextFont() { return &m_fontText; }
    CFont* GetBoldTextFont() { return &m_fontBoldText; }
    CFont* GetHeaderFont() { return &m_fontCaption; }
    void SetTextFont(LOGFONT& lf);
    void SetCaptionFont(LOGFONT& lf);
    void SetGridStyle(BOOL bVertical, int nGridStyle);
    int GetGridStyle(BOOL bVertical) const { return bVertical ? m_nVerticalGrid : m_nHorizontalGrid; }
    void SetColumnStyle(int nStyle) { m_columnStyle = nStyle; }

    CFont m_fontText;
    CFont m_fontBoldText;
    CFont m_fontCaption;
    CImageList* m_pGlyphs;

    int m_nRowHeight;
    int m_nHeaderHeight;
    int m_nFooterHeight;
    int m_nGroupRowHeight;
    int m_nTreeIndent = 16;
    int m_nTextIndent = 2;
    int m_nMaxPreviewLines = 3;
    int m_nVerticalGrid = xtpReportGridNoLines;
    int m_nHorizontalGrid = xtpReportGridSolid;
    int m_columnStyle = 0;
    BOOL m_bFixedRowHeight = TRUE;
    BOOL m_bShadeSortColumn = FALSE;
    BOOL m_bHideSelection = FALSE;
    BOOL m_bDrawFocusRect = TRUE;
    BOOL m_bGroupRowTextBold = TRUE;
    // The header centres its captions, and the sort triangle follows the caption.
    BOOL m_bColumnCaptionCenter = FALSE;
    BOOL m_bSortTriangleFollowsCaption = FALSE;
    CString m_strNoItems;
    CString m_strNoGroupBy;
    CString m_strNoFieldsAvailable;

    CXTPPaintManagerColor m_clrControlBack;
    CXTPPaintManagerColor m_clrWindowText;
    CXTPPaintManagerColor m_clrHighlight;
    CXTPPaintManagerColor m_clrHighlightText;
    CXTPPaintManagerColor m_clrSelectedRow;
    CXTPPaintManagerColor m_clrSelectedRowText;
    CXTPPaintManagerColor m_clrHeaderControl;
    CXTPPaintManagerColor m_clrCaptionText;
    CXTPPaintManagerColor m_clrControlDark;
    CXTPPaintManagerColor m_clrControlLightLight;
    CXTPPaintManagerColor m_clrGridLine;
    CXTPPaintManagerColor m_clrGroupRowText;
    CXTPPaintManagerColor m_clrGroupShadeBack;
    CXTPPaintManagerColor m_clrGroupShadeBorder;
    CXTPPaintManagerColor m_clrGroupBoxBack;
    CXTPPaintManagerColor m_clrHyper;
    CXTPPaintManagerColor m_clrIndentControl;
    CXTPPaintManagerColor m_clrItemShade;
    CXTPPaintManagerColor m_clrHotDivider;
    CXTPPaintManagerColor m_clrBtnFace;
    CXTPPaintManagerColor m_clrBtnText;
    CXTPPaintManagerColor m_grcGradientColumnLight;
    CXTPPaintManagerColor m_grcGradientColumnDark;

protected:
    // The line's text from nFrom up to the next link or its end.
    void DrawPlainPiece(int* pnCurrDrawPos, CDC* pDC, const CString& strText, int nFrom, int nTo, const CRect& rcItem,
        UINT nFormat, int& nCharCounter);

private:
    long m_nRefs = 1;
};
