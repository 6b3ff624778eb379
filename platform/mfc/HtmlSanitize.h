// A page the browser view shows, rebuilt before the rich-text layout sees it:
// Qt's layout can take minutes or never end on nesting, spans and attributes
// no real page needs, so the page is parsed as a browser parses it and
// written again with only the tags and attributes the view draws, numbers
// checked, spans capped at the table's own columns, nesting and size
// bounded. Internal to the platform.
#pragma once

#include <QString>

constexpr int kHtmlTableDepthLimit = 8;
constexpr int kHtmlBlockDepthLimit = 64;
constexpr int kHtmlSpanLimit = 1000;
constexpr int kHtmlSizeLimit = 4 << 20;

QString ZulSanitizeHtml(const QString& strHtml);
