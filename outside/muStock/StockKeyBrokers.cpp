/*
 * Fills a pointer array with one newly allocated text row per broker range.
 */
#include "outside/muStock/StockKeyBrokers.h"

#include "outside/simmarket/SimBrokers.h"

void MuFillBrokerTable(CPtrArray& rows)
{
    for (const CSimBrokerRange& range : SimBrokerRanges()) {
        CString strFirst;
        // Padding keeps four digits: number 10 is written 0010.
        strFirst.Format("%04d", range.m_nFirst);
        CString strLast;
        strLast.Format("%04d", range.m_nLast);
        auto* pRow = new CStringArray;
        pRow->Add(strFirst);
        pRow->Add(strLast);
        pRow->Add(range.m_pszName);
        rows.Add(pRow);
    }
}
