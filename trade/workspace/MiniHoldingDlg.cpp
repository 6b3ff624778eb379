/*
 * Shows securities holdings in one of three kinds and lets the user switch between them. The kind
 * lives in the row model: SetKind swaps the model, lays out the columns to match and shows the
 * last answer again without a query. Answers go through the base's BuildRows, which uses whichever
 * model is current.
 */
#include "trade/workspace/MiniHoldingDlg.h"

#include "outside/muUtil/StrUtil.h"
#include "trade/editions/HoldingQuery.h"
#include "trade/reports/TreeReportHeader.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <iterator>

namespace {

// The constructor's model, InitColumns and the first entry of kKinds, whose caption the button
// shows at first, have to agree on this kind.
const int kFirstKind = 2;
// TPM_RETURNCMD makes the menu return the chosen item's id instead of sending a command, and
// OnKindButton passes that id on as the kind.
const UINT kMenuFlags = TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON;
// The kind menu: holdings kind and caption.
const std::pair<int, UINT> kKinds[] = {{2, 59511}, {11, 59512}, {9, 59513}};

#define COL(n, caption, flag, align, visible) \
    { RUNTIME_CLASS(CMutReportCol), n, caption, 60, -1, flag, align, false, visible, true }
// The parent is an index into kNodes, so inserting or moving a node means renumbering the children
// that point past it.
#define NODE(n, caption, flag, align, parent) \
    { COL(n, caption, flag, align, true), &kNodes[parent] }

// The symbol, then the previous and current lots of cash, margin and short.
const COLUMNDESC kStockColumns[] = {
    COL(0, 59500, true, 4, true), COL(1, 59510, false, 6, true), COL(2, 59506, false, 6, true),
    COL(3, 59510, false, 6, true), COL(4, 59506, false, 6, true), COL(5, 59510, false, 6, true),
    COL(6, 59507, false, 6, true),
};
// Node 0 is the hidden root. Nodes 1 and 5 to 10 have no children and match the seven
// kStockColumns in order and caption; nodes 2 to 4 only group them.
const TREEHEADERDESC kNodes[] = {
    {COL(0, 0, false, 1, false), nullptr},
    NODE(1, 59500, true, 4, 0),
    NODE(2, 59501, false, 5, 0),
    NODE(3, 59502, false, 5, 0),
    NODE(4, 59503, false, 5, 0),
    NODE(5, 59510, false, 6, 2),
    NODE(6, 59506, false, 6, 2),
    NODE(7, 59510, false, 6, 3),
    NODE(8, 59506, false, 6, 3),
    NODE(9, 59510, false, 6, 4),
    NODE(10, 59507, false, 6, 4),
};
const COLUMNDESC kShareColumns[] = {
    COL(0, 59500, true, 4, true), COL(1, 59510, true, 6, true), COL(2, 59506, true, 6, true),
};

}

CMiniHoldingDlg::CMiniHoldingDlg()
    : CMiniHoldingBaseDlg(MINIHOLD_TEMPLATE_ID, MINIHOLD_NOTICE_KIND, MakeHoldingModel(kFirstKind))
{
    m_bColorSet = TRUE;
}

BOOL CMiniHoldingDlg::OnInitDialog()
{
    const BOOL bDone = CMiniHoldingBaseDlg::OnInitDialog();
    // BuildKindMenu sets the caption only on a button that has a window, so it runs after the base
    // has set the dialog up.
    BuildKindMenu();
    return bDone;
}

void CMiniHoldingDlg::DoDataExchange(CDataExchange* pDX)
{
    CMiniHoldingBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, MINIACC_KIND_ID, m_wndKind);
}

BOOL CMiniHoldingDlg::AcceptAccount(const TSAccountRecord& account) const
{
    return account.m_nType == 0 || account.m_nType == ZKP_ACCKIND_STOCK || account.m_nType == 4;
}

BOOL CMiniHoldingDlg::MakeRequest(ITSObject* pObject, CTSPtr<ITSRequest>& request)
{
    ZKP_QUERY_INFO2 info {GetActiveTradeDate(0), m_bAutoRefresh ? 1 : 0};
    return ZKPRequest_QueryHolding(pObject, &request, &info) != 0;
}

BOOL CMiniHoldingDlg::ReadResult(ITSResult* pResult)
{
    CTSPtr<ITSResultHolding> holdings;
    if (ZKPResult_QueryHolding(pResult, &holdings) == 0 || !holdings)
        return FALSE;
    BuildRows(holdings.Get());
    return TRUE;
}

void CMiniHoldingDlg::InitColumns()
{
    // Kind 2 uses the two-level header, and its columns are added only if that header was
    // installed.
    if (GetKind() == kFirstKind) {
        if (InstallTreeReportHeader(m_pReport.get(), kNodes, static_cast<int>(std::size(kNodes)), kStockColumns,
                static_cast<int>(std::size(kStockColumns))))
            InitReportColumns(m_pReport.get(), kStockColumns, static_cast<int>(std::size(kStockColumns)));
        return;
    }
    // An earlier kind 2 may have left the tree header in place, so the other kinds put in a flat
    // one first.
    m_pReport->SetReportHeader(new CCustomReportHeader(m_pReport.get(), m_pReport->GetColumns()));
    InitReportColumns(m_pReport.get(), kShareColumns, static_cast<int>(std::size(kShareColumns)));
}

void CMiniHoldingDlg::BuildKindMenu()
{
    m_wndKind.Reset();
    // The item id is the kind itself, so no table is needed to translate the choice.
    for (const auto& [nKind, nText] : kKinds)
        m_wndKind.AppendItem(MF_STRING, static_cast<UINT_PTR>(nKind), CStrUtil::LoadResourceString(nText));
    if (m_wndKind.GetSafeHwnd() != NULL)
        m_wndKind.SetWindowText(CStrUtil::LoadResourceString(kKinds[0].second));
}

void CMiniHoldingDlg::OnKindButton()
{
    if (m_wndKind.GetSafeHwnd() == NULL)
        return;
    CRect rc;
    m_wndKind.GetWindowRect(&rc);
    SetKind(static_cast<int>(m_wndKind.TrackMenu(this, kMenuFlags, rc.left, rc.bottom)));
}

void CMiniHoldingDlg::SetKind(int nKind)
{
    if (m_pReport->GetSafeHwnd() == NULL)
        return;
    ClearRows();
    std::shared_ptr<CMiniHoldingModel> model = MakeHoldingModel(nKind);
    // An unknown kind only empties the grid: the old model and its columns stay.
    if (model == nullptr) {
        m_pReport->Populate();
        return;
    }
    m_pReport->GetColumns()->Clear();
    // The model is replaced before InitColumns, which reads the kind from it to choose the layout.
    m_model = model;
    InitColumns();
    for (const auto& [nMenuKind, nText] : kKinds)
        if (nMenuKind == nKind)
            m_wndKind.SetWindowText(CStrUtil::LoadResourceString(nText));
    if (!ShowLastResult())
        m_pReport->Populate();
}
