#include "EditorResources.h"

#include <QtGlobal>

namespace {
// The sizes that packaging/icons/make-icons.py draws.
constexpr int IconSizes[] = {16, 32, 48, 64, 128, 256};
} // namespace

// Q_INIT_RESOURCE declares the initializer, which must sit outside a namespace.
static void InitEditorQrc()
{
    Q_INIT_RESOURCE(editor);
}

void EditorResources::Init()
{
    static const bool done = (InitEditorQrc(), true);
    Q_UNUSED(done);
}

QIcon EditorResources::AppIcon()
{
    Init();
    QIcon icon;
    for (const int size : IconSizes)
        icon.addFile(QStringLiteral(":/icons/nexolar-config-%1.png").arg(size), QSize(size, size));
    return icon;
}
