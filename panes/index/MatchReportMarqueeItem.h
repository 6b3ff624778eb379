// One fill on the match report marquee: its time, account, symbol name,
// side, kind, price, quantity and note, each in its own font and colour,
// the price marked at the limits.
#pragma once

#include "panes/index/MarqueeItem.h"
#include "panes/reports/MatchReportLine.h"

class CMatchReportMarqueeItem : public CMarqueeItem {
public:
    static constexpr int PARTS = 8;

    void SetRecord(const CMatchReportLine* pLine);
    const CMatchReportLine& GetRecord() const { return m_record; }
    CString GetSymbolID() const { return m_record.GetSymbol(); }

    void Draw(MarqueeDrawInfo info) override;
    void Measure(CDC* pDC, CFontRef* pTextFont, CFontRef* pDigitFont) override;
    int HitTest(int x, int y) override;
    int GetWidth() override;
    CRect GetPartRect(int nPart) override;
    int GetTextWidth() override;
    BOOL OnToolTipText(NMHDR* pNMHDR, LRESULT* pResult) override;
    void CopyFrom(const CMarqueeItem& item) override;

    // The text of part 1 to 8, the price with its " *" when there is a quantity.
    CString GetPartText(int nPart) const;
    static BOOL IsDigitPart(int nPart);

private:
    CMatchReportLine m_record;
    CRect m_rcPart[PARTS];
};
