// The other editions' named-page answers: a row of field texts per Row
// element, each field read by its attribute name ("" when absent), and the
// cells its rows share.
#pragma once

#include "platform/core/String.h"

#include <vector>

class CMutBaseRecItem;
class CXTPReportRecordItem;

typedef std::vector<CString> NamedQueryRow;

// The rows of an answer's text with the nNames fields ppNames names;
// FALSE for a text that is not XML.
BOOL ReadNamedQueryRows(const CString& strAnswer, const char* const* ppNames, size_t nNames, std::vector<NamedQueryRow>& rows);
// A number's text read, an empty or unreadable one as 0.
double NamedQueryNumber(const CString& strText);
// The date cell of a yyyymmdd text, "%Y/%m/%d"; an empty cell for no date.
CXTPReportRecordItem* NamedQueryDateCell(const CString& strDate);
CMutBaseRecItem* NamedQueryTextCell(const CString& strText);
