/*
 * Splits the type string at line feeds and returns the field at the enum's position.
 */
#include "docview/DocTemplate.h"

#include <QStringList>

QString DocTemplate::GetDocString(Field field) const
{
    const QStringList parts = m_typeString.split('\n');
    return field < parts.size() ? parts[field] : QString();
}
