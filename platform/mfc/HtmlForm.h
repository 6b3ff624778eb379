// The forms of a page's source as the browser view fills and submits them:
// it runs no scripts, so the form is sent as the browser sends it when its
// submit button is pressed. Internal to the platform.
#pragma once

#include "platform/core/String.h"

#include <string>
#include <utility>
#include <vector>

// What a submitted form sends: its action as written (empty: the page's own
// address), whether it posts, and its fields form-urlencoded.
struct CHtmlFormSubmit {
    CString strAction;
    BOOL bPost = FALSE;
    std::string body;
};

// The names of each form's INPUT elements, form by form in page order.
std::vector<std::vector<CString>> ZulHtmlFormInputNames(const CString& strSource);
// The named inputs of form nForm take the values; strFilled is the source
// with them, submit what the form then sends: its named inputs (checkboxes
// and radio buttons only when checked, no buttons), selects and text areas.
// FALSE for a form the page does not have.
BOOL ZulHtmlFillForm(const CString& strSource, int nForm, const std::vector<std::pair<CString, CString>>& values,
    CString& strFilled, CHtmlFormSubmit& submit);
