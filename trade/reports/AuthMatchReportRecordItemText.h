// CAuthMatchReportRecordItemText: the text cell of the account report
// grids. It keeps one text colour per colour scheme number, so a scheme
// switch only selects another entry; its row never shows as selected; a
// tooltip naming a symbol (it holds a '.') makes the cell a link.
#pragma once

#include "platform/kit.h"

#include <vector>

// Sent to the report's window's parent: a symbol was chosen (its text, 0).
#define WM_REPORT_SYMBOLCHOSEN 0x601

class CAuthMatchReportRecordItemText : public CXTPReportRecordItemText {
    DECLARE_DYNAMIC(CAuthMatchReportRecordItemText)
public:
    CAuthMatchReportRecordItemText(LPCSTR pszText, double dValue);

    void OnDrawCaption(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pMetrics) override;
    BOOL OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs) override;
    void OnMouseMove(UINT nFlags, CPoint point, CXTPReportControl* pControl = nullptr) override;
    void GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics) override;

    void SetColorIndex(UINT nIndex) { m_nColorIndex = nIndex; }
    UINT GetColorIndex() const { return m_nColorIndex; }
    // The selected entry, the table grown with zeros up to it.
    COLORREF& SetColor(COLORREF clr);
    // The selected entry's colour, or the kit's when the index is outside.
    BOOL GetSelectedColor(COLORREF* pColor) const;
    double GetValue() const { return m_dValue; }
    void SetValue(double dValue) { m_dValue = dValue; }

private:
    BOOL IsLink() const { return GetTooltip().Find('.') >= 0; }

    UINT m_nColorIndex = 0;
    std::vector<COLORREF> m_colors { 0, 0 };
    double m_dValue;
};
