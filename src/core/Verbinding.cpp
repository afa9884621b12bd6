#include "core/Bladeren.h"
#include "core/Database.h"
#include "core/Dialogen.h"
#include "core/Installatie.h"
#include "core/Klok.h"
#include "core/Opslag.h"
#include "core/Posttabel.h"
#include "core/Runwaarden.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "core/Vertaal.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <optional>

namespace modKnikkaarten {

namespace {
// Values may not contain what would close their braces or cut the string short.
bool Brace(QString& uit, const QString& attribuut, const QString& waarde)
{
    if (waarde.contains('}') || waarde.contains(QChar(0))) return false;
    uit += attribuut + "={" + waarde + "};";
    return true;
}
}

QString Verbindingstekst(const QString& login, const QString& wachtwoord, const QString& driver,
                         const QString& server, const QString& database, int poort,
                         const QString& socket)
{
    QString t;
    bool ok = Brace(t, "uid", login) && Brace(t, "pwd", wachtwoord) && Brace(t, "driver", driver)
              && Brace(t, "server", server) && Brace(t, "database", database)
              && Brace(t, "CHARSET", "utf8mb4");
    if (ok && poort > 0) ok = Brace(t, "PORT", QString::number(poort));
    if (ok && !socket.isEmpty()) ok = Brace(t, "SOCKET", socket);
    // Affected-row counts of updates count matched rows, not only changed ones.
    if (ok) ok = Brace(t, "OPTION", "2");
    // A link that goes silent (a dropped network, a firewall that forgets the connection) answers
    // nothing and closes nothing: every wait for the server ends. A statement's answer may take
    // as long as a lock held elsewhere (see Sessiemodus) and the import's and the upgrade's
    // statements but their swap, which waits on a session of its own (DbVerbinding::OpenAls).
    if (ok) ok = Brace(t, "CONN_TIMEOUT", QString::number(Verbindingswachttijd));
    if (ok) ok = Brace(t, "READ_TIMEOUT", QString::number(Antwoordwachttijd));
    if (ok) ok = Brace(t, "WRITE_TIMEOUT", QString::number(Antwoordwachttijd));
    return ok ? t : QString();
}

void ZetDatabaseplaats(const Databaseplaats& plaats)
{
    ServerModus = true;
    Limiet = QStringLiteral(" limit 1");
    Databasenaam = plaats.database;
    Servernaam = plaats.server;
}

QString Sessiemodus()
{
    // Saving relies on ID=0 taking the next key and on backslash escapes in literals. A row or a
    // table another session holds is waited for a bounded time, well within the wait for an
    // answer, so that a lock held elsewhere is reported as one and not as a broken link.
    return QStringLiteral(
        "SET SESSION sql_mode='STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION', "
        "innodb_lock_wait_timeout=%1, lock_wait_timeout=%1")
        .arg(Slotwachttijd);
}

bool Verbinden(bool open)
{
    if (!open) {
        Verbinding.Close();
        return true;
    }
    if (modAlgemeen::Testmodus()) kk::MsgBox(Databasenaam + " @ " + Servernaam);
    kk::Installatie inst = kk::Installatie::Lees();
    QString tekst = Verbindingstekst(inst.login, inst.wachtwoord, inst.driver, Servernaam,
                                     Databasenaam, inst.poort, inst.socket);
    try {
        if (tekst.isEmpty() || Databasenaam.isEmpty() || Servernaam.isEmpty())
            throw kk::DbFout(QStringLiteral("ongeldige instellingen"), QString());
        Verbinding.Open(tekst, {Sessiemodus()});
    } catch (const kk::DbFout&) {
        Verbinding.Close();
        kk::MsgBox(QStringLiteral("Verbinding kan niet worden gemaakt"));
        return false;
    }
    return true;
}

long long Uitvoeren(const QString& opdracht, const kk::Parameters& params)
{
    // The kept screen texts follow what this program writes to TALEN.
    if (opdracht.contains(QLatin1String("TALEN"), Qt::CaseInsensitive)) {
        static const QRegularExpression talen(QStringLiteral("\\bTALEN\\b"), QRegularExpression::CaseInsensitiveOption);
        if (talen.match(opdracht).hasMatch()) TekstenVernieuwen();
    }
    return Verbinding.Uitvoeren(opdracht, params);
}

double NieuwID(const QString& tabel, bool eerstInvoegen)
{
    if (!kk::IsNaam(tabel)) throw kk::DbFout(QStringLiteral("Ongeldige tabelnaam: ") + tabel, QString());
    // The ID belongs to the session that inserted: when the connection breaks before it is read,
    // the row goes with the transaction instead of staying behind without anyone to fill it.
    std::optional<kk::Transactie> transactie;
    if (eerstInvoegen) {
        transactie.emplace(Verbinding);
        Uitvoeren("insert into " + tabel + " set ID=0");
    }
    kk::Recordset r;
    r.Open(Verbinding, QStringLiteral("select last_insert_id() as ID"));
    if (transactie) transactie->Commit();
    return r.Eof() ? 0 : r.Getal(QStringLiteral("ID"));
}

QList<qlonglong> LeesIDs(const QString& opdracht, const kk::Parameters& params)
{
    const kk::DbVerbinding::Antwoord a = Verbinding.Vraag(opdracht, params);
    QList<qlonglong> ids;
    ids.reserve(a.rijen.size());
    // The caller's select names the one column it asks for; that column comes first.
    constexpr int GevraagdeKolom = 0;
    for (const auto& rij : a.rijen) ids << rij.value(GevraagdeKolom).toLongLong();
    return ids;
}

QList<qlonglong> LeesIDs(const QString& opdracht, double ouder) { return LeesIDs(opdracht, kk::Parameters{qlonglong(ouder)}); }

namespace {
// The lock's name for a table of this database, of a fixed length: MySQL takes names of at most
// 64 characters, and a database's name alone may be that long.
const QString Slotnaam = QStringLiteral("concat('kk.', md5(concat(database(), '.', ?)))");

QString VolgendNummerOp(kk::DbVerbinding& verbinding, const QString& tabel)
{
    if (!kk::IsNaam(tabel)) throw kk::DbFout(QStringLiteral("Ongeldige tabelnaam: ") + tabel, QString());
    const QString jaarmaand = kk::Klok::Vandaag().toString(QStringLiteral("yyyyMM"));
    kk::Recordset rs;
    rs.Open(verbinding, "select NUMID from " + tabel + " where LEFT(NUMID,6)=? order by NUMID DESC limit 1",
            {jaarmaand});
    if (rs.Eof()) return jaarmaand + "0001";
    const qlonglong n = rs.Tekst(QStringLiteral("NUMID")).trimmed().toLongLong() + 1;
    return QStringLiteral("%1").arg(n, 10, 10, QChar('0'));
}
}

QString VolgendNummer(const QString& tabel)
{
    return VolgendNummerOp(Verbinding, tabel);
}

Nummerreservering::Nummerreservering(const QString& tabel, kk::DbVerbinding& v) : verbinding(v)
{
    if (!kk::IsNaam(tabel))
        throw kk::DbFout(QStringLiteral("Ongeldige tabelnaam: ") + tabel, QString());
    // One lock per database and table: workstations on other databases do not wait.
    slot = QStringLiteral("knikkaarten.") + tabel.toUpper();
    // The lock is the session's: on a new one the number would be read and written without it.
    zonder = std::make_unique<kk::ZonderHerverbinden>(verbinding);
    kk::Recordset r;
    r.Open(verbinding, QStringLiteral("select GET_LOCK(") + Slotnaam + QStringLiteral(", %1) as VAST").arg(Slotwachttijd), {slot});
    if (r.Eof() || r.Getal(QStringLiteral("VAST")) != 1)
        throw kk::DbFout(QStringLiteral("Het volgnummer is bezet; probeer het opnieuw."), QString());
    vast = true;
    try {
        nummer = VolgendNummerOp(verbinding, tabel);
    } catch (...) {
        Vrijgeven();
        throw;
    }
}

Nummerreservering::~Nummerreservering() { Vrijgeven(); }

void Nummerreservering::Vrijgeven()
{
    if (!vast) return;
    vast = false;
    try {
        verbinding.Vraag(QStringLiteral("select RELEASE_LOCK(") + Slotnaam + QLatin1Char(')'), {slot});
    } catch (const kk::DbFout& f) {
        // The save is committed; the session that broke may still hold the lock on the server,
        // for hours, and no later statement may come to end it.
        if (f.verbindingVerloren) verbinding.EindigVerloren();
    } catch (...) {
    }
}

QString SqlTekst(const QString& tekst, bool escape)
{
    QString uit;
    uit.reserve(tekst.size() + 8);
    for (QChar c : tekst) {
        if (c == '\\') continue;
        if (escape && c == '\'') uit += '\\';
        uit += c;
    }
    return uit;
}

QString Letterlijk(const QString& tekst)
{
    QString uit;
    uit.reserve(tekst.size() + 8);
    LetterlijkBij(uit, tekst);
    return uit;
}

void LetterlijkBij(QString& uit, QStringView tekst)
{
    // The stretches between the characters that are escaped go over as they are.
    qsizetype van = 0;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        QLatin1String teken;
        switch (tekst[i].unicode()) {
        case '\\': teken = QLatin1String("\\\\"); break;
        case '\'': teken = QLatin1String("\\'"); break;
        case '"': teken = QLatin1String("\\\""); break;
        case 0: teken = QLatin1String("\\0"); break;
        default: continue;
        }
        uit += tekst.sliced(van, i - van);
        uit += teken;
        van = i + 1;
    }
    uit += tekst.sliced(van);
}

QString Logboek(const QString& wie, const QString& opdracht)
{
    if (opdracht == QLatin1String("Drop TABLE IF EXISTS logfile")
        || opdracht.left(20) == QLatin1String("Create table logfile"))
        return QString();
    QString tijdstip = kk::Klok::Nu().toString(QStringLiteral("yyMMdd-HHmmss"));
    Uitvoeren("insert into LOGBOEK values(0,'" + tijdstip + "', '" + SqlTekst(wie, true) + "', '"
              + SqlTekst(opdracht, true) + "') ");
    return tijdstip;
}

void UitvoerenMetLog(const QString& wie, const QString& opdracht)
{
    Logboek(wie, opdracht);
    Uitvoeren(opdracht);
}

void SchrijfLogbestand(const QString& tekst)
{
    QFile f(QDir(modAlgemeen::ProgrammaMap()).filePath(QStringLiteral("LOGFILE.TXT")));
    if (!f.open(QIODevice::Append | QIODevice::Text)) return;
    QTextStream s(&f);
    s << tekst << "\r\n";
}

QString Verbroken()
{
    return QStringLiteral("De verbinding met de database is verbroken. Wat u wilde wijzigen, is misschien wel en "
                          "misschien niet opgeslagen: bekijk wat er nu is opgeslagen voordat u het opnieuw probeert.");
}

QString VerbrokenNietOpgeslagen()
{
    return QStringLiteral("De verbinding met de database is verbroken. De wijziging is niet opgeslagen; wat u typte, "
                          "staat nog op het scherm: bewaar het opnieuw.");
}

QString VerbrokenWelOpgeslagen()
{
    return QStringLiteral("De verbinding met de database werd verbroken terwijl de wijziging werd opgeslagen. "
                          "Zij is wel opgeslagen; het scherm toont wat er nu is opgeslagen.");
}

QString VerbrokenEerderOpgeslagen()
{
    return QStringLiteral("De verbinding met de database werd verbroken terwijl de vorige wijziging werd opgeslagen. "
                          "Die is wel opgeslagen; wat u daarna wijzigde, is niet opgeslagen. Het scherm toont wat er nu "
                          "is opgeslagen: wijzig het opnieuw.");
}

void MeldFout(const kk::DbFout& fout)
{
    if (fout.nietOpgeslagen) {
        kk::MsgBox(VerbrokenNietOpgeslagen(), kk::Knoppen::OK, kk::Pictogram::Fout);
        return;
    }
    if (fout.verbindingVerloren) {
        kk::MsgBox(Verbroken(), kk::Knoppen::OK, kk::Pictogram::Fout);
        return;
    }
    if (fout.geenVerbinding) {
        kk::MsgBox(fout.melding, kk::Knoppen::OK, kk::Pictogram::Fout);
        return;
    }
    kk::MsgBox(QStringLiteral("De database weigert de opdracht:\n") + fout.melding,
               kk::Knoppen::OK, kk::Pictogram::Fout);
}

void MeldOpslag(const kk::Opslaguitkomst& uitkomst, const QString& titel)
{
    if (uitkomst.Bewaard()) {
        if (uitkomst.latereNietBewaard)
            kk::MsgBox(VerbrokenEerderOpgeslagen(), kk::Knoppen::OK, kk::Pictogram::Waarschuwing, titel);
        else if (uitkomst.naBreuk)
            kk::MsgBox(VerbrokenWelOpgeslagen(), kk::Knoppen::OK, kk::Pictogram::Waarschuwing, titel);
        return;
    }
    if (uitkomst.fout) MeldFout(*uitkomst.fout);
}

bool IsPosttabel(const QString& naam) { return kk::Posttabel(naam).Geldig(); }

QString Posttabelnaam(double projectID)
{
    return QStringLiteral("P%1").arg(qlonglong(projectID), 8, 10, QChar('0'));
}

} // namespace modKnikkaarten

namespace kk {

Posttabel::Posttabel(const QString& naam) : naam(naam)
{
    static const QRegularExpression vorm(QStringLiteral("^[Pp][0-9]{8}$"));
    geldig = vorm.match(naam).hasMatch();
}

Posttabel Posttabel::VanProject(double projectID) { return Posttabel(modKnikkaarten::Posttabelnaam(projectID)); }

} // namespace kk
