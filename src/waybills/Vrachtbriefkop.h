#pragma once
// What a printed waybill is made of, apart from any printer, window or connection: the
// fixed-width header record, the texts of the boxed and the plain-text layout, the per-kind
// summary of the posts, the answer of the copies prompt and the cells of a waybill workbook.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace kk::vrachtbrieven {

// The project columns the header record carries.
struct Projectkop {
    QString numid, omschry, aanneme, uitvoer, teluitv;
};

// One stored VRACHTBRIEF row, as far as the prints read it.
struct Vrachtbriefrij {
    qlonglong id = 0;
    QString numid;
    qlonglong kopid = 0;
    QDate datum;  // invalid for a zero date
    QString afladr, aflpst, aflpl;
    double kosten = 0;
    QString opm1, opm2, opm3, opm4;
    int bewerking = 0;
};

// One schedule of a waybill with its part.
struct Kaartregel {
    qlonglong id = 0;
    QString numid, omschrijving;
    double gewicht = 0;
    QString onderdeel, onderdeelomschrijving;
};

inline constexpr int Koplengte = 522;
inline constexpr int KoplengteZonderKosten = 516;

// The text followed by blanks and cut to n characters. Characters are counted as the user
// sees them: a character outside the basic plane (an emoji) is one and is never cut in half.
QString Links(const QString& tekst, int n);

// The transport cost in its six characters: "##0.00" right-aligned. A cost whose text does not
// fit (1000 or more) shows as whole euros, so that the amount stays readable.
QString Kostenveld(double kosten);

// The header record: the project part (180 blanks without a project) and the waybill part,
// with the transport cost at 517-522 only when metKosten.
QString Kopregel(const std::optional<Projectkop>& project, const Vrachtbriefrij& vrachtbrief, bool metKosten = true);

// A field of the record by its positions in characters, counting from 1.
QString Veld(const QString& kop, int van, int tm);
// The record from this position on.
QString Vanaf(const QString& kop, int van);

// The boxed layout's place: the postcode without its blanks, two blanks and the place; the
// place alone when there is no postcode.
QString Plaatstekst(const QString& kop);

// The number of copies the answer asks for: 0 (print nothing) for Cancel, an empty or
// non-numeric answer or anything below 1; 5 for anything above 10.
int Kopieen(const std::optional<QString>& antwoord);

// A weight by a mask, with the decimal comma and thousands point of shown numbers.
QString Gewicht(double gewicht, const QString& masker);

// "Blad p van n".
QString Paginatekst(int pagina, int paginas);

// ---- the plain-text layout -----------------------------------------------------------------

// The processing text of a state digit.
QString Verwerkingstekst(const QString& cijfer);

// The 22 lines of the header block; kop is the header record followed by the page number
// (a blank and the digits) from vanafPagina on (523 after the full record, 517 after the
// batch's).
QStringList Kopblok(const QString& kop, int vanafPagina, const QString& firmanaam, const QString& firmaadres,
                    const QString& firmaplaats);
inline QString Paginanummer(int pagina) { return QLatin1Char(' ') + QString::number(pagina); }

// The line of one schedule and the total line, 95 characters each.
QString Kaartregeltekst(const QString& onderdeeltekst, const QString& kaarttekst, double gewicht);
QString Totaalregeltekst(double totaal);

// The posts of a waybill summed per kind and item, as the plain-text layout lists them
// between its schedule lines and its total line.
class Soortoverzicht {
public:
    struct Rij {
        QString sleutel;
        double aantal = 0;
        double gewicht = 0;
    };
    // One post: sSoort is its kind followed by its item code.
    void Vulmaarin(const QString& sSoort, double dAantal, double dGewicht);
    // A post as read from the post table; a count that is no plain number adds nothing.
    void Post(const QString& soort, const QString& diameter, const QString& aantal, double brutogewicht);
    QStringList Regels() const;
    bool Leeg() const { return rijen.isEmpty(); }
    void Wis() { rijen.clear(); }
    QList<Rij> rijen;
};

// ---- the workbook --------------------------------------------------------------------------

// A cell to set; a QString value is written as a text, a double as a number.
struct Cel {
    int rij = 0, kolom = 0;
    QVariant waarde;
    bool operator==(const Cel&) const = default;
};

// The weights of one schedule by kind: 0 every other kind, 1 meshes, 2 supports, 3 sundries.
struct Soortgewichten {
    double kind[4] = {0, 0, 0, 0};
};
// The kind column of a post's SOORT.
int Gewichtsoort(const QString& soort);

// The cells of one waybill's sheet: the header cells, a row per schedule from row 16 and the
// closing "Totaal levering" row. perKaart holds the kind weights of each schedule, in the
// order of kaarten.
QList<Cel> Werkbladcellen(const QString& kop, const QString& firmanaam, const QList<Kaartregel>& kaarten,
                          const QList<Soortgewichten>& perKaart);
// The header cells alone (a waybill without schedules).
QList<Cel> Werkbladkop(const QString& kop, const QString& firmanaam);

} // namespace kk::vrachtbrieven
