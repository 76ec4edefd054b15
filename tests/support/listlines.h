/*
 * Builds a ResultLine from text, and turns a row of a list into its displayed text or its centre
 * in viewport coordinates, where simulated clicks go.
 */
#pragma once

#include "results/sortedlistbox.h"

#include <QTest>

namespace dunko::testing {

inline ResultLine asLine(std::string_view text) {
    ResultLine line;
    line.put(text);
    return line;
}

// The line as the player reads it.
inline QString lineText(const SortedListBox& list, int index) {
    return list.model()->index(index, 0).data().toString();
}

inline QPoint middleOfLine(const SortedListBox& list, int index) {
    return list.visualRect(list.model()->index(index, 0)).center();
}

} // namespace dunko::testing
