/*
 * Builds the SQL text, LIKE patterns and display lines for the project search and the key look-up,
 * and runs them on the shared Verbinding. A project search selects NUMID and OMSCHRY, plus the
 * searched column when that is a third one, and pads each row into a fixed-width line. A look-up
 * selects BASIS and a language column for TALEN, and numid and omschrijving for other tables.
 */
#include "core/Database.h"
#include "search/Zoeken.h"

#include "core/Globalen.h"
#include "core/modKnikkaarten.h"
#include "core/Tekens.h"
#include "schema/Tabeldefinitie.h"

#include <QRegularExpression>
#include <algorithm>

using namespace modKnikkaarten;

namespace kk::zoeken {


namespace {
const char* const kolommen[] = {"NUMID", "OMSCHRY", "AANNEME", "UITVOER", "CONSTRU", "REFEREN"};
const char* const keuzes[] = {"Project", "Omschrijving", "Aannemer", "Uitvoerder", "Constructeur", "Referentie klant"};
}

QString Zoekkolom(int index)
{
    // An index out of range falls back to the nearest end: -1 gives NUMID and 9 gives REFEREN.
    return QString::fromLatin1(kolommen[std::clamp(index, 0, 5)]);
}

QStringList Zoekkeuzes()
{
    QStringList l;
    for (const char* k : keuzes) l << QString::fromLatin1(k);
    return l;
}

QString Zoekregel(const QString& eerste, const QString& tweede, const QString& derde, bool metDerde)
{
    // For example, a project-number width of 6 gives the first field 8 characters; a negative sum
    // is held at 0.
    int breedte = std::max(0, Parameter::Projectnummerbreedte() + 2);
    QString regel = kk::Vakbreedte(eerste, breedte) + kk::Vakbreedte(tweede, 50) + "  ";
    if (metDerde) regel += derde;
    return regel;
}

namespace {
// The columns of the project search's select: the number, the description and the searched one.
enum Zoekregelkolom { zNUMID, zOMSCHRY, zGezocht };
// The columns of a look-up's select: the key and its text.
enum Opzoekkolom { oSleutel, oTekst };
} // namespace

QString Zoekopdracht(int index)
{
    QString kolom = Zoekkolom(index);
    // Choices 0 and 1 already are NUMID and OMSCHRY, so only index 2 and up adds the searched
    // column as a third one.
    return "select NUMID,OMSCHRY" + (index > 1 ? "," + kolom : QString()) + " from PROJECT where " + kolom
           + "  like ? order by NUMID";
}

QString Zoekpatroon(const QString& tekst) { return "%" + SqlTekst(tekst, false) + "%"; }

QStringList Zoekresultaat(int index, const QString& tekst)
{
    // This must match Zoekopdracht's index > 1, or zGezocht would read a column that the select
    // lacks.
    const bool metDerde = index > 1;
    QStringList regels;
    for (const QList<QVariant>& rij : Verbinding.Vraag(Zoekopdracht(index), {Zoekpatroon(tekst)}).rijen)
        regels << Zoekregel(kk::VariantTekst(rij.value(zNUMID)), kk::VariantTekst(rij.value(zOMSCHRY)),
                            metDerde ? kk::VariantTekst(rij.value(zGezocht)) : QString(), metDerde);
    return regels;
}


bool IsZoekbareTabel(const QString& tabel)
{
    static const QRegularExpression naam(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    // The name is pasted into the statement, so it must be a plain identifier; post tables are
    // refused even when they have both columns.
    if (!naam.match(tabel).hasMatch() || IsPosttabel(tabel)) return false;
    if (tabel == QLatin1String("TALEN")) return true;
    bool numid = false, omschrijving = false;
    // The first blank-separated word of each definition is its column name, compared in upper
    // case, so "numid integer" counts as NUMID.
    for (const QString& kolom : Kolomdefinities(tabel)) {
        QString n = kolom.section(' ', 0, 0).toUpper();
        numid = numid || n == QLatin1String("NUMID");
        omschrijving = omschrijving || n == QLatin1String("OMSCHRIJVING");
    }
    return numid && omschrijving;
}

QString Taalkolom(int vertaaltaal)
{
    // 0 and any unknown value search the base column.
    switch (vertaaltaal) {
    case 1: return QStringLiteral("EN");
    case 2: return QStringLiteral("DU");
    case 3: return QStringLiteral("TR");
    default: return QStringLiteral("BASIS");
    }
}

QString Opzoekopdracht(const QString& tabel, int vertaaltaal, bool metTekst)
{
    if (tabel == QLatin1String("TALEN")) {
        QString taal = Taalkolom(vertaaltaal);
        return "select BASIS," + taal + " from " + tabel
               + (metTekst ? " where BASIS like ? or " + taal + " like ?" : QString()) + " order by BASIS";
    }
    return "select numid,omschrijving from " + tabel
           + (metTekst ? QStringLiteral(" where numid like ? or omschrijving like ?") : QString()) + " order by numid";
}

QStringList Opzoekkolommen(const QString& tabel)
{
    if (tabel == QLatin1String("TALEN")) return {QStringLiteral("15000BASIS"), QStringLiteral("15000Vreemde taal")};
    return {QStringLiteral("11000Sleutel"), QStringLiteral("18000Omschrijving")};
}

QList<QStringList> Opzoeken(const QString& tabel, int vertaaltaal, const QString& tekst)
{
    // An empty text after SqlTekst means no where clause and no parameters, so every row comes
    // back.
    const QString zoek = SqlTekst(tekst, false);
    kk::Parameters p;
    // One copy of the pattern for each LIKE in Opzoekopdracht's where clause.
    if (!zoek.isEmpty()) p << "%" + zoek + "%" << "%" + zoek + "%";
    QList<QStringList> rijen;
    for (const QList<QVariant>& rij : Verbinding.Vraag(Opzoekopdracht(tabel, vertaaltaal, !zoek.isEmpty()), p).rijen)
        rijen << QStringList{SqlTekst(kk::VariantTekst(rij.value(oSleutel)), false),
                             SqlTekst(kk::VariantTekst(rij.value(oTekst)), false)};
    return rijen;
}

} // namespace kk::zoeken
