// The trade fields a time-and-sales settings page offers: the regular codes
// 2 to 9 and 11 (10 is never offered) and, for the alert layout (UI type 1),
// the alert fields -1 to -9. A list entry carries a regular code as it is and
// an alert code as 11 - code (12 to 20). The alert layout's field lists are
// "AlertSelectField" and "AlertCheckField", every other layout's
// "SelectField" and "CheckField".
#pragma once

#include "panes/tick/RUVModeData.h"
#include "platform/core/String.h"

#include <span>
#include <vector>

class RUVFieldTable {
public:
    static std::span<const int> RegularCodes();
    static constexpr int FIRST_ALERT_CODE = -1;
    static constexpr int LAST_ALERT_CODE = -9;

    // String 42002 + code without its "%", or string 63596 - code.
    static CString LabelOf(int nCode);
    static DWORD_PTR ItemDataOf(int nCode);
    static int CodeOf(DWORD_PTR nItemData);

    static std::vector<CString>& SelectFields(RUVModeData& data, int nUIType);
    static std::vector<CString>& CheckFields(RUVModeData& data, int nUIType);
};
