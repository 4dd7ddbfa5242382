/*
 * Helpers over QListWidget that read the selected row and the check marks. They change the
 * selection or a check mark inside a QSignalBlocker, so the list's connected handlers do not run
 * for changes made by code.
 */
#include "ListControls.h"

#include <QSignalBlocker>

int SelectedIndex(const QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    // With several items selected, the row of the first entry that selectedItems() returns is
    // used.
    return selected.isEmpty() ? -1 : list->row(selected.constFirst());
}

void SelectIndexSilently(QListWidget* list, int row)
{
    const QSignalBlocker blocker(list);
    if (row < 0) {
        list->clearSelection();
        // clearSelection leaves a current row in place; setting -1 removes that too, so no row
        // stays highlighted as current.
        list->setCurrentRow(-1);
        return;
    }
    list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

bool IsChecked(const QListWidget* list, int row)
{
    // item() returns null for a row outside the list, so callers must pass a row that exists; the
    // same holds in SetCheckedSilently.
    return list->item(row)->checkState() == Qt::Checked;
}

void SetCheckedSilently(QListWidget* list, int row, bool checked)
{
    const QSignalBlocker blocker(list);
    list->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}
