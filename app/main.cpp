#include "app/Version.h"
#include "platform/afx.h"

#include <cstdio>

int main()
{
    CString text;
    text.Format("zulKOR %s", ZUL_VERSION_TEXT);
    std::printf("%s\n", static_cast<LPCTSTR>(text));
    return 0;
}
