/*
 * Turns one broker's code, volume and price into the texts and colours of a quote list row. Set
 * stores the raw figures; LoadNames then looks up the names by code and information kind, so it
 * has to run after Set and SetInfoKind. GetTexts and GetColors leave the item as it is and write
 * into the caller's variables. A price of INT_MIN means that there is none.
 */
#include "panes/tick/BrokerQuoteItem.h"

#include "app/util/ColorSet.h"
#include "outside/muStock/StockKey.h"

#include <climits>

namespace {

const int kNamedQuotes = 5;
const int kUpLimitField = 10;
const int kDownLimitField = 11;
const int kRefField = 6;
const int kEmergingType = 12;

} // namespace

void CBrokerQuoteItem::Reset()
{
    m_strCode.Empty();
    m_strName.Empty();
    m_strShortName.Empty();
    m_strText1.Empty();
    m_strText2.Empty();
    m_dVolume = 0;
    m_nPrice = INT_MIN;
    m_nInfoKind = 1;
}

void CBrokerQuoteItem::Set(CString strCode, double dVolume, int nPrice)
{
    m_strCode = strCode;
    m_dVolume = dVolume;
    m_nPrice = nPrice;
}

// Returns the item so that calls can be chained, as in SetInfoKind(5).LoadNames(pKey, TRUE).
CBrokerQuoteItem& CBrokerQuoteItem::SetInfoKind(int nKind)
{
    m_nInfoKind = nKind;
    return *this;
}

void CBrokerQuoteItem::LoadNames(CStockKey* pKey, BOOL bFull)
{
    if (pKey == NULL || m_strCode.IsEmpty())
        return;
    const CStringArray* pValues = NULL;
    CString strOwner;
    pKey->GetID(strOwner, 0);
    if (!CStockKey::GetInfoStringArray(m_nInfoKind, m_strCode, &pValues, strOwner, 4) || pValues->GetSize() == 0) {
        if (m_nInfoKind == kNamedQuotes)
            m_strName = m_strShortName = m_strCode;
        return;
    }
    const CStringArray& values = *pValues;
    if (m_nInfoKind == kNamedQuotes) {
        // The name is the second string, so a shorter array leaves both names as they were.
        if (values.GetSize() >= 2)
            m_strName = m_strShortName = values[1];
        return;
    }
    if (values.GetSize() < 4)
        return;
    m_strName = values[1];
    if (bFull) {
        m_strText1 = values[2];
        m_strText2 = values[3];
    }
}

void CBrokerQuoteItem::GetColors(CColorSet* pColorSet, CStockKey* pKey, COLORREF* pText, COLORREF* pBack) const
{
    if (pColorSet == NULL)
        return;
    *pText = pColorSet->GetColor(27);
    *pBack = pColorSet->GetColor(20);
    if (pKey == NULL)
        return;
    // The limit prices are tested first and return at once, so their colours win over those for up
    // and down.
    if (m_nPrice == pKey->GetField(kUpLimitField)) {
        *pBack = pColorSet->GetColor(31);
        *pText = pColorSet->GetColor(347);
        return;
    }
    if (m_nPrice == pKey->GetField(kDownLimitField)) {
        *pBack = pColorSet->GetColor(33);
        *pText = pColorSet->GetColor(348);
        return;
    }
    const int nRef = pKey->GetField(kRefField);
    // A missing price or reference takes the neutral colour. With a reference of 500, a price of
    // 510 gives 28, 490 gives 29 and 500 gives 27.
    if (m_nPrice == INT_MIN || nRef <= 0 || m_nPrice == nRef)
        *pText = pColorSet->GetColor(27);
    else
        *pText = pColorSet->GetColor(m_nPrice > nRef ? 28 : 29);
}

void CBrokerQuoteItem::GetPriceText(CString* pOut, CStockAttr* pAttr) const
{
    pOut->Empty();
    if (m_nPrice != INT_MIN && pAttr != NULL)
        pAttr->GetPriceString(m_nPrice, *pOut);
}

void CBrokerQuoteItem::GetTexts(CString astr[4], BOOL bFlag, CStockAttr* pAttr) const
{
    // With bFlag set the caller's strings stay untouched, not emptied.
    if (bFlag)
        return;
    astr[0] = m_strName;
    if (pAttr != NULL && pAttr->GetSymbolType() == kEmergingType)
        astr[1].Format(pAttr->GetEMGStockFormat(0, m_dVolume), m_dVolume);
    else
        astr[1].Format("%.0f", m_dVolume);
    // For the other kinds astr[2] keeps whatever the caller passed in.
    if (m_nInfoKind == kNamedQuotes)
        GetPriceText(&astr[2], pAttr);
}
