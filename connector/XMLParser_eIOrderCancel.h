// CXMLParser_eIOrderCancel: cancels one futures or options conditional order
// through "eIOrderCancel.aspx", the page and form the securities side
// cancels through; nothing is kept in the mirror.
#pragma once

#include "connector/XMLParser_IOrderCancel.h"

using CXMLParser_eIOrderCancel = CXMLParser_IOrderCancel;
