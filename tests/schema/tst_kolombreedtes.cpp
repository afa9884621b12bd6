// Every screen and save lets into a column at most what the column the server made holds: the
// editor's fields, the master tables' editors, the waybill editor and the waybill save, checked
// against the tables as created on the server, and the description of the columns against them too.
#include "Testprogramma.h"
#include "NepDialogen.h"
#include "Testdatabase.h"
#include "core/Database.h"
#include "core/Globalen.h"
#include "core/modKnikkaarten.h"
#include "editor/Editorvelden.h"
#include "masterdata/Onderhoud.h"
#include "schema/Aanvullendetabellen.h"
#include "schema/Kolommen.h"
#include "schema/Tabeldefinitie.h"
#include "waybills/Vrachtbriefvelden.h"

#include <QtTest>

using namespace modKnikkaarten;

// Outside the anonymous namespace: the test class below holds these.
struct Levekolom {
    QString naam;
    QString type;  // char, decimal, int, date, text
    int lengte = 0;  // characters of a char column
    int cijfers = 0, decimalen = 0;  // of a decimal column
};

namespace {

QString Tekst(std::string_view t) { return QString::fromLatin1(t.data(), qsizetype(t.size())); }

} // namespace

class TstKolombreedtes : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    std::unique_ptr<kk::Testdatabase> db;
    // The columns of every table on the server, in order; the post table's under "P0".
    QHash<QString, QList<Levekolom>> leve;

    // The width of a char column of the server's table; 0 for a column of another type.
    int Breedte(const QString& tabel, const QString& kolom) const
    {
        for (const Levekolom& k : leve.value(tabel))
            if (k.naam.compare(kolom, Qt::CaseInsensitive) == 0) return k.type == QLatin1String("char") ? k.lengte : 0;
        return -1;
    }
    const Levekolom* Kolom(const QString& tabel, const QString& kolom) const
    {
        const auto it = leve.constFind(tabel);
        if (it == leve.cend()) return nullptr;
        for (const Levekolom& k : *it)
            if (k.naam.compare(kolom, Qt::CaseInsensitive) == 0) return &k;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        db = std::make_unique<kk::Testdatabase>("schema_kolombreedtes");
        QVERIFY(db->ok());
        VulTabelnamen();
        for (int i = 1; i <= 15; ++i) {
            QString n = Tabelnamen[i];
            QVERIFY(!MaakTabel(n).isEmpty());
        }
        QString post = QStringLiteral("P00000001");
        QVERIFY(!MaakTabel(post).isEmpty());
        kk::schema::AanvullendeTabellenMaken(Verbinding);
        const auto a = Verbinding.Vraag(QStringLiteral(
            "select upper(TABLE_NAME), COLUMN_NAME, lower(DATA_TYPE), coalesce(CHARACTER_MAXIMUM_LENGTH,0), "
            "coalesce(NUMERIC_PRECISION,0), coalesce(NUMERIC_SCALE,0) from information_schema.COLUMNS "
            "where TABLE_SCHEMA=database() order by TABLE_NAME, ORDINAL_POSITION"));
        for (const auto& r : a.rijen) {
            QString tabel = r.value(0).toString();
            if (tabel == post) tabel = QStringLiteral("P0");
            leve[tabel] << Levekolom{r.value(1).toString(), r.value(2).toString(), r.value(3).toInt(), r.value(4).toInt(),
                                     r.value(5).toInt()};
        }
        QVERIFY(leve.contains(QStringLiteral("P0")));
    }
    void cleanupTestCase() { db.reset(); }

    // The description the screens take their widths from is the tables the server holds.
    void beschrijvingIsServertabel()
    {
        QList<kk::schema::Tabel> tabellen;
        for (const auto& t : kk::schema::Standaardtabellen) tabellen << t;
        for (const auto& t : kk::schema::Aanvullendetabellen) tabellen << t;
        QCOMPARE(tabellen.size(), leve.size());
        for (const kk::schema::Tabel& t : tabellen) {
            const QList<Levekolom> kolommen = leve.value(Tekst(t.naam));
            QCOMPARE(kolommen.size(), qsizetype(t.kolommen.size()));
            for (qsizetype i = 0; i < kolommen.size(); ++i) {
                const kk::schema::Kolom& k = t.kolommen[size_t(i)];
                const Levekolom& l = kolommen[i];
                const QByteArray waar = (Tekst(t.naam) + "." + l.naam).toUtf8();
                QVERIFY2(l.naam == Tekst(k.naam), waar);
                if (k.soort == kk::schema::Kolomsoort::Tekst || k.soort == kk::schema::Kolomsoort::Tekensleutel) {
                    QVERIFY2(l.type == QLatin1String("char"), waar);
                    QVERIFY2(l.lengte == k.breedte, waar);
                } else if (k.soort == kk::schema::Kolomsoort::Getal) {
                    QVERIFY2(l.type == QLatin1String("decimal"), waar);
                    QVERIFY2(l.cijfers == k.breedte && l.decimalen == k.decimalen, waar);
                } else {
                    QVERIFY2(l.type != QLatin1String("char") && l.type != QLatin1String("decimal"), waar);
                }
            }
        }
    }

    void editorvelden_data()
    {
        QTest::addColumn<bool>("lassen");
        QTest::newRow("zonder lassen") << false;
        QTest::newRow("met lassen") << true;
    }
    void editorvelden()
    {
        QFETCH(bool, lassen);
        const QString tabellen[] = {"PROJECT", "ONDERDEEL", "TEKENING", "KNIKKAART", "P0"};
        kk::editor::Veldinstellingen instellingen;
        instellingen.lassen = lassen;
        // The boxes that keep less than their column holds: the project number as wide as the
        // parameter says, the part number by its mask, the code of a post's bar.
        const QHash<int, int> kleiner = {{1, instellingen.projectnummer}, {101, 0}, {403, 5}};
        int getoetst = 0;
        for (int niveau = 0; niveau <= 4; ++niveau) {
            for (const kk::editor::Veldbeschrijving& v : kk::editor::Niveauvelden(niveau, instellingen)) {
                const QByteArray waar = QByteArray::number(v.box) + " " + v.kolom;
                const int breedte = Breedte(tabellen[niveau], QString::fromLatin1(v.kolom));
                QVERIFY2(breedte >= 0, waar);
                const bool getal = v.vorm == kk::editor::Waardevorm::Getal;
                QCOMPARE(v.kolomlengte, getal ? 0 : breedte);
                if (kleiner.contains(v.box)) {
                    QCOMPARE(v.lengte, kleiner.value(v.box));
                    QVERIFY2(v.lengte < breedte, waar);
                } else {
                    QCOMPARE(v.lengte, v.kolomlengte);
                }
                if (v.kolomlengte > 0) ++getoetst;
            }
        }
        QVERIFY(getoetst > 40);
    }

    void stamtabellen()
    {
        for (const kk::stamtabellen::Stamtabel& t :
             {kk::stamtabellen::Diameters(), kk::stamtabellen::Netten(), kk::stamtabellen::Supporten()}) {
            for (const kk::stamtabellen::Veld& v : t.velden) {
                const QByteArray waar = (t.tabel + "." + v.kolom).toUtf8();
                const Levekolom* k = Kolom(t.tabel, v.kolom);
                QVERIFY2(k, waar);
                if (v.IsGetal()) {
                    QVERIFY2(k->type == QLatin1String("decimal"), waar);
                    QCOMPARE(v.schaal, k->decimalen);
                    QCOMPARE(v.lengte, 0);
                } else if (t.tabel == QLatin1String("SUPPORT") && v.kolom == QLatin1String("NUMID")) {
                    // A support's type is kept to four characters.
                    QCOMPARE(v.lengte, 4);
                    QVERIFY2(v.lengte < k->lengte, waar);
                } else {
                    QVERIFY2(k->type == QLatin1String("char"), waar);
                    QCOMPARE(v.lengte, k->lengte);
                    if (v.rechtsIn > 0) QCOMPARE(v.rechtsIn, k->lengte);
                }
            }
        }
    }

    void vrachtbrief()
    {
        const int projectbreedte = 5;
        const auto velden = kk::vrachtbrieven::Vrachtbriefvelden(projectbreedte);
        QCOMPARE(kk::vrachtbrieven::Veldkolommen().size(), qsizetype(velden.size()));
        for (const kk::vrachtbrieven::Vrachtbriefveld& v : velden) {
            const QString kolom = QString::fromLatin1(v.kolom);
            const QByteArray waar = kolom.toUtf8();
            const int breedte = Breedte(QStringLiteral("VRACHTBRIEF"), kolom);
            QVERIFY2(breedte >= 0, waar);
            QCOMPARE(kk::vrachtbrieven::Veldkolommen().value(v.index - 1), kolom);
            // The save cuts every text to its column.
            QCOMPARE(kk::vrachtbrieven::Kolomlengte(v.index), breedte);
            // The screen keeps a text column's width; the project box a project number, the
            // date box a date as "dd-mm-yyyy", the costs box a number by its mask.
            if (kolom == QLatin1String("KOPID")) QCOMPARE(v.lengte, projectbreedte);
            else if (kolom == QLatin1String("DATUM")) QCOMPARE(v.lengte, 10);
            else if (kolom == QLatin1String("KOSTEN")) QCOMPARE(v.lengte, 0);
            else QCOMPARE(v.lengte, breedte);
        }
    }
};

KK_TESTSUITE(tst_kolombreedtes, TstKolombreedtes, Widgets)
#include "tst_kolombreedtes.moc"
