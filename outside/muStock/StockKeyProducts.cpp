/*
 * Builds the product and underlying tables from the default universe, which is loaded anew for
 * each fill. The allocated rows pass to the caller's array, and a failed load leaves that array
 * untouched.
 */
#include "outside/muStock/StockKeyProducts.h"

#include "outside/simmarket/SimUniverse.h"

#include <set>

void MuFillProductTable(CPtrArray& rows)
{
    CSimUniverse universe;
    if (!universe.LoadDefault())
        return;
    for (const CSimProduct& product : universe.m_products) {
        // A multiplier of 50 is listed as "50" and as "50.0".
        CString points;
        points.Format("%ld", static_cast<long>(product.m_nMultiplier));
        CString value;
        value.Format("%.1f", static_cast<double>(product.m_nMultiplier));
        auto* pRow = new CStringArray;
        for (const CString& text : {product.m_strProduct, points, value, product.m_strName, product.m_strUnderlying})
            pRow->Add(text);
        rows.Add(pRow);
    }
}

void MuFillUnderlyingTable(CPtrArray& rows)
{
    CSimUniverse universe;
    if (!universe.LoadDefault())
        return;
    std::set<CString> listed;
    for (const CSimProduct& product : universe.m_products) {
        // insert reports FALSE for a code already listed, so products sharing an underlying give
        // one row, placed at the first of them.
        if (product.m_strUnderlying.IsEmpty() || !listed.insert(product.m_strUnderlying).second)
            continue;
        // The code serves as the name until an instrument matches; the loop runs on, so the last
        // match wins.
        CString strName = product.m_strUnderlying;
        for (const CSimInstrument& instrument : universe.m_instruments)
            if (instrument.m_strCode == product.m_strUnderlying)
                strName = instrument.m_strName;
        auto* pRow = new CStringArray;
        pRow->Add(product.m_strUnderlying);
        pRow->Add(strName);
        rows.Add(pRow);
    }
}
