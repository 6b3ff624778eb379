// A page's markup bounded before the HTML parser reads it: the parser
// recurses and scans its open elements for each tag, so a page of nested
// tags could end the program or stall it for minutes. Each tag is read as the
// parser reads it and written again; a start tag past the nesting bound, or
// past the page's count of tags, goes (its text stays), and a tag keeps its
// first attributes only. Internal to the platform.
#pragma once

#include <string>
#include <string_view>

constexpr int kHtmlOpenLimit = 256;
constexpr int kHtmlFormattingLimit = 8;
constexpr int kHtmlAttributeLimit = 64;
constexpr int kHtmlTagLimit = 60000;

// PNCUT, when given, grows by the tags and attributes that went.
std::string ZulBoundHtmlTags(std::string_view page, int* pnCut = nullptr);
