#include "app/Eerstegebruik.h"

#include "core/Database.h"
#include "core/Installatie.h"
#include "core/Runwaarden.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "schema/Aanvullendetabellen.h"
#include "schema/Begintekst.h"
#include "schema/Tabeldefinitie.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <cstdio>

namespace kk {

namespace {

void Zeg(const QString& t) { std::fprintf(stderr, "%s\n", qPrintable(t)); }

QString NieuwWachtwoord()
{
    static const char tekens[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    QString w;
    for (int i = 0; i < 24; ++i) w += QChar(tekens[QRandomGenerator::system()->bounded(int(sizeof tekens - 1))]);
    return w;
}

// The first line of a file as the program reads it, without its line end; false when the file
// cannot be read.
bool LeesEersteRegel(const QString& pad, QString* regel)
{
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly)) return false;
    QString r = QString::fromUtf8(f.readLine());
    while (r.endsWith('\n') || r.endsWith('\r')) r.chop(1);
    *regel = r;
    return true;
}

bool SchrijfRegel(const QString& pad, const QString& regel)
{
    QFile f(pad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write((regel + "\r\n").toUtf8()) > 0;
}

} // namespace

int Eerstegebruik(const Eerstegebruikopties& o)
{
    static const QRegularExpression naamvorm(QStringLiteral("^[A-Za-z0-9_]{1,32}$"));
    if (!naamvorm.match(o.database).hasMatch() || !naamvorm.match(o.gebruiker).hasMatch()) {
        Zeg(QStringLiteral("Ongeldige naam van database of gebruiker"));
        return 2;
    }
    // A shop's own server, set by hand, is never written over: its account's password would be
    // lost and the program would open the private database instead.
    const QString anders = AndereServerinstellingen(o);
    if (!anders.isEmpty()) {
        std::printf("%s\n", qPrintable(anders));
        std::fflush(stdout);
        return 0;
    }
    modAlgemeen::ZetProgrammaMap(o.programmamap);
    QDir().mkpath(o.programmamap);
    QString installatiebestand = QDir(o.programmamap).filePath(QStringLiteral("Installatie.ini"));

    try {
        // The administrator reaches the private server through its socket.
        DbVerbinding beheer;
        Installatie standaard;
        beheer.Open(modKnikkaarten::Verbindingstekst(QStringLiteral("root"), QString(), standaard.driver,
                                                     QStringLiteral("localhost"), QStringLiteral("mysql"), 0,
                                                     o.socket));
        bool nieuw = beheer.Vraag(QStringLiteral("select SCHEMA_NAME from information_schema.SCHEMATA where SCHEMA_NAME=?"),
                                  {o.database}).rijen.isEmpty();
        if (nieuw) {
            beheer.Uitvoeren("CREATE DATABASE `" + o.database + "` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci");
            Zeg("Database " + o.database + " aangemaakt");
        }

        Installatie inst = Installatie::Lees(installatiebestand);
        if (inst.login != o.gebruiker || inst.wachtwoord.isEmpty()) {
            inst = Installatie();
            inst.login = o.gebruiker;
            inst.wachtwoord = NieuwWachtwoord();
        }
        inst.poort = o.poort;
        inst.socket.clear();
        // The account is (re)made with the password of the settings file, so both agree.
        for (const char* host : {"localhost", "127.0.0.1"}) {
            QString wie = "'" + o.gebruiker + "'@'" + QString::fromLatin1(host) + "'";
            beheer.Uitvoeren("DROP USER IF EXISTS " + wie);
            beheer.Uitvoeren("CREATE USER " + wie + " IDENTIFIED BY '" + inst.wachtwoord + "'");
            beheer.Uitvoeren("GRANT ALL PRIVILEGES ON `" + o.database + "`.* TO " + wie);
            if (o.testrechten) beheer.Uitvoeren("GRANT ALL PRIVILEGES ON `kt\\_test\\_%`.* TO " + wie);
        }
        beheer.Close();
        if (!inst.Schrijf(installatiebestand)) {
            Zeg("Kan " + installatiebestand + " niet schrijven");
            return 1;
        }

        if (!SchrijfRegel(QDir(o.programmamap).filePath(QStringLiteral("Knikkaarten.ini")), o.database + "@" + o.server)) {
            Zeg("Kan " + QDir(o.programmamap).filePath(QStringLiteral("Knikkaarten.ini")) + " niet schrijven");
            return 1;
        }
        QString taal = QDir(o.programmamap).filePath(QStringLiteral("Taal.ini"));
        if (!QFile::exists(taal) && !SchrijfRegel(taal, QStringLiteral("DU"))) {
            Zeg("Kan " + taal + " niet schrijven");
            return 1;
        }

        // The tables, through the program's own definitions; those there already stay.
        using namespace modKnikkaarten;
        OpenProgrammaverbinding(inst, o);
        DbVerbinding& v = Verbinding;
        VulTabelnamen();
        int gemaakt = 0;
        QSet<QString> bestaand;
        const auto tabellen = v.Vraag(QStringLiteral("select upper(TABLE_NAME) as TABEL from information_schema.TABLES "
                                                     "where TABLE_SCHEMA=?"),
                                      {o.database});
        const int tabel = tabellen.Kolom(QStringLiteral("TABEL"));
        for (const auto& rij : tabellen.rijen) bestaand.insert(rij.value(tabel).toString());
        for (int i = 1; i <= 15; ++i) {
            QString naam = Tabelnamen[i].toUpper();
            if (bestaand.contains(naam)) continue;
            MaakTabel(naam);
            ++gemaakt;
        }
        if (gemaakt) Zeg(QStringLiteral("%1 tabellen aangemaakt").arg(gemaakt));
        // The tables the waybills and the stock share with other systems, where the shop has none.
        kk::schema::AanvullendeTabellenMaken(v);
        // Tables made by an earlier version lack the look-up indexes.
        if (int indexen = IndexenAanvullen()) Zeg(QStringLiteral("%1 indexen toegevoegd").arg(indexen));
        // The program's texts: all of them in a new text table, in one in use those it lacks,
        // without changing a text that is there.
        if (!o.teksten.isEmpty()) {
            bool ok = false;
            int regel = 0;
            QList<Tekstregel> teksten = LeesTekstbestand(o.teksten, &ok, &regel);
            if (!ok) {
                Zeg(QStringLiteral("Kan de teksten niet lezen: %1, regel %2").arg(o.teksten).arg(regel));
                return 1;
            }
            int aangevuld = 0;
            const int toegevoegd = LaadTeksten(teksten, &aangevuld);
            if (toegevoegd) Zeg(QStringLiteral("%1 teksten toegevoegd").arg(toegevoegd));
            if (aangevuld) Zeg(QStringLiteral("%1 teksten aangevuld").arg(aangevuld));
        }
        v.Close();
    } catch (const DbFout& f) {
        Zeg("Database: " + f.melding);
        return 1;
    }
    return 0;
}

QString AndereServerinstellingen(const Eerstegebruikopties& o)
{
    const QDir map(o.programmamap);
    const QString knikkaarten = map.filePath(QStringLiteral("Knikkaarten.ini"));
    const QString installatie = map.filePath(QStringLiteral("Installatie.ini"));
    QStringList anders;
    if (QFile::exists(knikkaarten)) {
        QString regel;
        if (!LeesEersteRegel(knikkaarten, &regel))
            anders << QStringLiteral("Knikkaarten.ini is niet te lezen");
        // An empty line names no server: there is nothing to keep.
        else if (!regel.isEmpty() && regel != o.database + '@' + o.server)
            anders << QStringLiteral("Knikkaarten.ini: %1").arg(regel);
    }
    if (QFile::exists(installatie)) {
        QFile f(installatie);
        const QSettings s(installatie, QSettings::IniFormat);
        if (!f.open(QIODevice::ReadOnly) || s.status() != QSettings::NoError) {
            anders << QStringLiteral("Installatie.ini is niet te lezen");
        } else {
            const Installatie inst = Installatie::Lees(installatie);
            // Without an account and a password the file names nothing, and holds nothing to lose.
            QStringList wat;
            if (!inst.login.isEmpty() || !inst.wachtwoord.isEmpty()) {
                // The account and the port are not shown: the file is its owner's only.
                if (inst.login != o.gebruiker) wat << QStringLiteral("een ander account");
                if (!inst.socket.isEmpty() && inst.socket != o.socket) wat << QStringLiteral("een ander socket");
                if (inst.poort != o.poort) wat << QStringLiteral("een andere poort");
            }
            if (!wat.isEmpty()) anders << QStringLiteral("Installatie.ini: ") + wat.join(QStringLiteral(", "));
        }
    }
    if (anders.isEmpty()) return {};
    return QStringLiteral("De instellingen in %1 noemen een andere server dan de private (%2): ze blijven zoals ze zijn")
        .arg(QDir::toNativeSeparators(o.programmamap), anders.join(QStringLiteral("; ")));
}

void OpenProgrammaverbinding(const Installatie& inst, const Eerstegebruikopties& o)
{
    modKnikkaarten::ZetDatabaseplaats({o.database, o.server});
    modKnikkaarten::Verbinding.Open(modKnikkaarten::Verbindingstekst(inst.login, inst.wachtwoord, inst.driver, o.server,
                                                                     o.database, inst.poort, inst.socket),
                                    {modKnikkaarten::Sessiemodus()});
}

} // namespace kk
