// The title line above a chart, drawn field by field from the left: each
// field moves the left edge past itself. The K-line chart and the
// three-line-break chart draw their own field lists with these fields.
#pragma once

#include "platform/mfc.h"

struct MUHistData;
class CKChartModeData;
class CStockKey;
class CTAObj;

class CTitleStrip {
public:
    static constexpr int NO_VALUE = static_cast<int>(0x80000000);

    // How a chart draws its price fields.
    struct PriceStyle {
        // The close's label.
        UINT nCloseLabel = 41054;
        // Tick charts of the K-line show the close alone.
        BOOL bCloseOnly = FALSE;
        // The trend arrow before the close and the quote status after it.
        BOOL bMarks = FALSE;
    };

    CTitleStrip(const CTAObj& chart, CDC* pDC, const CRect& rc, CFont* pText, CFont* pDigit);

    int Width(CFont* pFont, const CString& str) const;
    int Height(CFont* pFont, const CString& str) const;
    BOOL Fits(int cx) const { return cx <= m_rc.Width(); }
    // Draws at the left edge and moves it by the text's width and nAfter.
    void Put(CFont* pFont, const CString& str, COLORREF crText, int nAfter);
    // A price on its own background: limit colours at the limits, up and
    // down against the reference.
    void PutPrice(const CString& str, COLORREF crBack, COLORREF crText, int nAfter);

    // The fields; each answers FALSE when drawing ends there.
    BOOL DrawFrequency(int nFreq, COLORREF crText);
    BOOL DrawDate(CStockKey* pKey, const MUHistData* pShown, int nFreq, COLORREF crText);
    // Open, high, low and close; pBars the three records, for the status.
    BOOL DrawPrices(CStockKey* pKey, const MUHistData* pBars, const MUHistData* pShown, int nFreq,
        const PriceStyle& style);
    // Left out, not ending the line, when it does not fit.
    void DrawVolume(CStockKey* pKey, const MUHistData* pShown);
    void DrawChange(const CString& strChange, const CString& strPercent);

    // The symbol's up or down arrow of its field 12, type 1 only.
    void DrawTrendArrow(CStockKey* pKey);
    // "s" or "!" for the quote states 1 and 2, else "=" or the arrow of the
    // last record's close against the one before.
    void DrawQuoteStatus(CStockKey* pKey, const MUHistData* pBars);

    // The newest of the three records unless the last two are out of order,
    // and the record before it.
    static void PickShown(const MUHistData* pBars, const MUHistData** ppShown, const MUHistData** ppPrev);
    // The key's symbol, else the settings'; empty without either.
    static CString TitleSymbol(CStockKey* pKey, CKChartModeData* pSettings);
    static CString PriceText(CStockKey* pKey, int nValue);
    static CString UnitText(int nSymbolType);
    static BOOL HasLimits(int nFreq);

    CDC* GetDC() const { return m_pDC; }
    const CRect& GetRect() const { return m_rc; }
    CRect& Rect() { return m_rc; }
    int GetDigitWidth() const { return m_d; }
    CFont* GetTextFont() const { return m_pText; }
    CFont* GetDigitFont() const { return m_pDigit; }

private:
    const CTAObj& m_chart;
    CDC* m_pDC;
    CRect m_rc;
    CFont* m_pText;
    CFont* m_pDigit;
    int m_d = 0;
    int m_j = 0;
};
