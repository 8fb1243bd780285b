#pragma once
// Conversions between the core's std::string texts and paths and Qt's strings.
// Texts of event and race files are UTF-8 when they decode as such, else Latin-1.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringDecoder>

#include <string>

inline QString ToQ(const std::string& s)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(QByteArrayView(s.data(), static_cast<qsizetype>(s.size())));
    if (decoder.hasError()) return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
    return text;
}

inline QString ToQ(const char* s) { return ToQ(std::string(s ? s : "")); }

inline std::string FromQ(const QString& s) { return s.toStdString(); }

inline QString PathToQ(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

inline std::string PathFromQ(const QString& path) { return QFile::encodeName(path).toStdString(); }
