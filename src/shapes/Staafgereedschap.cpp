#include "core/Database.h"
#include "shapes/Staafgereedschap.h"

#include "core/Opmaak.h"
#include "core/Tekens.h"
#include "schema/Buitenbestand.h"
#include "schema/Kolommen.h"
#include "schema/Tabeldefinitie.h"
#include "shapes/Vormfiguur.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace kk::vormen {

namespace {

constexpr int Recordlengte = Figuurdeel::Lengte;
constexpr int Opslaglengte = Vormfiguur::Opslaglengte;
// Where DEEL1 to DEEL4 stand in an answer.
std::array<int, 4> Deelplaatsen(const DbVerbinding::Antwoord& a)
{
    return {a.Kolom(QStringLiteral("DEEL1")), a.Kolom(QStringLiteral("DEEL2")), a.Kolom(QStringLiteral("DEEL3")),
            a.Kolom(QStringLiteral("DEEL4"))};
}

// The columns as stored, without the blanks at the end of the whole text.
QString Opgevuld(const QList<QVariant>& rij, const std::array<int, 4>& delen)
{
    QString t = schema::FiguurUitKolommen(rij, delen);
    while (!t.isEmpty() && t.back() == u' ') t.chop(1);
    return t;
}

// Writes the shape texts over the rows of their IDs, in statements of a batch each. The rows
// are locked by the caller's transaction, so the update cannot meet a row that went.
void SchrijfFiguren(DbVerbinding& verbinding, const QList<std::pair<qint64, QString>>& rijen, int perOpdracht)
{
    for (qsizetype b = 0; b < rijen.size(); b += perOpdracht) {
        QStringList keuzes;
        Parameters p;
        for (const auto& [id, tekst] : rijen.mid(b, perOpdracht)) {
            keuzes << (keuzes.isEmpty() ? QStringLiteral("select ? as ID, ? as D1, ? as D2, ? as D3, ? as D4")
                                        : QStringLiteral("select ?, ?, ?, ?, ?"));
            const auto d = schema::Figuurkolommen(tekst);
            p << id << d[0] << d[1] << d[2] << d[3];
        }
        verbinding.Uitvoeren(QStringLiteral("update STAAF s join (") + keuzes.join(QStringLiteral(" union all "))
                                 + QStringLiteral(") n on s.ID = n.ID "
                                                  "set s.DEEL1 = n.D1, s.DEEL2 = n.D2, s.DEEL3 = n.D3, s.DEEL4 = n.D4"),
                             p);
    }
}

bool IsTabelAanwezig(DbVerbinding& verbinding, const QString& naam)
{
    const auto a = verbinding.Vraag(QStringLiteral("select count(*) as AANTAL from information_schema.TABLES "
                                                   "where TABLE_SCHEMA = database() and upper(TABLE_NAME) = ?"),
                                    {naam.toUpper()});
    return !a.rijen.isEmpty() && a.rijen.first().value(a.Kolom(QStringLiteral("AANTAL"))).toLongLong() > 0;
}

QString Regelfout(int regel, const QString& wat)
{
    return QStringLiteral("Regel %1: %2").arg(regel).arg(wat);
}

// A line as the save writes it: the ID, the number and the whole shape text.
constexpr int Regellengte = 10 + 12 + Opslaglengte;

bool IsBlanco(const QString& regel)
{
    return std::all_of(regel.begin(), regel.end(), [](QChar c) { return c == u' '; });
}

// The first line whose number the server holds equal to an earlier line's, with the message;
// none when every number is a shape of its own. The file's rows stand in STAAF.
std::optional<QString> DubbelNummer(DbVerbinding& verbinding, const Staafinhoud& inhoud)
{
    const auto a = verbinding.Vraag(QStringLiteral("select a.ID as EEN, b.ID as ANDER from STAAF a join STAAF b "
                                                   "on b.NUMID = a.NUMID and a.ID < b.ID"));
    if (a.rijen.isEmpty()) return std::nullopt;
    QHash<qint64, qsizetype> plaats;
    for (qsizetype i = 0; i < inhoud.regels.size(); ++i) plaats.insert(inhoud.regels[i].id, i);
    const int een = a.Kolom(QStringLiteral("EEN")), ander = a.Kolom(QStringLiteral("ANDER"));
    std::pair<qsizetype, qsizetype> eerste{inhoud.regels.size(), 0};  // the later line first
    for (const auto& rij : a.rijen) {
        const qsizetype x = plaats.value(rij.value(een).toLongLong()), y = plaats.value(rij.value(ander).toLongLong());
        eerste = std::min(eerste, std::pair{std::max(x, y), std::min(x, y)});
    }
    const qsizetype later = eerste.first;
    return Regelfout(inhoud.regelnummers.value(later),
                     QStringLiteral("het nummer %1 staat er al eerder in").arg(inhoud.regels.value(later).nummer));
}

} // namespace

// ---- label swap ---------------------------------------------------------------------------

QString Draaiom(const QString& positie) { return positie.mid(3, 3) + positie.left(3); }

QString Omdraaien(const QString& figuur)
{
    QString uit;
    const int n = int(figuur.size() / Recordlengte);
    for (int k = 0; k < n; ++k) {
        QString record = figuur.mid(k * Recordlengte, Recordlengte);
        for (int plaats : {13, 19, 25, 31, 37}) record.replace(plaats - 1, 6, Draaiom(record.mid(plaats - 1, 6)));
        uit += record;
    }
    // A piece short of a record has no labels to swap; it stays rather than being lost.
    uit += figuur.mid(n * Recordlengte);
    return uit.leftJustified(Opslaglengte, u' ', true);
}

Opslag<int> DraaiAlleLabels(DbVerbinding& verbinding, std::optional<Openstaand<int>>& onbeslist)
{
    return Bewaar(verbinding, onbeslist, [&](Opslagspoor<int>& spoor) {
        Transactie t(verbinding);
        const auto a = verbinding.Vraag(
            QStringLiteral("select ID, DEEL1, DEEL2, DEEL3, DEEL4 from STAAF order by NUMID for update"));
        const int id = a.Kolom(QStringLiteral("ID"));
        const auto delen = Deelplaatsen(a);
        QList<std::pair<qint64, QString>> rijen;
        for (const auto& r : a.rijen) rijen.append({r.value(id).toLongLong(), Omdraaien(Opgevuld(r, delen))});
        spoor.Zet(int(rijen.size()));
        SchrijfFiguren(verbinding, rijen, 200);
        t.Commit();
        return int(rijen.size());
    });
}

// ---- older layout -------------------------------------------------------------------------

std::optional<QString> ZetOudeLayoutOm(const QString& tekst)
{
    QString nieuw;
    qsizetype positie = 0;
    while (positie < tekst.size()) {
        const qsizetype blanco = tekst.indexOf(u' ', positie);
        if (blanco < 0) return std::nullopt;
        nieuw += modAlgemeen::AlleenCijfers(tekst.mid(positie, blanco - positie)) + tekst.mid(blanco, 28);
        positie = blanco + 28;
    }
    return (nieuw + QString(Recordlengte, u' ')).left(Opslaglengte);
}

Opslag<Omzetting> ZetOudeStavenOm(DbVerbinding& verbinding)
{
    return Bewaar<Omzetting>(verbinding, [&](Opslagspoor<Omzetting>& spoor) {
        Transactie t(verbinding);
        const auto a = verbinding.Vraag(QStringLiteral("select ID, DEEL1, DEEL2, DEEL3, DEEL4 from STAAF for update"));
        const int id = a.Kolom(QStringLiteral("ID"));
        const auto delen = Deelplaatsen(a);
        Omzetting uitkomst;
        QList<std::pair<qint64, QString>> rijen;
        for (const auto& r : a.rijen) {
            const QString tekst = ZonderBlanco(Opgevuld(r, delen));
            if (tekst.size() % Recordlengte == 0) continue;
            const auto nieuw = ZetOudeLayoutOm(tekst);
            if (!nieuw) {
                ++uitkomst.overgeslagen;
                continue;
            }
            rijen.append({r.value(id).toLongLong(), *nieuw});
        }
        uitkomst.omgezet = int(rijen.size());
        spoor.Zet(uitkomst);
        SchrijfFiguren(verbinding, rijen, 200);
        t.Commit();
        return uitkomst;
    });
}

// ---- segment list -------------------------------------------------------------------------

QStringList Segmentlijst(const QString& figuur)
{
    QStringList lijst;
    const int n = int(std::nearbyint(double(figuur.size()) / Recordlengte));
    for (int k = 1; k <= n; ++k) {
        const QString r = figuur.mid((k - 1) * Recordlengte, Recordlengte);
        lijst << QStringLiteral("%1: ").arg(k, 2, 10, QLatin1Char('0')) + r.left(42) + u'-' + r.mid(42, 25) + u'-'
                     + r.mid(67, 3);
    }
    return lijst;
}

// ---- save and restore ---------------------------------------------------------------------

QString Staafbestand() { return QDir::current().filePath(QStringLiteral("STAAF.TXT")); }

QString SchrijfStaafregel(const Staafregel& regel)
{
    // The number fills its twelve positions by characters, as the restore counts them.
    return QString::number(regel.id).rightJustified(10, u' ') + Vakbreedte(regel.nummer, 12) + regel.figuur;
}

namespace {

// Characters van to van + aantal - 1 (from 0) of a line, one outside the basic plane counted
// once, as the file's positions count them.
QString Tekensdeel(const QString& regel, int van, int aantal = std::numeric_limits<int>::max())
{
    return KnipTekens(regel.mid(KnipTekens(regel, van).size()), aantal);
}

// Without the blanks after it; other white space is text.
QString ZonderBlancoAchter(QString tekst)
{
    while (!tekst.isEmpty() && tekst.back() == u' ') tekst.chop(1);
    return tekst;
}

// The ID of a line: digits with blanks around them, as the save writes it; 0 when it is no
// number above 0 that STAAF.ID (a signed int(10)) holds. The export's strict reading takes no
// other white space for a blank.
qint64 Staafid(const QString& regel)
{
    QString tekst = ZonderBlancoAchter(Tekensdeel(regel, 0, 10));
    while (tekst.startsWith(u' ')) tekst.remove(0, 1);
    if (tekst.isEmpty() || !std::all_of(tekst.begin(), tekst.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) return 0;
    bool ok = false;
    const qint64 id = tekst.toLongLong(&ok);
    return ok && id <= 2147483647 ? id : 0;
}

} // namespace

schema::Regelmaat Staafmaat(const QString& regel)
{
    schema::Regelmaat m;
    if (IsBlanco(regel)) return m;
    const qsizetype eind = AantalTekens(ZonderBlancoAchter(regel));
    // A shape is whole records, each ending in its flags; the line ends at its last record or,
    // as the save writes it, at 700 characters of shape. Its ID and number are whole when they
    // read as the restore reads them.
    const qsizetype figuur = std::max<qsizetype>(eind - 22, 0);
    if (figuur % Recordlengte != 0 || figuur > Opslaglengte || Staafid(regel) == 0
        || Tekensdeel(regel, 10, 12).trimmed().isEmpty()) {
        m.uitkomst = schema::Regelmaat::PastNiet;
        return m;
    }
    m.uitkomst = schema::Regelmaat::Past;
    m.soort = 1;
    return m;
}

Staafinhoud LeesStaafregels(const QStringList& regels)
{
    Staafinhoud inhoud;
    QSet<qint64> ids;
    // The save writes every line whole, its shape filled to 700. In a file whose lines are
    // whole but one, that one was cut: on a record boundary it would still read as a shape,
    // short of its last segments, or as no shape at all. A file whose lines end at their last
    // record (saved so by hand or by an older version) has no such measure, and is read as it is.
    qsizetype gevuld = 0, heel = 0;
    for (const QString& regel : regels) {
        if (IsBlanco(regel)) continue;
        ++gevuld;
        heel += AantalTekens(regel) >= Regellengte;
    }
    const bool allesHeel = gevuld >= 2 && heel >= gevuld - 1;
    for (int i = 0; i < regels.size(); ++i) {
        const QString& regel = regels[i];
        if (IsBlanco(regel)) continue;
        const int nr = i + 1;
        auto fout = [&](const QString& wat) {
            inhoud.regels.clear();
            inhoud.regelnummers.clear();
            inhoud.foutregel = nr;
            inhoud.fout = Regelfout(nr, wat);
            return inhoud;
        };
        if (allesHeel && AantalTekens(regel) < Regellengte)
            return fout(QStringLiteral("de regel heeft %1 van de %2 tekens die elke andere regel heeft; zij is afgekapt of "
                                       "beschadigd")
                            .arg(AantalTekens(regel))
                            .arg(Regellengte));
        // A control character is no text of a shape: a NUL or a stray byte of a damaged file.
        for (qsizetype k = 0; k < regel.size(); ++k)
            if (regel.at(k).category() == QChar::Other_Control)
                return fout(QStringLiteral("teken %1 is een stuurteken (code %2); het bestand is beschadigd")
                                .arg(AantalTekens(regel.left(k)) + 1)
                                .arg(regel.at(k).unicode()));
        const qint64 id = Staafid(regel);
        if (id == 0) return fout(QStringLiteral("het ID in teken 1-10 is geen getal boven 0"));
        const QString nummer = ZonderBlancoAchter(Tekensdeel(regel, 10, 12));
        if (nummer.trimmed().isEmpty()) return fout(QStringLiteral("het nummer in teken 11-22 ontbreekt"));
        const QString figuur = ZonderBlancoAchter(Tekensdeel(regel, 22));
        const int figuurtekens = AantalTekens(figuur);
        if (figuurtekens > Opslaglengte)
            return fout(QStringLiteral("het vormfiguur is langer dan %1 tekens").arg(Opslaglengte));
        // Every segment record ends in a flag, so a whole shape is records of 70 to its end;
        // anything else was cut or damaged and would be stored as a shape short of a segment.
        if (figuurtekens % Recordlengte != 0)
            return fout(QStringLiteral("het vormfiguur heeft %1 tekens, geen veelvoud van %2; de regel is afgekapt of "
                                       "beschadigd")
                            .arg(figuurtekens)
                            .arg(Recordlengte));
        if (ids.contains(id)) return fout(QStringLiteral("het ID %1 staat er al eerder in").arg(id));
        ids.insert(id);
        inhoud.regels.append({id, nummer, figuur});
        inhoud.regelnummers.append(nr);
    }
    if (inhoud.regels.isEmpty()) inhoud.fout = QStringLiteral("Het bestand bevat geen staafsymbolen");
    return inhoud;
}

bool BewaarStaven(DbVerbinding& verbinding, const QString& bestand, int* aantal)
{
    const auto a = verbinding.Vraag(
        QStringLiteral("select ID, NUMID, DEEL1, DEEL2, DEEL3, DEEL4 from STAAF order by NUMID, ID"));
    const int id = a.Kolom(QStringLiteral("ID")), numid = a.Kolom(QStringLiteral("NUMID"));
    const auto delen = Deelplaatsen(a);
    QString tekst;
    for (const auto& r : a.rijen)
        tekst += SchrijfStaafregel({r.value(id).toLongLong(), VariantTekst(r.value(numid)),
                                    schema::FiguurUitKolommen(r, delen)})
                 + QStringLiteral("\r\n");
    // Written beside the old file and put in its place only when whole.
    QSaveFile f(bestand);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(tekst.toUtf8());
    if (!f.commit()) return false;
    if (aantal) *aantal = int(a.rijen.size());
    return true;
}

Opslag<Terughaalresultaat> HaalStavenTerug(DbVerbinding& verbinding, const QString& bestand, int perOpdracht)
{
    // A file refused changes nothing: its answer says why.
    Opslag<Terughaalresultaat> u;
    Terughaalresultaat& r = u.waarde;
    QFile f(bestand);
    if (!f.open(QIODevice::ReadOnly)) {
        r.fout = Terughaalfout::Bestand;
        r.melding = QStringLiteral("Bestand kan niet worden geopend: ") + bestand;
        return u;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        r.fout = Terughaalfout::Bestand;
        r.melding = QStringLiteral("Bestand kan niet worden gelezen: ") + bestand;
        return u;
    }
    // Saved here as UTF-8; an editor may have saved it again in the shop's Windows code page.
    const schema::Buitenbestand tekst = schema::LeesBuitenbestand(bytes, Staafmaat);
    if (!tekst.Gelezen()) {
        r.fout = Terughaalfout::Inhoud;
        r.melding = tekst.fout;
        return u;
    }
    const Staafinhoud inhoud = LeesStaafregels(tekst.regels);
    if (!inhoud.Goed()) {
        r.fout = Terughaalfout::Inhoud;
        r.melding = inhoud.fout;
        return u;
    }

    return Bewaar<Terughaalresultaat>(verbinding, [&](Opslagspoor<Terughaalresultaat>& spoor) -> Terughaalresultaat {
        Terughaalresultaat terug;
        // Creating a table would end the transaction, so a missing catalogue is made first: an
        // empty catalogue is nothing of what the file holds.
        spoor.Voorwerk();
        if (!IsTabelAanwezig(verbinding, QStringLiteral("STAAF"))) {
            QString naam = QStringLiteral("STAAF");
            modKnikkaarten::MaakTabel(naam);
        }
        const int n = std::max(1, perOpdracht);
        Transactie t(verbinding);
        verbinding.Uitvoeren(QStringLiteral("delete from STAAF"));
        for (qsizetype b = 0; b < inhoud.regels.size(); b += n) {
            const auto deel = inhoud.regels.mid(b, n);
            QStringList waarden;
            Parameters p;
            for (const Staafregel& s : deel) {
                waarden << QStringLiteral("(?, ?, ?, ?, ?, ?)");
                const auto d = schema::Figuurkolommen(s.figuur);
                p << s.id << s.nummer << d[0] << d[1] << d[2] << d[3];
            }
            verbinding.Uitvoeren(QStringLiteral("insert into STAAF (ID, NUMID, DEEL1, DEEL2, DEEL3, DEEL4) values ")
                                     + waarden.join(QStringLiteral(", ")),
                                 p);
        }
        // Two numbers are one shape when the server holds them equal (case, accents, "S" and "ß"
        // under the usual collation): the column itself compares the rows just written.
        if (const auto dubbel = DubbelNummer(verbinding, inhoud)) {
            terug.fout = Terughaalfout::Inhoud;
            terug.melding = *dubbel;
            return terug;  // the transaction rolls back: the old catalogue stays
        }
        terug.aantal = int(inhoud.regels.size());
        spoor.Zet(terug);
        t.Commit();
        return terug;
    });
}

// ---- verloop label and coordinate boxes ---------------------------------------------------

QPointF Verloopplaats(QPointF lengtelabel, int positie)
{
    static constexpr std::array<QPointF, 8> verschil{{
        {-600, -285}, {0, -285}, {600, -285}, {600, 0}, {600, 285}, {0, 285}, {-600, 285}, {-600, 0},
    }};
    return lengtelabel + verschil[size_t(std::clamp(positie, 1, 8) - 1)];
}

Positie LeesPositie(int index, const QString& tekst)
{
    Positie p;
    double waarde = modAlgemeen::Val(tekst);
    if (index >= 1 && index <= 40) {
        const int groep = (index - 1) / 10;  // X1, Y1, X2, Y2
        p.segment = index - 10 * groep;
        p.eind = groep >= 2;
        p.isX = groep % 2 == 0;
        waarde = p.isX ? std::clamp(waarde, 120.0, 5880.0) : std::clamp(waarde, 180.0, 2880.0);
    }
    p.waarde = waarde;
    p.tekst = modAlgemeen::GetalTekst(waarde);
    return p;
}

} // namespace kk::vormen
