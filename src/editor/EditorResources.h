// The resources compiled into the editor: the help text and the window icon.
#pragma once

#include <QIcon>
#include <QString>

namespace EditorResources {

inline const QString HelpText = QStringLiteral(":/help/HelpText.txt");

// Registers the resources; they live in a static library, so the linker
// would otherwise drop them. Safe to call more than once.
void Init();

// The program's icon, with a picture drawn for each size from 16 to 256 pixels.
QIcon AppIcon();

} // namespace EditorResources
