/*
 * Formats and draws the two summary bands of an account report. The match band takes the helper's
 * totals through FormatNetSummary, which applies the user's net rule to the record itself, and
 * then colours and draws them. The credit band joins the helper's credit report with the ratio
 * kept in m_dRatio, so CalcMaintenanceRatio has to run before DrawCreditSummary for the band to
 * show a current ratio.
 */
#include "trade/reports/ReportSummary.h"

#include "outside/MUSProxy/MUSProxy.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/muTrade/AuthMatchSummary.h"
#include "outside/muTrade/OrderHelper.h"
#include "outside/muTrade/OrderUtil.h"
#include "platform/core/Exception.h"
#include "quotedata/CreditSummaryTable.h"
#include "quotedata/SummaryTable.h"
#include "trade/reports/ReportDataBase.h"
#include "trade/reports/ReportFonts.h"
#include "trade/reports/ReportFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

const UINT kFirstSummaryCaption = 50011;
const int kSummaryColumns = 6;
const int kUserInfoSetting = 24;
const int kUserInfoSize = 1024;
const int kLastPriceField = 48;
const UINT kFirstCreditCaption = 50020;
const int kCreditCells = 8;
const UINT kCreditStateTexts[] = { 50357, 50358, 50359, 50360 };
const size_t kAccountEntryOffset = 11;
const size_t kAccountNumberOffset = 22;
// Bounds the read of a field that fills its bytes without a NUL: the entry at 11 then stops where
// the number at 22 begins.
const size_t kAccountTextSize = 11;

CString Whole(double dValue)
{
    CString str;
    str.Format("%.0f", dValue);
    return str;
}

// The account record's text at nOffset, at most its field's length.
CString AccountText(const char* pAccount, size_t nOffset)
{
    return pAccount != NULL ? CString(pAccount + nOffset, static_cast<int>(strnlen(pAccount + nOffset, kAccountTextSize)))
                            : CString();
}

CString Amount(double dValue)
{
    return COrderUtil::ConvertNumber(Whole(dValue), -1);
}

} // namespace

// Cuts after the first '>' and then before the next '<': "<NetRule>1</NetRule>" becomes
// "1</NetRule>" and then "1".
CString CReportSummary::StripXmlElement(CString str)
{
    const int nOpen = str.Find('>');
    if (nOpen >= 0)
        str = str.Mid(nOpen + 1);
    const int nClose = str.Find('<');
    if (nClose >= 0)
        str = str.Left(nClose);
    return str;
}

int CReportSummary::ReadNetRule()
{
    char buffer[kUserInfoSize] = {};
    if (!MUSGetUserInfo(kUserInfoSetting, buffer, "NetRule", kUserInfoSize))
        return 0;
    // The text is read up to its NUL, so the last byte is forced to one in case the setting fills
    // the buffer. Text that is no number gives 0.
    buffer[kUserInfoSize - 1] = '\0';
    return std::atoi(StripXmlElement(buffer));
}

BOOL CReportSummary::FormatNetSummary(CAuthMatchSummary* pSum, CString* pRow1, CString* pRow2)
{
    if (pSum == NULL || pRow1 == NULL || pRow2 == NULL)
        return FALSE;
    if (ReadNetRule() == 1) {
        // The signs change in the record, so the caller's tests of w11 and w5 agree with the
        // texts. A second call on the same record would turn them back.
        for (double* pValue : { &pSum->w11, &pSum->w5, &pSum->w12, &pSum->w6 })
            *pValue = -*pValue;
    }
    const double row1[kSummaryColumns] = { pSum->w7, pSum->w1, pSum->w9, pSum->w3, pSum->w11, pSum->w5 };
    const double row2[kSummaryColumns] = { pSum->w8, pSum->w2, pSum->w10, pSum->w4, pSum->w12, pSum->w6 };
    for (int i = 0; i < kSummaryColumns; ++i) {
        pRow1[i] = Whole(row1[i]);
        pRow2[i] = Whole(row2[i]);
    }
    return TRUE;
}

void CReportSummary::DrawAuthMatchSummary(CDC* pDC, CReportDataBase* pData, CSummaryTable* pTable,
    COrderHelper* pHelper, LPCRECT prc, ColorSchemePtr pColors, CReportFonts* pFonts)
{
    if (pDC == NULL || pData == NULL || pTable == NULL || pHelper == NULL || prc == NULL || pFonts == NULL)
        return;
    pTable->SetDims(3, kSummaryColumns, 2);
    CAuthMatchSummary sum;
    if (!pHelper->AuthMatchCalcSummary(sum))
        return;
    CString row1[kSummaryColumns];
    CString row2[kSummaryColumns];
    if (!FormatNetSummary(&sum, row1, row2)) {
        for (int i = 0; i < kSummaryColumns; ++i)
            row1[i] = row2[i] = "0";
    }
    COLORREF colors[kSummaryColumns];
    for (int i = 0; i < kSummaryColumns; ++i)
        colors[i] = pData->GetSummaryColor(kFirstSummaryCaption + static_cast<UINT>(i), pColors, TRUE);
    // Tested after FormatNetSummary, so the net rule counts: with rule 1 a w11 of 300 is now -300
    // and takes the other colour. The buy row's sign decides the colour passed for the column.
    if (sum.w11 < 0)
        colors[4] = pData->GetSummaryColor(kFirstSummaryCaption + 4, pColors, FALSE);
    if (sum.w5 < 0)
        colors[5] = pData->GetSummaryColor(kFirstSummaryCaption + 5, pColors, FALSE);
    for (int i = 0; i < kSummaryColumns; ++i) {
        row1[i] = COrderUtil::ConvertNumber(row1[i], -1);
        row2[i] = COrderUtil::ConvertNumber(row2[i], -1);
    }
    pTable->SetTexts(row1, row2, colors);
    pTable->Draw(*prc, pDC, pFonts->GetTextFont(), pFonts->GetDigitFont(), kFirstSummaryCaption);
}

// Sums the positions into a numerator and a denominator. For a financing position of 1000 shares
// at a raw price of 5000 with 2 decimals, the value is 50 * 1000 = 50000; against a dAmount1 of
// 30000 the ratio is about 1.67. Short sales work the other way round, with their value in the
// denominator.
double CReportSummary::CalcMaintenanceRatio(COrderHelper* pHelper, CStockkeyPoolMgr* pPool)
{
    CCreditVector* pPositions = pHelper != NULL ? pHelper->ViewLayoutCredit() : NULL;
    if (pPositions == NULL)
        return 0;
    double dNum = 0;
    double dDen = 0;
    try {
        for (CCredit& position : *pPositions) {
            // The loop runs by reference, so the converted symbol is written back into the
            // helper's position.
            position.strSymbol = GetKWSymbol(position.strSymbol);
            CStockKey* pKey = NULL;
            if (pPool != NULL) {
                // The symbol is added before it is looked up, so one new to the pool can be found
                // as well.
                pPool->AddPoolStockKey(position.strSymbol, FALSE, TRUE, TRUE);
                pKey = pPool->GetPoolStockKey(position.strSymbol);
            }
            double dPrice = 0;
            int nDecimals = 0;
            if (pKey != NULL) {
                pKey->UpdateQuote();
                const int nLast = pKey->GetField(kLastPriceField);
                // A missing price counts as 0, as does a missing key; the position's amounts still
                // enter the sums.
                dPrice = nLast != MU_NOVALUE ? nLast : 0;
                nDecimals = pKey->GetDecimalPt();
            }
            const double dValue = dPrice / std::pow(10.0, nDecimals) * position.nQuantity;
            if (position.nKind == MUT_CREDIT_FINANCING) {
                dNum += dValue;
                dDen += position.dAmount1;
            } else if (position.nKind == MUT_CREDIT_SHORTSALE) {
                dNum += position.dAmount1 + position.dAmount2;
                dDen += dValue;
            }
        }
        if (dDen != 0)
            m_dRatio = dNum / dDen;
    } catch (CException* pException) {
        // MFC exceptions are caught by pointer and must be deleted by the catcher. The ratio drops
        // to 0 rather than keeping an earlier figure.
        pException->Delete();
        m_dRatio = 0;
    }
    return m_dRatio;
}

// pTexts must have room for eight texts. A negative status means no credit data: the first two
// texts are still filled, five become dashes and the state text is empty.
BOOL CReportSummary::FormatCreditSummary(COrderHelper* pHelper, const char* pAccount, CString* pTexts, int* pnStatus) const
{
    CBookReport report;
    if (pHelper == NULL || pTexts == NULL || !pHelper->CreditSummary(report))
        return FALSE;
    const BOOL bNoData = report.nStatus < 0;
    pTexts[0] = AccountText(pAccount, kAccountEntryOffset) + " - " + AccountText(pAccount, kAccountNumberOffset);
    pTexts[1] = Amount(report.c6) + " (" + Amount(report.c7) + ")";
    if (bNoData) {
        for (int i : { 2, 3, 4, 6, 7 })
            pTexts[i] = "--";
        pTexts[5].Empty();
    } else {
        // The percent signs are passed as arguments, so they need no escaping. A c5 of 25.5 and a
        // ratio of 1.6667 give "25.50% (166.67%)".
        pTexts[2].Format("%.2f%s%.2f%s", report.c5, "% (", m_dRatio * 100, "%)");
        pTexts[3] = Amount(report.c1);
        pTexts[4] = Amount(report.c2);
        // A status above 3 takes the fourth text; a negative one never gets here, so the index
        // stays within the table.
        pTexts[5].LoadString(kCreditStateTexts[std::min(report.nStatus, 3)]);
        pTexts[6] = Amount(report.c3);
        pTexts[7] = Amount(report.c4);
    }
    if (pnStatus != NULL)
        *pnStatus = report.nStatus;
    return TRUE;
}

void CReportSummary::DrawCreditSummary(CDC* pDC, CReportDataBase*, CCreditSummaryTable* pTable, COrderHelper* pHelper,
    LPCRECT prc, const char* pAccount, void*, COLORREF clr, CReportFonts* pFonts)
{
    if (pDC == NULL || pTable == NULL || prc == NULL || pFonts == NULL)
        return;
    pTable->SetDims(3, kCreditCells, 1);
    CString texts[kCreditCells];
    int nStatus = -1;
    // Without a summary nothing is drawn, and the band keeps what was there before.
    if (!FormatCreditSummary(pHelper, pAccount, texts, &nStatus))
        return;
    COLORREF colors[kCreditCells];
    for (COLORREF& color : colors)
        color = clr;
    pTable->SetTexts(texts, colors);
    // The last argument is FALSE for states 1 and 2 alone; an account without credit data passes
    // TRUE.
    pTable->Draw(*prc, pDC, pFonts->GetTextFont(), pFonts->GetDigitFont(), kFirstCreditCaption,
        nStatus != 1 && nStatus != 2);
}
