// One view of the quick report pane: an object of one of the pane's six
// view classes, owned, its class the tag the pane's layouts choose by.
#pragma once

#include "platform/mfc.h"

#include <memory>
#include <variant>

class CMiniFutOptPositionDlg;
class CMiniTradePaneDlg;
class CMiniHKHoldingDlg;
class CMiniWebDlg;
class CMiniHoldingDlg;
class CQuickReportPane;

class CQuickReportViewHolder {
public:
    // The classes, in the order the pane makes them.
    enum Kind { REPORT, STOCK_HOLDING, FUTOPT_POSITIONS, HK_STOCK_HOLDING, HTML, MINI_TRADE };

    explicit CQuickReportViewHolder(Kind nKind, int nHtmlKind = 3);
    CQuickReportViewHolder(CQuickReportViewHolder&&) noexcept;
    CQuickReportViewHolder& operator=(CQuickReportViewHolder&&) noexcept;
    ~CQuickReportViewHolder();

    Kind GetKind() const { return static_cast<Kind>(m_view.index()); }
    // The view class a layout shows; -1 for a layout that shows none.
    static int KindOfLayout(int nLayout);
    // The object's window, made or not.
    CWnd* GetWnd() const;
    // Its dialog made as a child of the pane.
    BOOL Create(CWnd* pParent);
    // What it shows for the active trade service's connection.
    void RefreshByConnection();

    template <class T> T* Get() const
    {
        const auto* p = std::get_if<std::unique_ptr<T>>(&m_view);
        return p != nullptr ? p->get() : nullptr;
    }

private:
    std::variant<std::unique_ptr<CQuickReportPane>, std::unique_ptr<CMiniHoldingDlg>,
        std::unique_ptr<CMiniFutOptPositionDlg>, std::unique_ptr<CMiniHKHoldingDlg>,
        std::unique_ptr<CMiniWebDlg>, std::unique_ptr<CMiniTradePaneDlg>>
        m_view;
};
