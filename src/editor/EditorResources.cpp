#include "EditorResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the initializer, which must sit outside a namespace.
static void InitEditorQrc() {
    Q_INIT_RESOURCE(editor);
}

void EditorResources::Init() {
    static const bool done = (InitEditorQrc(), true);
    Q_UNUSED(done);
}
