/*
 * Holds one related symbol's value and price, turns them into display texts and picks their
 * colours. The information type steers two steps: LoadInfo asks the library for strings by it and
 * GetTexts arranges the columns by it, so it has to be set before either runs. LoadInfo also looks
 * up by the symbol ID that SetData stores. The owner's key comes in anew with each call that needs
 * it, as the item keeps no pointer to it.
 */
#include "panes/tick/TickInfoItem.h"

#include "base/QuoteFieldUtil.h"
#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"

#include <algorithm>

namespace {

const int kNamedQuotes = 5;
const int kNamedQuoteType = 27;
const int kUpLimitField = 10;
const int kDownLimitField = 11;
const int kRefField = 6;
const int kEmergingType = 12;
const int kEmergingValueField = 51;
const int kShortNameWideChars = 4;

// The text up to and with its fourth double-byte character; single-byte
// characters do not count, and a character is never split.
CString CutAfterWideChars(const CString& strText, int nWide)
{
    const int nLength = strText.GetLength();
    int nSeen = 0;
    int i = 0;
    while (i < nLength && nSeen < nWide) {
        const auto c = static_cast<unsigned char>(strText[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The lead byte gives the length as in UTF-8. With nWide 4, the text "AB", four three-byte
        // characters and "X" takes i to 2, then 5, 8, 11 and 14, where the loop stops and "X" is
        // dropped.
        int nBytes = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        // The clamp keeps i inside the text when the last character lacks some of its bytes.
        i = std::min(nLength, i + nBytes);
        ++nSeen;
    }
    return nSeen < nWide ? strText : strText.Left(i);
}

} // namespace

int CTickInfoItem::InfoTypeOf(CStockKey* pOwnerKey)
{
    return pOwnerKey != NULL && pOwnerKey->GetSymbolType() == kNamedQuoteType ? kNamedQuotes : 1;
}

void CTickInfoItem::Clear()
{
    m_strSymbolID.Empty();
    m_strName.Empty();
    m_strShortName.Empty();
    m_strText2.Empty();
    m_strText3.Empty();
    m_dValue = 0;
    // QUOTE_NOVALUE, not 0, marks a missing price; GetPriceText leaves only the former blank.
    m_nPrice = QUOTE_NOVALUE;
    m_nInfoType = 1;
}

void CTickInfoItem::SetData(CString strSymbolID, double dValue, int nPrice)
{
    m_strSymbolID = strSymbolID;
    m_dValue = dValue;
    m_nPrice = nPrice;
}

void CTickInfoItem::LoadInfo(CStockKey* pOwnerKey, BOOL bAllTexts)
{
    if (pOwnerKey == NULL || m_strSymbolID.IsEmpty())
        return;
    CString strOwner;
    pOwnerKey->GetID(strOwner, 0);
    const CStringArray* pStrings = NULL;
    if (!CStockKey::GetInfoStringArray(m_nInfoType, m_strSymbolID, &pStrings, strOwner, 4) || pStrings == NULL) {
        // Without strings a named quote shows its symbol ID under both names; the other type keeps
        // the texts it had, blank after Clear.
        if (m_nInfoType == kNamedQuotes)
            m_strName = m_strShortName = m_strSymbolID;
        return;
    }
    const CStringArray& strings = *pStrings;
    if (m_nInfoType == kNamedQuotes) {
        if (strings.GetSize() < 2)
            return;
        m_strName = strings[1];
        m_strShortName = CutAfterWideChars(strings[1], kShortNameWideChars);
        return;
    }
    if (strings.GetSize() < 4)
        return;
    m_strName = strings[1];
    if (bAllTexts) {
        m_strText2 = strings[2];
        m_strText3 = strings[3];
    }
}

// Entries that a branch does not fill stay as the caller passed them.
void CTickInfoItem::GetTexts(CString astrOut[4], BOOL bFlag, CStockKey* pOwnerKey) const
{
    CString strValue;
    if (pOwnerKey != NULL && pOwnerKey->GetSymbolType() == kEmergingType)
        strValue.Format(GetEMGFormat(pOwnerKey, kEmergingValueField, m_dValue), m_dValue);
    else
        strValue.Format("%.0f", m_dValue);
    if (m_nInfoType == kNamedQuotes) {
        astrOut[0] = bFlag ? m_strName : m_strShortName;
        astrOut[1] = strValue;
        if (pOwnerKey != NULL)
            astrOut[2] = GetPriceText(pOwnerKey);
        return;
    }
    astrOut[0] = m_strName;
    if (!bFlag) {
        astrOut[1] = strValue;
        return;
    }
    astrOut[1] = m_strText2;
    astrOut[2] = m_strText3;
    astrOut[3] = strValue;
}

CString CTickInfoItem::GetPriceText(CStockKey* pOwnerKey) const
{
    CString strText;
    if (pOwnerKey != NULL && m_nPrice != QUOTE_NOVALUE)
        pOwnerKey->GetPriceString(m_nPrice, strText, 0);
    return strText;
}

void CTickInfoItem::GetColors(CColorSet* pColors, CStockKey* pOwnerKey, COLORREF* pText, COLORREF* pBack) const
{
    if (pColors == NULL)
        return;
    *pText = pColors->GetColor(27);
    *pBack = pColors->GetColor(20);
    if (pOwnerKey == NULL || m_nPrice == 0 || m_nPrice == QUOTE_NOVALUE)
        return;
    // The limits are tested before the reference price, because a limit price would otherwise
    // count as a plain rise or fall.
    if (m_nPrice == pOwnerKey->GetField(kUpLimitField)) {
        *pText = pColors->GetColor(347);
        *pBack = pColors->GetColor(31);
        return;
    }
    if (m_nPrice == pOwnerKey->GetField(kDownLimitField)) {
        *pText = pColors->GetColor(348);
        *pBack = pColors->GetColor(33);
        return;
    }
    const int nRef = pOwnerKey->GetField(kRefField);
    // With a reference of 5000, a price of 5010 takes colour 28 and 4990 takes 29; an equal price
    // or a missing reference keeps 27.
    if (nRef != QUOTE_NOVALUE && nRef > 0 && m_nPrice != nRef)
        *pText = pColors->GetColor(m_nPrice > nRef ? 28 : 29);
}
