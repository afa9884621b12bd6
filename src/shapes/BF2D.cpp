/*
 * Writes BVBS BF2D lines for bent bars and reads the posts they are made from. A line is Kop's
 * head, then the post's fields with their one-letter keys, the segment geometry and "C", then the
 * checksum, "@" and CR LF, all converted to single-byte text. LeesMachinerijen lists a part's
 * SOORT '9' posts for the form's grid, and LeesMachinepost loads one post by ID so it can be
 * written. Both read from the project's own post table.
 */
#include "core/Database.h"
#include "shapes/BF2D.h"

#include "core/Opmaak.h"
#include "core/modKnikkaarten.h"

#include <cmath>
#include <limits>

namespace kk::bf2d {

QString Getaltekst(double waarde)
{
    // Zero, NaN and the infinities all print as 0.
    if (!std::isfinite(waarde) || waarde == 0) return QStringLiteral("0");
    // At most 15 significant digits, as the plain number text of the program.
    int decimalen = 14 - int(std::floor(std::log10(std::fabs(waarde))));
    decimalen = std::clamp(decimalen, 0, 15);
    QString t = QString::number(waarde, 'f', decimalen);
    // Zeros are stripped only after a point, so 120 keeps its zero.
    if (t.contains(u'.')) {
        while (t.endsWith(u'0')) t.chop(1);
        if (t.endsWith(u'.')) t.chop(1);
    }
    // The zero before the point goes: 0.75 becomes .75 and -0.5 becomes -.5.
    if (t.startsWith(QStringLiteral("0."))) t.remove(0, 1);
    else if (t.startsWith(QStringLiteral("-0."))) t.remove(1, 1);
    // A tiny negative such as -1e-16 rounds to "-0.000000000000000", which stripping turns into
    // "-0"; that is printed as 0.
    if (t == QStringLiteral("-0") || t.isEmpty()) t = QStringLiteral("0");
    return t;
}

QString Kop(const Kopgegevens& k)
{
    // Each text is cut to its width before it is trimmed: the project "12345 Brug" with width 5
    // gives "j12345@".
    return QStringLiteral("BF2D@H") + u'j' + k.project.left(k.projectbreedte).trimmed() + u'@' + u'r' +
           k.onderdeel.left(k.onderdeelbreedte).trimmed() + u'@' + u'i' +
           k.knikkaart.left(k.knikkaartbreedte).trimmed() + u'@';
}

QString Geometrie(const Vormfiguur& figuur)
{
    QString g;
    int n = figuur.AantalDelen();
    // Each segment k writes its length and its angle; the last segment always writes w0, whatever
    // Hoek returns.
    for (int k = 1; k <= n; ++k) {
        Figuurdeel d = figuur.Deel(k);
        g += u'l' + Getaltekst(d.Waarde(Veld::Lengte)) + u'@';
        g += u'w' + (k == n ? QStringLiteral("0") : Getaltekst(d.Hoek())) + u'@';
    }
    return g;
}

QString RecordZonderSom(const QString& kop, const Post& post)
{
    // The count text goes through AantalWaarde to a number before it is formatted; the g, v and G
    // fields are fixed literals.
    return kop + u'p' + post.postnummer + u'@' + u'l' + Getaltekst(post.lengte) + u'@' + u'n' +
           Getaltekst(modKnikkaarten::AantalWaarde(post.aantal)) + u'@' + u'e' + Getaltekst(post.brutogewicht) + u'@' + u'd' +
           post.diameter.trimmed() + u'@' + QStringLiteral("gFEB500@") + u's' + post.buigdoorn.trimmed() + u'@' +
           QStringLiteral("v@G@") + Geometrie(post.figuur) + u'C';
}

QString CheckSom(const QString& record)
{
    int som = 0;
    // The bytes are taken after toLatin1, so a character outside Latin-1 counts as the byte Qt
    // replaces it with.
    for (char c : record.toLatin1()) som += static_cast<unsigned char>(c);
    // A byte sum of 1000 leaves 1000 % 32 = 8, so "88" is appended; the value always lies between
    // 65 and 96, which is two digits.
    return record + QStringLiteral("%1").arg(96 - som % 32, 2, 10, QLatin1Char('0'));
}

QByteArray Regel(const QString& kop, const Post& post)
{
    // The checksum covers the record only, not the closing "@" and line break.
    return (CheckSom(RecordZonderSom(kop, post)) + QStringLiteral("@\r\n")).toLatin1();
}

QList<Machinerij> LeesMachinerijen(DbVerbinding& verbinding, const Posttabel& posttabel, qint64 onderdeelID)
{
    QList<Machinerij> rijen;
    // An invalid post table gives an empty list without a query, because its name would be pasted
    // into the statement.
    if (!posttabel.Geldig()) return rijen;
    const QString p = posttabel.Naam();
    const auto antwoord = verbinding.Vraag(
        "select KNIKKAART.NUMID as KKNUMMER, KNIKKAART.OMSCHRIJVING, " + p + ".ID, " + p + ".NUMID, " + p
            + ".NUMMER, " + p + ".DIAMETER, " + p + ".AANTAL from KNIKKAART inner join " + p + " on " + p
            + ".KKID = KNIKKAART.ID where KNIKKAART.ONDID = ? and " + p + ".SOORT = '9' order by KNIKKAART.NUMID, " + p
            + ".NUMID",
        {onderdeelID});
    // Column positions are looked up once by name, and the loop reads by position; NUMID here is
    // the post's, because the schedule's is aliased KKNUMMER.
    const int kknummer = antwoord.Kolom(QStringLiteral("KKNUMMER")),
              omschrijving = antwoord.Kolom(QStringLiteral("OMSCHRIJVING")), id = antwoord.Kolom(QStringLiteral("ID")),
              numid = antwoord.Kolom(QStringLiteral("NUMID")), nummer = antwoord.Kolom(QStringLiteral("NUMMER")),
              diameter = antwoord.Kolom(QStringLiteral("DIAMETER")), aantal = antwoord.Kolom(QStringLiteral("AANTAL"));
    for (const auto& r : antwoord.rijen) {
        Machinerij m;
        m.knikkaart = VariantTekst(r.value(kknummer)) + u' ' + VariantTekst(r.value(omschrijving));
        m.postID = r.value(id).toLongLong();
        m.postnummer = VariantTekst(r.value(numid));
        m.vorm = VariantTekst(r.value(nummer));
        m.diameter = VariantTekst(r.value(diameter));
        m.aantal = VariantTekst(r.value(aantal));
        rijen << m;
    }
    return rijen;
}

std::optional<Post> LeesMachinepost(DbVerbinding& verbinding, const Posttabel& posttabel, qint64 postID)
{
    if (!posttabel.Geldig()) return std::nullopt;
    const auto antwoord = verbinding.Vraag(
        "select NUMID, LENGTE, AANTAL, BGEWICHT, DIAMETER, BUIGD, DEEL1, DEEL2, DEEL3, DEEL4 from " + posttabel.Naam()
            + " where ID = ?",
        {postID});
    // An ID that has no row gives no post.
    if (antwoord.rijen.isEmpty()) return std::nullopt;
    const auto& r = antwoord.rijen.first();
    auto veld = [&](const char* kolom) { return r.value(antwoord.Kolom(QLatin1String(kolom))); };
    auto tekst = [&](const char* kolom) { return VariantTekst(veld(kolom)); };
    Post p;
    // The post's own number: cut to the schedule-number width a post letter could be lost.
    p.postnummer = tekst("NUMID").trimmed();
    p.lengte = veld("LENGTE").toDouble();
    p.aantal = tekst("AANTAL");
    p.brutogewicht = veld("BGEWICHT").toDouble();
    p.diameter = tekst("DIAMETER");
    p.buigdoorn = tekst("BUIGD");
    // The four DEEL columns together make up the segments of the figure.
    p.figuur = Vormfiguur::UitKolommen(tekst("DEEL1"), tekst("DEEL2"), tekst("DEEL3"), tekst("DEEL4"));
    return p;
}

} // namespace kk::bf2d
