// Files from outside written from known content, in every character set and padded every way a
// shop's files come: each is read back exactly, field by field, or refused naming a line; never
// read otherwise. A file that a line proves is never refused.
#include "Exportbestand.h"
#include "Testprogramma.h"

#include "core/Tekens.h"
#include "schema/Buitenbestand.h"
#include "schema/Codepagina.h"
#include "schema/Import.h"
#include "schema/Teksten.h"
#include "shapes/Staafgereedschap.h"

#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QtTest>

namespace {

using namespace kk::exportbestand;

enum class Bestandssoort { Export, Catalogus, Teksten };
enum class Tekenset { Windows1252, Utf8, Utf8Kenmerk };
enum class Vulwijze {
    Precies,        // every line at its record's width
    Gelijk,         // every line with as many blanks after it
    GelijkInBytes,  // every line padded to one length in bytes
    Ongelijk,       // a few blanks after each line, line by line
    Ingekort,       // no blanks after the text
    EenLanger,      // at its width, one line a blank longer
    EenKorter,      // at its width, one line without its last blank where it has one
};

// Characters a shop's texts hold: in the code page (among them pairs that are one UTF-8 character
// too, "Ø½" d8 bd), and outside it.
const char* const Windowstekens[] = {"é", "ü", "ß", "Ø", "½", "×", "Ã", "©", "É", "°", "Ä", "€", "–", "“", "Â", "\u00A0", "Ö", "ä"};
const char* const Paren[] = {"Ø½", "×½", "Ã©", "É°", "ß“", "Ä©", "ß–", "Â\u00A0"};
const char* const Utf8tekens[] = {"ł", "Ω", "≥", "⌀", "ő", "Ж", "\U0001F600", "→"};
const char* const Woorden[] = {"Beugel", "Noord", "Staat", "Wand", "Vloer", "Deel", "TEK-1", "Let", "op", "Zuid", "Brug",
                               "Reinforcement", "nach", "Zeichnung", "12-", "B", "Meet", "Kolom", "Poer", "x"};

class Inhoudmaker {
public:
    Inhoudmaker(quint32 zaad, bool utf8) : g(zaad), utf8(utf8) {}

    int Getal(int tot) { return int(g.bounded(tot)); }
    bool Kans(int procent) { return Getal(100) < procent; }

    QString Teken()
    {
        if (utf8 && Kans(35)) return QString::fromUtf8(Utf8tekens[Getal(std::size(Utf8tekens))]);
        if (Kans(50)) return QString::fromUtf8(Paren[Getal(std::size(Paren))]);
        return QString::fromUtf8(Windowstekens[Getal(std::size(Windowstekens))]);
    }

    // A text the file writes from its field's first position: words and now and then a character
    // above 127, cut to the field (a long one ends where the cut falls, "... 12- B" among them).
    QString Tekst(int breedte, int leeg = 25)
    {
        if (Kans(leeg)) return QString();
        QString t;
        const int woorden = 1 + Getal(breedte >= 20 ? 8 : 2);
        for (int i = 0; i < woorden; ++i) {
            if (i > 0) t += u' ';
            QString w = QString::fromLatin1(Woorden[Getal(std::size(Woorden))]);
            if (Kans(30)) w.insert(Getal(int(w.size()) + 1), Teken());
            t += w;
        }
        t = kk::KnipTekens(t, breedte);
        while (t.endsWith(u' ')) t.chop(1);
        return t;
    }

private:
    QRandomGenerator g;
    bool utf8;
};

// A line's characters from pos (from 1) replaced by the text, as many as it has; the text's
// characters are counted as the file counts them (one outside the basic plane is one).
void ZetOpPlaats(QString& regel, int pos, const QString& tekst)
{
    const qsizetype van = kk::KnipTekens(regel, pos - 1).size();
    const qsizetype lengte = kk::KnipTekens(regel.mid(van), int(kk::AantalTekens(tekst))).size();
    regel.replace(van, lengte, tekst);
}

QStringList Exportinhoud(Inhoudmaker& m)
{
    QStringList r;
    int post = 0;
    const int projecten = 1 + m.Getal(2);
    for (int p = 1; p <= projecten; ++p) {
        QString project = Project(QString::number(p).rightJustified(4, u'0'));
        ZetOpPlaats(project, 7, m.Tekst(30, 0).leftJustified(30));
        ZetOpPlaats(project, 38, m.Tekst(20).leftJustified(20));
        ZetOpPlaats(project, 85, m.Tekst(20).leftJustified(20));
        ZetOpPlaats(project, 240, m.Tekst(20).leftJustified(20));
        ZetOpPlaats(project, 281, m.Tekst(2).leftJustified(2));
        // The free text goes on from its first field into its second.
        const QString vrij = m.Tekst(60);
        ZetOpPlaats(project, 294, kk::KnipTekens(vrij, 40).leftJustified(40));
        ZetOpPlaats(project, 334, vrij.mid(kk::KnipTekens(vrij, 40).size()).leftJustified(20));
        r << project;
        QString deel = Onderdeel(QStringLiteral("01"));
        ZetOpPlaats(deel, 5, m.Tekst(20).leftJustified(20));
        r << deel;
        const int staten = 1 + m.Getal(2);
        for (int b = 1; b <= staten; ++b) {
            QString staat = Knikkaart(QString::number(b).rightJustified(4, u'0'));
            ZetOpPlaats(staat, 7, m.Tekst(30, 10).leftJustified(30));
            ZetOpPlaats(staat, 38, m.Tekst(11).leftJustified(11));
            ZetOpPlaats(staat, 50, m.Tekst(2).leftJustified(2));
            r << staat;
            const int posten = 1 + m.Getal(3);
            for (int i = 0; i < posten; ++i) {
                ++post;
                QString s = Post(post, m.Getal(5));
                ZetOpPlaats(s, 187, m.Tekst(20, 10).leftJustified(20));
                ZetOpPlaats(s, 208, m.Tekst(20, 50).leftJustified(20));
                r << s;
            }
        }
    }
    return r;
}

QStringList Catalogusinhoud(Inhoudmaker& m)
{
    QStringList r;
    const int n = 2 + m.Getal(3);
    for (int i = 1; i <= n; ++i) {
        QString nummer = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        if (m.Kans(60)) nummer += m.Teken();
        QString figuur;
        const int delen = m.Getal(4);
        for (int k = 0; k < delen; ++k) figuur += Segment(char('a' + m.Getal(20)));
        r << kk::vormen::SchrijfStaafregel({i, nummer, figuur.leftJustified(700)});
    }
    return r;
}

QStringList Tekstinhoud(Inhoudmaker& m)
{
    QStringList r;
    const int n = 1 + m.Getal(4);
    for (int i = 0; i < n; ++i) {
        QString regel;
        for (int veld = 0; veld < 4; ++veld) {
            const QString t = veld == 0 ? QStringLiteral("KEY%1").arg(i) + (m.Kans(20) ? m.Teken() : QString()) : m.Tekst(50, 20);
            regel += t + QString(50 - int(kk::AantalTekens(t)), u' ');
        }
        r << regel;
    }
    return r;
}

QByteArray Coderegel(const QString& regel, Tekenset set)
{
    return set == Tekenset::Windows1252 ? modCodepagina::NaarWindows1252(regel) : regel.toUtf8();
}

QString ZonderSpatiesAchter(QString t)
{
    while (t.endsWith(u' ')) t.chop(1);
    return t;
}

// The lines padded the way asked (each line written at its record's width first).
QStringList MetVulling(QStringList regels, Vulwijze v, Tekenset set, Inhoudmaker& m)
{
    switch (v) {
    case Vulwijze::Precies: break;
    case Vulwijze::Gelijk: {
        const int n = 1 + m.Getal(3);
        for (QString& r : regels) r += QString(n, u' ');
        break;
    }
    case Vulwijze::GelijkInBytes: {
        // Every line as long in bytes as the longest reaches with one blank more.
        qsizetype meer = 0;
        for (const QString& r : regels) meer = std::max(meer, Coderegel(r, set).size() - kk::AantalTekens(r));
        for (QString& r : regels) r += QString(meer + 1 - (Coderegel(r, set).size() - kk::AantalTekens(r)), u' ');
        break;
    }
    case Vulwijze::Ongelijk:
        for (QString& r : regels) r += QString(m.Getal(4), u' ');
        break;
    case Vulwijze::Ingekort:
        for (QString& r : regels) r = ZonderSpatiesAchter(r);
        break;
    case Vulwijze::EenLanger: regels[m.Getal(int(regels.size()))] += u' '; break;
    case Vulwijze::EenKorter: {
        QString& r = regels[m.Getal(int(regels.size()))];
        if (r.endsWith(u' ')) r.chop(1);
        break;
    }
    }
    return regels;
}

QByteArray Bestandsbytes(const QStringList& regels, Tekenset set)
{
    QByteArray b = set == Tekenset::Utf8Kenmerk ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    for (const QString& r : regels) b += Coderegel(r, set) + "\r\n";
    return b;
}

// What a reader makes of lines: its values field by field, or the line it refuses and why.
struct Uitlezing {
    QStringList velden;
    int foutregel = 0;
    QString fout;
};

modImport::Catalogus Proefvormen()
{
    return {{QStringLiteral("001"), Segment('x') + Segment('y')}};
}

Uitlezing LeesInhoud(Bestandssoort soort, const QStringList& regels)
{
    Uitlezing g;
    switch (soort) {
    case Bestandssoort::Export: {
        const modImport::Inhoud in = modImport::Lees(regels, Proefvormen());
        if (in.fout) return {{}, in.fout->regel, in.fout->tekst};
        for (const modImport::Record& r : in.records) {
            QStringList rij{QString::number(r.regel)};
            for (const modImport::Veld& v : r.velden) rij << v.kolom + u'=' + v.waarde;
            g.velden << rij.join(u'|');
        }
        return g;
    }
    case Bestandssoort::Catalogus: {
        const kk::vormen::Staafinhoud in = kk::vormen::LeesStaafregels(regels);
        if (!in.Goed()) return {{}, in.foutregel, in.fout};
        for (const kk::vormen::Staafregel& r : in.regels) g.velden << QStringLiteral("%1|%2|%3").arg(r.id).arg(r.nummer, r.figuur);
        return g;
    }
    case Bestandssoort::Teksten:
        for (const QString& r : regels) {
            if (ZonderSpatiesAchter(r).isEmpty()) continue;
            const modTeksten::Tekstvelden v = modTeksten::LeesTekstregel(r);
            g.velden << QStringList(v.begin(), v.end()).join(u'|');
        }
        return g;
    }
    return g;
}

// The file as the program reads it: its lines decided by LeesBuitenbestand and read by their
// reader, or the refusal; the text file through its own whole reading.
Uitlezing LeesBytes(Bestandssoort soort, const QByteArray& bytes)
{
    if (soort == Bestandssoort::Teksten) {
        const modTeksten::Tekstbestandinhoud in = modTeksten::LeesTekstbestand(bytes);
        Uitlezing g;
        if (!in.Gelezen()) {
            static const QRegularExpression regel(QStringLiteral("^Regel (\\d+): "));
            const auto m = regel.match(in.fout);
            return {{}, m.hasMatch() ? m.captured(1).toInt() : 0, in.fout};
        }
        for (const modTeksten::Tekstvelden& v : in.teksten) g.velden << QStringList(v.begin(), v.end()).join(u'|');
        return g;
    }
    const kk::schema::Buitenbestand b = kk::schema::LeesBuitenbestand(
        bytes, soort == Bestandssoort::Export ? kk::schema::Meetlat(modImport::Recordmaat) : kk::schema::Meetlat(kk::vormen::Staafmaat));
    if (!b.Gelezen()) return {{}, b.foutregel, b.fout};
    return LeesInhoud(soort, b.regels);
}

kk::schema::Regelmaat Meet(Bestandssoort soort, const QString& regel)
{
    switch (soort) {
    case Bestandssoort::Export: return modImport::Recordmaat(regel);
    case Bestandssoort::Catalogus: return kk::vormen::Staafmaat(regel);
    case Bestandssoort::Teksten: return modTeksten::Tekstmaat(regel);
    }
    return {};
}

// Whether a line proves the file's own reading: the other reading loses its record or its
// fields' places, or cannot read its bytes at all.
bool IsBewezen(Bestandssoort soort, const QStringList& regels, Tekenset set)
{
    if (set == Tekenset::Utf8Kenmerk) return true;
    for (const QString& r : regels) {
        const QByteArray b = Coderegel(r, set);
        if (!std::any_of(b.begin(), b.end(), [](char c) { return uchar(c) > 127; })) continue;
        QString ander;
        if (set == Tekenset::Utf8) {
            ander = modCodepagina::VanWindows1252(b);
        } else {
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            ander = utf8(b);
            if (utf8.hasError()) return true;
        }
        const kk::schema::Regelmaat eigen = Meet(soort, r), anders = Meet(soort, ander);
        if (eigen.uitkomst != kk::schema::Regelmaat::Past) continue;
        if (anders.uitkomst == kk::schema::Regelmaat::PastNiet) return true;
        if (anders.uitkomst == kk::schema::Regelmaat::Past && eigen.opPlaats && !anders.opPlaats) return true;
    }
    return false;
}

// Checks one file: read exactly as meant or refused naming a line, and read when a line proves
// its reading. A refusal never says of a line that it fits only one reading when it fits both.
void Controleer(Bestandssoort soort, const QStringList& regels, Tekenset set, const QString& wat)
{
    const QByteArray bytes = Bestandsbytes(regels, set);
    const Uitlezing bedoeld = LeesInhoud(soort, regels);
    const Uitlezing gelezen = LeesBytes(soort, bytes);
    const QString toon = wat + QStringLiteral("\n") + regels.join(QStringLiteral("\n"));
    if (!gelezen.fout.isEmpty()) {
        QVERIFY2(gelezen.foutregel >= 1 && gelezen.foutregel <= regels.size(),
                 qPrintable(QStringLiteral("refused without a line: %1\n%2").arg(gelezen.fout, toon)));
        if (bedoeld.fout.isEmpty()) {
            QVERIFY2(!IsBewezen(soort, regels, set), qPrintable(QStringLiteral("a proven file refused: %1\n%2").arg(gelezen.fout, toon)));
        }
        static const QRegularExpression alleen(QStringLiteral("[Rr]egel (\\d+)(?:: deze regel)? past alleen als (UTF-8|Windows-1252)-tekst"));
        for (auto it = alleen.globalMatch(gelezen.fout); it.hasNext();) {
            const auto m = it.next();
            const int nr = m.captured(1).toInt();
            const QByteArray b = Coderegel(regels.value(nr - 1), set);
            const QString anders = m.captured(2) == QLatin1String("UTF-8") ? modCodepagina::VanWindows1252(b) : QString::fromUtf8(b);
            QVERIFY2(Meet(soort, anders).uitkomst != kk::schema::Regelmaat::Past,
                     qPrintable(QStringLiteral("a line that fits both said to fit one: %1\n%2").arg(gelezen.fout, toon)));
        }
        return;
    }
    QVERIFY2(bedoeld.fout.isEmpty(), qPrintable(QStringLiteral("read, though its own reading refuses it: %1\n%2").arg(bedoeld.fout, toon)));
    QVERIFY2(gelezen.velden == bedoeld.velden,
             qPrintable(QStringLiteral("read otherwise:\n%1\nmeant:\n%2\n%3")
                            .arg(gelezen.velden.join(u'\n'), bedoeld.velden.join(u'\n'), toon)));
}

QString Rijnaam(Bestandssoort s)
{
    return s == Bestandssoort::Export ? QStringLiteral("export") : s == Bestandssoort::Catalogus ? QStringLiteral("catalogus") : QStringLiteral("teksten");
}

QString Rijnaam(Tekenset s)
{
    return s == Tekenset::Windows1252 ? QStringLiteral("Windows-1252") : s == Tekenset::Utf8 ? QStringLiteral("UTF-8") : QStringLiteral("UTF-8 met kenmerk");
}

QString Rijnaam(Vulwijze v)
{
    const char* namen[] = {"precies", "gelijk opgevuld", "gelijk in bytes", "ongelijk opgevuld", "ingekort", "een regel langer",
                           "een regel korter"};
    return QString::fromLatin1(namen[int(v)]);
}

// A line of the text file: four fields of 50.
QString Tekstenregel(const QStringList& velden)
{
    QString r;
    for (int i = 0; i < 4; ++i) {
        const QString t = kk::KnipTekens(velden.value(i), 50);
        r += t + QString(50 - int(kk::AantalTekens(t)), u' ');
    }
    return r;
}

// The statements of a walk by table: the columns and every row in the order written, and the
// statements of the post tables whole.
struct Stukopdrachten {
    QMap<QString, QStringList> rijen;
    QStringList posten;
    bool operator==(const Stukopdrachten&) const = default;
};

Stukopdrachten Opdrachten(const modImport::Schrijfwerk& werk)
{
    Stukopdrachten g;
    static const QRegularExpression kop(QStringLiteral("^INSERT INTO (\\w+) \\(([^)]*)\\) VALUES "));
    for (qsizetype i = 0; i < werk.opdrachten.size(); ++i) {
        const QString& o = werk.opdrachten[i];
        const auto m = kop.match(o);
        if (!m.hasMatch()) {
            g.posten << QStringLiteral("geen insert: ") + o.left(80);
            continue;
        }
        QStringList& rij = g.rijen[m.captured(1)];
        if (rij.isEmpty()) rij << m.captured(2);
        else if (rij.first() != m.captured(2)) rij << QStringLiteral("andere kolommen: ") + m.captured(2);
        rij << o.mid(m.capturedLength());
        // What the status bar shows with a post table's last statement is the record read last:
        // the next project's in one walk, the stretch's own last post in a stretch.
        if (m.captured(1).startsWith(QLatin1String("IMPN_P0"))) g.posten << o;
    }
    // The rows of one table, however many statements hold them.
    for (QStringList& r : g.rijen) r = QStringList{r.first(), r.mid(1).join(u',')};
    return g;
}

} // namespace

class TstInlezen : public QObject {
    Q_OBJECT
private slots:
    // Every kind in every set and padding, from known content of a fixed seed: a few hundred
    // small files a row.
    void eigenschap_data()
    {
        QTest::addColumn<int>("soort");
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("vulling");
        for (Bestandssoort soort : {Bestandssoort::Export, Bestandssoort::Catalogus, Bestandssoort::Teksten})
            for (Tekenset set : {Tekenset::Windows1252, Tekenset::Utf8, Tekenset::Utf8Kenmerk})
                for (int v = 0; v <= int(Vulwijze::EenKorter); ++v)
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3").arg(Rijnaam(soort), Rijnaam(set), Rijnaam(Vulwijze(v)))))
                        << int(soort) << int(set) << v;
    }
    void eigenschap()
    {
        QFETCH(int, soort);
        QFETCH(int, set);
        QFETCH(int, vulling);
        const quint32 zaad = quint32(4900 + soort * 100 + set * 10 + vulling);
        Inhoudmaker m(zaad, Tekenset(set) != Tekenset::Windows1252);
        for (int i = 0; i < 150; ++i) {
            const QStringList inhoud = Bestandssoort(soort) == Bestandssoort::Export      ? Exportinhoud(m)
                                       : Bestandssoort(soort) == Bestandssoort::Catalogus ? Catalogusinhoud(m)
                                                                                        : Tekstinhoud(m);
            const QStringList regels = MetVulling(inhoud, Vulwijze(vulling), Tekenset(set), m);
            Controleer(Bestandssoort(soort), regels, Tekenset(set), QStringLiteral("bestand %1 van zaad %2").arg(i).arg(zaad));
            if (QTest::currentTestFailed()) return;
        }
    }

    // Files a shop sent, each rebuilt from its bytes: read exactly, or refused naming a line;
    // those a line proves are read.
    void gevallen_data()
    {
        QTest::addColumn<int>("soort");
        QTest::addColumn<QStringList>("regels");
        QTest::addColumn<int>("set");
        QTest::addColumn<bool>("gelezen");  // a line proves it: it must be read
        QTest::newRow("teksten UTF-8, \"Café\" in DU, regels van 201 bytes")
            << int(Bestandssoort::Teksten) << QStringList{Tekstenregel({"CAFE", "x", "y", "Café"}), QString(200, u'b') + u' '}
            << int(Tekenset::Utf8) << false;
        QTest::newRow("teksten UTF-8, \"Größe\" in DU, 0/2/2")
            << int(Bestandssoort::Teksten)
            << QStringList{Tekstenregel({"GROOTTE", "a", "b", "Größe"}), Tekstenregel({"EEN", "een"}) + "  ", Tekstenregel({"TWEE", "twee"}) + "  "}
            << int(Tekenset::Utf8) << false;
        QTest::newRow("teksten UTF-8, \"Größe\" in DU, 1/3/3")
            << int(Bestandssoort::Teksten)
            << QStringList{Tekstenregel({"GROOTTE", "a", "b", "Größe"}) + " ", Tekstenregel({"EEN", "een"}) + "   ",
                           Tekstenregel({"TWEE", "twee"}) + "   "}
            << int(Tekenset::Utf8) << false;
        QTest::newRow("teksten UTF-8, \"Größe\" in NE, 0/2/2")
            << int(Bestandssoort::Teksten)
            << QStringList{Tekstenregel({"GROOTTE", "Größe", "Size", "Größe"}), Tekstenregel({"EEN", "een"}) + "  ",
                           Tekstenregel({"TWEE", "twee"}) + "  "}
            << int(Tekenset::Utf8) << true;
        const QString beugel = QStringLiteral("Bügel für Stützen, Länge und Größe nach Maß");
        QTest::newRow("teksten UTF-8, 193 tekens en 200 bytes, ingekort")
            << int(Bestandssoort::Teksten) << QStringList{ZonderSpatiesAchter(Tekstenregel({"BEUGEL", "Beugel", "Stirrup", beugel}))}
            << int(Tekenset::Utf8) << false;
        QTest::newRow("teksten UTF-8, 193 tekens en 200 bytes, twee spaties erachter")
            << int(Bestandssoort::Teksten) << QStringList{ZonderSpatiesAchter(Tekstenregel({"BEUGEL", "Beugel", "Stirrup", beugel})) + "  "}
            << int(Tekenset::Utf8) << false;
        QTest::newRow("teksten UTF-8, 193 tekens en 200 bytes, naast een opgevulde regel")
            << int(Bestandssoort::Teksten)
            << QStringList{Tekstenregel({"EEN", "een", "one", "eins"}), ZonderSpatiesAchter(Tekstenregel({"BEUGEL", "Beugel", "Stirrup", beugel}))}
            << int(Tekenset::Utf8) << false;
        QTest::newRow("teksten UTF-8, 193 tekens en 200 bytes in NE, ingekort")
            << int(Bestandssoort::Teksten) << QStringList{ZonderSpatiesAchter(Tekstenregel({"BEUGEL", beugel, "Stirrup", "Bügel"}))}
            << int(Tekenset::Utf8) << true;
        // Texts cut at 50 that end in a blank and one letter.
        const QString ne = kk::KnipTekens(QStringLiteral("Bügel für Stützen, Maße nach Zeichnung 12- Bewehrung"), 48) + QStringLiteral(" B");
        const QString en = kk::KnipTekens(QStringLiteral("Reinforcement stirrups as per drawing number twelve"), 48) + QStringLiteral(" B");
        QTest::newRow("teksten UTF-8, volle teksten op \" B\"")
            << int(Bestandssoort::Teksten) << QStringList{Tekstenregel({"STAAF", ne, en, "Wand"})} << int(Tekenset::Utf8) << false;
        QTest::newRow("teksten Windows-1252, volle teksten op \" B\" met \"×½\"")
            << int(Bestandssoort::Teksten)
            << QStringList{Tekstenregel({"STAAF", QString(ne).replace(QStringLiteral("Maße"), QStringLiteral("Ma×½")), en, "Wand"})}
            << int(Tekenset::Windows1252) << false;
        QTest::newRow("teksten Windows-1252, \"Fuß“\" in NE")
            << int(Bestandssoort::Teksten) << QStringList{Tekstenregel({"VOET", "Fuß“ breit", "foot", "Fuß"})} << int(Tekenset::Windows1252) << false;
        QTest::newRow("teksten Windows-1252, \"Fuß“\" in NE, ingekort")
            << int(Bestandssoort::Teksten) << QStringList{ZonderSpatiesAchter(Tekstenregel({"VOET", "Fuß“ breit", "foot", "Fuß“"}))}
            << int(Tekenset::Windows1252) << false;

        // The export: a schedule's description with "ü" at its exact width, the other lines one
        // blank longer; read as Windows-1252, its drawing would begin with a blank.
        QStringList staat = {Project(QStringLiteral("0001")), Onderdeel(QStringLiteral("01")),
                             Regel('B', 51, {{2, QStringLiteral("0001")}, {7, QStringLiteral("Staat Süd")}, {38, QStringLiteral("TEK-1")}, {50, QStringLiteral("J")}}),
                             Post(1, 2)};
        for (int i : {0, 1, 3}) staat[i] += u' ';
        QTest::newRow("export UTF-8, \"Staat Süd\" precies, de rest een spatie langer")
            << int(Bestandssoort::Export) << staat << int(Tekenset::Utf8) << true;
        // Windows-1252 "Beugel Ø½" in posts, one line a blank longer.
        QStringList beugelposten = {Project(QStringLiteral("0001")), Onderdeel(QStringLiteral("01")), Knikkaart(QStringLiteral("0001"))};
        beugelposten[0].replace(293, 60, QStringLiteral("Brug Ø½\" Zuid over de rivier naar het Noord oever").leftJustified(60));
        for (int i = 1; i <= 3; ++i) {
            QString p = Post(i, 2);
            p.replace(186, 20, QStringLiteral("Beugel Ø½\"").leftJustified(20));
            beugelposten << p;
        }
        QTest::newRow("export Windows-1252, \"Beugel Ø½\", een regel een spatie langer")
            << int(Bestandssoort::Export) << beugelposten << int(Tekenset::Windows1252) << true;
        beugelposten[4] += u' ';
        QTest::newRow("export Windows-1252, \"Beugel Ø½\", de tweede post een spatie langer")
            << int(Bestandssoort::Export) << beugelposten << int(Tekenset::Windows1252) << true;
        QStringList alleenLanger = beugelposten;
        alleenLanger.removeAt(3);
        alleenLanger.removeAt(4);
        QTest::newRow("export Windows-1252, \"Beugel Ø½\", alleen de langere post")
            << int(Bestandssoort::Export) << alleenLanger << int(Tekenset::Windows1252) << true;
        // The catalogue: a number "02é".
        QTest::newRow("catalogus UTF-8, nummer \"02é\"")
            << int(Bestandssoort::Catalogus)
            << QStringList{kk::vormen::SchrijfStaafregel({1, "01", (Segment('a') + Segment('b')).leftJustified(700)}),
                           kk::vormen::SchrijfStaafregel({2, "02é", Segment('c').leftJustified(700)})}
            << int(Tekenset::Utf8) << false;
        QTest::newRow("catalogus UTF-8, nummer \"02é\" zonder vorm")
            << int(Bestandssoort::Catalogus)
            << QStringList{kk::vormen::SchrijfStaafregel({1, "01", (Segment('a') + Segment('b')).leftJustified(700)}),
                           kk::vormen::SchrijfStaafregel({2, "02é", QString()})}
            << int(Tekenset::Utf8) << false;
        QTest::newRow("catalogus Windows-1252, nummer \"Ø½\"")
            << int(Bestandssoort::Catalogus)
            << QStringList{kk::vormen::SchrijfStaafregel({1, "01", (Segment('a') + Segment('b')).leftJustified(700)}),
                           kk::vormen::SchrijfStaafregel({2, "Ø½", Segment('c').leftJustified(700)})}
            << int(Tekenset::Windows1252) << true;
    }
    void gevallen()
    {
        QFETCH(int, soort);
        QFETCH(QStringList, regels);
        QFETCH(int, set);
        QFETCH(bool, gelezen);
        Controleer(Bestandssoort(soort), regels, Tekenset(set), QString());
        if (QTest::currentTestFailed()) return;
        const Uitlezing g = LeesBytes(Bestandssoort(soort), Bestandsbytes(regels, Tekenset(set)));
        if (gelezen) QVERIFY2(g.fout.isEmpty(), qPrintable(g.fout));
        // Where it is refused, the line is shown as each reading gives it.
        if (!g.fout.isEmpty() && g.fout.contains(QLatin1String("geen regel van het bestand zegt"))) {
            QVERIFY2(g.fout.contains(QLatin1String("als UTF-8 \"")) && g.fout.contains(QLatin1String("als Windows-1252 \""))
                         && g.fout.contains(QLatin1String("UTF-8 met kenmerk")),
                     qPrintable(g.fout));
        }
    }

    // A large file is measured on several threads: it is read exactly or refused naming a line,
    // as a small one, wherever the one line above 127 stands.
    void grootBestand_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("plaats");  // in hundredths of the file
        for (Tekenset set : {Tekenset::Windows1252, Tekenset::Utf8, Tekenset::Utf8Kenmerk})
            for (int plaats : {0, 50, 100})
                QTest::newRow(qPrintable(QStringLiteral("%1, op %2%").arg(Rijnaam(set)).arg(plaats))) << int(set) << plaats;
    }
    void grootBestand()
    {
        QFETCH(int, set);
        QFETCH(int, plaats);
        // Two stretches at the least, as on a machine of two processors.
        QStringList regels = Bestandsregels(20, 500);
        qsizetype r = std::min(regels.size() - 1, regels.size() * plaats / 100);
        while (!regels[r].startsWith(u'S')) ++r;
        const QString tekst = Tekenset(set) == Tekenset::Windows1252 ? QStringLiteral("Beugel Ø½ Noord") : QStringLiteral("Beugel Süd ≥ 12");
        ZetOpPlaats(regels[r], 187, tekst.leftJustified(20));
        // The line proves the reading: the file is read, every field as meant.
        const Uitlezing g = LeesBytes(Bestandssoort::Export, Bestandsbytes(regels, Tekenset(set)));
        QVERIFY2(g.fout.isEmpty(), qPrintable(g.fout));
        const Uitlezing bedoeld = LeesInhoud(Bestandssoort::Export, regels);
        QCOMPARE(g.velden.size(), bedoeld.velden.size());
        QVERIFY(g.velden == bedoeld.velden);
        const auto post = std::find_if(g.velden.cbegin(), g.velden.cend(), [r](const QString& v) { return v.startsWith(QString::number(r + 1) + u'|'); });
        QVERIFY(post != g.velden.cend());
        QVERIFY2(post->contains(tekst), qPrintable(*post));
    }

    // The walk that checks the lines and builds the statements takes a large file in stretches,
    // each on a thread of its own from a project's line on: the records, the rows, the post
    // tables' statements and the first error are those of one walk, wherever the errors stand.
    void stukkenAlsEen_data()
    {
        QTest::addColumn<QList<int>>("fouten");  // lines (from 0) given an unknown shape or a number that is none
        // 40 projects of 512 lines: four stretches begin at the projects of lines 5120, 10240 and 15360.
        QTest::newRow("geen fout") << QList<int>{};
        QTest::newRow("project aan het begin van een stuk") << QList<int>{10240};
        QTest::newRow("laatste regel van een stuk") << QList<int>{10239};
        QTest::newRow("eerste post van een stuk") << QList<int>{5120 + 12};
        QTest::newRow("eerste regel") << QList<int>{0};
        QTest::newRow("laatste regel") << QList<int>{20479};
        QTest::newRow("fouten in twee stukken") << QList<int>{15400, 5200};
        QTest::newRow("fouten in een stuk") << QList<int>{15363, 15370};
    }
    void stukkenAlsEen()
    {
        QFETCH(QList<int>, fouten);
        QStringList regels = Bestandsregels(40, 500);
        QCOMPARE(regels.size(), 20480);
        for (int f : fouten) {
            if (regels[f].startsWith(u'S')) regels[f].replace(8, 3, QStringLiteral("777"));
            else regels[f].replace(1, 4, QStringLiteral("12 4"));
        }
        const modImport::Inhoud een = modImport::Lees(regels, Proefvormen(), false);
        modImport::Schrijfwerk w1, w4;
        const modImport::Inhoud in1 = modImport::LeesVoorSchrijven(regels, Proefvormen(), w1, 1);
        const modImport::Inhoud in4 = modImport::LeesVoorSchrijven(regels, Proefvormen(), w4, 4);
        for (const modImport::Inhoud* in : {&in1, &in4}) {
            QCOMPARE(bool(in->fout), !fouten.isEmpty());
            if (!in->fout) continue;
            QCOMPARE(in->fout->regel, een.fout->regel);
            QCOMPARE(in->fout->regel, *std::min_element(fouten.begin(), fouten.end()) + 1);
            QCOMPARE(in->fout->tekst, een.fout->tekst);
        }
        if (!fouten.isEmpty()) {
            QVERIFY(w4.opdrachten.isEmpty());
            return;
        }
        QCOMPARE(in4.aantal, een.aantal);
        QCOMPARE(in4.posten, een.posten);
        QCOMPARE(in4.projecten, een.projecten);
        QCOMPARE(in1.projecten, een.projecten);
        QCOMPARE(w4.projecten.size(), 40);
        for (auto it = w1.projecten.cbegin(); it != w1.projecten.cend(); ++it) {
            QCOMPARE(w4.projecten.value(it.key()).regel, it->regel);
            QCOMPARE(w4.projecten.value(it.key()).nummer, it->nummer);
        }
        const Stukopdrachten g1 = Opdrachten(w1), g4 = Opdrachten(w4);
        QCOMPARE(g1.rijen.keys(), g4.rijen.keys());
        QCOMPARE(g1.rijen.size(), 43);
        for (const QString& t : g1.rijen.keys()) QVERIFY2(g1.rijen[t] == g4.rijen[t], qPrintable(t));
        QVERIFY(g1.posten == g4.posten);
        QCOMPARE(g1.posten.size(), 40);
    }
};

KK_TESTSUITE(tst_inlezen, TstInlezen, Console)
#include "tst_inlezen.moc"
