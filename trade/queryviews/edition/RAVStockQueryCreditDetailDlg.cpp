/*
 * Shows the entries behind one symbol's position in a grid that is filled by a single blocking
 * request. SetPosition must come before the dialog opens, because OnInitDialog builds the title
 * and sends the request from what it stored. OnCreate makes the grid, OnInitDialog places it and
 * sets its columns, then QueryPositions passes the answer to FillRows. Each row keeps a pointer
 * into m_entries, so the vector must not change while rows exist; ClearRows keeps that order for
 * both refilling and closing.
 */
#include "trade/queryviews/edition/RAVStockQueryCreditDetailDlg.h"

#include "base/AppContext.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/queryviews/edition/RAVStockQueryCreditDetailRec.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <iterator>
#include <utility>

BEGIN_MESSAGE_MAP(CRAVStockQueryCreditDetailDlg, CDialog)
    ON_WM_CREATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

const char kLayout[] = "ePositionList";
const UINT kTitle = 61155;
const UINT kErrorCodeLabel = 37438;
const UINT kErrorTextLabel = 37439;
const UINT kGridBitmap = 74;
const DWORD kGridStyle = 0x50810115;
const int kCentre = DT_CENTER | DT_VCENTER;
const int kRight = DT_RIGHT | DT_VCENTER;

#define DETAIL_COLUMN(item, caption, width, align) { RUNTIME_CLASS(CMutReportCol), item, caption, width, -1, true, align, false, true, true }

// Each line ties a record item to a caption string, a width and an alignment. The item values are
// cell indexes, so they must agree with the order in which CRAVStockQueryCreditDetailRec adds its
// cells.
const COLUMNDESC kColumns[] = {
    DETAIL_COLUMN(RAVQCD_DATE, 61060, 76, kCentre),
    DETAIL_COLUMN(RAVQCD_TYPE, 61006, 60, kCentre),
    DETAIL_COLUMN(RAVQCD_SYMBOL, 61007, 180, kCentre),
    DETAIL_COLUMN(RAVQCD_QTY, 61154, 60, kRight),
    DETAIL_COLUMN(RAVQCD_PRICE, 61111, 60, kRight),
    DETAIL_COLUMN(RAVQCD_VALUE, 61120, 64, kRight),
    DETAIL_COLUMN(RAVQCD_MARKETAMT, 61248, 60, kRight),
    DETAIL_COLUMN(RAVQCD_RENT2, 61267, 60, kRight),
    DETAIL_COLUMN(RAVQCD_RENT, 61259, 60, kRight),
    DETAIL_COLUMN(RAVQCD_UNFEE1, 61250, 60, kRight),
    DETAIL_COLUMN(RAVQCD_UNFEE2, 61249, 60, kRight),
    DETAIL_COLUMN(RAVQCD_RATIO, 61229, 60, kRight),
};

#undef DETAIL_COLUMN

}

CRAVStockQueryCreditDetailDlg::CRAVStockQueryCreditDetailDlg(CWnd* pParent)
    : CDialog(RAVCREDITDETAIL_TEMPLATE_ID, pParent), m_pReport(new CMutReportCtrl)
{
}

// Defined here because the header only declares CMutReportCtrl, and unique_ptr needs the complete
// type to delete it.
CRAVStockQueryCreditDetailDlg::~CRAVStockQueryCreditDetailDlg() = default;

void CRAVStockQueryCreditDetailDlg::SetPosition(const CString& strSymbol, const CString& strName, const TSAccountRecord* pAccount)
{
    m_strSymbol = strSymbol;
    m_strName = strName;
    // Just the pointer is kept. While it is null, QueryPositions returns FALSE before sending
    // anything.
    m_pAccount = pAccount;
}

int CRAVStockQueryCreditDetailDlg::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CDialog::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The grid starts with an empty rectangle because the template's controls do not exist yet
    // during WM_CREATE; PlaceReport sizes it later. Returning -1 makes the creation of the dialog
    // fail.
    return m_pReport->CreateReport(this, RAVCREDITDETAIL_GRID_ID, CRect(0, 0, 0, 0), kGridBitmap, kGridStyle) ? 0 : -1;
}

void CRAVStockQueryCreditDetailDlg::OnDestroy()
{
    // Rows go while the grid window still exists, before the base class handles the message.
    ClearRows();
    CDialog::OnDestroy();
}

BOOL CRAVStockQueryCreditDetailDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlaceReport();
    InitColumns();
    m_pReport->AdjustColumnWidths(TRUE, std::make_pair(-1, 10));
    SetWindowText(TitleText());
    // The result is ignored on purpose of control flow: a failed query leaves the grid empty and
    // the dialog still opens.
    QueryPositions();
    return TRUE;
}

CString CRAVStockQueryCreditDetailDlg::TitleText() const
{
    CString strSymbol = m_strSymbol;
    CString strName = m_strName;
    // Without a stored name, ConvertSymbol works on the local copies, so the members stay as
    // SetPosition left them.
    if (strName.IsEmpty())
        COrderUtil::ConvertSymbol(m_strSymbol, 0, strSymbol, strName);
    CString strTitle;
    strTitle.Format("%s : %s(%s)", CStrUtil::LoadResourceString(kTitle).GetString(), strSymbol.GetString(),
        strName.GetString());
    return strTitle;
}

void CRAVStockQueryCreditDetailDlg::PlaceReport()
{
    CWnd* pPlace = GetDlgItem(RAVCREDITDETAIL_PLACE_ID);
    if (pPlace == nullptr)
        return;
    // The placeholder control marks where the grid belongs. GetWindowRect gives screen
    // coordinates, while MoveWindow on a child expects the parent's client coordinates, hence the
    // conversion. Without the placeholder the grid keeps its empty rectangle.
    CRect rc;
    pPlace->GetWindowRect(&rc);
    pPlace->ShowWindow(SW_HIDE);
    ScreenToClient(&rc);
    m_pReport->MoveWindow(&rc, TRUE);
}

void CRAVStockQueryCreditDetailDlg::InitColumns()
{
    m_pReport->ClearReport();
    InitReportColumns(m_pReport.get(), kColumns, static_cast<int>(std::size(kColumns)));
    m_pReport->Populate();
}

BOOL CRAVStockQueryCreditDetailDlg::QueryPositions()
{
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
    CTSPtr<ITSParam> param;
    // The request takes one parameter, the symbol. The tests run from left to right, so param is
    // not used until it has been created.
    if (!object || m_pAccount == nullptr || ZKPCreateTSParam(&param) == 0 || !param || !param->SetCount(1)
        || !param->SetString(0, m_strSymbol))
        return FALSE;
    CTSPtr<ITSRequest> request;
    ZKP_ACCOUNT_INFO account {};
    // The request must exist before the account is added to it, and the account must be built
    // before that; any failed step ends the query without a message.
    if (ZKPRequest_MIXQueryData(object.Get(), &request, kLayout, param.Get()) == 0 || !request
        || !DealMgr()->BuildRequestAccInfo(object.Get(), &account, m_pAccount->m_strID, m_pAccount->m_strKey, '5')
        || request->AddAccount(&account) < 0)
        return FALSE;
    CTSPtr<ITSResult> result;
    if (!DealMgr()->HandleRequest(request.Get(), &result, 0, 1) || !result)
        return FALSE;
    // A result code other than 0 is an error. The translated text is preferred; failing that, the
    // raw code and text are shown together. If both are empty, no message appears and the data is
    // still handed to FillRows.
    if (result->GetResultCode() != 0) {
        CString strText;
        if (DealMgr()->XferErrorCode(result->GetErrorCode(), strText) && !strText.IsEmpty()) {
            ShowMessageStr(this, strText, MB_OK);
            return FALSE;
        }
        const CString strCode = result->GetErrorCode();
        const CString strError = result->GetErrorText();
        if (!strCode.IsEmpty() || !strError.IsEmpty()) {
            CString strMessage;
            strMessage.Format("%s:%s\n%s:%s", CStrUtil::LoadResourceString(kErrorCodeLabel).GetString(), strCode.GetString(),
                CStrUtil::LoadResourceString(kErrorTextLabel).GetString(), strError.GetString());
            ShowMessageStr(this, strMessage, MB_OK);
            return FALSE;
        }
    }
    return FillRows(result->GetData());
}

BOOL CRAVStockQueryCreditDetailDlg::FillRows(const CString& strAnswer)
{
    // Old rows go before the parse writes to m_entries, so an answer that does not parse leaves
    // the grid without rows.
    ClearRows();
    if (!ReadCreditPositions(strAnswer, nullptr, m_entries))
        return FALSE;
    // Rows are added once m_entries is complete: growing the vector afterwards could move its
    // elements and leave the rows with dangling pointers.
    for (const CREDIT_POSITION& entry : m_entries)
        m_pReport->AddRecord(new CRAVStockQueryCreditDetailRec(&entry));
    m_pReport->Populate();
    m_pReport->AdjustColumnWidths(TRUE, std::make_pair(0, 60));
    return TRUE;
}

void CRAVStockQueryCreditDetailDlg::ClearRows()
{
    // The grid may have no window, for example when its creation failed; then just the entries are
    // cleared.
    if (m_pReport->GetSafeHwnd() != NULL) {
        m_pReport->ResetContent();
        m_pReport->Populate();
    }
    // Last, because the rows removed above point into this vector.
    m_entries.clear();
}
