// Widening a list's columns to what they show.
#pragma once

class CListCtrl;

// Widens, never narrows, each of the first nColumns columns (-1: all) to its
// title and the texts of its first nRows rows (-1: all), as the header's and
// the list's own fonts draw them, with the cell's margins: no cell of those
// rows is cut.
void WidenListColumnsToText(CListCtrl* pList, int nColumns = -1, int nRows = -1);
