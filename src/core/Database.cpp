#include "core/Database.h"

#include "core/Bezig.h"

#include <soci/soci.h>
#include <soci/odbc/soci-odbc.h>
#include <sql.h>
#include <sqlext.h>

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QRandomGenerator>
#include <QTimer>
#include <QUuid>
#include <QThread>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace kk {

DbFout::DbFout(const QString& m, const QString& o)
    : std::runtime_error(m.toStdString()), melding(m), opdracht(o) {}

bool IsVerbindingVerloren(const QString& sqlstate, int foutnummer, const QString& melding)
{
    // Communication link failure, connection not open; the server's own numbers for a server
    // gone away or a connection lost during a query, a connection the server killed (what a
    // statement meets when it arrives before the server has closed the killed connection), and
    // the connector's own read and write errors on a closed socket.
    if (sqlstate == QLatin1String("08S01") || sqlstate == QLatin1String("08003")) return true;
    if (foutnummer == 2006 || foutnummer == 2013 || foutnummer == 2055 || foutnummer == 1927 || foutnummer == 5013
        || foutnummer == 5014)
        return true;
    // MySQL's own: a server shutting down, and a session it ended for standing idle too long.
    if (foutnummer == 1053 || foutnummer == 4031) return true;
    for (const char* teken : {"server has gone away", "Lost connection", "Connection not open", "Connection was killed"})
        if (melding.contains(QLatin1String(teken), Qt::CaseInsensitive)) return true;
    return false;
}

namespace {

// "--" begins a comment only before a blank or a control character, or at the end: the server
// reads "1--1" as one minus minus one.
bool IsStreepjescommentaar(const QString& o, qsizetype i)
{
    const qsizetype n = o.size();
    if (i + 1 >= n || o.at(i) != QLatin1Char('-') || o.at(i + 1) != QLatin1Char('-')) return false;
    if (i + 2 >= n) return true;
    const QChar na = o.at(i + 2);
    return na.isSpace() || na.unicode() < 0x20;
}

bool IsWoordteken(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

// The next word of a statement from position i in capitals, past blanks, comments and opening
// parentheses; a comment the server would run ("/*!") is a word of its own. i moves past it.
QString VolgendWoord(const QString& o, qsizetype& i)
{
    const qsizetype n = o.size();
    while (i < n) {
        const QChar c = o.at(i);
        if (c.isSpace() || c == QLatin1Char('(')) {
            ++i;
        } else if (c == QLatin1Char('#') || IsStreepjescommentaar(o, i)) {
            while (i < n && o.at(i) != QLatin1Char('\n')) ++i;
        } else if (c == QLatin1Char('/') && i + 1 < n && o.at(i + 1) == QLatin1Char('*')) {
            const QChar soort = i + 2 < n ? o.at(i + 2) : QChar();
            if (soort == QLatin1Char('!') || soort == QLatin1Char('M')) {
                i = n;
                return QStringLiteral("/*!");
            }
            const qsizetype eind = o.indexOf(QLatin1String("*/"), i + 2);
            i = eind < 0 ? n : eind + 2;
        } else {
            break;
        }
    }
    const qsizetype begin = i;
    while (i < n && IsWoordteken(o.at(i))) ++i;
    return o.mid(begin, i - begin).toUpper();
}

QString EersteWoord(const QString& o)
{
    qsizetype i = 0;
    return VolgendWoord(o, i);
}

// The words of a statement in capitals, outside its quoted texts and comments; a quoted name
// counts as its word, for a name in backquotes before "(" still calls that function. A
// variable's "@", a ";" and a comment the server would run ("/*!") count as words.
QStringList Woorden(const QString& o)
{
    QStringList uit;
    QString woord;
    auto sluit = [&] {
        if (!woord.isEmpty()) uit << woord.toUpper();
        woord.clear();
    };
    const qsizetype n = o.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = o.at(i);
        const QChar volgend = i + 1 < n ? o.at(i + 1) : QChar();
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            sluit();
            const bool naam = c == QLatin1Char('`');
            for (++i; i < n; ++i) {
                if (o.at(i) == QLatin1Char('\\') && !naam) {
                    ++i;
                } else if (o.at(i) == c) {
                    if (i + 1 < n && o.at(i + 1) == c) ++i;
                    else break;
                } else if (naam) {
                    woord += o.at(i);
                }
            }
            sluit();
            continue;
        }
        if (c == QLatin1Char('#') || IsStreepjescommentaar(o, i)) {
            sluit();
            while (i < n && o.at(i) != QLatin1Char('\n')) ++i;
            continue;
        }
        if (c == QLatin1Char('/') && volgend == QLatin1Char('*')) {
            sluit();
            const QChar soort = i + 2 < n ? o.at(i + 2) : QChar();
            if (soort == QLatin1Char('!') || soort == QLatin1Char('M')) uit << QStringLiteral("/*!");
            const qsizetype eind = o.indexOf(QLatin1String("*/"), i + 2);
            i = eind < 0 ? n : eind + 1;
            continue;
        }
        if (IsWoordteken(c)) {
            woord += c;
            continue;
        }
        sluit();
        if (c == QLatin1Char('@') || c == QLatin1Char(';')) uit << QString(c);
    }
    sluit();
    while (!uit.isEmpty() && uit.last() == QLatin1String(";")) uit.removeLast();
    return uit;
}

bool IsEen(const QString& woord, std::initializer_list<const char*> woorden)
{
    for (const char* w : woorden)
        if (woord == QLatin1String(w)) return true;
    return false;
}

// Whether a statement may end an open transaction by committing it on the server: all but those
// that change rows or read, a look at the tables, a setting of the session, a temporary table made
// or dropped, and the transaction's own end. Changes to tables' definitions, locks of tables,
// autocommit switched on and a transaction begun anew all commit what came before.
bool EindigtImpliciet(const QString& opdracht)
{
    qsizetype i = 0;
    const QString eerste = VolgendWoord(opdracht, i);
    if (IsEen(eerste, {"SELECT", "INSERT", "UPDATE", "DELETE", "REPLACE", "DO", "COMMIT", "ROLLBACK", "SHOW", "DESCRIBE",
                       "DESC", "EXPLAIN", "CHECKSUM", "KILL", "SAVEPOINT", "RELEASE"}))
        return false;
    if (eerste == QLatin1String("SET")) return Woorden(opdracht).contains(QLatin1String("AUTOCOMMIT"));
    if (!IsEen(eerste, {"CREATE", "DROP"})) return true;
    QString tweede = VolgendWoord(opdracht, i);
    if (eerste == QLatin1String("CREATE") && tweede == QLatin1String("OR") && VolgendWoord(opdracht, i) == QLatin1String("REPLACE"))
        tweede = VolgendWoord(opdracht, i);
    return tweede != QLatin1String("TEMPORARY");
}

// Whether a statement can leave something stored once it is carried out on its own: not a read,
// a lock, a setting of the session or the bounds of a transaction.
bool KanOpslaan(const QString& opdracht)
{
    qsizetype i = 0;
    const QString eerste = VolgendWoord(opdracht, i);
    return !IsEen(eerste, {"SELECT", "SHOW", "DESCRIBE", "DESC", "EXPLAIN", "CHECKSUM", "START", "BEGIN", "ROLLBACK", "DO",
                           "SET", "KILL"});
}

bool IsCommit(const QString& opdracht) { return EersteWoord(opdracht) == QLatin1String("COMMIT"); }

// The driver reports a connection it found gone before it sent the statement ("server has gone
// away") apart from one lost while the statement was under way: only then did the server
// certainly not see it.
bool NietVerzonden(const DbFout& f) { return f.foutnummer == 2006; }

} // namespace

bool IsTeruggedraaid(const DbFout& f) { return f.foutnummer == 1213 || f.sqlstate == QLatin1String("40001"); }

bool IsHerhaalbaar(const QString& opdracht)
{
    // A change of a million characters is not read through for a verdict its first word gives.
    const QString eerste = EersteWoord(opdracht);
    if (!IsEen(eerste, {"SELECT", "SHOW", "DESCRIBE", "DESC", "EXPLAIN", "CHECKSUM", "START", "BEGIN", "ROLLBACK"}))
        return false;
    const QStringList w = Woorden(opdracht);
    if (w.isEmpty()) return false;
    for (const char* teken : {"@", ";", "/*!"})
        if (w.contains(QLatin1String(teken))) return false;
    const QString tweede = w.value(1);
    if (w.size() == 1 && (eerste == QLatin1String("BEGIN") || eerste == QLatin1String("ROLLBACK"))) return true;
    if (eerste == QLatin1String("START") && tweede == QLatin1String("TRANSACTION")) return true;
    if (eerste == QLatin1String("CHECKSUM") && tweede == QLatin1String("TABLE")) return true;
    if (eerste == QLatin1String("DESCRIBE") || eerste == QLatin1String("DESC") || eerste == QLatin1String("EXPLAIN"))
        return !w.contains(QLatin1String("ANALYZE"));
    if (eerste == QLatin1String("SHOW")) {
        // What the database holds; not the session's warnings, status or variables.
        const QString wat = tweede == QLatin1String("FULL") ? w.value(2) : tweede;
        for (const char* mag : {"TABLES", "COLUMNS", "FIELDS", "INDEX", "INDEXES", "KEYS", "CREATE", "DATABASES", "SCHEMAS"})
            if (wat == QLatin1String(mag)) return true;
        return wat == QLatin1String("TABLE") && w.value(2) == QLatin1String("STATUS");
    }
    if (eerste != QLatin1String("SELECT")) return false;
    // INTO writes; UPDATE and LOCK are the locking reads; the functions read or change what
    // the session has.
    for (const char* sessie : {"INTO", "UPDATE", "LOCK", "LAST_INSERT_ID", "GET_LOCK", "RELEASE_LOCK", "RELEASE_ALL_LOCKS",
                               "IS_USED_LOCK", "FOUND_ROWS", "SQL_CALC_FOUND_ROWS", "ROW_COUNT", "CONNECTION_ID", "NEXTVAL",
                               "LASTVAL", "SETVAL", "NEXT", "PREVIOUS"})
        if (w.contains(QLatin1String(sessie))) return false;
    return true;
}

namespace {

// The driver's and server's messages of a failed call, with the first record's state and
// server error number.
DbFout Fout(SQLSMALLINT soort, SQLHANDLE handle, const QString& opdracht)
{
    QStringList delen;
    QString eersteStaat;
    int eersteNummer = 0;
    SQLCHAR staat[6], tekst[2048];
    SQLINTEGER eigen = 0;
    SQLSMALLINT lengte = 0;
    for (SQLSMALLINT i = 1;; ++i) {
        SQLRETURN r = SQLGetDiagRecA(soort, handle, i, staat, &eigen, tekst, sizeof tekst, &lengte);
        if (!SQL_SUCCEEDED(r)) break;
        delen << QString::fromUtf8(reinterpret_cast<char*>(tekst));
        if (i == 1) {
            eersteStaat = QString::fromLatin1(reinterpret_cast<char*>(staat), 5);
            eersteNummer = int(eigen);
        }
    }
    DbFout f(delen.isEmpty() ? QStringLiteral("Onbekende fout van de database") : delen.join('\n'), opdracht);
    f.sqlstate = eersteStaat;
    f.foutnummer = eersteNummer;
    f.verbindingVerloren = IsVerbindingVerloren(f.sqlstate, f.foutnummer, f.melding);
    return f;
}

struct Opdrachthandle {
    SQLHSTMT h = SQL_NULL_HSTMT;
    ~Opdrachthandle() { if (h != SQL_NULL_HSTMT) SQLFreeHandle(SQL_HANDLE_STMT, h); }
};

SQLHDBC Handle(soci::session* s)
{
    auto* be = static_cast<soci::odbc_session_backend*>(s->get_backend());
    return be->hdbc_;
}

QVariant LeesKolom(SQLHSTMT h, SQLUSMALLINT kolom, SQLSMALLINT type)
{
    QByteArray bytes;
    char buf[4096];
    SQLLEN ind = 0;
    for (;;) {
        SQLRETURN r = SQLGetData(h, kolom, SQL_C_CHAR, buf, sizeof buf, &ind);
        if (r == SQL_NO_DATA) break;
        if (!SQL_SUCCEEDED(r)) throw Fout(SQL_HANDLE_STMT, h, QString());
        if (ind == SQL_NULL_DATA) return QVariant();
        if (r == SQL_SUCCESS_WITH_INFO && (ind == SQL_NO_TOTAL || ind >= SQLLEN(sizeof buf))) {
            bytes.append(buf, sizeof buf - 1);  // a part; the driver keeps the rest
            continue;
        }
        bytes.append(buf, ind);
        break;
    }
    switch (type) {
    case SQL_DECIMAL: case SQL_NUMERIC: case SQL_FLOAT: case SQL_REAL: case SQL_DOUBLE:
        return bytes.toDouble();
    case SQL_INTEGER: case SQL_SMALLINT: case SQL_TINYINT: case SQL_BIGINT: case SQL_BIT:
        return bytes.toLongLong();
    case SQL_TYPE_DATE: case SQL_DATE: {
        QDate d = QDate::fromString(QString::fromLatin1(bytes.left(10)), "yyyy-MM-dd");
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case SQL_TYPE_TIMESTAMP: case SQL_TIMESTAMP: {
        QDateTime d = QDateTime::fromString(QString::fromLatin1(bytes.left(19)), "yyyy-MM-dd HH:mm:ss");
        return d.isValid() ? QVariant(d) : QVariant();
    }
    default:
        return QString::fromUtf8(bytes);
    }
}

} // namespace

DbVerbinding::DbVerbinding() = default;
DbVerbinding::~DbVerbinding()
{
    Close();
    delete opruimklok;
}

namespace {
quint64 verbindingsteller = 0;

// The sessions that broke and were not yet seen gone; a few are enough to keep.
constexpr qsizetype VerlorenSessiesBewaard = 16;

// One attribute of a connect string; a braced value may hold ';' and '='.
struct Kenmerk {
    QString naam;
    QString waarde;  // as written, braces included
};

QList<Kenmerk> Kenmerken(const QString& tekst)
{
    QList<Kenmerk> uit;
    const qsizetype n = tekst.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype is = tekst.indexOf(QLatin1Char('='), i);
        if (is < 0) break;
        Kenmerk k;
        k.naam = tekst.mid(i, is - i).trimmed();
        qsizetype j = is + 1;
        while (j < n && tekst.at(j) == QLatin1Char(' ')) ++j;
        qsizetype eind = tekst.indexOf(QLatin1Char(j < n && tekst.at(j) == QLatin1Char('{') ? '}' : ';'), j);
        if (eind < 0) eind = n;
        else if (tekst.at(eind) == QLatin1Char('}')) ++eind;
        k.waarde = tekst.mid(j, eind - j);
        uit << k;
        i = tekst.indexOf(QLatin1Char(';'), eind);
        if (i < 0) break;
        ++i;
    }
    return uit;
}

// The connect string with the wait for connecting (verbinden above 0), and the waits for every
// answer (antwoord above 0), set to so many seconds.
QString MetWachttijden(const QString& tekst, int verbinden, int antwoord)
{
    QList<Kenmerk> delen = Kenmerken(tekst);
    auto zet = [&delen](const char* naam, int seconden) {
        const QString waarde = QStringLiteral("{%1}").arg(seconden);
        for (Kenmerk& k : delen)
            if (k.naam.compare(QLatin1String(naam), Qt::CaseInsensitive) == 0) {
                k.waarde = waarde;
                return;
            }
        delen << Kenmerk{QLatin1String(naam), waarde};
    };
    if (verbinden > 0) zet("CONN_TIMEOUT", verbinden);
    if (antwoord > 0) {
        zet("READ_TIMEOUT", antwoord);
        zet("WRITE_TIMEOUT", antwoord);
    }
    QString uit;
    for (const Kenmerk& k : std::as_const(delen)) uit += k.naam + QLatin1Char('=') + k.waarde + QLatin1Char(';');
    return uit;
}

// The server a connect string reaches, as it names it: its host, port and socket.
QString Serverdeel(const QString& tekst)
{
    QStringList uit(3);
    for (const Kenmerk& k : Kenmerken(tekst)) {
        const QString naam = k.naam.toUpper();
        const int plaats = naam == QLatin1String("SERVER") ? 0 : naam == QLatin1String("PORT") ? 1 : naam == QLatin1String("SOCKET") ? 2 : -1;
        if (plaats >= 0) uit[plaats] = k.waarde;
    }
    return uit.join(QLatin1Char('|'));
}

// Whole seconds within a bound in milliseconds: the connector counts its waits in seconds.
int Seconden(qint64 ms) { return int(std::clamp<qint64>(ms / 1000, 1, 3600)); }

// Between two tries at connecting within a look's bound: a server restarting, or a link coming
// back, takes sessions again within a second or so.
constexpr qint64 Herverbindpauze = 250;

// A try of the background at ending the lost sessions: the look at their end after the kill, the
// connecting before it included (which the connector cuts to its whole second only). Whatever
// takes longer is looked at by the next try.
constexpr qint64 Opruimgrens = 100;

// Looks (kijk: true once the lost sessions are gone) until they are gone or the bound, counted on
// klok, has passed, or until `opgeven` says no look can tell. Short looks at first: a session
// ended by the server is gone within milliseconds, unless it is still undoing a transaction.
template <class Kijk, class Opgeven>
bool WachtTotWeg(const QElapsedTimer& klok, qint64 grensMs, Kijk kijk, Opgeven opgeven)
{
    unsigned long pauze = 5;
    for (;;) {
        if (kijk()) return true;
        const qint64 over = grensMs - klok.elapsed();
        if (over <= 0 || opgeven()) return false;
        QThread::msleep(std::min<unsigned long>(pauze, static_cast<unsigned long>(over)));
        pauze = std::min<unsigned long>(pauze * 2, 100);
    }
}
}

void DbVerbinding::Open(const QString& tekst, const QStringList& begin)
{
    // The sessions an earlier login lost are ended through that login, which reaches their
    // server; a new login that reaches another server cannot see those left at the bound.
    EindigVerloren();
    Sluit();
    if (Serverdeel(tekst) != serverVanVerloren) verlorenSessies.clear();
    Maak(tekst, begin);
    PlanOpruimen(Opruimpauze);
}

void DbVerbinding::OpenAls(const DbVerbinding& bron, int antwoordSeconden)
{
    if (bron.verbindingstekst.isEmpty()) throw DbFout(QStringLiteral("Er is geen verbinding met de database"), QString());
    Open(MetWachttijden(bron.verbindingstekst, 0, antwoordSeconden), bron.beginopdrachten);
}

void DbVerbinding::Maak(const QString& tekst, const QStringList& begin, int verbindingsgrensS)
{
    std::optional<Bezig> bezig;
    if (!stil) bezig.emplace();
    try {
        const QString gebruikt = verbindingsgrensS > 0 ? MetWachttijden(tekst, verbindingsgrensS, 0) : tekst;
        soci::connection_parameters p(*soci::factory_odbc(), gebruikt.toStdString());
        p.set_option(soci::odbc_option_driver_complete, "0");  // SQL_DRIVER_NOPROMPT
        auto s = std::make_unique<soci::session>();
        s->open(p);
        sessie = std::move(s);
    } catch (const std::exception& e) {
        throw DbFout(QString::fromUtf8(e.what()), QString());
    }
    verbindingstekst = tekst;
    beginopdrachten = begin;
    try {
        for (const QString& o : begin) Opdrachthandle{static_cast<SQLHSTMT>(Eenmaal(o, {}))};
        // A lock of a name no other session takes, held until the session ends: after a break it
        // tells whether the server still keeps this session, and under which connection id, also
        // when a server restarted since has given that id to another session. The name stays
        // within the 64 characters MySQL allows.
        const QString teken = QStringLiteral("kk.") + QUuid::createUuid().toString(QUuid::Id128);
        const QString vraag = QStringLiteral("select GET_LOCK(?, 0)");
        Opdrachthandle h{static_cast<SQLHSTMT>(Eenmaal(vraag, {teken}))};
        const SQLRETURN r = SQLFetch(h.h);
        if (!SQL_SUCCEEDED(r)) throw Fout(SQL_HANDLE_STMT, h.h, vraag);
        if (LeesKolom(h.h, 1, SQL_BIGINT).toLongLong() == 1) sessieteken = teken;
    } catch (...) {
        Sluit();
        throw;
    }
}

void DbVerbinding::Close() noexcept
{
    EindigVerloren();
    Sluit();
}

void DbVerbinding::Sluit() noexcept
{
    nummer = ++verbindingsteller;
    inTransactie = false;
    mislukt.reset();
    verloren = false;
    sessieteken.clear();
    verbindingstekst.clear();
    beginopdrachten.clear();
    if (!sessie) return;
    // The driver closes the socket here, so that the server ends the session as soon as what it
    // is doing is done: a session taken for lost must not linger with a transaction of its own.
    try { sessie->close(); } catch (...) {}
    sessie.reset();
}

void DbVerbinding::BeginTransactie()
{
    if (inTransactie) throw DbFout(QStringLiteral("Er loopt al een transactie"), QStringLiteral("START TRANSACTION"));
    Uitvoeren(QStringLiteral("START TRANSACTION"));
}

void DbVerbinding::Commit()
{
    // A transaction a statement ended implicitly has stored what came before it on its own: no
    // mark can vouch for that, and the save's outcome after a break stays unknown.
    if (!merken || !inTransactie || !terugdraaibaar) {
        if (merken) merk = Opslagmerk{QString(), false, vastgelegd + 1};
        Uitvoeren(QStringLiteral("COMMIT"));
        return;
    }
    // 128 random bits: no other commit, of this workstation or another, writes the same row.
    quint32 bits[4];
    QRandomGenerator::system()->fillRange(bits);
    QString teken;
    for (quint32 b : bits) teken += QStringLiteral("%1").arg(b, 8, 16, QLatin1Char('0'));
    Uitvoeren(QStringLiteral("insert into OPSLAGMERK (TEKEN,TIJD) values (?,curdate())"), {teken});
    merk = Opslagmerk{teken, false, vastgelegd + 1};
    Uitvoeren(QStringLiteral("COMMIT"));
    merk.bevestigd = true;
    // Its outcome is known: the row is of no more use. Should clearing it fail, a later look after
    // a break clears it with its age; the save stands as it is.
    try {
        Uitvoeren(QStringLiteral("delete from OPSLAGMERK where TEKEN=?"), {teken});
    } catch (const DbFout&) {
    }
    merk.vastgelegd = vastgelegd;
}

void DbVerbinding::Merken(bool aan)
{
    if (aan && !merken) merk = Opslagmerk{};
    merken = aan;
}

void DbVerbinding::Rollback()
{
    inTransactie = false;
    mislukt.reset();
    // A transaction whose session is gone has gone with it; a new session has nothing to undo.
    if (!sessie) return;
    Uitvoeren(QStringLiteral("ROLLBACK"));
}

Transactie::Transactie(DbVerbinding& v) : verbinding(v)
{
    if (verbinding.InTransactie()) return;
    verbinding.BeginTransactie();
    eigen = true;
}

Transactie::~Transactie()
{
    if (!eigen || klaar) return;
    try {
        verbinding.Rollback();
    } catch (...) {
        // A lost connection has rolled back already.
    }
}

void Transactie::Commit()
{
    if (!eigen || klaar) return;
    verbinding.Commit();
    klaar = true;
}

bool DbVerbinding::IsOpen() const { return bool(sessie); }

void DbVerbinding::ZorgVoorSessie(const QString& opdracht, qint64 grensMs)
{
    if (sessie) return;
    if (!verloren) throw DbFout(QStringLiteral("Er is geen verbinding met de database"), opdracht);
    if (!herverbinden) {
        DbFout f(QStringLiteral("Geen verbinding met de database"), opdracht);
        f.verbindingVerloren = true;
        throw f;
    }
    Herstel(opdracht, grensMs);
}

void* DbVerbinding::NieuweOpdracht(const QString& opdracht, const Parameters& params)
{
    ZorgVoorSessie(opdracht);
    // A transaction with a refused statement has failed: a statement after it would store the
    // rest without the refused step (a COMMIT, a statement that commits implicitly, or, after a
    // deadlock the server rolled all of it back for, any statement on its own). Its end is the
    // caller's ROLLBACK.
    if (inTransactie && mislukt && !IsEen(EersteWoord(opdracht), {"ROLLBACK"})) throw *mislukt;
    if (!IsHerhaalbaar(opdracht)) NaStilte();
    // An implicit end commits the transaction before the statement runs, whatever then becomes
    // of the statement.
    if (inTransactie && EindigtImpliciet(opdracht)) {
        terugdraaibaar = false;
        ++vastgelegd;
    } else if (inTransactie ? IsCommit(opdracht) : KanOpslaan(opdracht)) {
        ++vastgelegd;
    }
    try {
        void* h = Zend(opdracht, params);
        Transactiestand(opdracht);
        stilte.start();
        return h;
    } catch (const DbFout& f) {
        if (!f.verbindingVerloren) {
            // Once a statement has ended the transaction implicitly, what came before is stored
            // and every statement stands on its own, also an explicit undo after a refusal.
            if (inTransactie && terugdraaibaar && !mislukt) mislukt = f;
            throw;
        }
        // A transaction's work is gone with its session, unless a statement of it ended it
        // implicitly: the statement cannot go on alone. A change may have been made before the
        // break: a second run would make it twice.
        if (!herverbinden || inTransactie || !IsHerhaalbaar(opdracht)) {
            // Nothing of the transaction is stored while its COMMIT never reached the server.
            DbFout verlies = f;
            if (inTransactie && terugdraaibaar && (!IsCommit(opdracht) || NietVerzonden(f))) verlies.nietOpgeslagen = true;
            Verlies(verlies);
        }
        Gebroken();
        Herstel(opdracht);
    }
    void* h = Zend(opdracht, params);
    Transactiestand(opdracht);
    stilte.start();
    return h;
}

void* DbVerbinding::Zend(const QString& opdracht, const Parameters& params)
{
    if (proefonderbreking && proefonderbreking(opdracht, false)) {
        DbFout f(QStringLiteral("MySQL server has gone away"), opdracht);
        f.sqlstate = QStringLiteral("HY000");
        f.foutnummer = 2006;
        f.verbindingVerloren = true;
        throw f;
    }
    void* h = Eenmaal(opdracht, params);
    if (proefonderbreking && proefonderbreking(opdracht, true)) {
        Opdrachthandle{static_cast<SQLHSTMT>(h)};
        DbFout f(QStringLiteral("Lost connection to server during query"), opdracht);
        f.sqlstate = QStringLiteral("HY000");
        f.foutnummer = 2013;
        f.verbindingVerloren = true;
        throw f;
    }
    return h;
}

void DbVerbinding::Transactiestand(const QString& opdracht)
{
    // A transaction begun or ended by a statement of its own, outside BeginTransactie.
    if (opdracht.size() > 40) return;
    const QString o = opdracht.trimmed();
    if (o.compare(QLatin1String("START TRANSACTION"), Qt::CaseInsensitive) == 0
        || o.compare(QLatin1String("BEGIN"), Qt::CaseInsensitive) == 0) {
        inTransactie = true;
        terugdraaibaar = true;
        mislukt.reset();
    } else if (o.compare(QLatin1String("COMMIT"), Qt::CaseInsensitive) == 0
               || o.compare(QLatin1String("ROLLBACK"), Qt::CaseInsensitive) == 0) {
        inTransactie = false;
        mislukt.reset();
    }
}

void DbVerbinding::Gebroken()
{
    if (!sessie) return;
    // A session without its lock is kept too: nothing can show it gone, so that no answer takes
    // it for ended while a late COMMIT of it may still land.
    verlorenSessies.append({sessieteken, false});
    if (verlorenSessies.size() > VerlorenSessiesBewaard) verlorenSessies.removeFirst();
    serverVanVerloren = Serverdeel(verbindingstekst);
    PlanOpruimen(Opruimpauze);
}

bool DbVerbinding::AlleenOnbewijsbaar() const
{
    return std::all_of(verlorenSessies.cbegin(), verlorenSessies.cend(), [](const Verloren& v) { return v.teken.isEmpty(); });
}

void DbVerbinding::ProefVerlorenSessie(const DbVerbinding& andere)
{
    verlorenSessies.append({andere.sessieteken, false});
    serverVanVerloren = Serverdeel(verbindingstekst);
    PlanOpruimen(Opruimpauze);
}

bool DbVerbinding::BeeindigVerloren()
{
    if (verlorenSessies.isEmpty()) return true;
    // Which of them the server still keeps, and under which id: only the session itself holds
    // its lock.
    QStringList delen;
    Parameters tekens;
    for (const Verloren& v : std::as_const(verlorenSessies)) {
        // No lock tells of a session without one: it stays among the lost.
        delen << (v.teken.isEmpty() ? QStringLiteral("-1") : QStringLiteral("IS_USED_LOCK(?)"));
        if (!v.teken.isEmpty()) tekens << v.teken;
    }
    const QString vraag = QStringLiteral("select connection_id(),") + delen.join(QLatin1Char(','));
    qint64 eigen = 0;
    QList<qint64> houders;
    {
        Opdrachthandle h{static_cast<SQLHSTMT>(Eenmaal(vraag, tekens))};
        if (!SQL_SUCCEEDED(SQLFetch(h.h))) throw Fout(SQL_HANDLE_STMT, h.h, vraag);
        eigen = LeesKolom(h.h, 1, SQL_BIGINT).toLongLong();
        for (qsizetype i = 0; i < verlorenSessies.size(); ++i)
            houders << LeesKolom(h.h, SQLUSMALLINT(i + 2), SQL_BIGINT).toLongLong();
    }
    QList<Verloren> nog;
    for (qsizetype i = 0; i < verlorenSessies.size(); ++i) {
        Verloren v = verlorenSessies[i];
        if (v.teken.isEmpty()) {
            nog << v;
            continue;
        }
        // Gone; or held by this very session, which is no session that broke.
        if (houders[i] <= 0 || houders[i] == eigen) continue;
        if (!v.gedood) {
            // The account may end its own sessions. One that ended meanwhile is an unknown id.
            try {
                Opdrachthandle{static_cast<SQLHSTMT>(Eenmaal(QStringLiteral("KILL CONNECTION ") + QString::number(houders[i]), {}))};
            } catch (const DbFout& f) {
                if (f.verbindingVerloren) throw;
            }
            v.gedood = true;
        }
        nog << v;
    }
    verlorenSessies = nog;
    return nog.isEmpty();
}

void DbVerbinding::Verlies(const DbFout& fout)
{
    // The broken session goes; what is needed to make it anew stays for the next statement (or
    // for the first one after the guard).
    Gebroken();
    const QString tekst = verbindingstekst;
    const QStringList begin = beginopdrachten;
    Sluit();
    verbindingstekst = tekst;
    beginopdrachten = begin;
    verloren = true;
    throw fout;
}

void DbVerbinding::NaStilte()
{
    if (herverbinden && !inTransactie && stilte.isValid() && stilte.elapsed() >= stiltegrensMs)
        Opdrachthandle{static_cast<SQLHSTMT>(NieuweOpdracht(QStringLiteral("select 1"), {}))};
}

void DbVerbinding::ZekerVanSessie()
{
    // Inside a guard or a transaction the work has begun already; a connection closed on
    // purpose stays closed.
    if (!herverbinden || inTransactie || (!sessie && !verloren)) return;
    Bezig bezig;
    const QString probe = QStringLiteral("select 1");
    if (sessie) {
        try {
            Opdrachthandle{static_cast<SQLHSTMT>(Eenmaal(probe, {}))};
            stilte.start();
            return;
        } catch (const DbFout& f) {
            if (!f.verbindingVerloren) throw;
            Gebroken();
        }
    }
    Herstel(probe);
    stilte.start();
}

bool DbVerbinding::VerlorenSessieWeg(qint64 grensMs)
{
    if (verlorenSessies.isEmpty()) return true;
    Bezig bezig;
    QElapsedTimer klok;
    klok.start();
    // A server that is gone keeps nobody longer than the bound: the new session is tried for as
    // long.
    ZorgVoorSessie(QString(), std::max<qint64>(1, grensMs - klok.elapsed()));
    return WachtTotWeg(
        klok, grensMs,
        [this] {
            try {
                return BeeindigVerloren();
            } catch (const DbFout& f) {
                if (f.verbindingVerloren) Verlies(f);
                throw;
            }
        },
        [this] { return AlleenOnbewijsbaar(); });
}

bool DbVerbinding::EindigVerloren(qint64 grensMs) noexcept { return EindigApart(grensMs, false); }

bool DbVerbinding::EindigApart(qint64 grensMs, bool zonderBezig) noexcept
{
    if (verlorenSessies.isEmpty()) return true;
    if (verbindingstekst.isEmpty()) return false;
    try {
        std::optional<Bezig> bezig;
        if (!zonderBezig) bezig.emplace();
        QElapsedTimer klok;
        klok.start();
        // Through a connection of its own: this one's session may be gone, or be work under a
        // guard; and every wait of it is cut to the bound.
        const int seconden = Seconden(grensMs);
        DbVerbinding kort;
        kort.stil = zonderBezig;
        kort.Maak(MetWachttijden(verbindingstekst, seconden, seconden), {});
        // This connection's own open session broke not.
        for (const Verloren& v : std::as_const(verlorenSessies))
            if (v.teken.isEmpty() || v.teken != sessieteken) kort.verlorenSessies << v;
        // A look that fails ends the wait: what is left stays known.
        bool gefaald = false;
        const bool weg = WachtTotWeg(
            klok, grensMs,
            [&kort, &gefaald] {
                try {
                    return kort.BeeindigVerloren();
                } catch (const DbFout&) {
                    gefaald = true;
                    return false;
                }
            },
            [&kort, &gefaald] { return gefaald || kort.AlleenOnbewijsbaar(); });
        verlorenSessies = kort.verlorenSessies;
        kort.verlorenSessies.clear();
        return weg;
    } catch (...) {
        return false;
    }
}

void DbVerbinding::PlanOpruimen(int wachtMs)
{
    auto* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) return;
    if (verlorenSessies.isEmpty() || AlleenOnbewijsbaar() || verbindingstekst.isEmpty()) {
        if (opruimklok) opruimklok->stop();
        return;
    }
    if (!opruimklok) {
        // The application's: a connection kept for the whole run outlives it.
        opruimklok = new QTimer(app);
        opruimklok->setSingleShot(true);
        QObject::connect(opruimklok, &QTimer::timeout, opruimklok, [this] { Opruimen(); });
    }
    if (!opruimklok->isActive()) opruimklok->start(wachtMs);
}

void DbVerbinding::Opruimen() noexcept
{
    // A connection closed on purpose no longer knows the server of its lost sessions; one opened
    // anew on the same server plans the tries again.
    if (verlorenSessies.isEmpty() || AlleenOnbewijsbaar() || verbindingstekst.isEmpty()) return;
    try {
        QElapsedTimer duur;
        duur.start();
        EindigApart(Opruimgrens, true);
        PlanOpruimen(duur.elapsed() >= TraagOpruimen ? TraagOpruimpauze : Opruimpauze);
    } catch (...) {
    }
}

ZonderHerverbinden::ZonderHerverbinden(DbVerbinding& v) : verbinding(v), eerder(v.herverbinden)
{
    // Nothing of the work has been sent yet: a session that broke, or that the server ended
    // while the workstation stood idle, is made anew now, and not taken for a break during it.
    verbinding.ZekerVanSessie();
    verbinding.herverbinden = false;
}

ZonderHerverbinden::~ZonderHerverbinden() { verbinding.herverbinden = eerder; }

void DbVerbinding::Herstel(const QString& opdracht, qint64 grensMs)
{
    const QString tekst = verbindingstekst;
    const QStringList begin = beginopdrachten;
    Sluit();
    QElapsedTimer klok;
    klok.start();
    for (;;) {
        const qint64 poging = klok.elapsed();
        try {
            Maak(tekst, begin, grensMs > 0 ? Seconden(grensMs - poging) : 0);
            break;
        } catch (const DbFout&) {
            Sluit();
            // A server that refuses now may take sessions again a moment later (restarted, a link
            // back): within the bound it is asked again, a few times a second, while a try can
            // still end within it (the connector waits whole seconds).
            const qint64 volgende = poging + Herverbindpauze;
            if (grensMs > 0 && grensMs - std::max(volgende, klok.elapsed()) >= 1000) {
                const qint64 rust = volgende - klok.elapsed();
                if (rust > 0) QThread::msleep(static_cast<unsigned long>(rust));
                continue;
            }
            verbindingstekst = tekst;
            beginopdrachten = begin;
            verloren = true;
            DbFout f(QStringLiteral("Geen verbinding met de database"), opdracht);
            f.geenVerbinding = true;
            throw f;
        }
    }
    // The sessions that broke are ended at once: the server may keep them for hours, with the
    // locks they held, when the link failed on the way. Whoever waits for their end looks again.
    try {
        BeeindigVerloren();
    } catch (const DbFout&) {
    }
}

void* DbVerbinding::Eenmaal(const QString& opdracht, const Parameters& params)
{
    SQLHSTMT h = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, Handle(sessie.get()), &h)))
        throw Fout(SQL_HANDLE_DBC, Handle(sessie.get()), opdracht);
    Opdrachthandle bewaker{h};
    QByteArray tekst = opdracht.toUtf8();
    // Never SQLExecDirect: the driver sends the statement's prepare and execute at once, and when
    // the connection breaks after the prepare's answer came but before the execute's, it reads
    // the columns it never received and crashes. Prepared apart, the columns are known before
    // the execute is sent, and a break at either step is only an error.
    SQLRETURN r = SQLPrepareA(h, reinterpret_cast<SQLCHAR*>(tekst.data()), SQLINTEGER(tekst.size()));
    if (!SQL_SUCCEEDED(r)) throw Fout(SQL_HANDLE_STMT, h, opdracht);
    // The buffers must outlive SQLExecute.
    QList<QByteArray> teksten(params.size());
    QList<double> getallen(params.size());
    QList<qlonglong> gehelen(params.size());
    QList<SQLLEN> lengtes(params.size());
    for (qsizetype i = 0; i < params.size(); ++i) {
        const QVariant& v = params[i];
        SQLUSMALLINT nr = SQLUSMALLINT(i + 1);
        if (v.isNull()) {
            lengtes[i] = SQL_NULL_DATA;
            r = SQLBindParameter(h, nr, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 1, 0, nullptr, 0, &lengtes[i]);
        } else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
            getallen[i] = v.toDouble();
            lengtes[i] = 0;
            r = SQLBindParameter(h, nr, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0, &getallen[i], 0, &lengtes[i]);
        } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong
                   || v.typeId() == QMetaType::Short || v.typeId() == QMetaType::UInt) {
            gehelen[i] = v.toLongLong();
            lengtes[i] = 0;
            r = SQLBindParameter(h, nr, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0, &gehelen[i], 0, &lengtes[i]);
        } else {
            teksten[i] = v.typeId() == QMetaType::QDate ? v.toDate().toString("yyyy-MM-dd").toUtf8()
                                                         : v.toString().toUtf8();
            lengtes[i] = teksten[i].size();
            r = SQLBindParameter(h, nr, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                                 SQLULEN(std::max<qsizetype>(1, teksten[i].size())), 0,
                                 teksten[i].data(), teksten[i].size(), &lengtes[i]);
        }
        if (!SQL_SUCCEEDED(r)) throw Fout(SQL_HANDLE_STMT, h, opdracht);
    }
    r = SQLExecute(h);
    if (r != SQL_NO_DATA && !SQL_SUCCEEDED(r)) throw Fout(SQL_HANDLE_STMT, h, opdracht);
    bewaker.h = SQL_NULL_HSTMT;
    return h;
}

long long DbVerbinding::Uitvoeren(const QString& opdracht, const Parameters& params)
{
    // The user waits for every statement, wherever it is sent.
    Bezig bezig;
    Opdrachthandle h{static_cast<SQLHSTMT>(NieuweOpdracht(opdracht, params))};
    SQLLEN aantal = 0;
    SQLRowCount(h.h, &aantal);
    // Drain any answer so the connection is free for the next statement.
    while (SQLMoreResults(h.h) == SQL_SUCCESS) {}
    return aantal;
}

DbVerbinding::Antwoord DbVerbinding::Vraag(const QString& opdracht, const Parameters& params)
{
    Bezig bezig;
    Opdrachthandle h{static_cast<SQLHSTMT>(NieuweOpdracht(opdracht, params))};
    Antwoord a;
    SQLSMALLINT n = 0;
    SQLNumResultCols(h.h, &n);
    QList<SQLSMALLINT> types(n);
    for (SQLSMALLINT i = 1; i <= n; ++i) {
        SQLCHAR naam[256];
        SQLSMALLINT naamlengte = 0, type = 0, decimalen = 0, nullable = 0;
        SQLULEN grootte = 0;
        SQLDescribeColA(h.h, i, naam, sizeof naam, &naamlengte, &type, &grootte, &decimalen, &nullable);
        a.namen << QString::fromUtf8(reinterpret_cast<char*>(naam));
        types[i - 1] = type;
    }
    if (n == 0) return a;
    for (;;) {
        SQLRETURN r = SQLFetch(h.h);
        if (r == SQL_NO_DATA) break;
        if (!SQL_SUCCEEDED(r)) throw Fout(SQL_HANDLE_STMT, h.h, opdracht);
        QList<QVariant> rij;
        rij.reserve(n);
        for (SQLSMALLINT i = 1; i <= n; ++i) {
            try {
                rij << LeesKolom(h.h, SQLUSMALLINT(i), types[i - 1]);
            } catch (DbFout& f) {
                f.opdracht = opdracht;
                throw;
            }
        }
        a.rijen << rij;
    }
    return a;
}

void Recordset::Open(DbVerbinding& verbinding, const QString& opdracht, const Parameters& params)
{
    Close();
    auto a = verbinding.Vraag(opdracht, params);
    namen = std::move(a.namen);
    rijen = std::move(a.rijen);
    pos = 0;
    open = true;
}

void Recordset::Close()
{
    open = false;
    namen.clear();
    rijen.clear();
    pos = 0;
}

int DbVerbinding::Antwoord::Kolom(const QString& naam) const
{
    for (int i = 0; i < namen.size(); ++i)
        if (namen[i].compare(naam, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

int Recordset::Kolomindex(const QString& naam) const
{
    for (int i = 0; i < namen.size(); ++i)
        if (namen[i].compare(naam, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QVariant Recordset::Veld(int kolom) const
{
    if (Eof() || kolom < 0 || kolom >= namen.size()) return QVariant();
    return rijen[pos][kolom];
}

QVariant Recordset::Veld(const QString& naam) const { return Veld(Kolomindex(naam)); }

QString VariantTekst(const QVariant& v)
{
    if (v.isNull()) return QString();
    switch (v.typeId()) {
    case QMetaType::Double: {
        QString s = QString::number(v.toDouble(), 'f', 6);
        while (s.endsWith('0')) s.chop(1);
        if (s.endsWith('.')) s.chop(1);
        return s == "-0" ? QStringLiteral("0") : s;
    }
    case QMetaType::QDate: return v.toDate().toString("yyyy-MM-dd");
    default: return v.toString();
    }
}

QString Recordset::Tekst(int kolom) const { return VariantTekst(Veld(kolom)); }
QString Recordset::Tekst(const QString& naam) const { return Tekst(Kolomindex(naam)); }

double Recordset::Getal(int kolom) const
{
    QVariant v = Veld(kolom);
    if (v.isNull()) return 0;
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        double d = v.toString().trimmed().toDouble(&ok);
        return ok ? d : 0;
    }
    return v.toDouble();
}
double Recordset::Getal(const QString& naam) const { return Getal(Kolomindex(naam)); }

} // namespace kk
