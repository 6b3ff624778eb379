/*
 * Holds the tables behind the Hong Kong rule board and turns field ids into captions and value
 * texts. The section tables set which fields appear and in what order, and the drawing code reads
 * them through GetSections. FormatFieldValue returns the number along with the text, because the
 * drawing compares that number with the reference price. A symbol change sets up the field table
 * and asks for tick data before the repaint.
 */
#include "panes/tick/HKMarketRuleWnd.h"

#include "outside/muStock/StockKey.h"
#include "quotedata/QuoteFieldFormat.h"

#include <iterator>

IMPLEMENT_DYNCREATE(CHKMarketRuleWnd, CTickQuoteWnd)

BEGIN_MESSAGE_MAP(CHKMarketRuleWnd, CTickQuoteWnd)
END_MESSAGE_MAP()

namespace {

// The first half of a list is the left column and the second half the right, so the counts must
// stay even and -1 fills the gaps. Here row 0 pairs 935 with 938, row 1 pairs 937 with 939, and
// the other rows have no right side.
const int kPreOpening[] = {935, 937, 936, 940, 941, 938, 939, -1, -1, -1};
const int kVolatility[] = {529, 531, 530, 527, 528, -1};
const int kClosing[] = {520, 522, 521, 525, 526, 523, 524, -1, -1, -1};

// The closing auction has to stay last, because the caption widths are measured from the last
// section.
const CHKMarketRuleWnd::CSection kSections[] = {
    {64517, kPreOpening, static_cast<int>(std::size(kPreOpening))},
    {64590, kVolatility, static_cast<int>(std::size(kVolatility))},
    {64591, kClosing, static_cast<int>(std::size(kClosing))},
};

// An id not listed here, such as the filler -1, gets an empty caption.
const struct {
    int nField;
    UINT nCaption;
} kCaptions[] = {
    {520, 64597}, {521, 64601}, {522, 64599}, {523, 64598}, {524, 64600}, {525, 64602}, {526, 64603},
    {527, 64593}, {528, 64595}, {529, 64592}, {530, 64596}, {531, 64594}, {935, 64510}, {936, 64514},
    {937, 64512}, {938, 64511}, {939, 64513}, {940, 64515}, {941, 64516},
};

// For these fields the stock key writes the text itself; 527 and 528 are among them although they
// are not coloured by price.
BOOL IsTextValueField(int nField)
{
    return (nField >= 520 && nField <= 523) || (nField >= 527 && nField <= 531) || (nField >= 935 && nField <= 938);
}

BOOL IsQuantityField(int nField)
{
    return nField == 524 || nField == 525 || nField == 939 || nField == 940;
}

} // namespace

const CHKMarketRuleWnd::CSection* CHKMarketRuleWnd::GetSections(int* pCount)
{
    *pCount = static_cast<int>(std::size(kSections));
    return kSections;
}

void CHKMarketRuleWnd::OnSymbolChange()
{
    if (CStockKey* pKey = GetStockKey()) {
        InitQDTTable();
        // A series of -1 means there is none to request, and the board is then only repainted.
        const int nSeries = GetTickSeriesOfType();
        if (nSeries != -1)
            pKey->UpdateTick(nSeries, 0, 0);
    }
    Invalidate(TRUE);
}

void CHKMarketRuleWnd::OnWindowStatus(BOOL bShown)
{
    if (bShown)
        OnSymbolChange();
}

CString CHKMarketRuleWnd::GetFieldTitle(int nField)
{
    CString strTitle;
    if (GetStockKey() == NULL)
        return strTitle;
    for (const auto& caption : kCaptions) {
        if (caption.nField == nField)
            strTitle.LoadString(caption.nCaption);
    }
    return strTitle;
}

// Empty on purpose of the override: this board puts up no buttons of its own.
void CHKMarketRuleWnd::CreateButtons() {}

int CHKMarketRuleWnd::FormatFieldValue(int nField, CString& strText)
{
    strText.Empty();
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return MU_NOVALUE;
    if (IsTextValueField(nField))
        return pKey->GetFieldString(nField, strText, 0);
    if (IsQuantityField(nField)) {
        const int nValue = pKey->GetField(nField);
        strText = "--";
        CString strID;
        pKey->GetID(strID, 0);
        FormatQuoteFieldValue(strID, pKey->GetSymbolType(), pKey->GetSubType(), &strText, nValue, nField,
                              pKey->GetField(13), pKey->GetField(MU_FIELD_MULTIPLIER), NULL, FALSE);
        return nValue;
    }
    if (nField == MU_FIELD_CASSIDE || nField == MU_FIELD_POSSIDE) {
        CString strSide;
        const int nValue = pKey->GetFieldString(nField, strSide, 0);
        // The side letter is in the low byte, so 0x42 is 'B' whatever the higher bits hold. Other
        // letters show "--".
        const int nLetter = nValue & 0xFF;
        const UINT nText = nLetter == 'B' ? 64605 : nLetter == 'N' ? 64604 : nLetter == 'S' ? 64606 : 0;
        if (nText != 0)
            strText.LoadString(nText);
        else
            strText = "--";
        return nValue;
    }
    // The filler -1 ends here with an empty text, so its cell stays blank.
    return MU_NOVALUE;
}
