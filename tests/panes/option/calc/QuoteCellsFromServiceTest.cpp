// The quote grid draws its rows from the pane's computed cells. For every
// field the column-set editor and the shipped column sets offer and a symbol
// of each kind the list takes, the text and colour the cells give are those
// the key gives, after the build and after trades.
#include "tests/panes/quote/QuotePaneFixture.h"

#include "panes/option/calc/CalcFieldService.h"
#include "quotedata/QuoteCellTexts.h"

#include <memory>
#include <set>
#include <sstream>

namespace {

const char* const kSymbols[] = {"2330.TW", "0050.TW", "6488.TW", "0700.HK", "TSE.TW", "TSEADV.TW", "HSI.HK", "TWD.FX"};

class QuoteCellsFromServiceTest : public CQuotePaneFixture {
protected:
    // Every field of the editor's groups, as one title.
    CString EveryField()
    {
        CMUTitleMgr* pTitles = m_hub.GetTitleMgr();
        CStringArray names;
        CUIntArray groups;
        pTitles->GetFieldGroupNames(names, groups);
        std::set<int> fields {1, 2};
        for (int i = 0; i < pTitles->GetCount(); ++i) {
            // A copy the caller owns.
            const std::unique_ptr<CMUTitle> pTitle(pTitles->GetTitle(i));
            for (int nCol = 0; nCol < pTitle->GetCount(); ++nCol) {
                MUTitleField field {};
                if (!pTitle->GetTitleField(nCol, &field))
                    continue;
                for (int nField : field.m_nField) {
                    if (nField > 0)
                        fields.insert(nField);
                }
            }
        }
        for (INT_PTR i = 0; i < groups.GetSize(); ++i) {
            CUIntArray content;
            if (pTitles->GetFieldGroupContent(static_cast<int>(groups[i]), content)) {
                for (INT_PTR j = 0; j < content.GetSize(); ++j)
                    fields.insert(static_cast<int>(content[j]));
            }
        }
        CString strTitle;
        for (int nField : fields) {
            CString strField;
            strField.Format("%s%d", strTitle.IsEmpty() ? "" : ";", nField);
            strTitle += strField;
        }
        return strTitle;
    }

    // Each cell whose text or colour from the computed cells differs from the key's.
    std::string Differences(CTestQuotePane* pPane, const CUIntArray& fields)
    {
        std::ostringstream out;
        m_nCompared = 0;
        CCalcFieldService* pCells = pPane->GetCellMarks();
        for (const CQuoteRow& row : pPane->GetRows()) {
            const int nItem = row.nIndex;
            if (!row.IsSymbolRow() || pCells->FindRow(nItem) == NULL)
                continue;
            for (INT_PTR i = 0; i < fields.GetSize(); ++i) {
                CQuoteCellArgs args;
                args.pWnd = pPane->GetGrid(0);
                args.pColorSet = pPane->GetGridColorSet();
                args.nField = static_cast<int>(fields[i]);
                args.nItem = nItem;
                args.pKey = pPane->GetRowKey(row.strSymbol);
                args.pList = NULL;
                CString strKey;
                COLORREF crKey = 0;
                GetQuoteCellText(args, &strKey, &crKey);
                args.pCalc = pCells;
                CString strCells;
                COLORREF crCells = 0;
                GetQuoteCellText(args, &strCells, &crCells);
                ++m_nCompared;
                // A depth price without a value: the key's path leaves the text
                // empty, the cells keep the formatter's "--".
                const int f = args.nField;
                // The value ratio is the pane's, over its underlying list, which no key knows.
                if (f == 159 || f == 160)
                    continue;
                const BOOL bDepth = (f >= 22 && f <= 26) || (f >= 32 && f <= 36);
                if (bDepth && strKey.IsEmpty())
                    strKey = "--";
                if (strKey != strCells || crKey != crCells)
                    out << static_cast<LPCSTR>(row.strSymbol) << " " << f << ": \"" << static_cast<LPCSTR>(strKey)
                        << "\" " << crKey << " / \"" << static_cast<LPCSTR>(strCells) << "\" " << crCells << "\n";
            }
        }
        return out.str();
    }

    int m_nCompared = 0;
};

} // namespace

TEST_F(QuoteCellsFromServiceTest, EveryFieldShowsTheKeysTextAndColour)
{
    CString strCodes;
    for (const char* pszSymbol : kSymbols)
        strCodes += CString(strCodes.IsEmpty() ? "" : ",") + pszSymbol;
    const CString strTitle = EveryField();
    CTestQuotePane* pPane = Open(strCodes, 1, 1, strTitle);
    ASSERT_NE(pPane, nullptr);
    CUIntArray fields;
    for (int nStart = 0; nStart < strTitle.GetLength();) {
        const int nEnd = strTitle.Find(';', nStart);
        const int nCount = (nEnd < 0 ? strTitle.GetLength() : nEnd) - nStart;
        fields.Add(static_cast<UINT>(atoi(strTitle.Mid(nStart, nCount))));
        nStart = nEnd < 0 ? strTitle.GetLength() : nEnd + 1;
    }
    EXPECT_EQ(Differences(pPane, fields), "");
    // Every symbol the list holds has its computed cells.
    EXPECT_EQ(m_nCompared, static_cast<int>(std::size(kSymbols) * fields.GetSize()));
    for (const char* pszSymbol : {"2330.TW", "0050.TW", "0700.HK"})
        SendTrade(pszSymbol, 500);
    PumpUntilIdle();
    EXPECT_EQ(Differences(pPane, fields), "");
}
