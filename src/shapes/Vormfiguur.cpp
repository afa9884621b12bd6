/*
 * Reads and writes the fixed-width shape text of a bar. A Vormfiguur holds up to ten 70-character
 * Figuurdeel records back to back, and each Figuurdeel reaches its fields through the Plaatsen
 * table of 1-based positions and widths. The numeric setters clamp their input, so a written field
 * never changes width and never shifts the fields after it. SchrijfCatalogusdeel turns a drawn
 * segment in twips into a record. Vormfiguur splits into records or joins them, and it reaches the
 * four database columns through the schema functions.
 */
#include "shapes/Vormfiguur.h"

#include "core/Opmaak.h"
#include "schema/Tabeldefinitie.h"

#include <algorithm>
#include <cmath>

namespace kk {

namespace {

// Indexed by Veld in enum order. Fourteen three-digit coordinate and label fields fill characters
// 1-42. Five five-character fields, the four values and the angle, fill 43-67. Three one-character
// flags sit at 68-70, for 70 characters in all.
constexpr std::array<Veldplaats, 22> Plaatsen{{
    {1, 3}, {4, 3}, {7, 3}, {10, 3},
    {13, 3}, {16, 3}, {19, 3}, {22, 3}, {25, 3}, {28, 3}, {31, 3}, {34, 3}, {37, 3}, {40, 3},
    {43, 5}, {48, 5}, {53, 5}, {58, 5},
    {63, 5},
    {68, 1}, {69, 1}, {70, 1},
}};

} // namespace

double RondEven(double x) { return std::nearbyint(x); }  // the default mode rounds a half to even

// A half goes upwards for negatives too: -2.5 gives floor(-2.0) = -2.
double RondOp(double x) { return std::floor(x + 0.5); }

QString ZonderBlanco(const QString& tekst)
{
    // Only the space character is stripped, so tabs or other whitespace at the ends stay part of
    // the text.
    qsizetype b = 0, e = tekst.size();
    while (b < e && tekst[b] == u' ') ++b;
    while (e > b && tekst[e - 1] == u' ') --e;
    return tekst.mid(b, e - b);
}

Veldplaats Plaats(Veld veld) { return Plaatsen[size_t(veld)]; }

// ---- Figuurdeel -----------------------------------------------------------------------------

Figuurdeel::Figuurdeel()
    : tekst(QStringLiteral("000000000000000000000000000000000000000000") + QString(25, u' ') +
            QStringLiteral("NNN"))
{
}

Figuurdeel::Figuurdeel(const QString& record) : tekst(record.left(Lengte).leftJustified(Lengte, u' ')) {}

QString Figuurdeel::Veldtekst(Veld veld) const
{
    Veldplaats p = Plaats(veld);
    return tekst.mid(p.positie - 1, p.breedte);
}

void Figuurdeel::ZetVeldtekst(Veld veld, const QString& waarde)
{
    Veldplaats p = Plaats(veld);
    // The value is cut or blank-padded to the exact width, so replace never changes the record
    // length of 70.
    tekst.replace(p.positie - 1, p.breedte, waarde.left(p.breedte).leftJustified(p.breedte, u' '));
}

int Figuurdeel::Eenheden(Veld veld) const
{
    // Three characters can still spell "9e9": keep such a reading within an int.
    return int(std::clamp(modAlgemeen::Val(Veldtekst(veld)), -1e6, 1e6));
}

void Figuurdeel::ZetEenheden(Veld veld, int eenheden)
{
    eenheden = std::clamp(eenheden, 0, MaxEenheden);
    ZetVeldtekst(veld, QStringLiteral("%1").arg(eenheden, 3, 10, QLatin1Char('0')));
}

void Figuurdeel::ZetTwips(Veld veld, double twips)
{
    // Example: 1215 twips gives 121.5, which rounds up to 122 and is written 122. A NaN or
    // infinite input becomes 0, and a negative one becomes 0 through the clamp.
    double e = RondOp(twips / 10.0);
    if (!std::isfinite(e)) e = 0;
    ZetEenheden(veld, int(std::clamp(e, 0.0, double(MaxEenheden))));
}

double Figuurdeel::Waarde(Veld veld) const { return modAlgemeen::Val(Veldtekst(veld)); }

void Figuurdeel::ZetWaarde(Veld veld, double millimeters)
{
    // The magnitude is rounded and the sign restored, so a half goes away from zero: -2.5 gives
    // -3, and 12.5 gives 13, written right-aligned as "   13".
    double a = std::floor(std::fabs(millimeters) + 0.5);
    double v = millimeters < 0 ? -a : a;
    if (!std::isfinite(v)) v = 0;
    v = std::clamp(v, double(MinWaarde), double(MaxWaarde));
    ZetVeldtekst(veld, QStringLiteral("%1").arg(qlonglong(v), 5, 10, QLatin1Char(' ')));
}

// Index 63 is character 64, one past the first character of the angle field, so both +90° and -90°
// match.
bool Figuurdeel::IsRechteHoek() const { return tekst.mid(63, 3) == QStringLiteral("90\u00B0"); }

void Figuurdeel::ZetVlag(Veld veld, QChar vlag)
{
    tekst[Plaats(veld).positie - 1] = vlag;
}

Figuurdeel SchrijfCatalogusdeel(const Segmentgegevens& s)
{
    Figuurdeel d;
    if (s.cirkel) {
        d.ZetTwips(Veld::X1, s.cirkelLinks);
        d.ZetTwips(Veld::Y1, s.cirkelBoven);
        d.ZetTwips(Veld::X2, s.cirkelDiameter);
        d.ZetTwips(Veld::Y2, s.cirkelDiameter);
    } else {
        d.ZetTwips(Veld::X1, s.x1);
        d.ZetTwips(Veld::Y1, s.y1);
        d.ZetTwips(Veld::X2, s.x2);
        d.ZetTwips(Veld::Y2, s.y2);
    }
    static constexpr std::array<Veld, 5> links{Veld::LengteLinks, Veld::VerloopLinks, Veld::HoekLinks,
                                               Veld::VerticaalLinks, Veld::HorizontaalLinks};
    for (size_t i = 0; i < 5; ++i) {
        d.ZetTwips(links[i], s.labelLinks[i]);
        // Veld(int(links[i]) + 1) is the matching ...Boven field, because each Boven follows its
        // Links in the enum.
        d.ZetTwips(Veld(int(links[i]) + 1), s.labelBoven[i]);
    }
    for (Veld v : {Veld::Lengte, Veld::Verloop, Veld::Verticaal, Veld::Horizontaal}) d.WisWaarde(v);
    d.ZetHoektekst(s.hoektekst);
    d.ZetVlag(Veld::Hulpmaten, s.hulpmaten ? u'J' : u'N');
    d.ZetVlag(Veld::Cirkel, s.cirkel ? u'J' : u'N');
    d.ZetVlag(Veld::Verloopvlag, u'N');
    return d;
}

// ---- Vormfiguur -----------------------------------------------------------------------------

Vormfiguur::Vormfiguur(const QString& t) : tekst(ZonderBlanco(t)) {}

Vormfiguur Vormfiguur::UitKolommen(const QString& deel1, const QString& deel2, const QString& deel3,
                                   const QString& deel4)
{
    return Vormfiguur(schema::FiguurUitKolommen(deel1, deel2, deel3, deel4));
}

Vormfiguur Vormfiguur::UitDelen(const QList<Figuurdeel>& delen)
{
    QString t;
    // Records past the tenth are dropped. The text is set directly, so the trailing blanks of the
    // last record are kept, unlike with the trimming constructor.
    for (const Figuurdeel& d : delen.mid(0, MaxDelen)) t += d.Tekst();
    Vormfiguur v;
    v.tekst = t;
    return v;
}

// The count is rounded, not truncated: a trimmed text of 130 characters still counts 2 records, 35
// characters (0.5) counts 0, and 105 (1.5) counts 2.
int Vormfiguur::AantalDelen() const { return int(RondEven(double(tekst.size()) / Figuurdeel::Lengte)); }

Figuurdeel Vormfiguur::Deel(int k) const
{
    if (k < 1) return Figuurdeel(QString());
    return Figuurdeel(tekst.mid(qsizetype(k - 1) * Figuurdeel::Lengte, Figuurdeel::Lengte));
}

QList<Figuurdeel> Vormfiguur::Delen() const
{
    QList<Figuurdeel> d;
    int n = AantalDelen();
    for (int k = 1; k <= n; ++k) d << Deel(k);
    return d;
}

void Vormfiguur::ZetDeel(int k, const Figuurdeel& deel)
{
    if (k < 1 || k > MaxDelen) return;
    qsizetype begin = qsizetype(k - 1) * Figuurdeel::Lengte;
    // Example: setting k = 3 on a 70-character text first pads it to 210 characters, which leaves
    // record 2 blank, and then overwrites characters 141-210.
    if (tekst.size() < begin + Figuurdeel::Lengte) tekst = tekst.leftJustified(begin + Figuurdeel::Lengte, u' ');
    tekst.replace(begin, Figuurdeel::Lengte, deel.Tekst());
}

QString Vormfiguur::Opslagtekst() const { return tekst.left(Opslaglengte).leftJustified(Opslaglengte, u' '); }

std::array<QString, 4> Vormfiguur::Kolommen() const
{
    return schema::Figuurkolommen(Opslagtekst());
}

} // namespace kk
