// List widgets used as the list boxes and check list boxes of the windows.
#pragma once

#include <QListWidget>

// The row of the selected item, or -1. The current row alone does not count:
// Qt gives a list a current row on focus without selecting anything.
int SelectedIndex(const QListWidget* list);

// Selects one row (or none for -1) without raising the list's signals.
void SelectIndexSilently(QListWidget* list, int row);

bool IsChecked(const QListWidget* list, int row);
// Sets a check mark without raising the list's signals.
void SetCheckedSilently(QListWidget* list, int row, bool checked);
