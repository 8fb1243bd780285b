/*
 * Reads and writes settings through one lazily created QSettings store, which UseFile can swap for
 * an INI file or drop, so that the next Store() call recreates the user's store. Each setting is
 * addressed as section/key from its SettingDef. The recent file list is kept as numbered keys
 * starting at File1.
 */
#include "platform/Settings.h"

#include <QSettings>

#include <memory>

namespace {

std::unique_ptr<QSettings>& StorePtr()
{
    static std::unique_ptr<QSettings> store;
    return store;
}

// For kCtlFlags this gives "settings/ctlFlags".
QString FullKey(const SettingDef& def) { return QString::fromLatin1(def.section) + '/' + def.key; }

}  // namespace

QSettings& Settings::Store()
{
    auto& store = StorePtr();
    if (!store) store = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "Wendaxe", "Wendax");
    return *store;
}

void Settings::UseFile(const QString& iniPath)
{
    auto& store = StorePtr();
    if (iniPath.isEmpty()) store.reset();
    else store = std::make_unique<QSettings>(iniPath, QSettings::IniFormat);
}

QString Settings::Get(const SettingDef& def)
{
    return Store().value(FullKey(def), QString::fromLatin1(def.defaultValue)).toString();
}

void Settings::Set(const SettingDef& def, const QString& value) { Store().setValue(FullKey(def), value); }

QByteArray Settings::GetBytes(const SettingDef& def) { return Store().value(FullKey(def)).toByteArray(); }

void Settings::SetBytes(const SettingDef& def, const QByteArray& value) { Store().setValue(FullKey(def), value); }

QStringList Settings::GetRecentFiles(int count)
{
    QStringList files;
    // Empty or missing numbers are skipped rather than ending the loop, so a gap at File2 still
    // returns File3.
    for (int i = 1; i <= count; ++i) {
        QString f = Store().value(QString("%1/File%2").arg(WendaxSetting::kRecentSection).arg(i)).toString();
        if (!f.isEmpty()) files << f;
    }
    return files;
}

void Settings::SetRecentFiles(const QStringList& files)
{
    // The whole section is removed first, so entries past the new list's length do not survive.
    // sync writes the list out at once.
    Store().remove(WendaxSetting::kRecentSection);
    for (int i = 0; i < files.size(); ++i)
        Store().setValue(QString("%1/File%2").arg(WendaxSetting::kRecentSection).arg(i + 1), files[i]);
    Store().sync();
}
