// The alert-condition block of a settings page: a table of descriptors, one
// a control (a condition's check box, or a delta spin box carrying one of
// its values), that exchanges, loads, enables and collects the conditions.
#pragma once

#include "outside/muUI/DeltaSpinBox.h"
#include "panes/signal/SignalModeData.h"
#include "platform/mfc.h"
#include "platform/mfc/Button.h"

#include <array>
#include <span>
#include <vector>

struct AlertCondCtrl {
    enum { CHECK_BOX, DELTA_SPIN };
    int nCondID;
    // 2 marks a value control, never a condition.
    int nCondType;
    int nCtrlType;
    int nCtrlID;
    // The check box a value belongs to; -1 for a check box.
    int nParentID;
    // Into the page's check boxes or spin boxes.
    int nIndex;
    // Exchanged with the spin box.
    int nValue;
    int nMin;
    int nMax;
    int nDecimals;
    // What the spin box shows without a stored condition; kept apart from
    // the exchanged value so that restoring defaults shows it again.
    int nDefault;
};
using ConditionCtrlDesc = AlertCondCtrl;

class CConditionControls {
public:
    CConditionControls(CWnd* pPage, std::span<CButton> checks, std::span<CDeltaSpinBox> spins);

    // The signal pane's conditions, two a market (1 Taiwan, 7 Hong Kong, 8
    // the mainland): kind 0 a volume threshold, kind 1 a count of 3 to 10.
    // The ids come in that order, kind 0 before kind 1 in each market.
    static std::vector<AlertCondCtrl> SignalConditionTable(const std::array<int, 6>& checkIDs,
        const std::array<int, 6>& spinIDs);
    // The steps of the signal conditions' three volume spins.
    static void SetSignalDeltas(std::span<CDeltaSpinBox> spins);
    // A descriptor's value starts at its default.
    void SetTable(std::vector<AlertCondCtrl> table);
    const std::vector<AlertCondCtrl>& GetTable() const { return m_table; }
    bool IsEmpty() const { return m_table.empty(); }

    // The controls with the descriptors' values; the values of the checked
    // conditions checked against their ranges.
    void Exchange(CDataExchange* pDX);
    // Each condition's check box and values from its first record, or
    // unchecked with the defaults; then the values enabled by their boxes.
    void LoadConditions(const std::vector<AlertCondItem>& conditions);
    // The value boxes of check box nCheckID: enabled while it is enabled and checked.
    void EnableValues(int nCheckID);
    // The check boxes of the exchanges the login is entitled to enabled, the
    // rest disabled; unchanged when the exchange list is not there.
    void EnableByEntitlement();
    struct EntitledExchange {
        int nID;
        CString strName;
    };
    // The exchanges of the exchange list that the login is entitled to;
    // FALSE, and none, when the list is not there.
    static BOOL GetEntitledExchanges(std::vector<EntitledExchange>& entitled);
    // One record a condition, in table order; an unchecked one keeps the
    // values of its last record in EXISTING.
    std::vector<AlertCondItem> SaveConditions(const std::vector<AlertCondItem>& existing) const;

private:
    CButton* CheckOf(const AlertCondCtrl& ctrl) const;
    CDeltaSpinBox* SpinOf(const AlertCondCtrl& ctrl) const;
    bool HasControl(const AlertCondCtrl& ctrl) const;

    CWnd* m_pPage;
    std::span<CButton> m_checks;
    std::span<CDeltaSpinBox> m_spins;
    std::vector<AlertCondCtrl> m_table;
};
