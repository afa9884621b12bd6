// Start-up: command line, settings files, version check, parameters and company details.
#include "core/Afdrukken.h"
#include "core/Database.h"
#include "core/Dialogen.h"
#include "core/MDIKnikkaarten.h"
#include "core/Register.h"
#include "core/Runwaarden.h"
#include "core/Vertaal.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>

namespace {
QString programmaMap;
QString testbestand;
// Testmodus stores 0 or 1 here after its first look, and ZetTestbestand sets it back to -1 so that
// the marker is looked for again.
int testmodus = -1;  // -1: not yet worked out

// Gives the first line of the file read as UTF-8, without its trailing CR or LF. A file that
// cannot be opened gives an empty text, the same as an empty first line; only gelezen tells the
// two apart.
QString EersteRegel(const QString& pad, bool* gelezen = nullptr)
{
    QFile f(pad);
    if (gelezen) *gelezen = false;
    if (!f.open(QIODevice::ReadOnly)) return QString();
    if (gelezen) *gelezen = true;
    QString regel = QString::fromUtf8(f.readLine());
    while (regel.endsWith('\n') || regel.endsWith('\r')) regel.chop(1);
    return regel;
}
}

namespace modAlgemeen {

// Pads each part to two digits, so 1.2.3 shows as "01.02.03". VersieVoorDatabase gives the same
// parts unpadded.
QString ProgrammaVersie()
{
    return QStringLiteral("%1.%2.%3")
        .arg(KK_VERSIE_MAJOR, 2, 10, QChar('0'))
        .arg(KK_VERSIE_MINOR, 2, 10, QChar('0'))
        .arg(KK_VERSIE_REVISIE, 2, 10, QChar('0'));
}

QString VersieVoorDatabase()
{
    return QStringLiteral("%1.%2.%3").arg(KK_VERSIE_MAJOR).arg(KK_VERSIE_MINOR).arg(KK_VERSIE_REVISIE);
}

// Compares major, minor and revision in that order, and the first part that differs decides. A
// missing part reads 0, and equal versions give false. For example, "1.10.0" against 1.9.5 has an
// equal major, then 10 > 9, so it gives true. Reading stops after nine digits, so the value fits
// in a long long.
bool DatabaseIsNieuwer(const QString& databaseversie, int major, int minor, int revisie)
{
    QStringList delen = databaseversie.split('.');
    const int programma[3] = {major, minor, revisie};
    for (int i = 0; i < 3; ++i) {
        QString deel = delen.value(i);
        long long waarde = 0;
        int j = 0;
        // A part counts by its leading digits; one that does not begin with a digit is 0.
        while (j < deel.size() && deel[j].isDigit() && j < 9) waarde = waarde * 10 + deel[j++].digitValue();
        if (waarde != programma[i]) return waarde > programma[i];
    }
    return false;
}

// Whatever ZetProgrammaMap set comes first; while it is empty, the executable's folder is used.
QString ProgrammaMap()
{
    if (!programmaMap.isEmpty()) return programmaMap;
    return QCoreApplication::applicationDirPath();
}

void ZetProgrammaMap(const QString& map) { programmaMap = map; }

// The ini file carries the executable's base name and lives in ProgrammaMap; a nameless executable
// gives "Knikkaarten.ini".
QString Instellingenbestand()
{
    QString naam = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    if (naam.isEmpty()) naam = QStringLiteral("Knikkaarten");
    return QDir(ProgrammaMap()).filePath(naam + ".ini");
}

// The path set by ZetTestbestand comes first, then the environment variable, then the fixed
// default.
QString Testbestand()
{
    if (!testbestand.isEmpty()) return testbestand;
    QString env = qEnvironmentVariable("KNIKKAARTEN_CHECKBESTAND");
    return env.isEmpty() ? QStringLiteral("/etc/knikkaarten/check.it") : env;
}

void ZetTestbestand(const QString& pad)
{
    testbestand = pad;
    testmodus = -1;
}

// The whole folder is scanned only when the exact path does not exist, and the last name that
// matches wins. Test mode needs the first line to start with "oke" in any case, so "Oke, test"
// counts.
bool Testmodus()
{
    if (testmodus < 0) {
        // The name is matched without regard to case: the marker is placed by hand.
        QString pad = Testbestand();
        QFileInfo info(pad);
        QString gevonden;
        if (info.exists()) {
            gevonden = pad;
        } else if (QDir map = info.dir(); map.exists()) {
            for (const QString& naam : map.entryList(QDir::Files))
                if (naam.compare(info.fileName(), Qt::CaseInsensitive) == 0) gevonden = map.filePath(naam);
        }
        testmodus = !gevonden.isEmpty() && EersteRegel(gevonden).left(3).toUpper() == QLatin1String("OKE");
    }
    return testmodus == 1;
}

// Gives false when updater.exe is not in the program folder or cannot be started. It runs with the
// program folder as its working directory.
bool StartUpdater()
{
    QString pad = QDir(ProgrammaMap()).filePath(QStringLiteral("updater.exe"));
    if (!QFile::exists(pad)) return false;
    // Started directly, never through a shell.
    return QProcess::startDetached(pad, {}, ProgrammaMap());
}

} // namespace modAlgemeen

namespace modKnikkaarten {

// The checks run in order. "versie", "update" and "setup" must be the whole line, in any case.
// "ACCESS" anywhere in the line wins over setup, so "setup access" starts Lokaal.
Opstartsoort KiesOpstart(const QString& regel)
{
    QString klein = regel.toLower();
    if (klein == QLatin1String("versie")) return Opstartsoort::Versie;
    if (klein == QLatin1String("update")) return Opstartsoort::Update;
    if (regel.toUpper().contains(QLatin1String("ACCESS"))) return Opstartsoort::Lokaal;
    if (klein == QLatin1String("setup")) return Opstartsoort::Setup;
    return Opstartsoort::Normaal;
}

// An empty first line, a one-character line or a missing file gives "DU". Any longer line is
// trimmed, so two blanks give an empty code.
QString LeesTaalcode(const QString& bestand)
{
    QString regel = EersteRegel(bestand);
    return regel.size() > 1 ? regel.trimmed() : QStringLiteral("DU");
}

// A line of ten characters or fewer gives two empty texts. Otherwise the line is split at its
// first "@", so "knikdb@server01" gives database "knikdb" and server "server01".
std::pair<QString, QString> LeesDatabaseServer(const QString& bestand)
{
    QString regel = EersteRegel(bestand);
    if (regel.size() <= 10) return {};
    int at = regel.indexOf('@');
    // A line without "@" names a database on no server; the connection then fails.
    if (at < 0) return {regel, QString()};
    return {regel.left(at), regel.mid(at + 1)};
}

// Only a VERSIE value held as text is taken. A missing row, another type or a failed read keeps
// "0.0.0".
QString LeesDatabaseVersie()
{
    QString versie = QStringLiteral("0.0.0");
    try {
        kk::Recordset r;
        r.Open(Verbinding, QStringLiteral("select VERSIE from VERSIE limit 1"));
        if (!r.Eof()) {
            QVariant v = r.Veld(QStringLiteral("VERSIE"));
            if (v.typeId() == QMetaType::QString) versie = v.toString();
        }
    } catch (const kk::DbFout&) {
        // an unreadable version reads as 0.0.0
    }
    return versie;
}

// A DbFout is not caught here, so it reaches Main. NUMID is read as text and truncated, so "7.9"
// fills entry 7.
void LeesParameters()
{
    kk::Recordset r;
    r.Open(Verbinding, QStringLiteral("select NUMID, W1, W2 from PARAMETER"));
    const int numid = r.Kolomindex(QStringLiteral("NUMID")), w1 = r.Kolomindex(QStringLiteral("W1")),
              w2 = r.Kolomindex(QStringLiteral("W2"));
    for (; !r.Eof(); r.MoveNext()) {
        int nr = int(r.Tekst(numid).trimmed().toDouble());
        if (nr < 0 || nr > 99) continue;  // the arrays hold entries 0 to 99 only
        // W1 is held in 16 bits, so a stored 40000 becomes 32767.
        ParameterW1[nr] = qint16(std::clamp(r.Getal(w1), -32768.0, 32767.0));
        ParameterW2[nr] = r.Getal(w2);
    }
}

// As many W1 entries are copied as invoer holds, starting at entry 0. The VAT value always lands
// in W2 entry 1.
void ZetParameters(const Parameterinvoer& invoer)
{
    for (int n = 0; n < int(invoer.w1.size()); ++n) ParameterW1[n] = invoer.w1[n];
    ParameterW2[1] = invoer.btw;
}

// Telephone and fax are not cleared first. A failed read returns false and leaves name, address,
// place and number empty. An empty table returns true with them empty.
bool LeesFirmagegevens()
{
    Firmanaam.clear();
    Firmaadres.clear();
    Firmaplaats.clear();
    Firmanummer.clear();
    try {
        kk::Recordset r;
        r.Open(Verbinding, QStringLiteral("select NAAM, ADRES, PLAATS, TELEF, FAX, NUMMER from BEDRIJFSNAAM"));
        if (!r.Eof()) {
            Firmanaam = r.Tekst(QStringLiteral("NAAM"));
            Firmaadres = r.Tekst(QStringLiteral("ADRES"));
            Firmaplaats = r.Tekst(QStringLiteral("PLAATS"));
            Firmatelefoon = r.Tekst(QStringLiteral("TELEF"));
            Firmafax = r.Tekst(QStringLiteral("FAX"));
            Firmanummer = r.Tekst(QStringLiteral("NUMMER"));
        }
    } catch (const kk::DbFout&) {
        return false;
    }
    // Built only after a successful read, for example "Naam - Adres - Plaats".
    Firmaregel = Firmanaam.trimmed() + " - " + Firmaadres.trimmed() + " - " + Firmaplaats.trimmed();
    return true;
}

int Main(const QString& opdrachtregel)
{
    Bewerkingskleuren = {16777215, 192 * 65536 + 192 * 256 + 192, 255};
    Opstartsoort soort = KiesOpstart(opdrachtregel);
    if (soort == Opstartsoort::Versie) {
        kk::MsgBox("Versie = " + modAlgemeen::ProgrammaVersie());
        return 0;
    }
    // When the updater cannot be started, the start goes on as a normal one.
    if (soort == Opstartsoort::Update && modAlgemeen::StartUpdater()) return 0;
    // Each Register hook may be unset, so it is tested before the call.
    if (kk::Register::VulTabelnamen) kk::Register::VulTabelnamen();
    // Local mode always ends here with exit code 1, after its settings are set and the message is
    // shown.
    if (soort == Opstartsoort::Lokaal) {
        ServerModus = false;
        Limiet.clear();
        Aanhaling = QStringLiteral("'");
        kk::MsgBox(QStringLiteral("De lokale modus (ACCESS) is op dit systeem niet beschikbaar: "
                                  "het programma werkt alleen met de databaseserver."),
                   kk::Knoppen::OK, kk::Pictogram::Waarschuwing);
        return 1;
    }
    Aanhaling = QStringLiteral("\"");
    Taalbestand = QDir(modAlgemeen::ProgrammaMap()).filePath(QStringLiteral("Taal.ini"));
    Taalcode = LeesTaalcode(Taalbestand);
    LaadQtVertaling(Taalcode);
    Gebruikersniveau = 11;
    const auto [database, server] = LeesDatabaseServer(modAlgemeen::Instellingenbestand());
    ZetDatabaseplaats({database, server});

    if (soort == Opstartsoort::Setup) {
        Gebruikersniveau = -11;
        // The event loop runs only when the setup hook exists and reports success; otherwise the
        // program shows a message and exits with 0.
        if (kk::Register::OpenSetup && kk::Register::OpenSetup()) return QApplication::exec();
        kk::MsgBox(QStringLiteral("De installatiemodus is in deze versie nog niet beschikbaar."));
        return 0;
    }

    kk::Afdrukken::ZoekStandaardPrinter();
    auto* hoofd = new MDIKnikkaarten;
    hoofd->setAttribute(Qt::WA_DeleteOnClose);
    // The window is not shown yet, so it is deleted directly instead of through WA_DeleteOnClose.
    if (!hoofd->Laden()) {
        delete hoofd;
        return 1;
    }
    // An unreadable company table is taken as a sign of an outdated program. The connection is
    // closed before the exit.
    if (!LeesFirmagegevens()) {
        kk::MsgBox(QStringLiteral("Programma is verouderd .."));
        Verbinden(false);
        delete hoofd;
        return 1;
    }
    // After the message, the program exits only when the updater starts; otherwise the start goes
    // on against the newer database.
    if (modAlgemeen::DatabaseIsNieuwer(LeesDatabaseVersie(), KK_VERSIE_MAJOR, KK_VERSIE_MINOR, KK_VERSIE_REVISIE)) {
        kk::MsgBox(QStringLiteral("Er moet een update komen"));
        if (modAlgemeen::StartUpdater()) {
            Verbinden(false);
            delete hoofd;
            return 0;
        }
    }
    // Parameters and start values must be read, or the start ends with code 1.
    try {
        LeesParameters();
        MetLassen = Parameter::MetPrelas();
        // The stock user, the invoice language of the first activation and the editor's place,
        // read together.
        LeesWaardenVooruit({QStringLiteral("PARVOORRAADGEBRUIKER"), QStringLiteral("FAKTUURTAAL"),
                            QStringLiteral("frmAlgemeen")});
        QString gebruiker = LeesWaarde(QStringLiteral("PARVOORRAADGEBRUIKER"));
        // Stock is booked when no stock user is set, or when it matches the logged-in user in any
        // case.
        VoorraadBoeken = gebruiker.isEmpty() || gebruiker.compare(Gebruikersnaam, Qt::CaseInsensitive) == 0;
    } catch (const kk::DbFout& f) {
        MeldFout(f);
        Verbinden(false);
        delete hoofd;
        return 1;
    }
    // A new shop's database lacks the tables the waybills and the stock share with other
    // systems; without them only those screens fail, so the start goes on.
    try {
        if (kk::Register::TabellenAanvullen) kk::Register::TabellenAanvullen();
    } catch (const kk::DbFout& f) {
        MeldFout(f);
    }
    // A database a version before this one filled lacks this version's texts: its screens would
    // show markers, and its look-ups would store the keys without them.
    try {
        if (kk::Register::TekstenAanvullen) kk::Register::TekstenAanvullen();
    } catch (const kk::DbFout& f) {
        MeldFout(f);
    }
    // Entries 0 and 7 are empty, so the types line up with their index.
    Nettypes = {QString(), "Q188A", "Q257A", "Q335A", "Q424A", "Q554A", "Q636A", QString(),
                "R188A", "R257A", "R335A", "R424A", "R524"};
    hoofd->show();
    // Without a window manager nothing activates the window, and its first activation opens
    // the editor.
    hoofd->activateWindow();
    return QApplication::exec();
}

} // namespace modKnikkaarten
