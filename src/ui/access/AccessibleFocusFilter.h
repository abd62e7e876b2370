// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Keeps screen readers on the control that has the keyboard. Qt's item views report a focus
// move to their current item whenever it changes, even while another control has the focus:
// choosing a list in the channel tree moves the grid's current row, and a reader would then
// jump from the tree node it was reading to a grid cell. The filter drops such focus reports
// of an item view that does not have the focus, and when a view takes the focus it also
// reports its current item, as the one the keys act on. Everything else passes unchanged.
namespace AccessibleFocusFilter {

// Installs the filter once for the application (further calls do nothing).
void Install();

} // namespace AccessibleFocusFilter
