/*
 * Computes the totals-list weights without printing. The selection grid's weights per list kind
 * come from posts that Soortposten reads with one query. The grid's schedule text carries the ID
 * after its hundredth character, so KaartID and Kaartnaam can split it again. Emmer picks the
 * bucket for each post and list kind, KolommenVan lays out the columns, and Gewichten keeps three
 * levels: Tel fills level 0, and each Rij of level 0 or 1 rolls what it prints into the next
 * level. Lijstgetal caches formatted weights, and Vultekens turns a typed selection into a
 * 9999-character mask that Geselecteerd reads.
 */
#include "printing/Staatberekening.h"
#include "printing/Afdrukvelden.h"
#include "core/Posttabel.h"

#include "core/Database.h"
#include "core/Globalen.h"
#include "core/Opmaak.h"
#include "core/Tekens.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"

#include <algorithm>
#include <cmath>

namespace kk::staten {

using modAlgemeen::Val;

namespace {

using afdruk::Links;


// Is compares exactly, while IsGroot upper-cases first, so "j" and "J" both match in IsGroot.
bool Is(const QString& tekst, const char* waarde) { return tekst == QLatin1String(waarde); }
bool IsGroot(const QString& tekst, const char* waarde) { return tekst.toUpper() == QLatin1String(waarde); }

// The thirteen bar diameters of the diameter list, in the order of its columns.
const std::array<const char*, 13> Diameters{"6", "8", "10", "12", "14", "16", "18", "20", "22", "25", "28", "32", "40"};

} // namespace

Soortgewichten TelSoorten(const QList<Staatpost>& posten)
{
    Soortgewichten g{};
    for (const Staatpost& p : posten) {
        // A post with bending code "m" counts in element 4 through IsGroot, but not in element 6,
        // which tests "M" exactly.
        if (IsGroot(p.knipbew, "J") || IsGroot(p.buigbew, "M")) g[4] += p.gewicht;
        if (Is(p.buigbew, "A")) g[5] += p.gewicht;
        else if (Is(p.buigbew, "M")) g[6] += p.gewicht;
        if (IsGroot(p.las, "J")) g[7] += p.gewicht;
        // Elements 0 to 3 and 10 are never written and stay zero.
        if (IsGroot(p.soort, "N")) g[8] += p.gewicht;
        if (IsGroot(p.soort, "S")) g[9] += p.gewicht;
    }
    return g;
}

QString Kaarttekst(const QString& numid, const QString& omschrijving, qlonglong id, int nummerbreedte)
{
    QString t = numid;
    // For numid "12" and width 4, 4+1-2 = 3 blanks follow, so the description starts in column 6;
    // a longer number gets no blanks.
    const int n = std::max(0, nummerbreedte + 1 - kk::AantalTekens(t));
    t += QString(n, u' ') + omschrijving;
    return Links(t, 100) + QLatin1Char(' ') + QString::number(id);
}

qlonglong KaartID(const QString& kaarttekst)
{
    // The part after the first 100 characters is parsed with Val and rounded, so " 57" gives 57.
    const QString achter = kaarttekst.mid(kk::KnipTekens(kaarttekst, 100).size());
    return qlonglong(std::nearbyint(Val(achter)));
}

QString Kaartnaam(const QString& kaarttekst)
{
    return kk::KnipTekens(kaarttekst, 100).trimmed();
}

namespace {

// Reads the posts of a project's post table that the grid weighs, with the schedule ID first;
// the condition narrows them down (empty: all). Throws kk::DbFout.
QHash<qlonglong, QList<Staatpost>> Soortposten(double projectID, QString& netto, const QString& voorwaarde,
                                               const kk::Parameters& params)
{
    using modKnikkaarten::Verbinding;
    // The flag is read only when empty, and what the project holds is written back into the
    // caller's string, so a later call skips the query.
    if (netto.isEmpty()) {
        const auto a = Verbinding.Vraag(QStringLiteral("select NETTOJN from PROJECT where ID = ?"), {qlonglong(projectID)});
        if (!a.rijen.isEmpty()) netto = a.rijen.first().value(a.Kolom(QStringLiteral("NETTOJN"))).toString();
    }
    const kk::Posttabel tabel = kk::Posttabel::VanProject(projectID);
    if (!tabel.Geldig()) return {};
    // Brutogewichten decides between column BGEWICHT and NGEWICHT.
    const QString gewichtkolom =
        (modKnikkaarten::Brutogewichten(netto) ? QStringLiteral("B") : QStringLiteral("N")) + QStringLiteral("GEWICHT");
    // The condition follows the table name directly, so it must begin with a blank, as " where
    // KKID = ?" does. The diameter is not read and stays empty.
    const QString opdracht = QStringLiteral("select KKID,SOORT,HULPWAP,") + gewichtkolom
        + QStringLiteral(",BUIGBEW,LAS,KNIPBEW from ") + tabel.Naam() + voorwaarde;
    kk::Recordset r;
    r.Open(Verbinding, opdracht, params);
    // The grid reads every post of the project: each column is found once, not per post.
    const int kkid = r.Kolomindex(QStringLiteral("KKID")), soort = r.Kolomindex(QStringLiteral("SOORT")),
              hulpwap = r.Kolomindex(QStringLiteral("HULPWAP")), gewicht = r.Kolomindex(gewichtkolom),
              buigbew = r.Kolomindex(QStringLiteral("BUIGBEW")), las = r.Kolomindex(QStringLiteral("LAS")),
              knipbew = r.Kolomindex(QStringLiteral("KNIPBEW"));
    QHash<qlonglong, QList<Staatpost>> posten;
    for (; !r.Eof(); r.MoveNext()) {
        Staatpost p;
        p.soort = r.Tekst(soort);
        p.hulpwap = r.Tekst(hulpwap);
        p.gewicht = r.Getal(gewicht);
        p.buigbew = r.Tekst(buigbew);
        p.las = r.Tekst(las);
        p.knipbew = r.Tekst(knipbew);
        // Posts are grouped by KKID, read as a number and cast to an integer.
        posten[qlonglong(r.Getal(kkid))] << p;
    }
    return posten;
}

} // namespace

QList<Staatpost> LeesSoortposten(double projectID, double kaartID, QString& netto)
{
    // A schedule without posts is absent from the hash, and value() then gives an empty list.
    return Soortposten(projectID, netto, QStringLiteral(" where KKID = ?"), {qlonglong(kaartID)}).value(qlonglong(kaartID));
}

QHash<qlonglong, QList<Staatpost>> LeesSoortpostenPerKaart(double projectID, QString& netto)
{
    return Soortposten(projectID, netto, QString(), {});
}

QList<Gridkaart> LeesGridkaarten(double projectID)
{
    const auto a = modKnikkaarten::Verbinding.Vraag(
        QStringLiteral("select ONDERDEEL.NUMID as ONDNUMID,ONDERDEEL.OMSCHRIJVING as ONDOMSCHRIJVING,"
                       "       KNIKKAART.ID,KNIKKAART.NUMID,KNIKKAART.OMSCHRIJVING,KNIKKAART.GEWICHT "
                       "from   ONDERDEEL inner join KNIKKAART on ONDERDEEL.ID=KNIKKAART.ONDID "
                       "where  ONDERDEEL.KOPID=? order by ONDERDEEL.NUMID,KNIKKAART.NUMID"),
        {qlonglong(projectID)});
    // The schedule's own ID, NUMID and OMSCHRIJVING are found by their plain names because the
    // part's columns are aliased.
    const int deelnummer = a.Kolom(QStringLiteral("ONDNUMID")), deelomschrijving = a.Kolom(QStringLiteral("ONDOMSCHRIJVING")),
              id = a.Kolom(QStringLiteral("ID")), numid = a.Kolom(QStringLiteral("NUMID")),
              omschrijving = a.Kolom(QStringLiteral("OMSCHRIJVING")), gewicht = a.Kolom(QStringLiteral("GEWICHT"));
    QList<Gridkaart> uit;
    uit.reserve(a.rijen.size());
    for (const auto& rij : a.rijen)
        uit << Gridkaart{rij.value(deelnummer).toString(), rij.value(deelomschrijving).toString(), rij.value(id).toLongLong(),
                         rij.value(numid).toString(),      rij.value(omschrijving).toString(),     rij.value(gewicht).toDouble()};
    return uit;
}

int Emmer(Staatsoort soort, const Staatpost& post, const std::array<QString, 13>& nettypes)
{
    // In the mesh list, only kind "N" with a diameter equal to a non-empty type counts in a
    // column: the type at place 3 gives bucket 10, and anything else goes to bucket 24.
    if (soort == Nettenstaat) {
        if (!Is(post.soort, "N")) return 24;
        for (int i = 1; i <= 12; ++i) {
            // The empty seventh place has no column of values: a mesh without a type stays out
            // of the list's total as it stays out of every column.
            if (!nettypes[i].isEmpty() && nettypes[i] == post.diameter) return 7 + i;
        }
        return 24;
    }
    // Kinds N and P go to 22, C and S to 23, and D to 24. Other posts go to 20 in the totals list;
    // in the diameter list they go to 8 plus the diameter's index (Ø6 8, Ø40 20). An unknown
    // diameter stays in Restemmer.
    int e = Restemmer;
    if (Is(post.soort, "N") || Is(post.soort, "P")) e = 22;
    else if (Is(post.soort, "C") || Is(post.soort, "S")) e = 23;
    else if (Is(post.soort, "D")) e = 24;
    else if (soort == Totaalstaat) e = 20;
    else {
        for (int i = 0; i < 13; ++i)
            if (post.diameter == QLatin1String(Diameters[i])) e = 8 + i;
    }
    // The auxiliary flag "J" overrides every choice above.
    if (Is(post.hulpwap, "J")) e = 21;
    // The diameter list keeps only buckets 8 to 20, so a mesh (22) or auxiliary post (21) is put
    // aside in Restemmer.
    if (soort == Diameterstaat && (e > 20 || e == Restemmer)) return Restemmer;
    return e;
}

// In the mesh list, bucket 20 follows the mesh buckets 8 to 19; the other lists total in 25.
int Totaalemmer(Staatsoort soort) { return soort == Nettenstaat ? 20 : 25; }

Kolommen KolommenVan(Staatsoort soort, bool duits, const std::array<QString, 13>& nettypes)
{
    Kolommen k;
    const QString totaal = duits ? QStringLiteral("Gesamt    ") : QStringLiteral("Totaal    ");
    if (soort == Totaalstaat) {
        // Six portrait columns showing buckets 20 to 25.
        k.aantal = 6;
        k.koppen = duits ? QStringLiteral("Stabstahl Montage e.Matten    Böcke KK  Extras    ")
                         : QStringLiteral("Constr.wapHulpwap.  Netten    Supporten Diversen  ");
        k.koppen += totaal;
        for (int c = 0; c < 6; ++c) k.emmer[c] = 20 + c;
    } else if (soort == Diameterstaat) {
        // Fourteen landscape columns from 4000: Ø6 to Ø40 in buckets 8 to 20, then the total in
        // 25.
        k.start = 4000;
        k.aantal = 14;
        for (int c = 0; c < 13; ++c) {
            k.koppen += (QStringLiteral("   Ø") + QLatin1String(Diameters[c])).leftJustified(10);
            k.emmer[c] = 8 + c;
        }
        k.koppen += totaal;
        k.emmer[13] = 25;
        k.liggend = true;
    } else {
        // Twelve type captions cut or padded to ten characters; column 6 (type 7) shows no values,
        // and the total stands in bucket 20.
        k.aantal = 13;
        for (int c = 0; c < 12; ++c) {
            k.koppen += nettypes[c + 1].leftJustified(10).left(10);
            k.emmer[c] = c == 6 ? -1 : 8 + c;
        }
        k.koppen += totaal;
        k.emmer[12] = 20;
        k.liggend = true;
    }
    // The right edge is the rule after the last column: 4500+100+880×6 = 9880 for the totals list
    // and 4000+100+880×14 = 16420 for the diameter list.
    k.rechts = k.Regel(k.aantal);
    return k;
}

Kolommen OudeKolommen()
{
    // The totals list reads no mesh types, so an empty array is enough; 10600 is also Regel(6)
    // with the wider columns.
    Kolommen k = KolommenVan(Totaalstaat, false, {});
    k.breedte = 1000;
    k.rechts = 10600;
    return k;
}

void Gewichten::Tel(Staatsoort soort, const QList<Staatpost>& posten, const std::array<QString, 13>& nettypes)
{
    for (const Staatpost& p : posten) w[0][Emmer(soort, p, nettypes)] += p.gewicht;
    const int t = Totaalemmer(soort);
    double som = 0;
    // The sum covers buckets 8 up to t-1, so Restemmer and, in the mesh list, bucket 24 stay out
    // of the total.
    for (int e = 8; e < t; ++e) som += w[0][e];
    w[0][t] = som;
}

QList<QString> Gewichten::Rij(const Kolommen& k, int niveau)
{
    // Level -1 reads the subtotal, and level 2 is read without being rolled, since no level lies
    // above it.
    const int lees = niveau < 0 ? 1 : niveau;
    QList<QString> uit;
    for (int c = 0; c < k.aantal; ++c) {
        const int e = k.emmer[c];
        if (e < 0) {
            // A column without values touches no bucket.
            uit << QString();
            continue;
        }
        uit << Lijstgetal(w[lees][e]);
        if (niveau == 0 || niveau == 1) {
            // Rij(k, 0) adds each shown bucket of the schedule row into the subtotal and zeroes
            // it; buckets shown by no column stay in level 0.
            w[niveau + 1][e] += w[niveau][e];
            w[niveau][e] = 0;
        }
    }
    return uit;
}

void Gewichten::Wis()
{
    for (auto& niveau : w) niveau.fill(0);
}

QString Lijstgetal(double waarde)
{
    // A list prints the same few weights thousands of times over (most of them zero), and the
    // exact rounding of the mask is dear: each value is formatted once and kept.
    if (!std::isfinite(waarde)) return modAlgemeen::Opmaken(modAlgemeen::GetalTekst(waarde), QStringLiteral("######0.00"));
    static QHash<double, QString> bekend;
    if (const auto i = bekend.constFind(waarde); i != bekend.cend()) return *i;
    // The shared cache is emptied at once when it passes 20000 entries, which bounds its size.
    if (bekend.size() > 20000) bekend.clear();
    const QString tekst = modAlgemeen::Opmaken(modAlgemeen::GetalTekst(waarde), QStringLiteral("######0.00"));
    bekend.insert(waarde, tekst);
    return tekst;
}

QString Gridgetal(double waarde)
{
    return modAlgemeen::Opmaken(modAlgemeen::GetalTekst(waarde), QStringLiteral("#####0.00"));
}

QString Vultekens(const QString& selectie)
{
    constexpr int Lengte = 9999;
    // A blank selection gives 9999 ones.
    if (selectie.trimmed().isEmpty()) return QString(Lengte, u'1');
    QString masker(Lengte, u'0');
    auto zet = [&](qint64 van, qint64 tot) {
        // "7-3" selects the same as "3-7"; the ends are then clamped to 1 and 9999.
        if (van > tot) std::swap(van, tot);
        van = std::max<qint64>(van, 1);
        tot = std::min<qint64>(tot, Lengte);
        for (qint64 n = van; n <= tot; ++n) masker[int(n - 1)] = u'1';
    };
    // A number too long for the mask selects nothing rather than wrapping round.
    auto getal = [](const QString& t, qint64 leeg) -> qint64 {
        const QString s = t.trimmed();
        if (s.isEmpty()) return leeg;
        // Six or more characters give 10000, beyond the mask; text that does not parse gives 0 and
        // is skipped as a single number.
        if (s.size() > 5) return Lengte + 1;
        return s.toLongLong();
    };
    for (const QString& deel : selectie.split(u',')) {
        if (deel.trimmed().isEmpty()) continue;
        const int streep = deel.indexOf(u'-');
        if (streep < 0) {
            const qint64 n = getal(deel, 0);
            if (n >= 1 && n <= Lengte) zet(n, n);
            continue;
        }
        // "-5" selects 1 to 5, and "5-" selects 5 to 9999.
        const qint64 van = getal(deel.left(streep), 1);
        // "3-5-7" reads as 3 to 7: the outer numbers bound the range.
        const qint64 tot = getal(deel.mid(deel.lastIndexOf(u'-') + 1), Lengte);
        // Only a range with both ends beyond the mask is skipped; "5-123456" is clamped to 5 to
        // 9999.
        if (van > Lengte && tot > Lengte) continue;
        zet(van, tot);
    }
    return masker;
}

bool Geselecteerd(const QString& masker, const QString& numid)
{
    // The number "12" reads position 11; zero, negative or too-large numbers give false.
    const double n = std::nearbyint(Val(numid));
    if (n < 1 || n > masker.size()) return false;
    return masker.at(int(n) - 1) == u'1';
}

} // namespace kk::staten

namespace modKnikkaarten {

void TelGewichten(double projectID, double kaartID, QString& netto)
{
    // Each call overwrites the weights of the previous schedule.
    Staatgewichten = kk::staten::TelSoorten(kk::staten::LeesSoortposten(projectID, kaartID, netto));
}

} // namespace modKnikkaarten
