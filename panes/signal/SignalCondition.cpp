#include "panes/signal/SignalCondition.h"

void FillSignalPlaceholders(const std::vector<int>& values, CString& strText)
{
    for (size_t i = values.size(); i-- > 0;) {
        CString mark;
        mark.Format("%%%d", static_cast<int>(i + 1));
        CString value;
        value.Format("%d", values[i]);
        strText.Replace(mark, value);
    }
}
