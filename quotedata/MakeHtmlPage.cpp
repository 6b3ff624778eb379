/*
 * Joins both parts unchanged; strBody must bring its own body tags.
 */
#include "quotedata/MakeHtmlPage.h"

CString MakeHtmlPage(const CString& strHead, const CString& strBody)
{
    return "<html><head>" + strHead + "</head>" + strBody + "</html>";
}
