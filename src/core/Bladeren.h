#pragma once
// Moving through the records of a table by their number: first, previous, next, last, or the
// record of a given number, optionally among the children of one parent only.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace kk {

// Declared as in core/Database.h, which only the files that send statements include.
class DbVerbinding;
QString VariantTekst(const QVariant& v);

// One row of an answer, with its column names: fields by position or by name.
class Rij {
public:
    Rij() = default;
    Rij(QStringList namen, QList<QVariant> waarden) : namen(std::move(namen)), waarden(std::move(waarden)) {}

    int Kolommen() const { return int(namen.size()); }
    QString Kolomnaam(int i) const { return namen.value(i); }
    int Kolomindex(const QString& naam) const;  // -1 when the row has no such column

    // Read as a Recordset reads its current row.
    QVariant Veld(int kolom) const { return waarden.value(kolom); }
    QVariant Veld(const QString& naam) const { return Veld(Kolomindex(naam)); }
    QString Tekst(int kolom) const { return VariantTekst(Veld(kolom)); }
    QString Tekst(const QString& naam) const { return Tekst(Kolomindex(naam)); }
    double Getal(int kolom) const;
    double Getal(const QString& naam) const { return Getal(Kolomindex(naam)); }

    const QList<QVariant>& Waarden() const { return waarden; }

private:
    QStringList namen;
    QList<QVariant> waarden;
};

enum class Richting { Eerste, Vorige, Volgende, Laatste, Exact };

struct Bladervraag {
    QString tabel;
    QString kolommen;                           // names joined by commas; none throws DbFout
    QString sleutel = QStringLiteral("NUMID");  // the order, and what huidig is compared with
    QString filterKolom;                        // when set: only rows whose column holds filterWaarde
    QVariant filterWaarde;
};

// The row the direction leads to from the record numbered huidig. Previous from the first
// record gives the last, next from the last the first (also when huidig is no longer there).
// With no current record (huidig empty) previous, next and Exact give the first. No row: an empty
// table (among the parent's children), or no record of that number for Exact.
// Table and column names must be plain names: anything else throws DbFout before a statement
// is sent; values are bound. Throws DbFout when the server refuses.
std::optional<Rij> Bladeren(DbVerbinding& verbinding, const Bladervraag& vraag, Richting richting,
                            const QString& huidig);

// The statement Bladeren sends for one step, without wrapping; its one '?' (or two, with a
// filter: the filter's value first) is the current number. Throws DbFout on a bad name.
QString Bladeropdracht(const Bladervraag& vraag, Richting richting);

// True for a plain table or column name (a letter, then letters, digits or "_").
bool IsNaam(const QString& naam);

} // namespace kk
