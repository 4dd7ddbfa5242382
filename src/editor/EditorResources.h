// The resources compiled into the editor: the help text.
#pragma once

#include <QString>

namespace EditorResources {

inline const QString HelpText = QStringLiteral(":/help/HelpText.txt");

// Registers the resources; they live in a static library, so the linker
// would otherwise drop them. Safe to call more than once.
void Init();

} // namespace EditorResources
