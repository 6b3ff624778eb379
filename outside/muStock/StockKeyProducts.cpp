#include "outside/muStock/StockKeyProducts.h"

#include "outside/simmarket/SimUniverse.h"

void MuFillProductTable(CPtrArray& rows)
{
    CSimUniverse universe;
    if (!universe.LoadDefault())
        return;
    for (const CSimProduct& product : universe.m_products) {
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
