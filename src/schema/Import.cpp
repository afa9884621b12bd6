#include "schema/Import.h"

#include "core/Database.h"
#include "core/Globalen.h"
#include "core/Opmaak.h"
#include "core/modKnikkaarten.h"
#include "schema/Buitenbestand.h"
#include "schema/Gelijktijdig.h"
#include "schema/Kolommen.h"
#include "schema/Tabeldefinitie.h"
#include "schema/Tabelslot.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

namespace modImport {

using modKnikkaarten::Verbinding;

namespace {

// A line of the file with its positions counted in characters: a character outside the basic
// plane is one position of the file but two of a QString.
class Regeltekst {
public:
    explicit Regeltekst(const QString& tekst) : tekst(tekst)
    {
        if (std::none_of(tekst.begin(), tekst.end(), [](QChar c) { return c.isHighSurrogate(); })) return;
        for (qsizetype j = 0; j < tekst.size(); ++j) {
            begin << j;
            if (tekst.at(j).isHighSurrogate() && j + 1 < tekst.size() && tekst.at(j + 1).isLowSurrogate()) ++j;
        }
        begin << tekst.size();
    }
    qsizetype Lengte() const { return begin.isEmpty() ? tekst.size() : begin.size() - 1; }
    QChar Eerste() const { return tekst.isEmpty() ? QChar() : tekst.at(0); }
    // Character i (from 0), its first half where it is a pair; none past the line's end.
    QChar Teken(qsizetype i) const
    {
        if (i < 0 || i >= Lengte()) return QChar();
        return tekst.at(begin.isEmpty() ? i : begin[i]);
    }
    // Characters van to tot - 1 (from 0), as far as the line reaches.
    QString Deel(qsizetype van, qsizetype tot) const
    {
        const qsizetype n = Lengte();
        van = std::clamp<qsizetype>(van, 0, n);
        tot = std::clamp<qsizetype>(tot, van, n);
        if (begin.isEmpty()) return tekst.mid(van, tot - van);
        return tekst.mid(begin[van], begin[tot] - begin[van]);
    }
    // The same, read in place: for a field that is only looked at.
    QStringView Zicht(qsizetype van, qsizetype tot) const
    {
        const qsizetype n = Lengte();
        van = std::clamp<qsizetype>(van, 0, n);
        tot = std::clamp<qsizetype>(tot, van, n);
        if (begin.isEmpty()) return QStringView(tekst).sliced(van, tot - van);
        return QStringView(tekst).sliced(begin[van], begin[tot] - begin[van]);
    }

private:
    QString tekst;
    QList<qsizetype> begin;  // where each character begins; empty when each is one QChar
};

// Characters pos to pos + breedte - 1 of a line (pos from 1); fewer when the line ends sooner.
QString Mid(const Regeltekst& regel, int pos, int breedte)
{
    return regel.Deel(pos - 1, pos - 1 + breedte);
}
QStringView MidZicht(const Regeltekst& regel, int pos, int breedte)
{
    return regel.Zicht(pos - 1, pos - 1 + breedte);
}

// The shape string of a post, over DEEL1 to DEEL4.
constexpr int Opslaglengte = kk::schema::Figuurtekstlengte;
constexpr int Deellengte = 70;

// The places within a segment record of 70 characters that the file fills.
constexpr int PlaatsLengte = 43, PlaatsVerloop = 48, PlaatsHoek = 63, PlaatsVerloopvlag = 70;

void Zet(QString& tekst, int pos, const QString& waarde)
{
    tekst.replace(pos - 1, waarde.size(), waarde);
}


// A number as the file writes it: blanks before and after it, and between them a sign (where
// the field may have one), digits and at most one decimal point with digits after or before it
// (where the field may have a fraction). Nothing else is read as a number: an inner blank, a
// comma, an exponent, "inf", "nan", "&H10" or "0x10" would each be some number to some reader,
// and another number to another.
struct Getal {
    bool negatief = false;
    QString geheel;  // the digits before the point, without leading zeros
    QString breuk;   // the digits after it, without trailing zeros

    bool Nul() const { return geheel.isEmpty() && breuk.isEmpty(); }
    // As a statement takes it, exactly: "-12.5", "0".
    QString Tekst() const
    {
        if (!negatief && breuk.isEmpty()) return geheel.isEmpty() ? QStringLiteral("0") : geheel;
        QString t = (negatief && !Nul() ? QStringLiteral("-") : QString()) + (geheel.isEmpty() ? QStringLiteral("0") : geheel);
        if (!breuk.isEmpty()) t += QLatin1Char('.') + breuk;
        return t;
    }
    // Whole numbers of at most nine digits (every such field of the file has fewer).
    qint64 Geheel() const { return geheel.isEmpty() ? 0 : geheel.toLongLong(); }
};

std::optional<Getal> LeesGetal(QStringView veld, bool teken, bool punt)
{
    Getal g;
    qsizetype i = 0, n = veld.size();
    while (i < n && veld.at(i) == QLatin1Char(' ')) ++i;
    while (n > i && veld.at(n - 1) == QLatin1Char(' ')) --n;
    if (i == n) return g;  // nothing but blanks: 0
    if (teken && (veld.at(i) == QLatin1Char('-') || veld.at(i) == QLatin1Char('+'))) g.negatief = veld.at(i++) == QLatin1Char('-');
    const qsizetype begin = i;
    qsizetype punt0 = -1;  // where the point stands
    for (; i < n; ++i) {
        const QChar c = veld.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) continue;
        if (c == QLatin1Char('.') && punt && punt0 < 0) punt0 = i;
        else return std::nullopt;
    }
    const QStringView voor = veld.sliced(begin, (punt0 < 0 ? n : punt0) - begin);
    const QStringView na = punt0 < 0 ? QStringView() : veld.sliced(punt0 + 1, n - punt0 - 1);
    if (voor.isEmpty() && na.isEmpty()) return std::nullopt;  // no digit
    qsizetype a = 0;
    while (a < voor.size() && voor.at(a) == QLatin1Char('0')) ++a;
    g.geheel = voor.sliced(a).toString();
    qsizetype z = na.size();
    while (z > 0 && na.at(z - 1) == QLatin1Char('0')) --z;
    g.breuk = na.first(z).toString();
    return g;
}

// How a number field is named in a message: its column or what it is, and its positions.
QString Veldnaam(const QString& naam, int pos, int breedte)
{
    return breedte > 1 ? QStringLiteral("%1 (positie %2-%3)").arg(naam).arg(pos).arg(pos + breedte - 1)
                       : QStringLiteral("%1 (positie %2)").arg(naam).arg(pos);
}

QString Getalfout(const QString& naam, int pos, int breedte, const QString& wat, const QString& veld)
{
    return QStringLiteral("%1 %2: \"%3\"").arg(Veldnaam(naam, pos, breedte), wat, veld);
}

// A number field of a column: read exactly, in the column's digits and decimals, or an error.
std::variant<Getal, QString> Kolomgetal(QStringView veld, const QString& naam, int pos, int breedte,
                                         const kk::schema::Kolom& kolom, bool negatief)
{
    const auto g = LeesGetal(veld, true, true);
    if (!g) return Getalfout(naam, pos, breedte, QStringLiteral("is geen getal"), veld.toString());
    if (g->negatief && !g->Nul() && !negatief) return Getalfout(naam, pos, breedte, QStringLiteral("is negatief"), veld.toString());
    if (g->breuk.size() > kolom.decimalen)
        return Getalfout(naam, pos, breedte,
                         kolom.decimalen == 0 ? QStringLiteral("is geen geheel getal; de kolom houdt geen decimalen")
                                              : QStringLiteral("heeft meer decimalen dan de %1 die de kolom houdt").arg(kolom.decimalen),
                         veld.toString());
    if (g->geheel.size() > kolom.breedte - kolom.decimalen)
        return Getalfout(naam, pos, breedte,
                         QStringLiteral("is te groot; de kolom houdt %1 cijfers voor de punt").arg(kolom.breedte - kolom.decimalen),
                         veld.toString());
    return *g;
}

struct Bron {
    int pos, breedte;
    const char* kolom;
    // Tekst: a text the file writes from its field's first position, so that a non-blank one
    // never begins with a blank; Waarde: a text column whose value may (a code or an amount
    // written to the right, a postcode, the second half of a free text that goes on from the
    // first).
    enum { Tekst, Waarde, Getal, Datum } soort;
    bool negatief = true;  // a length is never below 0
};

// A text field of the file holds at most its positions, so it fits its column when the column
// is as wide: checked here once, for every text field, rather than for every line. A number
// field has a column of numbers, whose digits and decimals its values are read by.
constexpr bool TekstenPassen(std::string_view tabel, std::span<const Bron> velden)
{
    for (const Bron& b : velden) {
        const int breedte = std::string_view(b.kolom) == "AFLPOST" ? 4 + 1 + 2 : b.breedte;
        if ((b.soort == Bron::Tekst || b.soort == Bron::Waarde) && kk::schema::Tekstbreedte(tabel, b.kolom) < breedte) return false;
        // By value: a sanitizer build makes a test of a pointer against null no constant expression.
        if (b.soort == Bron::Getal) {
            const kk::schema::Kolom k = kk::schema::KolomWaarde(tabel, b.kolom);
            if (k.naam.empty() || k.soort != kk::schema::Kolomsoort::Getal) return false;
        }
    }
    return true;
}

// The fields of a record stand in the order of the line, none over another, the first after the
// record's letter: the positions between them are the record's blanks.
constexpr bool Opvolgend(std::span<const Bron> velden)
{
    int vrij = 2;
    for (const Bron& b : velden) {
        if (b.pos < vrij || b.breedte < 1) return false;
        vrij = b.pos + b.breedte;
    }
    return true;
}

constexpr Bron Projectvelden[] = {
    {2, 4, "NUMID", Bron::Waarde},
    {7, 30, "OMSCHRY", Bron::Tekst},
    {38, 20, "AANNEME", Bron::Tekst},
    {59, 12, "TELAANN", Bron::Waarde},
    {72, 12, "FAXAANN", Bron::Waarde},
    {85, 20, "CONAANN", Bron::Tekst},
    {106, 20, "UITVOER", Bron::Tekst},
    {127, 12, "TELUITV", Bron::Waarde},
    {140, 20, "CONSTRU", Bron::Tekst},
    {161, 12, "TELCONS", Bron::Waarde},
    {174, 8, "STARTPR", Bron::Datum},
    {183, 8, "EINDEPR", Bron::Datum},
    {192, 40, "AFLADRE", Bron::Tekst},
    {233, 6, "AFLPOST", Bron::Waarde},  // 233-236, a blank, 237-238
    {240, 20, "AFLPLAA", Bron::Tekst},
    {261, 8, "GESCHGW", Bron::Getal},
    {270, 8, "SOORTGW", Bron::Waarde},
    {279, 1, "NETTOJN", Bron::Tekst},
    {281, 2, "MAKERID", Bron::Tekst},
    {284, 9, "REFEREN", Bron::Waarde},
    {294, 40, "VRYTXT1", Bron::Tekst},
    {334, 20, "VRYTXT2", Bron::Waarde},
    {355, 8, "GELEV_GW", Bron::Getal},
};

constexpr Bron Onderdeelvelden[] = {
    {2, 2, "NUMID", Bron::Waarde},
    {5, 20, "OMSCHRIJVING", Bron::Tekst},
    {26, 8, "AANVANG", Bron::Datum},
    {35, 2, "LOOPTIJD", Bron::Getal},
    {38, 5, "GESCHAT", Bron::Getal},
    {44, 5, "GELEVERD", Bron::Getal},
};

constexpr Bron Knikkaartvelden[] = {
    {2, 4, "NUMID", Bron::Waarde},
    {7, 30, "OMSCHRIJVING", Bron::Tekst},
    {38, 11, "TEKENING", Bron::Tekst},
    {50, 2, "MAKER", Bron::Tekst},
};

static_assert(TekstenPassen("PROJECT", Projectvelden) && TekstenPassen("ONDERDEEL", Onderdeelvelden)
              && TekstenPassen("KNIKKAART", Knikkaartvelden));
static_assert(Opvolgend(Projectvelden) && Opvolgend(Onderdeelvelden) && Opvolgend(Knikkaartvelden));

// The post's own columns taken from the line as they stand.
constexpr Bron Postvelden[] = {
    {9, 3, "NUMMER", Bron::Tekst},
    {13, 4, "DIAMETER", Bron::Waarde},
    {21, 5, "AANTAL", Bron::Waarde},
    {174, 1, "KNIPBEW", Bron::Tekst},
    {175, 1, "BUIGBEW", Bron::Tekst},
    {177, 3, "BUIGD", Bron::Waarde},
    {183, 3, "KLEUR", Bron::Waarde},
    {187, 20, "BESTEMMING", Bron::Tekst},
    {208, 20, "OPMERKING", Bron::Tekst},
    {229, 4, "LENGTE", Bron::Getal, false},
    {234, 4, "KLENGTE", Bron::Getal, false},
    {239, 4, "KLENGTE2", Bron::Getal, false},
    {244, 11, "BGEWICHT", Bron::Getal},
};
static_assert(TekstenPassen("P0", Postvelden) && Opvolgend(Postvelden));

// The name and the column of a field of the tables above, made once: every record of the file
// names them.
struct Bronkolom {
    QString naam;
    const kk::schema::Kolom* kolom = nullptr;
};
const Bronkolom& Kolomvan(const Bron& b)
{
    static const QHash<const Bron*, Bronkolom> kolommen = [] {
        QHash<const Bron*, Bronkolom> h;
        const auto voeg = [&h](const char* tabel, std::span<const Bron> velden) {
            for (const Bron& v : velden) h.insert(&v, {QString::fromLatin1(v.kolom), kk::schema::ZoekKolom(tabel, v.kolom)});
        };
        voeg("PROJECT", Projectvelden);
        voeg("ONDERDEEL", Onderdeelvelden);
        voeg("KNIKKAART", Knikkaartvelden);
        voeg("P0", Postvelden);
        return h;
    }();
    return *kolommen.constFind(&b);
}

// The fields of a record from the line, by one of the field tables above; an error names the
// column whose number is wrong. Without uit only the numbers are read: whether the record reads
// is all that is asked.
std::optional<QString> LeesVelden(const Regeltekst& regel, std::span<const Bron> velden, QList<Veld>* uit)
{
    for (const Bron& b : velden) {
        if (!uit && b.soort != Bron::Getal) continue;
        const Bronkolom& kolom = Kolomvan(b);
        if (std::string_view(b.kolom) == "AFLPOST") {
            uit->append({kolom.naam, Mid(regel, b.pos, 4) + QLatin1Char(' ') + Mid(regel, b.pos + 4, 2), true});
            continue;
        }
        switch (b.soort) {
        case Bron::Tekst:
        case Bron::Waarde:
            uit->append({kolom.naam, Mid(regel, b.pos, b.breedte), true});
            break;
        case Bron::Datum:
            uit->append({kolom.naam, sDatum(Mid(regel, b.pos, b.breedte)), true});
            break;
        case Bron::Getal: {
            const auto g = Kolomgetal(MidZicht(regel, b.pos, b.breedte), kolom.naam, b.pos, b.breedte, *kolom.kolom, b.negatief);
            if (const QString* fout = std::get_if<QString>(&g)) return *fout;
            if (uit) uit->append({kolom.naam, std::get<Getal>(g).Tekst(), false});
            break;
        }
        }
    }
    return std::nullopt;
}

QString Gewichttekst(double gewicht)
{
    return modAlgemeen::Opmaken(QString::number(gewicht, 'f', 2), QStringLiteral("##0.00"));
}

// A whole number of a field with no column of its own (the unit weight's two halves, a mesh's
// or a segment's length, a tenth): digits, no sign, no point; blanks read 0. naam() names the
// field in the message, made only when there is one.
template <class Naam>
std::variant<qint64, QString> Geheelveld(const Regeltekst& regel, const Naam& naam, int pos, int breedte)
{
    const QStringView veld = MidZicht(regel, pos, breedte);
    const auto g = LeesGetal(veld, false, false);
    if (!g) return Getalfout(naam(), pos, breedte, QStringLiteral("is geen getal"), veld.toString());
    return g->Geheel();
}

QString Deelnaam(const char* wat, int k)
{
    return QStringLiteral("%1 van deel %2").arg(QLatin1String(wat)).arg(k);
}

// The shaped bar: the catalogue's shape with the file's lengths, verloop values and angles in s;
// an error when a number of the file cannot be read.
std::optional<QString> Staafrecord(const Regeltekst& regel, const QString& vorm, QString& s)
{
    const int n = int(std::nearbyint(double(vorm.size()) / Deellengte));  // a half to even
    s = vorm.leftJustified(n * Deellengte, QLatin1Char(' '));
    for (int k = 1; k <= n; ++k) {
        const int b = 15 + 12 * k;
        const int begin = (k - 1) * Deellengte;
        const auto geheel = Geheelveld(regel, [k] { return Deelnaam("de lengte", k); }, b, 4);
        if (const QString* f = std::get_if<QString>(&geheel)) return *f;
        const auto tiende = Geheelveld(regel, [k] { return Deelnaam("de tienden van de lengte", k); }, 281 + k, 1);
        if (const QString* f = std::get_if<QString>(&tiende)) return *f;
        // The record holds a length in five characters with its decimal comma: 999,9 or 9999.
        if (std::get<qint64>(geheel) >= 1000 && std::get<qint64>(tiende) != 0)
            return QStringLiteral("%1 en %2 samen (%3,%4) passen niet in de vijf tekens van een lengte in het vormfiguur")
                .arg(Veldnaam(Deelnaam("de lengte", k), b, 4), Veldnaam(Deelnaam("de tienden van de lengte", k), 281 + k, 1))
                .arg(std::get<qint64>(geheel))
                .arg(std::get<qint64>(tiende));
        const QString verloop = Mid(regel, b + 4, 4);
        if (!LeesGetal(verloop, false, true))
            return Getalfout(Deelnaam("het verloop", k), b + 4, 4, QStringLiteral("is geen getal"), verloop);
        const QString hoek = Mid(regel, b + 8, 3);
        if (!LeesGetal(hoek, true, false))
            return Getalfout(QStringLiteral("de hoek na deel %1").arg(k), b + 8, 3, QStringLiteral("is geen getal"), hoek);
        Zet(s, begin + PlaatsLengte,
            modKnikkaarten::Getal5(Mid(regel, b, 4) + QLatin1Char('.') + Mid(regel, 281 + k, 1)));
        Zet(s, begin + PlaatsVerloop, (QLatin1Char(' ') + verloop).leftJustified(5, QLatin1Char(' ')));
        // The sign stands before the digits, wherever the blanks put them.
        QString h = hoek;
        while (h.startsWith(QLatin1Char(' '))) h.remove(0, 1);
        Zet(s, begin + PlaatsHoek, modKnikkaarten::HoekTekst(h).leftJustified(5, QLatin1Char(' '), true));
        Zet(s, begin + PlaatsVerloopvlag, verloop == QLatin1String("   0") ? QStringLiteral("N") : QStringLiteral("J"));
    }
    return std::nullopt;
}

} // namespace

QString sDatum(const QString& datum)
{
    if (datum == QLatin1String("  -  -  ")) return QStringLiteral("2000-01-01");
    return modAlgemeen::DraaiDatum(modAlgemeen::ControleerDatum(datum, false));
}

QString Record::Waarde(const QString& kolom) const
{
    for (const Veld& v : velden)
        if (v.kolom == kolom) return v.waarde;
    return QString();
}

QString Catalogussleutel(const QString& nummer)
{
    QString s = nummer.toUpper();
    while (s.endsWith(QLatin1Char(' '))) s.chop(1);
    return s;
}

Voortgang::Voortgang(std::function<void(const QString&)> toon, int interval, Klok klok)
    : toon(std::move(toon)), interval(interval), klok(std::move(klok))
{
    if (!this->klok) {
        auto timer = std::make_shared<QElapsedTimer>();
        timer->start();
        this->klok = [timer] { return timer->elapsed(); };
    }
}

void Voortgang::Bij(const Record& r)
{
    soort = r.soort;
    switch (r.soort) {
    case Soort::Project: p = r.nummer; break;
    case Soort::Onderdeel: o = r.nummer; break;
    case Soort::Knikkaart: k = r.nummer; break;
    case Soort::Post: s = r.nummer; break;
    }
    if (!toon) return;
    const qint64 nu = klok();
    if (getoond && nu - laatste < interval) return;
    getoond = true;
    laatste = nu;
    toon(Tekst());
}

QString Voortgang::Tekst() const
{
    const QChar streep = QLatin1Char('-');
    switch (soort) {
    case Soort::Project: return p;
    case Soort::Onderdeel: return p + streep + o;
    case Soort::Knikkaart: return p + streep + o + streep + k;
    case Soort::Post: return p + streep + o + streep + k + streep + s;
    }
    return QString();
}

namespace {

// The full length of a record of the kind; 0 for a line of no kind.
int Recordlengte(QChar soort)
{
    switch (soort.unicode()) {
    case 'P': return 362;
    case 'O': return 48;
    case 'B': return 51;
    case 'S': return 291;
    default: return 0;
    }
}

QString Recordnaam(QChar soort)
{
    switch (soort.unicode()) {
    case 'P': return QStringLiteral("project");
    case 'O': return QStringLiteral("onderdeel");
    case 'B': return QStringLiteral("knikkaart");
    default: return QStringLiteral("post");
    }
}

// What one line gives: a record to write, nothing (a line the import passes over), or the
// reason the file is refused.
struct Regeluitkomst {
    enum Soort { Overslaan, Nemen, Weigeren } soort = Overslaan;
    QString reden;
};
const Regeluitkomst Overslaan{Regeluitkomst::Overslaan, {}};
const Regeluitkomst Nemen{Regeluitkomst::Nemen, {}};
Regeluitkomst Weiger(const QString& reden) { return {Regeluitkomst::Weigeren, reden}; }

const char* const Volgordefout = "; een regel ontbreekt of het bestand staat niet in de volgorde project, onderdeel, "
                                 "knikkaart, post";

// The number of a project, part or schedule: the text as it stands, which must be a number
// above 0. A record of any other number was passed over by the old program, and the records
// under it taken for the record's above it.
std::optional<QString> Recordnummerfout(const Regeltekst& regel, int breedte)
{
    const QString veld = Mid(regel, 2, breedte);
    const auto g = LeesGetal(veld, false, false);
    if (g && !g->Nul()) return std::nullopt;
    return Getalfout(QStringLiteral("NUMID"), 2, breedte, QStringLiteral("is geen nummer boven 0"), veld);
}

// The file's lines in order. Each record belongs to the last project, part and schedule above
// it; so that a record can never land under another project's or part's record, one whose own
// parent is missing refuses the file. Every value is checked against its column here, so that
// the server refuses none of them once tables are being built.
class Regellezer {
public:
    // From the file's first line, or from a project's line with the numbers of projects, parts
    // and schedules above it: the IDs go on from there.
    Regellezer(const Catalogus& catalogus, qlonglong projecten = 0, qlonglong onderdelen = 0, qlonglong knikkaarten = 0)
        : catalogus(catalogus), projecten(projecten), onderdelen(onderdelen), knikkaarten(knikkaarten)
    {
    }
    Regeluitkomst Lees(int nr, const Regeltekst& regel, Record& r);

private:
    std::optional<QString> Recordlengtefout(const Regeltekst& regel) const;
    Regeluitkomst Project(const Regeltekst& regel, Record& r);
    Regeluitkomst Onderdeel(const Regeltekst& regel, Record& r);
    Regeluitkomst Knikkaart(const Regeltekst& regel, Record& r);
    Regeluitkomst Post(const Regeltekst& regel, Record& r);
    Regeluitkomst Postfiguur(const Regeltekst& regel, Record& r) const;
    QString Sinds(bool metOnderdeel) const;

    const Catalogus& catalogus;
    int nr = 0;
    // The current record of each kind (0: none since the record above it), the IDs given so
    // far, and where the current project and part stand, for the messages.
    qlonglong project = 0, onderdeel = 0, knikkaart = 0;
    qlonglong projecten = 0, onderdelen = 0, knikkaarten = 0;
    QString projectnummer, onderdeelnummer;
    int projectregel = 0, onderdeelregel = 0;
};

Regeluitkomst Regellezer::Lees(int regelnummer, const Regeltekst& regel, Record& r)
{
    nr = regelnummer;
    const QChar soort = regel.Eerste();
    if (Recordlengte(soort) == 0) return Overslaan;
    if (auto f = Recordlengtefout(regel)) return Weiger(*f);
    r.regel = nr;
    // A project's record has the most columns.
    r.velden.reserve(32);
    switch (soort.unicode()) {
    case 'P': return Project(regel, r);
    case 'O': return Onderdeel(regel, r);
    case 'B': return Knikkaart(regel, r);
    default: return Post(regel, r);
    }
}

// A line that ends inside its record was cut: its last fields, its number too, would be read as
// other values or as none. One that goes on past its record lost a line end: the next record
// stands behind it.
std::optional<QString> Regellezer::Recordlengtefout(const Regeltekst& regel) const
{
    const int nodig = Recordlengte(regel.Eerste());
    const QString wat = Recordnaam(regel.Eerste());
    if (regel.Lengte() < nodig)
        return QStringLiteral("de regel heeft %1 van de %2 tekens van een %3; het bestand is afgekapt of beschadigd")
            .arg(regel.Lengte())
            .arg(nodig)
            .arg(wat);
    const QString rest = regel.Deel(nodig, regel.Lengte());
    qsizetype b = 0;
    while (b < rest.size() && rest.at(b) == QLatin1Char(' ')) ++b;
    if (b == rest.size()) return std::nullopt;
    QString getoond = rest.mid(b);
    while (getoond.endsWith(QLatin1Char(' '))) getoond.chop(1);
    if (getoond.size() > 20) getoond = getoond.left(20) + QStringLiteral("...");
    return QStringLiteral("na de %1 tekens van een %2 staat nog \"%3\"; er ontbreekt een regeleinde of de regel is "
                          "beschadigd")
        .arg(nodig)
        .arg(wat)
        .arg(getoond);
}

QString Regellezer::Sinds(bool metOnderdeel) const
{
    if (metOnderdeel && onderdeel != 0)
        return QStringLiteral(" sinds onderdeel %1 (regel %2)").arg(onderdeelnummer).arg(onderdeelregel);
    return QStringLiteral(" sinds project %1 (regel %2)").arg(projectnummer).arg(projectregel);
}

Regeluitkomst Regellezer::Project(const Regeltekst& regel, Record& r)
{
    if (auto f = Recordnummerfout(regel, 4)) return Weiger(*f);
    r.soort = Soort::Project;
    r.id = project = ++projecten;
    onderdeel = knikkaart = 0;
    r.nummer = projectnummer = Mid(regel, 2, 4);
    projectregel = nr;
    r.velden.append({QStringLiteral("ID"), QString::number(r.id), false});
    if (auto f = LeesVelden(regel, Projectvelden, &r.velden)) return Weiger(*f);
    for (const char* k : {"KGSPR", "TONPR", "TOTPR", "KLANT", "BTWPERC", "LOONPER"})
        r.velden.append({QString::fromLatin1(k), QStringLiteral("0"), false});
    r.velden.append({QStringLiteral("BTWKODE"), QStringLiteral("2"), true});
    return Nemen;
}

Regeluitkomst Regellezer::Onderdeel(const Regeltekst& regel, Record& r)
{
    if (auto f = Recordnummerfout(regel, 2)) return Weiger(*f);
    if (project == 0) return Weiger(QStringLiteral("er staat geen project boven dit onderdeel") + QLatin1String(Volgordefout));
    r.soort = Soort::Onderdeel;
    r.id = onderdeel = ++onderdelen;
    knikkaart = 0;
    r.nummer = onderdeelnummer = Mid(regel, 2, 2);
    onderdeelregel = nr;
    r.velden.append({QStringLiteral("ID"), QString::number(r.id), false});
    if (auto f = LeesVelden(regel, Onderdeelvelden, &r.velden))
        return Weiger(*f);
    for (const char* k : {"KGSPR", "TONPR", "TOTPR"}) r.velden.append({QString::fromLatin1(k), QStringLiteral("0"), false});
    r.velden.append({QStringLiteral("KOPID"), QString::number(project), false});
    return Nemen;
}

Regeluitkomst Regellezer::Knikkaart(const Regeltekst& regel, Record& r)
{
    if (auto f = Recordnummerfout(regel, 4)) return Weiger(*f);
    if (project == 0) return Weiger(QStringLiteral("er staat geen project boven deze knikkaart") + QLatin1String(Volgordefout));
    if (onderdeel == 0)
        return Weiger(QStringLiteral("er staat geen onderdeel boven deze knikkaart") + Sinds(false) + QLatin1String(Volgordefout));
    r.soort = Soort::Knikkaart;
    r.id = knikkaart = ++knikkaarten;
    r.nummer = Mid(regel, 2, 4);
    r.velden.append({QStringLiteral("ID"), QString::number(r.id), false});
    if (auto f = LeesVelden(regel, Knikkaartvelden, &r.velden))
        return Weiger(*f);
    for (auto [k, w] : {std::pair{"CDATUM", ""}, {"LDATUM", ""}, {"PRELAS", "N"}, {"VRNR", ""}})
        r.velden.append({QString::fromLatin1(k), QString::fromLatin1(w), true});
    for (const char* k : {"AANTAL", "VOORSTEL", "GEWICHT", "VRACHT", "NOTA", "BONNR"})
        r.velden.append({QString::fromLatin1(k), QStringLiteral("0"), false});
    r.velden.append({QStringLiteral("ONDID"), QString::number(onderdeel), false});
    return Nemen;
}

Regeluitkomst Regellezer::Post(const Regeltekst& regel, Record& r)
{
    if (project == 0) return Weiger(QStringLiteral("er staat geen project boven deze post") + QLatin1String(Volgordefout));
    if (knikkaart == 0)
        return Weiger(QStringLiteral("er staat geen knikkaart boven deze post") + Sinds(true) + QLatin1String(Volgordefout));
    r.soort = Soort::Post;
    r.project = project;
    r.nummer = Mid(regel, 2, 4);
    // The number as four digits.
    const auto nummer = Geheelveld(regel, [] { return QStringLiteral("NUMID"); }, 2, 4);
    if (const QString* f = std::get_if<QString>(&nummer)) return Weiger(*f);
    r.velden.append({QStringLiteral("NUMID"), QString::number(std::get<qint64>(nummer)).rightJustified(4, QLatin1Char('0')), true});
    r.velden.append({QStringLiteral("HULPWAP"), regel.Teken(6) == QLatin1Char('H') ? QStringLiteral("J") : QStringLiteral("N"), true});
    if (auto f = LeesVelden(regel, Postvelden, &r.velden)) return Weiger(*f);
    const Regeluitkomst figuur = Postfiguur(regel, r);
    if (figuur.soort == Regeluitkomst::Weigeren) return figuur;
    r.velden.append({QStringLiteral("KKID"), QString::number(knikkaart), false});
    return Nemen;
}

// The numbers of a post's kind that no column reads (the unit weight of a mesh or an item, a
// mesh's sizes): an error when one of them is no number.
std::optional<QString> Postgetallen(const Regeltekst& regel, qint64& honderdsten)
{
    const QChar k = regel.Teken(8);
    const bool net = k == QLatin1Char('N') || k == QLatin1Char('P');
    const bool stuk = k == QLatin1Char('C') || k == QLatin1Char('S') || k == QLatin1Char('D');
    // The unit weight in hundredths: whole kilograms and hundredths, each four digits, which
    // EGEWICHT always holds.
    constexpr kk::schema::Kolom egewicht = kk::schema::KolomWaarde("P0", "EGEWICHT");
    static_assert(egewicht.decimalen == 2 && egewicht.breedte - egewicht.decimalen > 5);
    if (net || stuk) {
        const auto kilo = Geheelveld(regel, [] { return QStringLiteral("EGEWICHT, hele kilogrammen"); }, 27, 4);
        if (const QString* f = std::get_if<QString>(&kilo)) return *f;
        const auto rest = Geheelveld(regel, [] { return QStringLiteral("EGEWICHT, honderdsten"); }, 31, 4);
        if (const QString* f = std::get_if<QString>(&rest)) return *f;
        honderdsten = std::get<qint64>(kilo) * 100 + std::get<qint64>(rest);
    }
    if (net) {
        // The mesh's length and width go into its record as the file has them; they are numbers
        // all the same, read by whoever reads the record.
        for (const auto& [naam, pos, breedte] : {std::tuple{"de lengte van het net", 147, 3}, {"de tienden van die lengte", 150, 1},
                                                 {"de breedte van het net", 151, 3}, {"de tienden van die breedte", 154, 1}}) {
            const auto g = Geheelveld(regel, [naam] { return QString::fromUtf8(naam); }, pos, breedte);
            if (const QString* f = std::get_if<QString>(&g)) return *f;
        }
    }
    return std::nullopt;
}

// The positions of a post between its fields that no field reads and the file leaves blank; the
// segment blocks and the mesh's sizes stand in the others.
constexpr int Postruimte[] = {6, 8, 12, 26, 176, 186, 207, 228, 233, 238, 243, 255};

// The field table of a record kind; a post's holds its own columns only, not its segment blocks
// and its mesh's sizes.
std::span<const Bron> Velden(QChar soort)
{
    switch (soort.unicode()) {
    case 'P': return Projectvelden;
    case 'O': return Onderdeelvelden;
    case 'B': return Knikkaartvelden;
    default: return Postvelden;
    }
}

// Whether the fields of a line stand where the writer puts them: the positions between the
// fields blank, and each text that is written from its field's first position beginning there.
// Read a character late, a field begins with the blanks that end the one before it; read a
// character early, the first character of the next field stands on the blank between them.
bool VeldenOpPlaats(const Regeltekst& regel)
{
    const QChar soort = regel.Eerste();
    const std::span<const Bron> velden = Velden(soort);
    auto blanco = [&regel](int pos) { return regel.Teken(pos - 1) == QLatin1Char(' '); };
    if (soort == u'S') {
        if (!std::all_of(std::begin(Postruimte), std::end(Postruimte), blanco)) return false;
    } else {
        int vrij = 2;
        for (const Bron& b : velden) {
            for (int pos = vrij; pos < b.pos; ++pos)
                if (!blanco(pos)) return false;
            vrij = b.pos + b.breedte;
        }
    }
    for (const Bron& b : velden)
        if (b.soort == Bron::Tekst && blanco(b.pos) && !MidZicht(regel, b.pos, b.breedte).trimmed().isEmpty()) return false;
    return true;
}

// Whether a line's record reads whole: its number and every number field that needs no line
// above it and no catalogue shape (a shaped bar's segments are read against its shape).
bool IsLeesbaar(const Regeltekst& regel)
{
    const QChar soort = regel.Eerste();
    switch (soort.unicode()) {
    case 'P': return !Recordnummerfout(regel, 4) && !LeesVelden(regel, Velden(soort), nullptr);
    case 'O': return !Recordnummerfout(regel, 2) && !LeesVelden(regel, Velden(soort), nullptr);
    case 'B': return !Recordnummerfout(regel, 4) && !LeesVelden(regel, Velden(soort), nullptr);
    default: {
        qint64 honderdsten = 0;
        return !std::holds_alternative<QString>(Geheelveld(regel, [] { return QStringLiteral("NUMID"); }, 2, 4))
               && !LeesVelden(regel, Velden(soort), nullptr) && !Postgetallen(regel, honderdsten);
    }
    }
}

// The post's kind by position 9, its unit weight, and its shape record over DEEL1 to DEEL4: a
// mesh's or item's short record, or a shaped bar's catalogue shape with the file's segments.
Regeluitkomst Regellezer::Postfiguur(const Regeltekst& regel, Record& r) const
{
    const QString code = Mid(regel, 9, 3);
    const QChar k = code.isEmpty() ? QChar() : code.at(0);
    const bool net = k == QLatin1Char('N') || k == QLatin1Char('P');
    const bool stuk = k == QLatin1Char('C') || k == QLatin1Char('S') || k == QLatin1Char('D');
    qint64 honderdsten = 0;
    if (auto f = Postgetallen(regel, honderdsten)) return Weiger(*f);
    const double eenheid = double(honderdsten) / 100;
    QString figuur, postsoort;
    QString gewicht = QStringLiteral("0.00");
    if (net || stuk) gewicht = QStringLiteral("%1.%2").arg(honderdsten / 100).arg(honderdsten % 100, 2, 10, QLatin1Char('0'));
    auto veld = [&](int pos, int breedte) { return Mid(regel, pos, breedte).leftJustified(breedte, QLatin1Char(' ')); };
    if (net) {
        postsoort = k;
        figuur = veld(13, 4) + veld(256, 8) + veld(269, 8) + veld(147, 3) + QLatin1Char(',') + veld(150, 1) + veld(151, 3)
                 + QLatin1Char(',') + veld(154, 1) + Gewichttekst(eenheid);
    } else if (stuk) {
        postsoort = k;
        figuur = veld(13, 4) + veld(229, 4) + Gewichttekst(eenheid).right(4);
    } else {
        auto vorm = catalogus.constFind(Catalogussleutel(code));
        if (vorm == catalogus.cend()) return Weiger(QStringLiteral("Vormteken ") + code + QStringLiteral(" niet aanwezig"));
        postsoort = QStringLiteral("9");
        if (auto f = Staafrecord(regel, *vorm, figuur)) return Weiger(*f);
    }
    figuur = figuur.leftJustified(Opslaglengte, QLatin1Char(' '), true);
    r.velden.append({QStringLiteral("EGEWICHT"), gewicht, false});
    r.velden.append({QStringLiteral("NGEWICHT"), QStringLiteral("0"), false});
    constexpr int breedtes[] = {kk::schema::Tekstbreedte("P0", "DEEL1"), kk::schema::Tekstbreedte("P0", "DEEL2"),
                                kk::schema::Tekstbreedte("P0", "DEEL3"), kk::schema::Tekstbreedte("P0", "DEEL4")};
    const QString delen[] = {QStringLiteral("DEEL1"), QStringLiteral("DEEL2"), QStringLiteral("DEEL3"), QStringLiteral("DEEL4")};
    int deelbegin = 0;
    for (int d = 0; d < 4; ++d) {
        r.velden.append({delen[d], figuur.mid(deelbegin, breedtes[d]), true});
        deelbegin += breedtes[d];
    }
    r.velden.append({QStringLiteral("SOORT"), postsoort, true});
    r.velden.append({QStringLiteral("LAS"), QStringLiteral("N"), true});
    return Nemen;
}

} // namespace

kk::schema::Regelmaat Recordmaat(const QString& tekst)
{
    kk::schema::Regelmaat m;
    const QChar soort = tekst.isEmpty() ? QChar() : tekst.at(0);
    const int lengte = Recordlengte(soort);
    if (lengte == 0) return m;
    m.soort = soort.unicode();
    const Regeltekst regel(tekst);
    if (regel.Lengte() < lengte) {
        m.uitkomst = kk::schema::Regelmaat::PastNiet;
        return m;
    }
    const QStringView rest = regel.Zicht(lengte, regel.Lengte());
    const bool blanco = std::all_of(rest.begin(), rest.end(), [](QChar c) { return c == QLatin1Char(' '); });
    m.uitkomst = blanco && IsLeesbaar(regel) ? kk::schema::Regelmaat::Past : kk::schema::Regelmaat::PastNiet;
    if (m.uitkomst == kk::schema::Regelmaat::Past) m.opPlaats = VeldenOpPlaats(regel);
    return m;
}

namespace {

// A stretch of the file's lines, read on a thread of its own: it begins at the file's first line
// or at a project's, below which nothing read above counts but how many projects, parts and
// schedules came before (a part or schedule belongs to the project above it, and a project's
// line starts the next one afresh).
struct Stuk {
    qsizetype begin = 0, eind = 0;  // lines begin to eind - 1 (from 0)
    qlonglong projecten = 0, onderdelen = 0, knikkaarten = 0;
};

std::optional<Fout> DoorloopStuk(const QStringList& regels, const Stuk& stuk, const Catalogus& catalogus,
                                 const std::function<void(const Record&)>& bij)
{
    Regellezer lezer(catalogus, stuk.projecten, stuk.onderdelen, stuk.knikkaarten);
    for (qsizetype i = stuk.begin; i < stuk.eind; ++i) {
        const QString& tekst = regels[i];
        if (tekst.isEmpty()) continue;
        const int nr = int(i + 1);
        Record r;
        const Regeluitkomst uit = lezer.Lees(nr, Regeltekst(tekst), r);
        if (uit.soort == Regeluitkomst::Weigeren) return Fout{nr, uit.reden};
        if (uit.soort == Regeluitkomst::Nemen) bij(r);
    }
    return std::nullopt;
}

// The lines in stretches of about equal size, one for each processor, each from a project's
// line on; one stretch for a small file, or one with no project's line to begin another at.
QList<Stuk> Stukken(const QStringList& regels, int draden)
{
    const qsizetype n = regels.size();
    const qsizetype aantal = kk::schema::Stukaantal(n, kk::schema::RegelsPerDraad, draden);
    QList<Stuk> uit;
    Stuk stuk;
    qlonglong p = 0, o = 0, b = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QString& r = regels[i];
        const char16_t soort = r.isEmpty() ? 0 : r.at(0).unicode();
        if (soort == u'P' && i > stuk.begin && uit.size() + 1 < aantal && i >= (uit.size() + 1) * n / aantal) {
            stuk.eind = i;
            uit << stuk;
            stuk = Stuk{i, 0, p, o, b};
        }
        if (soort == u'P') ++p;
        else if (soort == u'O') ++o;
        else if (soort == u'B') ++b;
    }
    stuk.eind = n;
    uit << stuk;
    return uit;
}

} // namespace

std::optional<Fout> Doorloop(const QStringList& regels, const Catalogus& catalogus,
                             const std::function<void(const Record&)>& bij)
{
    return DoorloopStuk(regels, Stuk{0, regels.size()}, catalogus, bij);
}

Inhoud Lees(const QStringList& regels, const Catalogus& catalogus, bool records)
{
    Inhoud uit;
    uit.fout = Doorloop(regels, catalogus, [&](const Record& r) {
        ++uit.aantal;
        if (r.soort == Soort::Project) uit.projecten << r.id;
        if (r.soort == Soort::Post) ++uit.posten;
        if (records) uit.records << r;
    });
    if (uit.fout) {
        Inhoud f;
        f.fout = uit.fout;
        return f;
    }
    return uit;
}

// ---- writing -----------------------------------------------------------------------------

namespace {

QString Tabelvan(const Record& r)
{
    switch (r.soort) {
    case Soort::Project: return QStringLiteral("PROJECT");
    case Soort::Onderdeel: return QStringLiteral("ONDERDEEL");
    case Soort::Knikkaart: return QStringLiteral("KNIKKAART");
    case Soort::Post: return modKnikkaarten::Posttabelnaam(double(r.project));
    }
    return QString();
}

// The row of the record added to the end of s.
void RijBij(QString& s, const Record& r)
{
    s += QLatin1Char('(');
    bool eerste = true;
    for (const Veld& v : r.velden) {
        if (!eerste) s += QLatin1Char(',');
        eerste = false;
        if (v.tekst) {
            // Every text column is CHAR: the server pads and strips the blanks at the end itself,
            // so they need not travel.
            qsizetype n = v.waarde.size();
            while (n > 0 && v.waarde.at(n - 1) == QLatin1Char(' ')) --n;
            s += QLatin1Char('\'');
            modKnikkaarten::LetterlijkBij(s, QStringView(v.waarde).first(n));
            s += QLatin1Char('\'');
        }
        else s += v.waarde;
    }
    s += QLatin1Char(')');
}

QString Kolomlijst(const Record& r)
{
    QStringList k;
    for (const Veld& v : r.velden) k << v.kolom;
    return k.join(QLatin1Char(','));
}

const QStringList& Hoofdtabellen()
{
    static const QStringList t = {QStringLiteral("PROJECT"), QStringLiteral("ONDERDEEL"), QStringLiteral("KNIKKAART")};
    return t;
}

// A table the import replaces: one of the three or a post table.
bool IsVervangbaar(const QString& naam)
{
    return Hoofdtabellen().contains(naam) || modKnikkaarten::IsPosttabel(naam);
}

QStringList Tabellen()
{
    QStringList uit;
    for (const QString& t : kk::schema::Databasetabellen(Verbinding)) uit << t.toUpper();
    return uit;
}

} // namespace

Invoeger::Invoeger(std::function<QString(const QString&)> naam, int maxTekens, Verzenden opdracht)
    : naam(std::move(naam)), maxTekens(maxTekens), opdracht(std::move(opdracht))
{
}

void Invoeger::Geef(Buffer& b)
{
    if (b.leeg) return;
    opdracht(b.tekst, &b == &posten ? postproject : 0);
    b = Buffer();
}

void Invoeger::Voeg(const Record& r)
{
    Buffer* b = nullptr;
    switch (r.soort) {
    case Soort::Project: b = &projecten; break;
    case Soort::Onderdeel: b = &onderdelen; break;
    case Soort::Knikkaart: b = &knikkaarten; break;
    case Soort::Post:
        b = &posten;
        // The posts of one project follow each other: one statement never spans two tables.
        if (r.project != postproject) Geef(posten);
        postproject = r.project;
        break;
    }
    if (b->leeg) {
        // Room for a full statement at once: grown by doubling, a statement of a megabyte would be
        // copied over and over.
        b->tekst.reserve(maxTekens + 4096);
        b->tekst += QStringLiteral("INSERT INTO ") + naam(Tabelvan(r)) + QStringLiteral(" (") + Kolomlijst(r) + QStringLiteral(") VALUES ");
        b->leeg = false;
    } else {
        b->tekst += QLatin1Char(',');
    }
    RijBij(b->tekst, r);
    if (b->tekst.size() >= maxTekens) Geef(*b);
}

void Invoeger::Sluit()
{
    Geef(projecten);
    Geef(onderdelen);
    Geef(knikkaarten);
    Geef(posten);
}

namespace {

// The walk of LeesVoorSchrijven with the statements' names and size: every stretch of the lines
// checked and built on a thread of its own, their statements in the order of the lines.
Inhoud Bouwen(const QStringList& regels, const Catalogus& catalogus, const std::function<QString(const QString&)>& naam,
              int maxTekens, int draden, Schrijfwerk& werk)
{
    werk = Schrijfwerk();
    const QList<Stuk> stukken = Stukken(regels, draden);
    std::vector<Inhoud> inhoud(size_t(stukken.size()));
    std::vector<Schrijfwerk> delen(size_t(stukken.size()));
    kk::schema::Gelijktijdig(stukken.size(), [&](qsizetype k) {
        Inhoud& uit = inhoud[size_t(k)];
        Schrijfwerk& deel = delen[size_t(k)];
        Voortgang voort({});
        Invoeger in(naam, maxTekens, [&](const QString& opdracht, qlonglong project) {
            deel.opdrachten << opdracht;
            deel.project << project;
            // Kept until the writing: a statement that was handed over far from full (the last
            // of a post table) keeps only what it holds.
            if (opdracht.size() * 2 < opdracht.capacity()) deel.opdrachten.last().squeeze();
            deel.voortgang << voort.Tekst();
        });
        uit.fout = DoorloopStuk(regels, stukken[k], catalogus, [&](const Record& r) {
            ++uit.aantal;
            if (r.soort == Soort::Project) {
                uit.projecten << r.id;
                deel.projecten.insert(r.id, {r.regel, r.nummer});
            }
            if (r.soort == Soort::Post) ++uit.posten;
            voort.Bij(r);
            in.Voeg(r);
        });
        // A stretch with an error hands over no more: the answer is the first error, and nothing
        // of any stretch is written.
        if (!uit.fout) in.Sluit();
    });
    Inhoud uit;
    for (size_t k = 0; k < inhoud.size(); ++k) {
        if (inhoud[k].fout) {
            werk = Schrijfwerk();
            Inhoud f;
            f.fout = inhoud[k].fout;
            return f;
        }
        uit.aantal += inhoud[k].aantal;
        uit.posten += inhoud[k].posten;
        uit.projecten += inhoud[k].projecten;
        werk.opdrachten += delen[k].opdrachten;
        werk.voortgang += delen[k].voortgang;
        werk.project += delen[k].project;
        werk.projecten.insert(delen[k].projecten);
    }
    return uit;
}

} // namespace

QStringList Invoegopdrachten(const QStringList& regels, const Catalogus& catalogus,
                             const std::function<QString(const QString&)>& naam, int maxTekens)
{
    Schrijfwerk werk;
    Bouwen(regels, catalogus, naam, maxTekens, kk::schema::Processoren(), werk);
    return werk.opdrachten;
}

Inhoud LeesVoorSchrijven(const QStringList& regels, const Catalogus& catalogus, Schrijfwerk& werk, int draden)
{
    return Bouwen(regels, catalogus, Nieuwnaam, 1 << 20, draden > 0 ? draden : kk::schema::Processoren(), werk);
}

QString Aanmaakopdracht(const QString& definitienaam, const QString& naam)
{
    const QStringList kolommen = modKnikkaarten::Kolomdefinities(definitienaam);
    QStringList delen = kolommen;
    for (const QString& k : modKnikkaarten::Indexkolommen(definitienaam))
        delen << QStringLiteral("KEY ix_") + k + QStringLiteral(" (") + k + QLatin1Char(')');
    return QStringLiteral("Create table ") + naam + QLatin1Char('(') + delen.join(QLatin1Char(',')) + QLatin1Char(')');
}

QString Nieuwnaam(const QString& tabel) { return QStringLiteral("IMPN_") + tabel; }
QString Oudnaam(const QString& tabel) { return QStringLiteral("IMPO_") + tabel; }

Catalogus LeesCatalogus()
{
    Catalogus c;
    const auto a = Verbinding.Vraag(QStringLiteral("select NUMID,DEEL1,DEEL2,DEEL3,DEEL4 from STAAF"));
    const int numid = a.Kolom(QStringLiteral("NUMID"));
    const std::array<int, 4> delen = {a.Kolom(QStringLiteral("DEEL1")), a.Kolom(QStringLiteral("DEEL2")),
                                      a.Kolom(QStringLiteral("DEEL3")), a.Kolom(QStringLiteral("DEEL4"))};
    for (const auto& rij : a.rijen) {
        const QString s = kk::schema::FiguurUitKolommen(rij, delen);
        qsizetype a0 = 0, a1 = s.size();
        while (a0 < a1 && s.at(a0) == QLatin1Char(' ')) ++a0;
        while (a1 > a0 && s.at(a1 - 1) == QLatin1Char(' ')) --a1;
        const QString sleutel = Catalogussleutel(rij.value(numid).toString());
        if (!c.contains(sleutel)) c.insert(sleutel, s.mid(a0, a1 - a0));
    }
    return c;
}

namespace {

// The checksums of the projects, parts and schedules under these names, in that order.
QStringList Controlesommen(const std::function<QString(const QString&)>& naam)
{
    QStringList tabellen;
    for (const QString& t : Hoofdtabellen()) tabellen << naam(t);
    QStringList uit;
    for (const auto& rij : Verbinding.Vraag(QStringLiteral("CHECKSUM TABLE ") + tabellen.join(QLatin1Char(','))).rijen)
        uit << rij.value(1).toString();
    return uit;
}

// From this many post tables on, they are created on a session of their own while the rows go
// in: for fewer, opening it costs more than it saves.
constexpr qsizetype TabellenApart = 20;

// Creates tables in order on a session of its own, on a thread of its own, while the import's
// session sends the rows of those already there: a table created on the import's session would
// end its transaction. Stopped, it ends after the table being created and lets its session go,
// ending it on the server when it broke. The tests' breaks reach both sessions, one statement at
// a time.
class Tabelmaker {
public:
    Tabelmaker(kk::DbVerbinding& bron, QStringList opdrachten) : bron(bron), opdrachten(std::move(opdrachten))
    {
        try {
            sessie.OpenAls(bron, modKnikkaarten::Antwoordwachttijd);
            // A statement that broke is not sent again on a new session: it may have been carried out.
            zonder.emplace(sessie);
        } catch (const kk::DbFout& f) {
            sessie.Close();
            kk::DbFout geen = f;
            geen.geenVerbinding = true;
            throw geen;
        }
        proef = bron.proefonderbreking;
        if (proef) {
            auto een = [this](const QString& o, bool uitgevoerd) {
                std::lock_guard<std::mutex> g(proefslot);
                return proef(o, uitgevoerd);
            };
            bron.proefonderbreking = een;
            sessie.proefonderbreking = een;
        }
        try {
            draad = std::thread([this] { Maak(); });
        } catch (...) {
            bron.proefonderbreking = proef;
            zonder.reset();
            sessie.Close();
            throw;
        }
    }
    ~Tabelmaker()
    {
        {
            std::lock_guard<std::mutex> g(slot);
            stoppen = true;
        }
        draad.join();
        if (proef) bron.proefonderbreking = proef;
        sessie.proefonderbreking = nullptr;
        zonder.reset();
        sessie.Close();
    }
    Tabelmaker(const Tabelmaker&) = delete;
    Tabelmaker& operator=(const Tabelmaker&) = delete;

    // Waits until the first n tables stand; throws what their session threw on the way.
    void Wacht(qsizetype n)
    {
        std::unique_lock<std::mutex> g(slot);
        gemaakt.wait(g, [&] { return klaar >= n || fout; });
        if (klaar < n) std::rethrow_exception(fout);
    }

private:
    void Maak()
    {
        for (qsizetype i = 0; i < opdrachten.size(); ++i) {
            {
                std::lock_guard<std::mutex> g(slot);
                if (stoppen) return;
            }
            try {
                sessie.Uitvoeren(opdrachten[i]);
            } catch (...) {
                std::lock_guard<std::mutex> g(slot);
                fout = std::current_exception();
                gemaakt.notify_all();
                return;
            }
            std::lock_guard<std::mutex> g(slot);
            klaar = i + 1;
            gemaakt.notify_all();
        }
    }

    kk::DbVerbinding& bron;
    const QStringList opdrachten;
    kk::DbVerbinding sessie;
    std::optional<kk::ZonderHerverbinden> zonder;
    std::function<bool(const QString&, bool)> proef;
    std::mutex proefslot;
    std::mutex slot;
    std::condition_variable gemaakt;
    qsizetype klaar = 0;
    bool stoppen = false;
    std::exception_ptr fout;
    std::thread draad;
};

std::optional<Fout> Bouw(const Schrijfwerk& werk, const QList<qlonglong>& projecten,
                         const std::function<void(const QString&)>& voortgang, Wisselstand& stand)
{
    // What an import or upgrade that was stopped left behind goes first.
    kk::schema::RestantenVerwijderen(Verbinding);
    // Creating a table ends a transaction: every table is there before its rows go in. Nobody
    // else sees these tables, one statement each, until the rename. Many post tables are made
    // on a session of their own while the rows of those already there go in.
    QStringList nieuw = Hoofdtabellen();
    QStringList posttabellen;
    QHash<qlonglong, qsizetype> plaats;  // the post tables that stand once the first n are made
    for (qlonglong p : projecten) {
        const QString t = modKnikkaarten::Posttabelnaam(double(p));
        nieuw << t;
        posttabellen << Aanmaakopdracht(t, Nieuwnaam(t));
        plaats.insert(p, posttabellen.size());
    }
    const bool apart = posttabellen.size() >= TabellenApart;
    for (const QString& t : Hoofdtabellen()) Verbinding.Uitvoeren(Aanmaakopdracht(t, Nieuwnaam(t)));
    if (!apart)
        for (const QString& o : posttabellen) Verbinding.Uitvoeren(o);

    std::optional<Fout> dubbel;
    {
        std::optional<Tabelmaker> maker;
        if (apart) maker.emplace(Verbinding, posttabellen);
        // The rows go in as one transaction; the tables are nobody's until the rename. Not through
        // kk::Bewaar: its COMMIT decides nothing the user is told; the rename does (NaVerbroken).
        kk::Transactie tr(Verbinding);
        QElapsedTimer klok;
        for (qsizetype i = 0; i < werk.opdrachten.size(); ++i) {
            if (voortgang && (!klok.isValid() || klok.elapsed() >= 100)) {
                klok.start();
                voortgang(werk.voortgang.value(i));
            }
            if (maker && werk.project.value(i) != 0) maker->Wacht(plaats.value(werk.project.value(i)));
            Verbinding.Uitvoeren(werk.opdrachten[i]);
        }
        if (maker) maker->Wacht(posttabellen.size());
                // Two numbers are one project when the server holds them equal (case, accents, blanks
        // at the end, as the column's collation has it): the column itself is asked.
        const QString tabel = Nieuwnaam(QStringLiteral("PROJECT"));
        const auto a = Verbinding.Vraag(QStringLiteral("select a.ID as EERDER, b.ID as LATER from ") + tabel +
                                        QStringLiteral(" a join ") + tabel +
                                        QStringLiteral(" b on b.NUMID = a.NUMID and a.ID < b.ID order by b.ID, a.ID limit 1"));
        if (!a.rijen.isEmpty()) {
            const auto eerder = werk.projecten.value(a.rijen.first().value(a.Kolom(QStringLiteral("EERDER"))).toLongLong());
            const auto later = werk.projecten.value(a.rijen.first().value(a.Kolom(QStringLiteral("LATER"))).toLongLong());
            dubbel = Fout{later.regel, QStringLiteral("projectnummer %1 staat ook op regel %2").arg(later.nummer).arg(eerder.regel)};
        } else {
            tr.Commit();        }
    }
    if (dubbel) {
        kk::schema::RestantenVerwijderen(Verbinding);
        return dubbel;
    }

    // What the new tables hold, to know them by after a break that leaves no name to tell.
    stand.controle = Controlesommen(Nieuwnaam);
    // One rename swaps the new tables in: another workstation sees the old data or the new.
    QStringList oud;
    for (const QString& t : Tabellen())
        if (IsVervangbaar(t)) oud << t;
    QStringList paren;
    for (const QString& t : oud) paren << t + QStringLiteral(" TO ") + Oudnaam(t);
    for (const QString& t : nieuw) paren << Nieuwnaam(t) + QStringLiteral(" TO ") + t;
    // The old tables are nobody's after the swap: the projects, parts and schedules go last, so
    // that while IMPO_PROJECT stands the swap is known done.
    QStringList weg;
    for (const QString& t : oud)
        if (!Hoofdtabellen().contains(t)) weg << Oudnaam(t);
    for (const QString& t : oud)
        if (Hoofdtabellen().contains(t)) weg << Oudnaam(t);
    kk::schema::Ingebruiknemen(Verbinding, paren, weg, stand.hernoemen);    return std::nullopt;
}

} // namespace

std::optional<Fout> Schrijf(const Schrijfwerk& werk, const QList<qlonglong>& projecten,
                           const std::function<void(const QString&)>& voortgang, Wisselstand* stand)
{
    Wisselstand eigen;
    if (!stand) stand = &eigen;
    *stand = Wisselstand();
    // A broken connection is cleared on a new one, under the lock again (NaVerbroken).
    std::optional<Fout> fout;
    kk::schema::RestantenBijWeigering(Verbinding, [&] { fout = Bouw(werk, projecten, voortgang, *stand); });
    return fout;
}

namespace {

const char* const Verbrokenmelding = "De verbinding met de database is tijdens het importeren verbroken. De import is gestopt";

// Where the run stands after a break, by what the server holds.
enum class Stand { Oud, Nieuw, Onbekend, Elders };

// After a broken connection, on a new one. The sessions that broke are ended first: one of them
// may still be swapping the tables in. Then the server is looked at: the rename is one statement,
// done whole or not at all, and the names it leaves tell which; where no name tells (the old
// tables dropped, or what the run left cleared by another workstation), the checksums of the
// new tables do. The names tell only under the lock: once the sessions that broke are gone,
// another workstation's import may take it, drop the old tables this run left and build its own
// under the new names, and a run that was done would look as if it never swapped. Without the
// lock only the checksums of the tables in use can tell, and only that the file's data is in
// place; else nobody can tell yet. What the run left under other names is dropped when the lock
// is free; else the run that holds it, or the next start, drops it. True when the file's data is
// in place.
bool NaVerbroken(const Wisselstand& wissel, QString& melding)
{
    const QString verbroken = QString::fromUtf8(Verbrokenmelding);
    const bool weg = kk::schema::SessiesWeg(Verbinding);
    Stand stand = Stand::Oud;
    bool opgeruimd = false;
    try {
        const auto dezelfde = [&wissel] {
            return !wissel.controle.isEmpty() && Controlesommen([](const QString& t) { return t; }) == wissel.controle;
        };
        // Until the rename was sent nothing could swap the tables in: what they hold is the old.
        if (wissel.hernoemen && !weg) {
            stand = Stand::Onbekend;
        } else {
            kk::schema::Tabelslot slot(Verbinding);
            if (wissel.hernoemen && !slot.Vast()) {
                stand = dezelfde() ? Stand::Nieuw : Stand::Onbekend;
            } else if (wissel.hernoemen) {
                const QStringList tabellen = Tabellen();
                if (tabellen.contains(Nieuwnaam(QStringLiteral("PROJECT")))) stand = Stand::Oud;
                else if (tabellen.contains(Oudnaam(QStringLiteral("PROJECT")))) stand = Stand::Nieuw;
                else stand = dezelfde() ? Stand::Nieuw : Stand::Elders;
            }
            if (slot.Vast()) {
                kk::schema::RestantenVerwijderen(Verbinding);
                opgeruimd = true;
            }
        }
    } catch (const kk::DbFout&) {
        if (wissel.hernoemen && stand != Stand::Nieuw) stand = Stand::Onbekend;
    }
    switch (stand) {
    case Stand::Nieuw:
        return true;
    case Stand::Oud:
        melding = opgeruimd ? verbroken + QStringLiteral("; wat de import al had aangemaakt is verwijderd en de projecten zijn "
                                                         "gebleven zoals ze waren.")
                            : verbroken + QStringLiteral("; de projecten zijn gebleven zoals ze waren. Wat de import al had "
                                                         "aangemaakt, wordt opgeruimd door de volgende import of bij de "
                                                         "volgende start.");
        break;
    case Stand::Elders:
        melding = verbroken + QStringLiteral(". De projecten zijn intussen op een andere werkplek vervangen of gewijzigd: of "
                                             "de projecten van het bestand zijn ingelezen, is niet meer te zien. Controleer "
                                             "de projecten.");
        break;
    case Stand::Onbekend:
        melding = verbroken + QStringLiteral(" terwijl de nieuwe tabellen in gebruik werden genomen, en de database laat nog "
                                             "niet zien of dat is gebeurd. Controleer na de volgende start of de projecten "
                                             "zijn ingelezen.");
        break;
    }
    return false;
}

} // namespace

Uitkomst Importeer(const QString& bestand, const std::function<void(const QString&)>& voortgang)
{
    Uitkomst u;
    QFile f(bestand);
    if (!f.exists()) {
        u.geenBestand = true;
        const QFileInfo info(bestand);
        u.melding = QStringLiteral("%1 is niet gevonden in de map %2").arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath()));
        return u;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        u.geenBestand = true;
        u.melding = bestand + QStringLiteral(" kan niet worden geopend");
        return u;
    }
    kk::schema::Buitenbestand tekst = kk::schema::LeesBuitenbestand(f.readAll(), Recordmaat);    f.close();
    if (!tekst.Gelezen()) {
        u.melding = tekst.fout;
        return u;
    }
    // The old program wrote text only; NUL bytes are a damaged or another file, whatever lines
    // stand around them.
    if (tekst.nulregel > 0) {
        u.melding = QStringLiteral("Het bestand is geen exportbestand (het bevat NUL-tekens, het eerste op regel %1): %2")
                        .arg(tekst.nulregel)
                        .arg(bestand);
        return u;
    }
    Schrijfwerk werk;
    const Inhoud inhoud = LeesVoorSchrijven(tekst.regels, LeesCatalogus(), werk);    // The statements hold all that is written: the lines need not wait through the writing.
    tekst.regels.clear();
    if (inhoud.fout) {
        u.melding = QStringLiteral("Regel %1: %2").arg(inhoud.fout->regel).arg(inhoud.fout->tekst);
        return u;
    }
    // Replacing every project by nothing is no import: an empty or unrelated file is refused.
    if (inhoud.aantal == 0) {
        u.melding = QStringLiteral("Het bestand bevat geen project, onderdeel, knikkaart of post: ") + bestand;
        return u;
    }
    Wisselstand wissel;
    try {
        std::optional<Fout> fout;
        if (!kk::schema::OnderSlot(Verbinding, [&] { fout = Schrijf(werk, inhoud.projecten, voortgang, &wissel); })) {
            u.melding = QString::fromUtf8(kk::schema::BezetMelding());
            return u;
        }
        if (fout) {
            u.melding = QStringLiteral("Regel %1: %2").arg(fout->regel).arg(fout->tekst);
            return u;
        }
    } catch (const kk::DbFout& fout) {
        if (!fout.verbindingVerloren && !fout.geenVerbinding) throw;
        if (!NaVerbroken(wissel, u.melding)) return u;
    }
    u.gelukt = true;
    u.records = inhoud.aantal;
    u.posten = inhoud.posten;
    return u;
}

} // namespace modImport
