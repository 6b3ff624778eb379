// CMutRepPaintMgr: the one look of every report grid: gradient headers with
// thin dividers, captions centred with their icon and sort triangle,
// word-wrapped cells centred vertically, no focus rectangle. Its header
// colours come from the trade colour table. Shared and reference counted.
#pragma once

#include "platform/kit.h"

#include <utility>

class CMutRepPaintMgr : public CXTPReportPaintManager {
    DECLARE_DYNCREATE(CMutRepPaintMgr)
public:
    CMutRepPaintMgr();

    int GetHeaderHeight() override;
    void FillHeaderControl(CDC* pDC, CRect rcHeader) override;
    void DrawColumn(CDC* pDC, CXTPReportColumn* pColumn, CXTPReportHeader* pHeader, CRect rcColumn,
        BOOL bDrawExternal = FALSE) override;
    void DrawFocusedRow(CDC* pDC, CRect rcRow) override;
    void DrawItemCaption(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pMetrics) override;
    void DrawTextLine(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, const CString& strText, CRect rcItem, int nFlag,
        int& nCharCounter, int& nHyperlinkCounter) override;
    // A caption cell of a grouped header.
    virtual void DrawGroupHeaderCell(CDC* pDC, CRect rc, LPCTSTR lpszCaption);

    // Each returns the previous pair or colour.
    std::pair<COLORREF, COLORREF> SetHeaderColors(COLORREF clrFrom, COLORREF clrTo);
    std::pair<COLORREF, COLORREF> SetPressedHeaderColors(COLORREF clrFrom, COLORREF clrTo);
    COLORREF SetHeaderLineColor(COLORREF clr);
    COLORREF SetDividerColor(COLORREF clr);
    // The kit colours cells changed while a grid painted go back to their
    // standard values.
    void ResetColors();

    COLORREF m_clrHeaderFrom;
    COLORREF m_clrHeaderTo;
    COLORREF m_clrPressedFrom;
    COLORREF m_clrPressedTo;
    COLORREF m_clrHeaderLine;
    COLORREF m_clrDivider;

private:
    // The caption drawn centred in rc after its block length was centred.
    void DrawCentredCaption(CDC* pDC, CRect rc, const CString& strCaption, int nExtra);
};

// The shared paint manager, made on first use; one more reference each call.
CMutRepPaintMgr* GetSharedPaintManager();
// Lets go of the process's own reference of it.
void ReleaseSharedPaintManager();
