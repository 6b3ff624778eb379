#include "panes/tick/BrokerQuoteItem.h"

#include "app/util/ColorSet.h"
#include "outside/muStock/StockKey.h"

CBrokerQuoteItem::CBrokerQuoteItem()
{
    Reset();
}

void CBrokerQuoteItem::Reset()
{
    m_strCode.Empty();
    m_strName.Empty();
    m_strShortName.Empty();
    m_strExtra[0].Empty();
    m_strExtra[1].Empty();
    m_dVolume = 0;
    m_nPrice = MU_NOVALUE;
    m_nInfoKind = 1;
}

void CBrokerQuoteItem::Set(CString strCode, double dVolume, int nPrice)
{
    m_strCode = strCode;
    m_dVolume = dVolume;
    m_nPrice = nPrice;
}

CBrokerQuoteItem& CBrokerQuoteItem::SetInfoKind(int nKind)
{
    m_nInfoKind = nKind;
    return *this;
}

void CBrokerQuoteItem::LoadNames(CStockKey* pKey, BOOL bFull)
{
    if (pKey == NULL || m_strCode.IsEmpty())
        return;
    CStringArray values;
    const BOOL bFound = CStockKey::GetInfoStringArray(m_nInfoKind, m_strCode, values, 0, 0);
    if (m_nInfoKind == 5) {
        if (!bFound) {
            m_strName = m_strShortName = m_strCode;
        } else if (values.GetSize() >= 2) {
            m_strName = m_strShortName = values.GetAt(1);
        }
        return;
    }
    if (!bFound || values.GetSize() < 4)
        return;
    m_strName = values.GetAt(1);
    if (bFull) {
        m_strExtra[0] = values.GetAt(2);
        m_strExtra[1] = values.GetAt(3);
    }
}

void CBrokerQuoteItem::GetTexts(CString astr[4], BOOL bFlag, CStockAttr* pAttr) const
{
    if (bFlag)
        return;
    astr[0] = m_strName;
    if (pAttr != NULL && pAttr->GetSymbolType() == 12)
        astr[1].Format(pAttr->GetEMGStockFormat(MU_FIELD_TICKVOL, m_dVolume), m_dVolume);
    else
        astr[1].Format("%.0f", m_dVolume);
    if (m_nInfoKind == 5)
        GetPriceText(&astr[2], pAttr);
}

void CBrokerQuoteItem::GetPriceText(CString* pOut, CStockAttr* pAttr) const
{
    pOut->Empty();
    if (pAttr != NULL && m_nPrice != MU_NOVALUE)
        pAttr->GetPriceString(m_nPrice, *pOut);
}

void CBrokerQuoteItem::GetColors(CColorSet* pColorSet, CStockKey* pKey, COLORREF* pText, COLORREF* pBack) const
{
    if (pColorSet == NULL)
        return;
    int nText = 27;
    int nBack = 20;
    if (pKey != NULL && m_nPrice != MU_NOVALUE) {
        const int nRef = pKey->GetField(MU_FIELD_REF);
        if (m_nPrice == pKey->GetField(MU_FIELD_LIMITUP)) {
            nBack = 31;
            nText = 347;
        } else if (m_nPrice == pKey->GetField(MU_FIELD_LIMITDOWN)) {
            nBack = 33;
            nText = 348;
        } else if (nRef != MU_NOVALUE && nRef > 0) {
            nText = m_nPrice > nRef ? 28 : m_nPrice < nRef ? 29 : 27;
        }
    }
    *pText = pColorSet->GetColor(nText);
    *pBack = pColorSet->GetColor(nBack);
}
