// A group's caption line over the rows whose group caption it shows.
#pragma once

#include "platform/core/String.h"
#include "platform/kit/XTPReportRow.h"

// A row that carries only a caption and starts expanded. It overrides the drawing and the hit
// test, and IsGroupRow lets callers tell it from other rows, for example to give it another
// height.
class CXTPReportGroupRow : public CXTPReportRow {
    DECLARE_DYNAMIC(CXTPReportGroupRow)
public:
    explicit CXTPReportGroupRow(LPCTSTR lpszCaption = "");

    void Draw(CDC* pDC, CRect rcRow, int nLeftOffset) override;
    CXTPReportRecordItem* HitTest(CPoint ptPoint, CRect* pRectItem = nullptr, CXTPReportColumn** ppColumn = nullptr) override;
    BOOL IsGroupRow() const override { return TRUE; }

    CString GetCaption() const { return m_strGroupText; }
    // A null caption is stored as empty text.
    void SetCaption(LPCTSTR lpszCaption) { m_strGroupText = lpszCaption != nullptr ? lpszCaption : ""; }

protected:
    CString m_strGroupText;
};
