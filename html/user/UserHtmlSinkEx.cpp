#include "html/user/UserHtmlSinkEx.h"

#include "app/muApp.h"

IMPLEMENT_DYNCREATE(CUserHtmlSinkEx, CUserHtmlSink)

BEGIN_MESSAGE_MAP(CUserHtmlSinkEx, CUserHtmlSink)
    ON_WM_CREATE()
END_MESSAGE_MAP()

int CUserHtmlSinkEx::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUserHtmlSink::OnCreate(lpCreateStruct) == -1 || GetColorSetOf(this) == NULL)
        return -1;
    return 0;
}
