#include "trade/reports/ReportSummary.h"

#include "outside/MUSProxy/MUSProxy.h"
#include "outside/muTrade/AuthMatchSummary.h"
#include "outside/muTrade/OrderHelper.h"
#include "outside/muTrade/OrderUtil.h"
#include "quotedata/SummaryTable.h"
#include "trade/reports/ReportDataBase.h"
#include "trade/reports/ReportFonts.h"

#include <cstdlib>

namespace {

const UINT kFirstSummaryCaption = 50011;
const int kSummaryColumns = 6;
const int kUserInfoSetting = 24;
const int kUserInfoSize = 1024;

CString Whole(double dValue)
{
    CString str;
    str.Format("%.0f", dValue);
    return str;
}

} // namespace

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
    buffer[kUserInfoSize - 1] = '\0';
    return std::atoi(StripXmlElement(buffer));
}

BOOL CReportSummary::FormatNetSummary(CAuthMatchSummary* pSum, CString* pRow1, CString* pRow2)
{
    if (pSum == NULL || pRow1 == NULL || pRow2 == NULL)
        return FALSE;
    if (ReadNetRule() == 1) {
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
