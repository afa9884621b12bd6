#pragma once
// Maintenance of the catalogue table STAAF: converting rows of the older record layout,
// swapping the label positions, listing a shape's segment records, saving the catalogue to a
// text file and restoring it from one, placing a verloop label, and the coordinate boxes.
// Nobody reaches these from the editor's visible controls; they are kept for the maintainer.

#include "core/Opslag.h"
#include "schema/Buitenbestand.h"
#include "shapes/Staafmodel.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <optional>

namespace kk::vormen {

// ---- label swap ---------------------------------------------------------------------------

// A six-character label position with its halves swapped: characters 4-6, then 1-3.
QString Draaiom(const QString& positie);
// Every whole 70-character record with its five label positions (characters 13, 19, 25, 31
// and 37) swapped; the records joined (a piece short of a record after them as it was) and
// filled with blanks to 700 characters.
QString Omdraaien(const QString& figuur);
// Swaps the label positions of every catalogue shape, all or nothing, through kk::Bewaar: a
// second run swaps them back, so one whose outcome was unknown is looked for first (onbeslist).
// The number of shapes.
Opslag<int> DraaiAlleLabels(DbVerbinding& verbinding, std::optional<Openstaand<int>>& onbeslist);

// ---- older layout -------------------------------------------------------------------------

// A shape text of the older layout in records of 70: per record the coordinates up to the
// next blank, reduced to their digits and points, followed by the 28 characters that begin at
// that blank; then 70 blanks, cut to 700 characters. None when a record has no blank after its
// coordinates: such a text is left as it is.
std::optional<QString> ZetOudeLayoutOm(const QString& tekst);

struct Omzetting {
    int omgezet = 0;       // rows written in the new layout
    int overgeslagen = 0;  // rows of the older layout that could not be read
};
// Converts every row whose joined and trimmed text is not a whole number of records long;
// other rows stay as they are. All or nothing, through kk::Bewaar.
Opslag<Omzetting> ZetOudeStavenOm(DbVerbinding& verbinding);

// ---- segment list -------------------------------------------------------------------------

// One line per segment record: the record number "00", ": ", characters 1-42, "-",
// characters 43-67, "-", characters 68-70.
QStringList Segmentlijst(const QString& figuur);

// ---- save and restore ---------------------------------------------------------------------

// The file both tools use, in the current folder.
QString Staafbestand();

// One line of the file: characters 1-10 the row's ID right-aligned, 11-22 its NUMID
// left-aligned (characters, one outside the basic plane counted once), 23 onward its shape text (the joined DEEL1 to DEEL4).
struct Staafregel {
    qint64 id = 0;
    QString nummer;
    QString figuur;
    bool operator==(const Staafregel&) const = default;
};
QString SchrijfStaafregel(const Staafregel& regel);

// The lines of a file read and checked, or the first line that is wrong and why.
struct Staafinhoud {
    QList<Staafregel> regels;
    QList<int> regelnummers;  // of each of the regels in the file, from 1
    int foutregel = 0;  // 1 = the first line; 0 when the file is good
    QString fout;
    bool Goed() const { return foutregel == 0 && fout.isEmpty(); }
};
// A line measured as the restore reads it, in characters (for kk::schema::LeesBuitenbestand,
// which decides the file's character set by it): it fits when its ID is digits above 0 with
// blanks around them, its number is there and its shape is whole records of 70, and it ends at
// its last record or after 700 characters of shape, with blanks after that or none. A line of
// blanks has no length of its own.
schema::Regelmaat Staafmaat(const QString& regel);

// Checks every line (line n at n - 1, as kk::schema::LeesBuitenbestand gives them; lines of
// blanks are passed over), its positions counted in characters: no control character, an ID of
// digits above 0 with blanks (no other white space) around them that no other line has, a
// NUMID, a shape text of whole 70-character records, at most 700 characters. Where every
// other line is whole (ID, number and a shape of 700, as the save writes them), a shorter line
// was cut and is refused. A file without shapes is refused too, as restoring it would leave an
// empty catalogue.
Staafinhoud LeesStaafregels(const QStringList& regels);

// The whole catalogue in NUMID order, one line per shape with its shape text filled to 700
// characters, so that a cut line shows, lines ended by CR LF, in UTF-8. A failed
// write leaves an earlier file as it was. Throws DbFout; false when the file cannot be written.
bool BewaarStaven(DbVerbinding& verbinding, const QString& bestand, int* aantal = nullptr);

enum class Terughaalfout { Geen, Bestand, Inhoud };
struct Terughaalresultaat {
    Terughaalfout fout = Terughaalfout::Geen;
    QString melding;  // what is wrong, with the line number
    int aantal = 0;   // shapes in the catalogue afterwards
};
// Replaces the catalogue with the shapes of the file, read as kk::schema::LeesBuitenbestand
// reads it (UTF-8 or Windows-1252, as the lengths of its lines by Staafmaat say). The file is
// read and checked whole before STAAF is touched; the replacement is one transaction, so a
// failure leaves the old catalogue. Two lines whose numbers the server holds equal are refused (Inhoud), as STAAF's
// column compares them. Rows go in batches of `perOpdracht`. The replacement runs through
// kk::Bewaar; a file refused is a normal answer with nothing changed.
Opslag<Terughaalresultaat> HaalStavenTerug(DbVerbinding& verbinding, const QString& bestand, int perOpdracht = 200);

// ---- verloop label and coordinate boxes ---------------------------------------------------

// The place of a verloop label at position 1-8 around the length label at `lengtelabel`.
QPointF Verloopplaats(QPointF lengtelabel, int positie);

// What a coordinate box of index 1-40 sets when it is left: one end of the line of a segment.
struct Positie {
    int segment = 0;    // 1-10; 0 for an index that sets nothing
    bool eind = false;  // false: X1/Y1, true: X2/Y2
    bool isX = true;
    double waarde = 0;  // twips, limited to the drawing area
    QString tekst;      // written back into the box: the number with a leading blank
};
Positie LeesPositie(int index, const QString& tekst);

} // namespace kk::vormen
