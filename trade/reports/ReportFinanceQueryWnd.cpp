#include "trade/reports/ReportFinanceQueryWnd.h"

#include "base/KeyPoolName.h"
#include "base/MainWindow.h"
#include "platform/kit/XTPReportNotify.h"
#include "trade/reports/ReportViewBase.h"
#include "trade/reports/ReportWndFrame.h"

#include <cstring>

namespace {

const int kCreditColor = 150;
const int kInfoLines = 4;
const char kPositionsCode[] = "F023";
const char kDetailsCode[] = "F024";
const char kSummaryCode[] = "F031";
const char kHoldingCode[] = "F011";

// A block's records, or nothing when it holds none or they cannot be copied.
template <typename T>
std::vector<T> CopyRecords(IVEXTDFBlock* pBlock)
{
    const int nCount = pBlock->GetRecordCount();
    const int nSize = pBlock->GetRecordSize() * nCount;
    if (nSize <= 0 || pBlock->GetRecordSize() != sizeof(T))
        return {};
    std::vector<T> records(static_cast<size_t>(nCount));
    if (!pBlock->CopyRecords(records.data(), nSize))
        return {};
    return records;
}

CCredit CreditOf(const TDFRecord_F023& record)
{
    CCredit credit;
    credit.strSymbol = CString(record.szSymbol, static_cast<int>(strnlen(record.szSymbol, sizeof(record.szSymbol))));
    credit.nQuantity = record.nQuantity;
    credit.nKind = record.nKind;
    credit.dAmount1 = record.nAmount1;
    credit.dAmount2 = record.nAmount2;
    credit.dPrice = record.dPrice;
    credit.nDate = record.nDate;
    credit.dRatio = record.dRatio;
    return credit;
}

} // namespace

IMPLEMENT_DYNAMIC(CReportFinanceQueryWnd, CReportWndBase)

BEGIN_MESSAGE_MAP(CReportFinanceQueryWnd, CReportWndBase)
    ON_MESSAGE(VEX_WM_NOTIFY, OnVexQueryReady)
    ON_MESSAGE(WM_REPORT_REFRESH, OnMuRefresh)
    ON_NOTIFY(XTP_NM_REPORT_HEADER_RCLICK, kReportID, OnReportHeaderMenu)
    ON_NOTIFY(NM_RCLICK, kReportID, OnReportHeaderMenu)
END_MESSAGE_MAP()

CReportFinanceQueryWnd::CReportFinanceQueryWnd()
    : CReportWndBase(kReportID, kQueryType, kInfoLines)
    , m_hTdfQuery(0)
    , m_tdfRequest {}
{
}

CReportFinanceQueryWnd::~CReportFinanceQueryWnd()
{
    VEXCancel(m_hTdfQuery);
    VEXRelease(m_hTdfQuery);
}

void CReportFinanceQueryWnd::StartReport()
{
    m_pool.Init(ZUL_KEYPOOL_NAME);
    if (GetHost() == NULL)
        return;
    LoadFonts();
    // The message query follows the first notice the subscription brings.
    if (SetupDataKind() && GetHost()->SubscribeQueryMessages(kQueryType, m_strSubscribedID, m_strSubscribedKey))
        SendQuery();
}

void CReportFinanceQueryWnd::CleanMsgResult()
{
    m_helper.CleanMsgData();
    m_helper.CleanMsgStatus();
}

void CReportFinanceQueryWnd::CleanRows()
{
    m_helper.CleanCredit();
    m_helper.CleanHolding();
    CleanMsgResult();
}

BOOL CReportFinanceQueryWnd::LoadQueryRequest(const std::vector<std::string>& codes)
{
    CReportViewBase* pHost = GetHost();
    CString strName;
    CString strEntry;
    CString strAccount;
    CString strKey;
    if (pHost == NULL || !pHost->GetQueryInfo(strName, strEntry, strAccount, strKey, kQueryType) || strAccount.IsEmpty())
        return FALSE;
    CString strCodes;
    for (const std::string& code : codes)
        strCodes += (strCodes.IsEmpty() ? "" : ",") + CString(code.c_str());
    CopyReportField(m_tdfRequest.szName, sizeof(m_tdfRequest.szName), strName);
    CopyReportField(m_tdfRequest.szEntry, sizeof(m_tdfRequest.szEntry), strEntry);
    CopyReportField(m_tdfRequest.szAccount, sizeof(m_tdfRequest.szAccount), strAccount);
    CopyReportField(m_tdfRequest.szCodes, sizeof(m_tdfRequest.szCodes), strCodes);
    return TRUE;
}

void CReportFinanceQueryWnd::SetQueryCodes(const std::string* pCodes, int nCount)
{
    m_codes.assign(pCodes, pCodes + (pCodes != NULL && nCount > 0 ? nCount : 0));
}

BOOL CReportFinanceQueryWnd::SendQuery()
{
    VEXRelease(m_hTdfQuery);
    m_hTdfQuery = 0;
    return VEXQueryTDF(&m_tdfRequest, &m_hTdfQuery);
}

std::shared_ptr<CFinanceQueryData> CReportFinanceQueryWnd::MakeDataKind(int nSalesMenuKind)
{
    if (nSalesMenuKind != 0)
        return std::make_shared<CFinanceQueryPreData>(&m_report, &m_fonts);
    return std::make_shared<CFinanceDetailPreData>(&m_report, &m_fonts);
}

BOOL CReportFinanceQueryWnd::SetupDataKind()
{
    IMainWindow* pFrame = GetMainWindowOf(this);
    if (m_report.GetSafeHwnd() == NULL || pFrame == NULL)
        return FALSE;
    m_report.ClearReport();
    std::shared_ptr<CFinanceQueryData> pData = MakeDataKind(pFrame->GetSalesMenuType());
    const std::vector<std::string> codes = pData->GetQueryCodes();
    SetQueryCodes(codes.data(), static_cast<int>(codes.size()));
    if (!LoadQueryRequest(m_codes) || !LoadAccountKey())
        return FALSE;
    ShowDataKind(pData);
    return TRUE;
}

void CReportFinanceQueryWnd::Reset()
{
    VEXCancel(m_hTdfQuery);
    m_tdfRequest = VEXParamQueryTDF {};
    CReportWndBase::Reset();
}

LRESULT CReportFinanceQueryWnd::OnMuRefresh(WPARAM, LPARAM)
{
    if (!ClearRows())
        return 0;
    VEXCancel(m_hTdfQuery);
    m_hTdfQuery = 0;
    m_tdfRequest.nFlag = 1;
    if (!SendQuery())
        return 0;
    m_bQueryPending = RestartMsgQuery() != FALSE;
    return m_bQueryPending ? 1 : 0;
}

void CReportFinanceQueryWnd::ShowMsgResult()
{
    // The message data feed the match summary alone; the rows stay.
    InvalidateRect(m_rcSummary, FALSE);
}

void CReportFinanceQueryWnd::LoadAnswer(IVEXTDF* pTDF)
{
    CBookReport report;
    CCreditVector positions;
    m_helper.CleanHolding();
    // Every code is looked for: an answer without one table still gives the
    // tables after it.
    for (const std::string& strCode : m_codes) {
        IVEXTDFBlock* pBlock = NULL;
        if (!pTDF->GetBlock(strCode.c_str(), &pBlock) || pBlock == NULL)
            continue;
        const std::string code = pBlock->GetCode();
        if (code == kPositionsCode) {
            for (const TDFRecord_F023& record : CopyRecords<TDFRecord_F023>(pBlock))
                positions.push_back(CreditOf(record));
        } else if (code == kDetailsCode) {
            for (const TDFRecord_F024& record : CopyRecords<TDFRecord_F024>(pBlock))
                positions.push_back(CreditOf(record.position));
        } else if (code == kHoldingCode) {
            const std::vector<TDFRecord_F011> holdings = CopyRecords<TDFRecord_F011>(pBlock);
            m_helper.SetRecordHoldingTDF(holdings.data(), static_cast<int>(holdings.size()));
        } else if (code == kSummaryCode && pBlock->GetHeaderSize() == sizeof(TDFHeader_F031)) {
            TDFHeader_F031 header {};
            if (pBlock->CopyHeader(&header, sizeof(header))) {
                report.nStatus = header.nStatus;
                report.c1 = header.dFinancingLimit;
                report.c2 = header.dFinancingLeft;
                report.c3 = header.dShortLimit;
                report.c4 = header.dShortLeft;
                report.c5 = header.dRatio;
                report.c6 = header.dLoan;
                report.c7 = header.dCollateral;
            }
        }
    }
    m_helper.SetCredit(report, positions);
    if (m_data)
        m_data->LoadData(&m_helper, &m_pool, m_colors, m_nScrollCode, m_nScrollPos, TRUE);
    m_summary.CalcMaintenanceRatio(&m_helper, &m_pool);
    InvalidateBands();
}

LRESULT CReportFinanceQueryWnd::OnVexQueryReady(WPARAM wParam, LPARAM lParam)
{
    const unsigned long hQuery = static_cast<unsigned long>(lParam);
    if (wParam != 0 || hQuery == 0 || hQuery != m_hTdfQuery)
        return 0;
    IVEXTDF* pTDF = NULL;
    if (!VEXGetInterfaceQueryTDF(hQuery, &pTDF) || pTDF == NULL || pTDF->GetState() != VEX_TDF_STATE_COMPLETE) {
        if (pTDF != NULL && GetHost() != NULL)
            GetHost()->ShowQueryError(0, static_cast<int>(pTDF->GetState()));
        VEXRelease(hQuery);
        m_hTdfQuery = 0;
        return 0;
    }
    LoadAnswer(pTDF);
    VEXRelease(hQuery);
    m_hTdfQuery = 0;
    return 1;
}

void CReportFinanceQueryWnd::OnQuoteShown()
{
    // The band shows the new ratio now, not at its next repaint.
    const double dBefore = m_summary.GetMaintenanceRatio();
    if (m_summary.CalcMaintenanceRatio(&m_helper, &m_pool) != dBefore)
        InvalidateRect(m_rcInfo, FALSE);
}

void CReportFinanceQueryWnd::DrawBands(CDC* pDC)
{
    m_summary.DrawCreditSummary(pDC, m_data.get(), &m_creditTable, &m_helper, m_rcInfo,
        reinterpret_cast<const char*>(&m_tdfRequest), &m_pool, m_colors->GetColor(kCreditColor), &m_fonts);
    if (m_data)
        m_summary.DrawAuthMatchSummary(pDC, m_data.get(), &m_infoTable, &m_helper, m_rcSummary, m_colors, &m_fonts);
}

BOOL CReportFinanceQueryWnd::FormatCreditSummary(CString* pTexts, int* pnStatus)
{
    return m_summary.FormatCreditSummary(&m_helper, reinterpret_cast<const char*>(&m_tdfRequest), pTexts, pnStatus);
}
