/*
 * Reads and writes the installation's database settings as an INI file with one Database group.
 * Lees returns the defaults when the file is missing. Schrijf builds the text by hand instead of
 * going through QSettings, so that it can create the file with owner-only permissions first.
 */
#include "core/Installatie.h"
#include "core/modAlgemeen.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace kk {

QString Installatie::Bestand()
{
    QString env = qEnvironmentVariable("KNIKKAARTEN_INSTALLATIE");
    if (!env.isEmpty()) return env;
    return QDir(modAlgemeen::ProgrammaMap()).filePath(QStringLiteral("Installatie.ini"));
}

Installatie Installatie::Lees(const QString& bestand)
{
    Installatie i;
    if (!QFile::exists(bestand)) return i;
    QSettings s(bestand, QSettings::IniFormat);
    s.beginGroup(QStringLiteral("Database"));
    i.login = s.value(QStringLiteral("Login")).toString();
    i.wachtwoord = s.value(QStringLiteral("Wachtwoord")).toString();
    // A missing key keeps the driver default set in the struct.
    i.driver = s.value(QStringLiteral("Driver"), i.driver).toString();
    i.poort = s.value(QStringLiteral("Poort"), 0).toInt();
    i.socket = s.value(QStringLiteral("Socket")).toString();
    return i;
}

namespace {
// Backslashes are escaped before quotes, so the backslash added before a quote is not doubled; a"b
// becomes "a\"b", which QSettings unquotes again in Lees.
QString IniWaarde(const QString& w)
{
    QString t = w;
    t.replace('\\', QStringLiteral("\\\\")).replace('"', QStringLiteral("\\\""));
    return '"' + t + '"';
}
}

bool Installatie::Schrijf(const QString& bestand) const
{
    // Created with owner-only rights before anything is written, so the password is never
    // readable by others, not even for a moment.
    QFile::remove(bestand);
    // The permissions given to open apply only when it creates the file, which is why an existing
    // file is removed first.
    QFile f(bestand);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate,
                QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    QString tekst = QStringLiteral("[Database]\n");
    tekst += "Login=" + IniWaarde(login) + '\n';
    tekst += "Wachtwoord=" + IniWaarde(wachtwoord) + '\n';
    tekst += "Driver=" + IniWaarde(driver) + '\n';
    tekst += "Poort=" + QString::number(poort) + '\n';
    tekst += "Socket=" + IniWaarde(socket) + '\n';
    QByteArray bytes = tekst.toUtf8();
    // False on a short write as well as on a failed flush.
    return f.write(bytes) == bytes.size() && f.flush();
}

} // namespace kk
