#include "connector/TextList.h"

CString JoinText(const CStringArray& items, char chSeparator)
{
    CString text;
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        if (i > 0)
            text += chSeparator;
        text += items[i];
    }
    return text;
}
