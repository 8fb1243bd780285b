#pragma once
// The per-user settings of the desktop program, kept under the organisation key
// "Wendaxe". Every setting is declared once here with its section, key and default.

#include <QByteArray>
#include <QString>
#include <QStringList>

class QSettings;

struct SettingDef {
    const char* section;
    const char* key;
    const char* defaultValue;
};

namespace WendaxSetting {
// The event window's display switches.
inline constexpr SettingDef kCtlFlags{"settings", "ctlFlags", "T....."};
// The main toolbar's position and docking, saved when the main frame closes.
inline constexpr SettingDef kBars{"wendaxBars", "state", ""};
// The main frame's geometry.
inline constexpr SettingDef kFrameGeometry{"wendaxBars", "geometry", ""};
// The recent file list: keys File1 to File6.
inline constexpr const char* kRecentSection = "Recent File List";
}  // namespace WendaxSetting

class Settings {
public:
    // The store: the user's settings under "Wendaxe", or the file set with UseFile.
    static QSettings& Store();
    // Keeps the settings in an INI file instead (tests); an empty path returns to the user's store.
    static void UseFile(const QString& iniPath);

    static QString Get(const SettingDef& def);
    static void Set(const SettingDef& def, const QString& value);
    static QByteArray GetBytes(const SettingDef& def);
    static void SetBytes(const SettingDef& def, const QByteArray& value);

    static QStringList GetRecentFiles(int count);
    static void SetRecentFiles(const QStringList& files);
};
