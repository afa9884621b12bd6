#pragma once
// The export file of the old program ("Exports.txt"): fixed-width lines of projects, parts,
// schedules and posts. The file is read and checked whole before the database is touched; a
// file that passed replaces the projects, parts, schedules and post tables as a whole.

#include "schema/Buitenbestand.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace modImport {

// ---- reading the file ----------------------------------------------------------------------

// The eight-character date of the file ("dd-mm-yy") as "yyyy-mm-dd"; "  -  -  " is 1 January
// 2000, anything that is no date today's date.
QString sDatum(const QString& datum);

// One column of a row: its value as text, and whether it is written as a text or a number.
struct Veld {
    QString kolom;
    QString waarde;
    bool tekst = true;
};

enum class Soort { Project, Onderdeel, Knikkaart, Post };

// One accepted line of the file, with the IDs it gets and the row it belongs to.
struct Record {
    Soort soort = Soort::Project;
    int regel = 0;        // line number in the file, from 1
    qlonglong id = 0;     // projects, parts and schedules: the row's ID
    qlonglong project = 0;  // posts: the project whose post table holds the row
    QString nummer;       // the record's own number as it stands in the line
    QList<Veld> velden;

    // The value of a column; empty when the record has no such column.
    QString Waarde(const QString& kolom) const;
};

// The shapes of the catalogue by their number (NUMID without blanks at its end, upper case),
// each as its shape string (DEEL1 to DEEL4 joined, blanks at both ends removed).
using Catalogus = QHash<QString, QString>;
QString Catalogussleutel(const QString& nummer);

// A line that cannot be imported: its number and what is wrong with it.
struct Fout {
    int regel = 0;
    QString tekst;
};

struct Inhoud {
    QList<Record> records;  // in the order of the file, when asked for
    QList<qlonglong> projecten;  // the IDs of the projects, each with a post table
    int aantal = 0;  // accepted records
    int posten = 0;
    std::optional<Fout> fout;
};

// A line measured by its record (for kk::schema::LeesBuitenbestand, which decides the file's
// character set by it): a line of a record kind fits when it is as long as its record, or that
// with blanks after it, and its record's number fields read as numbers (all but a shaped bar's
// segments, which are read against the catalogue); it tells too whether its fields stand in
// place: the positions between them blank, and each text the file writes from its field's first
// position (a description, a name, a post's code) beginning there. Any other line has no length
// of its own.
kk::schema::Regelmaat Recordmaat(const QString& regel);

// Walks the lines of the file (without their line ends, line n at n - 1, as
// kk::schema::LeesBuitenbestand gives them) and hands every accepted record over, in the order
// of the file. Stops at the first line with an error and returns it: a line of a record (first
// character P, O, B or S) shorter than its record, or longer with more than blanks after it,
// whatever its number; a project, part or schedule whose number is no number above 0; a number
// field that holds no number of the file's one form (blanks around digits, a sign and a decimal
// point where the field may have them: not " 1 2", " 1,5", "0x10", "inf", "&H10", " 12-",
// "1E9") or one its column cannot hold exactly (too large, or "12.7" in a column of whole
// numbers), the line, the field and its positions named; an unknown shape; a part without a
// project above it, a schedule without a part of its project, a post without a schedule of its
// part.
// Numbers of projects that the server would hold equal are found by Schrijf, on the server.
std::optional<Fout> Doorloop(const QStringList& regels, const Catalogus& catalogus,
                             const std::function<void(const Record&)>& bij);
// Reads and checks every line. On an error the answer holds that error and no records; the
// records themselves only when asked for (a large file is written from its lines).
Inhoud Lees(const QStringList& regels, const Catalogus& catalogus, bool records = true);
// The numbers of the record being imported, as the status bar shows them ("0012" for a project,
// "0012-03" for a part, "0012-03-0045" for a schedule, "0012-03-0045-0007" for a post), handed
// over at the first record and then at most once per interval.
class Voortgang {
public:
    using Klok = std::function<qint64()>;  // milliseconds
    explicit Voortgang(std::function<void(const QString&)> toon, int interval = 100, Klok klok = {});
    void Bij(const Record& r);
    QString Tekst() const;

private:
    std::function<void(const QString&)> toon;
    int interval;
    Klok klok;
    qint64 laatste = 0;
    bool getoond = false;
    Soort soort = Soort::Project;
    QString p, o, k, s;
};

// ---- writing -------------------------------------------------------------------------------

// Gathers accepted records into multi-row inserts of at most about maxTekens characters and
// hands each statement over when it is full. naam maps PROJECT, ONDERDEEL, KNIKKAART and the post tables ("P" and
// eight digits) to the names the rows go to.
class Invoeger {
public:
    // project: the project whose post table the statement fills; 0 for the other tables.
    using Verzenden = std::function<void(const QString& opdracht, qlonglong project)>;
    Invoeger(std::function<QString(const QString&)> naam, int maxTekens, Verzenden opdracht);
    void Voeg(const Record& r);
    // Hands over what is still gathered.
    void Sluit();

private:
    struct Buffer {
        QString tekst;
        bool leeg = true;
    };
    void Geef(Buffer& b);
    std::function<QString(const QString&)> naam;
    int maxTekens;
    Verzenden opdracht;
    Buffer projecten, onderdelen, knikkaarten, posten;
    qlonglong postproject = 0;  // the project whose post table the posts' statement fills
};

// Every statement that writes the lines' records (for a file that passed), as LeesVoorSchrijven
// builds them.
QStringList Invoegopdrachten(const QStringList& regels, const Catalogus& catalogus,
                             const std::function<QString(const QString&)>& naam, int maxTekens = 1 << 20);

// The statement that creates a table of the program's definition under another name, with its
// look-up indexes.
QString Aanmaakopdracht(const QString& definitienaam, const QString& naam);

// The name a table is built under, and the name the replaced table keeps until it is dropped.
QString Nieuwnaam(const QString& tabel);
QString Oudnaam(const QString& tabel);

// The catalogue STAAF as the import looks shapes up. Throws kk::DbFout.
Catalogus LeesCatalogus();

// How far a run of Schrijf got before its connection broke.
struct Wisselstand {
    bool hernoemen = false;  // the rename was sent
    QStringList controle;    // the checksums of the new PROJECT, ONDERDEEL and KNIKKAART
};

// What writes a file that passed, built in the same walk over its lines that checked them, so
// that each line is read once: the multi-row inserts into the tables under their new names
// (Nieuwnaam), in the order they are sent, and where each project stands in the file.
struct Schrijfwerk {
    QStringList opdrachten;
    // Per statement, the numbers of the record read last when it was complete (see Voortgang):
    // what the status bar shows while it is being written.
    QStringList voortgang;
    // Per statement, the project whose post table it fills; 0 for the other tables.
    QList<qlonglong> project;
    struct Projectplaats {
        int regel = 0;
        QString nummer;  // as it stands in the line
    };
    QHash<qlonglong, Projectplaats> projecten;  // by the project's ID
};
// Reads and checks every line as Lees does and, when they pass, builds werk. On an error the
// answer holds that error and werk is left empty. A large file is read in stretches that each
// begin at a project's line, on as many threads (draden; 0: one for each processor, at most 8),
// with the same answer, statements and error as one walk would give, but for the statements of
// the projects, parts and schedules: one or more of each for every stretch.
Inhoud LeesVoorSchrijven(const QStringList& regels, const Catalogus& catalogus, Schrijfwerk& werk, int draden = 0);

// Replaces the projects, parts, schedules and post tables of the database by the records: built
// under other names, swapped in by one rename, the old tables dropped after. Tables left by an
// import that was stopped are cleared first; the caller holds the Tabelslot. voortgang gets the
// numbers of the records being written (see Schrijfwerk) at most every 100 ms. Throws kk::DbFout; until the rename the database
// holds the old data, after it the new. Two projects whose numbers the server holds equal are
// refused: the error names the second one's line, and the tables built so far are dropped.
// stand tells how far it got (the rename is sent on a session of its own, see
// kk::schema::Wisselen; the old tables are dropped after it in bounded steps). Many post tables
// are made on a session of their own while the rows of those made go in. A statement the
// server refuses before the rename drops every table the import made before the error is
// thrown on; one refused after it leaves the old tables to the next start.
// werk and projecten are what LeesVoorSchrijven gave for lines that passed.
std::optional<Fout> Schrijf(const Schrijfwerk& werk, const QList<qlonglong>& projecten,
                           const std::function<void(const QString&)>& voortgang = {}, Wisselstand* stand = nullptr);

struct Uitkomst {
    bool gelukt = false;
    QString melding;  // why nothing was imported
    bool geenBestand = false;  // the file was not there or could not be opened
    int records = 0;
    int posten = 0;
};
// The whole import of a file: read (UTF-8 or Windows-1252, see kk::schema::LeesBuitenbestand),
// checked, written. A file that cannot be read or does not pass (one LeesBuitenbestand
// refuses, a NUL byte, a line that Doorloop refuses, two project numbers the server holds
// equal), or holds no record, leaves the database as it was; so does a run while another
// workstation imports or upgrades, and one whose connection breaks before the rename: it stops,
// drops what it made and says so. A break at the rename or after it ends the sessions that broke,
// looks at what the server holds and says it: done when the file's data is in. Throws
// kk::DbFout when the server refuses a statement.
Uitkomst Importeer(const QString& bestand, const std::function<void(const QString&)>& voortgang = {});

} // namespace modImport
