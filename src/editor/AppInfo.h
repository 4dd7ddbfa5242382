// Fixed texts of the program.
#pragma once

#include <QString>

namespace AppInfo {

inline const QString Title = QStringLiteral("Nexolar PC Configuration Utility");
inline const QString VersionText = QStringLiteral("Version 1.2");
inline const QString RightsNotice =
    QStringLiteral("Copyright \u00A9 Kestrova Systems. All rights reserved.");
// The maker's web site; the link and its hint share it.
inline const QString WebAddress = QStringLiteral("https://www.kestrova.example/");

} // namespace AppInfo
