// The page document of the browser view: an element tree libxml2's HTML
// parser makes from the page's source. Each change writes the source back
// to the sink, while the sink lives. Internal to the platform.
#pragma once

#include "platform/core/HtmlDom.h"
#include "platform/core/String.h"

#include <functional>
#include <memory>

typedef std::function<void(const CString& strSource)> ZulHtmlSourceSink;

// NULL when the source cannot be parsed at all.
IHTMLDocument2* ZulParseHtmlDocument(const CString& strSource, std::weak_ptr<ZulHtmlSourceSink> sink);
