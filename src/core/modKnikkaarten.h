#pragma once
// Database services, the settings store and start-up.

#include "core/Globalen.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <utility>

// Only the files that send statements or read answers include core/Database.h, so that a change
// to it compiles those alone; the parameter list is its alias, repeated.
namespace kk {
class DbFout;
class DbVerbinding;
struct Opslaguitkomst;
class ZonderHerverbinden;
using Parameters = QList<QVariant>;
} // namespace kk

class QWidget;

namespace modKnikkaarten {

// ---- connection, IDs, document numbers, change log --------------------------------------

// The connect string: every value braced, so that no value can add attributes to it.
// Empty when a value holds a character that cannot stand between braces.
// How long, in seconds, the connection waits for the server: to connect, for the answer to a
// statement, and for a row or table that another session holds.
inline constexpr int Verbindingswachttijd = 10;
inline constexpr int Antwoordwachttijd = 60;
inline constexpr int Slotwachttijd = 20;
QString Verbindingstekst(const QString& login, const QString& wachtwoord, const QString& driver,
                         const QString& server, const QString& database, int poort,
                         const QString& socket);
// The statement that sets up every session of the program's connection.
QString Sessiemodus();
// Opens (true) or closes (false) Verbinding. Opening shows "Verbinding kan niet worden
// gemaakt" and returns false when it fails; the caller then ends the program.
bool Verbinden(bool open);

// Executes a statement on Verbinding; throws kk::DbFout. A statement that names TALEN makes
// the screen texts be read anew.
long long Uitvoeren(const QString& opdracht, const kk::Parameters& params = {});

double NieuwID(const QString& tabel, bool eerstInvoegen);
// The first column of every row of a select, as whole numbers, read whole: the caller may
// change the same tables while it walks them. The second form binds one parent ID.
QList<qlonglong> LeesIDs(const QString& opdracht, const kk::Parameters& params);
QList<qlonglong> LeesIDs(const QString& opdracht, double ouder);
QString VolgendNummer(const QString& tabel);

// Holds the document numbers of a table for this workstation until released: take the number
// with Nummer() and insert its row before the reservation ends, so that no other workstation
// gets the same number.
class Nummerreservering {
public:
    explicit Nummerreservering(const QString& tabel, kk::DbVerbinding& verbinding = Verbinding);  // throws kk::DbFout
    ~Nummerreservering();
    Nummerreservering(const Nummerreservering&) = delete;
    Nummerreservering& operator=(const Nummerreservering&) = delete;
    QString Nummer() const { return nummer; }
    void Vrijgeven();
private:
    kk::DbVerbinding& verbinding;
    std::unique_ptr<kk::ZonderHerverbinden> zonder;
    QString slot;
    QString nummer;
    bool vast = false;
};

// Writes the change log's line; its time stamp, empty when the statement is not logged.
QString Logboek(const QString& wie, const QString& opdracht);
void UitvoerenMetLog(const QString& wie, const QString& opdracht);
QString SqlTekst(const QString& tekst, bool escape);
// A text as a literal between the given quote (apostrophe or double quote), every character
// that could end or bend the literal escaped. The quotes themselves are not added.
QString Letterlijk(const QString& tekst);
// The same, added to the end of uit: a statement of many rows is built without a text for each value.
void LetterlijkBij(QString& uit, QStringView tekst);
void SchrijfLogbestand(const QString& tekst);

// Shows a statement that failed, with the server's own text; a connection that broke in the
// program's words. The one path for such messages.
void MeldFout(const kk::DbFout& fout);
// Shows the outcome of a save (kk::Bewaar): nothing when it was stored as it ran, that it was
// stored when that was found after a break, else its failure through MeldFout.
void MeldOpslag(const kk::Opslaguitkomst& uitkomst, const QString& titel = QString());
// What MeldFout says when the connection broke during a statement: it may have been carried out.
QString Verbroken();
// When what is stored shows whether the change went through before the break.
QString VerbrokenNietOpgeslagen();
QString VerbrokenWelOpgeslagen();
// An earlier save found stored, and what was changed since not written on top of it.
QString VerbrokenEerderOpgeslagen();

// True when a table name made from data has the form of a post table ("P" and eight digits).
bool IsPosttabel(const QString& naam);
QString Posttabelnaam(double projectID);

// ---- settings store and window positions -------------------------------------------------

QString Sleutelvorm(const QString& sleutel);  // the key as stored in WAARDES.SCHERM
QString LeesWaarde(const QString& sleutel);
// Reads the values of several keys in one statement; the next LeesWaarde of each of them takes
// its value from there, once. Throws kk::DbFout.
void LeesWaardenVooruit(const QStringList& sleutels);
// Drops what was read ahead and not yet asked for.
void VergeetVoorgelezen();
void BewaarWaarde(const QString& sleutel, const QString& waarde);
void SchermOpenen(QWidget* venster);
void SchermSluiten(QWidget* venster);
void WachttijdNul();

// ---- start-up ----------------------------------------------------------------------------

// Start-up; the command line is the program's arguments joined by blanks. Runs the event loop
// and returns the program's exit code.
int Main(const QString& opdrachtregel);

// The run a command line chooses.
enum class Opstartsoort { Versie, Update, Setup, Lokaal, Normaal };
Opstartsoort KiesOpstart(const QString& opdrachtregel);
// The language code from the first line of a language file: "DU" when missing or too short.
QString LeesTaalcode(const QString& bestand);
// Database and server from the first line of the program's settings file; empty when absent.
std::pair<QString, QString> LeesDatabaseServer(const QString& bestand);
void LeesPrinternamen();
QString LeesDatabaseVersie();
void LeesParameters();
// False when the company table cannot be read (the caller shows "Programma is verouderd ..").
bool LeesFirmagegevens();

} // namespace modKnikkaarten
