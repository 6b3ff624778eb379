/*
 * Owns one view object in a variant whose active alternative doubles as its kind, and passes calls
 * on to it through std::visit. The constructor makes the object alone; its window comes later
 * through Create, so a holder can exist for a view that is not shown.
 */
#include "panes/QuickReportViewHolder.h"

#include "panes/reports/QuickReportPane.h"
#include "trade/workspace/MiniFutOptPositionDlg.h"
#include "trade/workspace/MiniTradePaneDlg.h"
#include "trade/workspace/MiniHKHoldingDlg.h"
#include "trade/workspace/MiniHoldingDlg.h"
#include "trade/workspace/MiniWebDlg.h"

#include <type_traits>

// The pointer type assigned selects the variant's alternative, and GetKind() casts that index
// back, so the enum and the variant must list the classes in the same order. nHtmlKind reaches
// only the HTML view.
CQuickReportViewHolder::CQuickReportViewHolder(Kind nKind, int nHtmlKind)
{
    switch (nKind) {
    case REPORT:
        m_view = std::make_unique<CQuickReportPane>();
        break;
    case STOCK_HOLDING:
        m_view = std::make_unique<CMiniHoldingDlg>();
        break;
    case FUTOPT_POSITIONS:
        m_view = std::make_unique<CMiniFutOptPositionDlg>();
        break;
    case HK_STOCK_HOLDING:
        m_view = std::make_unique<CMiniHKHoldingDlg>();
        break;
    case HTML:
        m_view = std::make_unique<CMiniWebDlg>(nHtmlKind);
        break;
    case MINI_TRADE:
        m_view = std::make_unique<CMiniTradePaneDlg>();
        break;
    }
}

// Defaulted here because unique_ptr needs complete view classes to delete them, and the header
// only declares them.
CQuickReportViewHolder::CQuickReportViewHolder(CQuickReportViewHolder&&) noexcept = default;
CQuickReportViewHolder& CQuickReportViewHolder::operator=(CQuickReportViewHolder&&) noexcept = default;
CQuickReportViewHolder::~CQuickReportViewHolder() = default;

// The result is an int because -1 is no Kind: test it before casting. Layouts 6 and 7 both give
// HTML, so the kind alone does not tell them apart.
int CQuickReportViewHolder::KindOfLayout(int nLayout)
{
    switch (nLayout) {
    case 0:
    case 1:
    case 2:
        return REPORT;
    case 3:
        return STOCK_HOLDING;
    case 4:
        return FUTOPT_POSITIONS;
    case 5:
        return HK_STOCK_HOLDING;
    case 6:
    case 7:
        return HTML;
    case 8:
        return MINI_TRADE;
    default:
        return -1;
    }
}

CWnd* CQuickReportViewHolder::GetWnd() const
{
    return std::visit([](const auto& p) -> CWnd* { return p.get(); }, m_view);
}

BOOL CQuickReportViewHolder::Create(CWnd* pParent)
{
    return std::visit(
        [pParent](const auto& p) -> BOOL {
            using T = std::decay_t<decltype(*p)>;
            // These two classes take a second argument; if constexpr compiles only the call that
            // fits each class.
            if constexpr (std::is_same_v<T, CMiniFutOptPositionDlg> || std::is_same_v<T, CMiniHoldingDlg>)
                return p->Create(pParent, TRUE);
            else
                return p->Create(pParent);
        },
        m_view);
}

void CQuickReportViewHolder::RefreshByConnection()
{
    std::visit(
        [](const auto& p) {
            using T = std::decay_t<decltype(*p)>;
            // The web view shows its page whatever the connection.
            if constexpr (std::is_same_v<T, CQuickReportPane>)
                p->RefreshService();
            else if constexpr (!std::is_same_v<T, CMiniWebDlg>)
                p->RefreshByConnection();
        },
        m_view);
}
